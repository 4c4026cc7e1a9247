#include "devicecontroller.h"
#include "devicehooks.h"
#include "devicerig.h"
#include "vorxhardwareweb.h"
#include "vorxlumetra3.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// The relay and the far device in one: answers the transport's frames from a DeviceSimulator.
// It runs on a thread of its own, as a real relay is elsewhere: a transport's request waits
// without processing the events of its own thread.
class RelayStandIn : public QObject
{
public:
    std::atomic_bool answerGetParams { true };

    RelayStandIn()
    {
        m_thread.start();
        moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            this,
            [this]() {
                m_server.listen(QHostAddress::LocalHost, 0);
                m_port = m_server.serverPort();
                connect(&m_server, &QWebSocketServer::newConnection, this, [this]() {
                    QWebSocket *s = m_server.nextPendingConnection();
                    // The server hands its connections over without a parent.
                    s->setParent(this);
                    bool refused = false;
                    {
                        QMutexLocker lock(&m_mutex);
                        m_lastQuery = QUrlQuery(s->requestUrl());
                        ++m_connections;
                        // The account is what the login data names before its ':'.
                        const QString account
                            = m_lastQuery.queryItemValue(QStringLiteral("logindata")).section(':', 0, 0);
                        m_accountOf.insert(s, account);
                        ++m_connectionsOf[account];
                        refused = m_refused.contains(account);
                    }
                    connect(s, &QWebSocket::textMessageReceived, this,
                            [this, s](const QString &text) { onFrame(s, text); });
                    connect(s, &QWebSocket::disconnected, this, [this, s]() {
                        QMutexLocker lock(&m_mutex);
                        ++m_disconnections;
                        ++m_disconnectionsOf[m_accountOf.value(s)];
                    });
                    if (refused)
                        s->close(QWebSocketProtocol::CloseCodePolicyViolated,
                                 QStringLiteral("login required"));
                });
            },
            Qt::BlockingQueuedConnection);
    }
    ~RelayStandIn() override
    {
        // The server and its connections go on the relay's own thread.
        QMetaObject::invokeMethod(
            this, [this]() { m_server.close(); }, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(
            this, [this]() { moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // Closes every connection from the relay's side, as a relay that goes away does.
    void dropConnections()
    {
        QMetaObject::invokeMethod(
            this,
            [this]() {
                for (QWebSocket *s : findChildren<QWebSocket *>(QString(), Qt::FindDirectChildrenOnly))
                    s->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("relay going away"));
            },
            Qt::BlockingQueuedConnection);
    }
    bool isListening() const { return m_port != 0; }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(m_port.load())); }
    QUrlQuery lastQuery() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastQuery;
    }
    int connections() const
    {
        QMutexLocker lock(&m_mutex);
        return m_connections;
    }
    int disconnections() const
    {
        QMutexLocker lock(&m_mutex);
        return m_disconnections;
    }
    int connectionsOf(const QString &account) const
    {
        QMutexLocker lock(&m_mutex);
        return m_connectionsOf.value(account);
    }
    int disconnectionsOf(const QString &account) const
    {
        QMutexLocker lock(&m_mutex);
        return m_disconnectionsOf.value(account);
    }
    // The devices offered to an account; every other account is offered CHIP1.
    void setDevicesOf(const QString &account, const QJsonObject &list)
    {
        QMutexLocker lock(&m_mutex);
        m_lists.insert(account, list);
    }
    // Connections that speak for this account are closed at once, as for a login the relay refuses.
    void refuse(const QString &account)
    {
        QMutexLocker lock(&m_mutex);
        m_refused.insert(account);
    }
    QStringList frames() const
    {
        QMutexLocker lock(&m_mutex);
        return m_frames;
    }
    // Read answers taken in turn instead of the simulated device's bytes: the bytes and the
    // count the relay reports as still waiting at the device.
    void setReadScript(const QList<QPair<QByteArray, int>> &script)
    {
        QMutexLocker lock(&m_mutex);
        m_readScript = script;
    }
    bool lastWriteChecksumOk() const
    {
        QMutexLocker lock(&m_mutex);
        return m_device->lastWriteChecksumOk;
    }

private:
    void onFrame(QWebSocket *s, const QString &text)
    {
        QMutexLocker lock(&m_mutex);
        m_frames << text;
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString command = o.value("command").toString();
        QJsonObject reply;
        if (command == "list") {
            const QJsonObject list
                = m_lists.value(m_accountOf.value(s), QJsonObject { { "CHIP1", "Vorx Camera" } });
            reply = { { "command", "list" }, { "value", list } };
        } else if (command == "getparams") {
            if (!answerGetParams || o.value("device").toString() != "CHIP1")
                return;
            reply
                = { { "command", "getparams" },
                    { "value", QJsonObject { { "processImage", true }, { "processImageContrast", 300 } } } };
        } else if (command == "send") {
            if (o.value("action").toString() == "w") {
                const QByteArray bytes = QByteArray::fromBase64(o.value("value").toString().toLatin1());
                m_device->feed(bytes);
                reply = { { "command", "answer" }, { "value", bytes.size() } };
            } else if (!m_readScript.isEmpty()) {
                const QPair<QByteArray, int> next = m_readScript.takeFirst();
                reply = { { "command", "answer" },
                          { "value", QString::fromLatin1(next.first.toBase64()) },
                          { "bytes", next.second } };
                s->sendTextMessage(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
                return;
            } else {
                // Answer with at most 64 bytes so that the rest is announced as pending.
                const int want = qMin(o.value("value").toInt(), 64);
                const QByteArray bytes = m_device->takeOutput(want);
                reply = { { "command", "answer" }, { "value", QString::fromLatin1(bytes.toBase64()) } };
            }
            reply.insert("bytes", m_device->pendingOutput());
        } else {
            return;
        }
        s->sendTextMessage(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    }

    QThread m_thread;
    QWebSocketServer m_server { QStringLiteral("relay"), QWebSocketServer::NonSecureMode, this };
    std::atomic<quint16> m_port { 0 };
    mutable QMutex m_mutex;
    std::shared_ptr<DeviceSimulator> m_device = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    QUrlQuery m_lastQuery;
    QStringList m_frames;
    QList<QPair<QByteArray, int>> m_readScript;
    int m_connections = 0;
    int m_disconnections = 0;
    QHash<QWebSocket *, QString> m_accountOf;
    QHash<QString, int> m_connectionsOf;
    QHash<QString, int> m_disconnectionsOf;
    QHash<QString, QJsonObject> m_lists;
    QSet<QString> m_refused;
};

} // namespace

class TestDeviceRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thirdGenerationThroughRelay();
    void unansweredOpenFails();
    void waitEndsAtStopOrClosedConnection_data();
    void waitEndsAtStopOrClosedConnection();
    void readLongerThanFetchedBytesAsksForTheRest();
    void remoteScanAgainKeepsTheConnection_data();
    void remoteScanAgainKeepsTheConnection();

private:
    QTemporaryDir m_dir;
};

void TestDeviceRelay::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("devicerelay.ini")));
}

void TestDeviceRelay::thirdGenerationThroughRelay()
{
    LogCapture log;
    RelayStandIn relay;
    QVERIFY(relay.isListening());
    VorxHardwareWeb::setAccess(
        { [&relay]() { return relay.url(); }, []() { return QStringLiteral("SECRETLOGIN"); }, nullptr });
    VorxHardwareWeb hw;
    hw.connectToHost();
    QTRY_VERIFY_WITH_TIMEOUT(hw.checkConnection(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(relay.lastQuery().queryItemValue(QStringLiteral("logindata")),
                              QStringLiteral("SECRETLOGIN"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!hw.items().isEmpty(), 30000);
    QCOMPARE(hw.items().first().openKey, QStringLiteral("CHIP1"));
    QCOMPARE(hw.items().first().serial, QStringLiteral("Vorx Camera"));

    hw.setChipID(QStringLiteral("CHIP1"));
    QVERIFY(hw.open(QIODevice::ReadWrite));
    QCOMPARE(hw.deviceParameters().value("processImageContrast").toInt(), 300);

    VorxLumetra3 driver;
    QVERIFY(driver.open(&hw));
    QCOMPARE(driver.chipId(), QStringLiteral("3C0031000D51333338363233"));
    // Values from the relay are kept within range.
    driver.setImageProcessParameters(hw.deviceParameters());
    QCOMPARE(driver.processImageContrast(), 255);
    driver.setProcessImage(false);
    QList<QByteArray> images;
    bool compressed = true;
    QVERIFY(driver.getImage(images, compressed, -1, false));
    QCOMPARE(images.first().size(), 200);
    QCOMPARE(quint8(images.first().at(150)), DeviceSimulator::imagePixel(150));
    QVERIFY(driver.writeParams({ { "gain", 3 } }));
    QTRY_VERIFY_WITH_TIMEOUT(relay.lastWriteChecksumOk(), 30000);

    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("SECRETLOGIN")), qPrintable(line));
    const QString write = relay.frames().filter(QStringLiteral("\"action\":\"w\"")).first();
    QVERIFY(write.startsWith(
        QStringLiteral("{\"action\":\"w\",\"command\":\"send\",\"device\":\"CHIP1\",\"value\":")));
}

void TestDeviceRelay::unansweredOpenFails()
{
    RelayStandIn relay;
    relay.answerGetParams = false;
    VorxHardwareWeb::setAccess({ [&relay]() { return relay.url(); }, nullptr, nullptr });
    VorxHardwareWeb hw;
    hw.setWaitTimeout(300);
    hw.connectToHost();
    QTRY_VERIFY_WITH_TIMEOUT(hw.checkConnection(), 30000);
    hw.setChipID(QStringLiteral("CHIP1"));
    QElapsedTimer t;
    t.start();
    QVERIFY(!hw.open(QIODevice::ReadWrite));
    QVERIFY(t.elapsed() >= 300);
    char c;
    QCOMPARE(hw.read(&c, 1), qint64(-1)); // not open
}

void TestDeviceRelay::waitEndsAtStopOrClosedConnection_data()
{
    QTest::addColumn<bool>("relayCloses"); // else the transport is stopped
    QTest::newRow("stopped") << false;
    QTest::newRow("relay closes the connection") << true;
}

void TestDeviceRelay::waitEndsAtStopOrClosedConnection()
{
    QFETCH(bool, relayCloses);
    RelayStandIn relay;
    relay.answerGetParams = false;
    VorxHardwareWeb::setAccess({ [&relay]() { return relay.url(); }, nullptr, nullptr });
    VorxHardwareWeb hw;
    hw.setWaitTimeout(120000);
    hw.connectToHost();
    QTRY_VERIFY_WITH_TIMEOUT(hw.checkConnection(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!hw.items().isEmpty(), 30000);
    hw.setChipID(QStringLiteral("CHIP1"));

    // Another thread stops the transport, or the relay closes the connection, once the request is
    // at the relay: no answer can come any more.
    std::thread stopper([&relay, &hw, relayCloses]() {
        QDeadlineTimer limit(60000);
        while (relay.frames().filter(QStringLiteral("getparams")).isEmpty() && !limit.hasExpired())
            QThread::msleep(5);
        if (relayCloses)
            relay.dropConnections();
        else
            hw.stop();
    });
    // The wait processes no events of this thread: a timer due at once fires only afterwards.
    bool timerFired = false;
    QTimer::singleShot(0, this, [&timerFired]() { timerFired = true; });
    QElapsedTimer t;
    t.start();
    const bool opened = hw.open(QIODevice::ReadWrite);
    const bool firedDuringWait = timerFired;
    stopper.join();
    QVERIFY(!opened);
    QVERIFY2(t.elapsed() < 60000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!firedDuringWait);
    if (relayCloses) {
        // The devices the relay listed went with the connection: none is offered until a new
        // connection lists them again.
        QVERIFY(!hw.checkConnection());
        QVERIFY(hw.items().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(relay.connections() >= 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!hw.items().isEmpty(), 30000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(timerFired, 30000);
}

void TestDeviceRelay::readLongerThanFetchedBytesAsksForTheRest()
{
    RelayStandIn relay;
    VorxHardwareWeb::setAccess({ [&relay]() { return relay.url(); }, nullptr, nullptr });
    VorxHardwareWeb hw;
    hw.connectToHost();
    QTRY_VERIFY_WITH_TIMEOUT(hw.checkConnection(), 30000);
    hw.setChipID(QStringLiteral("CHIP1"));
    QVERIFY(hw.open(QIODevice::ReadWrite));

    // The first answer announces two waiting bytes, fetched at once; the rest of the frame
    // reaches the remote device only later.
    relay.setReadScript({ { QByteArray("A"), 2 }, { QByteArray("BC"), 0 }, { QByteArray("DEF"), 0 } });
    char first = 0;
    QCOMPARE(hw.read(&first, 1), qint64(1));
    QCOMPARE(first, 'A');
    QCOMPARE(hw.bytesAvailable(), qint64(2));
    char frame[5] = {};
    QCOMPARE(hw.read(frame, 5), qint64(5));
    QCOMPARE(QByteArray(frame, 5), QByteArray("BCDEF"));
    QCOMPARE(relay.frames().filter(QStringLiteral("\"action\":\"r\"")).size(), 3);
}

void TestDeviceRelay::remoteScanAgainKeepsTheConnection_data()
{
    QTest::addColumn<bool>("loginData");
    // What happens once the remote device is open: nothing ("none"), the account server moves
    // ("server"), another account signs in and opens a settings form ("account"), another
    // account signs in and nothing asks for the relay ("sign-in"), or another account signs in
    // that the relay refuses ("refused account").
    QTest::addColumn<QString>("change");
    QTest::newRow("no login data") << false << "none";
    // As in the program: the login data is enciphered anew, with a random first byte, each time
    // the address is built. A counter makes every text differ for certain; the account stays.
    QTest::newRow("same account, login data new each time") << true << "none";
    QTest::newRow("other server") << true << "server";
    QTest::newRow("other account") << true << "account";
    QTest::newRow("other account, sign-in only") << true << "sign-in";
    QTest::newRow("other account refused") << true << "refused account";
}

void TestDeviceRelay::remoteScanAgainKeepsTheConnection()
{
    // A controller that uses the relay transport, as the program's is while a remote device is
    // chosen: every settings form that opens asks for remote scanning again.
    QFETCH(bool, loginData);
    QFETCH(QString, change);
    RelayStandIn relay;
    RelayStandIn otherRelay;
    relay.setDevicesOf(QStringLiteral("bob"), QJsonObject { { "CHIP2", "Bob's camera" } });
    if (change == QLatin1String("refused account"))
        relay.refuse(QStringLiteral("bob"));
    std::atomic<RelayStandIn *> server { &relay };
    std::atomic_int built { 0 };
    std::atomic_bool bobSignedIn { false };
    VorxHardwareWeb::Access access;
    access.relayUrl = [&server]() { return server.load()->url(); };
    if (loginData) {
        access.loginData = [&built, &bobSignedIn]() {
            return QStringLiteral("%1:%2").arg(bobSignedIn ? "bob" : "alice").arg(++built);
        };
        access.account = [&bobSignedIn]() { return QString::fromLatin1(bobSignedIn ? "bob" : "alice"); };
    }
    VorxHardwareWeb::setAccess(access);
    const auto noAccess = qScopeGuard([]() { VorxHardwareWeb::setAccess({}); });
    DeviceController remote([]() { return QVector<VorxHardware *> { new VorxHardwareWeb }; });
    remote.setPrefferedHardwareAndName(QStringLiteral("Web"), QStringLiteral("CHIP1"));
    remote.startRemoteScan();
    QTRY_VERIFY_WITH_TIMEOUT(remote.connected(), 30000);
    QCOMPARE(remote.availableHardware().size(), 1);
    VorxHardware *web = remote.availableHardware().first();
    const auto offered = [web]() {
        QStringList ids;
        for (const VorxHardwareItem &item : web->items())
            ids << item.openKey;
        return ids;
    };
    QCOMPARE(offered(), QStringList { "CHIP1" });

    LogCapture log;
    QSignalSpy ready(&remote, &DeviceController::imageReady);
    if (change == QLatin1String("server")) {
        // The account server changed: the relay is asked for at its new address.
        server = &otherRelay;
        remote.startRemoteScan();
        QTRY_COMPARE_WITH_TIMEOUT(otherRelay.connections(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(relay.disconnections(), 1, 30000);
        QCOMPARE(relay.connections(), 1);
        QVERIFY(!otherRelay.lastQuery().queryItemValue(QStringLiteral("logindata")).isEmpty());
        return;
    }
    if (change != QLatin1String("none")) {
        // Alice signs out and Bob in: the relay is asked for again by a settings form, or only
        // told of the new sign-in, as the program tells it after every sign-in.
        bobSignedIn = true;
        if (change == QLatin1String("sign-in"))
            DeviceHooks::instance()->announceRelayAccessChange();
        else
            remote.startRemoteScan();
        QTRY_COMPARE_WITH_TIMEOUT(relay.disconnectionsOf(QStringLiteral("alice")), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(relay.connectionsOf(QStringLiteral("bob")) >= 1, 30000);
        QCOMPARE(relay.connectionsOf(QStringLiteral("alice")), 1);
        QVERIFY(
            relay.lastQuery().queryItemValue(QStringLiteral("logindata")).startsWith(QLatin1String("bob:")));
        // Alice's device is closed and no longer offered; Bob's own is, when the relay takes him.
        QTRY_VERIFY_WITH_TIMEOUT(!remote.connected(), 30000);
        const QStringList bobs
            = change == QLatin1String("refused account") ? QStringList() : QStringList { "CHIP2" };
        QTRY_COMPARE_WITH_TIMEOUT(offered(), bobs, 30000);
        // The device loop looks for Alice's device again and does not find it.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("No suitable devices found.")), 30000);
        QVERIFY(!remote.connected());
        QCOMPARE(relay.connectionsOf(QStringLiteral("alice")), 1);
        return;
    }
    for (int scan = 1; scan <= 3; ++scan) {
        remote.startRemoteScan();
        remote.getImage(scan);
        // An answer that the relay sends over a connection opened meanwhile would be counted
        // there: the capture's round trip is the sentinel for the counts below.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), scan, 30000);
        QCOMPARE(relay.connections(), 1);
        QCOMPARE(relay.disconnections(), 0);
    }
    QVERIFY(remote.connected());
    QVERIFY(!log.contains(QStringLiteral("Error receiving image")));
    // The listing stays off while the device is open over the relay.
    QVERIFY(!log.contains(QStringLiteral("Send list message")));
    QCOMPARE(otherRelay.connections(), 0);
    if (loginData)
        QVERIFY(built.load() > 1); // each request built its address anew
}

QTEST_GUILESS_MAIN(TestDeviceRelay)
#include "tst_devicerelay.moc"
