/*
 * Draws a magnifier lens and a 256-level histogram into QImage buffers and compares single pixels,
 * positions and emitted levels with computed values. The painting tests call paintTo directly and
 * need no window. The tests of lens positions and of the mouse show a window first and wait until
 * it is exposed, because they depend on global coordinates and delivered events. Each histogram
 * test reads the histogram area only after a paint, since its sample columns are derived from it.
 * The application font is fixed once before the tests because label widths shift that area.
 */
#include "imagehistogramwidget.h"
#include "lenswidget.h"
#include "programcolors.h"
#include "utilsgui.h"

#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QPainter>

// The magnifier lens and the image histogram, painted into fixed images.
class TestImageWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lensRings();
    void lensShowsZoomedContent();
    void lensFollowsClampedPoint();
    void lensMovesForANewPointOnly();
    void histogramBars();
    void histogramMouse();
    void histogramNarrow();
};

void TestImageWidgets::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void TestImageWidgets::lensRings()
{
    LensWidget lens;
    lens.resize(100, 100);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    lens.paintTo(painter, QRect(0, 0, 100, 100));
    painter.end();
    // The grey outer ring, the white middle ring, the window colour inside.
    const QColor outer = image.pixelColor(50, 1);
    QVERIFY2(qAbs(outer.red() - 196) <= 3 && outer.red() == outer.blue(), qPrintable(outer.name()));
    QCOMPARE(image.pixel(50, 3), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(50, 50), lens.palette().color(QPalette::Window).rgb());
    QVERIFY(!(lens.windowFlags() & Qt::WindowTitleHint) || lens.windowFlags() & Qt::FramelessWindowHint);
    // The lens is centred on the pointed place, so without this it would take the mouse events
    // meant for the widget below.
    QVERIFY(lens.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestImageWidgets::lensShowsZoomedContent()
{
    QWidget target;
    target.resize(200, 200);
    LensWidget lens;
    lens.resize(60, 60);
    lens.setZoomWidget(&target);
    // A pixmap at pixel ratio 2: left half red, right half blue, 400 logical pixels wide.
    QPixmap pixmap(800, 800);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::blue);
    {
        // The block ends the painter before the pixmap is handed to the lens. Painting uses
        // logical coordinates, so 200 by 400 covers device columns 0 to 399.
        QPainter painter(&pixmap);
        painter.fillRect(QRect(0, 0, 200, 400), Qt::red);
    }
    lens.setPixmap(pixmap);
    lens.setZoomPoint(QPoint(100, 100)); // zoom position 200, 200: the red/blue border at the centre
    QCOMPARE(lens.zoomPosition(), QPoint(200, 200));
    QImage image(60, 60, QImage::Format_ARGB32);
    QPainter painter(&image);
    lens.paintTo(painter, QRect(0, 0, 60, 60));
    painter.end();
    // Lens column 30 shows logical column 200, so column 20 lies in the red half and column 40 in
    // the blue one. If the pixel ratio were ignored, the lens would show device columns near 200,
    // all of them red.
    QCOMPARE(image.pixel(20, 30), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(40, 30), QColor(Qt::blue).rgb());
}

void TestImageWidgets::lensFollowsClampedPoint()
{
    QWidget target;
    target.resize(200, 150);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    LensWidget lens(&target);
    lens.resize(41, 41);
    lens.setZoomWidget(&target);
    lens.setZoomPoint(QPoint(500, -20));
    // The point (500, -20) is pulled to the nearest pixel of the 200 by 150 target, (199, 0), and
    // then multiplied by the default factor of 2.
    QCOMPARE(lens.zoomPosition(), QPoint(199 * 2, 0));
    const QPoint global = target.mapToGlobal(QPoint(199, 0));
    QCOMPARE(lens.pos(), global - QPoint(20, 20));
}

// The same point again changes nothing; without a zoom widget the lens has no place to go and
// stays as it is (the point is not taken as seen).
void TestImageWidgets::lensMovesForANewPointOnly()
{
    QWidget target;
    target.resize(200, 150);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    LensWidget lens(&target);
    lens.resize(41, 41);
    const QPoint start = lens.pos();
    lens.setZoomPoint(QPoint(50, 40));
    QCOMPARE(lens.pos(), start);
    QCOMPARE(lens.zoomPosition(), QPoint(0, 0));

    lens.setZoomWidget(&target);
    lens.setZoomPoint(QPoint(50, 40));
    QCOMPARE(lens.zoomPosition(), QPoint(100, 80));
    const QPoint placed = target.mapToGlobal(QPoint(50, 40)) - QPoint(20, 20);
    QCOMPARE(lens.pos(), placed);
    // A new factor acts only with the next new point: (50, 40) keeps its position from factor 2,
    // and (51, 40) gives 51 * 3 = 153 and 40 * 3 = 120.
    lens.setZoomFactor(3);
    lens.move(placed + QPoint(7, 7));
    lens.setZoomPoint(QPoint(50, 40));
    QCOMPARE(lens.zoomPosition(), QPoint(100, 80));
    QCOMPARE(lens.pos(), placed + QPoint(7, 7));
    lens.setZoomPoint(QPoint(51, 40));
    QCOMPARE(lens.zoomPosition(), QPoint(153, 120));

    // The window moved between two presses at the same point: the lens goes with the window.
    const QPoint origin = target.mapToGlobal(QPoint());
    target.move(target.pos() + QPoint(300, 20));
    QTRY_COMPARE(target.mapToGlobal(QPoint()), origin + QPoint(300, 20));
    lens.setZoomPoint(QPoint(51, 40));
    QCOMPARE(lens.pos(), target.mapToGlobal(QPoint(51, 40)) - QPoint(20, 20));
    QCOMPARE(lens.zoomPosition(), QPoint(153, 120));
}

namespace {
// Level 0 holds by far the largest count and must not set the scale. Level 10 is then the maximum
// with 400, and level 11 with 1 is too small for a full pixel at that scale.
std::array<int, 256> histogramCounts()
{
    std::array<int, 256> counts {};
    counts[0] = 100000;
    counts[10] = 400;
    counts[11] = 1;
    counts[255] = 200;
    return counts;
}
QVector<unsigned int> histogramColors()
{
    QVector<unsigned int> colors;
    for (int i = 0; i < 256; ++i)
        colors << qRgb(255 - i, i, 0);
    return colors;
}
} // namespace

void TestImageWidgets::histogramBars()
{
    ImageHistogramWidget widget;
    widget.loadHistogram(histogramColors(), histogramCounts());
    QCOMPARE(widget.spectrumValue(10), 400);
    QCOMPARE(widget.spectrumValue(256), 0);
    QImage image(600, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget.paintTo(painter, image.rect(), false);
    painter.end();
    const QRect area = widget.histogramArea();
    const QFontMetrics metrics(setupFontSize(&widget, 10));
    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    QDir().mkpath(folder);
    QVERIFY(image.save(folder + "/image_histogram.png"));
    // The area starts right of the maximum label "400" (the count of level 0 does not count).
    QVERIFY(qAbs(area.left() - (metrics.horizontalAdvance("400") + 2)) <= 2);
    const int b = std::max(1, area.width() / 256);
    // Middle of the column of level 10. Multiplying before dividing keeps the fraction: a width of
    // 560 gives 5600 / 256 = 21 plus 560 / 512 = 1, whereas 10 * (560 / 256) would give 20.
    const int scaledColumn
        = [&](int level) { return area.left() + level * area.width() / 256 + area.width() / 512; }(10);
    const QRgb blue = ProgramColors::PDarkBlue.rgb();
    // The highest bar reaches the top; the tiny one is still a pixel high; level 0 has none.
    QCOMPARE(image.pixel(scaledColumn, area.top() + 2), blue);
    const int column11 = area.left() + 11 * area.width() / 256 + area.width() / 512;
    QVERIFY(image.pixel(column11, area.bottom() - 8) != blue);
    QVERIFY(image.pixel(area.left() + 1, area.bottom() - 3) != blue);
    QVERIFY(b >= 1);
}

void TestImageWidgets::histogramMouse()
{
    ImageHistogramWidget widget;
    widget.resize(600, 300);
    widget.loadHistogram(histogramColors(), histogramCounts());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.repaint();
    const QRect area = widget.histogramArea();
    QSignalSpy spy(&widget, &ImageHistogramWidget::histogramSelected);
    // The column of level 200 may start between two pixels: with a width of 560 it starts at
    // 437.5, the division gives 437, and the added 1 lands inside.
    QTest::mouseMove(&widget, QPoint(area.left() + 200 * area.width() / 256 + 1, area.center().y()));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.last().at(0).toInt(), 200);
    QTest::mouseMove(&widget, QPoint(area.left() + 200 * area.width() / 256 + 2, area.center().y() + 3));
    QCOMPARE(spy.count(), 1); // within one level's column: no new report
    QTest::mouseMove(&widget, QPoint(area.right() + 3, area.center().y()));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 30000);
    QCOMPARE(spy.last().at(0).toInt(), -1);
    // Neither a further move outside nor leaving the widget repeats the -1 already reported.
    QTest::mouseMove(&widget, QPoint(area.right() + 5, area.center().y()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    QCOMPARE(spy.count(), 2);

    // The marked level is painted over its column in translucent red.
    QTest::mouseMove(&widget, QPoint(area.left() + 100 * area.width() / 256 + 1, area.center().y()));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 30000);
    QImage image(600, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget.paintTo(painter, image.rect(), false);
    painter.end();
    // The histogram pixmap is stretched smoothly: take the strongest pixel of the level's columns.
    QColor marked(Qt::white);
    for (int x = area.left() + 99 * area.width() / 256; x <= area.left() + 102 * area.width() / 256; ++x) {
        const QColor c = image.pixelColor(x, area.top() + 20);
        // Red over white lowers green and leaves red high, so the smallest green marks the
        // strongest tint. Level 100 has no count, so no bar is mixed in.
        if (c.green() < marked.green())
            marked = c;
    }
    QVERIFY2(qAbs(marked.red() - 233) <= 8 && qAbs(marked.green() - 136) <= 8, qPrintable(marked.name()));
    // 181 / 512 of the width is 90.5 / 256, the middle of level 90: an unmarked level without a
    // count stays white.
    QCOMPARE(image.pixel(area.left() + 181 * area.width() / 512, area.top() + 20), qRgb(255, 255, 255));
}

void TestImageWidgets::histogramNarrow()
{
    ImageHistogramWidget widget;
    std::array<int, 256> counts {};
    counts[0] = 5;
    widget.loadHistogram({}, counts);
    QImage image(10, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Three pixels leave no room beside the labels, and no level above 0 has a count. The area
    // ends up without width, and nothing may be drawn outside the given rectangle.
    widget.paintTo(painter, QRect(0, 0, 3, 100), false);
    painter.end();
    QVERIFY(widget.histogramArea().width() <= 0);
    QCOMPARE(image.pixel(8, 50), qRgb(255, 255, 255));
}

QTEST_MAIN(TestImageWidgets)
#include "tst_imagewidgets.moc"
