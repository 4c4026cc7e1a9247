/*
 * Tests how a ContentSource sends JSON-RPC calls and how it turns the replies into an int, an
 * object or a signal. Each test gives the shared local server a handler, creates a source through
 * ContentSourceManager, sends a request and checks the returned value or what the server recorded.
 * initTestCase() must run first, since it starts the server and points the configuration at it.
 * init() then clears the recorded requests and puts the country back before each test; the handler
 * stays until the next setHandler().
 */
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "networkmanager.h"
#include "remotecontentsource.h"
#include "testhttpserver.h"

#include <QtTest>

class TestContentSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void envelope();
    void numberResults_data();
    void numberResults();
    void objectResults();
    void asyncRequestEndsInReady();
    void endpointFollowsCountry();

private:
    QTemporaryDir m_dir;
    // Started once and shared by the tests. Declared after m_dir, so it is destroyed before the
    // folder is removed.
    std::unique_ptr<TestHttpServer> m_server;
};

void TestContentSource::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<TestHttpServer>();
    initServerTestEnvironment(m_dir.path(), m_server->baseUrl());
}

void TestContentSource::init()
{
    m_server->clearRequests();
    // endpointFollowsCountry() changes this shared setting, and a failed check there returns
    // before its own reset.
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
}

// Sends the same call twice, so that the two recorded envelopes can be compared: the login data
// must differ as sent text yet decipher to the same plain text.
void TestContentSource::envelope()
{
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 0); });
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    QVERIFY(source->isInit());
    const QString digest = QStringLiteral("0123456789abcdef0123456789abcdef");
    source->setLoginPassword(QStringLiteral("demo"), digest);

    QJsonObject params;
    params.insert(QStringLiteral("expid"), 12);
    // A logindata given by the caller must be replaced by the source's own.
    params.insert(QStringLiteral("logindata"), QStringLiteral("forged"));
    QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), params), 0);
    QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), params), 0);

    const QList<RecordedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    const QJsonObject first = requests.at(0).json().value(QStringLiteral("params")).toObject();
    const QJsonObject second = requests.at(1).json().value(QStringLiteral("params")).toObject();
    QCOMPARE(first.value(QStringLiteral("expid")).toInt(), 12);
    // QJsonObject::keys() is sorted, so the expected order doesn't depend on the order of
    // insertion.
    QCOMPARE(first.keys(), QStringList({ QStringLiteral("expid"), QStringLiteral("logindata") }));
    const QString loginData = first.value(QStringLiteral("logindata")).toString();
    QVERIFY(loginData != QLatin1String("forged"));
    QVERIFY(loginData != second.value(QStringLiteral("logindata")).toString());
    // Login, password digest and a fixed last part, joined by |||. With the first two empty this
    // becomes ||||||lumetra, as in the last check.
    const QString plain = QStringLiteral("demo|||") + digest + QStringLiteral("|||lumetra");
    QCOMPARE(ContentSource::decipher(loginData), plain);
    QCOMPARE(ContentSource::decipher(second.value(QStringLiteral("logindata")).toString()), plain);
    QCOMPARE(requests.at(0).json().value(QStringLiteral("method")).toString(), QStringLiteral("exp_calcExp"));

    // A source made before any login carries the empty login data.
    std::unique_ptr<ContentSource> fresh(ContentSourceManager::instance()->createSource());
    QCOMPARE(ContentSource::decipher(fresh->loginData()), QStringLiteral("||||||lumetra"));
}

// A whole number that fits an int is returned as it is, whether it is the result itself or its
// errorcode; other replies yield -1. So 3.0 gives 3, while 0.5 and 1e10 (above 2147483647) give
// -1.
void TestContentSource::numberResults_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("asError");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero") << QByteArray("0") << false << 0;
    QTest::newRow("refusal") << QByteArray("5") << false << 5;
    QTest::newRow("object with code") << QByteArray(R"({"errorcode":3})") << false << 3;
    QTest::newRow("object without code") << QByteArray(R"({"ok":true})") << false << -1;
    QTest::newRow("text") << QByteArray(R"("0")") << false << -1;
    QTest::newRow("null") << QByteArray("null") << false << -1;
    // The empty result isn't parsed: with asError set the handler returns before it reaches the
    // JSON.
    QTest::newRow("error response") << QByteArray() << true << -1;
    QTest::newRow("fraction") << QByteArray("0.5") << false << -1;
    QTest::newRow("beyond int") << QByteArray("1e10") << false << -1;
    QTest::newRow("object with fractional code") << QByteArray(R"({"errorcode":0.25})") << false << -1;
    QTest::newRow("whole number written as fraction") << QByteArray("3.0") << false << 3;
}

void TestContentSource::numberResults()
{
    QFETCH(QByteArray, result);
    QFETCH(bool, asError);
    QFETCH(int, expected);

    // Captured by value, because the handler runs on a server thread.
    m_server->setHandler([result, asError](const RecordedRequest &r) {
        if (asError)
            return TestHttpServer::rpcError(r, -32602, QStringLiteral("Invalid params"));
        // The array makes a bare value parseable as a document: 5 becomes [5], and element 0 is
        // taken out again.
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + result + "]");
        return TestHttpServer::rpcResult(r, wrapped.array().at(0));
    });
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("exp_removeFinger"), QJsonObject()), expected);
    if (asError)
        QVERIFY(serverTestLog().contains(QStringLiteral("Err: Invalid params (-32602)")));
}

// A result that isn't an object, here 7, still counts as success but empties the caller's object.
// An error response returns false and leaves the object untouched.
void TestContentSource::objectResults()
{
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 7); });
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    QJsonObject result;
    result.insert(QStringLiteral("old"), 1);
    QVERIFY(source->sendSimpleBlockingRequest(QStringLiteral("m"), QJsonObject(), result));
    QVERIFY(result.isEmpty());

    m_server->setHandler(
        [](const RecordedRequest &r) { return TestHttpServer::rpcError(r, 1, QStringLiteral("x")); });
    result.insert(QStringLiteral("kept"), 1);
    QVERIFY(!source->sendSimpleBlockingRequest(QStringLiteral("m"), QJsonObject(), result));
    QCOMPARE(result.value(QStringLiteral("kept")).toInt(), 1);
}

void TestContentSource::asyncRequestEndsInReady()
{
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 9); });
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    QSignalSpy ready(source.get(), &ContentSource::ready);
    source->sendRequest(QStringLiteral("m"), QJsonObject());
    // wait() counts only signals that arrive while it runs, so ready must come from the event loop
    // and not from inside sendRequest().
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.first().first().value<QJsonRpcMessage>().result().toInt(), 9);
}

// The source is created before the address and country change, so the request reaches the second
// server only if the endpoint is looked up after creation.
void TestContentSource::endpointFollowsCountry()
{
    TestHttpServer second;
    second.setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 0); });
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 0); });
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    AppConfig::instance()->setValue(QStringLiteral("server/address_ru"), second.baseUrl());
    NetworkManager::instance()->setCountry(QStringLiteral("ru"));
    QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("m"), QJsonObject()), 0);
    QCOMPARE(second.requests().size(), 1);
    QCOMPARE(m_server->requests().size(), 0);
    // init() restores the country but not this key, which would otherwise keep naming a server
    // that is gone after this test.
    AppConfig::instance()->remove(QStringLiteral("server/address_ru"));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
}

QTEST_MAIN(TestContentSource)
#include "tst_contentsource.moc"
