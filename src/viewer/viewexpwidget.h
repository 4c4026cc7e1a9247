#pragma once

// Shows one scan document at a time: a loading page and, in a stack, one result window per scan
// kind, each made on first need by the window factory, with a top panel holding the shown
// window's tool bar and the "open in its own window" button.

#include "experimenttypes.h"

#include <QDate>
#include <QHash>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

class CardItem;
class DataFile;
class ExpWindow;
class ExpWindowFactory;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QToolButton;

class ViewExpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewExpWidget(QWidget *parent = nullptr);
    ~ViewExpWidget() override;

    void setWindowFactory(std::shared_ptr<ExpWindowFactory> factory);

    // The person's id, name, sex and birthday.
    struct Person
    {
        int id = -1;
        QString name;
        int sex = 0;
        QDate birthday;
    };

    bool loadFile(const QString &fileName, const Person &person, int expId, const QString &comments);
    void setLoadingProgress(const QString &text, const QString &prefix);
    bool save() const;

    DataFile *document() const { return m_document; }
    ExpWindow *shownWindow() const;
    QString shownFileName() const { return m_fileName; }
    QString loadingText() const;
    bool isLoadingShown() const;
    QToolButton *fullViewButton() const { return m_fullViewButton; }
    int loadCount() const { return m_loadCount; }

signals:
    void expDataChanged(ExpWindow *sender);

private:
    ExpWindow *windowFor(ExperimentTypes::Type kind);

    DataFile *m_document = nullptr;
    std::shared_ptr<ExpWindowFactory> m_factory;
    QHash<int, ExpWindow *> m_windows;
    QWidget *m_topPanel = nullptr;
    QHBoxLayout *m_toolBarContainer = nullptr;
    QToolButton *m_fullViewButton = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QString m_fileName;
    int m_loadCount = 0;
};
