/*
 * Holds the relay's frame coding to its rules: what encode() writes, decode() gives back
 * unchanged, and a text that is no valid frame comes back as an empty object with an error text.
 * It also checks jsonInteger(), which tells by its return value whether a JSON value is a whole
 * number within range and hands the number out through a pointer. Two of the tests read their
 * cases from tables, and none depends on another.
 */
#include "jsoninteger.h"
#include "relayframe.h"

#include <QtTest>

// The relay's frame format and the whole-number check every side applies to outside numbers.
class TestRelayFrame : public QObject
{
    Q_OBJECT

private slots:
    void roundTripIsUtf8();
    void decodeRefuses_data();
    void decodeRefuses();
    void sizeBound();
    void integers_data();
    void integers();
};

void TestRelayFrame::roundTripIsUtf8()
{
    // The name mixes characters of one, two, three and four UTF-8 bytes; the last is a surrogate
    // pair in a QString, so work on single QChars would split it.
    const QJsonObject frame { { QStringLiteral("login"),
                                QStringLiteral("J\u00fcrgen \u6d4b\u8bd5 \U0001F600") } };
    const QString text = RelayFrame::encode(frame);
    QVERIFY(text.contains(QStringLiteral("J\u00fcrgen \u6d4b\u8bd5 \U0001F600")));
    QCOMPARE(RelayFrame::decode(text), frame);
}

void TestRelayFrame::decodeRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("repeated key") << QStringLiteral("{\"a\":[1],\"a\":1}");
    QTest::newRow("escaped repeat") << QStringLiteral("{\"a\":1,\"\\u0061\":2}");
    // Valid JSON, yet refused, because a frame has to be an object.
    QTest::newRow("array") << QStringLiteral("[1]");
    QTest::newRow("broken") << QStringLiteral("{\"command\":");
    QTest::newRow("empty") << QString();
}

void TestRelayFrame::decodeRefuses()
{
    QFETCH(QString, text);
    QString error;
    QVERIFY(RelayFrame::decode(text, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestRelayFrame::sizeBound()
{
    // A full read in Base64 fits; the bound counts UTF-8 bytes, not characters.
    const QString picture = QString::fromLatin1(QByteArray(RelayFrame::maxReadBytes, '\xff').toBase64());
    QJsonObject frame { { QStringLiteral("command"), QStringLiteral("answer") },
                        { QStringLiteral("resourceId"), 9007199254740.0 },
                        { QStringLiteral("value"), picture } };
    QCOMPARE(RelayFrame::decode(RelayFrame::encode(frame)), frame);

    // The empty envelope is 8 characters, so maxBytes - 8 letters bring the text to exactly
    // maxBytes, which still decodes; one more letter is refused.
    const QString envelope = QStringLiteral("{\"v\":\"\"}");
    const QString fits
        = QStringLiteral("{\"v\":\"%1\"}").arg(QString(RelayFrame::maxBytes - envelope.size(), 'a'));
    QVERIFY(!RelayFrame::decode(fits).isEmpty());
    const QString over
        = QStringLiteral("{\"v\":\"%1\"}").arg(QString(RelayFrame::maxBytes - envelope.size() + 1, 'a'));
    QVERIFY(RelayFrame::decode(over).isEmpty());
    // Two-byte characters: half as many of them reach the bound.
    const QString wide = QStringLiteral("{\"v\":\"%1\"}").arg(QString(RelayFrame::maxBytes / 2, QChar(0xfc)));
    QString error;
    // The letters alone fill about maxBytes bytes and the envelope adds 8, while the text has
    // little more than half that many characters.
    QVERIFY(RelayFrame::decode(wide, &error).isEmpty());
    QCOMPARE(error, QStringLiteral("frame too long"));
}

void TestRelayFrame::integers_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("zero") << QJsonValue(0) << true << qint64(0);
    QTest::newRow("large") << QJsonValue(4e9) << true << qint64(4000000000LL);
    QTest::newRow("negative") << QJsonValue(-12) << true << qint64(-12);
    QTest::newRow("limit") << QJsonValue(9.0e15) << true << qint64(9000000000000000LL);
    // Doubles hold whole numbers exactly up to 2^53, about 9.007e15, so this is a true
    // 9000000000000002 that the range refuses, not a rounding effect.
    QTest::newRow("beyond limit") << QJsonValue(9.0e15 + 2) << false << qint64(0);
    QTest::newRow("huge") << QJsonValue(1e300) << false << qint64(0);
    QTest::newRow("negative huge") << QJsonValue(-1e300) << false << qint64(0);
    QTest::newRow("infinite") << QJsonValue(std::numeric_limits<double>::infinity()) << false << qint64(0);
    QTest::newRow("fraction") << QJsonValue(2.5) << false << qint64(0);
    QTest::newRow("text") << QJsonValue(QStringLiteral("3")) << false << qint64(0);
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false << qint64(0);
}

void TestRelayFrame::integers()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, ok);
    QFETCH(qint64, expected);
    qint64 out = 0;
    QCOMPARE(jsonInteger(value, &out), ok);
    // Refused rows expect 0, the value out started with.
    QCOMPARE(out, expected);
}

QTEST_APPLESS_MAIN(TestRelayFrame)
#include "tst_relayframe.moc"
