/*
 * Feeds texts, addresses and JSON objects with secrets to redactSecrets, redactUrl and redactJson
 * and compares the results. Values of secret keys must become ***, long data must be shortened,
 * and everything around them must stay as it was. The text and address cases are tables of input
 * and expected output; the JSON case looks inside a nested message.
 */
#include "logredaction.h"

#include <QtTest>

class TestLogRedaction : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void url_data();
    void url();
    void json();
};

// Covers both notations in a log text, JSON members and key=value pairs, next to look-alikes that
// must stay.
void TestLogRedaction::text_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("json logindata")
        << QStringLiteral(
               "sending: {\n    \"logindata\": \"AwLx+9==\",\n    \"method\": \"user_getInfo\"\n} ")
        << QStringLiteral("sending: {\n    \"logindata\": \"***\",\n    \"method\": \"user_getInfo\"\n} ");
    // The value goes on after an escaped quote; stopping there would leave the rest of the
    // password in the log.
    QTest::newRow("json password with escaped quote")
        << QStringLiteral("{\"password\": \"a\\\"b\", \"x\": 1}")
        << QStringLiteral("{\"password\": \"***\", \"x\": 1}");
    // A bare number is replaced by a quoted ***, so the text remains valid JSON.
    QTest::newRow("json number value")
        << QStringLiteral("{\"pass\":12345}") << QStringLiteral("{\"pass\":\"***\"}");
    QTest::newRow("key case ignored")
        << QStringLiteral("{\"Password\": \"s\"}") << QStringLiteral("{\"Password\": \"***\"}");
    QTest::newRow("similar keys untouched") << QStringLiteral("{\"passport\": \"p\", \"login\": \"me\"}")
                                            << QStringLiteral("{\"passport\": \"p\", \"login\": \"me\"}");
    QTest::newRow("url query") << QStringLiteral("GET http://h/dl?login=me&pass=secret&expid=7")
                               << QStringLiteral("GET http://h/dl?login=me&pass=***&expid=7");
    // Here the key starts the text, with no ? or & before it. In "bypass" below, the same letters
    // follow other letters and do not count.
    QTest::newRow("form body") << QStringLiteral("pass=secret&type=1") << QStringLiteral("pass=***&type=1");
    QTest::newRow("query key that merely ends in pass")
        << QStringLiteral("?bypass=1") << QStringLiteral("?bypass=1");
    const QString longData(400, QLatin1Char('A'));
    // The first 32 characters stay, followed by the full length of 400.
    QTest::newRow("long Base64 shortened")
        << QStringLiteral("{\"image\": \"%1\"}").arg(longData)
        << QStringLiteral("{\"image\": \"%1...(400 chars)\"}").arg(QString(32, QLatin1Char('A')));
    QTest::newRow("short Base64 kept")
        << QStringLiteral("{\"image\": \"QUJD\"}") << QStringLiteral("{\"image\": \"QUJD\"}");
}

void TestLogRedaction::text()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(redactSecrets(input), expected);
}

void TestLogRedaction::url_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");
    // %26 is an encoded & inside the password, so the value must not end there. The other
    // parameters keep their encoding, as a%20b shows.
    QTest::newRow("pass in query") << QUrl(QStringLiteral("https://h/x?login=a%20b&pass=p%26q&type=2"))
                                   << QStringLiteral("https://h/x?login=a%20b&pass=***&type=2");
    // The password goes together with its colon, while the user name stays.
    QTest::newRow("user info password")
        << QUrl(QStringLiteral("https://u:secret@h/x")) << QStringLiteral("https://u@h/x");
    QTest::newRow("nothing secret") << QUrl(QStringLiteral("http://127.0.0.1:8765/rpc"))
                                    << QStringLiteral("http://127.0.0.1:8765/rpc");
}

void TestLogRedaction::url()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QCOMPARE(redactUrl(url), expected);
}

// The secret sits in an object inside an array inside the message, so redaction has to descend
// through both kinds of container. The picture shows that long strings are shortened here as well.
void TestLogRedaction::json()
{
    const QJsonObject message {
        { QStringLiteral("method"), QStringLiteral("login") },
        { QStringLiteral("params"),
          QJsonArray { QJsonObject { { QStringLiteral("logindata"), QStringLiteral("abc") },
                                     { QStringLiteral("picture"), QString(300, QLatin1Char('B')) } } } }
    };
    const QJsonObject redacted = redactJson(message);
    const QJsonObject inner = redacted.value(QStringLiteral("params")).toArray().first().toObject();
    QCOMPARE(inner.value(QStringLiteral("logindata")).toString(), QStringLiteral("***"));
    QCOMPARE(inner.value(QStringLiteral("picture")).toString(),
             QString(32, QLatin1Char('B')) + QStringLiteral("...(300 chars)"));
    QCOMPARE(redacted.value(QStringLiteral("method")).toString(), QStringLiteral("login"));
}

QTEST_MAIN(TestLogRedaction)
#include "tst_logredaction.moc"
