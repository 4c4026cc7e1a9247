// The scan list container over real scan models, the stand-in server and the dialog seam: the
// enabled state of its commands, sending to another account with its three messages and the
// remembered logins, moving scans by Cut and Paste (only this program's own Cut), the label
// menus, the comments and result data, and the calculation-script launch over missing files.

#include "accountstore.h"
#include "appconfig.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "downloadsource.h"
#include "expcutmimedata.h"
#include "explastmodel.h"
#include "explistcontainer.h"
#include "explistmodel.h"
#include "exptypesmodel.h"
#include "formhandlers.h"
#include "jsontablewidget.h"
#include "labeljsonmodel.h"
#include "listmodeltester.h"
#include "lumetraresources.h"
#include "networkmanager.h"
#include "pagemenuslots.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverfixture.h"
#include "smalltexteditorwidget.h"
#include "translatedtables.h"
#include "ui_explistcontainer.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#define SETTLE(model) QTRY_VERIFY_WITH_TIMEOUT(!(model).isBusy() && (model).queuedCount() == 0, 30000)

namespace {

// A page of the scans of one card: model, table, paging bar and the container over them.
struct CardScansPage
{
    explicit CardScansPage(int card)
    {
        model.setNumLines(20);
        model.setCardId(card);
        view = new JSONTableView(&model);
        view->setMultiSelect(true);
        table = new JSONTableWidget(&model, view);
        container = std::make_unique<ExpListContainer>(&model, view, table);
    }
    ExpListModel model;
    JSONTableView *view = nullptr;
    JSONTableWidget *table = nullptr;
    std::unique_ptr<ExpListContainer> container;
};

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QAction *menuEntry(QMenu *menu, int data)
{
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->data().toInt() == data)
            return action;
    return nullptr;
}

} // namespace

class TestExpListContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptyListDisablesCommands();
    void kindFiltersFollowLanguage();
    void sendToAnotherAccount();
    void sendMessages_data();
    void sendMessages();
    void loginsWithSeparatorsAreRemembered();
    void deleteAsksAndDeletesCurrentOnly();
    void cutAndPasteMoveOwnCutOnly();
    void labelMenus();
    void menuSlots_data();
    void menuSlots();
    void commentsAndResultData();
    void commentsWaitWhileAReloadHoldsTheRow();
    void noteHeaderKeepsItsHeadline();
    void calcScriptLeavesOutMissingFiles();
    void formHandlers();
    void form();

private:
    qint64 addScan(qint64 card, int label = 0);
    RequestLog &requests() { return m_server.server().core().requests(); }
    void selectRows(JSONTableView *view, const QVector<int> &rows);

    ServerFixture m_server;
    QTemporaryDir m_home;
};

qint64 TestExpListContainer::addScan(qint64 card, int label)
{
    StoredScan scan;
    scan.card = card;
    scan.dt = qint64(1700000000) + card;
    scan.label = label;
    return m_server.insertScan(scan);
}

void TestExpListContainer::selectRows(JSONTableView *view, const QVector<int> &rows)
{
    view->selectionModel()->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->setCurrentIndex(view->model()->index(rows.last(), 0),
                                            QItemSelectionModel::NoUpdate);
}

void TestExpListContainer::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    connectClientToStandIn(m_server, m_home);
    // The scan cache outlives the program (its home is kept between runs) while the stand-in's
    // scan ids start again each run: a scan file of an earlier run would stand for this run's scan.
    ContentSourceManager::instance()
        ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
        ->clearCache();
}

void TestExpListContainer::init()
{
    requests().clear();
}

void TestExpListContainer::emptyListDisablesCommands()
{
    const qint64 card = m_server.addCard(QStringLiteral("Empty"));
    CardScansPage page { int(card) };
    ListModelTester tester(&page.model);
    SETTLE(page.model);
    emit page.table->onUpdateList();
    QCOMPARE(page.model.rowCount(), 0);
    for (QAction *action : { page.container->sendAction(), page.container->deleteAction(),
                             page.container->cutAction(), page.container->labelAction() })
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(page.container->filterByTypeAction()->isEnabled());
    QVERIFY(page.container->filterByDateAction()->isEnabled());
    QVERIFY(page.container->isEmpty());
    // "All", one entry per scan kind, then the label submenu.
    ExpTypesModel *kinds = ExpTypesModel::instance();
    QMenu *types = page.container->typeMenu();
    QCOMPARE(types->actions().size(), kinds->rowCount() + 2);
    QCOMPARE(types->actions().at(0)->data().toInt(), -1);
    QVERIFY(types->actions().at(0)->isChecked());
    for (int row = 0; row < kinds->rowCount(); ++row)
        QCOMPARE(types->actions().at(row + 1)->data().toInt(),
                 kinds->index(row).data(ExpTypesModel::TypeRole).toInt());
    QVERIFY(types->actions().last()->menu() == page.container->labelFilterMenu());

    // With no kinds shown, the menu falls back to the four main kinds.
    kinds->onlyShowItems({});
    QCOMPARE(kinds->rowCount(), 0);
    {
        CardScansPage fallback { int(card) };
        QVector<int> shown;
        for (QAction *action : fallback.container->typeMenu()->actions())
            if (!action->menu())
                shown.append(action->data().toInt());
        QCOMPARE(shown, (QVector<int> { -1, 2, 1, 4, 8 }));
    }
    ExpTypesModel::free();

    types->actions().at(2)->trigger();
    QCOMPARE(page.model.getTypeFilter(), types->actions().at(2)->data().toInt());
    QVERIFY(page.container->filterByTypeAction()->isChecked());
    types->actions().at(0)->trigger();
    QVERIFY(!page.container->filterByTypeAction()->isChecked());
}

// A language switch after the list was made: the kind filters take the new names.
void TestExpListContainer::kindFiltersFollowLanguage()
{
    lumetraInitResources();
    const qint64 card = m_server.addCard(QStringLiteral("Languages"));
    CardScansPage page { int(card) };
    QAction *full = nullptr;
    for (QAction *action : page.container->typeMenu()->actions()) {
        if (!action->menu() && action->data().toInt() == int(ExperimentTypes::FULL_SCAN))
            full = action;
    }
    QVERIFY(full);
    QCOMPARE(full->text(), QStringLiteral("Full Scan"));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral("lumetra_de.qm"), QStringLiteral(":/lang")));
    QCoreApplication::installTranslator(&german);
    TranslatedTables::rebuild();
    QCOMPARE(full->text(), QStringLiteral("Vollscan"));
    QCoreApplication::removeTranslator(&german);
    TranslatedTables::rebuild();
    QCOMPARE(full->text(), QStringLiteral("Full Scan"));
}

// Sends through the page as a user does: clicks Send in the tool bar and, in the login prompt,
// types the login and clicks OK (an empty login: clicks Cancel). While the click runs, a timer
// notes every few milliseconds how many sends the server has taken, whether the container
// takes input and how many messages were shown.
struct SendWatch
{
    struct Seen
    {
        int sends;
        bool enabled;
        int messages;
    };

    SendWatch(ExpListContainer *container, ScriptedDialogHandler *dialogs, RequestLog *log)
        : container(container), dialogs(dialogs), log(log)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (watching)
                seen.append({ int(this->log->calls(QStringLiteral("exp_sendExp")).size()),
                              this->container->isEnabled(), int(this->dialogs->messageRequests.size()) });
        });
    }

    void send(const QString &login, const std::function<void(QInputDialog *)> &check = {})
    {
        seen.clear();
        dialogs->useDialog([this, login, check](QDialog *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            QVERIFY(input);
            if (check)
                check(input);
            auto *buttons = input->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            if (login.isEmpty()) {
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                return;
            }
            // The login field: the combo box's line edit once logins are remembered, a plain one
            // before.
            QLineEdit *edit = nullptr;
            for (QLineEdit *candidate : input->findChildren<QLineEdit *>())
                if (candidate->isVisible())
                    edit = candidate;
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, login);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // The prompt is done: from here on the send runs.
            watching = true;
            timer.start(5);
        });
        QWidget *sendButton = container->toolBar()->widgetForAction(container->sendAction());
        QVERIFY(sendButton && sendButton->isEnabled());
        QTest::mouseClick(sendButton, Qt::LeftButton);
        watching = false;
        timer.stop();
    }

    // Whether the container took no input at any moment of the send before its message, and was
    // seen so while the server held each of the sends from..to.
    bool disabledThroughout(int from, int to) const
    {
        QSet<int> held;
        for (const Seen &s : seen) {
            if (s.messages > 0 && s.enabled)
                continue; // the message came after the send
            if (s.enabled)
                return false;
            held.insert(s.sends);
        }
        for (int n = from; n <= to; ++n)
            if (!held.contains(n))
                return false;
        return true;
    }

    ExpListContainer *container;
    ScriptedDialogHandler *dialogs;
    RequestLog *log;
    QTimer timer;
    bool watching = false;
    QVector<Seen> seen;
};

void TestExpListContainer::sendToAnotherAccount()
{
    const qint64 card = m_server.addCard(QStringLiteral("Sender"));
    const qint64 a = addScan(card), b = addScan(card);
    CardScansPage page { int(card) };
    // Shown, the view sets its page size and the list loads again: the rows are chosen after.
    page.container->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.container.get()));
    SETTLE(page.model);
    QCOMPARE(page.model.rowCount(), 2);
    selectRows(page.view, { 0, 1 });
    const QVector<int> order = page.view->selectedIds();

    // The server holds every send a while, so that the page can be seen waiting for it.
    Fault slow;
    slow.delayMs = 300;
    m_server.server().core().faults().setFault(QStringLiteral("exp_sendExp"), slow);
    const auto noFaults = qScopeGuard([this] { m_server.server().core().faults().clear(); });

    auto dialogs = ScriptedDialogHandler::install();
    SendWatch watch(page.container.get(), dialogs->handler.get(), &requests());
    // A cancelled prompt sends nothing.
    watch.send(QString());
    QCOMPARE(requests().calls(QStringLiteral("exp_sendExp")).size(), 0);
    QVERIFY(dialogs->handler->messageRequests.isEmpty());

    watch.send(QStringLiteral("bob"), [](QInputDialog *input) {
        QVERIFY(input->isComboBoxEditable());
        QCOMPARE(input->labelText(),
                 QStringLiteral("Please enter LOGIN of the Lumetra user whom to send experiment to."));
    });
    // The click returns when every scan is sent, one after another in the order of the
    // selection; the container took no input while the server held each of them.
    const auto sends = requests().calls(QStringLiteral("exp_sendExp"));
    QCOMPARE(sends.size(), 2);
    QCOMPARE(QSet<int>(order.begin(), order.end()), (QSet<int> { int(a), int(b) }));
    QCOMPARE(sends.at(0), (QJsonObject { { "expid", order.at(0) }, { "sendlogin", "bob" } }));
    QCOMPARE(sends.at(1), (QJsonObject { { "expid", order.at(1) }, { "sendlogin", "bob" } }));
    QVERIFY(watch.disabledThroughout(1, 2));
    QVERIFY(page.container->isEnabled());
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(dialogs->handler->messageRequests.last().kind, MessageRequest::Information);
    QCOMPARE(dialogs->handler->messageRequests.last().text, QStringLiteral("Experiment has been sent."));
    QCOMPARE(page.container->lastSendLogin(), QStringLiteral("bob"));
    QVERIFY(ExpListContainer::rememberedLogins().contains(QStringLiteral("bob")));

    // The prompt proposes the last login; an already remembered login gets no second key.
    const int before = ExpListContainer::rememberedLogins().size();
    watch.send(QStringLiteral("bob"), [](QInputDialog *input) {
        QCOMPARE(input->textValue(), QStringLiteral("bob"));
        QVERIFY(input->comboBoxItems().contains(QStringLiteral("bob")));
    });
    // Both were already sent: the first answer 20 stops the run, the second is not tried.
    QCOMPARE(requests().calls(QStringLiteral("exp_sendExp")).size(), 3);
    QVERIFY(watch.disabledThroughout(3, 3));
    QVERIFY(page.container->isEnabled());
    QCOMPARE(dialogs->handler->messageRequests.size(), 2);
    QCOMPARE(dialogs->handler->messageRequests.last().kind, MessageRequest::Critical);
    QCOMPARE(dialogs->handler->messageRequests.last().text,
             QStringLiteral("Error sending experiment. Experiment already sent."));
    QCOMPARE(ExpListContainer::rememberedLogins().size(), before);
}

void TestExpListContainer::sendMessages_data()
{
    QTest::addColumn<QString>("login");
    // The JSON-RPC error the server answers instead (0: none).
    QTest::addColumn<int>("rpcError");
    QTest::addColumn<QString>("message");
    QTest::newRow("already sent") << "bob" << 0 << "Error sending experiment. Experiment already sent.";
    QTest::newRow("no such login") << "nobody-here" << 0 << "Error sending experiment. Invalid login.";
    QTest::newRow("call fails") << "carol" << -32603 << "Error sending experiment.";
}

// A refused send: the first scan's refusal is the message, the second scan is not tried, the
// login is not remembered, and the container takes input again.
void TestExpListContainer::sendMessages()
{
    QFETCH(QString, login);
    QFETCH(int, rpcError);
    QFETCH(QString, message);
    const qint64 card = m_server.addCard(QStringLiteral("Messages"));
    const qint64 first = addScan(card), second = addScan(card);
    for (qint64 scan : { first, second })
        QCOMPARE(m_server.result(QStringLiteral("exp_sendExp"),
                                 { { "expid", int(scan) }, { "sendlogin", "bob" } }),
                 QJsonValue(0));
    requests().clear();
    CardScansPage page { int(card) };
    page.container->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.container.get()));
    SETTLE(page.model);
    selectRows(page.view, { 0, 1 });
    const int firstSelected = page.view->selectedIds().first();

    Fault fault;
    fault.delayMs = 300;
    if (rpcError != 0)
        fault.rpcError = rpcError;
    m_server.server().core().faults().setFault(QStringLiteral("exp_sendExp"), fault);
    const auto noFaults = qScopeGuard([this] { m_server.server().core().faults().clear(); });

    auto dialogs = ScriptedDialogHandler::install();
    SendWatch watch(page.container.get(), dialogs->handler.get(), &requests());
    const QStringList remembered = ExpListContainer::rememberedLogins();
    watch.send(login);
    const auto sends = requests().calls(QStringLiteral("exp_sendExp"));
    QCOMPARE(sends.size(), 1);
    QCOMPARE(sends.first(),
             (QJsonObject { { "expid", firstSelected }, { "sendlogin", login } }));
    QVERIFY(watch.disabledThroughout(1, 1));
    QVERIFY(page.container->isEnabled());
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(dialogs->handler->messageRequests.last().kind, MessageRequest::Critical);
    QCOMPARE(dialogs->handler->messageRequests.last().text, message);
    QCOMPARE(ExpListContainer::rememberedLogins(), remembered);
    QVERIFY(page.container->lastSendLogin().isEmpty());
}

void TestExpListContainer::loginsWithSeparatorsAreRemembered()
{
    // A login holding "/" would become a settings group and vanish from the remembered keys.
    const QString odd = QStringLiteral("team/lead\\x%");
    QVERIFY(!ExpListContainer::loginKey(odd).contains(QLatin1Char('/')));
    QVERIFY(!ExpListContainer::loginKey(odd).contains(QLatin1Char('\\')));
    AppConfig::instance()->beginGroup(QStringLiteral("sendlogins"));
    AppConfig::instance()->setValue(ExpListContainer::loginKey(odd), true);
    AppConfig::instance()->endGroup();
    QVERIFY(ExpListContainer::rememberedLogins().contains(odd));
}

void TestExpListContainer::deleteAsksAndDeletesCurrentOnly()
{
    const qint64 card = m_server.addCard(QStringLiteral("Delete"));
    addScan(card);
    addScan(card);
    CardScansPage page { int(card) };
    SETTLE(page.model);
    selectRows(page.view, { 0, 1 });
    const int current = page.view->currentId();
    auto dialogs = ScriptedDialogHandler::install();
    page.container->deleteAction()->trigger(); // answered No
    // One trigger, one question.
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(dialogs->handler->messageRequests.last().text, QStringLiteral("Delete experiment?"));
    QCOMPARE(requests().calls(QStringLiteral("exp_deleteExp")).size(), 0);
    dialogs->handler->answerMessage(QMessageBox::Yes);
    page.container->deleteAction()->trigger();
    SETTLE(page.model);
    const auto deletes = requests().calls(QStringLiteral("exp_deleteExp"));
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.first(), (QJsonObject { { "expid", current } }));
    QCOMPARE(page.model.rowCount(), 1);
}

void TestExpListContainer::cutAndPasteMoveOwnCutOnly()
{
    const qint64 from = m_server.addCard(QStringLiteral("From"));
    const qint64 to = m_server.addCard(QStringLiteral("To"));
    const qint64 a = addScan(from), b = addScan(from);
    addScan(from);
    CardScansPage source { int(from) };
    CardScansPage target { int(to) };
    SETTLE(source.model);
    SETTLE(target.model);
    QCOMPARE(source.model.rowCount(), 3);
    source.view->selectionModel()->clearSelection();
    selectRows(source.view, { source.model.getRowById(int(a)), source.model.getRowById(int(b)) });
    source.container->cutAction()->trigger();
    QVERIFY(qobject_cast<const ExpCutMimeData *>(QApplication::clipboard()->mimeData()));
    QCOMPARE(source.model.rowCount(), 3); // nothing leaves at Cut

    target.container->prepareContextMenu();
    QVERIFY(target.container->pasteAction()->isEnabled());
    target.container->pasteAction()->trigger();
    SETTLE(target.model);
    const auto moves = requests().calls(QStringLiteral("exp_moveExp"));
    QCOMPARE(moves.size(), 2);
    QSet<int> moved;
    for (const QJsonObject &move : moves) {
        QCOMPARE(move.value(QStringLiteral("destcardid")).toInt(), int(to));
        moved.insert(move.value(QStringLiteral("expid")).toInt());
    }
    QCOMPARE(moved, (QSet<int> { int(a), int(b) }));
    QVERIFY(!QApplication::clipboard()->mimeData()
            || QApplication::clipboard()->mimeData()->formats().isEmpty());
    source.model.refreshData();
    SETTLE(source.model);
    QCOMPARE(source.model.rowCount(), 1);

    // The same bytes put there by anyone else move nothing.
    const QStringList formats = source.model.mimeTypes();
    source.view->selectAll();
    std::unique_ptr<QMimeData> foreign(
        source.model.mimeData(source.view->selectionModel()->selectedIndexes()));
    auto *copy = new QMimeData;
    copy->setData(formats.first(), foreign->data(formats.first()));
    QApplication::clipboard()->setMimeData(copy);
    requests().clear();
    target.container->pasteAction()->trigger();
    QCOMPARE(requests().calls(QStringLiteral("exp_moveExp")).size(), 0);
    // ...and the menu does not offer to paste them.
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(formats.first()));
    target.container->prepareContextMenu();
    QVERIFY(!target.container->pasteAction()->isEnabled());
}

void TestExpListContainer::labelMenus()
{
    const QJsonValue red = m_server.result(
        QStringLiteral("labels_addLabel"),
        { { "isexp", true },
          { "fieldsarray", QJsonObject { { "id", -1 }, { "name", "Red" }, { "color", -65536 } } } });
    const QJsonValue blue = m_server.result(
        QStringLiteral("labels_addLabel"),
        { { "isexp", true },
          { "fieldsarray", QJsonObject { { "id", -1 }, { "name", "Blue" }, { "color", -16776961 } } } });
    Q_UNUSED(red)
    Q_UNUSED(blue)
    const qint64 card = m_server.addCard(QStringLiteral("Labels"));
    CardScansPage page { int(card) };
    SETTLE(page.model);
    LabelJSONModel *labels = page.container->labelModel();
    QVERIFY(labels->isExperimentLabels());
    labels->refreshData();
    SETTLE(*labels);
    const auto all = labels->getAllLabels();
    QVERIFY(all.size() >= 2);
    const int redId = all.at(0)->id();
    const int blueId = all.at(1)->id();
    addScan(card, redId);
    addScan(card, blueId);
    page.model.refreshData();
    SETTLE(page.model);
    QCOMPARE(page.model.rowCount(), 2);

    QMenu *filter = page.container->labelFilterMenu();
    QCOMPARE(menuTexts(filter).mid(0, 4), (QStringList { "All", "-", "No label", "-" }));
    QCOMPARE(menuTexts(page.container->labelMenu()).mid(all.size()),
             (QStringList { "-", "Empty label", "-", "Edit labels..." }));
    QCOMPARE(menuEntry(page.container->labelMenu(), -100)->isCheckable(), false);

    // No filter: every entry shows checked.
    emit filter->aboutToShow();
    for (QAction *entry : filter->actions())
        QVERIFY(entry->isSeparator() || entry->isChecked());
    // Choosing one label leaves only it checked and filters by it.
    QAction *redEntry = menuEntry(filter, redId);
    // The click toggles it to unchecked, then it is made the only one checked.
    QVERIFY(clickMenuEntry(page.container.get(), filter, redEntry));
    SETTLE(page.model);
    QCOMPARE(page.model.getLabelFilter(), QVector<int> { redId });
    QCOMPARE(page.model.rowCount(), 1);
    menuEntry(filter, blueId)->trigger();
    SETTLE(page.model);
    QCOMPARE(page.model.getLabelFilter(), (QVector<int> { redId, blueId }));
    menuEntry(filter, -1)->trigger();
    SETTLE(page.model);
    QCOMPARE(page.model.getLabelFilter(), QVector<int> { -1 });
    QCOMPARE(page.model.rowCount(), 2);

    // The label menu shows the labels of all selected scans.
    selectRows(page.view, { 0, 1 });
    emit page.container->labelMenu()->aboutToShow();
    QVERIFY(menuEntry(page.container->labelMenu(), redId)->isChecked());
    QVERIFY(menuEntry(page.container->labelMenu(), blueId)->isChecked());
    QVERIFY(!menuEntry(page.container->labelMenu(), 0)->isChecked());
    QVERIFY(clickMenuEntry(page.container.get(), page.container->labelMenu(),
                           menuEntry(page.container->labelMenu(), 0)));
    SETTLE(page.model);
    QCOMPARE(requests().calls(QStringLiteral("exp_editExpFields")).size(), 2);
    QCOMPARE(page.model.getRowLabelId(0), 0);
    QCOMPARE(page.model.getRowLabelId(1), 0);
}

// Each slot of the label menus and the context menu is what the user's act reaches, and nothing
// else does its work.
void TestExpListContainer::menuSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("act");
    const struct
    {
        const char *slot;
        PageMenuAct act;
    } rows[] = {
        { "labelsExpFilterMenuAboutToShow()", PageMenuAct::OpenFilterMenu },
        { "labelsMenuAboutToShow()", PageMenuAct::OpenLabelMenu },
        { "actionSetExpLabelFilterTriggered()", PageMenuAct::ChooseFilterEntry },
        { "actionSetExpLabelTriggered()", PageMenuAct::ChooseLabelEntry },
        { "actionEditExpLabelsTriggered()", PageMenuAct::ChooseEditLabels },
        { "showContextMenu(QPoint)", PageMenuAct::RightClick },
    };
    for (const auto &row : rows)
        QTest::newRow(row.slot) << QByteArray(row.slot) << int(row.act);
}

void TestExpListContainer::menuSlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, act);
    const qint64 card = m_server.addCard(QStringLiteral("Menu slots"));
    addScan(card);
    CardScansPage page { int(card) };
    page.container->resize(400, 600);
    page.container->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.container.get()));
    page.container->labelModel()->refreshData();
    SETTLE(*page.container->labelModel());
    SETTLE(page.model);
    PageMenus menus;
    menus.page = page.container.get();
    menus.filterMenu = page.container->labelFilterMenu();
    menus.labelMenu = page.container->labelMenu();
    menus.contextMenu = page.container->contextMenu();
    menus.model = &page.model;
    menus.view = page.view;
    menus.labelChanges = [this] { return requests().calls(QStringLiteral("exp_editExpFields")).size(); };
    checkPageMenuSlot(menus, slot.constData(), PageMenuAct(act));
}

void TestExpListContainer::commentsAndResultData()
{
    const qint64 card = m_server.addCard(QStringLiteral("Comments"));
    const qint64 scan = addScan(card);
    CardScansPage page { int(card) };
    SETTLE(page.model);
    page.view->setCurrentIndex(page.model.index(0, 0));
    QVERIFY(page.container->saveButton()->isEnabled());
    QVERIFY(page.container->commentEditor()->text().contains(QStringLiteral("note")));
    page.container->commentEditor()->setText(QStringLiteral("checked twice"));
    page.container->saveButton()->click();
    SETTLE(page.model);
    QCOMPARE(
        requests().calls(QStringLiteral("exp_editExp")).last().value(QStringLiteral("comments")).toString(),
        page.container->commentEditor()->text());
    QVERIFY(page.container->commentEditor()->text().contains(QStringLiteral("checked twice")));

    page.view->setCurrentIndex(page.model.index(0, 0));
    page.container->updateExpData(QStringLiteral("{\"v\":2}"));
    SETTLE(page.model);
    const QJsonObject edit = requests().calls(QStringLiteral("exp_editExp")).last();
    QCOMPARE(edit.value(QStringLiteral("expid")).toInt(), int(scan));
    QCOMPARE(edit.value(QStringLiteral("expdata")).toString(), QStringLiteral("{\"v\":2}"));

    page.view->setCurrentIndex(QModelIndex());
    QVERIFY(!page.container->commentEditor()->isEnabled());
    QVERIFY(!page.container->saveButton()->isEnabled());
}

// A reload that empties the list keeps the current row back until its answer is read; meanwhile
// no scan is current, so there is no comment to edit or save.
void TestExpListContainer::commentsWaitWhileAReloadHoldsTheRow()
{
    const qint64 card = m_server.addCard(QStringLiteral("Held"));
    addScan(card);
    CardScansPage page { int(card) };
    SETTLE(page.model);
    page.view->setCurrentIndex(page.model.index(0, 0));
    QVERIFY(page.container->commentEditor()->isEnabled());
    QVERIFY(page.container->saveButton()->isEnabled());

    Fault slow;
    slow.delayMs = 2000;
    m_server.server().core().faults().setFault(QStringLiteral("exp_getExpList"), slow);
    auto clearFaults = qScopeGuard([this] { m_server.server().core().faults().clear(); });
    QSignalSpy began(&page.model, &JSONModel::beginLoading);
    page.model.refreshData();
    QTRY_VERIFY(!began.isEmpty());
    // The card goes while its list is on its way: the rows go with it.
    page.model.setCardId(0);
    QCOMPARE(page.model.rowCount(), 0);
    QVERIFY(!page.container->commentEditor()->isEnabled());
    QVERIFY(!page.container->saveButton()->isEnabled());

    m_server.server().core().faults().clear();
    SETTLE(page.model);
    const bool current = page.view->currentIndex().isValid();
    QCOMPARE(page.container->commentEditor()->isEnabled(), current);
    QCOMPARE(page.container->saveButton()->isEnabled(), current);
}

void TestExpListContainer::noteHeaderKeepsItsHeadline()
{
    // In a narrow list pane the headline of the note stays whole, in a long-worded language too:
    // the save button drops its word, its tooltip still says what it does.
    CardScansPage page { int(m_server.addCard(QStringLiteral("Narrow"))) };
    ExpListContainer &container = *page.container;
    QLabel *headline = nullptr;
    for (QLabel *label : container.commentsPanel()->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("Add a note"))
            headline = label;
    QVERIFY(headline);
    // The long headline is there before the window is laid out: the narrowest width read below
    // is the window's own, not one left from the short headline while its new size is on its way.
    headline->setText(QStringLiteral("Notiz hinzufügen"));
    container.showComments(true);
    container.resize(600, 500);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QToolButton *save = container.saveButton();

    // The pane goes as narrow as the headline and the bare icon: the word is what it gives up.
    const int narrowest = container.minimumSizeHint().width();
    container.resize(1, 500);
    QCOMPARE(container.width(), narrowest);
    struct Case
    {
        int width;
        Qt::ToolButtonStyle style;
    };
    for (const Case &row :
         { Case { 600, Qt::ToolButtonTextBesideIcon }, Case { narrowest, Qt::ToolButtonIconOnly },
           Case { narrowest + 10, Qt::ToolButtonIconOnly }, Case { 400, Qt::ToolButtonTextBesideIcon } }) {
        container.resize(row.width, 500);
        const QString at = QStringLiteral(" in %1 px").arg(row.width);
        QTRY_VERIFY2(save->toolButtonStyle() == row.style, qPrintable(at));
        QTRY_VERIFY2(
            headline->width() >= headline->sizeHint().width(),
            qPrintable(QStringLiteral("%1 of %2 px").arg(headline->width()).arg(headline->sizeHint().width())
                       + at));
        QVERIFY2(!save->geometry().intersects(headline->geometry()), qPrintable(at));
        QVERIFY2(container.commentsPanel()->rect().contains(save->geometry()), qPrintable(at));
    }
    QCOMPARE(save->toolTip(), QStringLiteral("Save changes"));
}

void TestExpListContainer::calcScriptLeavesOutMissingFiles()
{
    const qint64 card = m_server.addCard(QStringLiteral("Scripts"));
    const qint64 scan = addScan(card);
    // Selecting the row queues its download: the server refuses it, so the scan stays missing
    // however fast the download would have been.
    Fault refused;
    refused.httpStatus = 404;
    m_server.server().core().faults().setFault(QStringLiteral("expget"), refused);
    const auto restore = qScopeGuard([this] { m_server.server().core().faults().clear(); });
    CardScansPage page { int(card) };
    SETTLE(page.model);
    selectRows(page.view, { 0 });
    auto dialogs = ScriptedDialogHandler::install();
    page.container->calcScriptAction()->trigger();
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    QVERIFY(dialogs->handler->messageRequests.last().text.contains(QString::number(scan)));
    QVERIFY(page.container->findChildren<QMainWindow *>().isEmpty());
}

// Every handler of the form, as its meta-object lists them, is a slot that the form connects by
// name, once; Send and Delete are public (the page's owner runs them), the others private.
void TestExpListContainer::formHandlers()
{
    ByNameWarnings warnings;
    CardScansPage page(1);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(page.container.get(),
                                 { "on_actionSend_triggered()", "on_actionDelete_triggered()",
                                   "on_actionFilterByDate_triggered()", "on_actionCut_triggered()",
                                   "on_actionPaste_triggered()" },
                                 { "on_actionSend_triggered()", "on_actionDelete_triggered()" }),
             QString());
}

// The generated form as the container shows it: its title and size, the eight actions with their
// icons, texts and tool tips, and the layout the container fills; a tool bar button reaches its
// handler once a click.
void TestExpListContainer::form()
{
    lumetraInitResources();
    const qint64 card = m_server.addCard(QStringLiteral("Form"));
    addScan(card);
    CardScansPage page { int(card) };
    ExpListContainer &container = *page.container;
    Ui_ExpListContainer *form = container.form();
    QVERIFY(form);
    QCOMPARE(container.objectName(), QStringLiteral("ExpListContainer"));
    QCOMPARE(container.size(), QSize(400, 300));
    QCOMPARE(container.windowTitle(), QStringLiteral("Experiments"));

    const struct
    {
        const char *name;
        QAction *action;
        const char *icon;
        const char *text;
        const char *toolTip;
        bool checkable;
    } actions[] = {
        { "actionCompare", form->actionCompare, "scale-balance", "Compare", "Compare", false },
        { "actionSend", form->actionSend, "send", "Send...", "Send to user", false },
        { "actionDelete", form->actionDelete, "delete", "Delete", "Delete", false },
        { "actionFilterByDate", form->actionFilterByDate, "calendar-range", "Filter", "Filter by date",
          true },
        { "actionFilterByType", form->actionFilterByType, "filter", "Filter", "Filter by type", true },
        { "actionCut", form->actionCut, "content-cut", "Cut", "Cut to paste in other card", false },
        { "actionPaste", form->actionPaste, "content-paste", "Paste", "Paste experiment", false },
        { "actionExpLabel", form->actionExpLabel, "tag", "Label", "Label", false },
    };
    for (const auto &row : actions) {
        QAction *action = container.findChild<QAction *>(QString::fromLatin1(row.name));
        QVERIFY2(action && action == row.action, row.name);
        QCOMPARE(action->text(), QString::fromLatin1(row.text));
        QCOMPARE(action->toolTip(), QString::fromLatin1(row.toolTip));
        QCOMPARE(action->isCheckable(), row.checkable);
        const QImage icon = action->icon().pixmap(16).toImage();
        QVERIFY2(!icon.isNull(), row.name);
        QVERIFY2(icon
                     == QIcon(QStringLiteral(":/images/icons/%1.svg").arg(QLatin1String(row.icon)))
                            .pixmap(16)
                            .toImage(),
                 row.name);
    }
    QCOMPARE(container.compareAction(), form->actionCompare);
    QCOMPARE(container.sendAction(), form->actionSend);
    QCOMPARE(container.deleteAction(), form->actionDelete);
    QCOMPARE(container.filterByDateAction(), form->actionFilterByDate);
    QCOMPARE(container.filterByTypeAction(), form->actionFilterByType);
    QCOMPARE(container.cutAction(), form->actionCut);
    QCOMPARE(container.pasteAction(), form->actionPaste);
    QCOMPARE(container.labelAction(), form->actionExpLabel);

    // "expLayout": the tool bar, the search row and the table with its paging bar.
    QCOMPARE(container.layout(), form->expLayout);
    QCOMPARE(form->expLayout->objectName(), QStringLiteral("expLayout"));
    QCOMPARE(form->expLayout->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(form->expLayout->spacing(), 0);
    QCOMPARE(form->expLayout->contentsMargins(), QMargins());
    QCOMPARE(form->expLayout->count(), 3);
    QCOMPARE(form->expLayout->indexOf(container.toolBar()), 0);
    QCOMPARE(form->expLayout->indexOf(container.filterRow()), 1);
    QCOMPARE(form->expLayout->indexOf(page.table), 2);

    // A click on the tool bar's Delete asks once.
    container.resize(400, 300);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    SETTLE(page.model);
    selectRows(page.view, { 0 });
    auto dialogs = ScriptedDialogHandler::install();
    QWidget *deleteButton = container.toolBar()->widgetForAction(form->actionDelete);
    QVERIFY(deleteButton && deleteButton->isEnabled());
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(dialogs->handler->messageRequests.last().text, QStringLiteral("Delete experiment?"));

    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(container.grab().save(QDir(shots).filePath(QStringLiteral("explistcontainer.png"))));
}

QTEST_MAIN(TestExpListContainer)
#include "tst_explistcontainer.moc"
