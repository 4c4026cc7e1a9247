/*
 * Checks how recordings held by an area plot and an intensity plot become a cloud, in which a
 * sample is plotted against the deviation of the 20 samples before it. The tests fill both plots
 * through record() and hand them to the cloud's load(), which yields three parameters, the third
 * computed from the other two. The arithmetic is also tried on bare CloudPlotValue and
 * CloudPlotParameter objects, without any widget. No test relies on state left by another.
 */
#include "environmentcloudwidget.h"
#include "geometry.h"
#include "legendwidget.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotwidget.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

// The deviation cloud over recordings held by two real time-series plots.
class TestEnvironmentCloud : public QObject
{
    Q_OBJECT

private slots:
    void deviationsPairWithTheSampleAfterTheirWindow();
    void shortAndExactRecordings();
    void recordingsAndEnergy();
    void equalValuesRoundOutward();
    void legendSelectionLastsUntilTheNextLoad();
    void picture();

private:
    static void record(LinePlotWidget &plot, const QString &name, const QVector<double> &values);
};

void TestEnvironmentCloud::record(LinePlotWidget &plot, const QString &name, const QVector<double> &values)
{
    // A stored recording, as a scan file holds it (live values would go to every recording).
    QVector<LinePlotValue> points;
    for (int i = 0; i < values.size(); ++i) {
        LinePlotValue point;
        point.value = values.at(i);
        point.time = i;
        points.append(point);
    }
    plot.appendPlotDataFromString(name, LineDataSet::encodeText(points));
}

// The window slides one sample at a time. With 25 samples, deviation 0 covers samples 0 to 19 and
// belongs to sample 20; deviation 4 covers 4 to 23 and belongs to sample 24.
void TestEnvironmentCloud::deviationsPairWithTheSampleAfterTheirWindow()
{
    QVector<double> samples;
    // The modulo term makes the series uneven (8, 5, 13, 10, ...). On a steady ramp all windows
    // would have the same deviation and a shifted window would go unnoticed.
    for (int i = 1; i <= 25; ++i)
        samples << (i * 7) % 11 + i;
    CloudPlotValue value { QStringLiteral("r"), Qt::red, QString(), samples, {} };
    value.calcDeviation(20);
    QCOMPARE(value.values, samples.mid(20));
    QCOMPARE(value.deviations.size(), 5);
    for (int j = 0; j < 5; ++j)
        QCOMPARE(value.deviations.at(j), calcStDev(samples.constData() + j, 20));
}

// With 19 samples no window fills, so the values stay and there are no deviations. With exactly 20
// the window fills but no sample follows it, so the values end up empty.
void TestEnvironmentCloud::shortAndExactRecordings()
{
    CloudPlotValue shorter { QString(), Qt::red, QString(), QVector<double>(19, 3.0), {} };
    shorter.calcDeviation(20);
    QCOMPARE(shorter.values.size(), 19);
    QVERIFY(shorter.deviations.isEmpty());
    CloudPlotValue exact { QString(), Qt::red, QString(), QVector<double>(20, 3.0), {} };
    exact.calcDeviation(20);
    QVERIFY(exact.values.isEmpty());

    // A short recording is drawn at deviation 0.
    LinePlotWidget area;
    LinePlotWidget intensity;
    record(area, QStringLiteral("first"), QVector<double>(5, 100));
    record(intensity, QStringLiteral("first"), QVector<double>(5, 50));
    EnvironmentCloudWidget cloud;
    cloud.load(&area, &intensity, true);
    auto *points = static_cast<QPlotPointsArray *>(cloud.plot()->getPlot(0));
    QCOMPARE(points->getPointsNumber(), 5);
    QCOMPARE(points->points().first().argument, 0.0);
}

void TestEnvironmentCloud::recordingsAndEnergy()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    QVector<double> a(30), b(24), c(40);
    for (int i = 0; i < 40; ++i) {
        if (i < 30)
            a[i] = 1000 + 10 * i;
        if (i < 24)
            b[i] = 2000 + (i % 3) * 5;
        c[i] = 120 + i;
    }
    record(area, QStringLiteral("one"), a);
    record(area, QStringLiteral("two"), b);
    record(intensity, QStringLiteral("one"), c);
    record(intensity, QStringLiteral("two"), c);
    // This recording has no area counterpart, so it must not appear: each parameter keeps two
    // series.
    record(intensity, QStringLiteral("three"), c);
    EnvironmentCloudWidget cloud;
    cloud.load(&area, &intensity, true);
    QCOMPARE(cloud.parameters().size(), 3);
    for (const CloudPlotParameter &parameter : cloud.parameters())
        QCOMPARE(parameter.series.size(), 2);
    // Energy of the first recording: the shorter of 30 area and 40 intensity samples.
    const CloudPlotValue &energy = cloud.parameters().at(2).series.first();
    // The 30 usable samples less the window of 20 leave 10. The first comes from index 20: 1200 *
    // 140 * 4e-6 = 0.672.
    QCOMPARE(energy.values.size(), 10);
    QVERIFY(qAbs(energy.values.first() - a[20] * c[20] * 4e-6) < 1e-12);
    QCOMPARE(cloud.parameters().at(2).unit, QStringLiteral("10E-2 J"));
    QCOMPARE(cloud.selector()->count(), 3);
    QCOMPARE(cloud.plot()->getTitle(), QStringLiteral("Area"));
    cloud.selector()->setCurrentIndex(2);
    QCOMPARE(cloud.plot()->getTitle(), QStringLiteral("Energy"));
    QCOMPARE(static_cast<QPlotNumericAxis *>(cloud.plot()->getYAxis())->getValuePrecision(), 2);
}

// Equal values would give a range of zero length, so calc() widens them to round bounds: 12 lies
// between 10 and 20. Without series the range falls back to 0 to 10.
void TestEnvironmentCloud::equalValuesRoundOutward()
{
    CloudPlotParameter parameter;
    parameter.series = { { QString(), Qt::red, QString(), { 12, 12, 12 }, { 0.5, 0.5, 0.5 } } };
    parameter.calc();
    QCOMPARE(parameter.valueMinimum, 10.0);
    QCOMPARE(parameter.valueMaximum, 20.0);
    CloudPlotParameter empty;
    empty.calc();
    QCOMPARE(empty.valueMinimum, 0.0);
    QCOMPARE(empty.valueMaximum, 10.0);
}

void TestEnvironmentCloud::legendSelectionLastsUntilTheNextLoad()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    for (int r = 0; r < 2; ++r) {
        record(area, QStringLiteral("rec%1").arg(r), QVector<double>(25, 10 + r));
        record(intensity, QStringLiteral("rec%1").arg(r), QVector<double>(25, 20 + r));
    }
    EnvironmentCloudWidget cloud;
    LegendWidget legend;
    cloud.setLegendWidget(&legend);
    cloud.load(&area, &intensity, true);
    cloud.prepareAll();
    QCOMPARE(legend.count(), 2);
    legend.setCurrentRow(1);
    QCOMPARE(cloud.selectedRow(), 1);
    // Changing the parameter must carry the selected row over to the plots of the new parameter.
    cloud.selector()->setCurrentIndex(1);
    QVERIFY(cloud.plot()->getPlot(1)->isSelected());
    cloud.load(&area, &intensity, false);
    QCOMPARE(cloud.selectedRow(), 0);
    QCOMPARE(cloud.selector()->currentIndex(), 1);
    cloud.reset();
    QCOMPARE(legend.count(), 0);
}

void TestEnvironmentCloud::picture()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    for (int r = 0; r < 2; ++r) {
        QVector<double> a, b;
        for (int i = 0; i < 400; ++i) {
            // The wave and the modulo jitter give the same spread on every run. The second
            // recording has three times the jitter of the first, up to 22 * 15 = 330 against 22 *
            // 5 = 110.
            a << 9000 + 400 * std::sin(i / (20.0 + 15 * r)) + (i * 37 % 23) * (5 + 10 * r);
            b << 60 + 4 * std::cos(i / 30.0) + (i * 13 % 7);
        }
        record(area, QStringLiteral("rec%1").arg(r), a);
        record(intensity, QStringLiteral("rec%1").arg(r), b);
    }
    EnvironmentCloudWidget cloud;
    cloud.load(&area, &intensity, true);
    // This folder is deleted at the end of the test, so the picture outlives the run only when
    // LUMETRA_BINARY_DIR names another place.
    QTemporaryDir dir;
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    QVERIFY(cloud.saveAsPicture(folder + QStringLiteral("/environmentcloud.png")));
    QCOMPARE(QImage(folder + QStringLiteral("/environmentcloud.png")).size(), QSize(900, 650));
}

QTEST_MAIN(TestEnvironmentCloud)
#include "tst_environmentcloud.moc"
