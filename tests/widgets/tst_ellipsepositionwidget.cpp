/*
 * Tests the widget that shows an ellipse over an image and lets its handles be dragged. The
 * ellipse lives in a separate settings object handed to the widget; the tests change it there or
 * by dragging and read the result back from the same object, with values limited to the image's
 * size. Geometry is in image pixels and is scaled by the zoom for mouse positions and drawing. The
 * drawing tests paint into an image through paintTo and look for colours at computed places.
 */
#include "colorcontrast.h"
#include "ellipsepositionwidget.h"
#include "ellipsepossettings.h"
#include "programcolors.h"
#include "widgettest.h"

#include <QPainter>
#include <QtMath>
#include <QtTest>

class TestEllipsePositionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { widgettest::pinFont(); }
    void limits_data();
    void limits();
    void resetOnPlaceholder();
    void handles();
    void dragCentreStopsInside();
    void dragAxisOntoCentre();
    void dragAxisBToTheRight();
    void dragOppositeEnds_data();
    void dragOppositeEnds();
    void pressOutsideHandles();
    void changedFlag();
    void picture();
    void sectorsOnlyWhenShown();
    void sectorNumbersReadInTheDarkTheme_data();
    void sectorNumbersReadInTheDarkTheme();
};

// For a 370 x 285 image the centre and the half-axes are kept from 10 to 360 across and from 10 to
// 275 down, the size less a margin of 10. In the order cx, cy, first and second half-axis, 400,
// 300, 500, 300 therefore becomes 360, 275, 360, 275.
void TestEllipsePositionWidget::limits_data()
{
    QTest::addColumn<QList<double>>("given");
    QTest::addColumn<QList<double>>("limited");
    QTest::newRow("inside") << QList<double> { 100, 100, 50, 40 } << QList<double> { 100, 100, 50, 40 };
    QTest::newRow("above") << QList<double> { 400, 300, 500, 300 } << QList<double> { 360, 275, 360, 275 };
    QTest::newRow("below") << QList<double> { 2, 3, 4, 5 } << QList<double> { 10, 10, 10, 10 };
}

void TestEllipsePositionWidget::limits()
{
    QFETCH(QList<double>, given);
    QFETCH(QList<double>, limited);
    EllipsePosSettings settings;
    // The editor has to exist before the ellipse is set: the settings are built without an image
    // size, and the editor brings it.
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    settings.ellipse()->set(given[0], given[1], given[2], given[3], 1.0);
    const Ellipse *e = settings.ellipse();
    QCOMPARE(e->cx(), limited[0]);
    QCOMPARE(e->cy(), limited[1]);
    QCOMPARE(e->axisA(), limited[2]);
    QCOMPARE(e->axisB(), limited[3]);
    QCOMPARE(e->theta(), 1.0);
}

void TestEllipsePositionWidget::resetOnPlaceholder()
{
    EllipsePosSettings settings;
    // Starts away from the default of 120, so that the reset has a change to report.
    settings.setEraseRadius(50);
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    QCOMPARE(editor.size(), QSize(370, 285));
    QCOMPARE(editor.image().format(), QImage::Format_ARGB32_Premultiplied);
    QSignalSpy radius(&settings, &EllipsePosSettings::eraseRadiusChanged);
    editor.resetEllipse();
    QCOMPARE(radius.count(), 1);
    QCOMPARE(settings.eraseRadius(), 120u);
    // The centre is half of 370 x 285, and 57 is a fifth of the height. With y growing downwards,
    // 3π/2 points the first axis up.
    QCOMPARE(settings.ellipse()->cx(), 185.0);
    QCOMPARE(settings.ellipse()->cy(), 142.5);
    QCOMPARE(settings.ellipse()->axisA(), 57.0);
    QCOMPARE(settings.ellipse()->axisB(), 57.0);
    QCOMPARE(settings.ellipse()->theta(), 3 * M_PI / 2);
}

void TestEllipsePositionWidget::handles()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    settings.ellipse()->set(100, 120, 50, 30, 0);
    auto near = [](QPointF a, QPointF b) { return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9; };
    // At angle 0 the first axis runs right and the second one down: 100 + 50 = 150 across, 120 +
    // 30 = 150 down, with the opposite ends mirrored at the centre.
    QVERIFY(near(editor.trackPoint(EllipsePositionWidget::AxisAEnd), QPointF(150, 120)));
    QVERIFY(near(editor.trackPoint(EllipsePositionWidget::AxisAOppositeEnd), QPointF(50, 120)));
    QVERIFY(near(editor.trackPoint(EllipsePositionWidget::AxisBEnd), QPointF(100, 150)));
    QVERIFY(near(editor.trackPoint(EllipsePositionWidget::AxisBOppositeEnd), QPointF(100, 90)));
    QVERIFY(near(editor.trackPoint(EllipsePositionWidget::Centre), QPointF(100, 120)));
    // Squares of half-side 4 image pixels, in widget pixels at zoom 2.
    editor.setZoom(2.0);
    // The first axis ends at image point (150, 120), widget point (300, 240). Eight widget pixels
    // are four image pixels and still hit the square; ten are five and miss.
    QCOMPARE(editor.findTrackPoint(300, 240), int(EllipsePositionWidget::AxisAEnd));
    QCOMPARE(editor.findTrackPoint(300 + 8, 240 - 8), int(EllipsePositionWidget::AxisAEnd));
    QCOMPARE(editor.findTrackPoint(300 + 10, 240), int(EllipsePositionWidget::NoHandle));
    QCOMPARE(editor.findTrackPoint(200, 240), int(EllipsePositionWidget::Centre));
    QCOMPARE(editor.findTrackPoint(200, 180), int(EllipsePositionWidget::AxisBOppositeEnd));
}

void TestEllipsePositionWidget::dragCentreStopsInside()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    settings.ellipse()->set(100, 100, 40, 30, 0);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(editor.draggedHandle(), int(EllipsePositionWidget::Centre));
    // A target in the top right corner is pulled in to (360, 10), ten pixels off both edges. The
    // handle stays held until the release below.
    widgettest::moveMouse(&editor, QPoint(369, 0));
    QCOMPARE(settings.ellipse()->cx(), 360.0);
    QCOMPARE(settings.ellipse()->cy(), 10.0);
    QTest::mouseRelease(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(369, 0));
    QCOMPARE(editor.draggedHandle(), int(EllipsePositionWidget::NoHandle));
}

void TestEllipsePositionWidget::dragAxisOntoCentre()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    settings.ellipse()->set(150, 140, 60, 40, 0);
    editor.setDraggedHandle(EllipsePositionWidget::AxisAEnd);
    // Dropped on the centre an axis has length 0 and no direction; the length stops at the lower
    // limit of 10.
    editor.moveTrackPoint(QPointF(150, 140));
    QCOMPARE(settings.ellipse()->axisA(), 10.0);
    editor.setDraggedHandle(EllipsePositionWidget::AxisBEnd);
    editor.moveTrackPoint(QPointF(150, 140));
    QCOMPARE(settings.ellipse()->axisB(), 10.0);
}

void TestEllipsePositionWidget::dragAxisBToTheRight()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    // The second axis stands a quarter turn ahead of the first. Pulled to angle 0 it leaves the
    // first at 0 - π/2, kept as 3π/2, and its length is 230 - 150 = 80. The starting angle of 0.3
    // must not show in the result.
    settings.ellipse()->set(150, 140, 60, 40, 0.3);
    editor.setDraggedHandle(EllipsePositionWidget::AxisBEnd);
    editor.moveTrackPoint(QPointF(230, 140));
    QCOMPARE(settings.ellipse()->theta(), 3 * M_PI / 2);
    QCOMPARE(settings.ellipse()->axisB(), 80.0);
}

void TestEllipsePositionWidget::dragOppositeEnds_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("axis");
    // From the centre (150, 140).
    QTest::newRow("A end down") << int(EllipsePositionWidget::AxisAEnd) << QPointF(150, 200) << M_PI / 2
                                << 60.0;
    // An opposite end pulls its axis the other way round: the end goes down, so the axis itself
    // points up.
    QTest::newRow("opposite A end down")
        << int(EllipsePositionWidget::AxisAOppositeEnd) << QPointF(150, 200) << 3 * M_PI / 2 << 60.0;
    // The opposite end to the right puts the second axis at π and the first a quarter turn behind
    // it, at π/2.
    QTest::newRow("opposite B end right")
        << int(EllipsePositionWidget::AxisBOppositeEnd) << QPointF(200, 140) << M_PI / 2 << 50.0;
    // The target is first limited to y = 275, which leaves 275 - 140 = 135; limiting the half-axis
    // alone would have allowed 360.
    QTest::newRow("A end beyond the image")
        << int(EllipsePositionWidget::AxisAEnd) << QPointF(150, 900) << M_PI / 2 << 135.0;
}

void TestEllipsePositionWidget::dragOppositeEnds()
{
    QFETCH(int, handle);
    QFETCH(QPointF, target);
    QFETCH(double, theta);
    QFETCH(double, axis);
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    settings.ellipse()->set(150, 140, 30, 30, 0);
    editor.setDraggedHandle(handle);
    editor.moveTrackPoint(target);
    QCOMPARE(settings.ellipse()->theta(), theta);
    // Relies on the enumeration listing both ends of the first axis before those of the second.
    const bool axisA = handle <= EllipsePositionWidget::AxisAOppositeEnd;
    QCOMPARE(axisA ? settings.ellipse()->axisA() : settings.ellipse()->axisB(), axis);
}

void TestEllipsePositionWidget::pressOutsideHandles()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    settings.ellipse()->set(100, 100, 40, 30, 0);
    editor.setChanged(false);
    // At zoom 1 the handle's square reaches 4 pixels, so this press grabs nothing and the move
    // after it must leave the ellipse alone.
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(105, 100)); // 5 pixels off the centre
    QCOMPARE(editor.draggedHandle(), int(EllipsePositionWidget::NoHandle));
    widgettest::moveMouse(&editor, QPoint(200, 200));
    QTest::mouseRelease(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QCOMPARE(settings.ellipse()->cx(), 100.0);
    QVERIFY(!editor.changed());
}

void TestEllipsePositionWidget::changedFlag()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(370, 285));
    QVERIFY(!editor.changed());
    QSignalSpy spy(&editor, &EllipsePositionWidget::changedChanged);
    settings.ellipse()->setCx(120);
    QVERIFY(editor.changed());
    QCOMPARE(spy.count(), 1);
    // A new zoom lowers the flag and thereby signals a second time, so a caller that needs the
    // flag has to read it before zooming.
    editor.setZoom(1.5);
    QVERIFY(!editor.changed());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(editor.size(), QSize(555, 428)); // 427.5 rounds up
}

void TestEllipsePositionWidget::picture()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(200, 160));
    QImage grey(200, 160, QImage::Format_RGB32);
    grey.fill(QColor(60, 60, 60));
    editor.setImage(grey);
    settings.ellipse()->set(100, 80, 50, 30, 0);
    // Radius 70 at zoom 2 reaches 140 pixels up from the centre row 160, to row 20. Half blue over
    // grey 60 gives about 157 blue and 30 red, which the bounds of the last check single out.
    settings.setEraseRadius(70);
    editor.setZoom(2.0);
    QImage picture(editor.size(), QImage::Format_RGB32);
    // Magenta would show through wherever the widget left the image unpainted.
    picture.fill(Qt::magenta);
    {
        // The painter has to end before the picture is saved and read.
        QPainter painter(&picture);
        editor.paintTo(painter, picture.rect());
    }
    widgettest::savePicture(picture, QStringLiteral("ellipsepositionwidget"));
    QCOMPARE(picture.pixelColor(2, 2), QColor(60, 60, 60));
    // The centre handle: a yellow disc of radius 4 screen pixels with a black rim.
    QCOMPARE(picture.pixelColor(200, 160 + 2), QColor(Qt::yellow));
    auto columnHas = [&picture](int x, int fromY, int toY, const std::function<bool(QColor)> &test) {
        for (int y = fromY; y <= toY; ++y)
            if (test(picture.pixelColor(x, y)))
                return true;
        return false;
    };
    // The ellipse in dark green at 45 degrees, (135.4, 101.2) * 2; the axis ray in dark blue.
    QVERIFY(columnHas(271, 198, 207, [](QColor c) { return c == ProgramColors::PDarkGreen; }));
    // These rows belong to the inside of the curve and must stay free of its colour. The point
    // tested before them is (100 + 50 cos 45°, 80 + 30 sin 45°) at zoom 2.
    QVERIFY(!columnHas(271, 170, 190, [](QColor c) { return c == ProgramColors::PDarkGreen; }));
    // Column 360 lies beyond the axis end at 150 * 2 = 300, so the ray has to run on past the
    // ellipse.
    QVERIFY(columnHas(360, 158, 161, [](QColor c) { return c == ProgramColors::PDarkBlue; }));
    // The erase radius (140 screen pixels) is blue at half alpha over the grey.
    QVERIFY(columnHas(200, 17, 23, [](QColor c) { return c.blue() > 150 && c.red() < 60; }));
}

void TestEllipsePositionWidget::sectorsOnlyWhenShown()
{
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(200, 160));
    QImage black(200, 160, QImage::Format_RGB32);
    black.fill(Qt::black);
    editor.setImage(black);
    editor.setShowEraseRadius(false);
    settings.ellipse()->set(100, 80, 20, 20, 0);
    TSectorSet sectors;
    sectors.divideEqual(4);
    editor.setSectors(sectors);
    auto render = [&editor] {
        QImage picture(editor.size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        editor.paintTo(painter, picture.rect());
        return picture;
    };
    auto redPixels = [](const QImage &picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == ProgramColors::PRed;
        return count;
    };
    // Handing over sectors does not show them; that takes the separate switch.
    QCOMPARE(redPixels(render()), 0);
    editor.setShowSectors(true);
    const QImage shown = render();
    widgettest::savePicture(shown, QStringLiteral("ellipsepositionwidget-sectors"));
    QVERIFY(redPixels(shown) > 100);
}

void TestEllipsePositionWidget::sectorNumbersReadInTheDarkTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

// The sector numbers on the black picture: in the dark theme they read at least 4.5:1 against it
// (the rays' red gives under 4:1); in the light theme they keep the rays' red.
void TestEllipsePositionWidget::sectorNumbersReadInTheDarkTheme()
{
    QFETCH(bool, dark);
    EllipsePosSettings settings;
    EllipsePositionWidget editor(&settings, QSize(200, 160));
    QImage black(200, 160, QImage::Format_RGB32);
    black.fill(Qt::black);
    editor.setImage(black);
    editor.setShowEraseRadius(false);
    settings.ellipse()->set(100, 80, 20, 20, 0);
    TSectorSet sectors;
    sectors.divideEqual(4);
    editor.setSectors(sectors);
    editor.setShowSectors(true);
    QImage picture(editor.size(), QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        editor.paintTo(painter, picture.rect(), dark);
    }
    widgettest::savePicture(picture,
                            QStringLiteral("ellipsepositionwidget-numbers-%1").arg(dark ? "dark" : "light"));
    // The numbers stand where the middle rays meet the number frame: count the glyph pixels of
    // each colour in the frame's band along the picture's edges, away from the rays.
    const QFontMetrics metrics(QFont(), &picture);
    const int band = 3 * metrics.height();
    int readable = 0, red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool edge
                = x < band || y < band || x >= picture.width() - band || y >= picture.height() - band;
            const QColor pixel = picture.pixelColor(x, y);
            if (!edge || pixel == QColor(Qt::black))
                continue;
            red += pixel == ProgramColors::PRed;
            readable += contrastRatio(pixel, Qt::black) >= 4.5 && pixel.red() > pixel.green();
        }
    if (dark) {
        QVERIFY2(readable >= 20, qPrintable(QString::number(readable)));
    } else {
        QVERIFY2(red >= 20, qPrintable(QString::number(red)));
        // In the light theme the numbers keep the ray colour, which stays below 4.5:1, so the
        // readable count has to be exactly zero.
        QCOMPARE(readable, 0);
    }
}

QTEST_MAIN(TestEllipsePositionWidget)
#include "tst_ellipsepositionwidget.moc"
