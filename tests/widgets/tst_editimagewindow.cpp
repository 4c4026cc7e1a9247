/*
 * Drives the image editing dialog through its own child widgets, found by object name, and checks
 * painting, ellipse editing, zoom and the stored brush size. Test functions build fresh windows,
 * usually hand them a flat grey image with an ellipse through setImage, act on buttons or
 * simulated mouse input, then read the buttons, the paint area and the ellipse settings back. What
 * they share is the application's configuration singleton, loaded from a temporary directory
 * first; the brush size in it is put back before each test function.
 */
#include "appconfig.h"
#include "debuglogger.h"
#include "editimagewindow.h"
#include "ellipsepositionwidget.h"
#include "ellipsepossettings.h"
#include "imageareawidget.h"
#include "lumetraresources.h"
#include "rcolorpicker.h"
#include "rcolorpickerpopup.h"
#include "utilsgui.h"
#include "widgettest.h"

#include <QLayout>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

class TestEditImageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void form();
    void noEllipseHidesButtons();
    void saveFollowsEdits();
    void ellipseLimitedAgainstTheRealImage();
    void placeholderLimitsSmallImages();
    void resetEllipse();
    void ellipseEditSurvivesModeChanges();
    void brushSizeSetting();
    void zoomFit();
    void fillColourIsGrey();

private:
    static QImage grey(int width, int height);
    // Looks for the type and the object name together and yields null when no child has both. The
    // tests use the result directly, so these names are part of what the dialog must keep.
    template<class T> static T *child(EditImageWindow &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }

    QTemporaryDir m_home;
};

void TestEditImageWindow::initTestCase()
{
    widgettest::pinFont();
    lumetraInitResources();
    QVERIFY(m_home.isValid());
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_home.filePath(QStringLiteral("logs")));
}

// Qt Test calls this before each test function. brushSizeSetting leaves 7 in the shared
// configuration, while form expects a window to open with 24.
void TestEditImageWindow::init()
{
    AppConfig::instance()->setValue(QStringLiteral("editimage/brushsize"), 24);
}

QImage TestEditImageWindow::grey(int width, int height)
{
    QImage image(width, height, QImage::Format_Indexed8);
    // Index and grey level are the same number here, so filling with 90 gives pixels of grey 90,
    // and a painted grey of 200 can later be looked up as index 200.
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    image.setColorTable(table);
    image.fill(90);
    return image;
}

void TestEditImageWindow::form()
{
    EditImageWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Edit image"));
    QVERIFY(!(window.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(child<QToolButton>(window, "SaveAndCloseButton")->text(), QStringLiteral("Save"));
    QCOMPARE(child<QSpinBox>(window, "BrushSizeSpinBox")->maximum(), 40);
    QCOMPARE(child<QSpinBox>(window, "BrushSizeSpinBox")->value(), 24);
    QCOMPARE(window.imageArea->getBrushSize(), 24);
    auto *row = child<QWidget>(window, "topWidget")->layout();
    QCOMPARE(row->itemAt(3)->widget(), window.colorPicker());
    QCOMPARE(window.colorPicker()->text(), QStringLiteral("Fill color"));
    QCOMPARE(window.colorPicker()->property("class").toString(), QStringLiteral("defbutton"));
    QVERIFY(!window.ellipseEditor()->showEraseRadius());
    QVERIFY(window.ellipseEditor()->isHidden());
    QVERIFY(!child<QToolButton>(window, "UndoButton")->isEnabled());
    QVERIFY(!child<QToolButton>(window, "RedoButton")->isEnabled());
}

void TestEditImageWindow::noEllipseHidesButtons()
{
    EditImageWindow window;
    Ellipse none;
    // A first half-axis of zero stands for no ellipse, even though the centre and the second
    // half-axis have values.
    none.set(100, 100, 0, 40, 0);
    window.setImage(grey(200, 150), none);
    // The window is not shown, so isVisible would be false for every child; isHidden tells whether
    // the widget itself was hidden.
    QVERIFY(child<QToolButton>(window, "EditEllipseButton")->isHidden());
    QVERIFY(child<QToolButton>(window, "ResetEllipseButton")->isHidden());

    EditImageWindow second;
    Ellipse valid;
    valid.set(100, 70, 40, 30, 1);
    second.setImage(grey(200, 150), valid);
    QVERIFY(!child<QToolButton>(second, "EditEllipseButton")->isHidden());
    QVERIFY(!child<QToolButton>(second, "ResetEllipseButton")->isEnabled());
    child<QToolButton>(second, "EditEllipseButton")->click();
    QVERIFY(child<QToolButton>(second, "ResetEllipseButton")->isEnabled());
    QVERIFY(second.imageArea->isHidden());
    QVERIFY(!second.ellipseEditor()->isHidden());
}

void TestEditImageWindow::saveFollowsEdits()
{
    EditImageWindow window;
    Ellipse ellipse;
    ellipse.set(100, 70, 40, 30, 1);
    window.setImage(grey(200, 150), ellipse);
    auto *save = child<QToolButton>(window, "SaveAndCloseButton");
    auto *undo = child<QToolButton>(window, "UndoButton");
    QVERIFY(!save->isEnabled());
    QVERIFY(!window.ellipseChanged());
    QTest::mouseClick(window.imageArea, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QVERIFY(save->isEnabled());
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    undo->click();
    QVERIFY(!undo->isEnabled());
    QVERIFY(save->isEnabled()); // undoing every stroke keeps "Save"
    QSignalSpy accepted(&window, &QDialog::accepted);
    save->click();
    QCOMPARE(accepted.count(), 1);
}

void TestEditImageWindow::ellipseLimitedAgainstTheRealImage()
{
    // A device image larger than the 370 x 285 placeholder keeps the caller's ellipse.
    EditImageWindow window;
    Ellipse ellipse;
    ellipse.set(420, 330, 380, 300, 2);
    window.setImage(grey(800, 640), ellipse);
    // Points at the window's own ellipse, so the same pointer shows what the mode change further
    // down does to it. Limits taken from the placeholder would have cut 420, 330, 380, 300 to 360,
    // 275, 360, 275; the 800 x 640 image allows up to 790 and 630.
    const Ellipse *edited = window.ellipseSettings->ellipse();
    QCOMPARE(edited->cx(), 420.0);
    QCOMPARE(edited->cy(), 330.0);
    QCOMPARE(edited->axisA(), 380.0);
    QCOMPARE(edited->axisB(), 300.0);
    QVERIFY(!window.ellipseChanged());
    child<QToolButton>(window, "EditEllipseButton")->click();
    QCOMPARE(edited->cx(), 420.0);
    QCOMPARE(edited->axisB(), 300.0);
}

void TestEditImageWindow::placeholderLimitsSmallImages()
{
    EditImageWindow window;
    Ellipse ellipse;
    // With a margin of 10 the 160 x 200 image allows up to 160 - 10 = 150 across and 200 - 10 =
    // 190 down. So 5 is raised to 10, while 150 and 190 sit on their bounds and stay. This
    // correction must not count as a user's change.
    ellipse.set(5, 190, 150, 150, 0);
    window.setImage(grey(160, 200), ellipse);
    const Ellipse *edited = window.ellipseSettings->ellipse();
    QCOMPARE(edited->cx(), 10.0);
    QCOMPARE(edited->cy(), 190.0);
    QCOMPARE(edited->axisA(), 150.0);
    QVERIFY(!window.ellipseChanged());
}

void TestEditImageWindow::resetEllipse()
{
    EditImageWindow window;
    Ellipse ellipse;
    ellipse.set(100, 70, 40, 30, 1);
    window.setImage(grey(200, 150), ellipse);
    child<QToolButton>(window, "EditEllipseButton")->click();
    EllipsePositionWidget *editor = window.ellipseEditor();
    const QPointF centre = editor->trackPoint(EllipsePositionWidget::Centre) * editor->getZoom();
    QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    widgettest::moveMouse(editor, centre.toPoint() + QPoint(20, 10));
    QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, centre.toPoint() + QPoint(20, 10));
    QVERIFY(window.ellipseChanged());
    // The drag is 20 widget pixels, which is 20 divided by the zoom in image pixels, so the check
    // asks for a move to the right and not for a fixed distance.
    QVERIFY(window.ellipseSettings->ellipse()->cx() > 100);
    QVERIFY(child<QToolButton>(window, "SaveAndCloseButton")->isEnabled());
    child<QToolButton>(window, "ResetEllipseButton")->click();
    QVERIFY(!window.ellipseChanged());
    QCOMPARE(window.ellipseSettings->ellipse()->cx(), 100.0);
    QCOMPARE(window.ellipseSettings->ellipse()->cy(), 70.0);
    QVERIFY(!child<QToolButton>(window, "SaveAndCloseButton")->isEnabled());
}

void TestEditImageWindow::ellipseEditSurvivesModeChanges()
{
    EditImageWindow window;
    Ellipse ellipse;
    ellipse.set(100, 70, 40, 30, 1);
    window.setImage(grey(200, 150), ellipse);
    auto *mode = child<QToolButton>(window, "EditEllipseButton");
    mode->click();
    // Changes the settings directly, in place of a drag, while the editor is open. The value has
    // to outlast leaving the mode, a brush stroke and entering the mode again.
    window.ellipseSettings->ellipse()->setCx(120);
    mode->click();
    QTest::mouseClick(window.imageArea, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    mode->click(); // the editor gets the painted image
    QVERIFY(window.ellipseChanged());
    QCOMPARE(window.ellipseSettings->ellipse()->cx(), 120.0);
    QCOMPARE(window.ellipseEditor()->image(), window.imageArea->getImage());
}

void TestEditImageWindow::brushSizeSetting()
{
    // 50 lies above the spin box's maximum of 40, so both the box and the brush must start at 40.
    AppConfig::instance()->setValue(QStringLiteral("editimage/brushsize"), 50);
    {
        // The window is gone at the end of this scope, so the size of 7 has to be in the
        // configuration by then.
        EditImageWindow window;
        QCOMPARE(child<QSpinBox>(window, "BrushSizeSpinBox")->value(), 40);
        QCOMPARE(window.imageArea->getBrushSize(), 40);
        child<QSpinBox>(window, "BrushSizeSpinBox")->setValue(7);
        QCOMPARE(window.imageArea->getBrushSize(), 7);
    }
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("editimage/brushsize"), 0), 7);
}

void TestEditImageWindow::zoomFit()
{
    // The offscreen screen is 800 x 600: the dialog may show an image up to about 510 pixels high.
    EditImageWindow small;
    small.setImage(grey(100, 80), Ellipse());
    const int limit = getMaxWindowInnerSize(&small, 20).height() - 45;
    double expected = 1.0;
    // Walks the zoom up in halves while the next step still fits, with 3 as the ceiling. With the
    // limit near 510, 80 x 3 = 240 fits, so 3.0 is expected.
    while (expected < 3 && qRound(80 * (expected + 0.5)) <= limit)
        expected += 0.5;
    QCOMPARE(small.imageArea->getZoom(), expected);
    QCOMPARE(small.ellipseEditor()->getZoom(), expected);

    EditImageWindow large;
    large.setImage(grey(300, limit - 10), Ellipse());
    QCOMPARE(large.imageArea->getZoom(), 1.0);
    QCOMPARE(large.imageArea->size(), QSize(300, limit - 10));
}

void TestEditImageWindow::fillColourIsGrey()
{
    EditImageWindow window;
    window.setImage(grey(100, 80), Ellipse());
    RColorPickerPopup *popup = window.colorPicker()->popup();
    QCOMPARE(popup->colors().size(), 256);
    QCOMPARE(popup->colors().at(200), QColor(200, 200, 200));
    QVERIFY(!popup->keyVisible());
    emit popup->selected(QColor(200, 200, 200));
    QCOMPARE(window.imageArea->getPaintColor(), QColor(200, 200, 200));
    QTest::mouseClick(window.imageArea, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const QImage indexed = window.imageArea->getIndexedImage();
    // From widget to image pixels: at a zoom of 3 the click at 20 falls on 20 / 3, rounded to 7.
    // The index found there equals the chosen grey level.
    const QPoint spot(qRound(20 / window.imageArea->getZoom()), qRound(20 / window.imageArea->getZoom()));
    QCOMPARE(indexed.pixelIndex(spot), 200);
}

QTEST_MAIN(TestEditImageWindow)
#include "tst_editimagewindow.moc"
