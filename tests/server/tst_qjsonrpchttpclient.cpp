/*
 * Checks a JSON-RPC client over HTTP against a local test server: what it puts on the wire and in
 * the log, and how it turns good, broken, late, missing and oversized replies into a response or
 * an error message. One server serves the whole run, while each test gets a new network manager
 * and client aimed at it and an empty list of recorded requests. The server's handler is not reset
 * in between, so a test that expects an answer installs its own before sending.
 */
#include "qjsonrpchttpclient.h"
#include "replysizelimit.h"
#include "testhttpserver.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QtTest>

namespace {

using Answerer = std::function<HttpAnswer(const RecordedRequest &)>;

} // namespace

// Lets a test data column hold a function. The macro has to stand at global scope, so it cannot
// move into the namespace above.
Q_DECLARE_METATYPE(Answerer)

class TestQJsonRpcHttpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void framing();
    void answers_data();
    void answers();
    void timedOutRequestIsAborted();
    void progressKeepsSlowUploadAlive();
    void unreachableServerFailsBeforeTimeout();
    void emptyEndpoint();
    void asyncReplyFinishes();
    void oversizedReplyStopsReading_data();
    void oversizedReplyStopsReading();

private:
    QJsonRpcMessage request(const QString &method = QStringLiteral("m")) const;

    QTemporaryDir m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<QJsonRpcHttpClient> m_client;
};

QJsonRpcMessage TestQJsonRpcHttpClient::request(const QString &method) const
{
    QJsonObject params;
    // A marker that is easy to search for: framing looks for it in the log to prove that the login
    // data is left out.
    params.insert(QStringLiteral("logindata"), QStringLiteral("SECRETLOGINDATA"));
    params.insert(QStringLiteral("value"), 42);
    return QJsonRpcMessage::createRequest(method, params);
}

void TestQJsonRpcHttpClient::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<TestHttpServer>();
    // Needs the server's base URL, so the server is created first.
    initServerTestEnvironment(m_dir.path(), m_server->baseUrl());
}

void TestQJsonRpcHttpClient::init()
{
    // framing expects exactly one recorded request, so those of earlier tests have to go.
    m_server->clearRequests();
    m_manager = std::make_unique<QNetworkAccessManager>();
    m_client = std::make_unique<QJsonRpcHttpClient>(m_manager.get());
    m_client->setEndPoint(QUrl(m_server->baseUrl() + QStringLiteral("/nuvo/rpc.php")));
}

void TestQJsonRpcHttpClient::framing()
{
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 0); });
    const QJsonRpcMessage sent = request(QStringLiteral("exp_calcExp"));
    const QJsonRpcMessage answer = m_client->sendMessageBlocking(sent, 5000);
    QCOMPARE(answer.type(), QJsonRpcMessage::Response);
    QCOMPARE(answer.result().toInt(), 0);

    const QList<RecordedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    const RecordedRequest &r = requests.first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QByteArray("/nuvo/rpc.php"));
    QCOMPARE(r.headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(r.headers.value("accept"), QByteArray("application/json-rpc"));
    QVERIFY(!r.headers.contains("authorization"));
    // Indented UTF-8 JSON of the whole message.
    QVERIFY(r.body.contains("\n    \""));
    // Compares parsed objects, so key order and spacing play no part, but the id and all
    // parameters must match.
    QCOMPARE(r.json(), sent.toObject());

    // The log has the exchange, never the secret.
    const QString log = serverTestLog();
    QVERIFY(log.contains(QStringLiteral("sending: ")));
    QVERIFY(log.contains(QStringLiteral("received: ")));
    QVERIFY(log.contains(QStringLiteral("exp_calcExp")));
    // The method name of the same message is in the log, so the message was written there with
    // this value withheld, not skipped altogether.
    QVERIFY(!log.contains(QStringLiteral("SECRETLOGINDATA")));
}

void TestQJsonRpcHttpClient::answers_data()
{
    QTest::addColumn<Answerer>("answerer");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    // Only the start of the expected text, as answers() compares with startsWith(). Code and
    // message are ignored in rows that expect a response.
    QTest::addColumn<QString>("message");

    QTest::newRow("object result") << Answerer([](const RecordedRequest &r) {
        QJsonObject result;
        result.insert(QStringLiteral("errorcode"), 0);
        return TestHttpServer::rpcResult(r, result);
    }) << int(QJsonRpcMessage::Response)
                                   << 0 << QString();
    // A usable JSON-RPC error in the body wins over the HTTP status: the caller sees -32601 from
    // the server and not the client's general -32603.
    QTest::newRow("server error with http 500") << Answerer([](const RecordedRequest &r) {
        HttpAnswer a = TestHttpServer::rpcError(r, -32601, QStringLiteral("Method not found"));
        a.status = 500;
        return a;
    }) << int(QJsonRpcMessage::Error) << -32601 << QStringLiteral("Method not found");
    QTest::newRow("html page with 200") << Answerer([](const RecordedRequest &) {
        return HttpAnswer { 200, "<html>maintenance</html>", "text/html" };
    }) << int(QJsonRpcMessage::Error) << -32700
                                        << QStringLiteral("unable to process incoming JSON data");
    QTest::newRow("empty body") << Answerer([](const RecordedRequest &) {
        return HttpAnswer { 200, "" };
    }) << int(QJsonRpcMessage::Error)
                                << -32700 << QStringLiteral("unable to process incoming JSON data");
    // Valid JSON with the right id, but neither result nor error, is handled like a body that
    // cannot be parsed.
    QTest::newRow("object that answers nothing") << Answerer([](const RecordedRequest &r) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), r.json().value(QStringLiteral("id")));
        return HttpAnswer { 200, QJsonDocument(o).toJson() };
    }) << int(QJsonRpcMessage::Error) << -32700 << QStringLiteral("unable to process incoming JSON data");
    // Qt's parser would take the last "result" (and leak the first): the answer fails instead.
    QTest::newRow("repeated key") << Answerer([](const RecordedRequest &r) {
        const QByteArray id = QByteArray::number(r.json().value(QStringLiteral("id")).toInt());
        return HttpAnswer {
            200, R"({"jsonrpc":"2.0","id":)" + id + R"(,"result":[1,2,3],"result":{"errorcode":0}})"
        };
    }) << int(QJsonRpcMessage::Error)
                                  << -32700 << QStringLiteral("unable to process incoming JSON data");
    // With status 200 such a body gives -32700. Here the HTTP status has already failed, so once
    // the body is refused the HTTP error is reported, as -32603.
    QTest::newRow("repeated key with http 500") << Answerer([](const RecordedRequest &r) {
        const QByteArray id = QByteArray::number(r.json().value(QStringLiteral("id")).toInt());
        return HttpAnswer {
            500, R"({"jsonrpc":"2.0","id":)" + id + R"(,"error":{"code":-32601,"message":"a","message":"b"}})"
        };
    }) << int(QJsonRpcMessage::Error) << -32603 << QStringLiteral("error with http request: ");
    QTest::newRow("wrong id") << Answerer([](const RecordedRequest &r) {
        RecordedRequest other = r;
        // The reply takes its id from the request it is given, so a copy with id 999999 produces
        // an otherwise correct answer to a request that was not sent.
        QJsonObject o = r.json();
        o.insert(QStringLiteral("id"), 999999);
        other.body = QJsonDocument(o).toJson();
        return TestHttpServer::rpcResult(other, 0);
    }) << int(QJsonRpcMessage::Error)
                              << -32603 << QStringLiteral("invalid response id");
    // The 203 in the expected text is Qt's QNetworkReply::ContentNotFoundError, the network error
    // for HTTP status 404, and not an HTTP status itself.
    QTest::newRow("http 404 without json") << Answerer([](const RecordedRequest &) {
        return HttpAnswer { 404, "not here", "text/plain" };
    }) << int(QJsonRpcMessage::Error) << -32603
                                           << QStringLiteral("error with http request: 203 (");
}

void TestQJsonRpcHttpClient::answers()
{
    QFETCH(Answerer, answerer);
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(QString, message);

    m_server->setHandler(answerer);
    QSignalSpy received(m_client.get(), &QJsonRpcHttpClient::messageReceived);
    const QJsonRpcMessage sent = request();
    const QJsonRpcMessage answer = m_client->sendMessageBlocking(sent, 5000);
    QCOMPARE(int(answer.type()), type);
    // Holds for the error rows too: even an error made by the client carries the id of the
    // request, so the caller can match the two.
    QCOMPARE(answer.id(), sent.id());
    if (type == QJsonRpcMessage::Error) {
        QCOMPARE(answer.errorCode(), code);
        QVERIFY2(answer.errorMessage().startsWith(message), qPrintable(answer.errorMessage()));
    }
    // A message with a foreign id is still announced through messageReceived, although the
    // blocking caller gets an error for it.
    if (QByteArray(QTest::currentDataTag()) == "wrong id")
        QCOMPARE(received.count(), 1);
}

void TestQJsonRpcHttpClient::timedOutRequestIsAborted()
{
    m_server->setHandler([](const RecordedRequest &r) {
        HttpAnswer a = TestHttpServer::rpcResult(r, 0);
        // The three times depend on each other: the client gives up after 300 ms, the answer is
        // due after 3000 ms, and the check below 2500 ms proves that the client did not wait for
        // it.
        a.delayMs = 3000;
        return a;
    });
    QSignalSpy received(m_client.get(), &QJsonRpcHttpClient::messageReceived);
    QElapsedTimer clock;
    clock.start();
    const QJsonRpcMessage cancelled = request();
    const QJsonRpcMessage answer = m_client->sendMessageBlocking(cancelled, 300);
    QVERIFY(clock.elapsed() < 2500);
    QCOMPARE(answer.type(), QJsonRpcMessage::Error);
    QCOMPARE(answer.errorCode(), -32100);
    QCOMPARE(answer.errorMessage(), QStringLiteral("request timed out"));
    // The late answer never arrives anywhere: the request was cancelled. Once the server has
    // written it, a second request's answer is the sentinel: the late one would not come later.
    const int written = m_server->writtenAnswers();
    // The count was read before the late answer was due, so a higher value means that this answer
    // has been written. The handler may be replaced only after that.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->writtenAnswers() > written, 30000);
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 1); });
    const QJsonRpcMessage sentinel = request();
    QCOMPARE(m_client->sendMessageBlocking(sentinel, 30000).type(), QJsonRpcMessage::Response);
    // The sentinel's own message may be in the list; only the id of the cancelled request must be
    // absent.
    for (const QList<QVariant> &message : qAsConst(received))
        QVERIFY(message.first().value<QJsonRpcMessage>().id() != cancelled.id());
}

void TestQJsonRpcHttpClient::progressKeepsSlowUploadAlive()
{
    // The answer itself comes quickly; a long body exercises the upload-progress restart path.
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 1); });
    QJsonObject params;
    // 4 * 1024 * 1024 characters make a body of just over 4 MiB.
    params.insert(QStringLiteral("exppic"), QString(4 * 1024 * 1024, QLatin1Char('A')));
    const QJsonRpcMessage answer
        = m_client->sendMessageBlocking(QJsonRpcMessage::createRequest(QStringLiteral("big"), params), 5000);
    QCOMPARE(answer.type(), QJsonRpcMessage::Response);
    QCOMPARE(answer.result().toInt(), 1);
    // Looks for a run of 200 characters and not for the whole value, so a long excerpt in the log
    // would fail the test as well.
    QVERIFY(!serverTestLog().contains(QString(200, QLatin1Char('A'))));
}

void TestQJsonRpcHttpClient::unreachableServerFailsBeforeTimeout()
{
    // Listening briefly makes the system pick a free port. Once the probe is closed nothing
    // listens there, and a connection is refused instead of left hanging.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    // The query holds made-up credentials because Qt's network error texts can quote the URL; the
    // last check makes sure that they do not reach the error message.
    m_client->setEndPoint(QUrl(QStringLiteral("http://127.0.0.1:%1/nuvo/rpc.php?login=x&pass=y").arg(port)));
    QElapsedTimer clock;
    clock.start();
    const QJsonRpcMessage answer = m_client->sendMessageBlocking(request(), 20000);
    QVERIFY(clock.elapsed() < 10000);
    // -32603 marks a failed HTTP request; a timeout would have given -32100, as in
    // timedOutRequestIsAborted.
    QCOMPARE(answer.errorCode(), -32603);
    QVERIFY(answer.errorMessage().startsWith(QStringLiteral("error with http request: ")));
    QVERIFY2(!answer.errorMessage().contains(QStringLiteral("pass=")), qPrintable(answer.errorMessage()));
}

void TestQJsonRpcHttpClient::emptyEndpoint()
{
    m_client->setEndPoint(QUrl());
    QVERIFY(!m_client->isValid());
    // Without an endpoint the asynchronous call has no reply object to return, so its callers must
    // check for null. The blocking call returns an error message instead.
    QCOMPARE(m_client->sendMessage(request()), nullptr);
    const QJsonRpcMessage answer = m_client->sendMessageBlocking(request(), 60000);
    QCOMPARE(answer.type(), QJsonRpcMessage::Error);
    QVERIFY(serverTestLog().contains(QStringLiteral("invalid endpoint specified")));
}

void TestQJsonRpcHttpClient::asyncReplyFinishes()
{
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 5); });
    // The caller owns the reply, so the test deletes it through the unique_ptr.
    std::unique_ptr<QJsonRpcServiceReply> reply(m_client->sendMessage(request()));
    QVERIFY(reply);
    // Connecting after the send is early enough: the answer can only be processed once wait() runs
    // the event loop.
    QSignalSpy finished(reply.get(), &QJsonRpcServiceReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->response().result().toInt(), 5);
}

void TestQJsonRpcHttpClient::oversizedReplyStopsReading_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");

    QTest::newRow("announced length") << int(HttpAnswer::Whole) << 200;
    // With no length announced, the client cannot refuse the reply from its headers and has to
    // count the bytes as they arrive.
    QTest::newRow("no length, streamed") << int(HttpAnswer::ChunkedNoLength) << 200;
    // The limit applies to the body of an HTTP error as well, which is also read in search of a
    // JSON-RPC error.
    QTest::newRow("error status") << int(HttpAnswer::Whole) << 500;
}

void TestQJsonRpcHttpClient::oversizedReplyStopsReading()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    // A well-formed answer, only larger than the bound: read whole, it would be taken.
    m_server->setHandler([mode, status](const RecordedRequest &r) {
        HttpAnswer a = TestHttpServer::rpcResult(r, QStringLiteral("x"));
        // Swapping the one-letter result afterwards keeps the id and the JSON valid. The new
        // string has 67108864 + 1024 = 67109888 characters, so size is the only reason to refuse
        // the reply.
        a.body.replace("\"x\"", "\"" + QByteArray(ReplySizeLimit::RpcReplyBytes + 1024, 'x') + "\"");
        a.mode = HttpAnswer::Mode(mode);
        a.chunkSize = 1 << 20;
        a.status = status;
        return a;
    });
    QSignalSpy received(m_client.get(), &QJsonRpcHttpClient::messageReceived);
    const QJsonRpcMessage sent = request();
    const QJsonRpcMessage answer = m_client->sendMessageBlocking(sent, 120000);
    QCOMPARE(answer.type(), QJsonRpcMessage::Error);
    QCOMPARE(answer.errorCode(), -32603);
    QVERIFY2(answer.errorMessage().contains(QStringLiteral("the reply is larger than 67108864 bytes")),
             qPrintable(answer.errorMessage()));
    // Unlike an answer with a wrong id, a reply that was cut off is not announced at all.
    QCOMPARE(received.count(), 0);
    QVERIFY(serverTestLog().contains(QStringLiteral("the reply is larger than")));

    // The next request is answered as usual.
    m_server->setHandler([](const RecordedRequest &r) { return TestHttpServer::rpcResult(r, 3); });
    // Uses the same client and manager, so dropping the large reply must not leave the connection
    // handling stuck.
    QCOMPARE(m_client->sendMessageBlocking(request(), 30000).result().toInt(), 3);
}

QTEST_MAIN(TestQJsonRpcHttpClient)
#include "tst_qjsonrpchttpclient.moc"
