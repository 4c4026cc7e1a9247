#include "accountstore.h"
#include "relayframe.h"
#include "relayserver.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWebSocket>
#include <QtTest>

// The WebSocket relay between a device-side peer and client peers, with each peer's account
// proven by its login data.
class TestRelay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and also around each data
    // row, so rows do not see one another's server.
    void init();
    void cleanup();
    void routesWithinOneAccount();
    void refusesBadLogin();
    // A slot with the suffix _data fills a table; Qt Test then runs the slot of the same name
    // without the suffix once per row, and QFETCH reads that row's columns.
    void uncheckableLoginIsAServerFault_data();
    void uncheckableLoginIsAServerFault();
    void nonAsciiLoginsAndNames();
    void answersNeedTheirExactId_data();
    void answersNeedTheirExactId();
    void refusesRepeatedKeys();
    void framesAreBounded();
    void unansweredRequestsExpire();
    void lateAnswerIsNotTakenForTheNextRequest_data();
    void lateAnswerIsNotTakenForTheNextRequest();

private:
    // The socket comes back whether or not the connection stood, so the caller must look at
    // state(). A non-empty device makes the peer a device, and port 0 selects the fixture's own
    // relay. The caller owns the socket, and letting the pointer go ends the peer.
    std::unique_ptr<QWebSocket> connectPeer(const QString &login, const QString &password,
                                            const QString &device = {}, int port = 0);
    static void send(QWebSocket &socket, const QJsonObject &frame);
    // An empty object means that no frame came within the time, or that the text was not a JSON
    // object.
    static QJsonObject next(QWebSocket &socket, QSignalSpy &spy, int timeoutMs = 5000);

    // Lives from init() to cleanup(). The sockets are locals of the tests, so they are gone before
    // the server they talk to is destroyed.
    std::unique_ptr<ServerFixture> f;
};

void TestRelay::init()
{
    // If a check in here fails, Qt Test does not run the test function itself, so the tests may
    // take f as started.
    f = std::make_unique<ServerFixture>();
    ServerOptions options;
    // The peers log in as alice and bob, which the fixture provides, or with an account the test
    // creates, so no demo account is needed.
    options.createDemo = false;
    QVERIFY(f->start(options));
}

void TestRelay::cleanup()
{
    // Destroying the fixture ends its server, so a device or a waiting request left over from one
    // test cannot show up in the next.
    f.reset();
}

std::unique_ptr<QWebSocket> TestRelay::connectPeer(const QString &login, const QString &password,
                                                   const QString &device, int port)
{
    // A given port wins over the fixture's: unansweredRequestsExpire() passes the port of a relay
    // it runs itself.
    QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(port ? port : f->server().relayPort()));
    QUrlQuery query;
    // Only a device sends its name, login and picture parameters. The values travel as text, and
    // routesWithinOneAccount() expects "true" and "20" back from getparams as a JSON true and the
    // number 20, so a change here must be made there too.
    if (!device.isEmpty()) {
        query.addQueryItem(QStringLiteral("device"), device);
        query.addQueryItem(QStringLiteral("login"), login);
        query.addQueryItem(QStringLiteral("processImage"), QStringLiteral("true"));
        query.addQueryItem(QStringLiteral("processImageBrightness"), QStringLiteral("10"));
        query.addQueryItem(QStringLiteral("processImageContrast"), QStringLiteral("20"));
        query.addQueryItem(QStringLiteral("processImageLowIntencity"), QStringLiteral("5"));
    }
    // QUrlQuery leaves a '+' in a value as it is, and a receiver may decode that as a space.
    // Percent-encoding the login data first turns '+' into %2B, so they arrive unchanged.
    query.addQueryItem(QStringLiteral("logindata"),
                       QString::fromLatin1(QUrl::toPercentEncoding(f->loginData(login, password))));
    url.setQuery(query);
    auto socket = std::make_unique<QWebSocket>();
    // The spy is created before open(), so the signal cannot be missed. The result of wait() is
    // not looked at, because the tests of refused logins need the unconnected socket back as well.
    QSignalSpy connected(socket.get(), &QWebSocket::connected);
    socket->open(url);
    connected.wait(5000);
    return socket;
}

// Frames built from a QJsonObject are well formed and cannot repeat a key. Tests that need a
// malformed frame call sendTextMessage() with their own text instead.
void TestRelay::send(QWebSocket &socket, const QJsonObject &frame)
{
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

// Which peer is read depends on the spy alone, so the spy must belong to the socket named beside
// it in the call.
QJsonObject TestRelay::next(QWebSocket &, QSignalSpy &spy, int timeoutMs)
{
    // A frame that has already arrived is waiting in the spy. Waiting for a further one would then
    // run into the time-out, so the event loop is entered just when the spy is empty.
    if (spy.isEmpty() && !spy.wait(timeoutMs))
        return {};
    // Taking the frame out of the spy is what lets a later isEmpty() tell whether anything came
    // that the test did not ask for.
    return QJsonDocument::fromJson(spy.takeFirst().at(0).toString().toUtf8()).object();
}

// The steps build on one another: the relay id of the first forwarded read is used for the answer
// and for its replay, and the contrast that the device connected with, 20, is later changed to 30
// and read back.
void TestRelay::routesWithinOneAccount()
{
    auto device = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"), QStringLiteral("DEV1"));
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    auto stranger = connectPeer(QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QCOMPARE(device->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
    // A spy records from its creation on, so all three exist before the first request is sent.
    QSignalSpy toDevice(device.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toStranger(stranger.get(), &QWebSocket::textMessageReceived);

    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    QJsonObject answer = next(*client, toClient);
    QCOMPARE(answer.value(QStringLiteral("command")).toString(), QStringLiteral("list"));
    // The list maps each device name to the login it belongs to, here DEV1 to alice.
    QCOMPARE(answer.value(QStringLiteral("value")).toObject(),
             (QJsonObject { { QStringLiteral("DEV1"), QStringLiteral("alice") } }));
    send(*stranger, { { QStringLiteral("command"), QStringLiteral("list") } });
    // Bob asks while DEV1 is connected and still gets an empty list, as the device belongs to
    // another account.
    QCOMPARE(next(*stranger, toStranger).value(QStringLiteral("value")).toObject(), QJsonObject());

    send(*client,
         { { QStringLiteral("command"), QStringLiteral("getparams") },
           { QStringLiteral("device"), QStringLiteral("DEV1") } });
    answer = next(*client, toClient);
    const QJsonObject params = answer.value(QStringLiteral("value")).toObject();
    // Comparing QJsonValue objects checks the type too: the text "true" or "20" would not pass,
    // though the device gave both as query text.
    QCOMPARE(params.value(QStringLiteral("processImage")), QJsonValue(true));
    QCOMPARE(params.value(QStringLiteral("processImageContrast")), QJsonValue(20));

    // A read travels to the device with a relay id and the answer comes back unchanged.
    send(*client,
         { { QStringLiteral("action"), QStringLiteral("r") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("value"), 64 } });
    QJsonObject forwarded = next(*device, toDevice);
    QCOMPARE(forwarded.value(QStringLiteral("action")).toString(), QStringLiteral("r"));
    QCOMPARE(forwarded.value(QStringLiteral("value")).toInt(), 64);
    // The resourceId is how the device's answer finds its way back to the asking client. The
    // device key has served its purpose once the relay has chosen the peer, and is not passed on.
    QVERIFY(forwarded.contains(QStringLiteral("resourceId")));
    QVERIFY(!forwarded.contains(QStringLiteral("device")));
    // The stranger cannot reach Alice's device, and gets no answer.
    send(*stranger,
         { { QStringLiteral("action"), QStringLiteral("r") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("value"), 1 } });
    // Neither of the stranger's two frames is checked here. The proof comes further down, where
    // the answer to his next list must be the first frame he gets.
    send(*stranger,
         { { QStringLiteral("command"), QStringLiteral("getparams") },
           { QStringLiteral("device"), QStringLiteral("DEV1") } });
    send(*device,
         { { QStringLiteral("bytes"), 12 },
           { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), forwarded.value(QStringLiteral("resourceId")) },
           { QStringLiteral("value"), QStringLiteral("AAEC") } });
    answer = next(*client, toClient);
    // The whole object is compared, which shows that the relay took its resourceId out again and
    // added no key of its own.
    QCOMPARE(answer,
             (QJsonObject { { QStringLiteral("bytes"), 12 },
                            { QStringLiteral("command"), QStringLiteral("answer") },
                            { QStringLiteral("value"), QStringLiteral("AAEC") } }));
    // A replayed answer is not delivered twice.
    send(*device,
         { { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), forwarded.value(QStringLiteral("resourceId")) },
           { QStringLiteral("value"), QStringLiteral("x") } });

    // Parameter changes are answered at once and forwarded.
    send(*client,
         { { QStringLiteral("command"), QStringLiteral("setparams") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("params"), QJsonObject { { QStringLiteral("processImageContrast"), 30 } } } });
    // This answer comes from the relay: the device has sent nothing in reply to the change, and
    // the client gets true all the same.
    QCOMPARE(next(*client, toClient),
             (QJsonObject { { QStringLiteral("command"), QStringLiteral("answer") },
                            { QStringLiteral("value"), true } }));
    // The device gets the change as its next frame, so the read that the stranger sent earlier did
    // not come through in front of it.
    forwarded = next(*device, toDevice);
    QCOMPARE(forwarded.value(QStringLiteral("command")).toString(), QStringLiteral("setparams"));
    QCOMPARE(forwarded.value(QStringLiteral("params"))
                 .toObject()
                 .value(QStringLiteral("processImageContrast"))
                 .toInt(),
             30);
    send(*client,
         { { QStringLiteral("command"), QStringLiteral("getparams") },
           { QStringLiteral("device"), QStringLiteral("DEV1") } });
    // The relay keeps the changed value itself. The device connected with 20 and has reported
    // nothing since, yet getparams now answers 30.
    QCOMPARE(next(*client, toClient)
                 .value(QStringLiteral("value"))
                 .toObject()
                 .value(QStringLiteral("processImageContrast"))
                 .toInt(),
             30);

    // Sentinels: each peer's next answer comes after anything the relay would have sent it before.
    send(*stranger, { { QStringLiteral("command"), QStringLiteral("list") } });
    QCOMPARE(next(*stranger, toStranger).value(QStringLiteral("command")).toString(), QStringLiteral("list"));
    QVERIFY(toStranger.isEmpty());
    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    QCOMPARE(next(*client, toClient).value(QStringLiteral("command")).toString(), QStringLiteral("list"));
    // If the replayed answer, with the value x, had been delivered, it would have come before the
    // list answer or would still lie in the spy.
    QVERIFY(toClient.isEmpty());
    send(*client,
         { { QStringLiteral("action"), QStringLiteral("r") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("value"), 2 } });
    forwarded = next(*device, toDevice);
    QCOMPARE(forwarded.value(QStringLiteral("command")).toString(), QStringLiteral("send"));
    // The value tells the reads apart: 64 was the first read, 1 the stranger's and 2 this one. A 1
    // here would mean that the stranger's read had reached the device.
    QCOMPARE(forwarded.value(QStringLiteral("value")).toInt(), 2);
    QVERIFY(toDevice.isEmpty());

    // A device that goes away disappears from the list.
    device->close();
    // The relay learns of the close a moment later, so the list is asked for again until it is
    // empty, for up to 30 seconds. Each try takes its own answer out of the spy before the next
    // one is sent.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
            return next(*client, toClient).value(QStringLiteral("value")).toObject().isEmpty();
        }(),
        30000);
}

void TestRelay::refusesBadLogin()
{
    auto device = connectPeer(QStringLiteral("alice"), QStringLiteral("wrong"), QStringLiteral("DEV2"));
    // A refusal can show in two ways: the connection never stood, or it stood and the relay closed
    // it after looking at the login. Only in the second case is there a disconnected signal left
    // to wait for.
    if (device->state() == QAbstractSocket::ConnectedState) {
        QSignalSpy closed(device.get(), &QWebSocket::disconnected);
        QVERIFY(closed.wait(5000));
    }
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    // Alice's own list is empty, so DEV2 was not registered under her login by the refused peer.
    QCOMPARE(next(*client, toClient).value(QStringLiteral("value")).toObject(), QJsonObject());
}

void TestRelay::uncheckableLoginIsAServerFault_data()
{
    // The password is what the device logs in with, uncheckable says whether the stored hash is
    // damaged first, and closeCode is what the relay must send on closing.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("uncheckable");
    QTest::addColumn<int>("closeCode");
    QTest::newRow("wrong password") << "wrong" << false << int(QWebSocketProtocol::CloseCodePolicyViolated);
    QTest::newRow("login cannot be checked")
        << "alice-pass" << true << int(QWebSocketProtocol::CloseCodeBadOperation);
    // With an unreadable hash the relay cannot judge the password, so even a wrong one must be
    // answered as a fault of the server.
    QTest::newRow("cannot be checked, wrong password")
        << "wrong" << true << int(QWebSocketProtocol::CloseCodeBadOperation);
}

// A peer whose login cannot be checked (its stored hash cannot be read) is sent away as a fault
// of the server (1011), not as a login that is refused (1008): a program told its login is wrong
// would stop trying, though the password it holds is right. Once the check runs again, the same
// login data are let in.
void TestRelay::uncheckableLoginIsAServerFault()
{
    QFETCH(QString, password);
    QFETCH(bool, uncheckable);
    QFETCH(int, closeCode);
    ServerDatabase &db = f->server().core().db();
    // Both lambdas hold the database's mutex for as long as they use a statement. The lock is
    // declared before the statement, so the statement is destroyed first, while the mutex is still
    // held. A missing row gives an empty text.
    const auto storedHash = [&db] {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT pwhash FROM accounts WHERE login = 'alice'");
        return st->next() ? st->text(0) : QString();
    };
    // Parameters are counted from 1. The result says whether the update ran.
    const auto setStoredHash = [&db](const QString &hash) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("UPDATE accounts SET pwhash = ? WHERE login = 'alice'");
        st->bind(1, hash);
        return st->exec();
    };
    // Kept unchanged so that the damaged hash can be put right later in the test.
    const QString sound = storedHash();
    // The damage below consists of dropping the '$' after the version. Were this marker absent,
    // replace() would change nothing and the uncheckable rows would run with a readable hash.
    QVERIFY2(sound.contains(QLatin1String("$v=19$")), qPrintable(sound));
    // The replacement works on a copy, since replace() changes the string it is called on. A hash
    // of the form a$v=19$b becomes a$v=19b, so two of its fields run together.
    if (uncheckable)
        QVERIFY(setStoredHash(QString(sound).replace(QLatin1String("$v=19$"), QLatin1String("$v=19"))));

    auto device = connectPeer(QStringLiteral("alice"), password, QStringLiteral("DEV5"));
    // A socket that is already unconnected has no further disconnected signal to give, and waiting
    // for one would run into the time-out. Any other state still leads to it.
    if (device->state() != QAbstractSocket::UnconnectedState) {
        QSignalSpy closed(device.get(), &QWebSocket::disconnected);
        QVERIFY(closed.wait(5000));
    }
    // Read after the close, when the socket holds the code from the relay's close frame.
    QCOMPARE(int(device->closeCode()), closeCode);

    // The hash must be sound again before the client connects. That client's list is then empty,
    // so DEV5 was not registered in any of the rows.
    QVERIFY(setStoredHash(sound));
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    QCOMPARE(next(*client, toClient).value(QStringLiteral("value")).toObject(), QJsonObject());
}

// Characters outside ASCII go through the login, the password, the device name and the values in
// both directions.
void TestRelay::nonAsciiLoginsAndNames()
{
    const QString login = QStringLiteral("J\u00fcrgen");
    // The last two characters do not exist in Latin-1, so a conversion through Latin-1 anywhere on
    // the way would change the name and the list would not match.
    const QString deviceName = QStringLiteral("Ger\u00e4t \u6d4b\u8bd5");
    // The account is created straight in the store, which returns a positive id on success; both
    // peers then log in with it over the relay.
    QVERIFY(f->server().core().accounts().createAccount(login, QStringLiteral("pass-\u00e9")) > 0);
    auto device = connectPeer(login, QStringLiteral("pass-\u00e9"), deviceName);
    auto client = connectPeer(login, QStringLiteral("pass-\u00e9"));
    QCOMPARE(device->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
    QSignalSpy toDevice(device.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);

    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    QCOMPARE(next(*client, toClient).value(QStringLiteral("value")).toObject(),
             (QJsonObject { { deviceName, login } }));

    send(*client,
         { { QStringLiteral("action"), QStringLiteral("w") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), deviceName },
           { QStringLiteral("value"), QStringLiteral("\u00fc") } });
    // The name in the request has to select the device, so a frame arriving here shows that the
    // relay matched the name in full.
    const QJsonObject forwarded = next(*device, toDevice);
    QCOMPARE(forwarded.value(QStringLiteral("value")).toString(), QStringLiteral("\u00fc"));
    send(*device,
         { { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), forwarded.value(QStringLiteral("resourceId")) },
           { QStringLiteral("value"), login } });
    QCOMPARE(next(*client, toClient).value(QStringLiteral("value")).toString(), login);
}

// The text in idText is put into the frame as it stands, so a row can hold JSON that is not a
// plain whole number.
void TestRelay::answersNeedTheirExactId_data()
{
    QTest::addColumn<QByteArray>("idText"); // %1 stands for the forwarded id

    // This is a valid JSON number far beyond the range of a 64-bit integer. Converting it without
    // a range check has no defined result in C++.
    QTest::newRow("huge") << QByteArray("1e300");
    QTest::newRow("negative huge") << QByteArray("-1e300");
    // For a forwarded id of 7 this becomes 7.5, which would match the request if the fraction were
    // cut off.
    QTest::newRow("fraction") << QByteArray("%1.5");
    // The right digits in quotes: a text must not count as the number.
    QTest::newRow("text") << QByteArray("\"%1\"");
    // An empty text makes the test leave the resourceId key out altogether.
    QTest::newRow("missing") << QByteArray();
}

void TestRelay::answersNeedTheirExactId()
{
    QFETCH(QByteArray, idText);
    auto device = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"), QStringLiteral("DEV1"));
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy toDevice(device.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    send(*client,
         { { QStringLiteral("action"), QStringLiteral("r") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("value"), 1 } });
    const QJsonObject forwarded = next(*device, toDevice);
    // JSON numbers are read as double, which holds whole numbers exactly up to 2^53. A missing key
    // would give 0, which the next check catches.
    const qint64 id = qint64(forwarded.value(QStringLiteral("resourceId")).toDouble());
    QVERIFY(id > 0);

    // Rows without %1 keep their text unchanged; Qt then logs a warning about a missing argument,
    // which is expected here.
    const QString badId = QString::fromLatin1(idText).arg(id);
    device->sendTextMessage(
        badId.isEmpty()
            ? QStringLiteral("{\"command\":\"answer\",\"value\":\"bad\"}")
            : QStringLiteral("{\"command\":\"answer\",\"resourceId\":%1,\"value\":\"bad\"}").arg(badId));
    // The sentinel: the right answer must be the first thing the client gets.
    send(*device,
         { { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), id },
           { QStringLiteral("value"), QStringLiteral("good") } });
    // The bad answer went out first on the same connection. Had the relay accepted it, the client
    // would have received "bad" and the request would have been used up.
    QCOMPARE(next(*client, toClient).value(QStringLiteral("value")).toString(), QStringLiteral("good"));
    QVERIFY(toClient.isEmpty());
}

void TestRelay::refusesRepeatedKeys()
{
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    // These frames are written by hand because a QJsonObject cannot hold a key twice. The second
    // one repeats a key whose first value is an array, and the third is valid JSON but not an
    // object at the top level.
    client->sendTextMessage(QStringLiteral("{\"command\":\"list\",\"command\":\"list\"}"));
    client->sendTextMessage(QStringLiteral("{\"command\":\"getparams\",\"device\":[1],\"device\":\"x\"}"));
    client->sendTextMessage(QStringLiteral("[{\"command\":\"list\"}]"));
    // A list needs no device, and a device key of an odd type does not keep it from being
    // answered.
    send(*client, { { QStringLiteral("command"), QStringLiteral("list") }, { QStringLiteral("device"), 1 } });
    const QJsonObject answer = next(*client, toClient);
    QCOMPARE(answer.value(QStringLiteral("command")).toString(), QStringLiteral("list"));
    // Only the sentinel was answered.
    QVERIFY(toClient.isEmpty());
}

void TestRelay::framesAreBounded()
{
    auto device = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"), QStringLiteral("DEV1"));
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy toDevice(device.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);

    // The largest answer real traffic carries, a full read in Base64, gets through.
    send(*client,
         { { QStringLiteral("action"), QStringLiteral("r") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("value"), RelayFrame::maxReadBytes } });
    const QJsonObject forwarded = next(*device, toDevice);
    // Base64 makes four characters of three bytes, so 3000 bytes become 4000 characters. The bound
    // on a frame must leave room for this growth and for the JSON around the text.
    const QString picture = QString::fromLatin1(QByteArray(RelayFrame::maxReadBytes, '\x5a').toBase64());
    send(*device,
         { { QStringLiteral("bytes"), 0 },
           { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), forwarded.value(QStringLiteral("resourceId")) },
           { QStringLiteral("value"), picture } });
    QCOMPARE(next(*client, toClient, 30000).value(QStringLiteral("value")).toString().size(), picture.size());

    // A longer frame ends the connection of the peer that sent it.
    QSignalSpy closed(client.get(), &QWebSocket::disconnected);
    // The padding alone is as long as the bound, so with the JSON around it the frame is sure to
    // exceed it.
    client->sendTextMessage(QStringLiteral("{\"command\":\"list\",\"pad\":\"%1\"}")
                                .arg(QString(RelayFrame::maxBytes, QLatin1Char('x'))));
    QTRY_VERIFY_WITH_TIMEOUT(!closed.isEmpty(), 30000);
    // The oversized frame asks for a list, which would have been answered if the relay had handled
    // it.
    QVERIFY(toClient.isEmpty());
}

void TestRelay::unansweredRequestsExpire()
{
    // This relay shares the fixture's accounts but has its own port and a short time limit. It is
    // declared before the sockets, so it is destroyed after them.
    RelayServer relay(f->server().core().accounts());
    relay.setPendingTimeout(200);
    // Port 0 lets the system choose a free port; listen() returns the one chosen, and both peers
    // are given it.
    const int port = relay.listen(QStringLiteral("127.0.0.1"), 0);
    QVERIFY(port > 0);
    auto device
        = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"), QStringLiteral("DEV1"), port);
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"), QString(), port);
    QSignalSpy toDevice(device.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    for (int i = 0; i < 50; ++i)
        send(*client,
             { { QStringLiteral("action"), QStringLiteral("r") },
               { QStringLiteral("command"), QStringLiteral("send") },
               { QStringLiteral("device"), QStringLiteral("DEV1") },
               { QStringLiteral("value"), 1 } });
    // The frames are counted but left in the spy, because the first one is needed again for the
    // late answer.
    QTRY_COMPARE_WITH_TIMEOUT(toDevice.size(), 50, 30000);
    // Not an exact 50: with a limit of 200 ms the oldest requests may have expired before the last
    // one arrived.
    QVERIFY(relay.pendingCount() <= 50);
    // The device never answers: the relay forgets the requests, and a late answer goes nowhere.
    QTRY_COMPARE_WITH_TIMEOUT(relay.pendingCount(), 0, 30000);
    const QJsonObject first = QJsonDocument::fromJson(toDevice.first().at(0).toString().toUtf8()).object();
    send(*device,
         { { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), first.value(QStringLiteral("resourceId")) },
           { QStringLiteral("value"), QStringLiteral("late") } });
    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    // Had the late answer been passed on, a frame with the command "answer" would have come before
    // this list.
    QCOMPARE(next(*client, toClient).value(QStringLiteral("command")).toString(), QStringLiteral("list"));

    // A request whose device leaves is forgotten at once.
    relay.setPendingTimeout(RelayServer::defaultPendingTimeoutMs);
    send(*client,
         { { QStringLiteral("action"), QStringLiteral("r") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("value"), 1 } });
    // The count has to be seen at 1 before the device closes. With the 200 ms limit still in force
    // it could fall to 0 by expiry, and the check after the close would say nothing about the
    // device leaving.
    QTRY_COMPARE_WITH_TIMEOUT(relay.pendingCount(), 1, 30000);
    device->close();
    QTRY_COMPARE_WITH_TIMEOUT(relay.pendingCount(), 0, 30000);
}

void TestRelay::lateAnswerIsNotTakenForTheNextRequest_data()
{
    QTest::addColumn<QString>("nextCommand");

    // A send is forwarded and answered by the device, while the other two commands are answered by
    // the relay itself. The old request must be given up in either case.
    QTest::newRow("send") << QStringLiteral("send");
    QTest::newRow("getparams") << QStringLiteral("getparams");
    QTest::newRow("setparams") << QStringLiteral("setparams");
}

// The client gave up on its first read and asked again; the device's answer to the first read
// then arrives. The client must get only the answer to what it asked last.
void TestRelay::lateAnswerIsNotTakenForTheNextRequest()
{
    QFETCH(QString, nextCommand);
    auto device = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"), QStringLiteral("DEV1"));
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy toDevice(device.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    const QJsonObject read { { QStringLiteral("action"), QStringLiteral("r") },
                             { QStringLiteral("command"), QStringLiteral("send") },
                             { QStringLiteral("device"), QStringLiteral("DEV1") },
                             { QStringLiteral("value"), 1 } };
    send(*client, read);
    // The device holds this first request open; its id is what the late answer will carry.
    const QJsonObject first = next(*device, toDevice);
    QVERIFY(first.contains(QStringLiteral("resourceId")));

    // A copy of the read with the command changed, so getparams and setparams still carry its
    // action and value keys.
    QJsonObject again = read;
    again.insert(QStringLiteral("command"), nextCommand);
    if (nextCommand == QLatin1String("setparams"))
        again.insert(QStringLiteral("params"), QJsonObject { { QStringLiteral("processImageContrast"), 7 } });
    send(*client, again);
    // Stays empty unless the second request is a send, the one case in which the device gets a
    // second id.
    QJsonObject second;
    if (nextCommand == QLatin1String("send")) {
        second = next(*device, toDevice);
        QVERIFY(second.contains(QStringLiteral("resourceId")));
    } else if (nextCommand == QLatin1String("setparams")) {
        // The forwarded change is taken out of the spy; the device sends no answer to it.
        QCOMPARE(next(*device, toDevice).value(QStringLiteral("command")).toString(), nextCommand);
    }
    if (nextCommand != QLatin1String("send")) {
        // The relay answers these itself: that answer is the client's, and nothing after it.
        const QJsonObject own = next(*client, toClient);
        // Checked first because a time-out gives an empty object, which would pass the comparison
        // with "late" below.
        QVERIFY(!own.isEmpty());
        QVERIFY(own.value(QStringLiteral("value")) != QJsonValue(QStringLiteral("late")));
    }
    // The late answer goes out once the relay is known to have handled the second request, since
    // each branch above waited for a frame which that request caused. Sent earlier, it could be a
    // proper answer to a read still waiting.
    send(*device,
         { { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), first.value(QStringLiteral("resourceId")) },
           { QStringLiteral("value"), QStringLiteral("late") } });
    if (nextCommand == QLatin1String("send")) {
        // This answer follows the late one on the same connection, so the client would see "late"
        // first if the relay had let it through.
        send(*device,
             { { QStringLiteral("command"), QStringLiteral("answer") },
               { QStringLiteral("resourceId"), second.value(QStringLiteral("resourceId")) },
               { QStringLiteral("value"), QStringLiteral("good") } });
        QCOMPARE(next(*client, toClient).value(QStringLiteral("value")).toString(), QStringLiteral("good"));
    }
    // A list round trip is the sentinel: nothing may come to the client before its list.
    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    QCOMPARE(next(*client, toClient).value(QStringLiteral("command")).toString(), QStringLiteral("list"));
}

// The sockets need an event loop but no display, so a QCoreApplication is enough. The moc file is
// included below because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestRelay)
#include "tst_relay.moc"
