// The three scan list pages against the stand-in server: which request ends become dataChanged and
// listChanged (and in which order), Compare with the card's person or with the scans' own persons,
// the double click, the compare action given back when a scan leaves the comparison, and the parts
// each page shows.

#include "accountstore.h"
#include "appconfig.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "explastwidget.h"
#include "explistcontainer.h"
#include "explistmodel.h"
#include "explistwidget.h"
#include "expmodel.h"
#include "exprecvwidget.h"
#include "jsontableview.h"
#include "jsontablewidget.h"
#include "networkmanager.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

#define SETTLE(model) QTRY_VERIFY_WITH_TIMEOUT(!(model).isBusy() && (model).queuedCount() == 0, 30000)

class TestScanPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalsFollowRequestTypes();
    void compareOnReceivedPage();
    void compareOnCardPage();
    void doubleClickGivesFirstSelected();
    void compareActionGivenBack();
    void partsShown();

private:
    qint64 addScan(qint64 card, int kind, qint64 dt, const QString &fromLogin = QString());
    void showAndLoad(ExpListWidgetBase &page);

    ServerFixture m_server;
    QTemporaryDir m_home;
    // Both ids stay 0 until initTestCase has stored the cards, and are above 0 from then on.
    qint64 m_card = 0;
    qint64 m_otherCard = 0;
};

// Returns what insertScan gives; callers take a value above 0 as stored. A login is passed just
// for the three scans that the received page later counts.
qint64 TestScanPages::addScan(qint64 card, int kind, qint64 dt, const QString &fromLogin)
{
    StoredScan scan;
    scan.card = card;
    scan.kind = kind;
    scan.dt = dt;
    scan.fromLogin = fromLogin;
    return m_server.insertScan(scan);
}

void TestScanPages::showAndLoad(ExpListWidgetBase &page)
{
    page.resize(600, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.refreshData();
    // A model that has not begun its request would also look settled, so a row is awaited first.
    // The page therefore needs at least one scan to show, or this wait runs out after 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(page.model->rowCount() > 0, 30000);
    SETTLE(*page.model);
}

void TestScanPages::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    connectClientToStandIn(m_server, m_home);
    m_card = m_server.addCard(QStringLiteral("Hanna"), 1, QStringLiteral("1975-05-06"));
    m_otherCard = m_server.addCard(QStringLiteral("Ivan"), 0);
    QVERIFY(m_card > 0 && m_otherCard > 0);
    // The times differ by 100 seconds, so no two scans tie when ordered by date. The signal test
    // takes scans away and still needs a row left to label.
    for (int i = 0; i < 4; ++i)
        QVERIFY(addScan(m_card, ExperimentTypes::FULL_SCAN, 1750000000 + i * 100) > 0);
    // compareOnReceivedPage expects exactly these three, so a change of this count must be made
    // there too.
    for (int i = 0; i < 3; ++i)
        QVERIFY(
            addScan(m_card, ExperimentTypes::ENVIRONMENT_SCAN, 1750100000 + i * 100, QStringLiteral("bob"))
            > 0);
}

void TestScanPages::signalsFollowRequestTypes()
{
    ExpLastWidget page;
    // One list takes both signals, because two separate spies would give their counts but not
    // which came first.
    QVector<QString> events;
    connect(&page, &ExpListWidgetBase::dataChanged, this, [&] { events.append(QStringLiteral("data")); });
    connect(&page, &ExpListWidgetBase::listChanged, this, [&] { events.append(QStringLiteral("list")); });
    showAndLoad(page);
    // Reloads change only the rows, so the main window never reloads the other pages for them.
    QVERIFY(!events.isEmpty());
    QVERIFY(!events.contains(QStringLiteral("data")));

    // Both ids are read before anything changes, since a reload after the move may put other scans
    // in these rows.
    const int victim = page.model->getIdByRow(0);
    const int moved = page.model->getIdByRow(1);
    events.clear();
    page.moveExperiment(moved, int(m_otherCard));
    SETTLE(*page.model);
    // The move itself changes data only; the page may then reload its rows.
    QCOMPARE(events.mid(0, 1), QVector<QString> { QStringLiteral("data") });

    // Deleting: dataChanged first, then listChanged.
    events.clear();
    page.model->remove(victim);
    SETTLE(*page.model);
    QVERIFY(events.size() >= 2);
    QCOMPARE(events.mid(0, 2), (QVector<QString> { QStringLiteral("data"), QStringLiteral("list") }));

    // A failed edit still tells the other pages.
    Fault broken;
    broken.rpcError = -32000;
    // The label edit below goes out under this method name, so the fault hits that request.
    m_server.server().core().faults().setFault(QStringLiteral("exp_editExpFields"), broken);
    events.clear();
    page.model->setLabel(page.model->getIdByRow(0), 0);
    SETTLE(*page.model);
    // Cleared before the compare: a failing QCOMPARE leaves the test at once, and the fault would
    // then stay set for the tests after it.
    m_server.server().core().faults().clear();
    // On an empty list mid(0, 1) is empty too, so a missing signal fails the compare instead of
    // reading past the end.
    QCOMPARE(events.mid(0, 1), QVector<QString> { QStringLiteral("data") });
}

void TestScanPages::compareOnReceivedPage()
{
    ExpRecvWidget page;
    showAndLoad(page);
    QCOMPARE(page.model->rowCount(), 3);
    page.table->selectAll();
    // The spy stores signal arguments as QVariant, so the pointer type is registered before the
    // spy is made.
    qRegisterMetaType<QAction *>();
    QSignalSpy compare(&page, &ExpListWidgetBase::compareClicked);
    page.onCompareClicked();
    QCOMPARE(compare.count(), 1);
    QCOMPARE(compare.at(0).at(0).value<QAction *>(), page.container->compareAction());
    const auto card = compare.at(0).at(1).value<QSharedPointer<CardItem>>();
    // A card with id -1 and no name stands for no single person, which leaves the scans' own
    // persons to be used.
    QVERIFY(card && card->id() == -1 && card->name().isEmpty());
    QCOMPARE(compare.at(0).at(2).value<QVector<QSharedPointer<ExpItem>>>().size(), 3);
}

void TestScanPages::compareOnCardPage()
{
    CardListWidget cards(true);
    ExpListWidget page(&cards);
    QSignalSpy compare(&page, &ExpListWidgetBase::compareClicked);
    // No current card: nothing.
    page.onCompareClicked();
    QCOMPARE(compare.count(), 0);
    ExpListWidget orphan(nullptr);
    // Without a card list there is no person to ask for; the call just has to return.
    orphan.onCompareClicked();

    cards.resize(300, 500);
    cards.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cards));
    cards.cardsModel->refreshData();
    SETTLE(*cards.cardsModel);
    QTRY_VERIFY(cards.cardsModel->getRowById(int(m_card)) >= 0);
    // Selecting by row works only once the card has one, hence the wait above; the next wait lets
    // the table's current id follow.
    cards.cardsTable->selectRow(cards.cardsModel->getRowById(int(m_card)));
    QTRY_COMPARE(cards.cardsTable->currentId(), int(m_card));
    qobject_cast<ExpListModel *>(page.model)->setCardId(int(m_card));
    showAndLoad(page);
    QVERIFY(page.model->rowCount() > 0);
    page.table->selectRow(0);
    page.onCompareClicked();
    QCOMPARE(compare.count(), 1);
    const auto card = compare.at(0).at(1).value<QSharedPointer<CardItem>>();
    QVERIFY(card);
    QCOMPARE(card->id(), int(m_card));
    QCOMPARE(card->name(), QStringLiteral("Hanna"));
}

void TestScanPages::doubleClickGivesFirstSelected()
{
    ExpRecvWidget page;
    showAndLoad(page);
    QSignalSpy clicked(&page, &ExpRecvWidget::doubleClicked);
    page.table->clearSelection();
    // The slot is called by its name as text, so renaming it breaks this at run time, not at
    // compile time. With nothing selected, even a valid index gives no signal.
    QMetaObject::invokeMethod(&page, "expListDoubleClicked", Q_ARG(QModelIndex, page.model->index(0, 1)));
    QCOMPARE(clicked.count(), 0);

    // The clicked index is not used: the first selected scan goes out.
    page.table->selectRow(1);
    // Sent through the table's own signal, so the page's connection is tested as well. The index
    // names row 0 while row 1 is selected, and the id of row 1 must come out.
    emit page.table->doubleClicked(page.model->index(0, 1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QSharedPointer<ExpItem>>()->id(), page.model->getIdByRow(1));
}

void TestScanPages::compareActionGivenBack()
{
    ExpRecvWidget page;
    showAndLoad(page);
    page.table->selectRow(0);
    const int current = page.table->currentId();
    QAction *action = page.container->compareAction();
    action->setVisible(true); // an invisible action reads as disabled
    action->setEnabled(false);
    // An id other than the current row's must leave the action disabled; the current one, passed
    // next, enables it again.
    page.refreshSelectedCompareRow(current + 100000);
    QVERIFY(!action->isEnabled());
    page.refreshSelectedCompareRow(current);
    QVERIFY(action->isEnabled());
}

void TestScanPages::partsShown()
{
    CardListWidget cards(true);
    ExpListWidget cardScans(&cards);
    ExpLastWidget last;
    ExpRecvWidget received;
    const struct
    {
        ExpListWidgetBase *page;
        QString title;
        bool filterRow;
        bool refresh;
    } pages[] = {
        { &cardScans, QStringLiteral("Energy scans"), false, false },
        { &last, QStringLiteral("Last scans"), true, true },
        { &received, QStringLiteral("Received scans"), true, true },
    };
    for (const auto &row : pages) {
        row.page->show();
        QCOMPARE(row.page->windowTitle(), row.title);
        auto *filter = row.page->container->findChild<QLineEdit *>(QStringLiteral("QFilterEdit"));
        QVERIFY(filter);
        // isVisibleTo asks whether the filter would show along with its page, so the answer does
        // not depend on the window really being on screen.
        QCOMPARE(filter->isVisibleTo(row.page), row.filterRow);
        QCOMPARE(row.page->tableWidget->refreshAction()->isVisible(), row.refresh);
        QVERIFY(!row.page->table->showGrid());
        QCOMPARE(row.page->table->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    // Received rows hold two text lines.
    ExpLastWidget reference;
    // The last-scans page gives the height of a one-line row. With a height of 20 and a line
    // spacing of 15, for example, a received row must be 20 + 15 + 4 = 39 high.
    QCOMPARE(received.table->verticalSize(),
             reference.table->verticalSize() + received.fontMetrics().lineSpacing() + 4);
}

QTEST_MAIN(TestScanPages)
#include "tst_scanpages.moc"
