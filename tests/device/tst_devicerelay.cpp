#include "devicerig.h"
#include "vorxhardwareweb.h"
#include "vorxlumetra3.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

namespace {

// The relay and the far device in one: answers the transport's frames from a DeviceSimulator.
class RelayStandIn : public QObject
{
public:
    std::shared_ptr<DeviceSimulator> device = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    QWebSocketServer server { QStringLiteral("relay"), QWebSocketServer::NonSecureMode };
    QUrlQuery lastQuery;
    QStringList frames;
    bool answerGetParams = true;

    RelayStandIn()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QWebSocketServer::newConnection, this, [this]() {
            QWebSocket *s = server.nextPendingConnection();
            lastQuery = QUrlQuery(s->requestUrl());
            connect(s, &QWebSocket::textMessageReceived, this,
                    [this, s](const QString &text) { onFrame(s, text); });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort())); }

    void onFrame(QWebSocket *s, const QString &text)
    {
        frames << text;
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString command = o.value("command").toString();
        QJsonObject reply;
        if (command == "list") {
            reply = { { "command", "list" }, { "value", QJsonObject { { "CHIP1", "Vorx Camera" } } } };
        } else if (command == "getparams") {
            if (!answerGetParams || o.value("device").toString() != "CHIP1")
                return;
            reply
                = { { "command", "getparams" },
                    { "value", QJsonObject { { "processImage", true }, { "processImageContrast", 300 } } } };
        } else if (command == "send") {
            if (o.value("action").toString() == "w") {
                const QByteArray bytes = QByteArray::fromBase64(o.value("value").toString().toLatin1());
                device->feed(bytes);
                reply = { { "command", "answer" }, { "value", bytes.size() } };
            } else {
                // Answer with at most 64 bytes so that the rest is announced as pending.
                const int want = qMin(o.value("value").toInt(), 64);
                const QByteArray bytes = device->takeOutput(want);
                reply = { { "command", "answer" }, { "value", QString::fromLatin1(bytes.toBase64()) } };
            }
            reply.insert("bytes", device->pendingOutput());
        } else {
            return;
        }
        s->sendTextMessage(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    }
};

} // namespace

class TestDeviceRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thirdGenerationThroughRelay();
    void unansweredOpenFails();
};

void TestDeviceRelay::initTestCase()
{
    DeviceServices::setSettingsFile(QDir::tempPath() + QStringLiteral("/tst_devicerelay.ini"));
}

void TestDeviceRelay::thirdGenerationThroughRelay()
{
    LogCapture log;
    RelayStandIn relay;
    QVERIFY(relay.server.isListening());
    VorxHardwareWeb::setAccess(
        { [&relay]() { return relay.url(); }, []() { return QStringLiteral("SECRETLOGIN"); } });
    VorxHardwareWeb hw;
    hw.connectToHost();
    QTRY_VERIFY_WITH_TIMEOUT(hw.checkConnection(), 30000);
    QCOMPARE(relay.lastQuery.queryItemValue(QStringLiteral("logindata")), QStringLiteral("SECRETLOGIN"));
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
    QTRY_VERIFY_WITH_TIMEOUT(relay.device->lastWriteChecksumOk, 30000);

    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("SECRETLOGIN")), qPrintable(line));
    const QString write = relay.frames.filter(QStringLiteral("\"action\":\"w\"")).first();
    QVERIFY(write.startsWith(
        QStringLiteral("{\"action\":\"w\",\"command\":\"send\",\"device\":\"CHIP1\",\"value\":")));
}

void TestDeviceRelay::unansweredOpenFails()
{
    RelayStandIn relay;
    relay.answerGetParams = false;
    VorxHardwareWeb::setAccess({ [&relay]() { return relay.url(); }, nullptr });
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

QTEST_GUILESS_MAIN(TestDeviceRelay)
#include "tst_devicerelay.moc"
