/*
 * Checks how JSON-RPC messages are read from bytes and how requests and their answers are built. A
 * data table feeds raw text through fromJson() and compares the resulting type, with Invalid
 * expected for the malformed shapes. The other tests build messages in code: two requests must
 * differ in id, and an answer made from a request must carry the id of that request, which lets a
 * caller match the two.
 */
#include "qjsonrpcmessage.h"

#include <QtTest>

class TestQJsonRpcMessage : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void requestsHaveOwnIds();
    void answersCarryTheRequestId();
};

void TestQJsonRpcMessage::parse_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("type");

    QTest::newRow("request") << QByteArray(R"({"jsonrpc":"2.0","id":3,"method":"m","params":{}})")
                             << int(QJsonRpcMessage::Request);
    QTest::newRow("notification") << QByteArray(R"({"jsonrpc":"2.0","method":"m"})")
                                  << int(QJsonRpcMessage::Notification);
    QTest::newRow("response") << QByteArray(R"({"jsonrpc":"2.0","id":3,"result":0})")
                              << int(QJsonRpcMessage::Response);
    // A null result is still a result, so the parser has to tell a key that is present with null
    // from a key that is absent.
    QTest::newRow("null result") << QByteArray(R"({"jsonrpc":"2.0","id":3,"result":null})")
                                 << int(QJsonRpcMessage::Response);
    QTest::newRow("error") << QByteArray(R"({"jsonrpc":"2.0","id":3,"error":{"code":-32601,"message":"x"}})")
                           << int(QJsonRpcMessage::Error);
    QTest::newRow("error without code")
        << QByteArray(R"({"id":3,"error":{"message":"x"}})") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("error not an object")
        << QByteArray(R"({"id":3,"error":"boom"})") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("method not a text")
        << QByteArray(R"({"id":3,"method":5})") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("empty object") << QByteArray("{}") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("array") << QByteArray("[1,2]") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("html") << QByteArray("<html>502</html>") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("empty") << QByteArray() << int(QJsonRpcMessage::Invalid);
    // A key given twice makes the message invalid instead of one value winning: here the result
    // could be read as [1] or as 0.
    QTest::newRow("repeated key") << QByteArray(R"({"jsonrpc":"2.0","id":3,"result":[1],"result":0})")
                                  << int(QJsonRpcMessage::Invalid);
    // The search for repeated keys goes below the top level: b is doubled inside a, which itself
    // sits inside result.
    QTest::newRow("repeated key deep inside")
        << QByteArray(R"({"jsonrpc":"2.0","id":3,"result":{"a":{"b":1,"b":2}}})")
        << int(QJsonRpcMessage::Invalid);
}

void TestQJsonRpcMessage::parse()
{
    QFETCH(QByteArray, json);
    QFETCH(int, type);
    const QJsonRpcMessage message = QJsonRpcMessage::fromJson(json);
    QCOMPARE(int(message.type()), type);
    // Ties isValid() to the type on each row, so it has to be false for Invalid and true for the
    // other four types.
    QCOMPARE(message.isValid(), type != QJsonRpcMessage::Invalid);
}

void TestQJsonRpcMessage::requestsHaveOwnIds()
{
    QJsonObject params;
    params.insert(QStringLiteral("a"), 1);
    const QJsonRpcMessage first = QJsonRpcMessage::createRequest(QStringLiteral("m"), params);
    const QJsonRpcMessage second = QJsonRpcMessage::createRequest(QStringLiteral("m"), params);
    // Qt reports JSON numbers as Double, so this asks for a numeric id rather than a text.
    QVERIFY(first.id().isDouble());
    QVERIFY(first.id() != second.id());
    QCOMPARE(first.toObject().value(QStringLiteral("jsonrpc")).toString(), QStringLiteral("2.0"));
    QCOMPARE(first.params().toObject(), params);
    // The written form parses back to the same message.
    QCOMPARE(QJsonRpcMessage::fromJson(first.toJson()), first);
}

void TestQJsonRpcMessage::answersCarryTheRequestId()
{
    const QJsonRpcMessage request = QJsonRpcMessage::createRequest(QStringLiteral("m"), QJsonObject());
    const QJsonRpcMessage response = request.createResponse(7);
    QCOMPARE(response.type(), QJsonRpcMessage::Response);
    QCOMPARE(response.id(), request.id());
    QCOMPARE(response.result().toInt(), 7);

    const QJsonRpcMessage error = request.createErrorResponse(-32100, QStringLiteral("request timed out"));
    QCOMPARE(error.type(), QJsonRpcMessage::Error);
    QCOMPARE(error.id(), request.id());
    QCOMPARE(error.errorCode(), -32100);
    QCOMPARE(error.errorMessage(), QStringLiteral("request timed out"));
    // No data was passed when the error was created, so the getter has to give null.
    QVERIFY(error.errorData().isNull());
}

QTEST_MAIN(TestQJsonRpcMessage)
#include "tst_qjsonrpcmessage.moc"
