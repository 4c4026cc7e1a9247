#pragma once

// The working area of a scan list page: tool bar, search row, the table with its comments panel,
// the context menu and the commands behind them (send, delete, move by Cut/Paste, labels, kind
// and date filters, comments, result data, calculation scripts). Sending to another account asks
// the server scan by scan and waits for each answer with the container disabled.

#include "expitem.h"
#include "jsonrequest.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

class DatefilterPopup;
class ExpModel;
class JSONTableView;
class JSONTableWidget;
class LabelJSONModel;
class LabelMenus;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;
class QHBoxLayout;
class QToolButton;
class SmallTextEditorWidget;
class Ui_ExpListContainer;

class ExpListContainer : public QWidget
{
    Q_OBJECT

public:
    ExpListContainer(ExpModel *model, JSONTableView *view, JSONTableWidget *tableWidget,
                     QWidget *parent = nullptr);
    ~ExpListContainer() override;

    QVector<QSharedPointer<ExpItem>> getSelectedExpList() const;
    bool isEmpty() const;
    void updateExpData(const QString &data);
    // Sends one scan to the account with that login: 0 sent, 10 no such login, 20 already sent to
    // it, -1 when the call failed; any other code is an error too.
    int sendExperiment(int id, const QString &login);
    // True while a send waits for the server: the window must not go away under it.
    bool isSending() const { return m_sending; }
    void showComments(bool on);
    void showFilter(bool on);
    void addFilterTypeMenuItem(QMenu *menu, QActionGroup *group, const QString &name, int type,
                               const QIcon &icon);

    // The remembered send logins, in the order the settings give them.
    static QStringList rememberedLogins();
    // Logins are stored as keys of the group "sendlogins"; a login holding a key separator would
    // otherwise become a nested group and be lost, so keys are percent-encoded.
    static QString loginKey(const QString &login);

    // The generated form: the actions of the tool bar and the context menu, and the layout.
    Ui_ExpListContainer *form() const { return ui.get(); }
    ExpModel *model() const { return m_model; }
    JSONTableView *view() const { return m_view; }
    JSONTableWidget *tableWidget() const { return m_tableWidget; }
    LabelJSONModel *labelModel() const { return m_labelModel; }
    QToolBar *toolBar() const { return m_toolBar; }
    QAction *compareAction() const;
    QAction *sendAction() const;
    QAction *deleteAction() const;
    QAction *cutAction() const;
    QAction *pasteAction() const;
    QAction *labelAction() const;
    QAction *filterByDateAction() const;
    QAction *filterByTypeAction() const;
    QAction *calcScriptAction() const { return m_actionCalcScript; }
    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *typeMenu() const { return m_typeMenu; }
    QMenu *labelFilterMenu() const { return m_labelFilterMenu; }
    QMenu *labelMenu() const { return m_labelMenu; }
    DatefilterPopup *datePopup() const { return m_datePopup; }
    SmallTextEditorWidget *commentEditor() const { return m_commentEditor; }
    QToolButton *saveButton() const { return m_saveButton; }
    QWidget *filterRow() const { return m_filterRow; }
    QWidget *commentsPanel() const { return m_commentsPanel; }
    QString lastSendLogin() const { return m_lastSendLogin; }
    // The context menu's enabling, without opening it.
    void prepareContextMenu();

signals:
    void labelListChanged();

private slots:
    void currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void updateList();
    void onactionSetExpFilterTriggered();
    void onexpSaveChangesButtonClicked();
    void applyDateFilter(int Y, int M, int D);
    void onHideDateFilter();
    void showContextMenu(const QPoint &pos);
    void endExpLabelLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    // The label menus; an entry's slot acts on the entry that sent the trigger.
    void labelsExpFilterMenuAboutToShow();
    void labelsMenuAboutToShow();
    void actionSetExpLabelFilterTriggered();
    void actionSetExpLabelTriggered();
    void actionEditExpLabelsTriggered();
    void actionCalcScript_triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void on_actionSend_triggered();
    void on_actionDelete_triggered();

private slots:
    void on_actionFilterByDate_triggered();
    void on_actionCut_triggered();
    void on_actionPaste_triggered();

private:
    void fitNoteHeader();
    void renameKindFilters();

    QSharedPointer<ExpItem> currentItem() const;

    std::unique_ptr<Ui_ExpListContainer> ui;
    ExpModel *m_model;
    JSONTableView *m_view;
    JSONTableWidget *m_tableWidget;
    LabelJSONModel *m_labelModel = nullptr;
    DatefilterPopup *m_datePopup = nullptr;
    SmallTextEditorWidget *m_commentEditor = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_compareButton = nullptr;
    QToolButton *m_dateButton = nullptr;
    QLabel *m_noteLabel = nullptr;
    QHBoxLayout *m_noteHeader = nullptr;
    QString m_lastSendLogin;
    bool m_sending = false;
    QWidget *m_filterRow = nullptr;
    QWidget *m_commentsPanel = nullptr;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_typeMenu = nullptr;
    QMenu *m_labelFilterMenu = nullptr;
    QMenu *m_labelMenu = nullptr;
    LabelMenus *m_labelMenus = nullptr;
    QAction *m_actionCalcScript = nullptr;
};
