#include "biorhythmsform.h"
#include "contour.h"
#include "countourpoint.h"
#include "datecombowidget.h"
#include "drawingutils.h"
#include "isolineplot.h"
#include "lumetraresources.h"
#include "kvxnode.h"
#include "onefingerstatplot.h"
#include "programcolors.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "textorder.h"
#include "utils.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The configured plots of the result charts: one-finger series, finger contour and biorhythms.
class TestResultPlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFingerKeepsTheLastValues();
    void oneFingerAutoScaleGrowsOneStep();
    void oneFingerAppendedValueIsInside_data();
    void oneFingerAppendedValueIsInside();
    void oneFingerAppendedPointIsDrawn_data();
    void oneFingerAppendedPointIsDrawn();
    void oneFingerSetValues_data();
    void oneFingerSetValues();
    void oneFingerZones();
    void oneFingerAxisInsidePicture_data();
    void oneFingerAxisInsidePicture();
    void isolineDistanceAxis_data();
    void isolineDistanceAxis();
    void isolineAngles();
    void isolineShortestListWins();
    void biorhythmValues();
    void biorhythmRange();
    void biorhythmEmptyBirthday();
    void biorhythmAxisRightToLeft();
    void biorhythmReportPictureRightToLeft();
    void biorhythmDateRangeString_data();
    void biorhythmDateRangeString();
    void pictures();
    void dateRowKeepsToTheLeft();

private:
    static QStringList labels(const QPlotSymbolicAxis *axis);
    QString picturesFolder() const;
    // Pictures of what the test shows, for a developer to look at while it runs.
    QTemporaryDir m_pictures;
};

QStringList TestResultPlots::labels(const QPlotSymbolicAxis *axis)
{
    QStringList result;
    for (int i = 0; i < axis->getMarksNumber(); ++i)
        result << axis->getMarkLabel(i);
    return result;
}

// The build tree's picture folder under CTest; a folder of the test's own otherwise, never a fixed
// name in the system's temporary folder.
QString TestResultPlots::picturesFolder() const
{
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_pictures.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    return folder;
}

void TestResultPlots::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void TestResultPlots::oneFingerKeepsTheLastValues()
{
    OneFingerStatPlot plot;
    plot.setMaxValues(50);
    for (int i = 0; i < 51; ++i)
        plot.addValue(5);
    QCOMPARE(plot.series()->getPointsNumber(), 50);
    const QStringList shown = labels(plot.categoryAxis());
    QCOMPARE(shown.first(), QStringLiteral("2"));
    QCOMPARE(shown.last(), QStringLiteral("51"));
    for (int i = 0; i < 49; ++i)
        plot.addValue(5);
    QCOMPARE(labels(plot.categoryAxis()).first(), QStringLiteral("51"));
    QCOMPARE(labels(plot.categoryAxis()).last(), QStringLiteral("100"));
}

void TestResultPlots::oneFingerAutoScaleGrowsOneStep()
{
    OneFingerStatPlot plot;
    plot.addValue(5);
    QCOMPARE(plot.valueAxis()->getStart(), 4.0);
    QCOMPARE(plot.valueAxis()->getEnd(), 6.0);
    // A value that one step reaches: the axis grows by that step.
    plot.addValue(6.1);
    QCOMPARE(plot.valueAxis()->getStart(), 4.0);
    QVERIFY(qFuzzyCompare(plot.valueAxis()->getEnd(), 6.2));
    plot.addValue(3.9);
    QVERIFY(qFuzzyCompare(plot.valueAxis()->getStart(), 3.78));
    QVERIFY(qFuzzyCompare(plot.valueAxis()->getEnd(), 6.2));

    OneFingerStatPlot fixed;
    fixed.setAutoScale(false);
    fixed.addValue(50);
    QCOMPARE(fixed.valueAxis()->getStart(), 0.0);
    QCOMPARE(fixed.valueAxis()->getEnd(), 10.0);
}

void TestResultPlots::oneFingerAppendedValueIsInside_data()
{
    QTest::addColumn<QVector<double>>("series");
    QTest::addColumn<QVector<double>>("appended");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // 4 to 6, step 0.2: 9 lies beyond 6.2, so the end goes a step past it.
    QTest::newRow("far above") << QVector<double>() << QVector<double> { 5, 9 } << 4.0 << 9.2;
    QTest::newRow("far below") << QVector<double>() << QVector<double> { 5, 1 } << 0.8 << 6.0;
    // Inside or on an end: the axis stays (the point is drawn on the end).
    QTest::newRow("near the end") << QVector<double>() << QVector<double> { 5, 5.95 } << 4.0 << 6.0;
    QTest::newRow("near the start") << QVector<double>() << QVector<double> { 5, 4.05 } << 4.0 << 6.0;
    QTest::newRow("on the end") << QVector<double>() << QVector<double> { 5, 6 } << 4.0 << 6.0;
    QTest::newRow("on the start") << QVector<double>() << QVector<double> { 5, 4 } << 4.0 << 6.0;
    // Just outside: one step.
    QTest::newRow("just above") << QVector<double>() << QVector<double> { 5, 6.05 } << 4.0 << 6.2;
    QTest::newRow("just below") << QVector<double>() << QVector<double> { 5, 3.95 } << 3.8 << 6.0;
    // A whole series first (as after an edit on the one-image page): 5.119 to 5.131, step 0.0012.
    QTest::newRow("after a series") << QVector<double> { 5.12, 5.13, 5.12 } << QVector<double> { 5.3 }
                                    << 5.119 << 5.3012;
    QTest::newRow("after a series, below")
        << QVector<double> { 5.12, 5.13, 5.12 } << QVector<double> { 4.9 } << 4.8988 << 5.131;
    QTest::newRow("then growing") << QVector<double> { 5.12, 5.13 } << QVector<double> { 5.5, 5.9, 6.4 }
                                  << 5.119 << 6.481922;
}

// Every appended value lies on the value axis, where its point and its value text are drawn (a
// point beyond it sits on the frame without its value), however far it lies from the values before
// it; the axis grows only for a value beyond an end.
void TestResultPlots::oneFingerAppendedValueIsInside()
{
    QFETCH(QVector<double>, series);
    QFETCH(QVector<double>, appended);
    QFETCH(double, start);
    QFETCH(double, end);
    OneFingerStatPlot plot;
    plot.setMaxValues(50);
    if (!series.isEmpty())
        plot.setValues(series, QStringLiteral("energyI"));
    for (double value : appended) {
        plot.addValue(value);
        QVERIFY2(value >= plot.valueAxis()->getStart() && value <= plot.valueAxis()->getEnd(),
                 qPrintable(QStringLiteral("%1 outside %2 to %3")
                                .arg(value)
                                .arg(plot.valueAxis()->getStart())
                                .arg(plot.valueAxis()->getEnd())));
    }
    QVERIFY2(qAbs(plot.valueAxis()->getStart() - start) < 1e-9,
             qPrintable(QString::number(plot.valueAxis()->getStart(), 'g', 12)));
    QVERIFY2(qAbs(plot.valueAxis()->getEnd() - end) < 1e-9,
             qPrintable(QString::number(plot.valueAxis()->getEnd(), 'g', 12)));
}

void TestResultPlots::oneFingerAppendedPointIsDrawn_data()
{
    QTest::addColumn<QVector<double>>("values");
    // 4 to 6 after the first value, step 0.2.
    QTest::newRow("far above") << QVector<double> { 5, 9 };
    QTest::newRow("one step above") << QVector<double> { 5, 6.2 };
    QTest::newRow("just below one step above") << QVector<double> { 5, 6.19 };
    QTest::newRow("inside") << QVector<double> { 5, 5.5 };
    QTest::newRow("near the end") << QVector<double> { 5, 5.95 };
    QTest::newRow("near the start") << QVector<double> { 5, 4.05 };
    QTest::newRow("at the end") << QVector<double> { 5, 6 };
    QTest::newRow("within a pixel of the end") << QVector<double> { 5, 5.999 };
    QTest::newRow("at the start") << QVector<double> { 5, 4 };
    QTest::newRow("one step below") << QVector<double> { 5, 3.8 };
    QTest::newRow("far below") << QVector<double> { 5, 1 };
}

// Each captured value shows its point marker, centred inside the plot area (on its edge for a value
// on an axis end), and its value text inside the area, however close or far the value lies.
void TestResultPlots::oneFingerAppendedPointIsDrawn()
{
    QFETCH(QVector<double>, values);
    OneFingerStatPlot plot;
    plot.setMaxValues(50);
    for (double value : values)
        plot.addValue(value);
    QImage image(QSize(900, 650), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    plot.paintTo(painter, image.rect(), false);
    painter.end();
    const QString tag
        = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    QVERIFY(image.save(picturesFolder() + QStringLiteral("/onefinger-appended-%1.png").arg(tag)));
    const QRect area = plot.plotArea();
    const QVector<PlotPointsValue> &points = plot.series()->points();
    const QVector<QRect> &texts = plot.series()->valueTextRects();
    QCOMPARE(points.size(), values.size());
    QCOMPARE(texts.size(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        const QRect marker = points.at(i).rect;
        const QString where = QStringLiteral("value %1 on %2 to %3: marker %4,%5 %6x%7, area %8,%9 %10x%11")
                                  .arg(points.at(i).value)
                                  .arg(plot.valueAxis()->getStart())
                                  .arg(plot.valueAxis()->getEnd())
                                  .arg(marker.x())
                                  .arg(marker.y())
                                  .arg(marker.width())
                                  .arg(marker.height())
                                  .arg(area.x())
                                  .arg(area.y())
                                  .arg(area.width())
                                  .arg(area.height());
        // The marker's middle: where the point lies (on the area's edge for a value on an end).
        const QPoint middle(marker.x() + marker.width() / 2, marker.y() + marker.height() / 2);
        QVERIFY2(!marker.isEmpty() && area.contains(middle), qPrintable(where));
        QVERIFY2(!texts.at(i).isEmpty() && area.contains(texts.at(i)), qPrintable(where));
    }
}

void TestResultPlots::oneFingerSetValues_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("labelPrecision");

    QVector<double> sixty;
    for (int i = 0; i < 60; ++i)
        sixty << i;
    QTest::newRow("last fifty of sixty") << sixty << 50 << 10 - 4.9 << 59 + 4.9 << "11" << 0 << 0;
    // Marks 0.06 apart need two decimals to read differently, whole values or not.
    QTest::newRow("constant three") << QVector<double> { 3, 3, 3 } << 0 << 2.7 << 3.3 << "1" << 0 << 2;
    QTest::newRow("constant zero") << QVector<double> { 0, 0 } << 0 << 0.0 << 0.0 << "1" << 0 << 0;
    QTest::newRow("precision") << QVector<double> { 1.5, 2.25, 3 } << 0 << 1.35 << 3.15 << "1" << 2 << 2;
    QTest::newRow("narrow range") << QVector<double> { 0.2, 0.21, 0.21 } << 0 << 0.199 << 0.211 << "1" << 2
                                  << 3;
}

void TestResultPlots::oneFingerSetValues()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, maximum);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QString, firstLabel);
    QFETCH(int, precision);
    QFETCH(int, labelPrecision);
    OneFingerStatPlot plot;
    plot.setMaxValues(maximum);
    plot.setValues(values, QStringLiteral("other"));
    QVERIFY2(qAbs(plot.valueAxis()->getStart() - start) < 1e-9,
             qPrintable(QString::number(plot.valueAxis()->getStart())));
    QVERIFY2(qAbs(plot.valueAxis()->getEnd() - end) < 1e-9,
             qPrintable(QString::number(plot.valueAxis()->getEnd())));
    QCOMPARE(labels(plot.categoryAxis()).first(), firstLabel);
    QCOMPARE(plot.valueAxis()->getPrecision(), labelPrecision);
    QCOMPARE(plot.valueAxis()->getValuePrecision(), precision);
    // Neighbouring marks never read the same unless the range is empty.
    if (end > start)
        for (int i = 1; i < plot.valueAxis()->getMarksNumber(); ++i)
            QVERIFY2(plot.valueAxis()->getMarkLabel(i) != plot.valueAxis()->getMarkLabel(i - 1),
                     qPrintable(plot.valueAxis()->getMarkLabel(i)));
    QCOMPARE(plot.series()->getPointsNumber(), maximum > 0 ? qMin(maximum, values.size()) : values.size());
}

void TestResultPlots::oneFingerZones()
{
    OneFingerStatPlot plot;
    plot.setValues({ 1, 2 }, QStringLiteral("areaC"));
    QCOMPARE(plot.valueAxis()->zones.size(), 5);
    QCOMPARE(plot.valueAxis()->zones.first().zone.from, -3.0);
    QCOMPARE(plot.valueAxis()->zones.last().zone.to, 3.0);
    QCOMPARE(plot.valueAxis()->zones.at(2).type.backgroundColor, QColor(0xB3, 0xD7, 0x9C, 96));
    QCOMPARE(plot.valueAxis()->zones.at(2).type.foregroundColor, QColor(Qt::white));
    plot.setValues({ 1, 2 }, QStringLiteral("energyI"));
    QCOMPARE(plot.valueAxis()->zones.size(), 5);
    QCOMPARE(plot.valueAxis()->zones.first().zone.from, 0.0);
    QCOMPARE(plot.valueAxis()->zones.last().zone.to, 10.0);
    plot.setValues({ 1, 2 }, QStringLiteral("other"));
    QCOMPARE(plot.valueAxis()->zones.size(), 0);
    OneFingerStatPlot::setZones(&plot, true);
    OneFingerStatPlot::setZones(&plot, true);
    QCOMPARE(plot.valueAxis()->zones.size(), 10);
    plot.clear();
    QCOMPARE(plot.valueAxis()->zones.size(), 0);
    QCOMPARE(plot.valueAxis()->getEnd(), 10.0);
}

void TestResultPlots::oneFingerAxisInsidePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<double>>("values");
    // The one-image page gives the plot at least 200 pixels of height; odd heights and odd label
    // heights must not push the last pixel row out either.
    for (const QSize &size : { QSize(400, 200), QSize(361, 201), QSize(520, 263), QSize(900, 650) }) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(QStringLiteral("empty ") + name)) << size << QVector<double>();
        QTest::newRow(qPrintable(QStringLiteral("values ") + name))
            << size << QVector<double> { 5.12, 6.3, 4.75, 5.5 };
    }
}

// Before the first capture the category axis has no marks, so nothing below the plot area takes
// room; the bottom axis line and the lowest value label must still lie inside the picture.
void TestResultPlots::oneFingerAxisInsidePicture()
{
    QFETCH(QSize, size);
    QFETCH(QVector<double>, values);
    OneFingerStatPlot plot;
    plot.setTitle(QStringLiteral("Energy (C)"));
    plot.setAutoScale(true);
    plot.setMaxValues(50);
    plot.clear();
    OneFingerStatPlot::setZones(&plot, true);
    for (double value : values)
        plot.addValue(value);

    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    plot.paintTo(painter, image.rect(), false);
    const QFontMetrics metrics(setupFont(painter, 10));
    painter.end();
    QVERIFY(image.save(
        m_pictures.filePath(QStringLiteral("plotfix-%1-%2x%3.png")
                                .arg(values.isEmpty() ? QStringLiteral("empty") : QStringLiteral("values"))
                                .arg(size.width())
                                .arg(size.height()))));

    const QRect area = plot.plotArea();
    // The border's lower edge, the bottom axis line, is drawn one row below the area's last row.
    const int axisRow = area.bottom() + 1;
    QVERIFY2(axisRow < size.height(), qPrintable(QString::number(axisRow)));
    QCOMPARE(image.pixelColor(area.center().x(), axisRow), ProgramColors::PDarkGray);

    // The value labels are one line high, centred on their marks; the lowest one sits on the axis.
    const QPlotNumericAxis *axis = plot.valueAxis();
    if (values.isEmpty())
        QCOMPARE(axis->getMarkLabel(0), QStringLiteral("0.00"));
    QSize labelSize(0, 0);
    for (int i = 0; i < axis->getMarksNumber(); ++i)
        labelSize = labelSize.expandedTo(getFontSize(metrics, axis->getMarkLabel(i)));
    // Digits have no descent: their ink ends at the baseline, which must lie inside the picture
    // (the plot's bottom edge leaves half a label's height below the axis, rounded down).
    const int labelTop = axisRow - labelSize.height() / 2;
    const int labelBottom = labelTop + metrics.ascent() - 1;
    QVERIFY2(labelBottom < size.height(), qPrintable(QString::number(labelBottom)));
    // The lowest label is really drawn there: some ink in its box left of the area.
    const QRect labelBox(QPoint(area.left() - 4 - labelSize.width(), labelTop),
                         QPoint(area.left() - 5, labelBottom));
    bool ink = false;
    for (int y = labelBox.top(); y <= qMin(labelBox.bottom(), size.height() - 1) && !ink; ++y)
        for (int x = qMax(0, labelBox.left()); x <= labelBox.right() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
    QVERIFY(ink);
}

void TestResultPlots::isolineDistanceAxis_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("marks");
    QTest::newRow("top 100") << 100 << 0 << 0.0 << 110.0 << 12;
    QTest::newRow("top 37") << 37 << 0 << 0.0 << 45.0 << 5;
    // One mark asked for; an axis always shows at least its two ends.
    QTest::newRow("no outer distance") << 0 << 0 << -1.0 << 1.0 << 2;
    QTest::newRow("fallback") << 0 << 200 << 0.0 << 220.0 << 23;
}

void TestResultPlots::isolineDistanceAxis()
{
    QFETCH(int, outer);
    QFETCH(int, fallback);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, marks);
    CountourPoint points[2] {};
    points[0].innerDist = 1;
    points[0].outerDist = outer;
    points[1].outerDist = outer / 2;
    Contour contour;
    contour.load(points, 2);
    IsolinePlot plot;
    plot.load(&contour, fallback, 0);
    auto *axis = static_cast<QPlotNumericAxis *>(plot.getYAxis());
    QCOMPARE(axis->getStart(), start);
    QCOMPARE(axis->getEnd(), end);
    QCOMPARE(axis->getMarksNumber(), marks);
    auto *angles = static_cast<QPlotNumericAxis *>(plot.getXAxis());
    QCOMPARE(angles->getEnd(), 360.0);
    QCOMPARE(angles->getMarksNumber(), 13);
}

void TestResultPlots::isolineAngles()
{
    const QVector<Isolines> zero = IsolinePlot::samples({ 5 }, { 9 }, { 0.0 }, 0);
    QCOMPARE(zero.size(), 1);
    QCOMPARE(zero.first().angle, 360.0);
    QCOMPARE(zero.first().width, 4.0);
    const QVector<Isolines> turned = IsolinePlot::samples({ 5 }, { 9 }, { 0.0 }, 0.5);
    QVERIFY(qAbs(turned.first().angle - 331.35) < 0.01);

    // Sorted by angle, so no curve is drawn back across the plot.
    const QVector<double> beams { 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0 };
    const QVector<Isolines> sorted = IsolinePlot::samples(QVector<int>(7, 1), QVector<int>(7, 2), beams, 0.5);
    for (int i = 1; i < sorted.size(); ++i)
        QVERIFY(sorted.at(i - 1).angle <= sorted.at(i).angle);

    // Damaged angles are left out instead of looping for ever.
    QCOMPARE(IsolinePlot::samples({ 1 }, { 2 }, { qInf() }, 0).size(), 0);
    QVERIFY(IsolinePlot::samples({ 1 }, { 2 }, { 1e300 }, 0).first().angle <= 360.0);
}

void TestResultPlots::isolineShortestListWins()
{
    KVXNode node;
    node.appendValue(QStringLiteral("dist"), QStringLiteral("1|10|2|20|3|30"));
    node.appendValue(QStringLiteral("angle"), QStringLiteral("0.1|0.2"));
    Contour contour;
    contour.load(&node);
    IsolinePlot plot;
    plot.load(&contour, 0, 0);
    QCOMPARE(plot.getPlotsNumber(), 3);
    QCOMPARE(plot.getPlot(0)->getName(), QStringLiteral("Inner contour"));
    QCOMPARE(plot.getPlot(0)->getPointsNumber(), 2);

    Contour empty;
    plot.load(&empty, 0, 0);
    QCOMPARE(plot.getPlotsNumber(), 3);
    QCOMPARE(plot.getPlot(2)->getPointsNumber(), 0);
}

void TestResultPlots::biorhythmValues()
{
    const qint64 n = QDate(2000, 1, 1).daysTo(QDate(2024, 3, 1));
    QCOMPARE(n, qint64(8826));
    QVERIFY(qAbs(BiorhythmsForm::biorhythmValue(n, 23) - -99.77) < 0.01);
    QVERIFY(qAbs(BiorhythmsForm::biorhythmValue(n, 28) - 97.49) < 0.01);
    QVERIFY(qAbs(BiorhythmsForm::biorhythmValue(n, 33) - 28.17) < 0.01);
}

void TestResultPlots::biorhythmRange()
{
    BiorhythmsForm form(false, nullptr, QDate(2024, 3, 15));
    QCOMPARE(form.plot()->getPlotsNumber(), 0);
    form.setBirthday(QDate(2000, 1, 1));
    QCOMPARE(form.plot()->getPlotsNumber(), 3);
    QCOMPARE(form.plot()->getPlot(0)->getPointsNumber(), 31);
    auto *days = static_cast<QPlotSymbolicAxis *>(form.plot()->getXAxis());
    QCOMPARE(labels(days).first(), QStringLiteral("01"));
    QCOMPARE(labels(days).last(), QStringLiteral("31"));
    QCOMPARE(form.dateRangeString(), QStringLiteral("Mar 2024"));
    auto *first = static_cast<QPlotPointsArray *>(form.plot()->getPlot(0));
    QVERIFY(qAbs(first->points().first().value - -99.77) < 0.01);

    // The months are swapped when the first is later; the year is the last selector's.
    form.firstMonthSelector()->setDate(QDate(2019, 11, 1));
    form.lastMonthSelector()->setDate(QDate(2025, 2, 1));
    const int daysShown = QDate(2025, 2, 1).daysTo(QDate(2025, 11, 30)) + 1;
    QCOMPARE(form.plot()->getPlot(0)->getPointsNumber(), daysShown);
    const QStringList shown = labels(static_cast<QPlotSymbolicAxis *>(form.plot()->getXAxis()));
    QCOMPARE(shown.at(0), QStringLiteral("01"));
    QCOMPARE(shown.at(1), QString());
    QCOMPARE(shown.at(10), QStringLiteral("11"));
    QCOMPARE(form.dateRangeString(), QStringLiteral("Feb - Nov 2025"));

    // A birthday after the range still draws.
    form.setBirthday(QDate(2030, 1, 1));
    QCOMPARE(form.plot()->getPlotsNumber(), 3);
}

void TestResultPlots::biorhythmDateRangeString_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    QTest::newRow("one month") << 3 << 3 << 2024 << "Mar 2024";
    QTest::newRow("swapped") << 5 << 3 << 2024 << "Mar - May 2024";
    QTest::newRow("whole year") << 1 << 12 << 2025 << "Jan - Dec 2025";
}

void TestResultPlots::biorhythmDateRangeString()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, year);
    QFETCH(QString, text);
    QCOMPARE(BiorhythmsForm::dateRangeString(first, last, year), text);
}

void TestResultPlots::biorhythmEmptyBirthday()
{
    BiorhythmsForm form(false, nullptr, QDate(2024, 3, 15));
    form.setBirthday(QDate());
    QCOMPARE(form.plot()->getPlotsNumber(), 0);
}

// In Arabic the value axis read "10-" … "100-": its marks keep the minus in front of the digits.
void TestResultPlots::biorhythmAxisRightToLeft()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    BiorhythmsForm form(false, nullptr, QDate(2024, 3, 15));
    QPlotAxis *axis = form.plot()->getYAxis();
    QVERIFY(axis);
    QCOMPARE(axis->getMarksNumber(), 21);
    int negatives = 0;
    for (int i = 0; i < axis->getMarksNumber(); ++i) {
        const QString text = axis->getMarkLabel(i);
        const int minus = text.indexOf(QLatin1Char('-'));
        if (minus < 0)
            continue;
        ++negatives;
        // Left to right inside the right-to-left line: the minus stands left of the first digit.
        const OneLineLayout layout(text, Qt::RightToLeft);
        QVERIFY2(layout.x(minus) < layout.x(minus + 1), qPrintable(text));
    }
    QCOMPARE(negatives, 10);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(form.plot()->getYAxis()->getMarkLabel(0), QStringLiteral("-100"));
}

// The Arabic report's biorhythm picture has its values 100 … -100 beside the value axis, as the
// same picture laid out left to right. The marks carry isolate characters right to left, which
// only a fallback font with a taller line supplies; measured with them, the labels seemed as high
// as the room between two marks and were all left out. Pictures lower than the report's bring
// that room down past the labels' height, whatever the fonts installed.
void TestResultPlots::biorhythmReportPictureRightToLeft()
{
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_ar.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    BiorhythmsForm form(false, nullptr, QDate(2024, 3, 15));
    form.setBirthday(QDate(1985, 6, 20));
    const auto picture = [&form](Qt::LayoutDirection direction, int height, QRect *area) {
        QGuiApplication::setLayoutDirection(direction);
        // The width and scale the report draws it at.
        const QImage image = form.plot()->getAsPicture(QSize(540, height), 3).toImage();
        *area = form.plot()->plotArea();
        return image;
    };
    const auto inked = [](const QImage &image, const QRect &box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    for (int height = 360; height >= 280; height -= 4) {
        QRect leftToRightArea;
        QRect rightToLeftArea;
        const QImage leftToRight = picture(Qt::LeftToRight, height, &leftToRightArea);
        const QImage rightToLeft = picture(Qt::RightToLeft, height, &rightToLeftArea);
        if (height == 360)
            QVERIFY(rightToLeft.save(picturesFolder() + QStringLiteral("/biorhythms-rtl.png")));
        QCOMPARE(rightToLeftArea, leftToRightArea);
        // The value labels stand left of the chart's area, from its top to its bottom (the
        // axis name at the far left is the same in both).
        const qreal ratio = leftToRight.devicePixelRatio();
        const QRect labels(0, qFloor(leftToRightArea.top() * ratio), qFloor(leftToRightArea.left() * ratio) - 4,
                           qCeil(leftToRightArea.height() * ratio));
        const QString what = QStringLiteral("540 x %1: %2 inked right to left, %3 left to right")
                                 .arg(height)
                                 .arg(inked(rightToLeft, labels))
                                 .arg(inked(leftToRight, labels));
        QVERIFY2(rightToLeft.copy(labels) == leftToRight.copy(labels), qPrintable(what));
    }
    // At the report's own size the values are there.
    QRect area;
    const QImage report = picture(Qt::RightToLeft, 360, &area);
    const QRect values(area.left() - 30, area.top(), 26, area.height());
    QVERIFY(inked(report, QRect(values.topLeft() * 3, values.size() * 3)) > 500);
}

void TestResultPlots::pictures()
{
    const QString folder = picturesFolder();
    OneFingerStatPlot one;
    one.setValues({ 3.2, 4.8, 5.1, 6.7, 5.5, 4.9, 5.3 }, QStringLiteral("energyI"));
    QVERIFY(one.saveAsPicture(folder + QStringLiteral("/onefingerstat.png"), QSize(900, 650)));

    QVector<CountourPoint> points(360);
    for (int i = 0; i < 360; ++i) {
        points[i].angle = i * M_PI / 180;
        points[i].innerDist = 60 + int(8 * std::sin(i * M_PI / 45));
        points[i].outerDist = 95 + int(12 * std::cos(i * M_PI / 60));
    }
    Contour contour;
    contour.load(points.constData(), points.size());
    IsolinePlot isolines;
    isolines.load(&contour, 100, 0.3);
    QVERIFY(isolines.saveAsPicture(folder + QStringLiteral("/isolines.png"), QSize(900, 650)));

    BiorhythmsForm form(false, nullptr, QDate(2024, 3, 15));
    form.setBirthday(QDate(1985, 6, 20));
    const QImage picture = form.plot()->getAsPicture(QSize(900, 650)).toImage();
    QCOMPARE(picture.size(), QSize(900, 650));
    QVERIFY(picture.save(folder + QStringLiteral("/biorhythms.png")));
}

// In a wide window the dates stand together at the left, 8 pixels after the birthday, as a
// horizontal row lays them out; the stretch after them takes the room left.
void TestResultPlots::dateRowKeepsToTheLeft()
{
    BiorhythmsForm form(false, nullptr, QDate(2024, 3, 15));
    form.resize(1171, 500);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.width(), 1171);
    QWidget *birthday = form.findChild<QWidget *>(QStringLiteral("BirthdayEdit"));
    QVERIFY(birthday);
    QWidget *first = form.firstMonthSelector();
    QCOMPARE(first->y(), birthday->y());
    const int birthdayRight = birthday->mapTo(&form, QPoint(birthday->width(), 0)).x();
    const int firstLeft = first->mapTo(&form, QPoint(0, 0)).x();
    QLabel *showFrom = nullptr;
    for (QLabel *label : form.findChildren<QLabel *>())
        if (label->text() == QLatin1String("Show from"))
            showFrom = label;
    QVERIFY(showFrom);
    const int labelLeft = showFrom->mapTo(&form, QPoint(0, 0)).x();
    // 8 pixels and the row's spacing on either side of them.
    QVERIFY2(labelLeft - birthdayRight >= 8 && labelLeft - birthdayRight <= 8 + 2 * 12,
             qPrintable(QStringLiteral("birthday ends at %1, \"Show from\" starts at %2").arg(birthdayRight).arg(labelLeft)));
    QVERIFY(firstLeft > labelLeft && firstLeft - labelLeft <= showFrom->width() + 12);
}

QTEST_MAIN(TestResultPlots)
#include "tst_resultplots.moc"
