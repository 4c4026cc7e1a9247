/*
 * Checks a series from three sides: the statistics and bars kept while samples are appended,
 * deletion with its single undo step, and the Base64 text that stores the samples. Most tests
 * build a short series with makeSeries, whose consecutive times show which original sample ended
 * up where. The text format is pinned by literal bytes, by a Qt data stream written beside it, and
 * by a Python script run as a separate process in both directions. The Python tests need python3
 * on the path and LUMETRA_SOURCE_DIR set to find the script.
 */
#include "linedataset.h"

#include <QtTest>

#include <QBuffer>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

// The series of a line plot: statistics, bars of 300 samples, labels, one step of undo and the
// series text that scan files carry (checked against an independent reader in Python).
class TestLineDataSet : public QObject
{
    Q_OBJECT
private slots:
    void barsWhileAppending_data();
    void barsWhileAppending();
    void gapsAndMiddle();
    void deleteAndUndo();
    void deleteBeyondEndDropsUndo();
    void deleteEverythingAndUndo();
    void keepSelectionIsOneUndoStep_data();
    void keepSelectionIsOneUndoStep();
    void fillerTimes();
    void labels();
    void labelsLoseRecordSeparators();
    void fixedBlocks();
    void timesPast2038();
    void loadKeepsOrEmpties();
    void damagedTexts_data();
    void damagedTexts();
    void selectedRangeStream();
    void pythonReadsOurText();
    void weReadPythonText();

private:
    // Runs the helper script in the given mode, "decode" or "encode", on the input and returns its
    // trimmed output. The caller must check ok before using the result.
    static QString python(const QString &mode, const QByteArray &input, bool &ok);
};

// Sample i has the time firstTime + i and the value i % 7 + 0.5 * (i % 3), so sample 8 holds 1 + 1
// = 2. The values are whole or half numbers, which doubles add without rounding error, so sums can
// be compared directly.
static LineDataSet makeSeries(int count, int firstTime = 1000)
{
    LineDataSet set(QStringLiteral("s"), Qt::red, QString());
    for (int i = 0; i < count; ++i)
        set.addValue(i % 7 + 0.5 * (i % 3), firstTime + i);
    return set;
}

// One is added to both values because qFuzzyCompare works relative to its arguments and is of no
// use when one of them is zero.
static bool sameBars(const QVector<LinePlotBarValue> &a, const QVector<LinePlotBarValue> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!qFuzzyCompare(1 + a[i].value, 1 + b[i].value) || a[i].firstIndex != b[i].firstIndex
            || a[i].firstTime != b[i].firstTime || a[i].labels != b[i].labels)
            return false;
    return true;
}

// A bar opens with its first sample, so the number of bars is count / 300 rounded up: 901 samples
// give three full bars and a fourth with one sample.
void TestLineDataSet::barsWhileAppending_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bars");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("index 299 still in bar 0") << 300 << 1;
    QTest::newRow("index 300 opens bar 1") << 301 << 2;
    QTest::newRow("three and a bit") << 901 << 4;
}

void TestLineDataSet::barsWhileAppending()
{
    QFETCH(int, count);
    QFETCH(int, bars);
    LineDataSet set = makeSeries(count);
    QCOMPARE(set.bars().size(), bars);
    if (count > 300) {
        QCOMPARE(set.bars()[1].firstIndex, 300);
        QCOMPARE(set.bars()[1].firstTime, 1300u);
    }
    // The statistics kept up to date by appending are set aside, then recalcValues works them out
    // afresh from the samples. Both ways must agree, or a series would look different after an
    // edit.
    const QVector<LinePlotBarValue> appended = set.bars();
    const double lo = set.minValue(), hi = set.maxValue(), sum = set.sum();
    set.recalcValues();
    QVERIFY(sameBars(appended, set.bars()));
    QCOMPARE(set.minValue(), lo);
    QCOMPARE(set.maxValue(), hi);
    QCOMPARE(set.sum(), sum);
    if (count > 0) {
        double barSum = 0;
        // The first bar is the mean of the samples it really has, so a short series is divided by
        // its own count and not by 300.
        const int n = qMin(300, count);
        for (int i = 0; i < n; ++i)
            barSum += set.points()[i].value;
        QVERIFY(qFuzzyCompare(set.bars()[0].value, barSum / n));
    }
}

void TestLineDataSet::gapsAndMiddle()
{
    LineDataSet gaps;
    for (int i = 0; i < 5; ++i)
        gaps.addValue(LinePlotValue::GapValue, i);
    // A maximum below the minimum is how a series without a valid sample shows itself; sum, bar
    // and middle are then 0 and not the result of a division by zero.
    QVERIFY(gaps.maxValue() < gaps.minValue());
    QVERIFY(!gaps.hasValidValue());
    QCOMPARE(gaps.sum(), 0.0);
    QCOMPARE(gaps.bars().constFirst().value, 0.0);
    QCOMPARE(gaps.getMiddle(), 0.0);

    LineDataSet mixed;
    mixed.addValue(2, 1);
    mixed.addValue(LinePlotValue::GapValue, 2);
    mixed.addValue(4, 3);
    // The gap counts neither in the sum nor in the divisor: (2 + 4) / 2 = 3, where dividing by all
    // three samples would give 2. It still keeps its place in getPoints.
    QCOMPARE(mixed.getMiddle(), 3.0);
    QCOMPARE(mixed.minValue(), 2.0);
    QCOMPARE(mixed.maxValue(), 4.0);
    QCOMPARE(mixed.bars().constFirst().value, 3.0);
    QCOMPARE(mixed.getPoints(), (QVector<double> { 2, LinePlotValue::GapValue, 4 }));
}

void TestLineDataSet::deleteAndUndo()
{
    LineDataSet set = makeSeries(10);
    const QVector<LinePlotValue> before = set.points();
    // The bounds may come in either order and both are included: 5 and 2 remove samples 2 to 5,
    // four of ten, so index 2 now holds the old sample 6 with time 1006.
    set.deletePoints(5, 2);
    QCOMPARE(set.count(), 6);
    QCOMPARE(set.points()[2].time, 1006u);
    QCOMPARE(set.undoPosition(), 2);
    QCOMPARE(set.undoPoints().size(), 4);
    set.undo();
    QCOMPARE(set.count(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(set.points()[i].time, before[i].time);
    // Position -1 means that nothing is stored for undo, and a further undo leaves the series
    // alone.
    QCOMPARE(set.undoPosition(), -1);
    set.undo();
    QCOMPARE(set.count(), 10);
}

void TestLineDataSet::deleteBeyondEndDropsUndo()
{
    LineDataSet set = makeSeries(10);
    set.deletePoints(0, 1);
    QVERIFY(set.canUndo());
    // The range lies wholly behind the last sample, so nothing is removed, yet the stored step is
    // dropped: the undo below does not bring back the two samples deleted before.
    set.deletePoints(20, 30);
    QCOMPARE(set.count(), 8);
    QVERIFY(!set.canUndo());
    set.undo();
    QCOMPARE(set.count(), 8);
}

void TestLineDataSet::deleteEverythingAndUndo()
{
    LineDataSet set = makeSeries(650);
    const double lo = set.minValue(), hi = set.maxValue(), sum = set.sum();
    const QVector<LinePlotBarValue> bars = set.bars();
    // An end far past the series is cut to the last sample. The emptied series goes back to its
    // inverted limits, minimum 1000000 and maximum -1000000, and undo must restore the statistics
    // and all three bars along with the samples.
    set.deletePoints(0, 10000);
    QCOMPARE(set.count(), 0);
    QCOMPARE(set.minValue(), 1000000.0);
    QCOMPARE(set.maxValue(), -1000000.0);
    QCOMPARE(set.sum(), 0.0);
    QVERIFY(set.bars().isEmpty());
    set.undo();
    QCOMPARE(set.count(), 650);
    QCOMPARE(set.minValue(), lo);
    QCOMPARE(set.maxValue(), hi);
    QCOMPARE(set.sum(), sum);
    QVERIFY(sameBars(bars, set.bars()));
}

// The second row passes its bounds in reverse, 9 before 5, and has to keep the same block as 5 to
// 9 would.
void TestLineDataSet::keepSelectionIsOneUndoStep_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("block 0..9 of 20") << 0 << 9;
    QTest::newRow("block 5..9 of 20") << 9 << 5;
    QTest::newRow("block 12..19 of 20") << 12 << 19;
    QTest::newRow("whole series") << 0 << 19;
}

void TestLineDataSet::keepSelectionIsOneUndoStep()
{
    QFETCH(int, from);
    QFETCH(int, to);
    LineDataSet set = makeSeries(20);
    const QVector<LinePlotValue> before = set.points();
    set.deleteOutside(from, to);
    const int lo = qMin(from, to), hi = qMax(from, to);
    QCOMPARE(set.count(), hi - lo + 1);
    QCOMPARE(set.points().constFirst().time, before[lo].time);
    QCOMPARE(set.points().constLast().time, before[hi].time);
    // Keeping 5 to 9 removes samples on both sides, 0 to 4 and 10 to 19. One undo must bring back
    // both parts, in order, and leave no second step behind.
    set.undo();
    QCOMPARE(set.count(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(set.points()[i].time, before[i].time);
    QVERIFY(!set.canUndo());
}

void TestLineDataSet::fillerTimes()
{
    LineDataSet set;
    // The second argument is the number of samples to add. Their times go on from the last sample
    // by one second each, and an empty series counts from 0, so its first filler gets time 1.
    set.addValues(5, 2);
    QCOMPARE(set.points()[0].time, 1u);
    QCOMPARE(set.points()[1].time, 2u);
    LineDataSet later;
    later.addValue(1, 1000);
    later.addValues(0, 3);
    QCOMPARE(later.count(), 4);
    QCOMPARE(later.points()[1].time, 1001u);
    QCOMPARE(later.points()[3].time, 1003u);
    QVERIFY(later.points()[3].label.isNull());
}

void TestLineDataSet::labels()
{
    LineDataSet empty;
    // Index -1 stands for the last sample; in an empty series there is none, so the call must do
    // nothing.
    empty.addLabel(QStringLiteral("x"), -1);
    QCOMPARE(empty.count(), 0);
    QVERIFY(empty.getLastValue() == nullptr);

    LineDataSet set = makeSeries(305);
    // Of 305 samples, indexes 300 to 304 belong to bar 1, so a label on the last sample shows up
    // there.
    set.addLabel(QStringLiteral("Start"), -1);
    set.addLabel(QStringLiteral("Again"), -1);
    QCOMPARE(set.getLabel(304), QStringLiteral("Again"));
    // The earlier label of the same sample stays in the bar's list.
    QCOMPARE(set.bars()[1].labels, (QStringList { QStringLiteral("Start"), QStringLiteral("Again") }));
    set.addLabel(QStringLiteral("Mid"), 10);
    QCOMPARE(set.bars()[0].labels, QStringList { QStringLiteral("Mid") });
    // Index 305 is one past the end and -2 is not the mark for the last sample, so both calls are
    // ignored and the count stays at two: samples 304 and 10.
    set.addLabel(QStringLiteral("No"), 305);
    set.addLabel(QStringLiteral("No"), -2);
    QCOMPARE(set.getNumLabels(), 2);
    QVERIFY(set.getLabel(999).isNull());
    // An empty label takes the label away: the sample no longer counts as labelled and its text
    // leaves the bar's list.
    set.addLabel(QString(""), 10);
    QCOMPARE(set.getNumLabels(), 1);
    QVERIFY(set.bars()[0].labels.isEmpty());
}

void TestLineDataSet::labelsLoseRecordSeparators()
{
    LineDataSet set = makeSeries(3);
    set.addLabel(QStringLiteral("a!expdatasplitter!b!expdatasplitter_int!c;d"), 1);
    QCOMPARE(set.getLabel(1), QStringLiteral("abc;d"));
    QCOMPARE(LineDataSet::cleanLabel(QStringLiteral("!expdatasplitter!!expdatasplitter!")), QString(""));
    // A null label must stay null, because the stored text writes null and empty labels
    // differently.
    QVERIFY(LineDataSet::cleanLabel(QString()).isNull());
}

void TestLineDataSet::fixedBlocks()
{
    LineDataSet set;
    QString text = QStringLiteral("old");
    set.saveToString(text);
    // The text is replaced, not appended to. An empty series is still a block: four zero bytes for
    // the count, in Base64.
    QCOMPARE(text, QStringLiteral("AAAAAA=="));
    QCOMPARE(QByteArray::fromBase64(text.toLatin1()), QByteArray(4, '\0'));

    set.addValue(1.0, 0);
    set.saveToString(text);
    const QByteArray block = QByteArray::fromBase64(text.toLatin1());
    // 4 bytes of count, then 8 of value, 4 of label length and 4 of time make 20. The length
    // ffffffff marks a null label, and all numbers are stored with the high byte first.
    QCOMPARE(block.size(), 20);
    QCOMPARE(block.toHex(),
             QByteArray("00000001"
                        "3ff0000000000000"
                        "ffffffff"
                        "00000000"));

    // Written the way the stored files were made: a Qt data stream, version 17, default order.
    QByteArray expected;
    QDataStream stream(&expected, QIODevice::WriteOnly);
    // The version is fixed so that the expected bytes do not depend on the default of the Qt the
    // test is built with.
    stream.setVersion(17);
    LineDataSet labelled = makeSeries(4, -5);
    // The clef lies outside the 16-bit range and takes two UTF-16 units, so it shows whether the
    // label is stored in units and not in characters.
    labelled.addLabel(QStringLiteral("Ünïcode 𝄞"), 1);
    labelled.addLabel(QString(""), 2);
    stream << qint32(labelled.count());
    for (const LinePlotValue &p : labelled.points())
        stream << p.value << p.label << p.time;
    labelled.saveToString(text);
    QCOMPARE(QByteArray::fromBase64(text.toLatin1()), expected);

    LineDataSet back;
    back.loadFromString(text);
    QCOMPARE(back.count(), 4);
    QCOMPARE(back.getLabel(1), QStringLiteral("Ünïcode 𝄞"));
    // Null and empty labels must survive the round trip apart from each other, although neither is
    // counted by getNumLabels.
    QVERIFY(back.getLabel(0).isNull());
    QVERIFY(!back.getLabel(2).isNull());
    QCOMPARE(back.getNumLabels(), 1);
    // The 32 bits of the time are read back as the recorder's unsigned seconds.
    QCOMPARE(back.points()[0].time, quint32(-5));
}

// The recorder writes sample times as unsigned 32-bit seconds: from 2038-01-19 03:14:08 UTC on
// they have the top bit set, and they stay times after that date when read back.
void TestLineDataSet::timesPast2038()
{
    LineDataSet set;
    set.addValue(1.0, 0x7fffffffu);
    set.addValue(2.0, 0x80000000u);
    set.addValue(3.0, 0xffffffffu);
    QString text;
    set.saveToString(text);
    const QByteArray block = QByteArray::fromBase64(text.toLatin1());
    QCOMPARE(block.right(4).toHex(), QByteArray("ffffffff"));
    // A sample without a label takes 16 bytes, and its time starts 12 bytes in, behind the value
    // and the label length. The first time is thus at byte 16 and the second at byte 32.
    QCOMPARE(block.mid(4 + 12, 4).toHex(), QByteArray("7fffffff"));
    QCOMPARE(block.mid(4 + 16 + 12, 4).toHex(), QByteArray("80000000"));

    QVector<LinePlotValue> points;
    QVERIFY(LineDataSet::decodeText(text, points));
    QCOMPARE(points.size(), 3);
    // Widening to 64 bits makes a sign error visible: read as signed, the second time would be
    // -2147483648.
    QCOMPARE(qint64(points[0].time), qint64(2147483647));
    QCOMPARE(qint64(points[1].time), qint64(2147483648));
    QCOMPARE(qint64(points[2].time), qint64(4294967295));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(points[1].time, Qt::UTC),
             QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8), Qt::UTC));

    LineDataSet back;
    back.loadFromString(text);
    QCOMPARE(qint64(back.bars().constFirst().firstTime), qint64(2147483647));
    // Filler samples go on counting past the top bit.
    LineDataSet filled;
    filled.addValue(0, 0x7fffffffu);
    filled.addValues(0, 1);
    QCOMPARE(qint64(filled.points().constLast().time), qint64(2147483648));
}

void TestLineDataSet::loadKeepsOrEmpties()
{
    LineDataSet set = makeSeries(5);
    set.setComments(QStringLiteral("c"));
    // A null text means there is nothing to load and leaves the samples as they are. A text with a
    // count of zero is a real, empty series: it clears samples, bars and undo, but not the name or
    // the comments.
    set.loadFromString(QString());
    QCOMPARE(set.count(), 5);
    // One sample is deleted first, so that there is an undo step for the next load to drop.
    set.deletePoints(0, 0);
    set.loadFromString(QStringLiteral("AAAAAA=="));
    QCOMPARE(set.count(), 0);
    QVERIFY(!set.canUndo());
    QVERIFY(set.bars().isEmpty());
    QCOMPARE(set.name(), QStringLiteral("s"));
    QCOMPARE(set.comments(), QStringLiteral("c"));
    // Characters outside the alphabet (line breaks of a mail program) are skipped.
    QString text;
    makeSeries(3).saveToString(text);
    text.insert(4, QStringLiteral("\r\n "));
    set.loadFromString(text);
    QCOMPARE(set.count(), 3);
}

void TestLineDataSet::damagedTexts_data()
{
    // Each row is a block that breaks off or contradicts itself. The intact one is 40 bytes long:
    // 4 for the count, 20 for the sample labelled "ab" and 16 for the one without a label.
    QTest::addColumn<QByteArray>("block");
    QByteArray good;
    {
        LineDataSet set = makeSeries(2);
        set.addLabel(QStringLiteral("ab"), 0);
        QString text;
        set.saveToString(text);
        good = QByteArray::fromBase64(text.toLatin1());
    }
    // Ten bytes hold the count and only six of the eight bytes of the first value.
    QTest::newRow("ends inside a value") << good.left(10);
    QTest::newRow("ends before the last time") << good.left(good.size() - 2);
    QByteArray odd = good;
    odd[15] = 3; // label length 3: not whole UTF-16 units
    QTest::newRow("odd label length") << odd;
    QByteArray longLabel = good;
    longLabel[12] = 0x7f; // label longer than the data
    QTest::newRow("label past the end") << longLabel;
    // The count promises far more samples than the 16 bytes behind it can hold.
    QTest::newRow("count of four billion") << QByteArray::fromHex("fffffff0"
                                                                  "3ff0000000000000"
                                                                  "ffffffff"
                                                                  "00000000");
    QTest::newRow("three bytes") << QByteArray::fromHex("000001");
}

void TestLineDataSet::damagedTexts()
{
    QFETCH(QByteArray, block);
    // The series starts with five samples to show that a damaged text empties it. Neither the old
    // samples nor those read before the damage may remain.
    LineDataSet set = makeSeries(5);
    set.loadFromString(QString::fromLatin1(block.toBase64()));
    QCOMPARE(set.count(), 0);
    QVERIFY(set.bars().isEmpty());
    QVERIFY(!set.hasValidValue());
}

void TestLineDataSet::selectedRangeStream()
{
    LineDataSet set = makeSeries(10);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    set.saveSelectedToStream(stream, 6, 3);
    QVector<LinePlotValue> back;
    int offset = 0;
    QVERIFY(LineDataSet::decodeBlock(bytes, offset, back));
    // decodeBlock moves the offset past the block it has read, so further data could follow in the
    // same byte array.
    QCOMPARE(offset, bytes.size());
    QCOMPARE(back.size(), 4);
    QCOMPARE(back.constFirst().time, 1003u);
    // A range past the end of a shorter series writes the samples there are.
    bytes.clear();
    // A new stream is needed because the first one still stands at its old end, and clearing the
    // array does not move it back.
    QDataStream second(&bytes, QIODevice::WriteOnly);
    set.saveSelectedToStream(second, 8, 15);
    offset = 0;
    QVERIFY(LineDataSet::decodeBlock(bytes, offset, back));
    QCOMPARE(back.size(), 2);
    QCOMPARE(offset, bytes.size());
}

// The input goes through a file in a temporary folder that lives until this function returns,
// which is after the process has ended. A failed write, a run of more than 30 seconds, a crash or
// an exit code other than 0 all turn ok to false, and the script's error output is then logged.
QString TestLineDataSet::python(const QString &mode, const QByteArray &input, bool &ok)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.txt"));
    QFile file(path);
    ok = file.open(QIODevice::WriteOnly) && file.write(input) == input.size();
    // Closing writes out what is still buffered, so the script sees the whole input.
    file.close();
    QProcess process;
    process.start(
        QStringLiteral("python3"),
        { qEnvironmentVariable("LUMETRA_SOURCE_DIR") + QStringLiteral("/tests/timeseries/seriestext.py"),
          mode, path });
    ok = ok && process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!ok)
        qWarning() << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void TestLineDataSet::pythonReadsOurText()
{
    LineDataSet set;
    set.addValue(12.25, 1700000000);
    set.addValue(LinePlotValue::GapValue, 1700000001);
    // The script shows the 32 bits of the time as a signed number, so -7 comes back as -7 here,
    // while the series itself holds the large unsigned value.
    set.addValue(-0.5, -7);
    set.addLabel(QStringLiteral("Start ä 𝄞"), 0);
    set.addLabel(QString(""), 2);
    QString text;
    set.saveToString(text);
    bool ok = false;
    const QString out = python(QStringLiteral("decode"), text.toLatin1(), ok);
    QVERIFY(ok);
    const QJsonArray samples = QJsonDocument::fromJson(out.toUtf8()).array();
    QCOMPARE(samples.size(), 3);
    QCOMPARE(samples[0].toArray()[0].toDouble(), 12.25);
    QCOMPARE(samples[0].toArray()[1].toString(), QStringLiteral("Start ä 𝄞"));
    QCOMPARE(samples[0].toArray()[2].toInt(), 1700000000);
    QCOMPARE(samples[1].toArray()[0].toDouble(), LinePlotValue::GapValue);
    QVERIFY(samples[1].toArray()[1].isNull());
    QCOMPARE(samples[2].toArray()[1].toString(), QString(""));
    QCOMPARE(samples[2].toArray()[2].toInt(), -7);
}

void TestLineDataSet::weReadPythonText()
{
    const QByteArray json
        = R"([[1.5, null, 100], [2.5, "Label ß", 101], [-2000000.0, "", 102], [0.1, null, -1]])";
    bool ok = false;
    const QString text = python(QStringLiteral("encode"), json, ok);
    QVERIFY(ok);
    LineDataSet set;
    set.loadFromString(text);
    QCOMPARE(set.count(), 4);
    QCOMPARE(set.points()[0].value, 1.5);
    QVERIFY(set.getLabel(0).isNull());
    QCOMPARE(set.getLabel(1), QStringLiteral("Label ß"));
    QVERIFY(!set.getLabel(2).isNull());
    QCOMPARE(set.points()[3].value, 0.1);
    // A stored -1 holds the 32 bits of the last unsigned second.
    QCOMPARE(set.points()[3].time, 0xffffffffu);
    // The sample with -2000000 is a gap and left out: 4.1 / 3, not a quarter of a sum with the gap
    // in it.
    QCOMPARE(set.getMiddle(), (1.5 + 2.5 + 0.1) / 3);
    // And back: our text of what Python wrote is byte for byte Python's.
    QString again;
    set.saveToString(again);
    QCOMPARE(again, text);
}

// No widget is used, so an application object without a GUI is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestLineDataSet)
#include "tst_linedataset.moc"
