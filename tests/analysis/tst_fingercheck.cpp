/*
 * Checks the rules that accept or reject a set of finger images by tilt, by glow touching the
 * image border and by relative size. The helper fingers() builds a set that is upright and well
 * centred; a test then disturbs sizes, angles or contours and compares the verdict, the list of
 * offending entries and the message. Ten entries are judged as a full scan and two as a stress
 * test, with different size rules. The border test and the text helpers are also checked on their
 * own.
 */
#include "fingercheck.h"

#include <QtTest>

class TestFingerCheck : public QObject
{
    Q_OBJECT

private slots:
    void fullScan_data();
    void fullScan();
    void stressTest_data();
    void stressTest();
    void borderBand_data();
    void borderBand();
    void sideTexts();
};

namespace {

// Upright as an angle, 3/2 pi, matching the direction the ellipse fit reports for an upright
// finger.
constexpr double kUpright = 4.71238898038469;

QVector<FingerCheckData> fingers(const QVector<double> &sizes)
{
    QVector<FingerCheckData> data(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        // Ten sizes give finger codes equal to their index; otherwise the set is the stress-test
        // pair, the two fore fingers with codes 1 and 6.
        data[i].finger = sizes.size() == 10 ? i : (i == 0 ? 1 : 6);
        data[i].theta = kUpright;
        data[i].innerContourLength = sizes[i];
        data[i].width = 320;
        data[i].height = 320;
        // A diamond whose points stay 60 pixels from the nearest border, so the border check stays
        // quiet unless a test adds points.
        data[i].contour = { QPoint(160, 60), QPoint(260, 160), QPoint(160, 260), QPoint(60, 160) };
    }
    return data;
}

// Parentheses matter: this is ten entries of 100, while braces would make a list of the two values
// 10 and 100.
const QVector<double> kEven(10, 100.0);

} // namespace

void TestFingerCheck::fullScan_data()
{
    // tilted and cut hold indices of the entries to disturb, bad the indices expected back, in
    // that order. Indices 0 to 4 are the right hand from thumb to little finger, 5 to 9 the left.
    QTest::addColumn<QVector<double>>("sizes");
    QTest::addColumn<QVector<int>>("tilted");
    QTest::addColumn<QVector<int>>("cut");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<int>>("bad");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("all fine") << kEven << QVector<int> {} << QVector<int> {} << true << QVector<int> {}
                              << QString();
    // A single tilted finger is tolerated and must not be listed either; the next row shows that
    // the second one makes both count.
    QTest::newRow("one tilted finger passes")
        << kEven << QVector<int> { 3 } << QVector<int> {} << true << QVector<int> {} << QString();
    QTest::newRow("two tilted fingers fail")
        << kEven << QVector<int> { 3, 8 } << QVector<int> {} << false << QVector<int> { 3, 8 }
        << "Please check the vertical position of the blue line of Right ring, Left ring finger(s).";
    // Unlike tilt, one cut finger is enough to fail the scan.
    QTest::newRow("glow cut at the border")
        << kEven << QVector<int> {} << QVector<int> { 4 } << false << QVector<int> { 4 }
        << "Part of the finger glow is cut! Please move the Right little finger(s) closer to the center of "
           "the "
           "image frame.";
    // Fore fingers at 100 and 120 differ too much, and both are reported because the check can't
    // tell which one is wrong.
    QVector<double> pair = kEven;
    pair[6] = 120;
    QTest::newRow("fore fingers differ")
        << pair << QVector<int> {} << QVector<int> {} << false << QVector<int> { 1, 6 }
        << "Please verify that Right fore and Left fore fingers are pressed";
    // The right fore finger at 103 exceeds the thumb at 100. The left hand has thumb and fore
    // finger equal at 100 and passes. The larger finger is listed before the thumb.
    QVector<double> thumb { 100, 103, 100, 100, 95, 100, 100, 100, 100, 100 };
    QTest::newRow("right thumb smaller")
        << thumb << QVector<int> {} << QVector<int> {} << false << QVector<int> { 1, 0 }
        << "positioning of the right fingers on the electrode. Inscribed ellipse "
           "size of the thumb";
    // On the left it is the middle finger, 103 against a thumb of 100, that trips the rule, so the
    // thumb is not compared with the fore finger alone. The larger fingers come first in the list,
    // then the left thumb before the right.
    QVector<double> thumbs { 100, 103, 100, 100, 95, 100, 100, 103, 100, 95 };
    QTest::newRow("both thumbs smaller") << thumbs << QVector<int> {} << QVector<int> {} << false
                                         << QVector<int> { 1, 7, 5, 0 } << "of the left and right fingers";
    // Thumbs of 150 keep the thumb rule out of the way. The right middle finger at 130 stands out
    // from neighbours of 100, while 115 on the left is still accepted.
    QVector<double> middle { 150, 100, 130, 100, 95, 150, 100, 115, 100, 95 };
    QTest::newRow("right middle too big")
        << middle << QVector<int> {} << QVector<int> {} << false << QVector<int> { 2 }
        << "of the right fore, middle and ring fingers";
    // The left little finger at 103.5 exceeds fore and middle at 100, so all three are listed, but
    // not the ring finger at 103. The right one at 101 against 100 is close enough to go
    // unreported. The left thumb of 104 keeps the thumb rule quiet.
    QVector<double> little { 100, 100, 100, 100, 101, 104, 100, 100, 103, 103.5 };
    QTest::newRow("left little bigger than fore and middle")
        << little << QVector<int> {} << QVector<int> {} << false << QVector<int> { 6, 7, 9 }
        << "positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger";
    // The right little finger at 99 is too big for the fore finger at 97 but not for the middle
    // one at 100, so just 1 and 4 are listed. The left one at 99 is below its neighbours.
    QVector<double> bothLittle { 100, 97, 100, 100, 99, 100, 100, 100, 100, 99 };
    QTest::newRow("right little bigger than the fore finger")
        << bothLittle << QVector<int> {} << QVector<int> {} << false << QVector<int> { 1, 4 }
        << "of the right fingers on the electrode. Inscribed ellipse size of the little finger";
}

void TestFingerCheck::fullScan()
{
    QFETCH(QVector<double>, sizes);
    QFETCH(QVector<int>, tilted);
    QFETCH(QVector<int>, cut);
    QFETCH(bool, ok);
    QFETCH(QVector<int>, bad);
    QFETCH(QString, messagePart);
    QVector<FingerCheckData> data = fingers(sizes);
    // Angle 0 is a quarter turn away from upright, far beyond a borderline tilt.
    for (int i : tilted)
        data[i].theta = 0;
    // Two points are added on purpose, both near the left edge: a single one would still be
    // accepted.
    for (int i : cut)
        data[i].contour << QPoint(0, 100) << QPoint(5, 110);
    QVector<int> list;
    // A preset text shows that a passing check leaves the caller's message alone.
    QString message = QStringLiteral("untouched");
    QCOMPARE(checkFingers(data.constData(), 10, list, message), ok);
    // The comparison includes the order, so reordering the checks inside checkFingers can break
    // this even when the same fingers are found.
    QCOMPARE(list, bad);
    if (ok)
        QCOMPARE(message, QStringLiteral("untouched"));
    else
        QVERIFY2(message.contains(messagePart), qPrintable(message));
}

void TestFingerCheck::stressTest_data()
{
    // Size of the second finger against 100 for the first. A negative value is only a marker that
    // makes both sizes 0.
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("ok");
    QTest::newRow("100 and 116 pass") << 116.0 << true;
    // Together with the row above this pins the limit between 116 and 117 for a first finger of
    // 100.
    QTest::newRow("100 and 117 fail") << 117.0 << false;
    QTest::newRow("both empty fail") << -100.0 << false;
}

void TestFingerCheck::stressTest()
{
    QFETCH(double, second);
    QFETCH(bool, ok);
    QVector<FingerCheckData> data = fingers({ second < 0 ? 0.0 : 100.0, second < 0 ? 0.0 : second });
    QVector<int> list;
    QString message;
    QCOMPARE(checkFingers(data.constData(), 2, list, message), ok);
    // The list holds positions in the array, 0 and 1, not the finger codes 1 and 6. In a full scan
    // the two coincide, so only this test tells them apart.
    const QVector<int> expected = ok ? QVector<int>() : QVector<int> { 0, 1 };
    QCOMPARE(list, expected);
    if (!ok)
        QCOMPARE(message,
                 QStringLiteral("Please verify that both fingers are positioned correctly - sizes of the "
                                "images are too different."));
    // in a stress test one tilted finger of two passes too
    data[0].theta = 0;
    // Sizes are made equal again, because the failing rows would otherwise fail on size and hide
    // the tilt result.
    data[0].innerContourLength = data[1].innerContourLength = 100;
    QVERIFY(checkFingers(data.constData(), 2, list, message));
}

void TestFingerCheck::borderBand_data()
{
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<bool>("ok");
    // One point in the band is tolerated, so a stray pixel does not reject an image.
    QTest::newRow("one point at x = 0") << QVector<QPoint> { QPoint(0, 100), QPoint(100, 100) } << true;
    // Points at different borders add up: one at the left edge and one at the bottom are enough to
    // fail.
    QTest::newRow("two points in the band") << QVector<QPoint> { QPoint(0, 100), QPoint(100, 319) } << false;
    // The band is 10 pixels wide on a 320 image and its limits are exclusive: 10 and 310 are
    // outside it, 9 and 311 in the next row are inside.
    QTest::newRow("band edge is outside it") << QVector<QPoint> { QPoint(10, 10), QPoint(310, 310) } << true;
    QTest::newRow("just inside the band") << QVector<QPoint> { QPoint(9, 100), QPoint(311, 100) } << false;
    // An empty contour counts as not cut.
    QTest::newRow("no points") << QVector<QPoint> {} << true;
}

void TestFingerCheck::borderBand()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(bool, ok);
    QCOMPARE(checkContour(points, 320, 320), ok);
}

void TestFingerCheck::sideTexts()
{
    // The first argument stands for the left hand, the second for the right; with neither set the
    // text is empty.
    QCOMPARE(getLRText(true, true), QStringLiteral("left and right"));
    QCOMPARE(getLRText(true, false), QStringLiteral("left"));
    QCOMPARE(getLRText(false, true), QStringLiteral("right"));
    QCOMPARE(getLRText(false, false), QString());
    QCOMPARE(fingerTypeName(0), QStringLiteral("Right thumb"));
    QCOMPARE(fingerTypeName(9), QStringLiteral("Left little"));
    // An index past the last finger gives an empty name instead of reading beyond the table of
    // ten.
    QCOMPARE(fingerTypeName(10), QString());
}

// Creates a core application only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestFingerCheck)
#include "tst_fingercheck.moc"
