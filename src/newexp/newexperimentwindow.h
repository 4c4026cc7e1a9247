#pragma once

// The dialog in which scans are taken without the account server: the operator types the person
// (name, birthday, sex), picks the kind of scan, and an offline new-scan page captures the fingers
// and saves the scan as an offline scan file, which is uploaded after the next login. Closing is
// refused while a scan runs. The dialog deletes itself when closed, unless its owner turns that off.
//
// Threads: GUI thread only.

#include "experimenttypes.h"

#include <QDialog>

#include <memory>

class DateComboWidget;
class NewExpWidget;
class Ui_NewExperimentWindow;

class NewExperimentWindow : public QDialog
{
    Q_OBJECT

public:
    // The page captures from the program's device controller.
    explicit NewExperimentWindow(QWidget *parent = nullptr);
    ~NewExperimentWindow() override;

    NewExpWidget *page() const { return m_page; }
    DateComboWidget *birthdayEdit() const { return m_birthday; }
    // The kind of the scan started last, -1 before the first.
    int kind() const { return m_kind; }

    void checkAndBegin(ExperimentTypes::Type type);

public slots:
    void expEnded(bool iscalc, bool cancel);
    // Escape rejects a dialog without a close event: it is refused during a scan like a close.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_FullScanButton_clicked();
    void on_QuickScanButton_clicked();
    void on_SattrelButton_clicked();
    void on_OneFingerScanButton_clicked();
    void on_CalibrationButton_clicked();
    void on_actionImportOldFiles_triggered();

private:
    void begin(ExperimentTypes::Type type);
    // True (after telling the operator) while a scan runs and the dialog must stay.
    bool refuseWhileScanning();

    std::unique_ptr<Ui_NewExperimentWindow> m_ui;
    NewExpWidget *m_page = nullptr;
    DateComboWidget *m_birthday = nullptr;
    int m_kind = -1;
};
