#pragma once

// A real HTTP server on 127.0.0.1 (cpp-httplib, own threads) for the client tests: every request
// is recorded and answered by the test's handler, which can delay the answer, cut the body short
// or send it in timed chunks without a length. Handlers run on server threads.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

struct RecordedRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QString, QString> query; // decoded by the server
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QJsonObject json() const;
};

struct HttpAnswer
{
    enum Mode
    {
        Whole,
        Truncated,
        ChunkedNoLength,
        Paced
    };
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0;
    Mode mode = Whole;
    int chunkSize = 1024;
    int chunkDelayMs = 0;
};

class TestHttpServer
{
public:
    using Handler = std::function<HttpAnswer(const RecordedRequest &)>;

    TestHttpServer();
    ~TestHttpServer();

    int port() const;
    QString baseUrl() const;
    void setHandler(Handler handler);
    QList<RecordedRequest> requests() const;
    void clearRequests();
    // Answers that a delay or pacing cut short because the client went away.
    int abandonedAnswers() const;
    // Replies the server has finished writing, whether or not the client was still there.
    int writtenAnswers() const;

    // A JSON-RPC answer to the recorded request, echoing its id.
    static HttpAnswer rpcResult(const RecordedRequest &request, const QJsonValue &result);
    static HttpAnswer rpcError(const RecordedRequest &request, int code, const QString &message);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Points AppConfig and the program log at a fresh folder and the server address at the test server.
void initServerTestEnvironment(const QString &folder, const QString &serverUrl);
// The program log's text so far.
QString serverTestLog();
