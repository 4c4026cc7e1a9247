/*
 * Tests the line plot by painting it into an image and reading back both pixels and the geometry
 * that painting leaves in the widget. Mouse tests therefore paint first: the plotting area, the
 * view and the step per sample come from the last paint. Expected sizes are worked out separately
 * with the same font on a one-pixel image, which is why the font is fixed before the first test
 * runs. Other tests cover editing across several data sets, the legend, the configuration and the
 * scan document. Some of them also save pictures for a person to look at.
 */
#include "appconfig.h"
#include "datafile.h"
#include "drawingutils.h"
#include "languagemanager.h"
#include "legendwidget.h"
#include "lineplotgeometry.h"
#include "lineplotwidget.h"
#include "loneplotscaledialog.h"
#include "lumetraresources.h"
#include "programcolors.h"
#include "scripteddialoghandler.h"

#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

// The line plot: geometry left by painting, the picture's fixed pixels, selection, panning, wheel
// and value-axis clicks with real mouse events, labels, legend, settings and the series text.
class TestLinePlotWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot before all the others, which rely on the font, configuration and
    // resources it sets up.
    void initTestCase();
    void geometryTables_data();
    void geometryTables();
    void polylinePixels();
    void emptyPlotGeometry();
    void autoScaleRange_data();
    void autoScaleRange();
    void gapDropsOutOfTheArea();
    void circlesFromScaleEight();
    void backgroundAndGrid();
    void noGraduation();
    void valueLabelsTellLinesApart_data();
    void valueLabelsTellLinesApart();
    void onlyVisibleSamplesAreDrawn();
    void rightButtonSelects();
    void rightClickOnEmptyPlotAndBarsMode();
    void blockSetters();
    void deleteBlockAndUndo();
    void keepSelectionUndoesWhole();
    void panning();
    void wheel();
    void valueAxisClickOpensScaleDialog();
    void scrollToEnd();
    void labelsOnSelected();
    void labelsClearOfTheUnit_data();
    void timeMarksNeverRepeatAMinute_data();
    void timeMarksNeverRepeatAMinute();
    void labelsClearOfTheUnit();
    void calcBoxCoversTheGrid_data();
    void calcBoxCoversTheGrid();
    void calcValuesBesideTheirCaptions_data();
    void calcValuesBesideTheirCaptions();
    void legendLink();
    void settings();
    void saveToScanDocument();
    void assignCopies();
    void picture();

private:
    static QImage paint(LinePlotWidget &plot, bool dark = false, bool printing = false,
                        QColor fill = Qt::white);
    static QRect expectedArea(const QRect &rect, int fontSize, int precission);
    static void fill(LinePlotWidget &plot, int count, double base = 50);
    static QPoint samplePoint(const LinePlotWidget &plot, int index);
    // Holds the configuration file and the pictures of this run, and is deleted with the test
    // object.
    QTemporaryDir m_home;
};

void TestLinePlotWidget::initTestCase()
{
    // Text widths decide where the plotting area begins, so the widget and the probes in the tests
    // have to start from the same font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    lumetraInitResources();
}

// Paints without showing the widget. The plot is not const because paintTo also stores the
// geometry that getDrawRect, getPointStep and the other getters return afterwards. The fill colour
// stays visible wherever the plot paints nothing, which shows what is left out when printing.
QImage TestLinePlotWidget::paint(LinePlotWidget &plot, bool dark, bool printing, QColor fillColor)
{
    QImage image(plot.size(), QImage::Format_ARGB32);
    image.fill(fillColor);
    QPainter painter(&image);
    painter.setFont(QApplication::font());
    // As a painter on the widget starts: in the widget's direction.
    painter.setLayoutDirection(plot.layoutDirection());
    // As the widget paints: the painter's background is the plot's own colour.
    painter.setBackground(fillColor);
    plot.paintTo(painter, plot.contentsRect(), dark, printing);
    return image;
}

// Works out the plotting area that the widget should arrive at, from the digit width, the ascent
// and the widest expected value label. With a precision of 2 that label is "99999.00". The metrics
// are taken for an image, as in paint, because they depend on the resolution of the device.
QRect TestLinePlotWidget::expectedArea(const QRect &rect, int fontSize, int precission)
{
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter painter(&probe);
    painter.setFont(QApplication::font());
    const QFontMetrics fm(setupFont(painter, fontSize), &probe);
    return LinePlotGeometry::plotArea(rect, fm.horizontalAdvance(QLatin1Char('0')), fm.ascent(),
                                      fm.horizontalAdvance(QString::number(99999.0, 'f', precission)));
}

// Values run from base to base + 9 and start again, one second apart, so both a sample's value and
// its time follow from its index. addValue gives the sample to each data set of the plot, and the
// last argument keeps the view from following it.
void TestLinePlotWidget::fill(LinePlotWidget &plot, int count, double base)
{
    for (int i = 0; i < count; ++i)
        plot.addValue(base + (i % 10), 1600000000 + i, false);
}

// Returns a point in the middle of the sample's column, so that rounding at the column's edge
// cannot hit a neighbour. With a step of 10 and an unscrolled view, sample 3 is 35 pixels right of
// the area's left edge. The plot must have been painted before.
QPoint TestLinePlotWidget::samplePoint(const LinePlotWidget &plot, int index)
{
    const QRect area = plot.getDrawRect();
    return QPoint(area.left() - plot.getViewPositionX() + index * plot.getPointStep()
                      + plot.getPointStep() / 2,
                  area.center().y());
}

// The rows fit a margin of 6 pixels per group and boxes at least 5 wide. One set in 60 pixels gets
// 54, five sets get 54 / 5 = 10. Twenty sets would get 2 each, are raised to 5 and widen the group
// to 20 * 5 + 6 = 106.
void TestLinePlotWidget::geometryTables_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("group");
    QTest::newRow("5 sets, g 60") << 60 << 5 << 10 << 60;
    QTest::newRow("20 sets, g 60") << 60 << 20 << 5 << 106;
    QTest::newRow("no sets") << 60 << 0 << 5 << 60;
    QTest::newRow("narrow g") << 4 << 0 << 5 << 6;
    QTest::newRow("one set") << 60 << 1 << 54 << 60;
}

void TestLinePlotWidget::geometryTables()
{
    QFETCH(int, g);
    QFETCH(int, sets);
    QFETCH(int, box);
    QFETCH(int, group);
    QCOMPARE(LinePlotGeometry::barBoxWidth(g, sets), box);
    QCOMPARE(LinePlotGeometry::barGroupWidth(g, sets), group);
    QCOMPARE(LinePlotGeometry::unit(6), 1);
    QCOMPARE(LinePlotGeometry::unit(15), 2);
    // A label of 80 pixels covers 8 samples at a step of 10, which is raised to 12; at a step of 2
    // it covers 40.
    QCOMPARE(LinePlotGeometry::timeMarkInterval(80, 10), 12);
    QCOMPARE(LinePlotGeometry::timeMarkInterval(80, 2), 40);
    // (55 - 30) / 10 gives sample 2. Positions left or right of the samples are drawn to the first
    // or last one, and a step of 0, as before the first paint, gives -1 instead of a division by
    // zero.
    QCOMPARE(LinePlotGeometry::pointIndexFromX(55, 0, 30, 10, 100), 2);
    QCOMPARE(LinePlotGeometry::pointIndexFromX(5, 0, 30, 10, 100), 0);
    QCOMPARE(LinePlotGeometry::pointIndexFromX(5000, 0, 30, 10, 100), 99);
    QCOMPARE(LinePlotGeometry::pointIndexFromX(55, 0, 30, 0, 100), -1);
    // A graph 1000 wide in a view of 300 can scroll to 700 at most, and a negative y becomes 0.
    // Without a graph rectangle there is nothing to limit by, so the next check expects the
    // position unchanged.
    QCOMPARE(
        LinePlotGeometry::clampViewPosition(QPoint(900, -4), QRect(0, 0, 1000, 200), QRect(0, 0, 300, 200)),
        QPoint(700, 0));
    QCOMPARE(LinePlotGeometry::clampViewPosition(QPoint(900, 5), QRect(), QRect(0, 0, 300, 200)),
             QPoint(900, 5));
}

void TestLinePlotWidget::polylinePixels()
{
    using LinePlotGeometry::polylinePixels;
    // A single point or a segment of no length has no pixels, because the end point is not part of
    // a line.
    QCOMPARE(polylinePixels({ QPoint(0, 0) }), QVector<QPoint>());
    QCOMPARE(polylinePixels({ QPoint(3, 3), QPoint(3, 3) }), QVector<QPoint>());
    QCOMPARE(polylinePixels({ QPoint(0, 0), QPoint(3, 0) }),
             (QVector<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 0 } }));
    // Steep and backwards: stepped along y, the end point left out.
    QCOMPARE(polylinePixels({ QPoint(2, 4), QPoint(1, 0) }),
             (QVector<QPoint> { { 2, 4 }, { 2, 3 }, { 2, 2 }, { 1, 1 } }));
    // Two segments: the joint is drawn once (as the second segment's start), the last point never.
    QCOMPARE(polylinePixels({ QPoint(0, 0), QPoint(2, 1), QPoint(2, 3) }),
             (QVector<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 2, 2 } }));
}

void TestLinePlotWidget::emptyPlotGeometry()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    // The signal is meant for changes of the visible area, so the count rises with the first
    // paint, not with an equal second one, and again when a title takes height from the area.
    QSignalSpy area(&plot, &LinePlotWidget::visibleAreaChanged);
    const QImage image = paint(plot);
    const QRect expected = expectedArea(plot.contentsRect(), 10, 2);
    QCOMPARE(plot.getDrawRect(), expected);
    QCOMPARE(plot.getViewRect(), QRect(QPoint(0, 0), expected.size()));
    // Without samples the graph has no width, but it already has the height of the plotting area.
    QCOMPARE(plot.getGraphRect().width(), 0);
    QCOMPARE(plot.getGraphRect().height(), expected.height());
    QVERIFY(plot.getPointStep() >= 10);
    QCOMPARE(plot.getPointStep() % 10, 0);
    QCOMPARE(area.count(), 1);
    // Axes in the text colour at the corner of the plotting area, nothing inside it.
    QCOMPARE(QColor(image.pixel(expected.left(), expected.bottom())), ProgramColors::PDarkGray);
    QCOMPARE(QColor(image.pixel(expected.center())), ProgramColors::POffWhite);
    paint(plot);
    QCOMPARE(area.count(), 1); // nothing changed, no signal
    plot.setTitle(QStringLiteral("Area"));
    paint(plot);
    QVERIFY(plot.getDrawRect().top() > expected.top());
    QCOMPARE(area.count(), 2);
}

// All samples have the same value, so the range cannot come from their spread. 50 and 1250 get
// room above and below, while 3 ends up with bottom equal to top, the case in which there is no
// scale to draw with.
void TestLinePlotWidget::autoScaleRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::newRow("all 50") << 50.0 << 40.0 << 60.0;
    QTest::newRow("all 3") << 3.0 << 3.0 << 3.0;
    QTest::newRow("all 1250") << 1250.0 << 1200.0 << 1300.0;
}

void TestLinePlotWidget::autoScaleRange()
{
    QFETCH(double, value);
    QFETCH(double, bottom);
    QFETCH(double, top);
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.addNewPlotData(QStringLiteral("a"));
    for (int i = 0; i < 20; ++i)
        plot.addValue(value, i, false);
    double lo = 0, hi = 0;
    plot.getValueAxisRange(lo, hi);
    QCOMPARE(lo, bottom);
    QCOMPARE(hi, top);
    if (bottom == top) {
        // Only the axes: the plotting area stays empty although there are samples.
        plot.setShowHighlightTime(false);
        const QImage image = paint(plot);
        // Two pixels are left out at each side to keep clear of the axes, and every third pixel in
        // both directions is enough to find a stray line.
        const QRect area = plot.getDrawRect().adjusted(2, 2, -2, -2);
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); x += 3)
                QCOMPARE(QColor(image.pixel(x, y)), ProgramColors::POffWhite);
    }
}

// Grid and highlighted time are switched off, so that only the curve can put the data set's colour
// into the area. Sample 30 of 60 is a gap among equal values: the curve is flat everywhere but
// beside it.
void TestLinePlotWidget::gapDropsOutOfTheArea()
{
    LinePlotWidget plot;
    plot.resize(500, 300);
    plot.setScaleX(2);
    plot.setShowHighlightTime(false);
    plot.setGraduation(0);
    plot.addNewPlotData(QStringLiteral("a"));
    for (int i = 0; i < 60; ++i)
        plot.addValue(i == 30 ? LinePlotValue::GapValue : 50, i, false);
    const QImage image = paint(plot);
    const QColor color = plot.getDataSet(0)->color();
    const QRect area = plot.getDrawRect();
    const int step = plot.getPointStep();
    // Counts the curve's pixels in one column. A flat stretch gives a few, a steep one gives many,
    // so the number tells whether the line falls there.
    auto colouredRows = [&](int x) {
        int n = 0;
        for (int y = area.top(); y < area.bottom(); ++y)
            n += QColor(image.pixel(x, y)) == color;
        return n;
    };
    const int xGap = area.left() + 30 * step;
    // The line runs down to the bottom edge just before the gap and comes back after it.
    QVERIFY(colouredRows(xGap - 1) > area.height() / 8);
    QVERIFY(colouredRows(xGap + 1) > area.height() / 8);
    QVERIFY(colouredRows(area.left() + 10 * step + 1) < 6);
    // The line has to reach the last row above the axis and must not end somewhere on the way
    // down.
    QCOMPARE(QColor(image.pixel(xGap - 1, area.bottom() - 1)), color);
}

void TestLinePlotWidget::circlesFromScaleEight()
{
    // Scales 7 and 8 lie on both sides of the limit from which sample circles are drawn, so the
    // same pixel must change between the two runs.
    for (int scale : { 7, 8 }) {
        LinePlotWidget plot;
        plot.resize(500, 300);
        plot.setScaleX(scale);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        plot.addNewPlotData(QStringLiteral("a"));
        for (int i = 0; i < 40; ++i)
            plot.addValue(i % 2 ? 40 : 60, i, false);
        const QImage image = paint(plot, true);
        double lo = 0, hi = 0;
        plot.getValueAxisRange(lo, hi);
        const QRect area = plot.getDrawRect();
        const double pixels = area.height() / (hi - lo);
        // y0 is the row on which the value 0 would lie, often outside the area. With a height of
        // 200 and a range of 30 to 70, a unit is 5 pixels: y0 is 350 below the top and the value
        // 40 lies 350 - 200 = 150 below it. Sample 5 is odd and so has the value 40.
        const int y0 = int(hi * pixels + area.top());
        const QPoint centre(area.left() + 5 * plot.getPointStep(), int(y0 - 40 * pixels));
        const bool filled = QColor(image.pixel(centre)) == ProgramColors::PDarkGray;
        QCOMPARE(filled, scale == 8);
    }
}

void TestLinePlotWidget::backgroundAndGrid()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.setShowHighlightTime(false);
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 5, 50);
    // A colour that the plot itself does not use: where it is still there after painting, no
    // background was drawn. That is wanted on paper and not on screen.
    const QColor magenta(255, 0, 255);
    const QImage screen = paint(plot, false, false, magenta);
    QCOMPARE(QColor(screen.pixel(1, 1)), ProgramColors::POffWhite);
    const QImage print = paint(plot, false, true, magenta);
    QCOMPARE(QColor(print.pixel(1, 1)), magenta);

    // A grid row right of the samples: dotted on screen, solid when printing.
    double lo = 0, hi = 0;
    plot.getValueAxisRange(lo, hi);
    const QRect area = plot.getDrawRect();
    const double pixels = area.height() / (hi - lo);
    const int y0 = int(hi * pixels + area.top());
    // The row of the value halfway up the range, where a grid line runs. Only the last 60 columns
    // are looked at, because the five samples end well before them.
    const int row = int(y0 - (lo + (hi - lo) / 2) * pixels);
    const QImage whiteScreen = paint(plot);
    const QImage whitePrint = paint(plot, false, true);
    int screenGaps = 0, printGaps = 0;
    for (int x = area.right() - 60; x < area.right(); ++x) {
        screenGaps += QColor(whiteScreen.pixel(x, row)) == Qt::white;
        printGaps += QColor(whitePrint.pixel(x, row)) == Qt::white;
    }
    QVERIFY2(screenGaps > 10, "dotted grid on screen");
    QCOMPARE(printGaps, 0);
}

void TestLinePlotWidget::noGraduation()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.setShowHighlightTime(false);
    plot.setGraduation(0);
    // The range is fixed and automatic scaling off, so the plot has a valid scale although it has
    // no data. What is missing from the picture is then due to the graduation of 0 alone.
    plot.setYMinMax(0, 100);
    plot.setAutoScale(false);
    const QImage image = paint(plot);
    const QRect area = plot.getDrawRect();
    int marked = 0;
    // Everything left of the time axis's arrow head.
    for (int y = area.top() + 2; y < area.bottom() - 2; ++y)
        for (int x = 0; x < area.right() - 8; ++x)
            if (x != area.left() && QColor(image.pixel(x, y)) != ProgramColors::POffWhite)
                ++marked;
    QCOMPARE(marked, 0);
    // The counter-check: with a graduation, value labels must appear left of the axis, or the
    // empty result above would prove nothing.
    plot.setGraduation(4);
    const QImage grid = paint(plot);
    int labelPixels = 0;
    for (int y = area.top() + 2; y < area.bottom() - 2; ++y)
        for (int x = 0; x < area.left() - 2; ++x)
            labelPixels += QColor(grid.pixel(x, y)) != ProgramColors::POffWhite;
    QVERIFY(labelPixels > 0);
}

// The last column is the smallest number of decimals, not below the set precision, with which no
// two neighbouring lines read alike. From 0 to 1.2 the lines are 0.24 apart: whole numbers would
// repeat 0, one decimal gives 0.0, 0.2, 0.5, 0.7, 1.0, 1.2. From 0 to 0.004 three decimals would
// show 0.002 twice, so four are needed.
void TestLinePlotWidget::valueLabelsTellLinesApart_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("precission");
    QTest::addColumn<int>("decimals");
    // Five grid lines, as the environment page sets them up.
    QTest::newRow("0 .. 1.2, precision 0") << 0.0 << 1.2 << 0 << 1;
    QTest::newRow("0 .. 0.004, precision 0") << 0.0 << 0.004 << 0 << 4;
    QTest::newRow("0 .. 1000, precision 0") << 0.0 << 1000.0 << 0 << 0;
    QTest::newRow("-0.5 .. 0.5, precision 0") << -0.5 << 0.5 << 0 << 1;
    QTest::newRow("50 .. 51, precision 0") << 50.0 << 51.0 << 0 << 1;
    QTest::newRow("0 .. 100, precision 2") << 0.0 << 100.0 << 2 << 2;
    QTest::newRow("0 .. 0.05, precision 2") << 0.0 << 0.05 << 2 << 2;
    QTest::newRow("0 .. 0.01, precision 2") << 0.0 << 0.01 << 2 << 3;
}

// First checks the number of decimals and the texts that follow from it, then that the painted
// widget uses the same decimals for its labels and for the room beside the axis.
void TestLinePlotWidget::valueLabelsTellLinesApart()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, precission);
    QFETCH(int, decimals);
    const int graduation = 5;
    const int shown = LinePlotGeometry::gridLabelDecimals(bottom, top - bottom, graduation, precission);
    QCOMPARE(shown, decimals);
    QString previous;
    // A graduation of 5 means five intervals and so six lines, the bottom and top of the range
    // included.
    for (int j = 0; j <= graduation; ++j) {
        const double v = bottom + j * (top - bottom) / graduation;
        const QString text = QString::number(v, 'f', shown);
        QVERIFY2(text != previous, qPrintable(QStringLiteral("line %1 repeats %2").arg(j).arg(text)));
        // The label reads its line's value to the decimals it shows.
        QVERIFY2(std::fabs(text.toDouble() - v) <= 0.5 * std::pow(10.0, -shown) * (1 + 1e-9),
                 qPrintable(QStringLiteral("line %1 at %2 labelled %3").arg(j).arg(v).arg(text)));
        previous = text;
    }

    // The widget draws them so and leaves room for them beside the value axis.
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.setShowHighlightTime(false);
    plot.setPrecission(precission);
    plot.setGraduation(graduation);
    plot.setYMinMax(bottom, top);
    plot.setAutoScale(false);
    const QImage image = paint(plot);
    // The pictures go to the folder named in LUMETRA_TEST_SHOTS, if it is set, and otherwise to
    // the temporary one that is deleted after the run.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS", m_home.path());
    image.save(QDir(shots).filePath(QStringLiteral("valuelabels-%1.png").arg(QTest::currentDataTag())));
    // The room is measured with the decimals shown, not with the precision set: more decimals make
    // wider labels and push the plotting area to the right.
    QCOMPARE(plot.getDrawRect(), expectedArea(plot.contentsRect(), plot.getFontSize(), decimals));
    // Every grid line is labelled, each differently from its neighbour; the precision the user set
    // stays as it was.
    const QStringList labels = plot.getValueLabels();
    QCOMPARE(labels.size(), graduation + 1);
    for (int j = 1; j < labels.size(); ++j)
        QVERIFY2(labels[j] != labels[j - 1], qPrintable(labels.join(QStringLiteral(", "))));
    QCOMPARE(labels.constFirst(), QString::number(bottom, 'f', decimals));
    QCOMPARE(plot.getPrecission(), precission);
}

void TestLinePlotWidget::onlyVisibleSamplesAreDrawn()
{
    // A sample far beyond the view with a huge value would reach the top edge if it were drawn.
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.setShowHighlightTime(false);
    plot.setGraduation(0);
    plot.setAutoScale(false);
    // The fixed range keeps the huge value out of the scale, so the visible samples of 10 stay
    // near the bottom and the row under the top edge must be empty.
    plot.setYMinMax(0, 100);
    plot.addNewPlotData(QStringLiteral("a"));
    for (int i = 0; i < 2000; ++i)
        plot.addValue(i == 1500 ? 1e9 : 10, i, false);
    const QImage image = paint(plot);
    const QRect area = plot.getDrawRect();
    for (int x = area.left() + 1; x < area.right(); ++x)
        QCOMPARE(QColor(image.pixel(x, area.top() + 1)), ProgramColors::POffWhite);
    // The graph still counts all 2000 samples in its width, as scrolling needs it; only the
    // drawing is limited to the view.
    QCOMPARE(plot.getGraphRect().width(), 2000 * plot.getPointStep());
}

void TestLinePlotWidget::rightButtonSelects()
{
    LinePlotWidget plot;
    plot.resize(600, 300);
    plot.setCanMouseSelect(true);
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 30);
    paint(plot);
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    QSignalSpy clicked(&plot, &LinePlotWidget::rightClicked);
    // Pressing starts a new block: it sets the beginning, clears the end to -1 and reports the
    // sample's index with rightClicked. Moving and releasing then only set the end, so there are
    // three selectionChanged signals but one click.
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, samplePoint(plot, 3));
    QCOMPARE(plot.getBlockBegin(), 3);
    QCOMPARE(plot.getBlockEnd(), -1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
    // The event is built by hand so that it carries the right button as held down, which is what
    // makes a move part of the selection.
    QMouseEvent move(QEvent::MouseMove, samplePoint(plot, 6), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    QCOMPARE(plot.getBlockEnd(), 6);
    QTest::mouseRelease(&plot, Qt::RightButton, Qt::NoModifier, samplePoint(plot, 7));
    QCOMPARE(plot.getBlockEnd(), 7);
    QVERIFY(plot.isBlockSelected());
    QCOMPARE(selection.count(), 3);
    const QImage image = paint(plot);
    QColor block = ProgramColors::PLightGreen;
    // The left edge of the block's first column, close to the top, is where the curve does not
    // cover the block's colour.
    QCOMPARE(QColor(image.pixel(plot.getDrawRect().left() + 3 * plot.getPointStep(),
                                plot.getDrawRect().top() + 3)),
             block);

    // Without selection allowed the click is still reported.
    plot.setCanMouseSelect(false);
    // The click on sample 12 is reported, but the block that was marked before still begins at 3.
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, samplePoint(plot, 12));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(plot.getBlockBegin(), 3);
}

void TestLinePlotWidget::rightClickOnEmptyPlotAndBarsMode()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.setCanMouseSelect(true);
    paint(plot);
    QSignalSpy clicked(&plot, &LinePlotWidget::rightClicked);
    // Without samples there is no index to report, so neither a click nor a block may come of it.
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(plot.getBlockBegin(), -1);

    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 900);
    // A bar stands for 300 samples and not for one, so in this mode the right button does nothing
    // at all, although selecting is allowed.
    plot.setShowAsBars(true);
    paint(plot);
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    QTest::mousePress(&plot, Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(selection.count(), 0);
    QCOMPARE(plot.getBlockBegin(), -1);
}

// The setter takes -1, which clears the beginning, and the indexes of existing samples, here 0 to
// 4. With any other number it keeps the old value: 5 and -2 change nothing.
void TestLinePlotWidget::blockSetters()
{
    LinePlotWidget plot;
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 5);
    plot.setBlockBegin(5);
    QCOMPARE(plot.getBlockBegin(), -1);
    plot.setBlockBegin(4);
    QCOMPARE(plot.getBlockBegin(), 4);
    plot.setBlockBegin(-2);
    QCOMPARE(plot.getBlockBegin(), 4);
    plot.setBlockBegin(-1);
    QCOMPARE(plot.getBlockBegin(), -1);
}

void TestLinePlotWidget::deleteBlockAndUndo()
{
    LinePlotWidget plot;
    plot.addNewPlotData(QStringLiteral("a"));
    plot.addNewPlotData(QStringLiteral("b"));
    fill(plot, 12);
    // The block is marked backwards, as when dragging to the left. Samples 3 to 7 go, five of
    // twelve, and index 3 then holds the old sample 8.
    plot.setBlockBegin(7);
    plot.setBlockEnd(3);
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    plot.deleteSelectedBlock(true);
    QCOMPARE(selection.count(), 1);
    QVERIFY(!plot.isBlockSelected());
    // The sets share one time axis, so both deletion and undo have to treat them alike; otherwise
    // the same index would mean different times.
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(plot.getDataSet(s)->count(), 7);
        QCOMPARE(plot.getDataSet(s)->points()[3].time, 1600000008u);
    }
    plot.undo();
    for (int s = 0; s < 2; ++s)
        QCOMPARE(plot.getDataSet(s)->count(), 12);
}

void TestLinePlotWidget::keepSelectionUndoesWhole()
{
    LinePlotWidget plot;
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 20);
    // A copy is needed here: getValuesArray returns a pointer to the plot's own samples, which the
    // deletion changes.
    const QVector<LinePlotValue> before = *plot.getValuesArray(0);
    plot.setBlockBegin(5);
    plot.setBlockEnd(9);
    QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
    plot.deleteUnselected(true);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(plot.getMaxValuesCount(), 5);
    QCOMPARE(plot.getValuesArray(0)->constFirst().time, before[5].time);
    // Samples were removed before and after the block, yet a single undo has to restore all 20.
    plot.undo();
    QCOMPARE(plot.getMaxValuesCount(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(plot.getValuesArray(0)->at(i).time, before[i].time);
}

void TestLinePlotWidget::panning()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 200);
    paint(plot);
    // Starting in the middle of the area matters, because a left click beside it opens the scale
    // dialog instead.
    const QPoint start = plot.getDrawRect().center();
    QTest::mousePress(&plot, Qt::LeftButton, Qt::NoModifier, start);
    QCOMPARE(plot.cursor().shape(), Qt::ClosedHandCursor);
    // Dragging 50 pixels to the left moves the view 50 pixels to the right, as if the paper were
    // pulled along.
    QMouseEvent move(QEvent::MouseMove, start - QPoint(50, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    QCOMPARE(plot.getViewPositionX(), 50);
    QMouseEvent far(QEvent::MouseMove, start - QPoint(50000, 0), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&plot, &far);
    // However far the drag goes, the view stops when the last sample reaches its right edge.
    QCOMPARE(plot.getViewPositionX(), plot.getGraphRect().width() - plot.getViewRect().width());
    QTest::mouseRelease(&plot, Qt::LeftButton, Qt::NoModifier, start);
    QCOMPARE(plot.cursor().shape(), Qt::CrossCursor);
    // The samples under the pointer follow the view.
    paint(plot);
    QCOMPARE(plot.getPointIndexFromX(plot.getDrawRect().left()),
             plot.getViewPositionX() / plot.getPointStep());
}

// Sends one wheel event to the widget's centre; a delta of 120 is one notch, and its sign gives
// the direction.
static void turnWheel(QWidget *widget, int delta)
{
    const QPoint pos = widget->rect().center();
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void TestLinePlotWidget::wheel()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    // Twelve notches are more than the scale can take, so it must stop at 10 and leave that limit
    // with the first notch back.
    for (int i = 0; i < 12; ++i)
        turnWheel(&plot, 120);
    QCOMPARE(plot.getScaleY(), 10);
    turnWheel(&plot, -120);
    QCOMPARE(plot.getScaleY(), 9);
    // With a range set by hand there is nothing for the wheel to scale, so it has no effect.
    plot.setAutoScale(false);
    turnWheel(&plot, -120);
    QCOMPARE(plot.getScaleY(), 9);
}

void TestLinePlotWidget::valueAxisClickOpensScaleDialog()
{
    auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 20, 30); // 30 .. 39
    paint(plot);
    double shownMin = 0, shownMax = 0;
    bool shownManual = false;
    // The answer must be prepared before the click, because the dialog opens and closes within the
    // handling of that click. The function reads what the dialog shows and then enters the limits
    // the wrong way round.
    dialogs->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *scale = qobject_cast<LonePlotScaleDialog *>(dialog);
        shownMin = scale->ui()->YMinEdit->value();
        shownMax = scale->ui()->YMaxEdit->value();
        shownManual = scale->ui()->ManualScaleCheck->isChecked();
        scale->ui()->YMinEdit->setValue(80);
        scale->ui()->YMaxEdit->setValue(20);
    });
    // Five pixels left of the plotting area is on the value axis, where a click asks for the
    // range.
    QTest::mouseClick(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(plot.getDrawRect().left() - 5, 100));
    QCOMPARE(dialogs->dialogs.size(), 1);
    // The dialog starts from the real limits of the samples, 30 and 39, and not from the wider
    // range of automatic scaling. Accepting switches to manual scaling, and the swapped entries 80
    // and 20 are stored in order.
    QCOMPARE(shownMin, 30.0);
    QCOMPARE(shownMax, 39.0);
    QVERIFY(shownManual);
    QVERIFY(!plot.getAutoScale());
    QCOMPARE(plot.getYMin(), 20.0);
    QCOMPARE(plot.getYMax(), 80.0);

    // The second time the stored range is shown; cancelling changes nothing.
    dialogs->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
        auto *scale = qobject_cast<LonePlotScaleDialog *>(dialog);
        shownMin = scale->ui()->YMinEdit->value();
        shownManual = scale->ui()->ManualScaleCheck->isChecked();
    });
    QTest::mouseClick(&plot, Qt::LeftButton, Qt::NoModifier, QPoint(plot.getDrawRect().left() - 5, 100));
    QCOMPARE(shownMin, 20.0);
    QVERIFY(shownManual);
    QVERIFY(!plot.getAutoScale());
}

void TestLinePlotWidget::scrollToEnd()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 100);
    paint(plot);
    QCOMPARE(plot.getViewPositionX(), 0);
    // The last argument makes the view follow the new sample: it moves so that the 101 columns end
    // at the right edge of the view. Painting again must not move it back.
    plot.addValue(5, 1700000000, true);
    const int expected = 101 * plot.getPointStep() - plot.getViewRect().width();
    QCOMPARE(plot.getViewPositionX(), expected);
    paint(plot);
    QCOMPARE(plot.getViewPositionX(), expected);
    QCOMPARE(plot.getPointIndexFromX(plot.getDrawRect().right()), 100);
}

void TestLinePlotWidget::labelsOnSelected()
{
    LinePlotWidget plot;
    plot.addNewPlotData(QStringLiteral("a"));
    plot.addNewPlotData(QStringLiteral("b"));
    fill(plot, 10);
    // addLabel marks the sample in both sets, while addLabelToSelected reaches only the set chosen
    // in the legend. That is the set added last, until another row is picked.
    plot.addLabel(QStringLiteral("Start"), 2, false);
    QCOMPARE(plot.getDataSet(0)->getLabel(2), QStringLiteral("Start"));
    QCOMPARE(plot.getDataSet(1)->getLabel(2), QStringLiteral("Start"));
    // Index -1 means the last sample, here number 9.
    plot.addLabelToSelected(QStringLiteral("Mine"), -1, false);
    QCOMPARE(plot.getSelectedPlotData(), 1);
    QCOMPARE(plot.getDataSet(1)->getLabel(9), QStringLiteral("Mine"));
    QVERIFY(plot.getDataSet(0)->getLabel(9).isNull());
    QCOMPARE(plot.getNumLabelsFromSelected(), 2);
    QCOMPARE(plot.getLabelFromSelected(9), QStringLiteral("Mine"));
    // Row -1 means that no set is chosen: questions about labels then find nothing, whereas the
    // values come from the last set.
    plot.currentLegendRowChanged(-1);
    QVERIFY(plot.getLabelFromSelected(9).isNull());
    QCOMPARE(plot.getNumLabelsFromSelected(), 0);
    // Without a selected set the last one answers.
    QCOMPARE(plot.getSelectedValuesArray(), plot.getValuesArray(1));
    // The argument is the index up to which samples must exist, so 14 gives 15 samples. The five
    // new ones go on from the last time by one second each.
    plot.addPointsTo(14, false);
    QCOMPARE(plot.getMinValuesCount(), 15);
    QCOMPARE(plot.getValuesArray(0)->at(14).time, quint32(1600000009 + 5));
    // Sample 12 itself is removed as well, which leaves 0 to 11.
    plot.removePointsFrom(12, false);
    QCOMPARE(plot.getMaxValuesCount(), 12);
}

void TestLinePlotWidget::labelsClearOfTheUnit_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<int>("index");
    QTest::newRow("lines, first sample") << false << 0;
    QTest::newRow("lines, second sample") << false << 1;
    QTest::newRow("lines, far sample") << false << 30;
    QTest::newRow("bars, first sample") << true << 0; // one row lower: not in the unit's way
}

// A label on one of the first samples would be written over the unit at the top of the value axis.
// The test compares the rectangles stored by painting: they must not overlap, and the label may be
// shifted no further than necessary.
void TestLinePlotWidget::labelsClearOfTheUnit()
{
    QFETCH(bool, bars);
    QFETCH(int, index);
    LinePlotWidget plot;
    plot.resize(600, 300);
    plot.setTitle(QStringLiteral("Energy"));
    plot.setYAxisLabel(QStringLiteral("PX"));
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 60);
    plot.setShowAsBars(bars);
    plot.addLabel(QStringLiteral("Start"), index, false);
    const QImage image = paint(plot);
    image.save(m_home.filePath(QStringLiteral("visfix2-labels-%1-%2.png").arg(bars).arg(index)));

    const QRect unit = plot.getYAxisLabelRect();
    QVERIFY(unit.isValid());
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter painter(&probe);
    painter.setFont(QApplication::font());
    const QFontMetrics fm(setupFont(painter, 10), &probe);
    // The rectangle is as wide as the text itself, so the check for overlap below is about the
    // letters and not about spare room.
    QCOMPARE(unit.width(), fm.horizontalAdvance(QStringLiteral("PX")));
    const QVector<QRect> labels = plot.getLabelRects();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().width(), fm.horizontalAdvance(QStringLiteral("Start")));
    QVERIFY(!labels.first().intersects(unit));
    QVERIFY(plot.rect().contains(labels.first()));
    if (bars) {
        QCOMPARE(labels.first().left(), plot.getDrawRect().left() + 2);
    } else {
        // A label far from the axis stays at its sample; one near it only moves as far as needed.
        const int sampleX = plot.getDrawRect().left() + index * plot.getPointStep();
        if (sampleX > unit.right())
            QCOMPARE(labels.first().left(), sampleX);
        else
            QVERIFY(labels.first().left() - unit.right() <= fm.horizontalAdvance(QLatin1Char('0')));
    }
}

void TestLinePlotWidget::calcBoxCoversTheGrid_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("label");
    QTest::newRow("light") << false << QStringLiteral("Deep breathing");
    QTest::newRow("dark") << true << QStringLiteral("Deep breathing");
    QTest::newRow("dark, short label") << true << QStringLiteral("Go");
}

void TestLinePlotWidget::calcBoxCoversTheGrid()
{
    // The Min/Max/Mid rows stand on a box of the plot's own colour, so no grid line or curve runs
    // through their numbers, and an event label under the box moves left of it.
    QFETCH(bool, dark);
    QFETCH(QString, label);
    const QColor background = dark ? QColor(30, 30, 30) : QColor(ProgramColors::POffWhite);
    LinePlotWidget plot;
    plot.resize(600, 300);
    plot.setTitle(QStringLiteral("Entropy"));
    plot.setYAxisLabel(QStringLiteral("%"));
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 400);
    plot.setShowCalcValues(true);
    // The first paint is only there to place the box. The label is then put where it would collide
    // with it, and the second paint shows how the collision is avoided.
    paint(plot, dark, false, background);
    const QRect box = plot.getCalcBoxRect();
    QVERIFY(box.isValid());
    const QRect area = plot.getDrawRect();
    // A label on the sample under the middle of the box.
    const int index = (box.center().x() - area.left() + plot.getViewPositionX()) / plot.getPointStep();
    plot.addLabel(label, index, false);
    const QImage image = paint(plot, dark, false, background);
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS", m_home.path());
    image.save(QDir(shots).filePath(QStringLiteral("calcbox-%1-%2.png").arg(dark).arg(label.size())));
    QCOMPARE(plot.getCalcBoxRect(), box);
    for (const QRect &row : plot.getCalcCaptionRects() + plot.getCalcNumberRects())
        QVERIFY2(box.contains(row),
                 qPrintable(QStringLiteral("row (%1, %2, %3, %4) outside the box (%5, %6, %7, %8)")
                                .arg(row.left())
                                .arg(row.top())
                                .arg(row.width())
                                .arg(row.height())
                                .arg(box.left())
                                .arg(box.top())
                                .arg(box.width())
                                .arg(box.height())));
    // The top grid line runs along the plotting area's top, through the box: inside the box only
    // the texts are drawn, so its edges keep the background.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // One pixel inside the left and right edge no text is drawn, so any other colour there is
        // a grid line or curve showing through.
        QCOMPARE(image.pixelColor(box.left() + 1, y), background);
        QCOMPARE(image.pixelColor(box.right() - 1, y), background);
    }
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter painter(&probe);
    painter.setFont(QApplication::font());
    const QFontMetrics fm(setupFont(painter, 10), &probe);
    const QVector<QRect> labels = plot.getLabelRects();
    QCOMPARE(labels.size(), 1);
    // The label's rectangle is extended by the descent, so that letters reaching below the line,
    // such as the "p" in "Deep", are checked as well.
    QVERIFY2(!labels.first().adjusted(0, 0, 0, fm.descent()).intersects(box),
             qPrintable(QStringLiteral("label (%1, %2) over the box")
                            .arg(labels.first().left())
                            .arg(labels.first().bottom())));
    // Moving left has its limit too: the label must not slide out over the value axis.
    QVERIFY(labels.first().left() >= area.left());
}

void TestLinePlotWidget::calcValuesBesideTheirCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("base");
    QTest::newRow("English") << "en" << 50.0;
    QTest::newRow("Arabic, right to left") << "ar" << 50.0;
    QTest::newRow("Arabic, negative values") << "ar" << -250.0;
}

// The Min/Max/Mid rows at the top right of the plotting area: each caption with its ":" and its
// number side by side, never one over the other. Left to right the number ends the row; right to
// left the caption leads at the right end and the number follows on its left.
void TestLinePlotWidget::calcValuesBesideTheirCaptions()
{
    QFETCH(QString, language);
    QFETCH(double, base);
    // The language is stored first because initTranslations picks it up from the configuration.
    AppConfig::instance()->setValue("lang/sellang", language);
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"));
    const bool rtl = language == QLatin1String("ar");
    QCOMPARE(languages.getRTL(), rtl);
    // The language applies to the whole application, so it is put back on every way out, also when
    // a failed check returns early; otherwise later tests would run from right to left. The guard
    // is declared after the manager and therefore runs while the manager still exists.
    const auto english = qScopeGuard([&languages] { languages.setCurrentLangIndex(0); });

    LinePlotWidget plot;
    plot.resize(600, 300);
    plot.setPrecission(2);
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 60, base);
    plot.setShowCalcValues(true);
    const QImage image = paint(plot);
    image.save(m_home.filePath(QStringLiteral("calcvalues-%1-%2.png").arg(language).arg(base)));

    const QVector<QRect> captions = plot.getCalcCaptionRects();
    const QVector<QRect> numbers = plot.getCalcNumberRects();
    QCOMPARE(captions.size(), 3);
    QCOMPARE(numbers.size(), 3);
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter painter(&probe);
    painter.setFont(QApplication::font());
    const QFontMetrics fm(setupFont(painter, 10), &probe);
    const QRect area = plot.getDrawRect();
    // Sixty samples are six full rounds of base to base + 9, so the mean is base + 4.5: 50.00,
    // 59.00 and 54.50 for a base of 50.
    const QString values[] = { QString::number(base, 'f', 2), QString::number(base + 9, 'f', 2),
                               QString::number(base + 4.5, 'f', 2) };
    for (int r = 0; r < 3; ++r) {
        const QRect caption = captions.at(r);
        const QRect number = numbers.at(r);
        QVERIFY2(!caption.intersects(number), qPrintable(QStringLiteral("row %1").arg(r)));
        QCOMPARE(number.top(), caption.top());
        QVERIFY(area.contains(caption));
        QVERIFY(area.contains(number));
        // The number must have room for its full text, including the minus sign of the negative
        // row, or it would be cut off.
        QVERIFY(number.width() >= fm.horizontalAdvance(values[r]));
        if (rtl) {
            QVERIFY(qAbs(caption.right() - area.right()) <= 1);
            QVERIFY(number.right() < caption.left());
            // QRect::right() is the last pixel inside the rectangle, so the space between the two
            // starts one further on. It may be no wider than the colon and blank, which keeps
            // number and caption together.
            QVERIFY(caption.left() - (number.right() + 1) <= fm.horizontalAdvance(QStringLiteral(": ")) + 1);
        } else {
            QVERIFY(qAbs(number.right() - area.right()) <= 1);
            QVERIFY(caption.right() < number.left());
        }
    }
    QVERIFY(captions.at(0).bottom() < captions.at(1).top());
}

// The second column tells whether seconds must appear although they are switched off. Twelve
// samples of 4 s make 48 s, so two marks can fall into one minute; twelve of 5 s make a full
// minute and the marks differ without seconds.
void TestLinePlotWidget::timeMarksNeverRepeatAMinute_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("seconds");
    // Marks are at least twelve samples apart: with a sample a second, minutes alone would print
    // "00:00" under five marks in a row.
    QTest::newRow("a sample a second") << 1 << true;
    QTest::newRow("a sample every four seconds") << 4 << true;
    QTest::newRow("a sample every five seconds") << 5 << false;
    QTest::newRow("a sample a minute") << 60 << false;
}

void TestLinePlotWidget::timeMarksNeverRepeatAMinute()
{
    QFETCH(int, step);
    QFETCH(bool, seconds);
    LinePlotWidget plot;
    plot.resize(600, 300);
    plot.setShowHighlightTime(false);
    plot.addNewPlotData(QStringLiteral("a"));
    for (int i = 0; i < 200; ++i)
        plot.addValue(50 + (i % 10), 1600000000 + i * step, false);
    plot.setShowSeconds(false);
    // The two pictures differ only in the setting for seconds. If they are equal, the plot showed
    // seconds on its own; if not, it kept to the minutes that were asked for.
    const QImage minutes = paint(plot);
    plot.setShowSeconds(true);
    const QImage withSeconds = paint(plot);
    // Marks that would read alike show their seconds although the user chose minutes.
    QCOMPARE(minutes == withSeconds, seconds);

    // With bars the setting always has to show in the picture, even for the dense samples of the
    // first row.
    plot.setShowAsBars(true);
    plot.setShowSeconds(false);
    const QImage bars = paint(plot);
    plot.setShowSeconds(true);
    QVERIFY(bars != paint(plot));
}

void TestLinePlotWidget::legendLink()
{
    LinePlotWidget plot;
    LegendWidget legend;
    // The plot writes its sets into the legend, and the legend's current row chooses the plot's
    // set. The set added last is current at first, and a reset empties both.
    plot.setLegendWidget(&legend);
    plot.addNewPlotData(QStringLiteral("first"));
    plot.addNewPlotData(QStringLiteral("second"));
    plot.prepareAll();
    QCOMPARE(legend.count(), 2);
    QCOMPARE(legend.currentRow(), 1);
    legend.setCurrentRow(0);
    QCOMPARE(plot.getSelectedPlotData(), 0);
    plot.reset(false);
    QCOMPARE(legend.count(), 0);
    QCOMPARE(plot.getDataSetCount(), 0);
}

void TestLinePlotWidget::settings()
{
    LinePlotWidget plot;
    QCOMPARE(plot.getTitleFontSize(), 14);
    // A group that is not in the configuration still changes the plot: loading puts in its own
    // fallback values, among them a title size of 15 in place of the 14 of a new plot.
    plot.loadFromConfig(QStringLiteral("emptygroup"));
    QCOMPARE(plot.getTitleFontSize(), 15);
    QCOMPARE(plot.getLabelColor(), ProgramColors::PRed);
    plot.setLabelColor(Qt::blue);
    plot.setGraduation(4);
    plot.setPrecission(3);
    plot.setShowSeconds(true);
    plot.setShowPoints(false);
    plot.setShowHighlightTime(false);
    plot.saveToConfig(QStringLiteral("plots"));
    // The group is opened only to look at the keys and has to be closed again, because the load
    // further down names its group from the top.
    AppConfig::instance()->beginGroup(QStringLiteral("plots"));
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("Precission"), 0), 3);
    QCOMPARE(AppConfig::instance()->childKeys().size(), 10);
    AppConfig::instance()->endGroup();
    LinePlotWidget other;
    other.loadFromConfig(QStringLiteral("plots"));
    QCOMPARE(other.getLabelColor(), QColor(Qt::blue));
    QCOMPARE(other.getGraduation(), 4);
    QCOMPARE(other.getPrecission(), 3);
    QVERIFY(other.getShowSeconds());
    QVERIFY(!other.getShowPoints());
    QVERIFY(!other.getShowHighlightTime());
}

void TestLinePlotWidget::saveToScanDocument()
{
    LinePlotWidget plot;
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 10);
    DataFile file;
    // The last argument limits saving to the marked block. Without a block this still succeeds and
    // stores an empty text: the fallback "x" is not returned, so the entry exists.
    QVERIFY(plot.save(&file, QStringLiteral("plotdata"), QStringLiteral("plots"), true));
    QCOMPARE(file.stringData(QStringLiteral("plotdata"), QStringLiteral("plots"), QStringLiteral("x")),
             QString());
    QVERIFY(plot.save(&file, QStringLiteral("plotdata"), QStringLiteral("plots"), false));
    const QString text = file.stringData(QStringLiteral("plotdata"), QStringLiteral("plots"));
    LinePlotWidget back;
    back.appendPlotDataFromString(QStringLiteral("b"), text);
    QCOMPARE(back.getDataSet(0)->count(), 10);
    // A block marked backwards is stored in order of time: samples 2 to 6, five in all, starting
    // with second 1600000002.
    plot.setBlockBegin(6);
    plot.setBlockEnd(2);
    QVERIFY(plot.save(&file, QStringLiteral("plotdata"), QStringLiteral("plots"), true));
    LinePlotWidget selected;
    selected.appendPlotDataFromString(QStringLiteral("c"),
                                      file.stringData(QStringLiteral("plotdata"), QStringLiteral("plots")));
    QCOMPARE(selected.getDataSet(0)->count(), 5);
    QCOMPARE(selected.getDataSet(0)->points()[0].time, 1600000002u);
}

void TestLinePlotWidget::assignCopies()
{
    LinePlotWidget plot;
    plot.resize(400, 300);
    plot.addNewPlotData(QStringLiteral("a"));
    fill(plot, 40);
    plot.getDataSet(0);
    plot.setScaleX(3);
    plot.setShowAsBars(true);
    plot.setTitle(QStringLiteral("T"));
    plot.setBlockBegin(4);
    plot.setBlockEnd(8);
    plot.setCanMouseSelect(true);
    LinePlotWidget copy;
    // The copy takes over data, scale, display mode, title and selection, but the samples must be
    // its own. Cutting the copy down to the block of 4 to 8 therefore has to leave the 40 samples
    // of the source alone.
    copy.assign(&plot);
    QCOMPARE(copy.getDataSetCount(), 1);
    QCOMPARE(copy.getDataSet(0)->count(), 40);
    QCOMPARE(copy.getScaleX(), 3);
    QVERIFY(copy.getShowAsBars());
    QCOMPARE(copy.getTitle(), QStringLiteral("T"));
    QCOMPARE(copy.getBlockBegin(), 4);
    QCOMPARE(copy.getBlockEnd(), 8);
    QVERIFY(copy.canMouseSelect());
    copy.deleteUnselected(false);
    QCOMPARE(copy.getDataSet(0)->count(), 5);
    QCOMPARE(plot.getDataSet(0)->count(), 40);
}

// Writes pictures of lines, bars and the dark display for a person to compare. The checks cover
// little more than that the bar and dark pictures could be written, so a wrong picture does not
// make this test fail.
void TestLinePlotWidget::picture()
{
    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    QDir().mkpath(folder);
    LinePlotWidget plot;
    plot.resize(700, 320);
    plot.setTitle(QStringLiteral("Area"));
    plot.setXAxisLabel(QStringLiteral("TIME"));
    plot.setYAxisLabel(QStringLiteral("PX"));
    plot.setShowCalcValues(true);
    plot.setShowSeconds(true);
    plot.addNewPlotData(QStringLiteral("first"));
    plot.addNewPlotData(QStringLiteral("second"));
    for (int i = 0; i < 120; ++i)
        plot.addValue(i == 40 ? LinePlotValue::GapValue : 1000 + 200 * std::sin(i / 6.0), 1600000000 + i,
                      false);
    plot.addLabel(QStringLiteral("Start"), 10, false);
    plot.setBlockBegin(20);
    plot.setBlockEnd(30);
    paint(plot).save(folder + "/lineplot_lines.png");
    plot.setShowAsBars(true);
    LinePlotWidget bars;
    bars.resize(700, 320);
    bars.setTitle(QStringLiteral("Bars"));
    bars.addNewPlotData(QStringLiteral("a"));
    bars.addNewPlotData(QStringLiteral("b"));
    // The whole-number division i / 300 raises the value by 40 with each bar, which gives a
    // staircase of ten bars. The label on sample 650 belongs to the third one, samples 600 to 899.
    for (int i = 0; i < 3000; ++i)
        bars.addValue(500 + (i / 300) * 40 + (i % 7), 1600000000 + i, false);
    bars.addLabel(QStringLiteral("Eyes closed"), 650, false);
    bars.setShowAsBars(true);
    const QImage barImage = paint(bars);
    QVERIFY(barImage.save(folder + "/lineplot_bars.png"));
    // Ten bars of two sets need at least ten groups of the smallest width, even if the widget is
    // wider than that.
    QVERIFY(bars.getGraphRect().width() >= 10 * LinePlotGeometry::barGroupWidth(0, 2));
    // This plot was switched to bars above, so the dark picture shows bars and not lines.
    const QImage dark = paint(plot, true, false, QColor(40, 40, 40));
    QVERIFY(dark.save(folder + "/lineplot_dark.png"));
}

// Widgets need a full application object, unlike the tests of the bare series.
QTEST_MAIN(TestLinePlotWidget)
#include "tst_lineplotwidget.moc"
