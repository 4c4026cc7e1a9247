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
    void init();
    void cleanup();
    void routesWithinOneAccount();
    void refusesBadLogin();

private:
    std::unique_ptr<QWebSocket> connectPeer(const QString &login, const QString &password,
                                            const QString &device = {});
    static void send(QWebSocket &socket, const QJsonObject &frame);
    static QJsonObject next(QWebSocket &socket, QSignalSpy &spy, int timeoutMs = 5000);

    std::unique_ptr<ServerFixture> f;
};

void TestRelay::init()
{
    f = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(f->start(options));
}

void TestRelay::cleanup()
{
    f.reset();
}

std::unique_ptr<QWebSocket> TestRelay::connectPeer(const QString &login, const QString &password,
                                                   const QString &device)
{
    QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(f->server().relayPort()));
    QUrlQuery query;
    if (!device.isEmpty()) {
        query.addQueryItem(QStringLiteral("device"), device);
        query.addQueryItem(QStringLiteral("login"), login);
        query.addQueryItem(QStringLiteral("processImage"), QStringLiteral("true"));
        query.addQueryItem(QStringLiteral("processImageBrightness"), QStringLiteral("10"));
        query.addQueryItem(QStringLiteral("processImageContrast"), QStringLiteral("20"));
        query.addQueryItem(QStringLiteral("processImageLowIntencity"), QStringLiteral("5"));
    }
    query.addQueryItem(QStringLiteral("logindata"),
                       QString::fromLatin1(QUrl::toPercentEncoding(f->loginData(login, password))));
    url.setQuery(query);
    auto socket = std::make_unique<QWebSocket>();
    QSignalSpy connected(socket.get(), &QWebSocket::connected);
    socket->open(url);
    connected.wait(5000);
    return socket;
}

void TestRelay::send(QWebSocket &socket, const QJsonObject &frame)
{
    socket.sendTextMessage(QString::fromLatin1(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

QJsonObject TestRelay::next(QWebSocket &, QSignalSpy &spy, int timeoutMs)
{
    if (spy.isEmpty() && !spy.wait(timeoutMs))
        return {};
    return QJsonDocument::fromJson(spy.takeFirst().at(0).toString().toLatin1()).object();
}

void TestRelay::routesWithinOneAccount()
{
    auto device = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"), QStringLiteral("DEV1"));
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    auto stranger = connectPeer(QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QCOMPARE(device->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
    QSignalSpy toDevice(device.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    QSignalSpy toStranger(stranger.get(), &QWebSocket::textMessageReceived);

    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    QJsonObject answer = next(*client, toClient);
    QCOMPARE(answer.value(QStringLiteral("command")).toString(), QStringLiteral("list"));
    QCOMPARE(answer.value(QStringLiteral("value")).toObject(),
             (QJsonObject { { QStringLiteral("DEV1"), QStringLiteral("alice") } }));
    send(*stranger, { { QStringLiteral("command"), QStringLiteral("list") } });
    QCOMPARE(next(*stranger, toStranger).value(QStringLiteral("value")).toObject(), QJsonObject());

    send(*client,
         { { QStringLiteral("command"), QStringLiteral("getparams") },
           { QStringLiteral("device"), QStringLiteral("DEV1") } });
    answer = next(*client, toClient);
    const QJsonObject params = answer.value(QStringLiteral("value")).toObject();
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
    QVERIFY(forwarded.contains(QStringLiteral("resourceId")));
    QVERIFY(!forwarded.contains(QStringLiteral("device")));
    // The stranger cannot reach Alice's device, and gets no answer.
    send(*stranger,
         { { QStringLiteral("action"), QStringLiteral("r") },
           { QStringLiteral("command"), QStringLiteral("send") },
           { QStringLiteral("device"), QStringLiteral("DEV1") },
           { QStringLiteral("value"), 1 } });
    send(*stranger,
         { { QStringLiteral("command"), QStringLiteral("getparams") },
           { QStringLiteral("device"), QStringLiteral("DEV1") } });
    send(*device,
         { { QStringLiteral("bytes"), 12 },
           { QStringLiteral("command"), QStringLiteral("answer") },
           { QStringLiteral("resourceId"), forwarded.value(QStringLiteral("resourceId")) },
           { QStringLiteral("value"), QStringLiteral("AAEC") } });
    answer = next(*client, toClient);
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
    QCOMPARE(next(*client, toClient),
             (QJsonObject { { QStringLiteral("command"), QStringLiteral("answer") },
                            { QStringLiteral("value"), true } }));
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
    QCOMPARE(next(*client, toClient)
                 .value(QStringLiteral("value"))
                 .toObject()
                 .value(QStringLiteral("processImageContrast"))
                 .toInt(),
             30);

    QTest::qWait(300);
    QVERIFY(toStranger.isEmpty());
    QVERIFY(toClient.isEmpty());
    QVERIFY(toDevice.isEmpty());

    // A device that goes away disappears from the list.
    device->close();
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
    if (device->state() == QAbstractSocket::ConnectedState) {
        QSignalSpy closed(device.get(), &QWebSocket::disconnected);
        QVERIFY(closed.wait(5000));
    }
    auto client = connectPeer(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy toClient(client.get(), &QWebSocket::textMessageReceived);
    send(*client, { { QStringLiteral("command"), QStringLiteral("list") } });
    QCOMPARE(next(*client, toClient).value(QStringLiteral("value")).toObject(), QJsonObject());
}

QTEST_GUILESS_MAIN(TestRelay)
#include "tst_relay.moc"
