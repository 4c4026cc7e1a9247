#include "barchartwidget.h"
#include "barchartwidgetprivate.h"
#include "colortable.h"
#include "drawingutils.h"
#include "legendwidget.h"
#include "programcolors.h"

#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>

// The stand-alone bar chart: scale and bar geometry, every bar drawn, highlight, legend link and
// pictures.
class TestBarChart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barsFromZero_data();
    void barsFromZero();
    void allZero();
    void valueAxis();
    void valueLabelsNeverOverlap_data();
    void valueLabelsNeverOverlap();
    void highlightAndLegend();
    void changeValue();
    void pictures();
    void numbersAlikeRightToLeft();

private:
    static QImage paint(const BarChartWidget &chart, int &titleHeight);
};

void TestBarChart::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

QImage TestBarChart::paint(const BarChartWidget &chart, int &titleHeight)
{
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    titleHeight = QFontMetrics(setupFont(painter, 12)).height();
    chart.paintTo(painter, image.rect(), Qt::black);
    return image;
}

void TestBarChart::barsFromZero_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("normalized");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("2 and 3") << QVector<double> { 2, 3 } << true << 0.0 << 10.0;
    QTest::newRow("1, 2 and 3: no bar lost") << QVector<double> { 1, 2, 3 } << true << 0.0 << 10.0;
    QTest::newRow("negative beside positive") << QVector<double> { -4, 6 } << false << -4.0 << 6.0;
    QTest::newRow("beyond a million") << QVector<double> { 2e6 } << false << 0.0 << 2e6;
}

void TestBarChart::barsFromZero()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, normalized);
    QFETCH(double, lo);
    QFETCH(double, hi);
    BarChartWidget chart;
    chart.setNormalized(normalized);
    chart.setFromZero(true);
    for (double v : values)
        chart.addValue(QString::number(v), v);
    int th = 0;
    const QImage image = paint(chart, th);
    const QRect area(QPoint(0, 2 * th), QPoint(399, 299 - th / 2));
    const int zero = area.top() + int(area.height() * hi / (hi - lo));
    QCOMPARE(chart.chart()->zeroRow(), zero);
    for (int i = 0; i < values.size(); ++i) {
        const QRect bar = chart.chart()->barRects()[i];
        QVERIFY2(!bar.isNull(), "every bar is drawn");
        const int end = zero - int(area.height() * values[i] / (hi - lo));
        QCOMPARE(values[i] >= 0 ? bar.top() : bar.bottom(), qBound(area.top(), end, area.bottom()));
        // Bar fill: the bar's colour shaded lighter to darker.
        const QColor fill = image.pixelColor(bar.center());
        QVERIFY(fill != QColor(Qt::white));
    }
    // The zero line runs across the chart when it lies inside the picture.
    if (zero < 300)
        QCOMPARE(image.pixel(1, zero), qRgb(0, 0, 0));
}

void TestBarChart::allZero()
{
    BarChartWidget chart;
    chart.addValue("a", 0);
    chart.addValue("b", 0);
    int th = 0;
    const QImage image = paint(chart, th);
    const QRect area(QPoint(0, 2 * th), QPoint(399, 299 - th / 2));
    QCOMPARE(chart.chart()->zeroRow(), area.top() + area.height() / 2);
    QCOMPARE(chart.chart()->barRects()[0].height(), 1);
    QCOMPARE(image.pixel(1, chart.chart()->zeroRow()), qRgb(0, 0, 0));
}

void TestBarChart::valueAxis()
{
    // Two close values: the scale on the left tells how tall the bars are.
    BarChartWidget chart;
    chart.setNormalized(false);
    chart.setFromZero(true);
    chart.addValue("first", 9.22);
    chart.addValue("second", 9.13);
    int th = 0;
    const QImage image = paint(chart, th);
    const int zero = chart.chart()->zeroRow();
    QVector<double> values;
    for (const auto &tick : chart.chart()->valueTicks()) {
        values.append(tick.first);
        QCOMPARE(tick.second, zero - int((299 - th / 2 - 2 * th + 1) * tick.first / 9.22));
    }
    QCOMPARE(values, QVector<double>({ 0, 2, 4, 6, 8 }));

    // The labels stand left of the bars, one at each tick, none elsewhere.
    const int left = chart.chart()->barRects().first().left();
    QVERIFY(left > QFontMetrics(QApplication::font()).horizontalAdvance("8"));
    // The axis line runs down the whole bar area: the labels are the ink left of it.
    int axis = left - 1;
    while (axis > 0 && qGray(image.pixel(axis, (2 * th + zero) / 2)) >= 128)
        --axis;
    QVERIFY(axis > 0);
    const auto inkInRows = [&](int from, int to) {
        for (int y = qMax(0, from); y <= qMin(299, to); ++y)
            for (int x = 0; x < axis - 3; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const int half = QFontMetrics(QApplication::font()).height() / 2;
    for (const auto &tick : chart.chart()->valueTicks())
        QVERIFY2(inkInRows(tick.second - half, tick.second + half), qPrintable(QString::number(tick.first)));
    const int between
        = (chart.chart()->valueTicks().at(1).second + chart.chart()->valueTicks().at(2).second) / 2;
    QVERIFY(!inkInRows(between - 2, between + 2));
}

void TestBarChart::valueLabelsNeverOverlap_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scaleToValues");
    QTest::addColumn<int>("fewestTicks");
    // The comparison's energy charts beside each other in a small window, and a large picture.
    for (bool toValues : { false, true }) {
        const char *kind = toValues ? "from the values" : "from zero";
        QTest::addRow("%s, 300 x 60", kind) << QSize(300, 60) << toValues << 1;
        QTest::addRow("%s, 300 x 90", kind) << QSize(300, 90) << toValues << 2;
        QTest::addRow("%s, 300 x 130", kind) << QSize(300, 130) << toValues << 2;
        QTest::addRow("%s, 400 x 300", kind) << QSize(400, 300) << toValues << 3;
        QTest::addRow("%s, 800 x 1000", kind) << QSize(800, 1000) << toValues << 3;
    }
}

void TestBarChart::valueLabelsNeverOverlap()
{
    // The value labels stand at least a label's height apart at any size: a short chart labels
    // fewer, wider spaced values instead of drawing "95" over "100"; a tall one keeps a fine scale.
    QFETCH(QSize, size);
    QFETCH(bool, scaleToValues);
    QFETCH(int, fewestTicks);
    BarChartWidget chart;
    chart.setScaleToValues(scaleToValues);
    chart.addValue("first", 100);
    chart.addValue("second", 95.5);
    chart.addValue("third", 97);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int labelHeight = QFontMetrics(setupFont(painter, 10)).height();
    chart.paintTo(painter, image.rect(), Qt::black);
    painter.end();
    // With LUMETRA_TEST_SHOTS naming a folder, the chart's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(QStringLiteral("barchart-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    const auto &ticks = chart.chart()->valueTicks();
    QVERIFY2(ticks.size() >= fewestTicks, qPrintable(QString::number(ticks.size())));
    for (int k = 1; k < ticks.size(); ++k) {
        QVERIFY2(ticks.at(k - 1).second - ticks.at(k).second >= labelHeight,
                 qPrintable(QStringLiteral("%1 and %2: %3 rows apart, labels %4 high")
                                .arg(ticks.at(k - 1).first)
                                .arg(ticks.at(k).first)
                                .arg(ticks.at(k - 1).second - ticks.at(k).second)
                                .arg(labelHeight)));
    }
    // Every labelled row holds its label's ink, and the labels are round steps of one size.
    for (int k = 2; k < ticks.size(); ++k)
        QVERIFY(qAbs((ticks.at(k).first - ticks.at(k - 1).first) - (ticks.at(1).first - ticks.at(0).first)) < 1e-9);
    const int axis = chart.chart()->barRects().first().left() - 1;
    for (const auto &tick : ticks) {
        int ink = 0;
        for (int y = qMax(0, tick.second - labelHeight / 2); y <= qMin(size.height() - 1, tick.second + labelHeight / 2); ++y)
            for (int x = 0; x < axis - 4; ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(ink > 0, qPrintable(QString::number(tick.first)));
    }
}

void TestBarChart::highlightAndLegend()
{
    BarChartWidget chart;
    LegendWidget legend;
    chart.setLegendWidget(&legend);
    chart.addValue("one", 1, "first");
    chart.addValue("two", 2);
    chart.addValue("three", 3);
    QCOMPARE(chart.chart()->getSelectedChartData(), 2);
    QCOMPARE(chart.chart()->getBarChartInfo(1)->color, findSuitableColor(1));
    QVERIFY(!chart.chart()->getBarChartInfo(3));
    chart.prepareAll();
    QCOMPARE(legend.count(), 3);
    QCOMPARE(legend.currentRow(), 2);
    legend.setCurrentRow(0);
    QCOMPARE(chart.chart()->getSelectedChartData(), 0);
    // The highlighted bar is outlined in the inverse of its colour.
    int th = 0;
    const QImage image = paint(chart, th);
    const QRect bar = chart.chart()->barRects()[0];
    const QColor c = chart.chart()->getBarChartInfo(0)->color;
    QCOMPARE(image.pixelColor(bar.left(), bar.center().y()),
             QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()));
    const QRect other = chart.chart()->barRects()[1];
    QVERIFY(image.pixelColor(other.left(), other.center().y())
            != QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()));
    chart.reset();
    QCOMPARE(legend.count(), 0);
    QCOMPARE(chart.chart()->getSelectedChartData(), -1);
}

void TestBarChart::changeValue()
{
    BarChartWidget chart;
    chart.changeValue(5, -1);
    QCOMPARE(chart.chart()->getChardDataCount(), 0);
    chart.addValue("a", 1);
    chart.addValue("b", 2);
    chart.addValue("c", 3);
    chart.changeValue(5, 7);
    chart.changeValue(9, -1);
    chart.changeValue(4, 0);
    QCOMPARE(chart.chart()->getBarChartInfo(2)->value, 9.0);
    QCOMPARE(chart.chart()->getBarChartInfo(0)->value, 4.0);
    QCOMPARE(chart.chart()->getBarChartInfo(1)->value, 2.0);
}

void TestBarChart::pictures()
{
    BarChartWidget chart;
    LegendWidget legend;
    chart.setLegendWidget(&legend);
    chart.setPlotName("Energy");
    chart.setPrecission(1);
    for (double v : { 4.2, -1.5, 7.8, 2.5 })
        chart.addValue(QString("Scan %1").arg(v), v, "<i>comment</i>");
    chart.prepareAll();
    QCOMPARE(chart.getAsPicture(QSize(-1, 300)).size(), QSize(500, 500));
    const QImage image = chart.getAsPicture(QSize(400, 300)).toImage();
    QCOMPARE(image.pixel(0, 0), ProgramColors::POffWhite.rgb());
    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    QDir().mkpath(folder);
    QVERIFY(chart.saveAsPicture(folder + "/barchart.png", QSize(400, 300)));
    QVERIFY(legend.getAsPicture(1.0, true).save(folder + "/barchart_legend.png"));
    QVERIFY(!chart.saveAsPicture(folder + "/missing/x.png", QSize(400, 300)));
}

// Right to left the chart is not mirrored: the value axis stays on the left with its labels
// right-aligned against it, and negative values keep their minus in front. The picture is the
// left-to-right one, pixel for pixel.
void TestBarChart::numbersAlikeRightToLeft()
{
    BarChartWidget chart;
    chart.setNormalized(false);
    chart.setPrecission(1);
    chart.setPlotName(QStringLiteral("Mid"));
    chart.addValue("first", -4.5);
    chart.addValue("second", 6.25);
    const auto picture = [&chart](Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        chart.paintTo(painter, image.rect(), Qt::black);
        return image;
    };
    const QImage leftToRight = picture(Qt::LeftToRight);
    const QImage rightToLeft = picture(Qt::RightToLeft);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(leftToRight == rightToLeft);
}

QTEST_MAIN(TestBarChart)
#include "tst_barchart.moc"
