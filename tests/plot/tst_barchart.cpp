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

// The stand-alone bar chart: scale and bar geometry, bars outside the area skipped, highlight, legend link
// and pictures.
class TestBarChart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scaleAndBars_data();
    void scaleAndBars();
    void zeroRowBelowTheArea();
    void allZero();
    void noValueAxis_data();
    void noValueAxis();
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

void TestBarChart::scaleAndBars_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("normalized");
    QTest::addColumn<bool>("fromZero");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    // Which bars are drawn; a skipped bar leaves no ink in its slot, its value text included.
    QTest::addColumn<QVector<bool>>("drawn");
    QTest::newRow("2 and 3") << QVector<double> { 2, 3 } << true << false << 0.0 << 10.0
                             << QVector<bool> { true, true };
    QTest::newRow("1, 2 and 3: the 1 at the lower end is skipped")
        << QVector<double> { 1, 2, 3 } << true << false << 1.0 << 10.0 << QVector<bool> { false, true, true };
    QTest::newRow("1, 2 and 3 from zero")
        << QVector<double> { 1, 2, 3 } << true << true << 0.0 << 10.0 << QVector<bool> { true, true, true };
    QTest::newRow("negative beside positive from zero")
        << QVector<double> { -4, 6 } << false << true << 0.0 << 6.0 << QVector<bool> { false, true };
    QTest::newRow("negative beside positive")
        << QVector<double> { -4, 6 } << false << false << -4.0 << 6.0 << QVector<bool> { true, true };
    QTest::newRow("-10 beside 30") << QVector<double> { -10, 30 } << true << false << -20.0 << 40.0
                                   << QVector<bool> { true, true };
    QTest::newRow("2,000,000 plain") << QVector<double> { 2e6 } << false << false << 1e6 << 2e6
                                     << QVector<bool> { true };
    QTest::newRow("2,000,000 from zero")
        << QVector<double> { 2e6 } << false << true << 0.0 << 2e6 << QVector<bool> { true };
}

void TestBarChart::scaleAndBars()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, normalized);
    QFETCH(bool, fromZero);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QVector<bool>, drawn);
    BarChartWidget chart;
    chart.setNormalized(normalized);
    chart.setFromZero(fromZero);
    for (double v : values)
        chart.addValue(QString::number(v), v);
    int th = 0;
    const QImage image = paint(chart, th);
    const QRect area(QPoint(0, 2 * th), QPoint(399, 299 - th / 2));
    const int zero = area.top() + int(area.height() * hi / (hi - lo));
    QCOMPARE(chart.chart()->zeroRow(), zero);
    const int slot = 400 / int(values.size());
    for (int i = 0; i < values.size(); ++i) {
        const QRect bar = chart.chart()->barRects()[i];
        if (!drawn[i]) {
            QVERIFY2(bar.isNull(), "a bar wholly outside the area is skipped");
            int ink = 0;
            for (int y = area.top(); y < image.height(); ++y)
                for (int x = i * slot; x < (i + 1) * slot && y != zero; ++x)
                    ink += image.pixel(x, y) != qRgb(255, 255, 255);
            QCOMPARE(ink, 0);
            continue;
        }
        QVERIFY2(!bar.isNull(), "the bar is drawn");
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

void TestBarChart::zeroRowBelowTheArea()
{
    // 2 and 3 on 0 .. 10: the zero row is the row under the bar area, and the bars rise from it by
    // 20 % and 30 % of the area's height.
    BarChartWidget chart;
    chart.addValue("a", 2);
    chart.addValue("b", 3);
    int th = 0;
    paint(chart, th);
    const QRect area(QPoint(0, 2 * th), QPoint(399, 299 - th / 2));
    QCOMPARE(chart.chart()->zeroRow(), area.bottom() + 1);
    QCOMPARE(chart.chart()->barRects()[0].top(), area.bottom() + 1 - int(area.height() * 0.2));
    QCOMPARE(chart.chart()->barRects()[1].top(), area.bottom() + 1 - int(area.height() * 0.3));
    QCOMPARE(chart.chart()->barRects()[0].bottom(), area.bottom());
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

void TestBarChart::noValueAxis_data()
{
    QTest::addColumn<QSize>("size");
    // The comparison's energy charts beside each other in a small window, and a large picture.
    QTest::newRow("300 x 90") << QSize(300, 90);
    QTest::newRow("400 x 300") << QSize(400, 300);
    QTest::newRow("800 x 1000") << QSize(800, 1000);
}

void TestBarChart::noValueAxis()
{
    // The values are read from the texts at the bars: no axis, tick labels or grid lines. The bars
    // share the whole width from the left edge on.
    QFETCH(QSize, size);
    BarChartWidget chart;
    chart.setNormalized(false);
    chart.setFromZero(true);
    chart.addValue("first", 9.22);
    chart.addValue("second", 9.13);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int th = QFontMetrics(setupFont(painter, 12)).height();
    chart.paintTo(painter, image.rect(), Qt::black);
    painter.end();
    // With LUMETRA_TEST_SHOTS naming a folder, the chart's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(
            QStringLiteral("barchart-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));

    const int slot = size.width() / 2;
    const int w = slot * 100 / (2 * 16 + 100);
    const QVector<QRect> &bars = chart.chart()->barRects();
    QCOMPARE(bars[0].left(), 16 * w / 100);
    QCOMPARE(bars[1].left(), 16 * w / 100 + slot);
    QCOMPARE(bars[0].width(), w + 1);
    const int zero = chart.chart()->zeroRow();
    const auto inkIn = [&](int left, int top, int right, int bottom) {
        int ink = 0;
        for (int y = qMax(0, top); y <= qMin(size.height() - 1, bottom); ++y)
            for (int x = qMax(0, left); x <= qMin(size.width() - 1, right); ++x)
                ink += image.pixel(x, y) != qRgb(255, 255, 255);
        return ink;
    };
    // Below the title: nothing left of the first bar, nothing between the bars up to the zero line
    // (the value texts stand over the bars, inside their own slots).
    QCOMPARE(inkIn(0, 2 * th, bars[0].left() - 1, zero - 1), 0);
    const int textsBottom = qMax(bars[0].top(), bars[1].top());
    QCOMPARE(inkIn(bars[0].right() + 2, textsBottom, bars[1].left() - 1, zero - 1), 0);
    // (The highlighted bar's outline takes the column right of its rectangle.)
    QCOMPARE(inkIn(bars[1].right() + 2, textsBottom, size.width() - 1, zero - 1), 0);
}

void TestBarChart::highlightAndLegend()
{
    BarChartWidget chart;
    LegendWidget legend;
    chart.setLegendWidget(&legend);
    // From zero, so that the first bar is drawn (on 1 .. 10 it would lie below the area).
    chart.setFromZero(true);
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

// Right to left the chart is not mirrored: the bars keep their order, each value text stays
// centred over its own bar, and negative values keep their minus in front. The picture is the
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
    QFont valueFont;
    int th = 0;
    {
        QImage probe(1, 1, QImage::Format_ARGB32);
        QPainter painter(&probe);
        th = QFontMetrics(setupFont(painter, 12)).height();
        valueFont = setupFont(painter, 10);
    }
    const QFontMetrics fm(valueFont);
    const int zero = chart.chart()->zeroRow();
    const QRect positive = chart.chart()->barRects()[1];
    // The text boxes of the two bars: under the zero line (the line's own row left out) and over
    // the positive bar, each the width of its bar's slot.
    const struct
    {
        QRect box;
        QString text;
    } texts[] = { { QRect(0, zero + 1, 200, th - 1), QStringLiteral("-4.5") },
                  { QRect(200, positive.top() - th, 200, th), QString::number(6.25, 'f', 1) } };
    for (const QImage &image : { leftToRight, rightToLeft }) {
        for (const auto &t : texts) {
            // The dark ink of the text (the black text stands on white or on the light orange of
            // the first bar).
            int left = t.box.right(), right = t.box.left();
            for (int y = t.box.top(); y <= t.box.bottom(); ++y)
                for (int x = t.box.left(); x <= t.box.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 90) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
            QVERIFY2(right > left, qPrintable(t.text));
            const int inkCentre = (left + right) / 2;
            QVERIFY2(qAbs(inkCentre - t.box.center().x()) <= 2,
                     qPrintable(QStringLiteral("%1: ink %2..%3").arg(t.text).arg(left).arg(right)));
            QVERIFY2(right - left + 1 <= fm.horizontalAdvance(t.text) + 1, qPrintable(t.text));
            QVERIFY2(right - left + 1 >= fm.horizontalAdvance(t.text) / 2, qPrintable(t.text));
        }
    }
    QVERIFY(leftToRight == rightToLeft);
}

QTEST_MAIN(TestBarChart)
#include "tst_barchart.moc"
