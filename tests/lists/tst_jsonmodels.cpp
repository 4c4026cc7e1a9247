// The server-backed list models against the stand-in server over real HTTP: the request queue,
// paging, search, sort, label, kind and date filters, the find forms, changes, error texts and
// time-outs; and the stand-in's list methods with hostile parameters.

#include "accountstore.h"
#include "appconfig.h"
#include "cardsjsonmodel.h"
#include "clientsession.h"
#include "contentsource.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "explastmodel.h"
#include "explistmodel.h"
#include "exprecvmodel.h"
#include "labeljsonmodel.h"
#include "listmodeltester.h"
#include "networkmanager.h"
#include "remotecontentsource.h"
#include "servercore.h"
#include "serverfixture.h"
#include "utils.h"

#include <QJsonArray>
#include <QTextDocument>
#include <QtTest>

// Waits until no request is running and none is queued, with the event loop turning meanwhile. The
// macro returns from the calling function on a time-out, so it fits the void test slots but not a
// lambda that returns a value; oddResultCodesAreRefused() waits with qWaitFor() there.
#define SETTLE(model) QTRY_VERIFY_WITH_TIMEOUT(!(model).isBusy() && (model).queuedCount() == 0, 30000)

class TestJsonModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void queueSendsOneAtATime();
    void cardPagingSearchSort();
    void cardFindForms_data();
    void cardFindForms();
    void markedNameIsAName();
    void findNotFoundKeepsPage();
    void findPageIsBounded_data();
    void findPageIsBounded();
    void getTakesExactlyOneCard_data();
    void getTakesExactlyOneCard();
    void addEditDeleteCard();
    void labelsAndLabelFilter();
    void scanListFilters();
    void scanChanges();
    void recentAndReceived();
    void errorTexts();
    void oddResultCodesAreRefused_data();
    void oddResultCodesAreRefused();
    void listReplyCode_data();
    void listReplyCode();
    void hugeTotalIsBounded_data();
    void hugeTotalIsBounded();
    void stalledReplyEndsInError();
    void standInRefusesHostileParameters();
    // Has to stay behind the slots that count rows: the cards and received scans it adds stay on
    // the server, and would upset both the 47 cards expected above and the single received scan in
    // recentAndReceived().
    void receivedTooltipsShowText_data();
    void receivedTooltipsShowText();

private:
    qint64 aliceId() { return m_server.server().core().accounts().accountId(QStringLiteral("alice")); }
    // Stores a scan directly on the server, past the models, and returns its id. With fromLogin
    // empty it counts as alice's own and shows among the recent scans; with a sender named it goes
    // to the received list instead.
    qint64 addScan(qint64 card, int kind, qint64 dt, int label = 0, const QString &fromLogin = QString(),
                   const QString &login = QStringLiteral("alice"));
    // Returned by reference, so that clear() empties the server's own log and not a copy.
    RequestLog &requests() { return m_server.server().core().requests(); }

    ServerFixture m_server;
    QTemporaryDir m_home;
    QVector<qint64> m_cards; // 45 cards of alice, "Card 00" .. "Card 44"
};

qint64 TestJsonModels::addScan(qint64 card, int kind, qint64 dt, int label, const QString &fromLogin,
                               const QString &login)
{
    StoredScan scan;
    scan.card = card;
    scan.kind = kind;
    scan.dt = dt;
    scan.label = label;
    scan.fromLogin = fromLogin;
    scan.login = login;
    // Fields of the scan that are not set above keep the defaults of StoredScan; scanChanges()
    // meets one of them, the comment "note".
    return m_server.insertScan(scan);
}

void TestJsonModels::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The server has to be up before the client is connected to it in the next step.
    QVERIFY(m_server.start());
    connectClientToStandIn(m_server, m_home);
    // The index decides the other fields, so tests can work out what a card holds: odd numbers get
    // sex 1, and the day is i % 28 + 1, which stays within 01 to 28 and is valid in any month.
    // Card 19 has sex 1 and 1980-01-20, Card 09 has 1980-01-10.
    for (int i = 0; i < 45; ++i) {
        const qint64 id
            = m_server.addCard(QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0')), i % 2,
                               QStringLiteral("1980-01-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        QVERIFY(id > 0);
        // Appended in order of creation, so m_cards.at(n) is the id of the card with number n; the
        // tests rely on this to pick a card.
        m_cards.append(id);
    }
    // The lower-case "bella" shows that sorting ignores case: it has to come before every "Card",
    // while an order by character code would put it behind "Zed". By name, bella is at position 0,
    // Card n at n + 1 and Zed at 46.
    QVERIFY(m_server.addCard(QStringLiteral("bella"), 1) > 0);
    QVERIFY(m_server.addCard(QStringLiteral("Zed"), 0) > 0);
}

void TestJsonModels::init()
{
    // Runs before each slot and each data row, so first(), last() and the sizes of the log speak
    // of the current row's requests alone.
    requests().clear();
}

void TestJsonModels::cleanup()
{
    // Runs after a failed check too, so a fault set by a test that returned early does not reach
    // the next one.
    m_server.server().core().faults().clear();
}

void TestJsonModels::queueSendsOneAtATime()
{
    // Three calls queue three requests before any reply can arrive; the recorded signals then show
    // that each request ends before the next begins.
    CardsJSONModel model;
    ListModelTester tester(&model);
    QVector<QString> events;
    connect(&model, &JSONModel::beginLoading, this,
            [&](JSONRequest::JSONRequestType t) { events.append(QStringLiteral("begin %1").arg(int(t))); });
    connect(&model, &JSONModel::endLoading, this,
            [&](bool error, const QString &, JSONRequest::JSONRequestType t) {
                events.append(
                    QStringLiteral("end %1%2").arg(int(t)).arg(error ? QStringLiteral(" error") : QString()));
            });
    QVector<JSONModel::LoadingStatus> statuses;
    connect(&model, &JSONModel::loadingStatusChanged, this,
            [&](JSONModel::LoadingStatus s) { statuses.append(s); });
    model.setNumLines(10); // List
    model.setFindFieldValue(QStringLiteral("Card 33")); // Find
    model.refreshData(); // List
    // The event loop has not turned since the three calls, so no reply has been handled and all
    // three requests are still counted.
    QVERIFY(model.isBusy());
    QCOMPARE(model.queuedCount(), 3);
    SETTLE(model);
    // The Find reply moved to page 4 and queued one more List behind the last one.
    QCOMPARE(events,
             (QVector<QString> { "begin 0", "end 0", "begin 7", "end 7", "begin 0", "end 0", "begin 0",
                                 "end 0" }));
    // Idle appears once, at the very end: between two queued requests the status goes straight to
    // that of the next one. The signal is also sent for each request when the value stays the
    // same, hence two equal entries for the two lists at the end.
    QCOMPARE(statuses,
             (QVector<JSONModel::LoadingStatus> { JSONModel::FullReloadProcessing, JSONModel::ReqProcessing,
                                                  JSONModel::FullReloadProcessing,
                                                  JSONModel::FullReloadProcessing, JSONModel::Idle }));
    // At ten lines a page, the 33 numbered cards before Card 33 fill pages 1 to 3, so the find
    // leads to page 4.
    QCOMPARE(model.getPageNum(), 4);
    // The page size goes along with the find because the server works out the page. The order
    // field is empty since no sort column was set on this model.
    QCOMPARE(requests().calls(QStringLiteral("cards_findCard")).first(),
             (QJsonObject { { "fname", "Card 33" }, { "orderfield", "" }, { "pagesize", 10 } }));
}

void TestJsonModels::cardPagingSearchSort()
{
    CardsJSONModel model;
    ListModelTester tester(&model);
    model.sort(1, Qt::AscendingOrder); // no lines yet: nothing is sent
    SETTLE(model);
    QVERIFY(requests().calls(QStringLiteral("cards_getCards")).isEmpty());
    // The number of lines is what lets the first list go out. The sort chosen before it was kept,
    // as "name|0" in the request below shows.
    model.setNumLines(20);
    SETTLE(model);
    // 45 numbered cards plus bella and Zed make 47; at 20 a page that is two full pages and a
    // third with 7 rows.
    QCOMPARE(model.getTotalRecords(), 47);
    QCOMPARE(model.getTotalPages(), 3);
    QCOMPARE(model.rowCount(), 20);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("bella"));
    // The first letters of the names, each once and in upper case, so "bella" gives B.
    QCOMPARE(model.alphabet(), QStringLiteral("BCZ"));
    QCOMPARE(requests().calls(QStringLiteral("cards_getCards")).last(),
             (QJsonObject { { "frompos", 0 },
                            { "limit", 20 },
                            { "qfilter", "" },
                            { "qlabelfilter", "-1" },
                            { "orderfield", "name|0" },
                            { "adddata", "" } }));

    // Page 3 starts at row (3 - 1) * 20 = 40, which leaves the 7 rows 40 to 46, with Zed as the
    // last of them.
    model.setPageNum(3);
    SETTLE(model);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(requests().calls(QStringLiteral("cards_getCards")).last().value("frompos").toInt(), 40);
    QCOMPARE(model.data(model.index(6, 1)).toString(), QStringLiteral("Zed"));
    // Page 4 is past the last page, 0 is before the first and 3 is already shown, so none of the
    // three calls may queue a request. That is checked at once, without waiting, because a queued
    // request would make the model busy.
    model.setPageNum(4);
    model.setPageNum(0);
    model.setPageNum(3);
    QVERIFY(!model.isBusy());

    // Fewer lines per page on a later page: the page is clamped.
    model.setNumLines(50);
    SETTLE(model);
    // 47 cards fit on one page of 50, so page 3 no longer exists and the model goes back to page
    // 1.
    QCOMPARE(model.getPageNum(), 1);
    QCOMPARE(model.rowCount(), 47);

    model.setFilter(QStringLiteral("card 1"));
    SETTLE(model);
    // The search ignores case and matches Card 10 to Card 19. Card 01 is not among them, as "card
    // 1" does not occur in its name.
    QCOMPARE(model.getTotalRecords(), 10);
    QCOMPARE(model.alphabet(), QStringLiteral("C"));

    model.sort(1, Qt::DescendingOrder);
    SETTLE(model);
    // Descending order puts the highest of the ten matches first; the number behind the bar in the
    // order field changes from 0 to 1 for it.
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Card 19"));
    QCOMPARE(requests().calls(QStringLiteral("cards_getCards")).last().value("orderfield").toString(),
             QStringLiteral("name|1"));
    // Card 19 has an odd number, hence sex 1, shown as "F"; its birthday is day 19 % 28 + 1 = 20.
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("F"));
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("20.01.1980"));
}

void TestJsonModels::cardFindForms_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter, lower case")
        << CardsJSONModel::letterFindValue(QLatin1Char('b')) << 1 << QStringLiteral("bella");
    // The pages follow from the order by name at ten lines a page: Zed at position 46 is on page
    // 46 / 10 + 1 = 5, Card 25 at 26 on page 3, and Card 12 at 13 on page 2.
    QTest::newRow("letter z") << CardsJSONModel::letterFindValue(QLatin1Char('z')) << 5
                              << QStringLiteral("Zed");
    QTest::newRow("id") << QStringLiteral("#id#") << 3 << QStringLiteral("Card 25");
    QTest::newRow("name") << QStringLiteral("Card 12") << 2 << QStringLiteral("Card 12");
    // Finding by name is case-sensitive, unlike the search filter and the letter form. An empty
    // name in the table stands for "nothing found": the page stays 1.
    QTest::newRow("name, other case") << QStringLiteral("card 12") << 1 << QString();
}

void TestJsonModels::cardFindForms()
{
    QFETCH(QString, value);
    QFETCH(int, page);
    QFETCH(QString, name);
    // The row holds a placeholder, which is replaced here by the id form of the find value for the
    // real id of Card 25.
    if (value == QLatin1String("#id#"))
        value = CardsJSONModel::idFindValue(int(m_cards.at(25)));
    CardsJSONModel model;
    // The expected pages hold for the order by name, so the column is set before the first list
    // goes out.
    model.setSortColumn(QStringLiteral("name"));
    model.setNumLines(10);
    SETTLE(model);
    model.setFindFieldValue(value);
    SETTLE(model);
    QCOMPARE(model.getPageNum(), page);
    const int id = model.getIdByFindValue();
    if (name.isEmpty()) {
        // A value that matched no card has no id, which the model reports as -1.
        QCOMPARE(id, -1);
    } else {
        QVERIFY(id > 0);
        QCOMPARE(model.getItem(id)->property("name").toString(), name);
    }
}

// A name between the id form's marks but without a number in it is looked up as a name.
void TestJsonModels::markedNameIsAName()
{
    const QString name = QStringLiteral("###abc+++");
    const qint64 marked = m_server.addCard(name, 0);
    QVERIFY(marked > 0);
    // Deletes the card on every way out, including a check that fails and returns early; left
    // behind, it would raise the total of 47 that later tests expect.
    const auto tidy = qScopeGuard([this, marked]() {
        m_server.result(QStringLiteral("cards_deleteCard"), { { "id", marked } });
    });
    CardsJSONModel model;
    model.setSortColumn(QStringLiteral("name"));
    model.setNumLines(10);
    SETTLE(model);
    model.setFindFieldValue(name);
    SETTLE(model);
    QCOMPARE(model.getIdByFindValue(), int(marked));
}

void TestJsonModels::findNotFoundKeepsPage()
{
    CardsJSONModel model;
    model.setNumLines(10);
    model.setPageNum(3);
    SETTLE(model);
    // Asked for again because the number of pages is not known until the first list has arrived.
    // By now 47 cards at ten lines make 5 pages, so page 3 is in range.
    model.setPageNum(3);
    SETTLE(model);
    QCOMPARE(model.getPageNum(), 3);
    // A card named like the pending find value: no find goes out, the flag stays set.
    model.setFindFieldValue(QStringLiteral("Card 05"));
    SETTLE(model);
    QCOMPARE(model.getPageNum(), 1);
    // The second "Card 05" has the name that is still the find value, which makes this the case
    // where an append sends no find of its own.
    model.append(QVariantMap { { QStringLiteral("name"), QStringLiteral("Card 05") } });
    SETTLE(model);
    QVERIFY(model.findAfterAppend());
    // Taken after the append, so that the next find can be counted on its own.
    const int finds = requests().calls(QStringLiteral("cards_findCard")).size();
    // Page 2 tells "the page stays" apart from both a fall to 0 and a return to the first page.
    model.setPageNum(2);
    SETTLE(model);
    // The next find is answered "not found": the flag goes, the page stays (and is not 0), and is
    // loaded again, as it is after every append.
    int lists = requests().calls(QStringLiteral("cards_getCards")).size();
    model.setFindFieldValue(QStringLiteral("nobody at all"));
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("cards_findCard")).size(), finds + 1);
    QVERIFY(!model.findAfterAppend());
    QCOMPARE(model.getPageNum(), 2);
    QCOMPARE(requests().calls(QStringLiteral("cards_getCards")).size(), lists + 1);
    // Row 10 is the start of page 2, so it is the page on show that was loaded again.
    QCOMPARE(requests().calls(QStringLiteral("cards_getCards")).last().value("frompos").toInt(), 10);
    // Without an append pending, "not found" loads nothing.
    lists = requests().calls(QStringLiteral("cards_getCards")).size();
    model.setFindFieldValue(QStringLiteral("nobody either"));
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("cards_findCard")).size(), finds + 2);
    QCOMPARE(requests().calls(QStringLiteral("cards_getCards")).size(), lists);
    QCOMPARE(model.getPageNum(), 2);
    // Tidy up the extra card.
    const int extra = model.findByProperty("name", QStringLiteral("Card 05"));
    Q_UNUSED(extra)
    QJsonObject list = m_server
                           .result(QStringLiteral("cards_getCards"),
                                   { { "frompos", 0 }, { "limit", 100 }, { "qfilter", "Card 05" } })
                           .toObject();
    const QJsonArray cards = list.value("cardslist").toArray();
    // Both cards of this name have to be listed before one is deleted. The delete takes the last
    // one, so it relies on the default order listing the added card behind the one in m_cards,
    // which scanChanges() uses again.
    QCOMPARE(cards.size(), 2);
    QCOMPARE(
        m_server.result(QStringLiteral("cards_deleteCard"), { { "id", cards.last().toObject().value("id") } })
            .toInt(),
        0);
}

void TestJsonModels::findPageIsBounded_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("page"); // shown when the find goes out
    QTest::addColumn<QJsonValue>("pagenum"); // undefined: the reply leaves it out
    QTest::addColumn<int>("frompos"); // of the list that follows; -1: none follows
    // The first row of the last page at ten lines. The reply counts pages from 0, so MaxPages - 1
    // is the last valid answer, and larger ones have to lead to this same row.
    const int last = (JSONModel::MaxPages - 1) * 10;
    QTest::newRow("third page") << 10 << 1 << QJsonValue(2) << 20;
    // Page 0 in the reply is page 1 in the model, which is on show already, so no list follows.
    QTest::newRow("first page, already shown") << 10 << 1 << QJsonValue(0) << -1;
    QTest::newRow("last page a list can have") << 10 << 1 << QJsonValue(JSONModel::MaxPages - 1) << last;
    QTest::newRow("one past it") << 10 << 1 << QJsonValue(JSONModel::MaxPages) << last;
    QTest::newRow("1e9") << 10 << 1 << QJsonValue(1.0e9) << last;
    QTest::newRow("int max") << 10 << 1 << QJsonValue(double(INT_MAX)) << last;
    // With tall pages the last page is the last whose first row is still an int.
    QTest::newRow("tall pages, one past the cap")
        << 5000 << 1 << QJsonValue(JSONModel::MaxPages) << (INT_MAX / 5000) * 5000;
    // A negative page means that the card was not found: nothing is loaded, and the model stays on
    // page 3.
    QTest::newRow("negative: not found") << 10 << 3 << QJsonValue(-3) << -1;
    // A page that is no whole number in int range reads as the first.
    QTest::newRow("left out: the first page") << 10 << 3 << QJsonValue(QJsonValue::Undefined) << 0;
    // These rows start from page 3, so that going to the first page shows up as a list from row 0.
    // From page 1 no list would follow, and the fallback could not be told from a find that did
    // nothing.
    QTest::newRow("beyond int: the first page") << 10 << 3 << QJsonValue(1.0e10) << 0;
    QTest::newRow("text: the first page") << 10 << 3 << QJsonValue(QStringLiteral("2")) << 0;
}

// The page a find answers is the peer's word: a page the list cannot have is its last one, and
// the first row asked for stays a sound number.
void TestJsonModels::findPageIsBounded()
{
    QFETCH(int, lines);
    QFETCH(int, page);
    QFETCH(QJsonValue, pagenum);
    QFETCH(int, frompos);
    CardsJSONModel model;
    model.setNumLines(lines);
    SETTLE(model);
    model.setPageNum(page);
    SETTLE(model);
    // Makes sure that the starting page was really reached; otherwise "the page stays" below would
    // prove little.
    QCOMPARE(model.getPageNum(), page);
    Fault answer;
    QJsonObject reply { { QStringLiteral("errorcode"), 0 } };
    if (!pagenum.isUndefined())
        reply.insert(QStringLiteral("pagenum"), pagenum);
    answer.rawResult = reply;
    m_server.server().core().faults().setFault(QStringLiteral("cards_findCard"), answer);
    // Drops the lists sent while the model was set up, leaving the find and whatever it sets off.
    requests().clear();
    model.setFindFieldValue(QStringLiteral("Card 07"));
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("cards_findCard")).size(), 1);
    const auto lists = requests().calls(QStringLiteral("cards_getCards"));
    if (frompos < 0) {
        QCOMPARE(lists.size(), 0);
        QCOMPARE(model.getPageNum(), page);
        return;
    }
    QVERIFY(!lists.isEmpty());
    // Only the first list shows the page taken from the find; another may follow once the total is
    // known. For 5000 lines, INT_MAX / 5000 is 429496, so the last row allowed is 2147480000: the
    // page after it would start at 2147485000, past the 2147483647 an int can hold.
    QCOMPARE(lists.first().value(QStringLiteral("frompos")).toInt(), frompos);
    // The reply's count brings a page beyond the list back to its last one.
    QVERIFY(model.getPageNum() >= 1 && model.getPageNum() <= model.getTotalPages());
}

void TestJsonModels::getTakesExactlyOneCard_data()
{
    QTest::addColumn<QJsonValue>("cardslist"); // undefined: the reply leaves it out
    QTest::addColumn<QString>("fetched"); // the fetched card's name after the reply
    const QJsonObject eight { { "id", 8 }, { "name", "Eight" } };
    QTest::newRow("one card") << QJsonValue(QJsonArray { eight }) << "Eight";
    QTest::newRow("no list") << QJsonValue(QJsonValue::Undefined) << "Seven";
    QTest::newRow("empty list") << QJsonValue(QJsonArray()) << "Seven";
    QTest::newRow("two cards") << QJsonValue(QJsonArray { eight, eight }) << "Seven";
    // The list has the right length, but its one entry is not an object and so gives no card.
    QTest::newRow("a number for a card") << QJsonValue(QJsonArray { 5 }) << "Seven";
}

// A card reply that says "total": 1 but brings no card, or several, is refused: the card fetched
// before stays, and the load ends in an error.
void TestJsonModels::getTakesExactlyOneCard()
{
    QFETCH(QJsonValue, cardslist);
    QFETCH(QString, fetched);
    CardsJSONModel cards;
    // A good card is fetched first, so that a refused reply can be seen to leave it in place
    // rather than leave nothing.
    Fault seven;
    seven.rawResult = QJsonObject { { "errorcode", 0 }, { "total", 1 },
                                    { "cardslist", QJsonArray { QJsonObject { { "id", 7 }, { "name", "Seven" } } } } };
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCard"), seven);
    cards.fetch(7);
    SETTLE(cards);
    QCOMPARE(cards.getFetchedItem()->property("name").toString(), QStringLiteral("Seven"));

    QJsonObject reply { { "errorcode", 0 }, { "total", 1 } };
    if (!cardslist.isUndefined())
        reply.insert(QStringLiteral("cardslist"), cardslist);
    Fault answer;
    answer.rawResult = reply;
    // Replaces the fault set for the same method above, so the second fetch gets the reply of this
    // row.
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCard"), answer);
    // Both spies are set up after the first fetch has settled, so they count the signals of the
    // second one alone.
    QSignalSpy ended(&cards, &JSONModel::endLoading);
    QSignalSpy changed(&cards, &JSONModel::fetchedItemChanged);
    cards.fetch(8);
    SETTLE(cards);
    const bool accepted = fetched == QLatin1String("Eight");
    QCOMPARE(cards.getFetchedItem()->property("name").toString(), fetched);
    // A refused reply must not announce a new item either, since the fetched card has not changed.
    QCOMPARE(changed.size(), accepted ? 1 : 0);
    QVERIFY(!ended.isEmpty());
    QCOMPARE(ended.last().at(0).toBool(), !accepted);
}

void TestJsonModels::addEditDeleteCard()
{
    CardsJSONModel model;
    ListModelTester tester(&model);
    model.setSortColumn(QStringLiteral("name"));
    model.setNumLines(10);
    SETTLE(model);
    auto card = QSharedPointer<CardItem>::create();
    card->setName(QStringLiteral("Card 41a"));
    card->setBirthday(QDate(1999, 9, 9));
    model.append(card);
    SETTLE(model);
    // A new card is sent with all its fields, and with -1 as its id because the server has yet to
    // give it one.
    QCOMPARE(requests().calls(QStringLiteral("cards_addCard")).last().value("fieldsarray").toObject(),
             (QJsonObject { { "id", -1 },
                            { "name", "Card 41a" },
                            { "sex", 0 },
                            { "birthday", "1999-09-09" },
                            { "comments", "" },
                            { "label", 0 } }));
    // By name, "Card 41a" comes right behind Card 41, which is at position 42. Position 43 at ten
    // lines is page 5, reached without a call to setPageNum().
    QCOMPARE(model.getPageNum(), 5);
    // The test set no find value: the append made the new card's name the value to find, which is
    // how its id becomes known here.
    const int id = model.getIdByFindValue();
    QVERIFY(id > 0);
    QCOMPARE(model.getItem(id)->property("birthday").toDate(), QDate(1999, 9, 9));

    const QSharedPointer<BaseItem> before = model.getItem(id);
    auto after = QSharedPointer<CardItem>::create();
    after->setValues(before->getValues());
    after->setComments(QStringLiteral("edited"));
    // Sends the id and the fields that differ, here the comment alone. With two equal items, as in
    // the next line, it returns false because there is nothing to send.
    QVERIFY(model.editDiff(before, after));
    QVERIFY(!model.editDiff(before, before));
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("cards_editCard")).last().value("fieldsarray").toObject(),
             (QJsonObject { { "id", id }, { "comments", "edited" } }));
    QCOMPARE(model.getItem(id)->property("comments").toString(), QStringLiteral("edited"));

    model.fetch(id);
    SETTLE(model);
    QCOMPARE(model.getFetchedItem()->property("name").toString(), QStringLiteral("Card 41a"));

    model.remove(id);
    SETTLE(model);
    QVERIFY(!model.itemExists(id));
    // The total is back at 47, which the later tests build on.
    QCOMPARE(model.getTotalRecords(), 47);
}

void TestJsonModels::labelsAndLabelFilter()
{
    LabelJSONModel labels;
    ListModelTester tester(&labels);
    auto red = QSharedPointer<LabelItem>::create();
    red->setName(QStringLiteral("Red"));
    red->setColor(Qt::red);
    labels.append(red);
    SETTLE(labels);
    // The colour travels as a signed 32-bit number: opaque red is 0xFF FF 00 00, that is
    // 4294901760, and less 2^32 this gives -65536.
    QCOMPARE(requests().calls(QStringLiteral("labels_addLabel")).last(),
             (QJsonObject {
                 { "isexp", false },
                 { "fieldsarray", QJsonObject { { "id", -1 }, { "name", "Red" }, { "color", -65536 } } } }));
    QCOMPARE(labels.rowCount(), 1);
    const auto all = labels.getAllLabels();
    QCOMPARE(all.first()->color(), QColor(Qt::red));
    const int labelId = all.first()->id();

    // A colour change is applied in place; a rename reloads.
    auto yellow = QSharedPointer<LabelItem>::create();
    yellow->setValues(all.first()->getValues());
    yellow->setColor(QColor(255, 255, 0));
    // Counted before the edit, since the proof that the colour was applied in place is that no
    // further list is requested.
    const int lists = requests().calls(QStringLiteral("labels_getLabels")).size();
    labels.edit(yellow);
    SETTLE(labels);
    QCOMPARE(requests().calls(QStringLiteral("labels_getLabels")).size(), lists);
    QCOMPARE(labels.getAllLabels().first()->color(), QColor(255, 255, 0));

    CardsJSONModel cards;
    cards.setSortColumn(QStringLiteral("name"));
    cards.setNumLines(50);
    SETTLE(cards);
    // The cards carry just a label id; the name and colour shown for it come from the items handed
    // over here. They are read after the colour change, hence yellow below.
    cards.setLabelItems(labels.getAllLabels());
    const int cardId = int(m_cards.at(7));
    cards.setLabel(cardId, labelId);
    SETTLE(cards);
    // Setting a label uses the same server method as editing a card, but sends nothing besides the
    // id and the label.
    QCOMPARE(requests().calls(QStringLiteral("cards_editCard")).last().value("fieldsarray").toObject(),
             (QJsonObject { { "id", cardId }, { "label", labelId } }));
    const int row = cards.getRowById(cardId);
    QCOMPARE(cards.data(cards.index(row, 1), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    // The text on the light yellow background is expected to be black.
    QCOMPARE(cards.data(cards.index(row, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(cards.data(cards.index(row, 4)).toString(), QStringLiteral("Red"));

    cards.appendLabelFilter(labelId);
    SETTLE(cards);
    QCOMPARE(cards.rowCount(), 1);
    QCOMPARE(requests().calls(QStringLiteral("cards_getCards")).last().value("qlabelfilter").toString(),
             QString::number(labelId));
    // 0 stands for cards without a label. Together with the one labelled card this covers all 47,
    // while the filter before it left a single row.
    cards.appendLabelFilter(0);
    SETTLE(cards);
    QCOMPARE(cards.rowCount(), 47);
    QCOMPARE(cards.getLabelFilterString(), QStringLiteral("%1,0").arg(labelId));
    // Goes back to the filter on the label alone, so that row 0 is the labelled card when the
    // label is deleted below.
    cards.removeLabelFilter(0);
    SETTLE(cards);

    // Deleting the label: the server clears it on the cards; the model forgets its colour.
    labels.remove(labelId);
    SETTLE(labels);
    QCOMPARE(labels.rowCount(), 0);
    // The cards model learns of the deletion through this call: with the label gone from the
    // items, the row's label id falls to 0 and its background is no longer set.
    cards.setLabelItems(labels.getAllLabels());
    QCOMPARE(cards.getRowLabelId(0), 0);
    QVERIFY(!cards.data(cards.index(0, 1), Qt::BackgroundRole).isValid());
    cards.removeLabelFilters(false);
    // "-1" is the text for no label filter at all, as opposed to "0", which asks for cards without
    // a label.
    QCOMPARE(cards.getLabelFilterString(), QStringLiteral("-1"));
}

void TestJsonModels::scanListFilters()
{
    const qint64 card = m_cards.at(3);
    // 2023-05-07 12:00 UTC, one day later, and a year later.
    const qint64 day = QDateTime(QDate(2023, 5, 7), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    const qint64 full = addScan(card, ExperimentTypes::FULL_SCAN, day);
    const qint64 stress = addScan(card, ExperimentTypes::STRESSTEST_SCAN, day + 86400);
    // From May 2023 to May 2024 there are 366 days, as 29 February 2024 lies between. This scan is
    // therefore on 7 May 2024, outside the year 2023.
    const qint64 env = addScan(card, ExperimentTypes::ENVIRONMENT_SCAN, day + 366 * 86400);
    QVERIFY(full && stress && env);

    ExpListModel model;
    ListModelTester tester(&model);
    model.setNumLines(10);
    SETTLE(model);
    QVERIFY(requests().calls(QStringLiteral("exp_getExpList")).isEmpty()); // no card yet
    QSignalSpy cardChanged(&model, &ExpListModel::cardIdChanged);
    model.setSortColumn(QStringLiteral("dt"));
    model.setSortOrder(Qt::DescendingOrder);
    // Choosing the card is what sends the first list. The sort column and order set before it go
    // along in that one request.
    model.setCardId(int(card));
    QCOMPARE(cardChanged.count(), 1);
    SETTLE(model);
    QCOMPARE(model.rowCount(), 3);
    // Newest first, so the scan dated a year later is on top.
    QCOMPARE(model.getIdByRow(0), int(env));
    // These are the values for no filter: -1 for the kind, an empty text for the date and "-1" for
    // the labels.
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).last(),
             (QJsonObject { { "cardid", int(card) },
                            { "frompos", 0 },
                            { "limit", 10 },
                            { "typefilter", -1 },
                            { "ymdfilter", "" },
                            { "orderfield", "dt|1" },
                            { "labelfilter", "-1" } }));
    QCOMPARE(model.data(model.index(0, 1)).toString(), formatExpTimes(day + 366 * 86400, 60, false));

    model.setTypeFilter(ExperimentTypes::STRESSTEST_SCAN);
    SETTLE(model);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getIdByRow(0), int(stress));
    const int before = requests().calls(QStringLiteral("exp_getExpList")).size();
    // Setting the kind that is already chosen must not ask the server again.
    model.setTypeFilter(ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), before);
    model.setTypeFilter(-1);
    SETTLE(model);

    model.setYMDFilter(2023, 5, 7);
    SETTLE(model);
    // Month and day are padded to two digits, and the offset from UTC goes along so that the
    // server can tell where the local day begins.
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).last().value("ymdfilter").toString(),
             QStringLiteral("2023|05|07|%1").arg(getLocalTimeZoneOffset()));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.getIdByRow(0), int(full));
    // Zero for month and day widens the filter to the whole year: the scans of 7 and 8 May 2023
    // match, the one from 2024 does not.
    model.setYMDFilter(2023, 0, 0);
    SETTLE(model);
    QCOMPARE(model.rowCount(), 2);
    // A year of zero removes the date filter, which is then sent as an empty text.
    model.setYMDFilter(0, 0, 0);
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).last().value("ymdfilter").toString(),
             QString());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(ExpModel::ymdText(2023, 5, 7, QStringLiteral("+03:00")), QStringLiteral("2023|05|07|+03:00"));

    // The stand-in reads the property model's forms too: a set of kinds and a day range.
    const QJsonObject ranged = m_server
                                   .result(QStringLiteral("exp_getExpList"),
                                           { { "cardid", card },
                                             { "frompos", 0 },
                                             { "limit", 0 },
                                             { "typefilter", 2000 + 2 + 100 * 4 },
                                             { "ymdfilter", "2023|05|01|2023|05|08|+00:00" },
                                             { "orderfield", "id|0" },
                                             { "labelfilter", "" } })
                                   .toObject();
    // The range takes in the scans of 7 and 8 May at noon, so its last day counts as well; the
    // scan of 2024 is outside.
    QCOMPARE(ranged.value("total").toInt(), 2);
    const QJsonObject byKinds = m_server
                                    .result(QStringLiteral("exp_getExpList"),
                                            { { "cardid", card }, { "typefilter", 2000 + 1 + 100 * 4 } })
                                    .toObject();
    // No date is given this time, so it is the set of kinds that picks two of the card's three
    // scans.
    QCOMPARE(byKinds.value("total").toInt(), 2);
}

void TestJsonModels::scanChanges()
{
    // Cards 4 and 5 have no scans from the earlier tests, so the row counts below are those of the
    // three scans added here.
    const qint64 card = m_cards.at(4);
    const qint64 target = m_cards.at(5);
    const qint64 env = addScan(card, ExperimentTypes::ENVIRONMENT_SCAN, 1700000000);
    const qint64 full = addScan(card, ExperimentTypes::FULL_SCAN, 1700000100);
    const qint64 other = addScan(card, ExperimentTypes::FULL_SCAN, 1700000200);
    ExpListModel model;
    ListModelTester tester(&model);
    model.setNumLines(10);
    model.setCardId(int(card));
    SETTLE(model);
    QCOMPARE(model.rowCount(), 3);

    int lists = requests().calls(QStringLiteral("exp_getExpList")).size();
    auto envEdit = qSharedPointerObjectCast<ExpItem>(model.getItem(int(env)));
    auto changed = QSharedPointer<ExpItem>::create();
    // The edit starts from a full copy of the values, so that fields left alone, such as the
    // comment "note", are sent back as they were.
    changed->setValues(envEdit->getValues());
    changed->setExpData(QStringLiteral("{\"a\":1}"));
    model.edit(changed);
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("exp_editExp")).last(),
             (QJsonObject { { "expid", int(env) }, { "comments", "note" }, { "expdata", "{\"a\":1}" } }));
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), lists); // no reload for environment

    auto fullEdit = QSharedPointer<ExpItem>::create();
    fullEdit->setValues(model.getItem(int(full))->getValues());
    fullEdit->setComments(QStringLiteral("new note"));
    model.edit(fullEdit);
    SETTLE(model);
    // Unlike the environment scan, an edited full scan makes the model load the list again,
    // exactly once.
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), lists + 1);
    QCOMPARE(model.getItem(int(full))->property("comments").toString(), QStringLiteral("new note"));

    model.setLabel(int(full), 0);
    SETTLE(model);
    // A label goes through a method of its own with just the changed field, so comment and data
    // are not sent along.
    QCOMPARE(requests().calls(QStringLiteral("exp_editExpFields")).last(),
             (QJsonObject { { "fields", QJsonObject { { "id", int(full) }, { "label", 0 } } } }));

    model.moveExperiment(int(other), int(target));
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("exp_moveExp")).last(),
             (QJsonObject { { "expid", int(other) }, { "destcardid", int(target) } }));
    // The model lists one card's scans, so a scan moved to another card leaves it.
    QCOMPARE(model.rowCount(), 2);

    model.remove(int(env));
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("exp_deleteExp")).last(),
             (QJsonObject { { "expid", int(env) } }));
    QCOMPARE(model.rowCount(), 1);

    // Download state: a finish for a scan not in the list still goes out.
    QSignalSpy finished(&model, &ExpModel::downloadFinished);
    model.setDownloadState(int(full), true, 40);
    QCOMPARE(model.getItem(int(full))->property("downloadprogress").toInt(), 40);
    model.setDownloadState(99999, true, 40);
}

void TestJsonModels::recentAndReceived()
{
    const qint64 card = m_cards.at(9);
    // Both scans belong to the same card and differ in their sender, so the two models below have
    // to tell them apart by that.
    const qint64 mine = addScan(card, ExperimentTypes::FULL_SCAN, 1750000000);
    const qint64 sent = addScan(card, ExperimentTypes::ONEFINGER_SCAN, 1750000500, 0, QStringLiteral("bob"));
    ExpLastModel recent;
    ListModelTester testerRecent(&recent);
    // Set before the number of lines, so the first request already carries it. It also keeps out
    // the scans that earlier tests left on other cards.
    recent.setFilter(QStringLiteral("card 09"), false);
    recent.setNumLines(10);
    SETTLE(recent);
    QCOMPARE(recent.rowCount(), 1);
    QCOMPARE(recent.getIdByRow(0), int(mine));
    QCOMPARE(recent.data(recent.index(0, 1)).toString(), QStringLiteral("Card 09"));
    QCOMPARE(requests().calls(QStringLiteral("exp_getLastExpList")).last(),
             (QJsonObject { { "qfilter", "card 09" },
                            { "adddata", "" },
                            { "frompos", 0 },
                            { "limit", 10 },
                            { "typefilter", -1 },
                            { "ymdfilter", "" },
                            { "orderfield", "" },
                            { "labelfilter", "-1" } }));
    auto person = QSharedPointer<CardItem>::create();
    // A row of this list also holds data of the scan's card, from which a card item can be filled
    // without another request. Card 09 was born on day 9 % 28 + 1 = 10.
    qSharedPointerObjectCast<LastExpItem>(recent.getItemByRow(0))->fillCard(person);
    QCOMPARE(person->id(), int(card));
    QCOMPARE(person->birthday(), QDate(1980, 1, 10));

    ExpRecvModel received;
    ListModelTester testerReceived(&received);
    received.setNumLines(10);
    SETTLE(received);
    // There is no filter here, so this count holds as long as no earlier slot stores a scan with a
    // sender.
    QCOMPARE(received.rowCount(), 1);
    QCOMPARE(received.getIdByRow(0), int(sent));
    QCOMPARE(received.data(received.index(0, 1)).toString(), QStringLiteral("bob"));
}

void TestJsonModels::receivedTooltipsShowText_data()
{
    QTest::addColumn<QString>("text");
    // Mixes a complete tag with a bare "<" and "&", so that both dropped tags and half-escaped
    // characters would change the text.
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    // This text already looks escaped. Taken as rich text without a further escape it would come
    // out as a tag in plain letters, not as the entities that were stored.
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
}

// Another account's login and card name reach the received list; a tooltip shows them as text.
void TestJsonModels::receivedTooltipsShowText()
{
    QFETCH(QString, text);
    const qint64 card = m_server.addCard(text, 0);
    QVERIFY(card > 0);
    // The same text serves as the sender's login and as the card's name, so both columns checked
    // below have to show it.
    const qint64 sent = addScan(card, ExperimentTypes::FULL_SCAN, 1760000000, 0, text);
    ExpRecvModel received;
    // Enough lines to hold the received scans left by recentAndReceived() and by the data row
    // before, so the new one is on the first page.
    received.setNumLines(50);
    SETTLE(received);
    const int row = received.getRowById(int(sent));
    QVERIFY(row >= 0);
    for (int column : { 1, 2 }) {
        const QModelIndex index = received.index(row, column);
        QCOMPARE(index.data().toString(), text);
        // As the view's tooltip shows it: rich text when Qt takes it for rich text.
        const QString tip = index.data(Qt::ToolTipRole).toString();
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        // The comparison runs on what the reader would see, so it fails for text that is escaped
        // twice as well as for text that is not escaped where Qt reads it as rich text.
        QCOMPARE(shown.toPlainText(), text);
    }
}

void TestJsonModels::errorTexts()
{
    CardsJSONModel model;
    model.setNumLines(10);
    SETTLE(model);
    QCOMPARE(model.rowCount(), 10);
    QSignalSpy ended(&model, &JSONModel::endLoading);

    Fault broken;
    // An error of the call itself, without any result: the model reports it as a connection
    // problem, not as an answer from the server.
    broken.rpcError = -32000;
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), broken);
    model.refreshData();
    SETTLE(model);
    QCOMPARE(ended.last().at(0).toBool(), true);
    QCOMPARE(ended.last().at(1).toString(),
             QStringLiteral("Error connect to server. Please check internet connection."));
    QCOMPARE(model.loadingErrorString(), ended.last().at(1).toString());
    QCOMPARE(model.rowCount(), 10); // rows kept on a transport error

    Fault refused;
    // Here the call succeeds, but its result is a bare code other than 0 where a list was
    // expected.
    refused.result = 3;
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), refused);
    model.refreshData();
    SETTLE(model);
    QCOMPARE(ended.last().at(1).toString(), QStringLiteral("Invalid return value"));
    // A refusal empties the list, while the failed call above left the rows standing. With no
    // records there is still one page, so the page number has a valid value.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.getTotalRecords(), 0);
    QCOMPARE(model.getTotalPages(), 1);

    m_server.server().core().faults().clear();
    model.refreshData();
    SETTLE(model);
    // A good reply clears the text of the earlier error.
    QCOMPARE(model.loadingErrorString(), QString());
    QCOMPARE(ended.last().at(0).toBool(), false);
}

namespace {
// Reads a list reply's header as the model does after a list request.
class HeaderReader : public CardsJSONModel
{
public:
    using JSONModel::readListHeader;
};
} // namespace

void TestJsonModels::oddResultCodesAreRefused_data()
{
    QTest::addColumn<QJsonValue>("answer");

    // Only a whole number in int range is a code; each of these is no success, whatever it holds.
    QTest::newRow("half") << QJsonValue(0.5);
    QTest::newRow("text") << QJsonValue(QStringLiteral("7"));
    // QJsonValue::toInt() gives 0 by default for text, null and a fraction, and 0 is the code for
    // success. Reading the code that way would accept this row and its neighbours.
    QTest::newRow("text zero") << QJsonValue(QStringLiteral("0"));
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    QTest::newRow("empty object") << QJsonValue(QJsonObject());
    QTest::newRow("huge") << QJsonValue(1e30);
    QTest::newRow("beyond int") << QJsonValue(1e10);
    QTest::newRow("below int") << QJsonValue(-1e10);
    QTest::newRow("array") << QJsonValue(QJsonArray { 0 });
    // The same values once more, now inside an object: the code may come bare or as "errorcode",
    // and both forms have to be read equally strictly.
    QTest::newRow("object code half") << QJsonValue(QJsonObject { { "errorcode", 0.5 } });
    QTest::newRow("object code text") << QJsonValue(QJsonObject { { "errorcode", "0" } });
    QTest::newRow("object code null") << QJsonValue(QJsonObject { { "errorcode", QJsonValue::Null } });
}

void TestJsonModels::oddResultCodesAreRefused()
{
    QFETCH(QJsonValue, answer);
    FaultInjector &faults = m_server.server().core().faults();
    Fault odd;
    odd.rawResult = answer;
    // Whether the model took the answer for a refusal (an error at the end of the request).
    const auto refused = [](JSONModel &model, const std::function<void()> &change) -> bool {
        bool error = false;
        int ends = 0;
        const QMetaObject::Connection c
            = connect(&model, &JSONModel::endLoading, &model,
                      [&](bool failed, const QString &, JSONRequest::JSONRequestType) {
                          error = failed;
                          ++ends;
                      });
        change();
        // SETTLE cannot be used in this lambda, as its bare return does not fit a bool result.
        const bool settled
            = QTest::qWaitFor([&model] { return !model.isBusy() && model.queuedCount() == 0; }, 30000);
        // The slot writes to two local variables by reference, so it must be gone before this
        // function returns; a later signal would otherwise write to dead memory.
        disconnect(c);
        // At least one request must have ended. A change that sent nothing would otherwise look
        // the same as one that was not refused.
        return settled && ends > 0 && error;
    };

    // Labels: fetched in full, so an accepted change would be applied to the rows in place.
    LabelJSONModel labels;
    ListModelTester labelTester(&labels);
    auto blue = QSharedPointer<LabelItem>::create();
    blue->setName(QStringLiteral("Odd %1").arg(QString::fromLatin1(QTest::currentDataTag())));
    blue->setColor(Qt::blue);
    labels.append(blue);
    SETTLE(labels);
    // Exactly one label is expected because each data row deletes its own at the end of the test.
    QCOMPARE(labels.rowCount(), 1);
    const QSharedPointer<LabelItem> label = labels.getAllLabels().first();
    const int labelId = label->id();

    // The fault is set after the label was added properly, so there is a real row that a wrongly
    // accepted edit would recolour.
    faults.setFault(QStringLiteral("labels_editLabel"), odd);
    auto green = QSharedPointer<LabelItem>::create();
    green->setValues(label->getValues());
    green->setColor(Qt::green);
    QVERIFY(refused(labels, [&] { labels.edit(green); }));
    QCOMPARE(labels.getAllLabels().first()->color(), QColor(Qt::blue));

    faults.setFault(QStringLiteral("labels_deleteLabel"), odd);
    QVERIFY(refused(labels, [&] { labels.remove(labelId); }));
    QCOMPARE(labels.rowCount(), 1);

    faults.setFault(QStringLiteral("labels_addLabel"), odd);
    auto other = QSharedPointer<LabelItem>::create();
    other->setName(QStringLiteral("Never added"));
    QVERIFY(refused(labels, [&] { labels.append(other); }));
    QCOMPARE(labels.rowCount(), 1);

    // Cards: an edit, a label, a removal and an append the server did not make.
    CardsJSONModel cards;
    ListModelTester cardTester(&cards);
    cards.setFetchmode(JSONModel::FetchMore);
    cards.setSortColumn(QStringLiteral("name"));
    // More lines than there are cards, so all of them are loaded and the row count below covers
    // the whole list.
    cards.setNumLines(100);
    SETTLE(cards);
    const int cardId = int(m_cards.at(9));
    const QSharedPointer<BaseItem> card = cards.getItem(cardId);
    QVERIFY(card);
    const int cardRows = cards.rowCount();
    faults.setFault(QStringLiteral("cards_editCard"), odd);
    auto renamed = QSharedPointer<CardItem>::create();
    renamed->setValues(card->getValues());
    renamed->setComments(QStringLiteral("never stored"));
    QVERIFY(refused(cards, [&] { cards.edit(renamed); }));
    QCOMPARE(cards.getItem(cardId)->property("comments").toString(), card->property("comments").toString());
    // The fault on cards_editCard still applies, since setting a label goes through that method
    // too.
    QVERIFY(refused(cards, [&] { cards.setLabel(cardId, labelId); }));
    QCOMPARE(cards.getRowLabelId(cards.getRowById(cardId)), 0);
    faults.setFault(QStringLiteral("cards_deleteCard"), odd);
    QVERIFY(refused(cards, [&] { cards.remove(cardId); }));
    QVERIFY(cards.itemExists(cardId));
    faults.setFault(QStringLiteral("cards_addCard"), odd);
    auto added = QSharedPointer<CardItem>::create();
    added->setName(QStringLiteral("Never a card"));
    QVERIFY(refused(cards, [&] { cards.append(added); }));
    QCOMPARE(cards.rowCount(), cardRows);

    // Scans: an edit and a removal the server refused leave the row as it was.
    const qint64 scanCard = m_cards.at(11);
    const qint64 scan = addScan(scanCard, ExperimentTypes::FULL_SCAN, 1700000300);
    ExpListModel scans;
    ListModelTester scanTester(&scans);
    scans.setFetchmode(JSONModel::FetchMore);
    scans.setNumLines(10);
    scans.setCardId(int(scanCard));
    SETTLE(scans);
    QVERIFY(scans.itemExists(int(scan)));
    // Kept as a string of its own before the edit, so the later comparison does not depend on the
    // item in the model.
    const QString comments = scans.getItem(int(scan))->property("comments").toString();
    faults.setFault(QStringLiteral("exp_editExp"), odd);
    auto note = QSharedPointer<ExpItem>::create();
    note->setValues(scans.getItem(int(scan))->getValues());
    note->setComments(QStringLiteral("never stored"));
    QVERIFY(refused(scans, [&] { scans.edit(note); }));
    QCOMPARE(scans.getItem(int(scan))->property("comments").toString(), comments);
    faults.setFault(QStringLiteral("exp_deleteExp"), odd);
    QVERIFY(refused(scans, [&] { scans.remove(int(scan)); }));
    QVERIFY(scans.itemExists(int(scan)));

    // The fault on labels_deleteLabel has to go first, or the clean-up below would be refused and
    // the next data row would start with two labels.
    faults.clear();
    labels.remove(labelId);
    SETTLE(labels);
    QCOMPARE(labels.rowCount(), 0);
}

void TestJsonModels::listReplyCode_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonValue>("errorcode"); // undefined: the reply leaves it out
    QTest::addColumn<bool>("accepted");
    const struct
    {
        const char *name;
        QJsonValue code;
        bool accepted;
    } codes[] = {
        { "zero", QJsonValue(0), true },
        { "left out", QJsonValue(QJsonValue::Undefined), true },
        { "refusal", QJsonValue(3), false },
        { "text zero", QJsonValue(QStringLiteral("0")), false },
        { "null", QJsonValue(QJsonValue::Null), false },
    };
    // Three methods times five codes make 15 rows. A missing code is accepted, but one that is
    // present and not a number is refused, as "null" shows.
    for (const char *method : { "labels_getLabels", "cards_getCard", "cards_findCard" })
        for (const auto &code : codes)
            QTest::addRow("%s, %s", method, code.name) << QString::fromLatin1(method) << code.code << code.accepted;
}

// An object reply (a list, one card, a card's page) is refused by its "errorcode"; one that
// names none is answered like any other.
void TestJsonModels::listReplyCode()
{
    QFETCH(QString, method);
    QFETCH(QJsonValue, errorcode);
    QFETCH(bool, accepted);
    // Used both as a label and as a card; the colour matters for the label alone.
    const QJsonObject seven { { "id", 7 }, { "name", "Seven" }, { "color", 255 } };
    QJsonObject reply;
    if (method == QLatin1String("labels_getLabels"))
        reply = { { QStringLiteral("total"), 1 }, { QStringLiteral("labellist"), QJsonArray { seven } } };
    else if (method == QLatin1String("cards_getCard"))
        reply = { { QStringLiteral("total"), 1 }, { QStringLiteral("cardslist"), QJsonArray { seven } } };
    else
        reply = { { QStringLiteral("pagenum"), 2 } };
    if (!errorcode.isUndefined())
        reply.insert(QStringLiteral("errorcode"), errorcode);
    Fault raw;
    raw.rawResult = QJsonValue(reply);
    m_server.server().core().faults().setFault(method, raw);

    if (method == QLatin1String("labels_getLabels")) {
        LabelJSONModel labels;
        ListModelTester tester(&labels);
        QSignalSpy ended(&labels, &JSONModel::endLoading);
        labels.refreshData();
        SETTLE(labels);
        QVERIFY(!ended.isEmpty());
        QCOMPARE(ended.last().at(0).toBool(), !accepted);
        // A refused list leaves neither rows nor a total, although the reply does hold a complete
        // entry.
        QCOMPARE(labels.rowCount(), accepted ? 1 : 0);
        QCOMPARE(labels.getTotalRecords(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(labels.getAllLabels().first()->name(), QStringLiteral("Seven"));
        return;
    }
    CardsJSONModel cards;
    cards.setNumLines(10);
    // The fault is on another method, so this list is answered normally and the model is in order
    // before the call under test.
    SETTLE(cards);
    QSignalSpy ended(&cards, &JSONModel::endLoading);
    requests().clear();
    if (method == QLatin1String("cards_getCard")) {
        QSignalSpy fetched(&cards, &JSONModel::fetchedItemChanged);
        cards.fetch(7);
        SETTLE(cards);
        QCOMPARE(fetched.size(), accepted ? 1 : 0);
        // Nothing was fetched before in this model, so after a refusal there is no item to read,
        // and the null check is needed.
        QCOMPARE(cards.getFetchedItem() ? cards.getFetchedItem()->property("name").toString() : QString(),
                 accepted ? QStringLiteral("Seven") : QString());
    } else {
        cards.setFindFieldValue(QStringLiteral("Card 27"));
        SETTLE(cards);
        // Accepted, the page it names is loaded.
        const auto lists = requests().calls(QStringLiteral("cards_getCards"));
        // The page number 2 in the reply counts from 0, so it means page 3, which starts at row
        // 20. A refused find must not load any list.
        QCOMPARE(lists.size(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(lists.first().value(QStringLiteral("frompos")).toInt(), 20);
    }
    QVERIFY(!ended.isEmpty());
    // The first end belongs to the request under test. After an accepted find a list follows, and
    // its own end would say nothing about the find.
    QCOMPARE(ended.first().at(0).toBool(), !accepted);
}

void TestJsonModels::hugeTotalIsBounded_data()
{
    QTest::addColumn<QJsonValue>("total");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("pages");
    // 45 / 20 is 2.25, rounded up to 3 pages.
    QTest::newRow("45 by 20") << QJsonValue(45) << 45 << 3;
    QTest::newRow("negative") << QJsonValue(-5) << 0 << 1;
    // A total that is not a whole number counts as 0, and an empty list still has one page.
    QTest::newRow("fraction") << QJsonValue(4.5) << 0 << 1;
    QTest::newRow("text") << QJsonValue(QStringLiteral("99")) << 0 << 1;
    // INT_MAX / 20 would give more than 107 million pages, so the cap on pages takes effect while
    // the number of records is kept.
    QTest::newRow("int max") << QJsonValue(double(INT_MAX)) << INT_MAX << JSONModel::MaxPages;
    // One more than INT_MAX is brought down to INT_MAX instead of turning negative. The far larger
    // 1e300 in the next row is read as 0 instead.
    QTest::newRow("2^31") << QJsonValue(2147483648.0) << INT_MAX << JSONModel::MaxPages;
    QTest::newRow("1e300") << QJsonValue(1e300) << 0 << 1;
}

void TestJsonModels::hugeTotalIsBounded()
{
    QFETCH(QJsonValue, total);
    QFETCH(int, records);
    QFETCH(int, pages);
    HeaderReader model;
    model.setNumLines(20);
    SETTLE(model);
    QJsonObject reply { { QStringLiteral("errorcode"), 0 }, { QStringLiteral("total"), total } };
    // The code in the reply is 0, so the header itself is accepted whatever the total holds; just
    // the numbers taken from it are limited.
    QVERIFY(model.readListHeader(reply));
    QCOMPARE(model.getTotalRecords(), records);
    QCOMPARE(model.getTotalPages(), pages);
    QVERIFY(pages <= JSONModel::MaxPages);
}

void TestJsonModels::stalledReplyEndsInError()
{
    CardsJSONModel model;
    qobject_cast<RemoteContentSource *>(model.getContentSource())->setTransferTimeout(400);
    Fault slow;
    slow.delayMs = 4000;
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), slow);
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.setNumLines(10);
    // Queued behind the list and not delayed itself, as the fault is on cards_getCards alone. It
    // shows that a request that timed out does not block the queue.
    model.setFindFieldValue(QStringLiteral("Zed"));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 30000);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    // The third argument of the signal names the kind of request, which tells the two ends apart.
    QCOMPARE(ended.at(0).at(2).value<JSONRequest::JSONRequestType>(), JSONRequest::List);
    // The find behind the stalled list still got its own answer.
    QCOMPARE(ended.at(1).at(2).value<JSONRequest::JSONRequestType>(), JSONRequest::Find);
    // The fault is removed first, so that any list still to be sent is answered promptly and the
    // model can settle before it is destroyed.
    m_server.server().core().faults().clear();
    SETTLE(model);
}

void TestJsonModels::standInRefusesHostileParameters()
{
    // One line is enough, as "total" counts all the cards and not the rows returned. The number is
    // compared again after the odd request.
    const int cards = m_server.result(QStringLiteral("cards_getCards"), { { "limit", 1 } })
                          .toObject()
                          .value("total")
                          .toInt();
    // An order field that is no known column falls back to the default order and changes nothing.
    const QJsonObject injected = m_server
                                     .result(QStringLiteral("cards_getCards"),
                                             { { "frompos", 0 },
                                               { "limit", 3 },
                                               { "orderfield", "name; DROP TABLE cards--|0" },
                                               { "qfilter", "' OR '1'='1" },
                                               { "qlabelfilter", "1) OR (1=1" } })
                                     .toObject();
    QCOMPARE(injected.value("errorcode").toInt(), 0);
    // The filters are taken as values to compare with, so they match no card; the request as such
    // is still answered as a valid one.
    QCOMPARE(injected.value("total").toInt(), 0);
    QCOMPARE(m_server.result(QStringLiteral("cards_getCards"), { { "limit", 1 } })
                 .toObject()
                 .value("total")
                 .toInt(),
             cards);
    // Ids are integers: text that only starts like one is refused, not truncated.
    const QJsonObject params = m_server.rpc(QStringLiteral("exp_deleteExp"), { { "expid", "1 OR 1=1" } });
    // The refusal may come as an error of the call or as a result other than 0; either will do.
    QVERIFY(params.contains(QStringLiteral("error")) || params.value("result").toInt() != 0);
    // Another account's card is not listed nor moved to.
    const qint64 bobCard = m_server.addCard(QStringLiteral("Bob's"), 0, QString(), QStringLiteral("bob"),
                                            QStringLiteral("bob-pass"));
    const QJsonObject foreign = m_server.rpc(QStringLiteral("exp_getExpList"), { { "cardid", bobCard } });
    // A bare number as the result would not pass here: the refusal has to be an error of the call
    // or an object with a code other than 0.
    QVERIFY(foreign.contains(QStringLiteral("error"))
            || foreign.value("result").toObject().value("errorcode").toInt() != 0);
    // The scan is alice's own, so the move can be refused only because of the card it should go
    // to.
    const qint64 scan = addScan(m_cards.at(11), ExperimentTypes::FULL_SCAN, 1760000000);
    QVERIFY(m_server.result(QStringLiteral("exp_moveExp"), { { "expid", scan }, { "destcardid", bobCard } })
                .toInt()
            != 0);
    // A malformed date filter is refused as bad parameters.
    const QJsonObject badDay
        = m_server.rpc(QStringLiteral("exp_getLastExpList"), { { "ymdfilter", "2023|x|1|+00:00" } });
    // -32602 is the code JSON-RPC reserves for invalid parameters; the month "x" in the filter is
    // not a number.
    QCOMPARE(badDay.value("error").toObject().value("code").toInt(), -32602);
}

// The test class with its Q_OBJECT is defined in this source file and not in a header, so the code
// moc generates for it has to be included at the end, after the class.
QTEST_MAIN(TestJsonModels)
#include "tst_jsonmodels.moc"
