/*
 * Checks the text that meditationDataText() builds from three series: area, intensity and entropy.
 * records() turns each data row's plain numbers and labels into series with series() and compares
 * the whole text, so the order of records and the number format count as well. Labels are given to
 * the area series only, and a row with unequal lengths expects an empty text. timesPast2038() sets
 * the sample times by hand to cover the upper half of the unsigned range.
 */
#include "meditationdatatext.h"

#include <QtTest>

// The meditation data text sent to the account server: four fields per sample, label records,
// lengths that do not match, and label texts that try to end or add records.
class TestMeditationDataText : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void timesPast2038();
};

namespace {

// Builds a series with one sample per second; the times start at 1700000000, which is why the
// expected texts begin with that number.
QVector<LinePlotValue> series(const QVector<double> &values, const QStringList &labels = {})
{
    QVector<LinePlotValue> list;
    for (int i = 0; i < values.size(); ++i) {
        LinePlotValue value;
        value.value = values.at(i);
        value.time = 1700000000 + i;
        // value(i) gives an empty string past the end of the list, so a short or missing label
        // list leaves the remaining samples unlabelled.
        value.label = labels.value(i);
        list.append(value);
    }
    return list;
}

} // namespace

void TestMeditationDataText::records_data()
{
    QTest::addColumn<QVector<double>>("area");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QVector<double>>("intensity");
    QTest::addColumn<QVector<double>>("entropy");
    QTest::addColumn<QString>("text");
    // Values are written with six significant digits: 1234.5678 becomes 1234.57 and 0.123456789
    // becomes 0.123457. The label record follows its sample and names it by index, 1, not by time.
    QTest::newRow("two samples, one label")
        << QVector<double> { 1234.5678, 2000 } << QStringList { QString(), QStringLiteral("start") }
        << QVector<double> { 101.25, 99 } << QVector<double> { 0.123456789, 1.5 }
        << QStringLiteral("!expdatasplitter!1700000000;1234.57;101.25;0.123457"
                          "!expdatasplitter!1700000001;2000;99;1.5!expdatasplitter!lbl;1;start");
    QTest::newRow("empty label is no label")
        << QVector<double> { 1 } << QStringList { QStringLiteral("") } << QVector<double> { 2 }
        << QVector<double> { 3 } << QStringLiteral("!expdatasplitter!1700000000;1;2;3");
    // Traced: dropping ";" leaves "ab!expdatasplitter!99111!expdatasplitter_int!c", and dropping
    // both separators then leaves "ab99111c", a single harmless field.
    QTest::newRow("label cannot add records")
        << QVector<double> { 1 }
        << QStringList { QStringLiteral("a;b!expdatasplitter!99;1;1;1!expdatasplitter_int!c") }
        << QVector<double> { 2 } << QVector<double> { 3 }
        << QStringLiteral("!expdatasplitter!1700000000;1;2;3!expdatasplitter!lbl;0;ab99111c");
    // Nothing is left of this label, so it counts as empty and no lbl record is written.
    QTest::newRow("a label of separators only is dropped")
        << QVector<double> { 1 } << QStringList { QStringLiteral(";!expdatasplitter!") }
        << QVector<double> { 2 } << QVector<double> { 3 }
        << QStringLiteral("!expdatasplitter!1700000000;1;2;3");
    // ";" goes before the separators: removed afterwards, it would join a label's pieces into one.
    QTest::newRow("separator split by ';' at the start")
        << QVector<double> { 1, 4 } << QStringList { QStringLiteral("!expdata;splitter!a") }
        << QVector<double> { 2, 5 } << QVector<double> { 3, 6 }
        << QStringLiteral("!expdatasplitter!1700000000;1;2;3!expdatasplitter!lbl;0;a"
                          "!expdatasplitter!1700000001;4;5;6");
    // Without its ";" the label would end in "!expdatasplitter", and the first "!" of the next
    // record would complete a separator one mark too early. The expected label is therefore just
    // "a".
    QTest::newRow("separator split by ';' at the end")
        << QVector<double> { 1, 4 } << QStringList { QStringLiteral("a!expdata;splitter") }
        << QVector<double> { 2, 5 } << QVector<double> { 3, 6 }
        << QStringLiteral("!expdatasplitter!1700000000;1;2;3!expdatasplitter!lbl;0;a"
                          "!expdatasplitter!1700000001;4;5;6");
    // Dropping ";" joins the pieces into "!expdatasplitter_int!", which must then be removed as
    // well, leaving "b".
    QTest::newRow("field separator split by ';'")
        << QVector<double> { 1, 4 } << QStringList { QStringLiteral("b;!expdatasplitter_;int!") }
        << QVector<double> { 2, 5 } << QVector<double> { 3, 6 }
        << QStringLiteral("!expdatasplitter!1700000000;1;2;3!expdatasplitter!lbl;0;b"
                          "!expdatasplitter!1700000001;4;5;6");
    // Two samples against one entropy value: no partial text, but an empty one.
    QTest::newRow("entropy shorter") << QVector<double> { 1, 2 } << QStringList() << QVector<double> { 2, 3 }
                                     << QVector<double> { 3 } << QString();
    QTest::newRow("intensity shorter") << QVector<double> { 1, 2 } << QStringList() << QVector<double> { 2 }
                                       << QVector<double> { 3, 4 } << QString();
    QTest::newRow("empty recording") << QVector<double>() << QStringList() << QVector<double>()
                                     << QVector<double>() << QString();
}

void TestMeditationDataText::records()
{
    QFETCH(QVector<double>, area);
    QFETCH(QStringList, labels);
    QFETCH(QVector<double>, intensity);
    QFETCH(QVector<double>, entropy);
    QFETCH(QString, text);
    // A label reaches the text through the area series alone.
    QCOMPARE(meditationDataText(series(area, labels), series(intensity), series(entropy)), text);
}

// Sample times are the recorder's unsigned 32-bit seconds: past 2038-01-19 they are written as
// the same unsigned numbers, as the server reads them.
void TestMeditationDataText::timesPast2038()
{
    QVector<LinePlotValue> area = series({ 1, 4 });
    // 0x80000000 is 2147483648, the first value a signed 32-bit number cannot hold, and 0xffffffff
    // is 4294967295, the last unsigned one. A signed conversion would print both as negative.
    area[0].time = 0x80000000u;
    area[1].time = 0xffffffffu;
    // These two series keep their times from 1700000000, so the expected text also shows that the
    // time field comes from the area series.
    QVector<LinePlotValue> intensity = series({ 2, 5 });
    QVector<LinePlotValue> entropy = series({ 3, 6 });
    QCOMPARE(meditationDataText(area, intensity, entropy),
             QStringLiteral("!expdatasplitter!2147483648;1;2;3!expdatasplitter!4294967295;4;5;6"));
}

// No widgets are used here, so a run needs no display.
QTEST_GUILESS_MAIN(TestMeditationDataText)
#include "tst_meditationdatatext.moc"
