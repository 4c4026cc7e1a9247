/*
 * Checks plot items by painting them without a surrounding plot window and inspecting what is left
 * behind. A typical test fills an item with addPoint, builds an X and a Y axis, calls draw with a
 * painter on a white image, and then reads the rectangles that draw stored in points() and single
 * pixels of the image. Expected positions come from PlotGeometry or from axis ranges chosen so
 * that one unit is a whole number of pixels. Tests share no data members; the one thing carried
 * between them is the application font set by initTestCase, on which the text placement tests
 * depend.
 */
#include "plotgeometry.h"
#include "qplotboxwhiskers.h"
#include "qplotgradienthistogram.h"
#include "qplothistogram.h"
#include "qplotmultipointsarray.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotpointsarrayvertical.h"
#include "qplotsymbolicaxis.h"

#include <QtTest>

#include <QApplication>
#include <QPainter>
#include <QPicture>

#include <cmath>

// Plot items painted on their own into fixed images: the rectangles they store, the pixels whose
// colour is fixed, value texts placed by font metrics, and the hover look-up.
class TestPlotItems : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the first test function and does not count it as a test.
    void initTestCase();
    // A slot ending in _data fills the table for the slot of the same name without the suffix,
    // which then runs once per row. The two names must be changed together.
    void valueText_data();
    void valueText();
    void markerBounds_data();
    void markerBounds();
    void markerColours();
    void visibilitySwitches();
    void pointErrors_data();
    void pointErrors();
    void pointsOnSymbolicAxis();
    void pointsNeedNumericY();
    void markerOutsideKeepsRect();
    void errorMarkInterval();
    void largeSeriesDrawnAsUsual_data();
    void largeSeriesDrawnAsUsual();
    void pointRemovalAndHover();
    void multiPointsJoinMeans();
    void verticalArrayLabels();
    void histogramWidths_data();
    void histogramWidths();
    void histogramBoundsAndNull();
    void histogramValueText_data();
    void histogramValueText();
    void histogramOnNumericAxesDrawsNothing();
    void gradientBars();
    void boxBounds();
    void boxGeometry();
    void boxWhiskerCaps();
    void boxPartsSwitchOff();
    void boxOnNumericAxesDrawsNothing();

private:
    // The default size is larger than the plot areas drawn into it, so paint that strays past an
    // area still lands on the image and shows up when the image is compared with a blank canvas.
    static QImage canvas(const QSize &size = QSize(520, 320));
};

void TestPlotItems::initTestCase()
{
    // Label positions and the bar heights at which a text moves depend on font metrics, so a fixed
    // family and size keeps them from following the desktop's default font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

QImage TestPlotItems::canvas(const QSize &size)
{
    // A new QImage has undefined contents, so the fill is required. White with full alpha makes an
    // untouched pixel equal qRgb(255, 255, 255) exactly, and two canvases of the same size compare
    // equal.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

void TestPlotItems::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("showText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default format") << 2.5 << false << ""
                                    << "" << 2 << "2.50";
    // The tie 2.5 must become 3. A formatter that rounds exact ties to even would give 2, so this
    // row pins the rounding as well as the missing decimals.
    QTest::newRow("precision 0") << 2.5 << false << ""
                                 << "" << 0 << "3";
    // A given format wins over the precision: 1/3 with "%.3f %%" gives three decimals although the
    // precision is 5, and the doubled percent sign comes out as one.
    QTest::newRow("caller format") << 1.0 / 3 << false << ""
                                   << "%.3f %%" << 5 << "0.333 %";
    QTest::newRow("own text") << 2.5 << true << "high"
                              << "%.2f" << 2 << "high";
    // The showText flag decides, not whether the text is filled: an empty text with the flag set
    // yields an empty label rather than falling back to "2.50".
    QTest::newRow("own empty text") << 2.5 << true << ""
                                    << "" << 2 << "";
}

void TestPlotItems::valueText()
{
    QFETCH(double, value);
    QFETCH(bool, showText);
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(int, precision);
    PlotValue v;
    v.value = value;
    v.showText = showText;
    v.text = text;
    // QTEST compares the result with the named column of the current row.
    QTEST(QPlotBase::getValueStringRepr(v, format, precision), "expected");
}

// The centre is (50, 50) in all rows. Corners are inclusive, as QRect stores them, so 46 to 53 is
// 8 pixels wide.
void TestPlotItems::markerBounds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QRect>("bounds");
    const auto r = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr, b)); };
    // For the circle the size acts as a radius: size 4 covers 50 - 4 = 46 to 50 + 3 = 53. The even
    // width makes it reach one pixel further to the left and top than to the right and bottom.
    QTest::newRow("circle") << 0 << 4 << r(46, 46, 53, 53);
    QTest::newRow("square") << 1 << 4 << r(46, 46, 53, 53);
    // Here the size is the full width instead: size 5 covers 48 to 52, five pixels.
    QTest::newRow("diamond") << 2 << 5 << r(48, 48, 52, 52);
    QTest::newRow("triangle size 4") << 3 << 4 << r(46, 46, 53, 53);
    // This marker has a fixed extent, so size 9 gives the same rectangle as size 4.
    QTest::newRow("triangle size 9 is the same") << 3 << 9 << r(46, 46, 53, 53);
    QTest::newRow("downward triangle") << 4 << 6 << r(47, 47, 52, 53);
    // Plus and cross are symmetric about the centre, three pixels to either side, hence an odd
    // width of 7 where the circle of the same size has 8.
    QTest::newRow("plus") << 5 << 4 << r(47, 47, 53, 53);
    QTest::newRow("cross") << 6 << 4 << r(47, 47, 53, 53);
    QTest::newRow("asterisk") << 7 << 4 << r(46, 46, 53, 53);
    QTest::newRow("bead") << 8 << 4 << r(46, 46, 53, 53);
    // Kinds outside 0 to 8 fall back to the circle, on both ends of the range, so a bad number
    // still gives a visible marker.
    QTest::newRow("kind 9 is a circle") << 9 << 4 << r(46, 46, 53, 53);
    QTest::newRow("kind -1 is a circle") << -1 << 4 << r(46, 46, 53, 53);
}

void TestPlotItems::markerBounds()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QImage image = canvas(QSize(100, 100));
    QPainter painter(&image);
    QRect bounds;
    // The bounds are an output argument: the marker is painted and its rectangle handed back in
    // one call, which is what the items later keep for hovering.
    QPlotBase::drawPointMarker(painter, 50, 50, kind, size, QPen(Qt::red), QBrush(Qt::red), bounds);
    QTEST(bounds, "bounds");
    painter.end();
    // Nothing of the marker lies outside its bounds (one pixel of slack for the outline).
    const QRect slack = bounds.adjusted(-1, -1, 1, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!slack.contains(x, y))
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
        }
    }
}

void TestPlotItems::markerColours()
{
    QImage image = canvas(QSize(100, 100));
    QPainter painter(&image);
    QRect bounds;
    QPlotBase::drawPointMarker(painter, 30, 30, 1, 6, QPen(Qt::blue), QBrush(Qt::blue), bounds);
    // With size 10 around (70, 70) the bead spans rows 60 to 79. Row 60 is therefore the rim,
    // while rows 61 and 78 are the first and last rows of the inner disc.
    QPlotBase::drawPointMarker(painter, 70, 70, 8, 10, QPen(QColor(200, 40, 40)), QBrush(Qt::red), bounds);
    painter.end();
    QCOMPARE(image.pixel(30, 30), QColor(Qt::blue).rgb());
    // The bead: an inner disc shaded light to dark over a one-pixel rim shaded the other way.
    const QColor top = image.pixelColor(70, 61);
    const QColor bottom = image.pixelColor(70, 78);
    QVERIFY2(top.lightness() > bottom.lightness(), qPrintable(top.name() + " " + bottom.name()));
    // At the top the rim must be darker than the disc just below it, which shows that its shading
    // runs the opposite way.
    QVERIFY(image.pixelColor(70, 60).lightness() < top.lightness());
}

void TestPlotItems::visibilitySwitches()
{
    QPlotPointsArray item("p", QPen(Qt::red), QPen(Qt::red));
    QVERIFY(item.isVisible());
    item.show(false);
    QVERIFY(!item.isVisible());
    item.show(true);
    QVERIFY(item.isVisible());
    item.hide();
    QVERIFY(!item.isVisible());
    QCOMPARE(item.getType(), int(QPlotBase::PointsType));
    // These are the defaults of a fresh item: lines on, points off, size 4. Tests that look at
    // point rectangles must therefore switch points on first, and the 8-pixel rectangles expected
    // elsewhere follow from the size.
    QVERIFY(item.getLinesVisibility());
    QVERIFY(!item.getPointsVisibility());
    QCOMPARE(item.pointSize, 4);
}

// Two positive errors are kept as given. In the rows where one is zero or negative, both take the
// larger of the two, and two negative ones become zero, so the stored errors are not below zero.
void TestPlotItems::pointErrors_data()
{
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("storedUpper");
    QTest::addColumn<double>("storedLower");
    QTest::newRow("both negative") << -1.0 << -1.0 << 0.0 << 0.0;
    QTest::newRow("zero and five") << 0.0 << 5.0 << 5.0 << 5.0;
    QTest::newRow("opposite signs") << -2.0 << 3.0 << 3.0 << 3.0;
    QTest::newRow("both positive") << 2.0 << 3.0 << 2.0 << 3.0;
}

void TestPlotItems::pointErrors()
{
    QFETCH(double, upper);
    QFETCH(double, lower);
    QFETCH(double, storedUpper);
    QFETCH(double, storedLower);
    QPlotPointsArray item("p", QPen(Qt::red), QPen(Qt::red));
    // The value comes first and the argument second: 10 is the height on Y and 4 the position on
    // X.
    item.addPoint(10, 4, upper, lower);
    QCOMPARE(item.points()[0].upperError, storedUpper);
    QCOMPARE(item.points()[0].lowerError, storedLower);
    // The value range includes the error marks, so an axis scaled to it leaves room for them. For
    // errors 2 and 3 around 10 the range is 7 to 12.
    QCOMPARE(item.getMaxValue(), 10 + storedUpper);
    QCOMPARE(item.getMinValue(), 10 - storedLower);
    QCOMPARE(item.getMinArgument(), 4.0);
    // A point with a lower value and a larger argument must widen both ranges: the minimum drops
    // to 1 and the largest argument rises to 9.
    item.addPoint(1, 9, 0, 0);
    QCOMPARE(item.getMinValue(), 1.0);
    QCOMPARE(item.getMaxArgument(), 9.0);
}

void TestPlotItems::pointsOnSymbolicAxis()
{
    QPlotPointsArray item("p", QPen(Qt::red), QPen(Qt::red));
    // Points are hidden by default, and this test depends on the marker rectangles that drawing
    // them stores.
    item.setPointsVisibility(true);
    for (int i = 0; i < 5; ++i)
        item.addPoint(i + 1, i, 0, 0);
    QPlotSymbolicAxis x("x", QStringList { "a", "b", "c" });
    QPlotNumericAxis y("y", 0, 10, 11, 0, 0, false);
    QImage image = canvas();
    // The painter is declared after the image, so it is destroyed first. A paint device must
    // outlive the painter that is active on it.
    QPainter painter(&image);
    const QRect area(0, 0, 300, 200);
    // The item takes its kind of X placement from the axis passed in: by slot for a symbolic axis,
    // by argument for a numeric one. The same item is drawn both ways below.
    item.draw(painter, &x, &y, QPoint(), area, 1, 0);
    for (int i = 0; i < 3; ++i) {
        const int px = PlotGeometry::symbolicX(area, 3, i);
        const int py = PlotGeometry::numericY(area, 0, 10, i + 1);
        // Default size 4 gives px - 4 to px + 3, the same 8-pixel circle extent as in
        // markerBounds.
        QCOMPARE(item.points()[i].rect, QRect(QPoint(px - 4, py - 4), QPoint(px + 3, py + 3)));
    }
    // The axis has three labels, so arguments 3 and 4 have no slot. Their rectangles stay null,
    // which marks them as not drawn.
    QVERIFY(item.points()[3].rect.isNull());
    QVERIFY(item.points()[4].rect.isNull());

    // On a numeric X axis every point is drawn at its argument.
    QPlotNumericAxis numericX("x", 0, 4, 5, 0, 0, false);
    item.draw(painter, &numericX, &y, QPoint(), area, 1, 0);
    // The rectangle runs from px - 4 to px + 3, whose midpoint px - 0.5 is cut down to px - 1 by
    // the integer division in QRect::center().
    QCOMPARE(item.points()[3].rect.center().x(), PlotGeometry::numericX(area, 0, 4, 3) - 1);
}

void TestPlotItems::pointsNeedNumericY()
{
    QPlotPointsArray item("p", QPen(Qt::red), QPen(Qt::red));
    item.setPointsVisibility(true);
    item.addPoint(1, 0, 0, 0);
    QPlotNumericAxis x("x", 0, 1, 2, 0, 0, false);
    QPlotSymbolicAxis y("y", QStringList { "a" });
    QImage image = canvas();
    QPainter painter(&image);
    // Values need a numeric scale, so with a symbolic Y axis the call must leave both the image
    // and the stored rectangle untouched.
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 300, 200), 1, 0);
    painter.end();
    QVERIFY(item.points()[0].rect.isNull());
    QCOMPARE(image, canvas());
}

void TestPlotItems::markerOutsideKeepsRect()
{
    QPlotPointsArray item("p", QPen(Qt::red), QPen(Qt::red));
    item.setPointsVisibility(true);
    item.addPoint(5, 5, 0, 0);
    QPlotNumericAxis x("x", 0, 10, 11, 0, 0, false);
    QPlotNumericAxis y("y", 0, 10, 11, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 100, 100), 1, 0);
    const QRect drawn = item.points()[0].rect;
    QVERIFY(!drawn.isNull());
    // The value 5 now lies below the axis range of 20 to 30, so its marker falls outside the plot
    // area.
    y.setLimits(20, 30);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 100, 100), 1, 0);
    // Drawing leaves the rectangle of such a point as it was instead of clearing it. A non-null
    // rectangle therefore means that the point was drawn at some time, not that the last call drew
    // it.
    QCOMPARE(item.points()[0].rect, drawn);
}

void TestPlotItems::errorMarkInterval()
{
    // Points 10 pixels apart with an interval of 20: every second point gets its error mark.
    QPlotPointsArray item("p", QPen(Qt::red), QPen(Qt::blue));
    item.setLinesVisibility(false);
    item.setErrorsVisibility(true);
    // The interval is in pixels. The axis maps 0 to 100 onto 100 pixels, so it is also 20 units
    // here.
    item.setErrorMarksInterval(20);
    for (int i = 0; i < 6; ++i)
        item.addPoint(50, i * 10 + 10, 10, 10);
    // This point lies 20 pixels after the last marked one, so the interval alone would allow a
    // mark. Its absence from the result is due to the zero errors.
    item.addPoint(50, 70, 0, 0); // no errors: no mark
    QPlotNumericAxis x("x", 0, 100, 11, 0, 0, false);
    QPlotNumericAxis y("y", 0, 100, 11, 0, 0, false);
    QImage image = canvas(QSize(120, 120));
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 100, 100), 1, 0);
    painter.end();
    const int cap = 49 - 10; // value 50 sits at y 49, the upper error of 10 is 10 pixels above
    const QRgb blue = QColor(Qt::blue).rgb();
    QList<int> marked;
    for (int i = 0; i < 7; ++i) {
        const int px = i * 10 + 10;
        // The probe is three pixels beside the stem, so it hits the horizontal cap and not the
        // vertical line.
        if (image.pixel(px + 3, cap) == blue)
            marked << i;
    }
    // The parentheses keep the commas in the braces from being taken as separate macro arguments.
    QCOMPARE(marked, (QList<int> { 0, 2, 4 }));
    // The lower cap sits 10 pixels below the value: 49 + 10 = 59.
    QCOMPARE(image.pixel(10 - 3, 59), blue); // lower cap
}

// A long series is drawn on screen and into pictures with shortcuts (one marker copied to every
// point, error marks filled as rectangles). The pixels and the stored point rectangles must be
// those of the ordinary drawing calls, which a recorded picture replays.
void TestPlotItems::largeSeriesDrawnAsUsual_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPen>("errorsPen");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("antialiased");
    const QPen blue(Qt::blue);
    // The loop runs to 9 so that it also takes in the number that falls back to the circle.
    for (int kind = 0; kind <= 9; ++kind)
        QTest::addRow("marker kind %d", kind)
            << kind << 4 << QColor(Qt::red) << blue << QTransform() << false;
    QTest::newRow("tiny markers") << 0 << 1 << QColor(Qt::darkGreen) << blue << QTransform() << false;
    QTest::newRow("large markers") << 1 << 20 << QColor(Qt::darkGreen) << blue << QTransform() << false;
    QTest::newRow("whole-pixel shift")
        << 0 << 4 << QColor(Qt::red) << blue << QTransform::fromTranslate(7, -3) << false;
    // At a half-pixel offset the rounding to device pixels decides where edges fall, so a marker
    // copied at a rounded position could differ from one drawn in place.
    QTest::newRow("half-pixel shift")
        << 2 << 4 << QColor(Qt::red) << blue << QTransform::fromTranslate(0.5, 0.5) << false;
    QTest::newRow("doubled") << 0 << 4 << QColor(Qt::red) << blue << QTransform::fromScale(2, 2) << false;
    QTest::newRow("antialiased") << 0 << 4 << QColor(Qt::red) << blue << QTransform() << true;
    // Translucent colours blend again wherever markers overlap, so the result depends on how often
    // and in which order a pixel is painted, not just on whether it is covered.
    QTest::newRow("translucent series") << 0 << 4 << QColor(255, 0, 0, 120) << blue << QTransform() << false;
    QTest::newRow("translucent error marks")
        << 0 << 4 << QColor(Qt::red) << QPen(QColor(0, 0, 255, 100)) << QTransform() << false;
    QTest::newRow("dashed error marks")
        << 0 << 4 << QColor(Qt::red) << QPen(Qt::blue, 1, Qt::DashLine) << QTransform() << false;
    // QPen's default cap is square and extends a line by half the pen width. A flat cap does not,
    // so the ends of the marks differ from those in the other rows.
    QTest::newRow("flat-ended error marks")
        << 0 << 4 << QColor(Qt::red) << QPen(Qt::blue, 1, Qt::SolidLine, Qt::FlatCap) << QTransform()
        << false;
    QTest::newRow("wide error marks")
        << 0 << 4 << QColor(Qt::red) << QPen(Qt::blue, 3) << QTransform() << false;
    // A pen of width 0 is cosmetic: it stays one device pixel wide whatever the transform.
    QTest::newRow("cosmetic error marks")
        << 0 << 4 << QColor(Qt::red) << QPen(Qt::blue, 0) << QTransform() << false;
}

void TestPlotItems::largeSeriesDrawnAsUsual()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(QColor, colour);
    QFETCH(QPen, errorsPen);
    QFETCH(QTransform, transform);
    QFETCH(bool, antialiased);
    // 400 arguments over an area 400 pixels wide put neighbouring points about one pixel apart, so
    // markers overlap heavily and drawing order matters.
    QPlotNumericAxis x("X", 0, 399, 5, 0, 0, false);
    QPlotNumericAxis y("Y", -1, 1, 5, 0, 1, false);
    QPlotPointsArray series("s", QPen(colour), errorsPen);
    series.setPointsVisibility(true);
    series.setErrorsVisibility(true);
    series.pointType = kind;
    series.pointSize = size;
    // Some points and error marks reach past the plot area, some points share a pixel.
    for (int i = 0; i < 400; ++i)
        series.addPoint(1.1 * std::sin(i * 0.05), i, 0.05 + (i % 7) * 0.04, (i % 3) * 0.1);
    const QRect area(30, 20, 400, 240);
    // The same steps run on either device, so a difference can come only from how draw treats it.
    // The painter ends when the lambda returns, which also completes the recording before the
    // picture is replayed.
    auto drawn = [&](QPaintDevice *device) {
        QPainter painter(device);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.setTransform(transform);
        // The clip is set after the transform and is therefore in transformed coordinates: it
        // moves and scales along with the series.
        painter.setClipRect(area);
        series.draw(painter, &x, &y, QPoint(), area, 1, 0);
        // The rectangles are copied out because the next draw call writes new ones into the same
        // points.
        QVector<QRect> rects;
        for (const PlotPointsValue &p : series.points())
            rects.append(p.rect);
        return rects;
    };
    // The size must hold the doubled row: the area ends at x 430 and y 260, which scale to 860 and
    // 520.
    QImage direct = canvas(QSize(900, 600));
    const QVector<QRect> directRects = drawn(&direct);
    QPicture picture;
    const QVector<QRect> recordedRects = drawn(&picture);
    QImage replayed = canvas(QSize(900, 600));
    QPainter painter(&replayed);
    painter.drawPicture(0, 0, picture);
    painter.end();
    QCOMPARE(directRects, recordedRects);
    QVERIFY(direct == replayed);
}

void TestPlotItems::pointRemovalAndHover()
{
    QPlotPointsArray item("p", QPen(Qt::red), QPen(Qt::red));
    item.setPointsVisibility(true);
    item.addPoint(1, 1, 0, 0, { { "id", 11 } });
    item.addPoint(2, 2, 0, 0, { { "id", 22 } });
    // With two points the valid indexes are 0 and 1. One below and one past them must be ignored
    // without removing anything.
    item.removePoint(-1);
    item.removePoint(2);
    QCOMPARE(item.getPointsNumber(), 2);
    QPlotNumericAxis x("x", 0, 3, 4, 0, 0, false);
    QPlotNumericAxis y("y", 0, 3, 4, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 300, 300), 1, 0);
    const QPoint onSecond = item.points()[1].rect.center();
    PlotValue found;
    // A fresh item does not take part in hovering, so the look-up fails even right on a marker
    // until hoverable is set.
    QVERIFY(!item.getPlotValue(onSecond.x(), onSecond.y(), found));
    item.hoverable = true;
    QVERIFY(item.getPlotValue(onSecond.x(), onSecond.y(), found));
    QCOMPARE(found.value, 2.0);
    // The look-up hands back the data given to addPoint along with the value and the rectangle, so
    // a caller can tell which record is under the cursor.
    QCOMPARE(found.data.value("id").toInt(), 22);
    QCOMPARE(found.rect, item.points()[1].rect);
    // The right and bottom edges belong to the rectangle: the corner pixel still counts as a hit.
    QVERIFY(item.getPlotValue(item.points()[1].rect.right(), item.points()[1].rect.bottom(), found));
    QVERIFY(!item.getPlotValue(0, 0, found));
    item.clear();
    QCOMPARE(item.getPointsNumber(), 0);
}

void TestPlotItems::multiPointsJoinMeans()
{
    QPlotMultiPointsArray item("m", QPen(Qt::red));
    item.setPointsVisibility(true);
    // One data entry for two values: the first value gets it and the second is left with empty
    // data, so the lists may differ in length.
    item.addPoint({ 99, 96 }, { { { "n", 1 } } });
    item.addPoint({});
    item.addPoint({ 99, 96 });
    // An empty column counts as 0 .. 0.
    QCOMPARE(item.getMinValue(), 0.0);
    QCOMPARE(item.getMaxValue(), 99.0);
    QCOMPARE(item.points()[0].values[0].data.value("n").toInt(), 1);
    QVERIFY(item.points()[0].values[1].data.isEmpty());
    QPlotSymbolicAxis x("x", QStringList { "a", "b", "c" });
    QPlotNumericAxis y("y", 0, 200, 11, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    const QRect area(0, 0, 300, 200);
    item.draw(painter, &x, &y, QPoint(), area, 1, 0);
    painter.end();
    // Values 99 and 96 sit at y 100 and 103; the empty middle column is skipped and the line runs
    // from the first column's mean 101 to the third's, right through the middle column.
    QCOMPARE(PlotGeometry::numericY(area, 0, 200, 99), 100);
    QCOMPARE(PlotGeometry::numericY(area, 0, 200, 96), 103);
    QCOMPARE(image.pixel(150, 101), QColor(Qt::red).rgb());
    // White one row higher shows that the line follows the means and not the first values, and
    // that the empty column left no marker in the middle.
    QCOMPARE(image.pixel(150, 100), qRgb(255, 255, 255));
    QVERIFY(!item.points()[2].values[1].rect.isNull());
}

void TestPlotItems::verticalArrayLabels()
{
    QPlotPointsArrayVertical item("v", QPen(Qt::red));
    item.showValues(true);
    item.setLinesVisibility(false);
    // A text passed here also sets showText, so it replaces the formatted number. The point added
    // next without a text keeps the number.
    item.addPoint(3, {}, "Crown");
    item.addPoint(5);
    QCOMPARE(item.points()[0].text, QString("Crown"));
    QVERIFY(item.points()[0].showText);
    QVERIFY(!item.points()[1].showText);
    item.removePoint(-1);
    item.removePoint(2);
    QCOMPARE(item.getPointsNumber(), 2);

    // This item swaps the roles of the axes: values run along the numeric X axis and each point
    // takes a row of the symbolic Y axis.
    QPlotNumericAxis x("x", 0, 10, 11, 0, 1, false);
    QPlotSymbolicAxis y("rows", QStringList { "top", "bottom" });
    QImage image = canvas();
    QPainter painter(&image);
    const QRect area(0, 0, 400, 200);
    item.draw(painter, &x, &y, QPoint(), area, 1, 0);
    painter.end();
    // The label is drawn centred over its point: red pixels within the label's width, none beyond.
    const int px = PlotGeometry::numericX(area, 0, 10, 3);
    const int py = PlotGeometry::symbolicY(area, 2, 0);
    // The painter starts with the application font, so metrics of that font predict the label's
    // size.
    const QFontMetrics metrics(QApplication::font());
    const QSize label = metrics.size(Qt::TextSingleLine, "Crown");
    // Half the width to the left centres the label on the point, and the extra 4 leaves a gap of
    // four pixels between the text and the point.
    const QRect box(px - label.width() / 2, py - (label.height() + 4), label.width(), label.height());
    int inside = 0;
    for (int yy = 0; yy < image.height(); ++yy) {
        // The scan stops at column 160 because the second point, value 5, has its own label around
        // x 200. The first one is centred near x 120.
        for (int xx = 0; xx < 160; ++xx) {
            if (image.pixel(xx, yy) == qRgb(255, 255, 255))
                continue;
            QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(xx, yy),
                     qPrintable(QString("%1,%2").arg(xx).arg(yy)));
            ++inside;
        }
    }
    // Without this check the scan would also pass if no label had been painted at all.
    QVERIFY(inside > 20);

    // An axis with no labels has no rows to divide the height into, so nothing may be painted.
    QPlotSymbolicAxis empty("none", QStringList());
    QImage blank = canvas();
    QPainter blankPainter(&blank);
    item.draw(blankPainter, &x, &empty, QPoint(), area, 1, 0);
    blankPainter.end();
    QCOMPARE(blank, canvas());
}

// Ten labels over 500 pixels give slots of 50. The expected widths match 50 divided by the larger
// of proportion and count, rounded down: 50 / 3 = 16, 50 / 2 = 25, and 50 / 4 = 12 for four
// histograms.
void TestPlotItems::histogramWidths_data()
{
    QTest::addColumn<int>("proportion");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::newRow("one histogram") << 3 << 1 << 16;
    QTest::newRow("minimal proportion 2") << 2 << 1 << 25;
    QTest::newRow("four histograms") << 3 << 4 << 12;
}

void TestPlotItems::histogramWidths()
{
    QFETCH(int, proportion);
    QFETCH(int, count);
    QPlotHistogram item("h", QPen(Qt::black), QBrush(Qt::blue));
    item.setMinimalProportion(proportion);
    for (int i = 0; i < 10; ++i)
        item.addPoint(i + 1);
    QPlotSymbolicAxis x("x", QString("a b c d e f g h i j").split(' '));
    QPlotNumericAxis y("y", 0, 10, 11, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    const QRect area(0, 0, 500, 300);
    // The sixth argument is the number of histograms sharing a slot. It can narrow the bars even
    // though only this item is drawn.
    item.draw(painter, &x, &y, QPoint(), area, count, 0);
    painter.end();
    for (int i = 0; i < 10; ++i) {
        QTEST(item.points()[i].rect.width(), "width");
        // The area ends at row 299, and bars stop one row above that.
        QCOMPARE(item.points()[i].rect.bottom(), 298);
        // A single bar is centred in its slot, with one pixel allowed for halving odd widths. When
        // four share a slot, each stands off the centre, so the check does not apply.
        if (count == 1)
            QVERIFY(qAbs(item.points()[i].rect.center().x() - (i * 50 + 25)) <= 1);
    }
    // The bar of value 10 reaches the top; its fill is the brush.
    QCOMPARE(item.points()[9].rect.top(), 0);
    const QPoint inside = item.points()[5].rect.center();
    QCOMPARE(image.pixel(inside), QColor(Qt::blue).rgb());
}

void TestPlotItems::histogramBoundsAndNull()
{
    QPlotHistogram item("h", QPen(Qt::black), QBrush(Qt::blue));
    item.addPoint(4);
    QCOMPARE(item.getMinArgument(), 0.0);
    // The largest argument is the number of points, except that a single point reports 0. It reads
    // 0, 2 and 3 as points are added.
    QCOMPARE(item.getMaxArgument(), 0.0);
    // An empty slot still counts as a point, so the bars after it keep their places.
    item.addPoint(QPlotHistogram::c_NULL_VALUE);
    QCOMPARE(item.getMaxArgument(), 2.0);
    item.addPoint(6, Qt::green);
    QCOMPARE(item.getMaxArgument(), 3.0);
    item.setPoint(0, -2);
    // An index past the end is ignored and does not extend the list.
    item.setPoint(7, 100);
    QCOMPARE(item.getPoint(0), -2.0);
    QCOMPARE(item.getMinValue(), -2.0);
    item.setMinimalProportion(0);
    // The proportion is a divisor of the slot width, so it is held at 1 or more and 0 is raised to
    // 1.
    QCOMPARE(item.getMinimalProportion(), 1);
    item.setMinimalProportion(1);
    QCOMPARE(item.getMinimalProportion(), 1);

    QPlotSymbolicAxis x("x", QStringList { "a", "b", "c" });
    QPlotNumericAxis y("y", 0, 10, 11, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 300, 100), 1, 0);
    painter.end();
    QVERIFY(item.points()[1].rect.isNull());
    // The bar after the empty slot stands in the third slot, in its own colour.
    QVERIFY(item.points()[2].rect.left() >= 200);
    QCOMPARE(image.pixel(item.points()[2].rect.center()), QColor(Qt::green).rgb());
}

void TestPlotItems::histogramValueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("alwaysAbove");
    QTest::addColumn<bool>("above");
    // The bar height is value pixels: the text goes above when its height + 10 >= the bar height.
    const int h = QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 9)).height();
    // The limit itself belongs to the upper case: a bar of exactly h + 10 pixels puts its text
    // above, while h + 20 is enough to hold it inside.
    QTest::newRow("short bar: above") << double(h + 10) << false << true;
    QTest::newRow("tall bar: inside") << double(h + 20) << false << false;
    QTest::newRow("tall bar, always above") << double(h + 20) << true << true;
}

void TestPlotItems::histogramValueText()
{
    QFETCH(double, value);
    QFETCH(bool, alwaysAbove);
    QFETCH(bool, above);
    QPlotHistogram item("h", QPen(Qt::red), QBrush(Qt::blue));
    item.showValues(true);
    item.setValueFormat("%.0f");
    item.setAlwaysAboveValues(alwaysAbove);
    item.addPoint(value, Qt::blue);
    QPlotSymbolicAxis x("x", QStringList { "a" });
    // A range of 0 to 200 over 200 pixels makes one unit one pixel, which lets the rows state bar
    // heights as values.
    QPlotNumericAxis y("y", 0, 200, 11, 0, 0, false);
    QImage image = canvas(QSize(300, 220));
    QPainter painter(&image);
    const QRect area(0, 0, 300, 200);
    item.draw(painter, &x, &y, QPoint(), area, 1, 0);
    painter.end();
    const QRect bar = item.points()[0].rect;
    int redAbove = 0;
    int redInside = 0;
    for (int yy = 0; yy < image.height(); ++yy) {
        // The scan leaves out the edge columns, and the test for inside also leaves out the top
        // and bottom rows, so the red outline is not mistaken for text.
        for (int xx = bar.left() + 1; xx < bar.right(); ++xx) {
            const QRgb pixel = image.pixel(xx, yy);
            if (yy < bar.top() && pixel != qRgb(255, 255, 255))
                ++redAbove;
            if (yy > bar.top() && yy < bar.bottom() && pixel != QColor(Qt::blue).rgb())
                ++redInside;
        }
    }
    QCOMPARE(redAbove > 0, above);
    // Checking both counts makes sure that the text appears in exactly one of the two places.
    QCOMPARE(redInside > 0, !above);
}

void TestPlotItems::histogramOnNumericAxesDrawsNothing()
{
    QPlotHistogram item("h", QPen(Qt::red), QBrush(Qt::blue));
    item.addPoint(3);
    QPlotNumericAxis x("x", 0, 10, 11, 0, 0, false);
    QPlotNumericAxis y("y", 0, 10, 11, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    // Bars need the slots of a symbolic axis. With two numeric axes the item must leave the image
    // unchanged.
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 300, 200), 1, 0);
    painter.end();
    QCOMPARE(image, canvas());
}

void TestPlotItems::gradientBars()
{
    QPlotGradientHistogram item("g", Qt::yellow, Qt::blue);
    item.addPoint(10);
    // A colour given with a point replaces the item's own two colours for that bar, and its
    // gradient is then derived from that one colour.
    item.addPoint(10, Qt::black);
    QPlotSymbolicAxis x("x", QStringList { "a", "b" });
    QPlotNumericAxis y("y", 0, 10, 11, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 300, 200), 1, 0);
    painter.end();
    const QRect bar = item.points()[0].rect;
    // The inner gradient runs from the first colour at the top to the second at the bottom.
    const QColor top = image.pixelColor(bar.center().x(), bar.top() + 2);
    const QColor bottom = image.pixelColor(bar.center().x(), bar.bottom() - 2);
    QVERIFY2(top.red() > 200 && top.blue() < 50, qPrintable(top.name()));
    QVERIFY2(bottom.blue() > 200 && bottom.red() < 50, qPrintable(bottom.name()));
    // Its one-pixel rim shows the reverse shading.
    QVERIFY(image.pixelColor(bar.center().x(), bar.top()).blue() > 200);
    // Black darkened is still black: a plain black bar.
    const QRect black = item.points()[1].rect;
    for (int yy = black.top(); yy <= black.bottom(); ++yy)
        QCOMPARE(image.pixel(black.center().x(), yy), qRgb(0, 0, 0));
}

void TestPlotItems::boxBounds()
{
    QPlotBoxWhiskers item("b", QPen(Qt::black));
    // After the value come the distances to the upper and lower box edge, then to the upper and
    // lower whisker end. The range takes the farthest: 10 - 4 = 6 and 10 + 5 = 15.
    item.addPoint(10, 2, 3, 5, 4);
    QCOMPARE(item.getMinValue(), 6.0);
    QCOMPARE(item.getMaxValue(), 15.0);
    QCOMPARE(item.getMaxArgument(), 0.0);
    item.addPoint(1, 1, 1, -1, -1);
    // With negative whisker lengths the box alone sets the range: 1 - 1 = 0.
    QCOMPARE(item.getMinValue(), 0.0);
    QCOMPARE(item.getMaxArgument(), 2.0);
    QCOMPARE(item.getType(), int(QPlotBase::BarsType));
}

void TestPlotItems::boxGeometry()
{
    QPlotBoxWhiskers item("b", QPen(Qt::black));
    for (int i = 0; i < 4; ++i)
        item.addPoint(50, 10, 20, 30, 30, Qt::red);
    QPlotSymbolicAxis x("x", QStringList { "a", "b", "c", "d" });
    QPlotNumericAxis y("y", 0, 100, 11, 0, 0, false);
    QImage image = canvas(QSize(420, 220));
    QPainter painter(&image);
    const QRect area(0, 0, 400, 200);
    item.draw(painter, &x, &y, QPoint(), area, 1, 0);
    painter.end();
    const QRect box = item.points()[1].rect;
    QCOMPARE(box.width(), 29);
    // One unit is two pixels here. The upper edge is at 50 + 10 = 60, so 120 pixels above row 199,
    // and the lower one at 50 - 20 = 30, so 60 above it.
    QCOMPARE(box.top(), 199 - 120);
    QCOMPARE(box.bottom(), 199 - 60);
    // Slots are 100 pixels wide, so the second ends at 200 and its centre is 50 before that.
    const int c = 200 - 50;
    QCOMPARE(box.left(), c - 14);
    // Outline in the value's colour, unfilled; whiskers black (no whisker colour given).
    QCOMPARE(image.pixel(box.left(), box.center().y() + 10), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(box.left() + 3, box.top() + 3), qRgb(255, 255, 255));
    // The upper whisker ends at 50 + 30 = 80, row 199 - 160 = 39. The probe two rows below it is
    // on the stem.
    QCOMPARE(image.pixel(c, 199 - 160 + 2), qRgb(0, 0, 0));
}

void TestPlotItems::boxWhiskerCaps()
{
    // Whisker ends equal to the box edges: the upper cap one row above the box, the lower two below.
    QPlotBoxWhiskers item("b", QPen(Qt::black));
    item.whiskersColor = Qt::blue;
    item.addPoint(50, 10, 10, 10, 10, Qt::red);
    QPlotSymbolicAxis x("x", QStringList { "a" });
    QPlotNumericAxis y("y", 0, 100, 11, 0, 0, false);
    QImage image = canvas(QSize(120, 220));
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 100, 200), 1, 0);
    painter.end();
    const QRect box = item.points()[0].rect;
    const int c = 100 - 50;
    // A quarter of the box width to the side is still within the caps but clear of the stem and of
    // the marker in the centre.
    const int q = box.width() / 4;
    QCOMPARE(image.pixel(c + q, box.top() - 1), QColor(Qt::blue).rgb());
    QCOMPARE(image.pixel(c + q, box.bottom() + 2), QColor(Qt::blue).rgb());
    // The row between is the box outline's own bottom row (a one-pixel pen outlines one row below).
    QCOMPARE(image.pixel(c + q, box.bottom() + 1), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(c + q, box.top() - 2), qRgb(255, 255, 255));
}

void TestPlotItems::boxPartsSwitchOff()
{
    QPlotBoxWhiskers item("b", QPen(Qt::black));
    item.hoverable = true;
    // A negative distance to one box edge switches off the whole box, and with it the stored
    // rectangle, while the marker and whiskers are still drawn.
    item.addPoint(50, -1, 10, 20, 20, Qt::red);
    item.addPoint(QPlotBoxWhiskers::c_NULL_VALUE, 1, 1, 1, 1);
    // The upper whisker length is negative here while the lower one is positive.
    item.addPoint(50, 10, 10, -1, 5, Qt::red);
    QPlotSymbolicAxis x("x", QStringList { "a", "b", "c" });
    QPlotNumericAxis y("y", 0, 100, 11, 0, 0, false);
    QImage image = canvas(QSize(320, 220));
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 300, 200), 1, 0);
    painter.end();
    QVERIFY(item.points()[0].rect.isNull());
    QVERIFY(item.points()[1].rect.isNull());
    QVERIFY(!item.points()[2].rect.isNull());
    // The first value still has its marker and whiskers (a black stem through the centre column).
    QCOMPARE(image.pixel(50, 99), QColor(Qt::red).rgb());
    // Row 133 stands for value 33, between the lower whisker end at 30 and the value at 50, so it
    // is on the stem.
    QCOMPARE(image.pixel(50, 199 - 66), qRgb(0, 0, 0));
    // The third has no whiskers: nothing above its box.
    const QRect third = item.points()[2].rect;
    for (int yy = 0; yy < third.top(); ++yy)
        QCOMPARE(image.pixel(third.center().x(), yy), qRgb(255, 255, 255));
    PlotValue found;
    // The hover look-up works on the box rectangle, so the centre of the box finds the value.
    QVERIFY(item.getPlotValue(third.center().x(), third.center().y(), found));
    QCOMPARE(found.value, 50.0);
}

void TestPlotItems::boxOnNumericAxesDrawsNothing()
{
    QPlotBoxWhiskers item("b", QPen(Qt::black));
    item.addPoint(5, 1, 1, 2, 2);
    QPlotNumericAxis x("x", 0, 10, 11, 0, 0, false);
    QPlotNumericAxis y("y", 0, 10, 11, 0, 0, false);
    QImage image = canvas();
    QPainter painter(&image);
    item.draw(painter, &x, &y, QPoint(), QRect(0, 0, 300, 200), 1, 0);
    painter.end();
    QCOMPARE(image, canvas());
}

// QTEST_MAIN supplies the main function that creates the application object and runs the slots.
// The moc output is included below it because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(TestPlotItems)
#include "tst_plotitems.moc"
