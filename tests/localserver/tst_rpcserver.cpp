/*
 * Sends JSON-RPC requests and downloads over real HTTP to a server that init() starts anew for
 * each test, and looks into its store directly where an answer cannot show what was kept. Three
 * kinds of answer are told apart: a bare number or an object with an errorcode, where 0 is
 * success; a JSON-RPC error for malformed requests and server faults; and an HTTP status for
 * downloads. Tests that break or lock the store repair it and repeat the same call, to prove that
 * the failed one left nothing behind. Others use many threads or raw sockets.
 */
#include "accountstore.h"
#include "httpfrontend.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

// The JSON-RPC side of the stand-in server over real HTTP: framing, login codes, result
// conventions, ownership between accounts, lists, labels, devices, downloads and faults.
class TestRpcServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void framing_data();
    void framing();
    void loginCodes_data();
    void loginCodes();
    void addressesOfPublicHost_data();
    void addressesOfPublicHost();
    void foreignIdsAreRefused();
    void cardsPagingAndFind();
    void cardEdits();
    void labels();
    void deviceAndCalibration();
    void feedsAndShares();
    void faults();
    void unreadableStoreIsAServerFault_data();
    void unreadableStoreIsAServerFault();
    void bodyBound();
    void largeBodiesAtOnce();
    void listenQueue();
    void concurrentWriters();
    void demoAccount();
    void writesOnlyInTheirTransaction_data();
    void writesOnlyInTheirTransaction();
    void idleConnectionOutlivesAPause();

private:
    // Held by pointer because init() makes a new one for each test and addressesOfPublicHost()
    // replaces it again with one started under other options.
    std::unique_ptr<ServerFixture> f;
};

void TestRpcServer::init()
{
    f = std::make_unique<ServerFixture>();
    ServerOptions options;
    // Below this version user_getInfo refuses the login with code 6. Tests that need it to succeed
    // under this fixture send 6.1.3.88.
    options.minVersion = QStringLiteral("6.1.0.0");
    options.createDemo = false;
    QVERIFY(f->start(options));
}

void TestRpcServer::cleanup()
{
    f.reset();
}

// The codes follow the JSON-RPC standard: -32700 for a text that cannot be parsed, -32600 for an
// invalid request, -32601 for an unknown method and -32602 for wrong parameters. A text refused as
// a whole is answered with a null id, while a request that could be read gets its own id back.
void TestRpcServer::framing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QJsonValue>("id");
    QTest::newRow("not json") << QByteArray("{nope") << -32700 << QJsonValue(QJsonValue::Null);
    QTest::newRow("empty body") << QByteArray() << -32700 << QJsonValue(QJsonValue::Null);
    // An array is valid JSON, and in JSON-RPC it would be a batch. This server takes single
    // objects only and answers as for a text it cannot parse.
    QTest::newRow("array") << QByteArray("[1,2]") << -32700 << QJsonValue(QJsonValue::Null);
    // The method has the wrong type, but the object was read, so the answer still carries the id
    // 3.
    QTest::newRow("method not a string")
        << QByteArray(R"({"id":3,"jsonrpc":"2.0","method":5,"params":{}})") << -32600 << QJsonValue(3);
    QTest::newRow("unknown method") << QByteArray(
        R"({"id":7,"jsonrpc":"2.0","method":"exp_hack","params":{}})")
                                    << -32601 << QJsonValue(7);
    // The method exists, but its parameters come as an array. They are looked up by name, so just
    // an object will do.
    QTest::newRow("positional params")
        << QByteArray(R"({"id":8,"jsonrpc":"2.0","method":"user_getInfo","params":["a"]})") << -32602
        << QJsonValue(8);
    // Qt's parser would keep the last of a repeated key (and leak the first); the stand-in
    // refuses such a text as a whole.
    QTest::newRow("repeated key") << QByteArray(
        R"({"id":4,"jsonrpc":"2.0","method":"nope","params":{},"method":"user_getInfo"})")
                                  << -32700 << QJsonValue(QJsonValue::Null);
    // Keys must be unique at every depth: here the repeated one lies inside params, and its first
    // value is an array.
    QTest::newRow("repeated key in params") << QByteArray(
        R"({"id":5,"jsonrpc":"2.0","method":"user_getInfo","params":{"lang":[1,2],"lang":"en"}})")
                                            << -32700 << QJsonValue(QJsonValue::Null);
    // In a raw string the backslash stays, so the server receives the JSON escape for the letter
    // a. Both keys read "params" once it is decoded, which means that keys have to be compared
    // after decoding.
    QTest::newRow("repeated key after an escape")
        << QByteArray(R"({"id":6,"jsonrpc":"2.0","method":"user_getInfo","params":{},"p\u0061rams":{}})")
        << -32700 << QJsonValue(QJsonValue::Null);
    // This is 2^53 - 1, the end of the range in which a double keeps whole numbers apart. The id
    // must come back digit for digit, not cut down to an int or rounded.
    QTest::newRow("large id echoed") << QByteArray(
        R"({"id":9007199254740991,"jsonrpc":"2.0","method":"nope","params":{}})")
                                     << -32601 << QJsonValue(9007199254740991.0);
}

void TestRpcServer::framing()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QJsonValue, id);
    int status = 0;
    const QJsonObject reply = QJsonDocument::fromJson(f->post(body, &status)).object();
    // Protocol errors travel in the body; the HTTP status remains 200.
    QCOMPARE(status, 200);
    QCOMPARE(ServerFixture::rpcErrorCode(reply), code);
    QCOMPARE(reply.value(QStringLiteral("id")), id);
    // A JSON-RPC answer holds either an error or a result, and not both.
    QVERIFY(!reply.contains(QStringLiteral("result")));
}

void TestRpcServer::loginCodes_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("softversion");
    QTest::addColumn<int>("errorcode");
    QTest::newRow("ok") << "alice"
                        << "alice-pass"
                        << "6.1.3.88" << 0;
    // No account is called carol, which gives 1, a different code from a wrong password.
    QTest::newRow("unknown login") << "carol"
                                   << "alice-pass"
                                   << "6.1.3.88" << 1;
    // The password is a valid one, but of the other account, so it must be checked against the
    // login it came with.
    QTest::newRow("wrong password") << "alice"
                                    << "bob-pass"
                                    << "6.1.3.88" << 2;
    QTest::newRow("old version") << "alice"
                                 << "alice-pass"
                                 << "6.0.9.9" << 6;
    // Blanks around the password make no difference to the login.
    QTest::newRow("password trimmed") << "alice"
                                      << "  alice-pass "
                                      << "6.1.3.88" << 0;
}

void TestRpcServer::loginCodes()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, softversion);
    QFETCH(int, errorcode);
    const QJsonObject params { { QStringLiteral("softversion"), softversion },
                               { QStringLiteral("lang"), QStringLiteral("en") },
                               { QStringLiteral("environment"),
                                 QJsonObject { { QStringLiteral("ostype"), QStringLiteral("mac") } } } };
    const QJsonValue result = f->result(QStringLiteral("user_getInfo"), params, login, password);
    // A refused login is answered with an object as well, unlike the numeric methods, which give
    // the bare code.
    QVERIFY2(result.isObject(), "user_getInfo must always answer an object");
    const QJsonObject info = result.toObject();
    // toInt() gives 0 for a missing value, which would look like success, so the type is checked
    // first.
    QVERIFY(info.value(QStringLiteral("errorcode")).isDouble());
    QCOMPARE(info.value(QStringLiteral("errorcode")).toInt(), errorcode);
    // The fields below belong to a login that was accepted.
    if (errorcode != 0)
        return;
    QCOMPARE(info.value(QStringLiteral("fname")).toString(), QStringLiteral("Alice"));
    const QJsonObject functions = info.value(QStringLiteral("functions")).toObject();
    QCOMPARE(functions.value(QStringLiteral("scan"))
                 .toObject()
                 .value(QStringLiteral("one_finger_min_images"))
                 .toInt(),
             4);
    // The address must end in a slash, as addressesOfPublicHost() also expects of the whole text.
    QVERIFY(functions.value(QStringLiteral("urls"))
                .toObject()
                .value(QStringLiteral("account"))
                .toString()
                .endsWith(QLatin1Char('/')));
    // The update address has to lead back to this very server, whose port is known at run time and
    // not before.
    QVERIFY(functions.value(QStringLiteral("urls"))
                .toObject()
                .value(QStringLiteral("update"))
                .toString()
                .startsWith(f->base()));
    QCOMPARE(
        functions.value(QStringLiteral("view")).toObject().value(QStringLiteral("analysis_name")).toString(),
        QStringLiteral("Analysis"));
    QCOMPARE(info.value(QStringLiteral("data_res_versions")).toObject().value(QStringLiteral("kvx")).toInt(),
             1);
    // Nothing has been sent to alice yet. unreadableStoreIsAServerFault() sees the same counter at
    // 1 for bob after one sending.
    QCOMPARE(info.value(QStringLiteral("sentexpcount")).toInt(), 0);
}

void TestRpcServer::addressesOfPublicHost_data()
{
    // publicHost is what the server is configured with, urlHost how it must be written in an
    // address. The colons of an IPv6 address would mix with the one before the port, so it goes in
    // brackets, and a value that has brackets already must not get a second pair.
    QTest::addColumn<QString>("publicHost");
    QTest::addColumn<QString>("urlHost");

    QTest::newRow("a name") << "accounts.example.org"
                            << "accounts.example.org";
    QTest::newRow("an IPv6 address") << "::1"
                                     << "[::1]";
    QTest::newRow("an IPv6 address in brackets") << "[::1]"
                                                 << "[::1]";
}

void TestRpcServer::addressesOfPublicHost()
{
    QFETCH(QString, publicHost);
    QFETCH(QString, urlHost);
    // The public host is an option given at start, so the server from init() is replaced. The new
    // fixture is constructed before the old one is destroyed, and started after that.
    f = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    options.publicHost = publicHost;
    QVERIFY(f->start(options));

    const QJsonObject info = f->result(QStringLiteral("user_getInfo"), {}).toObject();
    // The default of -1 keeps a missing errorcode from passing as 0. This fixture sets no minimum
    // version, so the call may leave softversion out.
    QCOMPARE(info.value(QStringLiteral("errorcode")).toInt(-1), 0);
    const QString account = info.value(QStringLiteral("functions"))
                                .toObject()
                                .value(QStringLiteral("urls"))
                                .toObject()
                                .value(QStringLiteral("account"))
                                .toString();
    const QString expected = QStringLiteral("http://%1:%2/account/").arg(urlHost).arg(f->server().httpPort());
    QCOMPARE(account, expected);
    // Strict mode reports a malformed address instead of repairing it. Comparing the port
    // afterwards shows that no part of an IPv6 address was taken for it.
    const QUrl url(account, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.port(), f->server().httpPort());
}

void TestRpcServer::foreignIdsAreRefused()
{
    // Bob's records, and what Alice may try on them.
    const qint64 bobCard
        = f->addCard(QStringLiteral("Bob Self"), 0, {}, QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QVERIFY(bobCard > 0);
    // A new label is sent with the id -1, and the answer is just 0 for success, so the real id has
    // to be read from the label list afterwards.
    QCOMPARE(f->result(QStringLiteral("labels_addLabel"),
                       { { QStringLiteral("isexp"), false },
                         { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("id"), -1 },
                                         { QStringLiteral("name"), QStringLiteral("B") },
                                         { QStringLiteral("color"), 1 } } } },
                       QStringLiteral("bob"), QStringLiteral("bob-pass"))
                 .toInt(-1),
             0);
    const qint64 bobLabel = ServerFixture::firstId(
        f->result(QStringLiteral("labels_getLabels"), { { QStringLiteral("isexp"), false } },
                  QStringLiteral("bob"), QStringLiteral("bob-pass")),
        QStringLiteral("labellist"));
    // Unlike adding a label, starting a scan answers an object, and the id of the new scan is its
    // retid.
    const QJsonObject started = f->result(QStringLiteral("exp_startExperiment"),
                                          { { QStringLiteral("cardid"), bobCard },
                                            { QStringLiteral("exptype"), 8 },
                                            { QStringLiteral("comments"), QString() },
                                            { QStringLiteral("chipid"), QStringLiteral("C1") } },
                                          QStringLiteral("bob"), QStringLiteral("bob-pass"))
                                    .toObject();
    const qint64 bobScan = qint64(started.value(QStringLiteral("retid")).toDouble());
    QVERIFY(bobScan > 0);
    // A card of Alice's own serves as a valid target, so that where it is used the refusal can
    // only come from Bob's scan or label.
    const qint64 aliceCard = f->addCard(QStringLiteral("Alice Self"));

    struct Case
    {
        // A plain C string, as QVERIFY2 takes one for its message; a failure then names the
        // method.
        const char *method;
        QJsonObject params;
    };
    // These methods answer a bare number. They cover foreign ids in every role used here: the
    // record to change, a label to attach to one's own card, a scan to move or send, and a card to
    // upload to.
    const QVector<Case> numeric {
        { "cards_editCard",
          { { QStringLiteral("fieldsarray"),
              QJsonObject { { QStringLiteral("id"), bobCard },
                            { QStringLiteral("name"), QStringLiteral("x") } } } } },
        { "cards_editCard",
          { { QStringLiteral("fieldsarray"),
              QJsonObject { { QStringLiteral("id"), aliceCard },
                            { QStringLiteral("label"), bobLabel } } } } },
        { "cards_deleteCard", { { QStringLiteral("id"), bobCard } } },
        { "labels_editLabel",
          { { QStringLiteral("isexp"), false },
            { QStringLiteral("fieldsarray"),
              QJsonObject { { QStringLiteral("id"), bobLabel },
                            { QStringLiteral("name"), QStringLiteral("x") },
                            { QStringLiteral("color"), 0 } } } } },
        { "labels_deleteLabel", { { QStringLiteral("isexp"), false }, { QStringLiteral("id"), bobLabel } } },
        { "exp_removeFinger", { { QStringLiteral("expid"), bobScan }, { QStringLiteral("num"), 0 } } },
        { "exp_recalcFingers",
          { { QStringLiteral("expid"), bobScan },
            { QStringLiteral("fingernum"), 1 },
            { QStringLiteral("ellipse"), QString() } } },
        { "exp_calcExp", { { QStringLiteral("expid"), bobScan } } },
        { "exp_updateExpComments",
          { { QStringLiteral("expid"), bobScan }, { QStringLiteral("comments"), QStringLiteral("x") } } },
        { "exp_editExp",
          { { QStringLiteral("expid"), bobScan },
            { QStringLiteral("comments"), QStringLiteral("x") },
            { QStringLiteral("expdata"), QString() } } },
        { "exp_editExpFields",
          { { QStringLiteral("fields"),
              QJsonObject { { QStringLiteral("id"), bobScan }, { QStringLiteral("label"), 0 } } } } },
        { "exp_deleteExp", { { QStringLiteral("expid"), bobScan } } },
        { "exp_moveExp",
          { { QStringLiteral("expid"), bobScan }, { QStringLiteral("destcardid"), aliceCard } } },
        { "exp_sendExp",
          { { QStringLiteral("expid"), bobScan },
            { QStringLiteral("sendlogin"), QStringLiteral("alice") } } },
        { "exp_uploadExperiment",
          { { QStringLiteral("exptype"), 1 },
            { QStringLiteral("cardid"), bobCard },
            { QStringLiteral("expdata"), QStringLiteral("!expdatasplitter!1;2;3") },
            { QStringLiteral("created"), 5 } } },
    };
    for (const Case &c : numeric) {
        const QJsonValue result = f->result(QString::fromLatin1(c.method), c.params);
        QVERIFY2(result.isDouble(), c.method);
        // Besides 0 the codes 10 and 20 are ruled out. For a sending, 10 means that there is no
        // such recipient, which would blame the wrong part of the request.
        QVERIFY2(result.toInt() != 0 && result.toInt() != 10 && result.toInt() != 20, c.method);
    }
    // Bad login data on a numeric method is a bare number too.
    QCOMPARE(f->result(QStringLiteral("exp_deleteExp"), { { QStringLiteral("expid"), bobScan } },
                       QStringLiteral("alice"), QStringLiteral("wrong")),
             QJsonValue(2));

    // These methods answer an object even when they refuse, with the reason in errorcode.
    const QVector<Case> objects {
        { "cards_getCard", { { QStringLiteral("id"), bobCard } } },
        { "exp_getExpList",
          { { QStringLiteral("cardid"), bobCard },
            { QStringLiteral("frompos"), 0 },
            { QStringLiteral("limit"), 10 } } },
        { "exp_startExperiment",
          { { QStringLiteral("cardid"), bobCard },
            { QStringLiteral("exptype"), 2 },
            { QStringLiteral("comments"), QString() },
            { QStringLiteral("chipid"), QString() } } },
    };
    for (const Case &c : objects) {
        const QJsonValue result = f->result(QString::fromLatin1(c.method), c.params);
        QVERIFY2(result.isObject(), c.method);
        // Code 6 says that the record is not the caller's. cardEdits() gets the same code for a
        // deleted card, so an answer does not reveal whether a foreign id exists.
        QCOMPARE(result.toObject().value(QStringLiteral("errorcode")).toInt(), 6);
    }
    // The picture is a valid one, so what is refused is the foreign scan. This method reports it
    // as a JSON-RPC error rather than through an errorcode.
    const QJsonObject finger
        = f->rpc(QStringLiteral("exp_postNewFinger"),
                 { { QStringLiteral("exptype"), 8 },
                   { QStringLiteral("expid"), bobScan },
                   { QStringLiteral("expfinger"), 1 },
                   { QStringLiteral("exppic"), QString::fromLatin1(ServerFixture::fingerPng().toBase64()) },
                   { QStringLiteral("adddata"), QStringLiteral("0") } });
    QCOMPARE(ServerFixture::rpcErrorCode(finger), -32602);
    const QJsonObject values
        = f->result(QStringLiteral("exp_getParams"),
                    { { QStringLiteral("idlist"), QString::number(bobScan) },
                      { QStringLiteral("params"), QStringLiteral("//*/params/common/Energy") } })
              .toObject();
    // A foreign id in the list is passed over in silence: the call succeeds and the values are
    // empty.
    QCOMPARE(values.value(QStringLiteral("errorcode")).toInt(), 0);
    QVERIFY(values.value(QStringLiteral("values")).toObject().isEmpty());

    // Nothing of Bob's changed.
    const QJsonObject bobCards
        = f->result(QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } },
                    QStringLiteral("bob"), QStringLiteral("bob-pass"))
              .toObject();
    // A limit of 0 still returns cards, as the first entry is read from this same answer below.
    QCOMPARE(bobCards.value(QStringLiteral("total")).toInt(), 1);
    QCOMPARE(ServerFixture::firstEntry(bobCards, QStringLiteral("cardslist"))
                 .value(QStringLiteral("name"))
                 .toString(),
             QStringLiteral("Bob Self"));
    // Asked of the server's core rather than over HTTP: after the attempts to delete, move and
    // send the scan it is still Bob's.
    QVERIFY(
        f->server().core().ownsScan(f->server().core().accounts().accountId(QStringLiteral("bob")), bobScan));
}

void TestRpcServer::cardsPagingAndFind()
{
    // For i from 0 to 44 every third name starts with b, which makes 15 of them, and the other 30
    // start with k. The number is padded to two digits so that the order of the texts is also the
    // order of the numbers.
    for (int i = 0; i < 45; ++i)
        QVERIFY(f->addCard(QStringLiteral("%1person %2")
                               .arg(QChar(i % 3 == 0 ? 'b' : 'k'))
                               .arg(i, 2, 10, QLatin1Char('0')))
                > 0);
    // The 46th card sorts last, at position 45 counted from 0. Its id is needed for the search by
    // id.
    const qint64 special = f->addCard(QStringLiteral("Zed"));
    QJsonObject page = f->result(QStringLiteral("cards_getCards"),
                                 { { QStringLiteral("frompos"), 40 },
                                   { QStringLiteral("limit"), 20 },
                                   { QStringLiteral("qfilter"), QString() },
                                   { QStringLiteral("qlabelfilter"), QStringLiteral("-1") },
                                   { QStringLiteral("orderfield"), QStringLiteral("name|0") },
                                   { QStringLiteral("adddata"), QString() } })
                           .toObject();
    QCOMPARE(page.value(QStringLiteral("total")).toInt(), 46);
    // Positions 40 to 45 are left from the start of this page, so 6 cards come although 20 were
    // allowed, while the total counts all 46.
    QCOMPARE(page.value(QStringLiteral("cardslist")).toArray().size(), 6);
    // The first letters, in upper case, are gathered over all matching cards and not over the
    // page: no name with b lies at positions 40 to 45, and B is listed nonetheless.
    QCOMPARE(page.value(QStringLiteral("alphabet")).toString(), QStringLiteral("BKZ"));
    const QJsonObject card = page.value(QStringLiteral("cardslist")).toArray().last().toObject();
    QCOMPARE(card.value(QStringLiteral("name")).toString(), QStringLiteral("Zed"));
    // The key _labelname must not get into the answer.
    QVERIFY(card.contains(QStringLiteral("birthday")) && card.contains(QStringLiteral("label"))
            && !card.contains(QStringLiteral("_labelname")));

    page = f->result(QStringLiteral("cards_getCards"),
                     { { QStringLiteral("frompos"), 0 },
                       { QStringLiteral("limit"), 20 },
                       { QStringLiteral("qfilter"), QStringLiteral("BPERSON") } })
               .toObject();
    // The filter ignores case, so BPERSON finds the 15 names with bperson, and the letters shrink
    // along with the matches.
    QCOMPARE(page.value(QStringLiteral("total")).toInt(), 15);
    QCOMPARE(page.value(QStringLiteral("alphabet")).toString(), QStringLiteral("B"));

    // Three forms of search are tried. "###k***" looks for the first name starting with a letter,
    // whatever its case; "###" with an id and "+++" looks for that card; any other text must equal
    // the whole name, including case, so "Zed" is found and "zed" is not.
    struct Find
    {
        QString fname;
        int pagenum;
    };
    // Sorted by name: 15 "bperson" (pages 0, 1), 30 "kperson", then "Zed" at position 45.
    for (const Find &c : { Find { QStringLiteral("###k***"), 1 }, Find { QStringLiteral("###z***"), 4 },
                           Find { QStringLiteral("###%1+++").arg(special), 4 },
                           Find { QStringLiteral("Zed"), 4 }, Find { QStringLiteral("zed"), -1 },
                           Find { QStringLiteral("nobody"), -1 }, Find { QStringLiteral("###q***"), -1 } }) {
        // The page is the position divided by the page size, rounded down. The first name with k
        // stands at position 15, giving page 1 for a size of 10, and Zed at 45 gives page 4.
        const QJsonObject found = f->result(QStringLiteral("cards_findCard"),
                                            { { QStringLiteral("fname"), c.fname },
                                              { QStringLiteral("orderfield"), QStringLiteral("name|0") },
                                              { QStringLiteral("pagesize"), 10 } })
                                      .toObject();
        // Finding nothing is not an error: the code stays 0 and the page is -1.
        QCOMPARE(found.value(QStringLiteral("errorcode")).toInt(), 0);
        QVERIFY2(found.value(QStringLiteral("pagenum")).toInt() == c.pagenum, qPrintable(c.fname));
    }
    // A page size of 0 is guarded, not a division by zero.
    QCOMPARE(
        f->result(QStringLiteral("cards_findCard"),
                  { { QStringLiteral("fname"), QStringLiteral("Zed") }, { QStringLiteral("pagesize"), 0 } })
            .toObject()
            .value(QStringLiteral("pagenum"))
            .toInt(),
        45);
}

void TestRpcServer::cardEdits()
{
    const qint64 id = f->addCard(QStringLiteral("  Mia  "), 1, QStringLiteral("1990-01-02"));
    // Reads the card from the server on each call, so every check sees what was stored and not an
    // earlier copy.
    auto card = [&] {
        return f->result(QStringLiteral("cards_getCard"), { { QStringLiteral("id"), id } })
            .toObject()
            .value(QStringLiteral("cardslist"))
            .toArray()
            .first()
            .toObject();
    };
    // The blanks around the name are dropped when the card is stored.
    QCOMPARE(card().value(QStringLiteral("name")).toString(), QStringLiteral("Mia"));
    // Only the keys sent change.
    QCOMPARE(f->result(QStringLiteral("cards_editCard"),
                       { { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("id"), id },
                                         { QStringLiteral("comments"), QStringLiteral("note") } } } }),
             QJsonValue(0));
    QCOMPARE(card().value(QStringLiteral("comments")).toString(), QStringLiteral("note"));
    QCOMPARE(card().value(QStringLiteral("birthday")).toString(), QStringLiteral("1990-01-02"));
    // An empty birthday is a valid value that clears the field, in contrast to leaving the key
    // out, which keeps it.
    QCOMPARE(f->result(QStringLiteral("cards_editCard"),
                       { { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("id"), id },
                                         { QStringLiteral("birthday"), QString() } } } }),
             QJsonValue(0));
    QCOMPARE(card().value(QStringLiteral("birthday")).toString(), QString());
    // A bad date is refused and changes nothing.
    QCOMPARE(f->result(QStringLiteral("cards_editCard"),
                       { { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("id"), id },
                                         { QStringLiteral("name"), QStringLiteral("New") },
                                         { QStringLiteral("birthday"), QStringLiteral("1990-02-30") } } } }),
             QJsonValue(5));
    // The refused call also carried a valid new name. It was not stored, so the fields of a call
    // are taken together or not at all.
    QCOMPARE(card().value(QStringLiteral("name")).toString(), QStringLiteral("Mia"));
    // Wrong types are protocol errors.
    const QJsonObject bad
        = f->rpc(QStringLiteral("cards_getCard"), { { QStringLiteral("id"), QStringLiteral("1") } });
    // The id came as the text "1". A value of the wrong type is a malformed request, while a
    // number that names no card of the caller gets code 6.
    QCOMPARE(ServerFixture::rpcErrorCode(bad), -32602);
    QCOMPARE(f->result(QStringLiteral("cards_deleteCard"), { { QStringLiteral("id"), id } }), QJsonValue(0));
    // Once deleted, the card answers like one that belongs to somebody else.
    QCOMPARE(f->result(QStringLiteral("cards_getCard"), { { QStringLiteral("id"), id } })
                 .toObject()
                 .value(QStringLiteral("errorcode"))
                 .toInt(),
             6);
}

void TestRpcServer::labels()
{
    // isexp chooses between labels for scans, true, and labels for cards, false. The two kinds are
    // listed and edited apart from each other.
    auto add = [&](bool isexp, const QString &name, int color) {
        return f->result(QStringLiteral("labels_addLabel"),
                         { { QStringLiteral("isexp"), isexp },
                           { QStringLiteral("fieldsarray"),
                             QJsonObject { { QStringLiteral("id"), -1 },
                                           { QStringLiteral("name"), name },
                                           { QStringLiteral("color"), color } } } });
    };
    // The colour is 0xFFFF0000 read as a signed 32-bit number, so colours with the top bit set are
    // negative and must be kept as they are.
    QCOMPARE(add(false, QStringLiteral(" Red "), -65536), QJsonValue(0));
    QCOMPARE(add(true, QStringLiteral("Scan label"), 255), QJsonValue(0));
    // The marker inside this name separates the parts of uploaded scan data, as in expdata. A name
    // that contains it is refused with code 5.
    QCOMPARE(add(false, QStringLiteral("bad!expdatasplitter!name"), 1), QJsonValue(5));
    const QJsonObject cardLabels
        = f->result(QStringLiteral("labels_getLabels"), { { QStringLiteral("isexp"), false } }).toObject();
    // Two labels were stored, but the one for scans does not count among the card labels, and the
    // refused one is in neither list.
    QCOMPARE(cardLabels.value(QStringLiteral("total")).toInt(), 1);
    const QJsonObject label = ServerFixture::firstEntry(cardLabels, QStringLiteral("labellist"));
    // In contrast to a card's name, a label's name keeps its blanks.
    QCOMPARE(label.value(QStringLiteral("name")).toString(), QStringLiteral(" Red "));
    QCOMPARE(label.value(QStringLiteral("color")).toInt(), -65536);
    const qint64 labelId = qint64(label.value(QStringLiteral("id")).toDouble());

    // A card label cannot be edited as a scan label.
    QCOMPARE(f->result(QStringLiteral("labels_editLabel"),
                       { { QStringLiteral("isexp"), true },
                         { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("id"), labelId },
                                         { QStringLiteral("name"), QStringLiteral("x") },
                                         { QStringLiteral("color"), 0 } } } }),
             QJsonValue(6));

    // One card gets the label and the other stays without, so each filter below has a different
    // set to find.
    const qint64 card = f->addCard(QStringLiteral("Labelled"));
    f->addCard(QStringLiteral("Plain"));
    QCOMPARE(f->result(QStringLiteral("cards_editCard"),
                       { { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("id"), card },
                                         { QStringLiteral("label"), labelId } } } }),
             QJsonValue(0));
    // The filter is a text: a comma-separated list of label ids, in which 0 stands for cards
    // without a label, or -1 for no filter at all.
    auto countWith = [&](const QString &filter) {
        return f
            ->result(QStringLiteral("cards_getCards"),
                     { { QStringLiteral("limit"), 0 }, { QStringLiteral("qlabelfilter"), filter } })
            .toObject()
            .value(QStringLiteral("total"))
            .toInt();
    };
    QCOMPARE(countWith(QString::number(labelId)), 1);
    QCOMPARE(countWith(QStringLiteral("0")), 1);
    // The entries of the list are joined by "or": the labelled card and the plain one together
    // make 2.
    QCOMPARE(countWith(QStringLiteral("0,%1").arg(labelId)), 2);
    QCOMPARE(countWith(QStringLiteral("-1")), 2);
    QCOMPARE(f->result(QStringLiteral("labels_deleteLabel"),
                       { { QStringLiteral("isexp"), false }, { QStringLiteral("id"), labelId } }),
             QJsonValue(0));
    // Deleting a label frees its cards instead of deleting them, so the number of cards without a
    // label goes from 1 to 2.
    QCOMPARE(countWith(QStringLiteral("0")), 2);
}

void TestRpcServer::deviceAndCalibration()
{
    // A chip the server has not seen is not an error: it answers code 0 and a first start of 0.
    QJsonObject info = f->result(QStringLiteral("dev_getDeviceInfo"),
                                 { { QStringLiteral("chipid"), QStringLiteral("UNKNOWN") } })
                           .toObject();
    QCOMPARE(info.value(QStringLiteral("errorcode")).toInt(), 0);
    QCOMPARE(info.value(QStringLiteral("deviceinfo")).toObject().value(QStringLiteral("firststart")).toInt(),
             0);

    // The measured values are sent as text and must be read as decimal numbers, 120.50 becoming
    // 120.5.
    const QJsonObject calibration { { QStringLiteral("chipid"), QStringLiteral("CHIP7") },
                                    { QStringLiteral("calvalue"), QStringLiteral("120.50") },
                                    { QStringLiteral("multiplier"), QStringLiteral("1.07884") },
                                    { QStringLiteral("devicetype"), QStringLiteral("LUMETRA3") },
                                    { QStringLiteral("testobjectarea"), QStringLiteral("11000.00") } };
    QCOMPARE(f->result(QStringLiteral("cal_setCalibration"), calibration), QJsonValue(0));
    // A copy with one value that is no number, sent for the same chip. The check of the stored
    // value below shows that it did not replace the good calibration.
    QJsonObject broken = calibration;
    broken.insert(QStringLiteral("calvalue"), QStringLiteral("abc"));
    QCOMPARE(f->result(QStringLiteral("cal_setCalibration"), broken), QJsonValue(5));
    // Starts as false, so that true afterwards can only have been set by calibrationFor(), to tell
    // that the store could be read.
    bool read = false;
    const ScanCalibration stored
        = f->server().core().calibrationFor(QStringLiteral("CHIP7"), QString(), &read);
    QVERIFY(read);
    QCOMPARE(stored.midIntensity, 120.5);
    QCOMPARE(stored.deviceType, QStringLiteral("LUMETRA3"));
    // Storing a calibration has also made the chip known: both times are now above 0, where an
    // unknown chip had a first start of 0.
    info = f->result(QStringLiteral("dev_getDeviceInfo"),
                     { { QStringLiteral("chipid"), QStringLiteral("CHIP7") } })
               .toObject();
    QVERIFY(
        info.value(QStringLiteral("deviceinfo")).toObject().value(QStringLiteral("lastcalibration")).toInt()
        > 0);
    QVERIFY(info.value(QStringLiteral("deviceinfo")).toObject().value(QStringLiteral("firststart")).toInt()
            > 0);

    // The file is written while the server runs, and the next request already uses it. It is
    // closed before that, so its content is on disk in full.
    QFile overrides(QDir(f->dataDir()).filePath(QStringLiteral("calibration-params.json")));
    QVERIFY(overrides.open(QIODevice::WriteOnly));
    overrides.write(R"({"CHIP7": {"numImages": 12, "targetArea": 900.5, "secret": 1, "delay": "x"}})");
    overrides.close();
    const QJsonObject params = f->result(QStringLiteral("cal_calibrationParams"),
                                         { { QStringLiteral("chipid"), QStringLiteral("CHIP7") } })
                                   .toObject();
    // The whole object is compared, which shows what was left out: the key "secret", and "delay",
    // whose value is a text. An entry of the file does not get through just by being there.
    QCOMPARE(params,
             (QJsonObject { { QStringLiteral("errorcode"), 0 },
                            { QStringLiteral("numImages"), 12 },
                            { QStringLiteral("targetArea"), 900.5 } }));
}

void TestRpcServer::feedsAndShares()
{
    int status = 0;
    QByteArray length;
    // The length reported by the response must equal the number of bytes received.
    const QByteArray feed = f->get(QStringLiteral("/news/feed.xml"), &status, &length);
    QCOMPARE(status, 200);
    QCOMPARE(length.toInt(), feed.size());
    QCOMPARE(feed.count("<item>"), 3);
    // With no update-list.txt in the data directory the answer is "0". Once the file exists, its
    // bytes are sent just as they are.
    QCOMPARE(f->get(QStringLiteral("/update/list?os=linux"), &status).trimmed(), QByteArray("0"));
    QFile list(QDir(f->dataDir()).filePath(QStringLiteral("update-list.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("1\n6.1.4.0=x\n");
    list.close();
    QCOMPARE(f->get(QStringLiteral("/update/list?os=linux"), &status), QByteArray("1\n6.1.4.0=x\n"));

    // A real PNG, because the content of a shared picture is examined and not just its declared
    // type.
    const QByteArray png = ServerFixture::fingerPng();
    const QJsonObject shared = f->result(QStringLiteral("share_put"),
                                         { { QStringLiteral("title"), QStringLiteral("t") },
                                           { QStringLiteral("image"), QString::fromLatin1(png.toBase64()) },
                                           { QStringLiteral("emailaddress"), QString() },
                                           { QStringLiteral("type"), QString() } })
                                   .toObject();
    QCOMPARE(shared.value(QStringLiteral("errorcode")).toInt(), 0);
    // The address must lead to this server and stay below 100 characters.
    const QString url = shared.value(QStringLiteral("url")).toString();
    QVERIFY(url.startsWith(f->base() + QStringLiteral("/share/")));
    QVERIFY(url.size() < 100);
    // get() takes a path, so the server's base is cut off the front. What comes back must be the
    // same bytes that were sent as Base64.
    QCOMPARE(f->get(url.mid(f->base().size()), &status), png);
    QCOMPARE(status, 200);
    // A PDF claimed to be a picture, or bytes that are no Base64, are refused.
    QCOMPARE(f->result(QStringLiteral("share_put"),
                       { { QStringLiteral("image"), QString::fromLatin1(QByteArray("%PDF-1.4").toBase64()) },
                         { QStringLiteral("type"), QString() } })
                 .toObject()
                 .value(QStringLiteral("errorcode"))
                 .toInt(),
             5);
    // Text that is no Base64 is a malformed parameter and gives a JSON-RPC error, while readable
    // bytes of the wrong kind give code 5.
    QCOMPARE(ServerFixture::rpcErrorCode(f->rpc(QStringLiteral("share_put"),
                                                { { QStringLiteral("image"), QStringLiteral("@@@") },
                                                  { QStringLiteral("type"), QStringLiteral("pdf") } })),
             -32602);
    f->get(QStringLiteral("/share/unknown"), &status);
    QCOMPARE(status, 404);
}

void TestRpcServer::unreadableStoreIsAServerFault_data()
{
    // Either the name of a JSON-RPC method or one of the two downloads, expget and expreport.
    QTest::addColumn<QString>("call");
    // The store is broken in two ways. Renaming a table or column makes the statements that name
    // it fail. A view in place of a table reads normally except where it computes
    // abs(-9223372036854775808), which overflows and makes SQLite raise an error while the rows
    // are being read.
    QTest::addColumn<QStringList>("stage");
    // Must reverse the stage without loss of data. Where a view took the place of a table, it has
    // to be dropped before the table can have its name back.
    QTest::addColumn<QStringList>("undo");
    // Negative values are JSON-RPC error codes and positive ones HTTP statuses; the test uses the
    // sign to know what success looks like.
    QTest::addColumn<int>("fault");

    // Renaming keeps the column's data, so renaming it back restores the store in full. The same
    // holds for the scans table below.
    const QStringList awayBirthday { QStringLiteral(
        "ALTER TABLE cards RENAME COLUMN birthday TO birthday_away") };
    const QStringList backBirthday { QStringLiteral(
        "ALTER TABLE cards RENAME COLUMN birthday_away TO birthday") };
    const QStringList awayScans { QStringLiteral("ALTER TABLE scans RENAME TO scans_away") };
    const QStringList backScans { QStringLiteral("ALTER TABLE scans_away RENAME TO scans") };
    QTest::newRow("account fields, login info")
        << "user_getInfo"
        << QStringList { QStringLiteral(
               "ALTER TABLE accounts RENAME COLUMN sentexpcount TO sentexpcount_away") }
        << QStringList { QStringLiteral(
               "ALTER TABLE accounts RENAME COLUMN sentexpcount_away TO sentexpcount") }
        << -32603;
    // The scan itself can still be read here, but the person on its card cannot. The download must
    // fail as a whole with 503.
    QTest::newRow("scan's person, scan file") << "expget" << awayBirthday << backBirthday << 503;
    QTest::newRow("scans, scan file") << "expget" << awayScans << backScans << 503;
    QTest::newRow("scans, partner report") << "expreport" << awayScans << backScans << 503;
    QTest::newRow("scan's person, sending") << "exp_sendExp" << awayBirthday << backBirthday << -32603;
    // Every account row reads as before but the recipient's, whose id cannot be computed.
    QTest::newRow("recipient's account, sending")
        << "exp_sendExp"
        << QStringList { QStringLiteral("ALTER TABLE accounts RENAME TO accounts_kept"),
                         QStringLiteral("CREATE VIEW accounts AS SELECT CASE WHEN login = 'bob' "
                                        "THEN abs(-9223372036854775808) ELSE id END AS id, login, pwhash "
                                        "FROM accounts_kept") }
        << QStringList { QStringLiteral("DROP VIEW accounts"),
                         QStringLiteral("ALTER TABLE accounts_kept RENAME TO accounts") }
        << -32603;
    // The recipient's cards are read inside the sending's transaction, after everything before it
    // read well: the error there leaves nothing of the sending behind.
    QTest::newRow("recipient's cards, sending")
        << "exp_sendExp"
        << QStringList { QStringLiteral(
                             "INSERT INTO cards(account, name, sex, birthday) SELECT id, 'Bob Card', 1, "
                             "'1970-01-01' FROM accounts WHERE login = 'bob'"),
                         QStringLiteral("ALTER TABLE cards RENAME TO cards_kept"),
                         QStringLiteral(
                             "CREATE VIEW cards AS SELECT id, account, CASE WHEN account = (SELECT id "
                             "FROM accounts WHERE login = 'bob') THEN abs(-9223372036854775808) ELSE "
                             "name END AS name, sex, birthday, comments, label FROM cards_kept") }
        << QStringList { QStringLiteral("DROP VIEW cards"),
                         QStringLiteral("ALTER TABLE cards_kept RENAME TO cards") }
        << -32603;
    // The table in which earlier sendings are recorded is out of reach, so the server cannot know
    // whether this scan was sent before.
    QTest::newRow("earlier sendings, sending")
        << "exp_sendExp" << QStringList { QStringLiteral("ALTER TABLE sends RENAME TO sends_away") }
        << QStringList { QStringLiteral("ALTER TABLE sends_away RENAME TO sends") } << -32603;
}

// A store the server cannot read (a broken or changed database, a statement that fails) after the
// login was checked is the server's fault: a JSON-RPC error, which the program shows as a
// connection problem, or 503 for a download. Never "unknown login" (1), "not yours" (6), "no such
// recipient" (10) or "not found" (404), which tell the user something wrong about the data.
void TestRpcServer::unreadableStoreIsAServerFault()
{
    QFETCH(QString, call);
    QFETCH(QStringList, stage);
    QFETCH(QStringList, undo);
    QFETCH(int, fault);

    // The card has a birthday, a column that some of the rows take away.
    const qint64 card = f->addCard(QStringLiteral("Ann Lee"), 1, QStringLiteral("1980-02-03"));
    QVERIFY(card > 0);
    StoredScan stored;
    stored.card = card;
    // Put straight into the store, so no upload has to succeed before the store is broken.
    const qint64 scan = f->insertScan(stored);
    QVERIFY(scan > 0);
    // The answer to the row's call: the JSON-RPC error code, else the refusal code (0 for
    // success); for a download, the HTTP status.
    const auto answer = [&]() -> int {
        // Downloads carry login and password in the address, the password as a digest, and report
        // failure through the HTTP status alone.
        if (call == QLatin1String("expget") || call == QLatin1String("expreport")) {
            int status = 0;
            const QString path = call == QLatin1String("expget")
                ? QStringLiteral("/nuvo/expget.php?login=alice&pass=%1&expid=%2")
                : QStringLiteral("/nuvo/expreport.php?login=alice&pass=%1&expid=%2&type=vantra");
            f->get(path.arg(AccountStore::passwordDigest(QStringLiteral("alice-pass"))).arg(scan), &status);
            return status;
        }
        // The two methods used here need different parameters. The sending goes to bob, whose
        // account and cards some stages make unreadable.
        const QJsonObject params = call == QLatin1String("user_getInfo")
            ? QJsonObject { { QStringLiteral("softversion"), QStringLiteral("6.1.3.88") } }
            : QJsonObject { { QStringLiteral("expid"), scan },
                            { QStringLiteral("sendlogin"), QStringLiteral("bob") } };
        const QJsonObject response = f->rpc(call, params);
        if (response.contains(QStringLiteral("error")))
            return ServerFixture::rpcErrorCode(response);
        const QJsonValue result = response.value(QStringLiteral("result"));
        // The default of -100 is no code the rows expect, so a missing or wrongly typed answer
        // cannot pass for 0.
        return result.isObject() ? result.toObject().value(QStringLiteral("errorcode")).toInt(-100)
                                 : result.toInt(-100);
    };
    // Runs the statements in order and stops at the first that fails. The mutex is held over the
    // whole list, so users of the database that take it do not run between two statements of a
    // stage.
    const auto run = [this](const QStringList &statements) {
        ServerDatabase &db = f->server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        for (const QString &sql : statements) {
            if (!db.prepare(sql.toUtf8().constData())->exec())
                return false;
        }
        return true;
    };
    // The login is checked and remembered before the store breaks; the check still passes after.
    QCOMPARE(f->result(QStringLiteral("user_getInfo"),
                       { { QStringLiteral("softversion"), QStringLiteral("6.1.3.88") } })
                 .toObject()
                 .value(QStringLiteral("errorcode"))
                 .toInt(-100),
             0);
    // The scan and the login exist by now, so what fails from here on fails because of the stage.
    QVERIFY(run(stage));
    QCOMPARE(answer(), fault);
    // No transaction was left open: a new one can begin.
    QVERIFY(run({ QStringLiteral("BEGIN"), QStringLiteral("ROLLBACK") }));
    // Nothing was half done: once the store reads again, the same call succeeds.
    QVERIFY(run(undo));
    // The same call with the same data: a download now gives 200, a method 0.
    QCOMPARE(answer(), fault > 0 ? 200 : 0);
    if (call == QLatin1String("exp_sendExp")) {
        // The failed attempt and the good one together count as one sending. A 2 would mean that
        // the failed one had left its mark on bob's account.
        QCOMPARE(f->result(QStringLiteral("user_getInfo"),
                           { { QStringLiteral("softversion"), QStringLiteral("6.1.3.88") } },
                           QStringLiteral("bob"), QStringLiteral("bob-pass"))
                     .toObject()
                     .value(QStringLiteral("sentexpcount"))
                     .toInt(),
                 1);
    }
}

void TestRpcServer::faults()
{
    // Faults are set by method name, and the server then gives the set outcome: a JSON-RPC error,
    // a result code, or no answer at all.
    Fault error;
    error.rpcError = -32000;
    f->server().core().faults().setFault(QStringLiteral("labels_getLabels"), error);
    QCOMPARE(ServerFixture::rpcErrorCode(
                 f->rpc(QStringLiteral("labels_getLabels"), { { QStringLiteral("isexp"), false } })),
             -32000);

    // This test creates no scan, so the 7 is the value set here and not a finding about scan 1.
    Fault refusal;
    refusal.result = 7;
    f->server().core().faults().setFault(QStringLiteral("exp_calcExp"), refusal);
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), { { QStringLiteral("expid"), 1 } }), QJsonValue(7));

    Fault drop;
    drop.drop = true;
    f->server().core().faults().setFault(QStringLiteral("cards_getCards"), drop);
    // Built by hand because post() takes a raw body and reports a network error. With the
    // connection dropped there is no answer to parse, which the other helpers rely on.
    QJsonObject request { { QStringLiteral("id"), 1 },
                          { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                          { QStringLiteral("method"), QStringLiteral("cards_getCards") },
                          { QStringLiteral("params"),
                            QJsonObject {
                                { QStringLiteral("logindata"),
                                  f->loginData(QStringLiteral("alice"), QStringLiteral("alice-pass")) } } } };
    int status = 0;
    bool networkError = false;
    f->post(QJsonDocument(request).toJson(), &status, &networkError);
    QVERIFY(networkError);

    // The file knob, and the server keeps serving.
    f->server().core().faults().clear();
    // The file in the data directory works while the server runs. Its keys are method names, or
    // "news" for the feed, and an entry can hold a status and a delay.
    QFile file(QDir(f->dataDir()).filePath(QStringLiteral("faults.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"user_getInfo": {"httpStatus": 500, "delayMs": 50}, "news": {"httpStatus": 503}})");
    file.close();
    f->rpc(QStringLiteral("user_getInfo"), {}, QStringLiteral("alice"), QStringLiteral("alice-pass"),
           &status);
    QCOMPARE(status, 500);
    f->get(QStringLiteral("/news/feed.xml"), &status);
    QCOMPARE(status, 503);
    // Taking the file away ends its faults. cards_getCards then answers again, although it was
    // dropped before clear() was called.
    QVERIFY(file.remove());
    QCOMPARE(
        f->result(QStringLiteral("cards_getCards"), {}).toObject().value(QStringLiteral("errorcode")).toInt(),
        0);
}

void TestRpcServer::bodyBound()
{
    // The largest real request: an offline upload of ten finger pictures of the device's frame,
    // each pure noise so that PNG cannot make it smaller.
    QString expdata;
    // A fixed start value makes the noise, and so the size of the upload, the same on every run.
    quint32 state = 12345;
    for (int finger = 0; finger < 10; ++finger) {
        // One byte per pixel, so a picture holds 370 * 285 = 105450 bytes, and ten of them come to
        // about a megabyte before Base64.
        QImage picture(370, 285, QImage::Format_Grayscale8);
        for (int y = 0; y < picture.height(); ++y) {
            // Rows of a QImage are padded to a multiple of four bytes, 372 for a width of 370, so
            // each row's start is asked for instead of being computed from the width.
            uchar *line = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x) {
                // A linear congruential step. Unsigned arithmetic wraps at 2^32, which is the
                // modulus intended here.
                state = state * 1664525u + 1013904223u;
                // The top byte is used because the low bits of such a generator repeat after short
                // periods, which PNG could compress.
                line[x] = uchar(state >> 24);
            }
        }
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "PNG"));
        // Base64 contains no '%', so the later arg() calls cannot replace anything inside the
        // picture's text.
        expdata += QStringLiteral("!expdatasplitter!%1!expdatasplitter_int!185!expdatasplitter_int!142"
                                  "!expdatasplitter_int!%2!expdatasplitter_int!%3device{type=LUMETRA3}")
                       .arg(finger)
                       .arg(QString::fromLatin1(png.toBase64()))
                       .arg(finger);
    }
    // The password is wrong on purpose. A refused login proves that the body was received and
    // parsed, and nothing is stored. The compact form matters, since the tests below count bytes.
    const auto request = [this](const QJsonObject &params) {
        QJsonObject withLogin = params;
        withLogin.insert(QStringLiteral("logindata"),
                         f->loginData(QStringLiteral("alice"), QStringLiteral("wrong")));
        return QJsonDocument(
                   QJsonObject { { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                                 { QStringLiteral("id"), 1 },
                                 { QStringLiteral("method"), QStringLiteral("exp_uploadExperiment") },
                                 { QStringLiteral("params"), withLogin } })
            .toJson(QJsonDocument::Compact);
    };
    // The contract's minimum: uploads from larger devices and long shared reports pass 16 MiB.
    QVERIFY(HttpFrontend::maxBodyBytes >= 64 << 20);
    const QByteArray upload
        = request({ { QStringLiteral("exptype"), 2 }, { QStringLiteral("expdata"), expdata } });
    qInfo("ten noise pictures make an upload of %d bytes", int(upload.size()));
    // At least the margin the bound promises.
    QVERIFY(qint64(upload.size()) * 10 <= HttpFrontend::maxBodyBytes);
    int status = 0;
    QJsonObject reply = QJsonDocument::fromJson(f->post(upload, &status)).object();
    QCOMPARE(status, 200);
    // Taken and parsed: the answer is the refused login, not a protocol error.
    QVERIFY(reply.contains(QStringLiteral("result")));

    // A body at the bound is read; one byte more is refused before it is parsed.
    QByteArray atBound = request({ { QStringLiteral("pad"), QString() } });
    // The opening of the pad entry is 7 characters long, so the filling goes between its empty
    // quotes. If the request has 300 bytes and the bound were 1000, 700 characters would be added
    // to reach it exactly.
    atBound.insert(atBound.indexOf("\"pad\":\"") + 7,
                   QByteArray(HttpFrontend::maxBodyBytes - atBound.size(), 'x'));
    QCOMPARE(atBound.size(), HttpFrontend::maxBodyBytes);
    reply = QJsonDocument::fromJson(f->post(atBound, &status)).object();
    QCOMPARE(status, 200);
    QVERIFY(reply.contains(QStringLiteral("result")));

    // One more character in the same place keeps the JSON valid, so the size is the sole reason
    // for the refusal.
    atBound.insert(atBound.indexOf("\"pad\":\"") + 7, 'x');
    reply = QJsonDocument::fromJson(f->post(atBound, &status)).object();
    // The refusal shows both in the HTTP status and as a JSON-RPC error in the body, so either
    // kind of client can read it.
    QCOMPARE(status, 413);
    QCOMPARE(ServerFixture::rpcErrorCode(reply), -32600);
}

// Large bodies are handled a budget at a time: several uploads at once that together pass the
// budget are all taken in turn, and a small call meanwhile is answered without waiting for them.
void TestRpcServer::largeBodiesAtOnce()
{
    // The JSON is put together as bytes, with the login data placed between the quotes unescaped.
    // They must not contain a quote or a backslash.
    const QByteArray head
        = "{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"user_getInfo\",\"params\":{\"logindata\":\""
        + f->loginData(QStringLiteral("alice"), QStringLiteral("alice-pass")).toUtf8() + "\",\"pad\":\"";
    // Each body carries half the bound as padding, so one alone is well within it, while three
    // together pass one and a half times the bound.
    const QByteArray large = head + QByteArray(HttpFrontend::maxBodyBytes / 2, 'x') + "\"}}";
    QNetworkAccessManager manager;
    QList<QNetworkReply *> replies;
    for (int i = 0; i < 3; ++i) {
        QNetworkRequest request(QUrl(f->base() + QStringLiteral("/nuvo/rpc.php")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // post() returns at once, and the three uploads proceed together while the event loop
        // runs.
        replies.append(manager.post(request, large));
    }
    int status = 0;
    // The small call goes out while the uploads are under way, and rpc() returns with its answer
    // before the test starts to wait for any of them.
    const QJsonObject small = f->rpc(QStringLiteral("user_getInfo"), {}, QStringLiteral("alice"),
                                     QStringLiteral("alice-pass"), &status);
    QCOMPARE(status, 200);
    QVERIFY(small.contains(QStringLiteral("result")));
    for (QNetworkReply *reply : qAsConst(replies)) {
        // The generous limit allows for the uploads being handled one after another.
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 120000);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        // An errorcode of any value shows that the body was read to its end and parsed.
        QVERIFY2(answer.value(QStringLiteral("result")).toObject().contains(QStringLiteral("errorcode")),
                 QJsonDocument(answer).toJson().constData());
        // The replies belong to the caller. Should a check fail first, the manager, as their
        // parent, deletes them.
        delete reply;
    }
}

namespace {

// Lets a group of threads start each round together, so that their connections arrive at once.
class RoundGate
{
public:
    // The number must equal the count of threads using the gate. A thread that left its rounds
    // early would leave the others waiting for good.
    explicit RoundGate(int parties)
        : m_parties(parties)
    {
    }
    // The last thread to arrive opens the gate: it resets the count, moves on to the next round
    // and wakes the others.
    void arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Remembered under the lock before waiting. The number of the round, not the count, tells
        // a thread to go on: a fast thread may already be waiting for the next round when a slow
        // one wakes, and the count would then no longer be 0. It also covers wake-ups without
        // cause.
        const int round = m_round;
        if (++m_waiting == m_parties) {
            m_waiting = 0;
            ++m_round;
            m_changed.notify_all();
            return;
        }
        m_changed.wait(lock, [&] { return m_round != round; });
    }

private:
    // Guards both counters below.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const int m_parties;
    int m_waiting = 0;
    int m_round = 0;
};

// One request on a connection of its own to 127.0.0.1:port: the whole answer, or the text of
// the socket error (for example "Connection reset by peer") that ended it.
QByteArray postOnce(quint16 port, const QByteArray &body, QString *error)
{
    // Plain blocking sockets, so a writer thread needs no Qt event loop, and a new connection is
    // opened for every call.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    // A single send or recv that stalls for 60 seconds ends as an error, so a server that hangs
    // cannot hold the test for ever.
    timeval timeout { 60, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address {};
    // Port and address go into the structure in network byte order.
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray answer;
    // "Connection: close" makes the server end the connection after its answer. The end of the
    // answer is then simply the end of the stream, and its length need not be parsed.
    const QByteArray request = "POST /nuvo/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               "Content-Type: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        *error = QStringLiteral("connect: ") + QString::fromLocal8Bit(std::strerror(errno));
    } else {
        qsizetype sent = 0;
        // send() may take just part of the data, so the loop goes on from where it stopped.
        while (sent < request.size()) {
            const ssize_t n
                = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
            if (n <= 0) {
                *error = QStringLiteral("send: ") + QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            sent += n;
        }
        char buffer[4096];
        // Reading starts only if connecting and sending went well, and goes on while *error is
        // empty. The caller must therefore pass in an empty string.
        while (error->isEmpty()) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // Zero bytes mean that the server has closed its side in good order, so the answer is
            // complete.
            if (n == 0)
                break;
            if (n < 0) {
                *error = QStringLiteral("recv: ") + QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            answer.append(buffer, int(n));
        }
    }
    ::close(fd);
    // After an error in recv this may be a part of an answer, so the caller has to look at the
    // error as well.
    return answer;
}

} // namespace

void TestRpcServer::listenQueue()
{
    // The listening socket's queue (the "Send-Q" that ss shows for a listener) holds a burst of
    // many clients, not the five connections an HTTP library listens with by default.
    QProcess ss;
    // The options ask for listening TCP sockets, with numbers instead of names and no header line.
    // The filter keeps the server's own port, so the first line of the output is its listener.
    ss.start(QStringLiteral("ss"),
             { QStringLiteral("-ltnH"), QStringLiteral("sport = :%1").arg(f->server().httpPort()) });
    QVERIFY2(ss.waitForFinished(30000), "ss did not run");
    const QString out = QString::fromLocal8Bit(ss.readAllStandardOutput()).trimmed();
    // The columns are separated by runs of blanks, hence the skipping of empty parts. They are
    // state, Recv-Q, Send-Q and local address, which puts the queue's size at index 2.
    const QStringList fields = out.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY2(fields.size() >= 4 && fields.at(0) == QLatin1String("LISTEN"), qPrintable(out));
    // 64 is the number of writers that concurrentWriters() lets connect at once. The kernel also
    // caps the queue at its own limit, so a low system setting would fail here too.
    QVERIFY2(fields.at(2).toInt() >= 64, qPrintable(out));
}

void TestRpcServer::concurrentWriters()
{
    // 64 writers at once, each round on fresh connections that arrive together: every request is
    // answered and stored, none is reset while it waits to be accepted.
    constexpr int kWriters = 64;
    // 64 writers with 25 rounds make 1600 requests.
    constexpr int kRounds = 25;
    const quint16 port = quint16(f->server().httpPort());
    // Computed once, before the threads start. The writers use this copy and the port, and do not
    // touch the fixture.
    const QByteArray login = f->loginData(QStringLiteral("alice"), QStringLiteral("alice-pass")).toUtf8();
    const auto cardCount = [this] {
        return f->result(QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } })
            .toObject()
            .value(QStringLiteral("total"))
            .toInt(-1);
    };
    // Taken before the writers start, so the check at the end measures the growth alone.
    const int before = cardCount();
    QVERIFY(before >= 0);
    RoundGate gate(kWriters);
    std::atomic<int> stored { 0 };
    // Guards the list of failures, which the writers append to; the number stored is atomic and
    // needs no lock.
    std::mutex failuresMutex;
    QStringList failures;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // The writer's number is captured by value because the loop changes it while the threads
        // run. The rest is captured by reference and stays alive until the threads are joined.
        writers.emplace_back([&, w] {
            for (int round = 0; round < kRounds; ++round) {
                const QByteArray body
                    = "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"cards_addCard\",\"params\":{"
                      "\"logindata\":\""
                    + login + "\",\"fieldsarray\":{\"id\":-1,\"name\":\"Writer " + QByteArray::number(w) + "-"
                    + QByteArray::number(round)
                    + "\",\"sex\":0,\"birthday\":\"\",\"comments\":\"\",\"label\":0}}}";
                // The body is built before the gate, so that after it the threads go straight to
                // connecting and their connections arrive close together.
                gate.arriveAndWait();
                QString error;
                const QByteArray answer = postOnce(port, body, &error);
                // The blank line ends the HTTP header. Without one the answer is incomplete, and
                // the empty object put in its place has no result, which counts as a failure.
                const int split = answer.indexOf("\r\n\r\n");
                const QJsonObject reply
                    = split < 0 ? QJsonObject() : QJsonDocument::fromJson(answer.mid(split + 4)).object();
                // A request counts if the connection had no error, the status was 200 and the
                // result was 0. A missing result does not equal 0.
                if (error.isEmpty() && answer.startsWith("HTTP/1.1 200")
                    && reply.value(QStringLiteral("result")) == 0) {
                    ++stored;
                    continue;
                }
                // Failures are collected instead of checked on the spot, as a QVERIFY in here
                // would just return from the lambda. The writer goes on to its next round, which
                // the gate needs.
                std::lock_guard<std::mutex> lock(failuresMutex);
                failures.append(QStringLiteral("writer %1 round %2: %3 %4")
                                    .arg(w)
                                    .arg(round)
                                    .arg(error, QString::fromUtf8(answer.left(80))));
            }
        });
    }
    // Joined before the first check: a failing check returns from the function, and destroying a
    // std::thread that is still running ends the program.
    for (std::thread &writer : writers)
        writer.join();
    // value(0) gives an empty text for an empty list where at(0) would not be allowed, so the
    // message can be built even if nothing failed.
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 requests failed; first: %3")
                            .arg(failures.size())
                            .arg(kWriters * kRounds)
                            .arg(failures.value(0))));
    // With no failures all 1600 must have been counted. The card total is then compared as well,
    // which would show a request stored twice or answered without being stored.
    QCOMPARE(stored.load(), kWriters * kRounds);
    QCOMPARE(cardCount(), before + kWriters * kRounds);
}

void TestRpcServer::demoAccount()
{
    // A second server beside the one from init(), started with default options, under which the
    // demo account is created.
    ServerFixture demo;
    QVERIFY(demo.start());
    const QString login = demo.server().demoLogin();
    const QString password = demo.server().demoPassword();
    QCOMPARE(login, QStringLiteral("demo"));
    QVERIFY(password.size() >= 10);
    const QFileInfo file(QDir(demo.dataDir()).filePath(QStringLiteral("demo-account.txt")));
    QVERIFY(file.exists());
    // The owner's rights are left out of the mask. An empty result means that neither the group
    // nor others may read or write the file, which belongs to the demo login.
    QCOMPARE(file.permissions()
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    const QJsonObject cards
        = demo.result(QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } }, login, password)
              .toObject();
    QCOMPARE(cards.value(QStringLiteral("errorcode")).toInt(), 0);
    // The demo account comes with some cards already in it.
    QVERIFY(cards.value(QStringLiteral("total")).toInt() >= 3);
    // One of these cards bears the login as its name, and it stands on the first page.
    QCOMPARE(demo.result(QStringLiteral("cards_findCard"),
                         { { QStringLiteral("fname"), login }, { QStringLiteral("pagesize"), 10 } }, login,
                         password)
                 .toObject()
                 .value(QStringLiteral("pagenum"))
                 .toInt(),
             0);
}

namespace {

// The connection that holds the store's write lock; the first warning that the lock kept the
// server out releases it, so the server's next statement would find the store free.
std::atomic<sqlite3 *> g_releaseWhenRefused { nullptr };
// Kept so that messages can be passed on, and so that the handler can be put back at the end of
// the test.
QtMessageHandler g_previousHandler = nullptr;

void releaseWhenRefused(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // This is SQLite's own text for a lock it could not get. The test depends on the server
    // logging it as a warning; otherwise the lock would stay held and the check for a wait would
    // fail.
    if (type == QtWarningMsg && message.contains(QLatin1String("database is locked"))) {
        // A message handler may be called from any thread that logs. The exchange hands the
        // connection to one caller alone, so the rollback is done once even if several warnings
        // come together.
        if (sqlite3 *holder = g_releaseWhenRefused.exchange(nullptr))
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // The message goes on to the earlier handler, so it still appears in the test's log.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

void TestRpcServer::writesOnlyInTheirTransaction_data()
{
    // The refusal: a method's failure code, or the server's fault where the method's codes would
    // blame the request (an upload's 5 tells the client its scan data is wrong).
    QTest::addColumn<QString>("method");
    // A positive value is the method's own result code, a negative one a JSON-RPC error; the test
    // checks the answer accordingly.
    QTest::addColumn<int>("refusal");
    QTest::newRow("delete a card") << QStringLiteral("cards_deleteCard") << 5;
    QTest::newRow("delete a scan") << QStringLiteral("exp_deleteExp") << 5;
    QTest::newRow("upload a scan") << QStringLiteral("exp_uploadExperiment") << -32603;
}

// Another connection holds the write lock past the busy time-out, and lets it go just after the
// request's transaction could not begin: the request is refused as a store error and writes
// nothing, where each of its statements would otherwise have stood alone.
void TestRpcServer::writesOnlyInTheirTransaction()
{
    QFETCH(QString, method);
    QFETCH(int, refusal);
    // Card and scan are written before the lock is taken, as the server could not store them
    // afterwards.
    const qint64 card = f->addCard(QStringLiteral("Held Lock"));
    QVERIFY(card > 0);
    StoredScan stored;
    stored.card = card;
    const qint64 scan = f->insertScan(stored);
    QVERIFY(scan > 0);
    sqlite3 *holder = nullptr;
    // The test opens the server's own database file a second time; sqlite3_open() expects its path
    // in UTF-8.
    const QByteArray path = QDir(f->dataDir()).filePath(QStringLiteral("server.sqlite")).toUtf8();
    QCOMPARE(sqlite3_open(path.constData(), &holder), SQLITE_OK);
    // Runs on each way out, a failed check included. The pointer is cleared and the old handler
    // put back before the connection is closed, so a late warning cannot reach a closed
    // connection.
    const auto closeHolder = qScopeGuard([&] {
        g_releaseWhenRefused = nullptr;
        qInstallMessageHandler(g_previousHandler);
        sqlite3_close(holder);
    });
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first writing
    // statement, and the server would not be kept out.
    QCOMPARE(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Set before the request goes out, so the first refused attempt already finds the connection
    // to release.
    g_releaseWhenRefused = holder;
    g_previousHandler = qInstallMessageHandler(releaseWhenRefused);

    // These parameters serve exp_deleteExp; the other two methods replace them with their own.
    QJsonObject params { { QStringLiteral("expid"), scan } };
    if (method == QLatin1String("cards_deleteCard"))
        params = QJsonObject { { QStringLiteral("id"), card } };
    if (method == QLatin1String("exp_uploadExperiment"))
        params = QJsonObject { { QStringLiteral("cardid"), card },
                               { QStringLiteral("exptype"), 1 },
                               { QStringLiteral("created"), 1600000000 },
                               { QStringLiteral("expdata"), QStringLiteral("!expdatasplitter!1;2;3") } };
    if (refusal > 0) {
        QCOMPARE(f->result(method, params), QJsonValue(refusal));
    } else {
        const QJsonObject answer = f->rpc(method, params);
        QVERIFY2(ServerFixture::rpcErrorCode(answer) == refusal,
                 QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
    }
    // The handler empties the pointer when it sees the warning. If it is still set, the server did
    // not run into the lock and the refusal had some other reason.
    QVERIFY2(!g_releaseWhenRefused, "the server never waited for the lock");

    // Reads the store directly, under the database's mutex. The -1 for a missing row differs from
    // a count of 0.
    auto count = [&](const char *sql, qint64 id) {
        ServerDatabase &db = f->server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare(sql);
        st->bind(1, id);
        return st->next() ? st->integer(0) : -1;
    };
    // The three counts cover all methods: card and scan are still there, so nothing was deleted,
    // and the card has one scan, where a stored upload would have made it 2.
    QCOMPARE(count("SELECT count(*) FROM cards WHERE id = ?", card), 1);
    QCOMPARE(count("SELECT count(*) FROM scans WHERE id = ?", scan), 1);
    QCOMPARE(count("SELECT count(*) FROM scans WHERE card = ?", card), 1);
    // With the store free the same request goes through.
    QCOMPARE(f->result(method, params), QJsonValue(0));
}

namespace {
// Open TCP connections whose local port is `port` (the server's side of its accepted connections).
int establishedOnPort(int port)
{
    // Linux lists its IPv4 TCP sockets in this file. If it cannot be read the result is -1, which
    // fails the callers' check for at least one.
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    // Files under /proc report a size of 0, so the content is read in one go instead of by size.
    const QList<QByteArray> rows = table.readAll().split('\n');
    for (const QByteArray &row : rows) {
        // simplified() turns the padding between the columns into single blanks. In an address
        // like 0100007F:1F90 the part after the colon is the port in hex, here 8080. The header
        // row drops out because its fourth field is not 01.
        const QList<QByteArray> fields = row.simplified().split(' ');
        // "sl local_address rem_address st ...": the address as hex "IP:PORT", state 01 is open.
        if (fields.size() > 3 && fields.at(3) == "01" && fields.at(1).contains(':')
            && fields.at(1).split(':').last().toInt(nullptr, 16) == port)
            ++count;
    }
    // The client's end of the same connection has the port as its remote address, which is not
    // looked at, so a connection is not counted twice.
    return count;
}
} // namespace

void TestRpcServer::idleConnectionOutlivesAPause()
{
    // A test pauses (waits for a window, a tooltip, a slow model); the stand-in does not close
    // the fixture's idle connection meanwhile, so the next call never goes out on a socket the
    // server is closing at that moment and fails without an answer.
    QVERIFY(f->addCard(QStringLiteral("Before a pause")) > 0);
    // The call above was answered, and its connection must still be open although no request is
    // running on it.
    const int port = f->server().httpPort();
    QVERIFY(establishedOnPort(port) >= 1);
    // Longer than the keep-alive time the fixture once gave the stand-in (one second).
    QTest::qWait(2500);
    // qWait() keeps the event loop running, so the client would have noticed and carried out a
    // close by the server during the pause.
    QVERIFY(establishedOnPort(port) >= 1);
    QVERIFY(f->addCard(QStringLiteral("After a pause")) > 0);
}

// QImage works without a GUI application, so a QCoreApplication is enough for the pictures made
// here too.
QTEST_GUILESS_MAIN(TestRpcServer)
#include "tst_rpcserver.moc"
