/*
 * Drives a painting widget with simulated mouse events and checks its size, its undo stack and the
 * 8-bit image it exports. Each test builds its own ImageAreaWidget, so no widget state passes from
 * one test to the next. The usual path is to set an image, zoom, brush and colour, send a press,
 * moves and a release, then read back pixels through getIndexedImage(). Qt Test runs the private
 * slots, and a slot ending in _data supplies the rows that its namesake fetches.
 */
#include "imageareawidget.h"
#include "widgettest.h"

#include <QPainter>
#include <QUndoStack>
#include <QtTest>

class TestImageAreaWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so every widget is created after the font is pinned.
    void initTestCase() { widgettest::pinFont(); }
    void sizeFollowsZoom_data();
    void sizeFollowsZoom();
    void clickPaintsOneDot();
    void otherButtonsDoNothing_data();
    void otherButtonsDoNothing();
    void strokeFollowsThePointer();
    void undoKeepsFiftySteps();
    void undoRestoresButChangedStays();
    void redoReturnsTheStroke();
    void indexedImageIsTheBlueChannel_data();
    void indexedImageIsTheBlueChannel();
    void emptyAreaGivesNullImage();
    void outlineAtZoom();

private:
    static QImage grey(int width, int height, int level);
};

// All three channels are equal, so the exported index of an unpainted pixel is simply the level:
// grey 200 reads back as 200.
QImage TestImageAreaWidget::grey(int width, int height, int level)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(level, level, level));
    return image;
}

void TestImageAreaWidget::sizeFollowsZoom_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1.0") << QSize(370, 285) << 1.0 << QSize(370, 285);
    QTest::newRow("2.5") << QSize(370, 285) << 2.5 << QSize(925, 713); // 712.5 rounds away from zero
    // Both sides land on a half: 7.5 gives 8 and 4.5 gives 5. Rounding halves to even would give 4
    // for the height.
    QTest::newRow("1.5 odd") << QSize(5, 3) << 1.5 << QSize(8, 5);
}

void TestImageAreaWidget::sizeFollowsZoom()
{
    QFETCH(QSize, image);
    QFETCH(double, zoom);
    QFETCH(QSize, size);
    ImageAreaWidget area;
    area.setImage(grey(image.width(), image.height(), 100));
    area.setZoom(zoom);
    QCOMPARE(area.sizeHint(), size);
    QCOMPARE(area.size(), size);
    // Equal minimum and maximum fix the widget at the zoomed size, so a layout cannot stretch it
    // away from the image.
    QCOMPARE(area.minimumSize(), size);
    QCOMPARE(area.maximumSize(), size);
}

void TestImageAreaWidget::clickPaintsOneDot()
{
    ImageAreaWidget area;
    area.setImage(grey(100, 80, 200));
    area.setBrushSize(10);
    area.setPaintColor(QColor(30, 30, 30));
    QSignalSpy changed(&area, &ImageAreaWidget::changed);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QVERIFY(!area.getChanged()); // nothing is painted before the release
    // The undo entry exists from the press on; the release must complete that entry, not push a
    // second one.
    QCOMPARE(area.undoStack->count(), 1);
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QVERIFY(area.getChanged());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(area.undoStack->count(), 1);
    const QImage indexed = area.getIndexedImage();
    QCOMPARE(indexed.pixelIndex(40, 40), 30);
    // The dot has radius 5 around (40, 40). This pixel is 3 away and (47, 40) is 7 away, while
    // (44, 44) is about 5.7 away, outside the circle though inside its bounding square.
    QCOMPARE(indexed.pixelIndex(43, 40), 30); // inside the 10-pixel round dot
    QCOMPARE(indexed.pixelIndex(40, 36), 30);
    QCOMPARE(indexed.pixelIndex(47, 40), 200); // outside it
    QCOMPARE(indexed.pixelIndex(44, 44), 200); // the corner of the square around it stays
}

void TestImageAreaWidget::otherButtonsDoNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestImageAreaWidget::otherButtonsDoNothing()
{
    QFETCH(int, button);
    ImageAreaWidget area;
    area.setImage(grey(50, 50, 200));
    area.setBrushSize(8);
    QTest::mousePress(&area, Qt::MouseButton(button), Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(&area, Qt::MouseButton(button), Qt::NoModifier, QPoint(20, 20));
    // A left press already pushes an entry, so zero here shows that these buttons never begin a
    // stroke.
    QCOMPARE(area.undoStack->count(), 0);
    QVERIFY(!area.getChanged());
    QCOMPARE(area.getIndexedImage().pixelIndex(20, 20), 200);
}

void TestImageAreaWidget::strokeFollowsThePointer()
{
    // At zoom 2 the widget point (20, 20) is the image point (10, 10).
    ImageAreaWidget area;
    area.setImage(grey(60, 40, 255));
    area.setZoom(2.0);
    area.setBrushSize(4);
    area.setPaintColor(Qt::black);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    widgettest::moveMouse(&area, QPoint(60, 20));
    widgettest::moveMouse(&area, QPoint(100, 20));
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    const QImage indexed = area.getIndexedImage();
    // The events map to x = 10, 30 and 50. With a 4-pixel brush, pixels such as 15 or 20 are black
    // only if the positions are joined by lines.
    for (int x = 10; x <= 50; x += 5)
        QCOMPARE(indexed.pixelIndex(x, 10), 0);
    QCOMPARE(indexed.pixelIndex(30, 14), 255);
    QCOMPARE(indexed.pixelIndex(56, 10), 255);
    // The whole drag, moves included, is one undo step.
    QCOMPARE(area.undoStack->count(), 1);
}

void TestImageAreaWidget::undoKeepsFiftySteps()
{
    ImageAreaWidget area;
    area.setImage(grey(120, 20, 255));
    area.setBrushSize(1);
    area.setPaintColor(Qt::black);
    // Clicks fall at x = 2, 4, ... 102, two pixels apart, so each one-pixel dot can be checked
    // separately.
    for (int i = 0; i < 51; ++i) {
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(2 + 2 * i, 5));
    }
    QCOMPARE(area.undoStack->undoLimit(), 50);
    QCOMPARE(area.undoStack->count(), 50);
    while (area.undoStack->canUndo())
        area.undoStack->undo();
    const QImage indexed = area.getIndexedImage();
    QCOMPARE(indexed.pixelIndex(2, 5), 0); // the first stroke can no longer be undone
    QCOMPARE(indexed.pixelIndex(4, 5), 255);
    QCOMPARE(indexed.pixelIndex(102, 5), 255);
}

void TestImageAreaWidget::undoRestoresButChangedStays()
{
    ImageAreaWidget area;
    const QImage original = grey(40, 40, 128);
    area.setImage(original);
    area.setBrushSize(6);
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    area.undoStack->undo();
    area.undoStack->undo();
    // QImage comparison fails when the formats differ, so the RGB32 original is first converted to
    // the format getImage() returns.
    QCOMPARE(area.getImage(), original.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(area.getChanged());
}

void TestImageAreaWidget::redoReturnsTheStroke()
{
    ImageAreaWidget area;
    area.setImage(grey(40, 40, 128));
    area.setBrushSize(6);
    area.setPaintColor(QColor(7, 7, 7));
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const QImage painted = area.getImage();
    area.undoStack->undo();
    // Confirms that the undo took effect; otherwise the last comparison would pass even if undo
    // and redo both did nothing.
    QCOMPARE(area.getIndexedImage().pixelIndex(20, 20), 128);
    area.undoStack->redo();
    QCOMPARE(area.getImage(), painted);
}

void TestImageAreaWidget::indexedImageIsTheBlueChannel_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("index");
    // Pure colours tell the blue channel from a luminance conversion, where qGray() would give 87
    // for red and 39 for blue.
    QTest::newRow("red") << QColor(Qt::red) << 0;
    QTest::newRow("blue") << QColor(Qt::blue) << 255;
    QTest::newRow("grey 77") << QColor(77, 77, 77) << 77;
}

void TestImageAreaWidget::indexedImageIsTheBlueChannel()
{
    QFETCH(QColor, color);
    QFETCH(int, index);
    ImageAreaWidget area;
    area.setImage(grey(30, 30, 100));
    area.setBrushSize(8);
    area.setPaintColor(color);
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    const QImage indexed = area.getIndexedImage();
    QCOMPARE(indexed.format(), QImage::Format_Indexed8);
    QCOMPARE(indexed.colorCount(), 256);
    QCOMPARE(indexed.color(index), qRgb(index, index, index));
    QCOMPARE(indexed.pixelIndex(15, 15), index);
    QCOMPARE(indexed.pixelIndex(0, 0), 100);
}

void TestImageAreaWidget::emptyAreaGivesNullImage()
{
    ImageAreaWidget area;
    QVERIFY(area.getIndexedImage().isNull());
    // A default QSize is (-1, -1), so this asks for a real zero size.
    QCOMPARE(area.sizeHint(), QSize(0, 0));
}

void TestImageAreaWidget::outlineAtZoom()
{
    // 24 * 2.5 / 2 = 30. In the next case 0.5 is cut down to 0, not rounded up.
    QCOMPARE(ImageAreaWidget::outlineRadius(24, 2.5), 30);
    QCOMPARE(ImageAreaWidget::outlineRadius(1, 1.0), 0);

    // The outline inverts what lies under it: black on the white picture, around the pointer.
    ImageAreaWidget area;
    area.setImage(grey(100, 100, 255));
    area.setZoom(2.5);
    area.setBrushSize(24);
    widgettest::moveMouse(&area, QPoint(120, 120));
    QImage picture(area.size(), QImage::Format_RGB32);
    // Red occurs in neither the image nor the outline, so the black and white found below must
    // come from paintTo().
    picture.fill(Qt::red);
    {
        // The inner scope ends the painter before the picture is saved and read.
        QPainter painter(&picture);
        area.paintTo(painter, picture.rect());
    }
    widgettest::savePicture(picture, QStringLiteral("imageareawidget"));
    QCOMPARE(picture.pixelColor(90, 120), QColor(Qt::black)); // x = 120 - 30
    QCOMPARE(picture.pixelColor(120, 90), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(120, 120), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(85, 120), QColor(Qt::white));

    // A 24-pixel-wide line in the image.
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(50, 125));
    // No move is sent, so the release itself must extend the stroke. Divided by 2.5, it runs from
    // (20, 50) to (80, 50); column 50 is far from both ends, and the half width of 12 covers
    // offset 11 but not 13.
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(200, 125));
    const QImage indexed = area.getIndexedImage();
    QCOMPARE(indexed.pixelIndex(50, 50 - 11), 0);
    QCOMPARE(indexed.pixelIndex(50, 50 + 11), 0);
    QCOMPARE(indexed.pixelIndex(50, 50 - 13), 255);
    QCOMPARE(indexed.pixelIndex(50, 50 + 13), 255);
}

// Supplies a main() with the QApplication that widgets need.
QTEST_MAIN(TestImageAreaWidget)
#include "tst_imageareawidget.moc"
