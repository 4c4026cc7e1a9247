#pragma once

// Test stand-ins for the main window's pages: a new-scan page that records what it was asked to
// do and ends a scan on request, and an empty video list that counts its refreshes.

#include "mainwindowpages.h"

class QLabel;

class StubNewScanPage : public NewScanPage
{
    Q_OBJECT

public:
    explicit StubNewScanPage(QWidget *parent = nullptr);

    void setCardId(int id) override { m_cardId = id; }
    void setUserName(const QString &name) override { m_name = name; }
    void setUserSex(int sex) override { m_sex = sex; }
    void setUserBirthday(const QDate &birthday) override { m_birthday = birthday; }
    void beginNewExperiment(ExperimentTypes::Type mode) override;
    bool isExpStarted() const override { return m_started; }
    void processImportEvent() override { ++m_imports; }

    // Ends the running scan the way the real page does.
    void endScan(bool iscalc, bool cancel);
    void setExpStarted(bool started) { m_started = started; }

    int cardId() const { return m_cardId; }
    QString userName() const { return m_name; }
    int userSex() const { return m_sex; }
    QDate userBirthday() const { return m_birthday; }
    ExperimentTypes::Type mode() const { return m_mode; }
    int beginCount() const { return m_begins; }
    int importCount() const { return m_imports; }

private:
    QLabel *m_label = nullptr;
    int m_cardId = -1;
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
    ExperimentTypes::Type m_mode = ExperimentTypes::UNKNOWN_SCAN;
    bool m_started = false;
    int m_begins = 0;
    int m_imports = 0;
};

class StubVideoListPage : public VideoListPage
{
    Q_OBJECT

public:
    explicit StubVideoListPage(QWidget *parent = nullptr);

    void refresh() override { ++m_refreshes; }
    int refreshCount() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
