/*
 * Checks the guard that refuses JSON text in which one object repeats a key, and the parser that
 * sits on top of it. A table feeds check(), where an empty answer means acceptance; two further
 * tests call parse() and look at both the document and the error text. The tests share no state
 * and may run in any order.
 */
#include "jsonguard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

class tst_JsonGuard : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void parseGivesQtsDocumentOrTheReason();
    void deepNestingIsRefusedWithoutRecursion();
};

void tst_JsonGuard::check_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plain object") << QByteArray(R"({"a":1,"b":[1,2],"c":{"a":2}})") << true;
    QTest::newRow("repeated key") << QByteArray(R"({"a":[1],"a":1})") << false;
    QTest::newRow("repeated key nested") << QByteArray(R"({"x":{"a":1,"b":2,"a":3}})") << false;
    QTest::newRow("repeated key in array item") << QByteArray(R"([{"a":1},{"a":1,"a":2}])") << false;
    QTest::newRow("same key in sibling objects") << QByteArray(R"([{"a":1},{"a":2}])") << true;
    QTest::newRow("escaped spelling of the same key") << QByteArray(R"({"a":1,"\u0061":2})") << false;
    QTest::newRow("escaped quote in key") << QByteArray(R"({"a\"b":1,"a":2})") << true;
    QTest::newRow("escaped backslash before quote") << QByteArray(R"({"a\\":1,"a\\":2})") << false;
    QTest::newRow("value equal to a key") << QByteArray(R"({"a":"a","b":"a"})") << true;
    QTest::newRow("strings in arrays are no keys") << QByteArray(R"({"a":["a","a"]})") << true;
    QTest::newRow("key after nested object") << QByteArray(R"({"a":{"b":1},"b":2,"a":3})") << false;
    QTest::newRow("braces inside strings") << QByteArray(R"({"a":"{\"a\":1}","b":"}"})") << true;
    QTest::newRow("unicode keys") << QByteArray(u8R"({"Jürgen":1,"J\u00fcrgen":2})") << false;
    // The check looks for repeats and leaves broken syntax to parse(), which refuses a cut-off
    // text further down.
    QTest::newRow("truncated text") << QByteArray(R"({"a":1,"b)") << true;
    QTest::newRow("truncated repeat") << QByteArray(R"({"a":1,"a)") << false;
}

void tst_JsonGuard::check()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    QCOMPARE(JsonGuard::check(json).isEmpty(), accepted);
}

void tst_JsonGuard::parseGivesQtsDocumentOrTheReason()
{
    QString error;
    const QJsonDocument good = JsonGuard::parse(R"({"method":"x","params":[1,"two"]})", &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(good.object().value("params").toArray().at(1).toString(), QStringLiteral("two"));

    QVERIFY(JsonGuard::parse(R"({"a":1,"a":2})", &error).isNull());
    QVERIFY2(error.contains("\"a\""), qPrintable(error));

    QVERIFY(JsonGuard::parse(R"({"a":)", &error).isNull());
    QVERIFY(!error.isEmpty());
}

void tst_JsonGuard::deepNestingIsRefusedWithoutRecursion()
{
    // The brackets balance, so depth is the one reason to refuse this text.
    const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
    QString error;
    QVERIFY(JsonGuard::parse(deep, &error).isNull());
    QVERIFY2(error.contains("deeper"), qPrintable(error));

    // Exactly maxDepth levels still pass: the limit itself is allowed.
    const QByteArray fine = QByteArray(JsonGuard::maxDepth, '[') + QByteArray(JsonGuard::maxDepth, ']');
    QVERIFY(JsonGuard::check(fine).isEmpty());
}

QTEST_GUILESS_MAIN(tst_JsonGuard)
#include "tst_jsonguard.moc"
