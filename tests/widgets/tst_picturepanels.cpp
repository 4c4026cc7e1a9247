/*
 * Checks the widgets that show pictures and messages: a panel with a list of pictures and a lens,
 * a plain picture panel, a label and a message panel. Many tests paint into a QImage through
 * paintTo() and compare single pixels or the rectangle last drawn, which needs no window on the
 * screen. The lens, repaint and message tests show real windows and have to wait for exposure or
 * run the event loop before they look. Lens windows have no parent, so those tests find them by
 * comparing the set of top-level lenses before and after.
 */
#include "custommessageform.h"
#include "lenswidget.h"
#include "lumetraresources.h"
#include "multiimagepanel.h"
#include "programcolors.h"
#include "simpleimagepanel.h"
#include "simplelabel.h"
#include "utilsgui.h"
#include "widgettest.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

namespace {
// Collects the lenses among all top-level widgets of the application. The pointers are not owned
// and are good only while their panels live, so callers take a fresh set each time and subtract an
// earlier one to find the new lens.
QSet<LensWidget *> lensWindows()
{
    QSet<LensWidget *> lenses;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *lens = qobject_cast<LensWidget *>(widget))
            lenses.insert(lens);
    }
    return lenses;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counts when the event arrives, before the widget handles it. Returning false lets the
        // event go on, so the watched widget still paints.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

QPixmap blockPicture(int width, int height, const QColor &color)
{
    QPixmap picture(width, height);
    picture.fill(color);
    return picture;
}
} // namespace

class TestPicturePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyPanel();
    void pictureList();
    void textsShortenThePicture();
    void scaledCopyIsKept();
    void pictureAtScale();
    void pictureSizes_data();
    void pictureSizes();
    void lensWindow();
    void lens();
    void simpleImagePanel();
    void simpleLabel();
    void messagePanelTexts();
    void messagePanelCentres();
    void messagePanelTypes();
    void messagePanelRunsNoOtherEvents();
};

void TestPicturePanels::initTestCase()
{
    widgettest::pinFont();
    lumetraInitResources();
}

void TestPicturePanels::emptyPanel()
{
    MultiImagePanel panel;
    QCOMPARE(panel.bgColor(), ProgramColors::POffWhite);
    QCOMPARE(panel.textColor(), ProgramColors::PLightBlue);
    panel.setBgColor(QColor(20, 30, 40));
    // The image starts with undefined pixels, so the background colour can be found at the sampled
    // points only if the panel paints it itself.
    QImage picture(200, 100, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        panel.paintTo(painter, picture.rect());
    }
    for (int y = 0; y < 100; y += 9)
        for (int x = 0; x < 200; x += 9)
            QCOMPARE(picture.pixelColor(x, y), QColor(20, 30, 40));
    panel.setNoImagesText(QStringLiteral("No picture"));
    {
        QPainter painter(&picture);
        panel.paintTo(painter, picture.rect());
    }
    // Counts the pixels that differ from the background. The exact number depends on the font, so
    // the test asks for more than 20 and for a point near the left edge that the text leaves free.
    int text = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            text += picture.pixelColor(x, y) != QColor(20, 30, 40);
    QVERIFY(text > 20);
    QCOMPARE(picture.pixelColor(5, 50), QColor(20, 30, 40));
}

void TestPicturePanels::pictureList()
{
    MultiImagePanel panel;
    panel.addPicture(blockPicture(10, 10, Qt::red), QStringLiteral("top"), QStringLiteral("bottom"));
    panel.addPicture(blockPicture(10, 10, Qt::green));
    QCOMPARE(panel.currentIndex(), 1);
    // An index outside the list appends instead of replacing: -1 makes the blue picture number 2,
    // and 3, by then one past the end, makes the yellow one number 3. The current index follows
    // the picture just set.
    panel.replacePicture(-1, blockPicture(10, 10, Qt::blue));
    panel.replacePicture(3, blockPicture(10, 10, Qt::yellow));
    QCOMPARE(panel.count(), 4);
    QCOMPARE(panel.currentIndex(), 3);
    // Replacing sets both texts along with the picture, so the old \"bottom\" is gone when no new
    // bottom text is given.
    panel.replacePicture(0, blockPicture(10, 10, Qt::cyan), QStringLiteral("new top"));
    QCOMPARE(panel.currentIndex(), 0);
    QCOMPARE(panel.getTopText(0), QStringLiteral("new top"));
    QCOMPARE(panel.getBottomText(0), QString());
    panel.changeImage(2);
    // Indexes outside the list are harmless: the current one stays at 2, reading gives a null
    // picture or an empty text, and setting a text at 7 leaves the list as it is.
    panel.changeImage(9);
    QCOMPARE(panel.currentIndex(), 2);
    QVERIFY(panel.getImage(9).isNull());
    QCOMPARE(panel.getTopText(-1), QString());
    panel.setBottomText(QStringLiteral("x"), 7);
    panel.setBottomText(QStringLiteral("below"), 1);
    QCOMPARE(panel.getBottomText(1), QStringLiteral("below"));
    panel.reset();
    QCOMPARE(panel.count(), 0);
    QCOMPARE(panel.currentIndex(), -1);
}

void TestPicturePanels::textsShortenThePicture()
{
    MultiImagePanel panel;
    panel.addPicture(blockPicture(100, 100, Qt::red), QStringLiteral("Top text"),
                     QStringLiteral("Bottom text"));
    QImage picture(300, 300, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        panel.paintTo(painter, picture.rect());
    }
    widgettest::savePicture(picture, QStringLiteral("multiimagepanel"));
    QPainter measure(&picture);
    // The text heights are measured with the same font setup for the panel at size 12, because
    // they depend on the font and cannot be written down as numbers.
    measure.setFont(setupFontSize(&panel, 12));
    const int top = measure
                        .boundingRect(QRect(0, 0, 300, 300), Qt::AlignHCenter | Qt::AlignTop,
                                      QStringLiteral("Top text"))
                        .height();
    const int bottom = measure
                           .boundingRect(QRect(0, 0, 300, 300), Qt::AlignHCenter | Qt::AlignBottom,
                                         QStringLiteral("Bottom text"))
                           .height();
    // What the texts leave, with 10 pixels between each text and the picture. If both texts were
    // 15 high, this would be 250 pixels starting at y = 25. The picture is square and the width of
    // 300 is larger, so the height sets its side.
    const QRect left(0, top + 10, 300, 300 - top - 10 - bottom - 10);
    const int side = left.height();
    QCOMPARE(panel.lastPictureRect().size(), QSize(side, side));
    // QRect's bottom() is top + height - 1, which decides the rounding. In the example with
    // 15-pixel texts the middle is (25 + 274) / 2 = 149 and the picture starts at 149 - 125 = 24.
    // Across, 299 / 2 - 125 gives 24 as well.
    QCOMPARE(panel.lastPictureRect().top(), (left.top() + left.bottom()) / 2 - side / 2);
    QCOMPARE(panel.lastPictureRect().left(), 299 / 2 - side / 2);
    QCOMPARE(picture.pixelColor(150, 150), QColor(Qt::red));
    // The side is at most 280, so the picture starts at x = 9 or later and x = 5 shows the
    // background.
    QCOMPARE(picture.pixelColor(5, 150), QColor(Qt::white));
}

void TestPicturePanels::scaledCopyIsKept()
{
    MultiImagePanel panel;
    panel.addPicture(blockPicture(400, 200, Qt::red));
    QImage picture(100, 100, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        panel.paintTo(painter, picture.rect());
    }
    const QPixmap first = panel.scaledCopy(0);
    // 400 x 200 shrinks to the 100 pixels of width and keeps its shape, which gives a height of
    // 50.
    QCOMPARE(first.size(), QSize(100, 50));
    {
        QPainter painter(&picture);
        panel.paintTo(painter, picture.rect());
    }
    // Equal cache keys mean the very same pixmap data: the second paint at an unchanged size took
    // the kept copy and did not scale again. The original stays at full size for later scaling.
    QCOMPARE(panel.scaledCopy(0).cacheKey(), first.cacheKey());
    QCOMPARE(panel.getImage(0).size(), QSize(400, 200));
}

void TestPicturePanels::pictureAtScale()
{
    MultiImagePanel panel;
    panel.addPicture(blockPicture(50, 70, Qt::blue));
    // The size is in logical pixels and the scale multiplies it: 500 x 700 at 2.0 is a pixmap of
    // 1000 x 1400 with a device pixel ratio of 2. After toImage() the points count real pixels, so
    // (500, 700) is the centre.
    const QPixmap picture = panel.getAsPicture(QSize(500, 700), 2.0);
    QCOMPARE(picture.size(), QSize(1000, 1400));
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    const QImage image = picture.toImage();
    QCOMPARE(image.pixelColor(500, 700), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(2, 700), QColor(Qt::blue));
    // The scaled copy is made for the real pixels too; a copy of 500 x 700 stretched by the
    // painter would look blurred.
    QCOMPARE(panel.scaledCopy(0).size(), QSize(1000, 1400));
}

void TestPicturePanels::pictureSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("scale 1.5") << QSize(300, 200) << 1.5 << QSize(450, 300);
    QTest::newRow("scale below one") << QSize(300, 200) << 0.25 << QSize(75, 50);
    // No pixels: an empty picture, nothing painted.
    QTest::newRow("scale 0") << QSize(300, 200) << 0.0 << QSize();
    QTest::newRow("scale -1") << QSize(300, 200) << -1.0 << QSize();
    QTest::newRow("scale not a number") << QSize(300, 200) << qQNaN() << QSize();
    QTest::newRow("zero width") << QSize(0, 200) << 1.0 << QSize();
    QTest::newRow("negative size") << QSize(-300, -200) << 2.0 << QSize();
    // More pixels than a pixmap can count or hold: an empty picture as well.
    QTest::newRow("scale infinite") << QSize(300, 200) << qInf() << QSize();
    QTest::newRow("beyond the int range") << QSize(300, 200) << 1e9 << QSize();
    // Each side still fits an int, 1.5e9 by 1e9, but together they are 1.5e18 pixels, so here it
    // is the allocation that fails and not the conversion.
    QTest::newRow("too large to allocate") << QSize(300, 200) << 5e6 << QSize();
}

void TestPicturePanels::pictureSizes()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QSize, pixels);
    MultiImagePanel panel;
    panel.addPicture(blockPicture(30, 20, Qt::blue), QStringLiteral("top"), QStringLiteral("bottom"));
    panel.resize(300, 200);
    // The grab paints the panel once at its screen size. The copy and rectangle it leaves are what
    // a failed getAsPicture() must not change.
    const QPixmap screen = panel.grab();
    const qint64 copy = panel.scaledCopy(0).cacheKey();
    const QRect drawn = panel.lastPictureRect();

    // A message handler is a plain function pointer, so the lambda cannot capture and the list has
    // to be static. It outlives each data row and is therefore cleared first.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; });
    const QPixmap picture = panel.getAsPicture(size, scale);
    // The earlier handler is put back before any check, because a failing QCOMPARE leaves the
    // function at once and would keep the collecting handler installed.
    qInstallMessageHandler(previous);

    QCOMPARE(messages, QStringList());
    QCOMPARE(picture.isNull(), pixels.isEmpty());
    if (picture.isNull()) {
        // Nothing was painted: the screen's scaled copy and picture place are the last paint's.
        QCOMPARE(panel.scaledCopy(0).cacheKey(), copy);
        QCOMPARE(panel.lastPictureRect(), drawn);
        QCOMPARE(panel.grab().toImage(), screen.toImage());
        return;
    }
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), scale);
    QCOMPARE(picture.toImage().pixelColor(pixels.width() / 2, pixels.height() / 2), QColor(Qt::blue));
}

void TestPicturePanels::lensWindow()
{
    // Every panel has its lens from the start: a window of its own, gone with the panel.
    const QSet<LensWidget *> before = lensWindows();
    auto *panel = new MultiImagePanel;
    const QSet<LensWidget *> made = lensWindows() - before;
    QCOMPARE(made.size(), 1);
    // A QPointer turns null when its object is destroyed. The lens has no parent to delete it, so
    // this shows that the panel does so itself.
    QPointer<LensWidget> lens = *made.begin();
    QVERIFY(!lens->parentWidget());
    QVERIFY(lens->isWindow());
    QVERIFY(lens->isHidden());
    QCOMPARE(lens->zoomFactor(), 3);
    delete panel;
    QVERIFY(lens.isNull());
    QCOMPARE(lensWindows(), before);
}

void TestPicturePanels::lens()
{
    const QSet<LensWidget *> before = lensWindows();
    QWidget holder;
    auto *panel = new MultiImagePanel(&holder);
    panel->resize(120, 80);
    panel->addPicture(blockPicture(12, 8, Qt::green));
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // Skips lenses that were there before this test and returns the visible new one, or null. The
    // return type is written out because a pointer and nullptr in one lambda do not deduce to the
    // same type.
    const auto visibleLens = [&before]() -> LensWidget * {
        for (LensWidget *lens : lensWindows() - before) {
            if (lens->isVisible())
                return lens;
        }
        return nullptr;
    };
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(!panel->isZooming()); // zooming is off
    QVERIFY(!visibleLens());
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));

    panel->setCanZoom(true);
    QVERIFY(panel->hasMouseTracking());
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(panel->isZooming());
    LensWidget *shown = visibleLens();
    QVERIFY(shown);
    QCOMPARE(shown->size(), QSize(199, 199));
    // Positions grow by the zoom factor of 3: the press at (30, 20) becomes (90, 60). The 12 x 8
    // picture has the shape of the 120 x 80 panel and fills it, so the magnified pixmap is 360 x
    // 240.
    QCOMPARE(shown->zoomPosition(), QPoint(90, 60));
    QCOMPARE(panel->lensPixmap().size(), QSize(360, 240));
    QCOMPARE(panel->lensPixmap().toImage().pixelColor(180, 120), QColor(Qt::green));
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // Delivers the paints caused by showing the lens, so that the counter installed next starts
    // with the first move.
    QCoreApplication::processEvents();

    // A move paints the lens once; a move to the same point neither moves nor paints it.
    PaintCounter counter;
    shown->installEventFilter(&counter);
    const QPoint place = shown->pos();
    widgettest::moveMouse(panel, QPoint(40, 25), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(shown->zoomPosition(), QPoint(120, 75));
    // The window follows the mouse one to one, by (10, 5), while the zoomed point moves three
    // times as far, from (90, 60) to (120, 75).
    QCOMPARE(shown->pos(), place + QPoint(10, 5));
    QCOMPARE(counter.paints, 1);
    widgettest::moveMouse(panel, QPoint(40, 25), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(shown->pos(), place + QPoint(10, 5));
    QCOMPARE(counter.paints, 1);
    shown->removeEventFilter(&counter);

    // Releasing the button ends the zoom: the lens is hidden, not deleted, since shown is still
    // asked afterwards, and the magnified pixmap is dropped.
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
    QVERIFY(!panel->isZooming());
    QVERIFY(!shown->isVisible());
    QVERIFY(panel->lensPixmap().isNull());
}

void TestPicturePanels::simpleImagePanel()
{
    SimpleImagePanel panel;
    panel.setPicture(QPixmap());
    QCOMPARE(panel.size(), QSize(0, 0));
    panel.setPicture(blockPicture(100, 50, Qt::red));
    panel.setZoom(2);
    QCOMPARE(panel.size(), QSize(200, 100));
    // Zoom factors of zero and below are refused and the last good one, 2, stays.
    panel.setZoom(0);
    panel.setZoom(-1);
    QCOMPARE(panel.zoom(), 2);
    QSignalSpy clicked(&panel, &SimpleImagePanel::clicked);
    QTest::mouseClick(&panel, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);

    // A picture with transparent parts shows the background behind the panel there, not what was
    // drawn on that spot before (an earlier picture).
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    host.setPalette(palette);
    host.resize(80, 80);
    auto *onHost = new SimpleImagePanel(&host);
    onHost->setPicture(blockPicture(40, 40, Qt::yellow));
    onHost->move(20, 20);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Reads the colour back from the screen, so the test sees the panel and the host's background
    // behind it put together, which painting the panel alone would not show.
    const auto shown = [&host](int x, int y) {
        return host.screen()->grabWindow(host.winId()).toImage().pixelColor(x, y);
    };
    QTRY_COMPARE(shown(22, 22), QColor(Qt::yellow));
    QPixmap icon(40, 40);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.fillRect(15, 15, 10, 10, Qt::red);
    }
    onHost->setPicture(icon);
    // The panel lies at (20, 20), so the icon's red square covers 35 to 44 on the host. Waiting
    // for red at (40, 40) makes sure the new icon is painted; only then is (22, 22), a transparent
    // spot that was yellow, worth checking.
    QTRY_COMPARE(shown(40, 40), QColor(Qt::red));
    QCOMPARE(shown(22, 22), QColor(30, 30, 30));
}

void TestPicturePanels::simpleLabel()
{
    SimpleLabel label;
    QSignalSpy changed(&label, &SimpleLabel::textChanged);
    label.setText(QStringLiteral("Energy"));
    label.setText(QStringLiteral("Energy"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(label.sizePolicy().controlType(), QSizePolicy::Label);
    QImage picture(120, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        label.paintTo(painter, picture.rect());
    }
    const int textWidth = QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("Energy"));
    int first = -1;
    // Goes through the columns from the left and stops at the first one with a pixel that is not
    // white, the left edge of the text. A text 40 wide would start near (120 - 40) / 2 = 40; two
    // pixels are allowed for the space a letter keeps at its side.
    for (int x = 0; x < 120 && first < 0; ++x)
        for (int y = 0; y < 30; ++y)
            if (picture.pixelColor(x, y) != QColor(Qt::white)) {
                first = x;
                break;
            }
    QVERIFY2(qAbs(first - (120 - textWidth) / 2) <= 2, qPrintable(QString::number(first)));
}

void TestPicturePanels::messagePanelTexts()
{
    QWidget window;
    window.resize(1000, 700);
    auto *panel = new CustomMessageForm(CustomMessageForm::WaitMessage, QString(), QString(), &window);
    auto *top = panel->findChild<QLabel *>(QStringLiteral("TopTextLabel"));
    auto *bottom = panel->findChild<QLabel *>(QStringLiteral("BottomTextLabel"));
    // isHidden() asks for the widget's own hidden flag, so it works before the window is shown,
    // when isVisible() would be false for every child.
    QVERIFY(panel->isHidden());
    QVERIFY(top->isHidden());
    window.show();
    panel->show();
    panel->setTopText(QStringLiteral("<b>Please wait</b>"));
    QVERIFY(!top->isHidden());
    QCOMPARE(top->textFormat(), Qt::PlainText);
    QVERIFY(bottom->isHidden());
    const int shortHeight = panel->height();
    // 400 letters become 80 times \"word \", a text with spaces to wrap at. It needs several lines
    // at the fixed width of 500, so the panel must grow in height.
    panel->setBottomText(
        QString(400, QLatin1Char('w')).replace(QStringLiteral("wwwww"), QStringLiteral("word ")));
    QVERIFY(!bottom->isHidden());
    QVERIFY(panel->height() > shortHeight);
    QCOMPARE(panel->width(), 500);
    panel->setBottomText(QString());
    QVERIFY(bottom->isHidden());
    // The long text's room goes with it, and the panel stays centred on the window.
    QCOMPARE(panel->height(), shortHeight);
    // Centres are taken as QRect does, from width - 1: across, 999 / 2 - 499 / 2 = 499 - 249 =
    // 250. Writing (1000 - 500) / 2 gives the same here but may differ by one for other sizes.
    QCOMPARE(panel->pos(), QPoint(999 / 2 - 499 / 2, 699 / 2 - (shortHeight - 1) / 2));
    panel->setTopText(QString());
    QVERIFY(top->isHidden());
    // A panel that never had a text serves as the measure: clearing both texts must leave no room
    // behind.
    auto *empty = new CustomMessageForm(CustomMessageForm::WaitMessage, QString(), QString(), &window);
    empty->show();
    QCOMPARE(panel->size(), empty->size());
}

void TestPicturePanels::messagePanelCentres()
{
    QWidget window;
    window.resize(1000, 700);
    auto *panel = new CustomMessageForm(CustomMessageForm::AlertMessage, QStringLiteral("Title"),
                                        QStringLiteral("Text"), &window);
    const QPoint before = panel->pos();
    panel->resizeToParent();
    QCOMPARE(panel->pos(), before); // hidden: nothing moves
    window.show();
    panel->show();
    const QSize size = panel->size();
    QCOMPARE(panel->pos(), QPoint(999 / 2 - (size.width() - 1) / 2, 699 / 2 - (size.height() - 1) / 2));
    QCOMPARE(panel->closeButton()->pos(), QPoint(500 - 20 - 1, 0));
    QImage picture(panel->size(), QImage::Format_RGB32);
    panel->render(&picture);
    widgettest::savePicture(picture, QStringLiteral("custommessageform"));
    QCOMPARE(picture.pixelColor(3, picture.height() - 3), ProgramColors::PRed);
}

void TestPicturePanels::messagePanelTypes()
{
    QWidget window;
    window.resize(800, 600);
    auto *wait
        = new CustomMessageForm(CustomMessageForm::WaitMessage, QStringLiteral("Wait"), QString(), &window);
    auto *usb
        = new CustomMessageForm(CustomMessageForm::UsbMessage, QStringLiteral("Device"), QString(), &window);
    window.show();
    wait->show();
    usb->show();
    QCOMPARE(wait->backgroundColor(), ProgramColors::PLightBlue);
    QVERIFY(!wait->closeButton()->isVisible());
    QCOMPARE(usb->backgroundColor(), ProgramColors::PRed);
    QCOMPARE(usb->layout()->contentsMargins(), QMargins(16, 8, 0, 8));
    QCOMPARE(usb->closeButton()->toolTip(), QStringLiteral("Close"));
    // Closing hides the panel and does not delete it, so the owner's pointer stays good and the
    // same panel can be shown again.
    usb->closeButton()->click();
    QVERIFY(usb->isHidden());
    usb->show();
    QVERIFY(usb->isVisible());
}

void TestPicturePanels::messagePanelRunsNoOtherEvents()
{
    // Showing or hiding the panel paints the change at once, but runs no other pending event: the
    // owner is in the middle of its work (a failed calibration must not have its message replaced
    // by whatever the device sends next).
    QWidget window;
    window.resize(800, 600);
    bool pendingDone = false;
    // A queued call to this object waits in the event queue until events are processed, so
    // pendingDone tells whether anything has run the queue. Building the panel must not; waiting
    // for the window does.
    QMetaObject::invokeMethod(
        this, [&pendingDone] { pendingDone = true; }, Qt::QueuedConnection);
    auto *panel
        = new CustomMessageForm(CustomMessageForm::WaitMessage, QStringLiteral("Wait"), QString(), &window);
    QVERIFY(!pendingDone);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(pendingDone);
    for (bool visible : { true, false }) {
        pendingDone = false;
        QMetaObject::invokeMethod(
            this, [&pendingDone] { pendingDone = true; }, Qt::QueuedConnection);
        panel->setVisible(visible);
        QCOMPARE(panel->isVisible(), visible);
        QVERIFY2(!pendingDone, visible ? "shown" : "hidden");
        // Now the queue is run on purpose. This proves that the call was really waiting, and that
        // setVisible() left it there and did not lose it.
        QCoreApplication::processEvents();
        QVERIFY(pendingDone);
    }
}

QTEST_MAIN(TestPicturePanels)
#include "tst_picturepanels.moc"
