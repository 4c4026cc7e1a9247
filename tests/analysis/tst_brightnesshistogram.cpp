/*
 * Checks the grey-level histogram measures against counts worked out by hand. The threshold cases
 * are table rows run through one slot, while the other measures share a single histogram that is
 * changed step by step, so the order of lines in that slot matters. The last slot builds a
 * histogram from pixels.
 */
#include "brightnesshistogram.h"

#include <QtTest>

using Bins = QVector<QPair<int, int>>;

class TestSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void threshold_data();
    void threshold();
    void measures();
    void imageSpectrumCountsEveryPixel();
};

void TestSpectrum::threshold_data()
{
    QTest::addColumn<Bins>("bins");
    QTest::addColumn<int>("expected");
    // The expected threshold lies one above the level it rests on: 150 gives 151, and 0 gives 1.
    // An empty histogram gives 0.
    QTest::newRow("all black") << Bins { { 0, 1000 } } << 1;
    QTest::newRow("two glow levels") << Bins { { 0, 945 }, { 150, 50 }, { 200, 5 } } << 151;
    QTest::newRow("empty") << Bins {} << 0;
    QTest::newRow("only above 157 stops at 157") << Bins { { 200, 100 } } << 158;
    QTest::newRow("peak below limit") << Bins { { 0, 10000 }, { 100, 5 } } << 1;
    QTest::newRow("level 255 only counts") << Bins { { 255, 900 }, { 60, 100 } } << 61;
}

void TestSpectrum::threshold()
{
    QFETCH(Bins, bins);
    QFETCH(int, expected);
    BrightnessHistogram hist {};
    for (const auto &bin : bins)
        hist[bin.first] = bin.second;
    QCOMPARE(int(calcSpectrumThreshold(hist)), expected);
}

void TestSpectrum::measures()
{
    BrightnessHistogram hist {};
    QCOMPARE(int(calcSpectrumMaxIntencity(hist)), 0);
    QCOMPARE(int(calcSpectrumMidIntencity(hist)), 0);
    QCOMPARE(int(calcSpectrumPeakIntencity(hist, true)), 0);
    QCOMPARE(int(calcSpectrumStartNonNoise(hist, true)), 255);
    QCOMPARE(int(calcSpectrumMinIntencity(hist, false)), 0);

    // Black does not count towards the mean: ten pixels at 0 and ten at 100 give 100, not 50.
    hist[0] = 10;
    hist[100] = 10;
    QCOMPARE(int(calcSpectrumMidIntencity(hist)), 100);
    hist[40] = 7;
    hist[90] = 7;
    hist[100] = 0;
    // Levels 40 and 90 tie at 7 and the lower one wins; with true, level 0 takes part and its 10
    // pixels win.
    QCOMPARE(int(calcSpectrumPeakIntencity(hist, false)), 40);
    QCOMPARE(int(calcSpectrumPeakIntencity(hist, true)), 0);
    QCOMPARE(int(calcSpectrumMinIntencity(hist, true)), 0);
    QCOMPARE(int(calcSpectrumMinIntencity(hist, false)), 40);
    QCOMPARE(int(calcSpectrumMaxIntencity(hist)), 90);
    QCOMPARE(calcSpectrumMax(hist), 7);
    QCOMPARE(calcSpectrumSumIntencity(hist, 1, 255), 40 * 7 + 90 * 7);
    QCOMPARE(calcSpectrumSumIntencity(hist, 50, 10), 0);
    QCOMPARE(calcSpectrumArea(hist, 0, 255), 24u);
    QCOMPARE(calcSpectrumArea(hist, 41, 40), 0u);
    QCOMPARE(int(calcSpectrumStartNonNoise(hist, false)), 40);
    // mean of 40 and 90 at equal counts is 65; trunc of 65.0
    QCOMPARE(int(calcSpectrumMidIntencity(hist)), 65);
    hist[41] = 1; // (280 + 630 + 41) / 15 = 63.4
    QCOMPARE(int(calcSpectrumMidIntencity(hist)), 63);
}

void TestSpectrum::imageSpectrumCountsEveryPixel()
{
    const unsigned char pixels[6] = { 0, 0, 7, 255, 255, 255 };
    BrightnessHistogram hist;
    // Old counts of 99 show that the function clears the histogram first; the null image further
    // down must clear it too.
    hist.fill(99);
    calcImageSpectrum(pixels, 3, 2, hist);
    QCOMPARE(hist[0], 2);
    QCOMPARE(hist[7], 1);
    QCOMPARE(hist[255], 3);
    calcImageSpectrum(nullptr, 3, 2, hist);
    QCOMPARE(hist[255], 0);
}

QTEST_APPLESS_MAIN(TestSpectrum)
#include "tst_brightnesshistogram.moc"
