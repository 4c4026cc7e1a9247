/*
 * Paints plots into images or shows them in a window, then checks pixels, layout rectangles and
 * signals against expected values. Most tests build a plot, hand it axes and items, call paint,
 * and only then read plotArea or the item rectangles, because painting computes them. Expected
 * positions come from PlotGeometry and from font metrics taken with the same font the plot uses,
 * so a text-dependent layout can still be compared exactly. The hover, label height and manual
 * range tests need a shown widget, since they work through grabbed contents, mouse events and a
 * dialog. Picture tests write PNG files into one shared folder.
 */
#include "drawingutils.h"
#include "plotgeometry.h"
#include "programcolors.h"
#include "qplotboxwhiskers.h"
#include "qplothistogram.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "scripteddialoghandler.h"

#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPainter>

// The plot frame painted into fixed images: layout, frame drawing, item order, legend, pictures,
// hover and the manual Y range, with text-dependent positions taken from the font metrics.
class TestPlotWidget : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once before the other slots, so the font set there applies to all
    // of them.
    void initTestCase();
    void defaultFrame();
    void darkFrame();
    void gridLines();
    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row.
    void valueLabelsAllOrNone_data();
    void valueLabelsAllOrNone();
    void heightForValueLabels_data();
    void heightForValueLabels();
    void markLabelsAllOrNone_data();
    void markLabelsAllOrNone();
    void categoryLabelFitsNarrowerThanItsCell();
    void zoneBands();
    void itemsAndBounds();
    void axisPositionsOutsideIgnored();
    void selectedHistogramTakesLastSlot();
    void combinedHistogramsShareASlot();
    void hiddenItemKeepsLegendEntry();
    void pictures();
    void pictureSizes_data();
    void pictureSizes();
    void hover();
    void leaveAfterHoveredItemRemoved();
    void hoverAfterPicture();
    void manualRange();
    void demoPictures();

private:
    // The plot is passed by non-const reference because painting updates its layout; callers read
    // plotArea and the point rectangles afterwards.
    static QImage paint(QPlotWidget &plot, const QSize &size = QSize(400, 300), bool dark = false);
    static QFont plotFont();
    static QString pictureFolder();
};

void TestPlotWidget::initTestCase()
{
    // A fixed family and size keep text measurements the same throughout the run. The tests derive
    // label heights and widths from metrics instead of writing them as constants.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

QImage TestPlotWidget::paint(QPlotWidget &plot, const QSize &size, bool dark)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new image has undefined contents, so it is filled first. White is also the value that
    // later checks treat as nothing drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    plot.paintTo(painter, image.rect(), dark);
    return image;
}

// The automatic plot font: 10 pixels on a 96-dpi image.
QFont TestPlotWidget::plotFont()
{
    // The font is set up through a painter on an image of the same format as in paint, so the
    // metrics match what the plot draws with. One pixel is enough because nothing is painted.
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter painter(&probe);
    return setupFont(painter, 10);
}

QString TestPlotWidget::pictureFolder()
{
    // Without the environment variable the pictures go to the system's temporary folder.
    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    // mkpath creates missing parent folders and also succeeds when the folder already exists, so
    // each test may call this method.
    QDir().mkpath(folder);
    return folder;
}

void TestPlotWidget::defaultFrame()
{
    QPlotWidget plot;
    // With no items the plot falls back to a range starting at 0 for arguments and ending at 1 for
    // values.
    QCOMPARE(plot.getMinArgument(), 0.0);
    QCOMPARE(plot.getMaxValue(), 1.0);
    const QImage image = paint(plot);
    const QFontMetrics metrics(plotFont());
    const QSize xName = metrics.size(Qt::TextSingleLine, "X");
    const QSize yName = metrics.size(Qt::TextSingleLine, "Y");
    // The name lines take their height plus 4 pixels from the left and the bottom. With names 12
    // pixels high in a 400 by 300 image, the left edge is 16 and the bottom is 300 - 12 - 4 = 284.
    // A QRect made from two points includes both of them.
    const QRect area(QPoint(yName.height() + 4, 5), QPoint(398, 299 + 1 - xName.height() - 4));
    QCOMPARE(plot.plotArea(), area);
    const QRgb gray = ProgramColors::PDarkGray.rgb();
    QCOMPARE(image.pixel(area.left(), area.center().y()), gray);
    QCOMPARE(image.pixel(area.center().x(), area.top()), gray);
    // Eight inner ticks on each axis, four pixels to both sides of the border; no grid lines.
    for (int i = 1; i < 9; ++i) {
        // Of the ten marks, 0 and 9 are left out and marks 1 to 8 are checked.
        const int x = PlotGeometry::numericMarkX(area, 10, i);
        QCOMPARE(image.pixel(x, area.bottom() + 4), gray);
        QCOMPARE(image.pixel(x, area.bottom() - 4), gray);
        // Six pixels from the border is beyond the end of a tick, so white here shows that the
        // line is a short tick and not a grid line crossing the area.
        QCOMPARE(image.pixel(x, area.bottom() - 6), qRgb(255, 255, 255));
        const int y = PlotGeometry::numericMarkY(area, 10, i);
        QCOMPARE(image.pixel(area.left() + 4, y), gray);
        QCOMPARE(image.pixel(area.left() + 6, y), qRgb(255, 255, 255));
    }
    // The X name is centred below the plot area.
    int darkInNameLine = 0;
    // The scan starts 5 pixels below the border because ticks reach 4 pixels past it. Any pixel
    // that is not white must then belong to the name, and so must lie within one name width of the
    // centre.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = area.bottom() + 5; y < 300; ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                QVERIFY(qAbs(x - (area.left() + area.right()) / 2) <= xName.width());
                ++darkInNameLine;
            }
        }
    }
    // Without this count the test would also pass when no name is drawn at all, since the distance
    // check would never run.
    QVERIFY(darkInNameLine > 0);
}

void TestPlotWidget::darkFrame()
{
    QPlotWidget plot;
    // The image background stays white even in the dark mode; only the border colour is compared
    // here, and it must be the light gray.
    const QImage image = paint(plot, QSize(400, 300), true);
    QCOMPARE(image.pixel(plot.plotArea().left(), plot.plotArea().center().y()),
             ProgramColors::PLightGray.rgb());
}

void TestPlotWidget::gridLines()
{
    QPlotWidget plot;
    plot.getXAxis()->showGridLines(true);
    // The Y axis line is moved to the third X mark, which puts a solid line inside the area to
    // compare with the dotted grid line at mark 2.
    plot.setYAxisPosition(3);
    const QImage image = paint(plot);
    const QRect area = plot.plotArea();
    const QRgb gray = ProgramColors::PDarkGray.rgb();
    int solid = 0;
    int dotted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Each comparison adds 1 for a gray pixel, so the sums are the numbers of gray rows in the
        // two columns.
        solid += image.pixel(PlotGeometry::numericMarkX(area, 10, 3), y) == gray;
        dotted += image.pixel(PlotGeometry::numericMarkX(area, 10, 2), y) == gray;
    }
    QCOMPARE(solid, area.height());
    // The solid line must fill every row. The dotted one must have gaps, yet cover more than a
    // quarter of the height, so that a few stray ticks or border pixels can't pass for a grid
    // line.
    QVERIFY(dotted > area.height() / 4);
    QVERIFY(dotted < area.height());
}

void TestPlotWidget::valueLabelsAllOrNone_data()
{
    // Heights run from ample to too low. The test works out for each row whether labels are
    // expected, so the table holds no expected result.
    QTest::addColumn<int>("height");
    QTest::newRow("room for every label") << 400;
    QTest::newRow("just room") << 200;
    QTest::newRow("a summary strip") << 140;
    QTest::newRow("lower still") << 90;
}

void TestPlotWidget::valueLabelsAllOrNone()
{
    // The value labels stand at every mark when one is lower than the room between two marks, and
    // at none otherwise: never a thinned-out selection.
    QFETCH(int, height);
    QPlotWidget plot;
    // The axis has no name, so dark pixels left of the area come from the value labels alone.
    auto *values = new QPlotNumericAxis(QString(), 0, 100, 11, 0, 2, false);
    values->showLabels(true);
    plot.setYAxis(values);
    plot.getXAxis()->showLabels(false);
    const QImage image = paint(plot, QSize(400, height));
    const QRect area = plot.plotArea();
    // The metrics are made for the painted image, so they use its resolution.
    const int labelHeight = QFontMetrics(plotFont(), &image).height();
    // Rows with ink left of the area and its mark ticks, in runs separated by blank rows.
    QVector<int> runs;
    // Rows are scanned from top to bottom. A dark row after a blank one opens a new run, and
    // further dark rows lengthen it, so each label that stands clear of its neighbours gives one
    // run.
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < area.left() - 6 && !ink; ++x)
            ink = QColor(image.pixel(x, y)).lightness() < 160;
        if (ink && !inRun)
            runs.append(0);
        if (ink)
            ++runs.last();
        inRun = ink;
    }
    // The division is a whole-number one and the comparison is strict. A label 12 pixels high
    // needs an area of at least 143 rows, as 143 / 11 = 13, while 142 / 11 = 12 leaves no room.
    const bool room = labelHeight < area.height() / 11;
    QCOMPARE(runs.size(), room ? 11 : 0);
    // A run longer than one label would mean that neighbouring labels touch.
    for (int run : runs)
        QVERIFY2(run <= labelHeight, qPrintable(QString::number(run)));
}

void TestPlotWidget::heightForValueLabels_data()
{
    // The rows vary what may take height away from the plot area: a title, labels on the X axis
    // and the font size.
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("categories");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("title, numbered captures") << "Energy (C)" << true << -1;
    QTest::newRow("title, no captures yet") << "Energy (C)" << false << -1;
    QTest::newRow("no title, no X labels") << "" << false << -1;
    QTest::newRow("a larger font") << "Energy (C)" << true << 12;
}

// The height a plot reports for its value labels is the least at which the shown widget draws
// them all: a pixel less, and it draws none.
void TestPlotWidget::heightForValueLabels()
{
    QFETCH(QString, title);
    QFETCH(bool, categories);
    QFETCH(int, fontSize);
    QPlotWidget plot(title);
    // The legend is switched off so that it takes no part in the height being measured.
    plot.showLegend(false);
    plot.setFontSize(fontSize);
    auto *values = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    values->showLabels(true);
    plot.setYAxis(values);
    auto *captures = new QPlotSymbolicAxis(QString(), QStringList());
    captures->showLabels(categories);
    plot.setXAxis(captures);
    // The height is asked for before the widget is shown or resized, and while the symbolic axis
    // still has an empty list of marks.
    const int needed = plot.heightForValueLabels();
    QVERIFY(needed > 0);
    plot.resize(400, needed);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // Numbered captures arrive after the height was taken, as on the capture page.
    if (categories)
        captures->setMarkLabels({ "1", "2", "3" });
    // Counts the labels drawn at a given widget height. The grab comes before plotArea is read,
    // because the area must belong to the new size and not to the previous one.
    const auto labelRows = [&plot](int height) {
        plot.resize(400, height);
        plot.fullUpdate();
        const QImage image = plot.grab().toImage();
        const QRect area = plot.plotArea();
        // Runs of rows with ink left of the area and its mark ticks.
        int runs = 0;
        bool inRun = false;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < area.left() - 6 && !ink; ++x)
                ink = QColor(image.pixel(x, y)).lightness() < 160;
            runs += ink && !inRun ? 1 : 0;
            inRun = ink;
        }
        return runs;
    };
    // Eleven runs at the reported height and none one pixel below it pin the result from both
    // sides: a height too small fails the first check, one too large fails the second.
    QCOMPARE(labelRows(needed), 11);
    QCOMPARE(labelRows(needed - 1), 0);
}

void TestPlotWidget::markLabelsAllOrNone_data()
{
    // The last two rows differ only in the always flag, so a different result can come from
    // nothing else.
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("always");
    QTest::newRow("room for every label") << 5 << false;
    QTest::newRow("too many marks") << 21 << false;
    QTest::newRow("too many marks, always shown") << 21 << true;
}

void TestPlotWidget::markLabelsAllOrNone()
{
    // Mark labels under a numeric X axis: all of them when the widest is narrower than the room
    // between two marks, none otherwise, all again when the axis always shows them.
    QFETCH(int, marks);
    QFETCH(bool, always);
    QPlotWidget plot;
    // A range up to 100000 gives wide labels. In an area 380 pixels wide, 5 marks leave 76 pixels
    // each and 21 marks only 18.
    auto *x = new QPlotNumericAxis(QString(), 0, 100000, marks, 0, 0, false);
    x->showLabels(true);
    x->alwaysShowLabels(always);
    plot.setXAxis(x);
    const QImage image = paint(plot, QSize(400, 200));
    const QRect area = plot.plotArea();
    const QFontMetrics metrics(plotFont(), &image);
    // One widest label decides for the whole axis, so all labels are measured before any pixel is
    // looked at.
    int widest = 0;
    for (int i = 0; i < marks; ++i)
        widest = qMax(widest, getFontSize(metrics, x->getMarkLabel(i)).width());
    QVector<bool> shown;
    for (int i = 0; i < marks; ++i) {
        const int mark = PlotGeometry::numericMarkX(area, marks, i);
        // The middle of the label, clear of its neighbours and of the ticks above it.
        bool ink = false;
        // Only the middle third of the widest label is searched, a sixth to each side of the mark.
        // The rows start below the ticks, which would otherwise count as text.
        for (int y = area.bottom() + 5; y < area.bottom() + 4 + metrics.height() && !ink; ++y)
            for (int dx = -widest / 6; dx <= widest / 6 && !ink; ++dx)
                ink = QColor(image.pixel(mark + dx, y)).lightness() < 160;
        shown.append(ink);
    }
    const bool room = always || widest < area.width() / marks;
    // The whole list is compared, so a single missing or extra label fails the test.
    QCOMPARE(shown, QVector<bool>(marks, room));
}

void TestPlotWidget::categoryLabelFitsNarrowerThanItsCell()
{
    // A category label fits when it is narrower than its cell, however little room is left beside it.
    const QStringList names { "Heart", "Lungs", "Liver", "Kidneys" };
    QPlotWidget plot;
    auto *x = new QPlotSymbolicAxis("Organs", names);
    x->showLabels(true);
    plot.setXAxis(x);
    // This first painting only serves to learn the left edge of the area, which the image width
    // below is built from.
    paint(plot);
    const int left = plot.plotArea().left();
    const QFontMetrics metrics(plotFont());
    int widest = 0;
    for (const QString &name : names)
        widest = qMax(widest, getFontSize(metrics, name).width());
    // The area runs from left to the width - 2; its cells are widest + 1 wide.
    const int width = 4 * (widest + 1) + left + 1;
    const QImage image = paint(plot, QSize(width, 200));
    const QRect area = plot.plotArea();
    // Confirms that the narrower image kept the same left edge; otherwise the cells would not be
    // exactly one pixel wider than the label.
    QCOMPARE(area.width() / 4, widest + 1);
    for (int j = 0; j < 4; ++j) {
        const int own = getFontSize(metrics, names[j]).width();
        // Multiplying before dividing avoids adding up rounding errors from cell to cell. The
        // eighth of the width is half a cell.
        const int centre = area.left() + j * area.width() / 4 + area.width() / 8;
        int ink = 0;
        int first = image.width();
        for (int y = area.bottom() + 5; y < area.bottom() + 4 + metrics.height(); ++y)
            for (int xx = area.left() + j * area.width() / 4; xx < area.left() + (j + 1) * area.width() / 4;
                 ++xx)
                if (QColor(image.pixel(xx, y)).lightness() < 160) {
                    ++ink;
                    first = qMin(first, xx);
                }
        // Each label must be present in its own cell, since the scan does not go past the cell's
        // edges.
        QVERIFY2(ink > 0, qPrintable(names[j]));
        // Lying, centred in its cell (a label stood upright would start near the cell's left).
        QVERIFY2(qAbs(first - (centre - own / 2)) <= 3,
                 qPrintable(QStringLiteral("%1 starts at %2").arg(names[j]).arg(first)));
    }
}

void TestPlotWidget::zoneBands()
{
    QPlotWidget plot;
    // The cast relies on the default Y axis being a numeric one, whose range here is 0 to 1.
    auto *y = static_cast<QPlotNumericAxis *>(plot.getYAxis());
    const QColor band(200, 230, 200);
    y->zones << QPlotTypifiedZone(0.2, 0.5, QPlotZoneType("Normal", band, Qt::black));
    const QImage image = paint(plot);
    const QRect area = plot.plotArea();
    const QRect expected = PlotGeometry::zoneBand(area, 0, 1, 0.2, 0.5, true);
    QVERIFY(!expected.isNull());
    QCOMPARE(image.pixel(expected.center()), band.rgb());
    // Two pixels above and below the band the background must be white again, which checks the
    // extent of the band as well as its colour.
    QCOMPARE(image.pixel(expected.center().x(), expected.top() - 2), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(expected.center().x(), expected.bottom() + 2), qRgb(255, 255, 255));
}

void TestPlotWidget::itemsAndBounds()
{
    QPlotWidget plot;
    auto *points = new QPlotPointsArray("p", QPen(Qt::red), QPen(Qt::red));
    // The arguments are the value, the argument and their errors. The errors of 1 in the first
    // point make it possible to see below which of them widen the bounds.
    points->addPoint(5, -2, 1, 1);
    points->addPoint(7, 8, 0, 0);
    auto *empty = new QPlotHistogram("h", QPen(Qt::black), QBrush(Qt::blue));
    plot.addPlot(points);
    // Adding the same item again must have no effect, so the plot still holds two items and the
    // histogram has index 1.
    plot.addPlot(points);
    plot.addPlot(empty);
    QCOMPARE(plot.getPlotsNumber(), 2);
    // The argument bounds are those of the points alone, -2 and 8, while the lower value bound
    // includes the error: 5 - 1 = 4. The upper one is 7, as 5 + 1 = 6 stays below it. The empty
    // histogram adds nothing.
    QCOMPARE(plot.getMinArgument(), -2.0);
    QCOMPARE(plot.getMaxArgument(), 8.0);
    QCOMPARE(plot.getMinValue(), 4.0);
    QCOMPARE(plot.getMaxValue(), 7.0);
    QCOMPARE(plot.getPlot(1), empty);
    // An index outside the list gives a null pointer, on either side.
    QCOMPARE(plot.getPlot(2), nullptr);
    QCOMPARE(plot.getPlot(-1), nullptr);
    empty->hide();
    // Hiding changes the visible count only; the item keeps its place, and can still be selected
    // by index 1 below.
    QCOMPARE(plot.getVisiblePlotsNumber(), 1);
    plot.selectPlot(1);
    QVERIFY(empty->isSelected());
    QVERIFY(!points->isSelected());
    // An index of -1 clears the selection.
    plot.selectPlot(-1);
    QVERIFY(!empty->isSelected());
    plot.removePlot(points);
    QCOMPARE(plot.getPlotsNumber(), 1);
    // Only the histogram without points is left, so the bounds return to their defaults.
    QCOMPARE(plot.getMaxValue(), 1.0);
    plot.removeAllPlots();
    QCOMPARE(plot.getPlotsNumber(), 0);
    QCOMPARE(plot.getMinArgument(), 0.0);
}

void TestPlotWidget::axisPositionsOutsideIgnored()
{
    QPlotWidget plot;
    // Position 4 is set first so that the two rejected values, -1 and 11, have something to leave
    // unchanged. The accepted range ends at 10, which is tried next.
    plot.setXAxisPosition(4);
    plot.setXAxisPosition(-1);
    plot.setXAxisPosition(11);
    QCOMPARE(plot.getXAxisPosition(), 4);
    plot.setXAxisPosition(10);
    QCOMPARE(plot.getXAxisPosition(), 10);
    plot.setYAxisPosition(-3);
    QCOMPARE(plot.getYAxisPosition(), 0);
    QPlotAxis *x = plot.getXAxis();
    // A null axis is ignored, so the plot is never left without one.
    plot.setXAxis(nullptr);
    QCOMPARE(plot.getXAxis(), x);
    plot.setXAxis(x); // the axis it already holds stays alive
    QCOMPARE(plot.getXAxis()->getName(), QString("X"));
}

void TestPlotWidget::selectedHistogramTakesLastSlot()
{
    QPlotWidget plot;
    plot.setXAxis(new QPlotSymbolicAxis("x", QStringList { "a", "b" }));
    auto *first = new QPlotHistogram("first", QPen(Qt::black), QBrush(Qt::blue));
    auto *second = new QPlotHistogram("second", QPen(Qt::black), QBrush(Qt::green));
    // Both points fall into the first category, so the two bars must share its cell side by side.
    first->addPoint(0.5);
    second->addPoint(0.5);
    plot.addPlot(first);
    plot.addPlot(second);
    paint(plot);
    QVERIFY(first->points()[0].rect.left() < second->points()[0].rect.left());
    // Selecting moves the first histogram behind the second in the slot order. The rectangles show
    // this only after another painting.
    plot.selectPlot(0);
    paint(plot);
    QVERIFY(first->points()[0].rect.left() > second->points()[0].rect.left());
}

void TestPlotWidget::combinedHistogramsShareASlot()
{
    QPlotWidget plot;
    plot.setXAxis(new QPlotSymbolicAxis("x", QStringList { "a", "b" }));
    auto *first = new QPlotHistogram("first", QPen(Qt::black), QBrush(Qt::blue));
    auto *second = new QPlotBoxWhiskers("second", QPen(Qt::black));
    first->addPoint(0.5);
    second->addPoint(0.5, 0.1, 0.1, 0.2, 0.2);
    plot.addPlot(first);
    plot.addPlot(second);
    plot.combineHistograms(true);
    QVERIFY(plot.needToCombineHistograms());
    paint(plot);
    // Dividing by 4 leaves room for small rounding differences: centres at 101 and 103 both give
    // 25, whereas bars in separate slots would lie further apart.
    QCOMPARE(first->points()[0].rect.center().x() / 4, second->points()[0].rect.center().x() / 4);
}

void TestPlotWidget::hiddenItemKeepsLegendEntry()
{
    QPlotWidget plot;
    paint(plot);
    // The bottom edge without a legend is the reference for both later checks, with the legend
    // shown and with it switched off.
    const int bottomWithout = plot.plotArea().bottom();
    auto *item = new QPlotHistogram("Energy", QPen(Qt::black), QBrush(QColor(10, 120, 200)));
    item->addPoint(1);
    item->hide();
    plot.addPlot(item);
    plot.fullUpdate();
    const QImage image = paint(plot);
    const QFontMetrics metrics(plotFont());
    const int rowHeight = std::max(metrics.height(), 2 * item->pointSize);
    // The legend row takes its own height plus 4 pixels from the plot area, although the item
    // itself is hidden.
    QCOMPARE(plot.plotArea().bottom(), bottomWithout - rowHeight - 4);
    // An entry is the text plus 8 pixels of margins and a 50-pixel sample. For a text 40 wide that
    // makes 98, so in this image the entry starts at 199 - 49 = 150 and the middle of the sample
    // is at 150 + 4 + 25 = 179.
    const int entry = metrics.size(Qt::TextSingleLine, "Energy").width() + 8 + 50;
    const int left = 399 / 2 - entry / 2;
    const int top = 299 - rowHeight - 4;
    QCOMPARE(image.pixel(left + 4 + 25, top + rowHeight / 2), QColor(10, 120, 200).rgb());
    plot.showLegend(false);
    QVERIFY(!plot.needToShowLegend());
    plot.fullUpdate();
    paint(plot);
    QCOMPARE(plot.plotArea().bottom(), bottomWithout);
}

void TestPlotWidget::pictures()
{
    QPlotWidget plot("Picture");
    // An invalid size selects the default of 900 by 650, and the scale of 2 doubles both sides in
    // pixels.
    const QPixmap pixmap = plot.getAsPicture(QSize(), 2.0);
    QCOMPARE(pixmap.size(), QSize(1800, 1300));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    // Light colours: the border near the left of the plot area is dark gray on white.
    const QImage image = pixmap.toImage();
    const QRect area = plot.plotArea();
    QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));
    bool border = false;
    // The plot area is in unscaled coordinates, so it is doubled to find the pixel. Three
    // neighbouring columns are tried because a scaled line need not begin exactly on the doubled
    // one: a left edge of 16 is looked for at 31 to 33.
    for (int x = area.left() * 2 - 1; x <= area.left() * 2 + 1; ++x)
        border = border || image.pixel(x, area.center().y() * 2) == ProgramColors::PDarkGray.rgb();
    QVERIFY(border);
    // One negative side discards the whole given size, so the 300 is not used either.
    QCOMPARE(plot.getAsPicture(QSize(300, -1)).size(), QSize(900, 650));

    const QString file = pictureFolder() + "/empty.png";
    QVERIFY(plot.saveAsPicture(file, QSize(320, 200)));
    QImage saved(file, "PNG");
    QCOMPARE(saved.size(), QSize(320, 200));
    // Saving does not create folders; a path into one that doesn't exist must return false.
    QVERIFY(!plot.saveAsPicture(pictureFolder() + "/missing/folder/x.png", QSize(320, 200)));
}

void TestPlotWidget::pictureSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    // An empty expected size means that a null pixmap must come back.
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("default size, scale 2") << QSize() << 2.0 << QSize(1800, 1300);
    QTest::newRow("one side negative") << QSize(300, -1) << 1.0 << QSize(900, 650);
    QTest::newRow("given size, scale 1.5") << QSize(320, 200) << 1.5 << QSize(480, 300);
    // No pixels: an empty picture, nothing painted.
    QTest::newRow("scale 0") << QSize() << 0.0 << QSize();
    QTest::newRow("negative scale") << QSize(320, 200) << -2.0 << QSize();
    QTest::newRow("scale not a number") << QSize(320, 200) << qQNaN() << QSize();
    // More pixels than a pixmap can count: an empty picture as well.
    QTest::newRow("scale infinite") << QSize(320, 200) << qInf() << QSize();
    QTest::newRow("scale 1e9") << QSize() << 1e9 << QSize();
    // Each side alone still fits an int, 1.5e9 by 1e9, but the product of 1.5e18 pixels can't be
    // allocated. With a scale of 1e9 the default width itself, 9e11, is already beyond an int.
    QTest::newRow("too large to allocate") << QSize(300, 200) << 5e6 << QSize();
    // Zero is not treated like a negative side: it gives an empty picture instead of the default
    // size.
    QTest::newRow("zero width") << QSize(0, 200) << 1.0 << QSize();
}

void TestPlotWidget::pictureSizes()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QSize, pixels);
    QPlotWidget plot("Picture");
    const QPixmap picture = plot.getAsPicture(size, scale);
    // The null check comes first, since a null pixmap has no size or ratio worth comparing.
    QCOMPARE(picture.isNull(), pixels.isEmpty());
    if (!picture.isNull()) {
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), scale);
    }
}

void TestPlotWidget::hover()
{
    QPlotWidget plot;
    plot.setXAxis(new QPlotSymbolicAxis("x", QStringList { "a", "b" }));
    auto *bars = new QPlotHistogram("bars", QPen(Qt::black), QBrush(Qt::blue));
    bars->hoverable = true;
    // The id travels in the point's data and comes back with the signal, which tells the bars
    // apart.
    bars->addPoint(0.8, QColor(), { { "id", 1 } });
    bars->addPoint(0.4, QColor(), { { "id", 2 } });
    plot.addPlot(bars);
    plot.resize(400, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // Bar rectangles exist only after painting, so the widget is repainted at once before they are
    // read.
    plot.repaint();
    QSignalSpy spy(&plot, &QPlotWidget::hoverPoint);
    const QRect first = bars->points()[0].rect;
    QVERIFY(!first.isNull());

    QTest::mouseMove(&plot, first.center());
    QCOMPARE(spy.count(), 0); // hover reporting is off by default
    plot.setHoverPoints(true);
    QTest::mouseMove(&plot, first.center() + QPoint(0, 1));
    // Mouse events may be handled later than the call that sends them, so the count is waited for,
    // up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.last().at(0).value<PlotValue>().data.value("id").toInt(), 1);
    QCOMPARE(spy.last().at(1).value<const QPlotBase *>(), bars);
    // This move stays inside the first bar and must report nothing. If it did, the count after
    // reaching the second bar would be 3 and not 2.
    QTest::mouseMove(&plot, first.center() + QPoint(1, 2));
    QTest::mouseMove(&plot, bars->points()[1].rect.center());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 30000);
    QCOMPARE(spy.last().at(0).value<PlotValue>().data.value("id").toInt(), 2);
    QTest::mouseMove(&plot, QPoint(2, 2)); // nothing there: nothing changes
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&plot, &leave);
    // One more signal covers both the move to the empty corner and the leave event; it carries a
    // null item. The second leave adds none, because nothing is hovered any more.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().at(1).value<const QPlotBase *>(), nullptr);
    QApplication::sendEvent(&plot, &leave);
    QCOMPARE(spy.count(), 3);
}

// The hovered item goes away under the pointer: leaving still tells the owner that the pointer is
// over nothing, so it does not keep showing the value of an item that is gone.
void TestPlotWidget::leaveAfterHoveredItemRemoved()
{
    QPlotWidget plot;
    plot.setXAxis(new QPlotSymbolicAxis("x", QStringList { "a", "b" }));
    auto *bars = new QPlotHistogram("bars", QPen(Qt::black), QBrush(Qt::blue));
    bars->hoverable = true;
    bars->addPoint(0.8, QColor(), { { "id", 1 } });
    plot.addPlot(bars);
    plot.setHoverPoints(true);
    plot.resize(400, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.repaint();
    const QRect first = bars->points()[0].rect;
    QVERIFY(!first.isNull());
    QSignalSpy spy(&plot, &QPlotWidget::hoverPoint);

    QTest::mouseMove(&plot, first.center());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    // From here on the bars pointer is not used, as the plot has given the item up.
    plot.removeAllPlots();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&plot, &leave);
    QCOMPARE(spy.count(), 2);
    // The signal must carry an empty value along with the null item, so nothing of the removed bar
    // reaches the receiver.
    QVERIFY(spy.last().at(0).value<PlotValue>().data.isEmpty());
    QCOMPARE(spy.last().at(1).value<const QPlotBase *>(), nullptr);
    QApplication::sendEvent(&plot, &leave);
    QCOMPARE(spy.count(), 2);
}

// A picture is laid out for its own size; the plot on screen gets its own layout back at once, so
// the pointer finds the bar it is over.
void TestPlotWidget::hoverAfterPicture()
{
    QPlotWidget plot;
    plot.setXAxis(new QPlotSymbolicAxis("x", QStringList { "a", "b" }));
    auto *bars = new QPlotHistogram("bars", QPen(Qt::black), QBrush(Qt::blue));
    bars->hoverable = true;
    bars->addPoint(0.8, QColor(), { { "id", 1 } });
    bars->addPoint(0.4, QColor(), { { "id", 2 } });
    plot.addPlot(bars);
    plot.setHoverPoints(true);
    plot.resize(400, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.repaint();
    // The rectangle for the 400 by 300 window is kept as the reference, because the picture below
    // is laid out at 900 by 650.
    const QRect second = bars->points()[1].rect;
    QVERIFY(!second.isNull());
    QSignalSpy spy(&plot, &QPlotWidget::hoverPoint);

    QVERIFY(!plot.getAsPicture(QSize(), 1.0).isNull());
    // The pointer may move only when the bar is back at its place on screen; otherwise the move
    // could be tested against the picture's layout.
    QTRY_COMPARE_WITH_TIMEOUT(bars->points()[1].rect, second, 30000);
    QTest::mouseMove(&plot, second.center());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.last().at(0).value<PlotValue>().data.value("id").toInt(), 2);
}

void TestPlotWidget::manualRange()
{
    // Installed before any click, so that a dialog opened by the plot is handled without a user.
    auto dialogs = ScriptedDialogHandler::install();
    QPlotWidget plot;
    plot.resize(400, 300);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.repaint();
    const QRect area = plot.plotArea();
    auto *y = static_cast<QPlotNumericAxis *>(plot.getYAxis());

    // Cancelled: nothing changes.
    QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(area.left() - 2, area.center().y()));
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    QCOMPARE(y->getEnd(), 1.0);

    (*dialogs)->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QDoubleSpinBox *>("YMinEdit")->value(), 0.0);
        QCOMPARE(dialog->findChild<QDoubleSpinBox *>("YMaxEdit")->value(), 1.0);
        QVERIFY(dialog->findChild<QWidget *>("ManualScaleCheck")->isHidden());
        dialog->findChild<QDoubleSpinBox *>("YMinEdit")->setValue(-20);
        dialog->findChild<QDoubleSpinBox *>("YMaxEdit")->setValue(80);
    });
    QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(area.left() - 2, area.center().y()));
    // Read directly after the click, so the dialog must have been answered and its range applied
    // by then.
    QCOMPARE(y->getStart(), -20.0);
    QCOMPARE(y->getEnd(), 80.0);

    // Inside the plot area, with the right button, or with a symbolic Y axis: no dialog.
    QTest::mouseClick(&plot, Qt::LeftButton, {}, area.center());
    QTest::mouseClick(&plot, Qt::RightButton, {}, QPoint(area.left() - 2, area.center().y()));
    // The replaced numeric axis is not touched after this line; y still points to it.
    plot.setYAxis(new QPlotSymbolicAxis("rows", QStringList { "a" }));
    QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(area.left() - 2, area.center().y()));
    // The count includes the two dialogs above, so none of the last three clicks may have opened
    // another.
    QCOMPARE(dialogs->handler->dialogs.size(), 2);
}

void TestPlotWidget::demoPictures()
{
    const QString folder = pictureFolder();
    {
        QPlotWidget plot("Curve and points with error marks");
        // These pictures are meant to be looked at; the test itself only checks that both files
        // could be written.
        auto *x = new QPlotNumericAxis("Time, s", 0, 10, 11, 1, 0, false);
        x->showLabels(true);
        auto *y = new QPlotNumericAxis("Energy", 0, 10, 6, 1, 1, false);
        y->showLabels(true);
        y->showGridLines(true);
        y->zones << QPlotTypifiedZone(0, 3, QPlotZoneType("Low", QColor(0xFC, 0xD8, 0xA5), Qt::black))
                 << QPlotTypifiedZone(3, 7, QPlotZoneType("Normal", QColor(0xB3, 0xD7, 0x9C), Qt::black));
        plot.setXAxis(x);
        plot.setYAxis(y);
        auto *curve = new QPlotPointsArray("Curve", QPen(QColor(0x46, 0x16, 0x6B), 2), QPen());
        auto *points = new QPlotPointsArray("Points", QPen(QColor(0xD3, 0x11, 0x45)), QPen());
        points->setLinesVisibility(false);
        points->setPointsVisibility(true);
        points->setErrorsVisibility(true);
        points->setPen(QPen(QColor(0xD3, 0x11, 0x45)));
        points->pointType = 1;
        points->showValues(true);
        for (int i = 0; i <= 10; ++i) {
            // The curve stays between 2 and 8 and the points between 2 and 6, so even with their
            // error of 0.8 they fit the axis from 0 to 10.
            curve->addPoint(5 + 3 * std::sin(i * 0.6), i, 0, 0);
            points->addPoint(4 + 2 * std::cos(i * 0.5), i, 0.8, 0.5);
        }
        plot.addPlot(curve);
        plot.addPlot(points);
        QVERIFY(plot.saveAsPicture(folder + "/curve_points.png", QSize(640, 420)));
    }
    {
        QPlotWidget plot("Histograms and box plots");
        auto *x = new QPlotSymbolicAxis("Organs", QStringList { "Heart", "Lungs", "Liver", "Kidneys" });
        x->showLabels(true);
        auto *y = new QPlotNumericAxis("Value", 0, 10, 6, 0, 1, false);
        y->showLabels(true);
        plot.setXAxis(x);
        plot.setYAxis(y);
        auto *left = new QPlotHistogram("Left", QPen(Qt::black), QBrush(QColor(0x00, 0x96, 0xD6)));
        left->showValues(true);
        left->setValueFormat("%.2f");
        auto *boxes = new QPlotBoxWhiskers("Spread", QPen(Qt::black));
        for (int i = 0; i < 4; ++i) {
            // The bars rise from 2 to 2 + 3 * 1.7 = 7.1, one for each of the four categories, in
            // the order of their names.
            left->addPoint(2 + i * 1.7);
            boxes->addPoint(5 + i * 0.5, 1.2, 0.8, 2.5, 2, QColor(0xD3, 0x11, 0x45));
        }
        plot.addPlot(left);
        plot.addPlot(boxes);
        QVERIFY(plot.saveAsPicture(folder + "/histogram_boxes.png", QSize(640, 420)));
    }
}

// Supplies main with a QApplication, which widgets need, and runs the test slots. The moc output
// is included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPlotWidget)
#include "tst_plotwidget.moc"
