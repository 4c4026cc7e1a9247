/*
 * Tests an item delegate's progress icon, an overlay laid over its parent widget, a description
 * popup and a cache of SVG drawings. The painting tests render into an image or grab the widget,
 * then compare single pixels with colours worked out beforehand, with a small tolerance where
 * blending rounds. Slots ending in _data supply the rows that the slot of the same name fetches.
 * The delegate's progress source and the SVG cache are static, so what one test leaves there can
 * reach the next.
 */
#include "clickeventtextedit.h"
#include "nofocusdelegate.h"
#include "overlaywidget.h"
#include "programcolors.h"
#include "quickinfowidget.h"
#include "svgcache.h"

#include <QtTest>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>

// The shared widgets, painted offscreen and checked by known pixels.
class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void progressIcon_data();
    void progressIcon();
    void overlayCoversParent();
    void overlayIconOpacity_data();
    void overlayIconOpacity();
    void overlayMouse();
    void overlayProperties();
    void descriptionCloses();
    void descriptionSizes();
    void svgCacheEvicts();
    void svgAspect();
};

void TestSmallWidgets::cleanup()
{
    // The source is static and would otherwise stay in force for the next test; QtTest calls this
    // after each test function and data row.
    NoFocusDelegate::setProgressSource({});
}

void TestSmallWidgets::progressIcon_data()
{
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("drawProgress");
    QTest::newRow("left to right") << true << false << true;
    QTest::newRow("right to left") << true << true << true;
    QTest::newRow("not downloading") << false << false << true;
    // A source that reports 50 is not enough: the delegate's own flag must be set too.
    QTest::newRow("delegate without progress") << true << false << false;
}

void TestSmallWidgets::progressIcon()
{
    QFETCH(bool, downloading);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, drawProgress);
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem("scan"));
    // -1 stands for no progress to show; 50 gives the half pie checked below.
    NoFocusDelegate::setProgressSource([downloading](const QModelIndex &) { return downloading ? 50 : -1; });

    QWidget view;
    NoFocusDelegate delegate(&view, drawProgress);
    QImage canvas(200, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 20);
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    option.palette.setColor(QPalette::Text, Qt::black);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();

    // Icon box: 16 x 16 at y = 19 / 2 - 7 = 2; x = 199 - 16 - 2 = 181, or 2 from the left.
    const int x = rightToLeft ? 2 : 181;
    const bool shown = downloading && drawProgress;
    // Half a pie from 12 o'clock clockwise: the right half of the icon is green.
    QCOMPARE(canvas.pixelColor(x + 12, 2 + 5) == ProgramColors::PLightGreen, shown);
    // The left half of the icon lies beyond 50 percent, so it must not be green in any row.
    QVERIFY(canvas.pixelColor(x + 3, 2 + 5) != ProgramColors::PLightGreen);
    if (shown) {
        // The icon must be on one side only: the mirrored place stays free of green.
        const int other = rightToLeft ? 181 : 2;
        QVERIFY(canvas.pixelColor(other + 12, 2 + 5) != ProgramColors::PLightGreen);
    }
}

void TestSmallWidgets::overlayCoversParent()
{
    QWidget parent;
    parent.resize(200, 100);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    auto *overlay = new OverlayWidget(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(overlay->geometry(), QRect(0, 0, 200, 100));

    // Black at alpha 96 over white.
    QImage shot = parent.grab().toImage();
    // 255 * (1 - 96 / 255) = 159; the tolerance of 2 allows for rounding.
    QVERIFY(qAbs(shot.pixelColor(100, 50).red() - 159) <= 2);

    // The overlay must follow the resize by itself. The label added below lies outside the old 200
    // x 100 area.
    parent.resize(300, 150);
    QCOMPARE(overlay->size(), QSize(300, 150));

    auto *late = new QLabel(&parent);
    late->setAutoFillBackground(true);
    late->setPalette(palette);
    late->setGeometry(250, 120, 40, 20);
    late->show();
    QCOMPARE(parent.children().last(), overlay); // raised above the newcomer
    shot = parent.grab().toImage();
    // Above the overlay the white label would read 255 here; under it, 159 like the rest.
    QVERIFY(qAbs(shot.pixelColor(260, 130).red() - 159) <= 2);
}

void TestSmallWidgets::overlayIconOpacity_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QColor>("expected");
    // Icon drawn at opacity min(alpha + 64, 255) / 255 over black-at-alpha on white.
    QTest::newRow("alpha 200: opaque icon") << 200 << QColor(255, 0, 0);
    const int under = 255 - 96; // white under black at 96
    const double opacity = 160 / 255.0;
    // Red is 160 + 159 * 95 / 255 = 219; green and blue are 159 * 95 / 255 = 59.
    QTest::newRow("alpha 96: icon at 160/255")
        << 96
        << QColor(int(255 * opacity + under * (1 - opacity) + 0.5), int(under * (1 - opacity) + 0.5),
                  int(under * (1 - opacity) + 0.5));
}

void TestSmallWidgets::overlayIconOpacity()
{
    QFETCH(int, alpha);
    QFETCH(QColor, expected);
    QWidget parent;
    parent.resize(100, 100);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    auto *overlay = new OverlayWidget(&parent);
    overlay->setAlpha(alpha);
    overlay->setIconSize(QSize(20, 20));
    QPixmap red(20, 20);
    red.fill(Qt::red);
    overlay->setIcon(QIcon(red));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The 20 x 20 icon is centred, covering 40 to 59 both ways, so (50, 50) is inside it and (5,
    // 5) is not.
    const QColor centre = parent.grab().toImage().pixelColor(50, 50);
    QVERIFY2(qAbs(centre.red() - expected.red()) <= 3 && qAbs(centre.green() - expected.green()) <= 3,
             qPrintable(centre.name()));
    // Outside the icon only the shade.
    QVERIFY(qAbs(parent.grab().toImage().pixelColor(5, 5).red() - (255 - alpha)) <= 2);
}

void TestSmallWidgets::overlayMouse()
{
    QWidget parent;
    parent.resize(100, 100);
    auto *button = new QPushButton("under", &parent);
    button->setGeometry(0, 0, 100, 100);
    auto *overlay = new OverlayWidget(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(overlay, &OverlayWidget::clicked);
    QSignalSpy pressed(button, &QPushButton::clicked);

    QCOMPARE(parent.childAt(50, 50), button); // presses pass through
    // mouseClick() sends the event straight to the widget it is given, so childAt() has to make
    // the choice of target that a real click would get.
    QTest::mouseClick(parent.childAt(50, 50), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 0);

    overlay->setMouseEvents(true);
    QCOMPARE(parent.childAt(50, 50), overlay);
    QTest::mouseClick(overlay, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressed.count(), 1);
}

void TestSmallWidgets::overlayProperties()
{
    QWidget parent;
    QWidget other;
    other.resize(77, 33);
    // Owned by its parent widget, and after the move by "other", which deletes it at the end of
    // the slot.
    auto *owned = new OverlayWidget(&parent);
    OverlayWidget &overlay = *owned;
    QCOMPARE(overlay.iconSize(), QSize(64, 64));
    QCOMPARE(overlay.alpha(), 96);
    QCOMPARE(overlay.textColor(), QColor(Qt::white));
    QSignalSpy text(&overlay, &OverlayWidget::textChanged);
    overlay.setText("Uploading");
    overlay.setText("Uploading");
    QCOMPARE(text.count(), 1);
    QSignalSpy alpha(&overlay, &OverlayWidget::alphaChanged);
    // Goes through the Qt property by name instead of the setter, with the value it already has.
    overlay.setProperty("alpha", 96);
    QCOMPARE(alpha.count(), 0);

    // Moving to another parent follows the new parent's size, and no longer the old one's.
    overlay.setParent(&other);
    other.show();
    // Qt leaves a widget invisible after setParent(), so it is shown explicitly.
    overlay.show();
    QCOMPARE(overlay.size(), QSize(77, 33));
    other.resize(80, 40);
    QCOMPARE(overlay.size(), QSize(80, 40));
    parent.show();
    parent.resize(200, 200);
    QCOMPARE(overlay.size(), QSize(80, 40));
}

void TestSmallWidgets::descriptionCloses()
{
    QWidget parent;
    parent.resize(300, 300);
    parent.show();
    // QPointer turns null when the widget is deleted, which is how the test sees that the popup is
    // gone.
    QPointer<QuickInfoWidget> info = new QuickInfoWidget(&parent);
    QCOMPARE(info->windowTitle(), QStringLiteral("Description"));
    QCOMPARE(info->textView()->property("class").toString(), QStringLiteral("tooltipclass"));
    info->setContent("<b>Energy</b> explained", false);
    info->show();
    // A text edit gets its mouse events through the viewport, so the click goes there.
    QTest::mouseClick(info->textView()->viewport(), Qt::LeftButton);
    QTRY_VERIFY(info.isNull()); // closed and deleted

    QPointer<QuickInfoWidget> second = new QuickInfoWidget(&parent);
    second->setContent("text", false);
    second->show();
    QFocusEvent out(QEvent::FocusOut);
    // Sent straight to the view, so the test does not depend on which window really has the focus.
    QCoreApplication::sendEvent(second->textView(), &out);
    QTRY_VERIFY(second.isNull());
}

void TestSmallWidgets::descriptionSizes()
{
    QWidget parent;
    parent.resize(400, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto *popup = new QuickInfoWidget(&parent);
    popup->setContent("<p>Short text</p>", false);
    popup->show();
    // The height is waited for, as it need not be set by the time show() returns.
    QTRY_VERIFY(popup->textView()->maximumHeight() < 200);
    QVERIFY(popup->textView()->maximumHeight() >= 10);
    popup->close();

    QPointer<QuickInfoWidget> window = new QuickInfoWidget(&parent);
    // 500 paragraphs are far more than a screen holds, so the height limit must end up at the
    // screen's available height.
    window->setContent(QString("<p>line</p>").repeated(500), true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int screenHeight = window->screen()->availableGeometry().height();
    QTRY_COMPARE(window->maximumHeight(), screenHeight);
    window->close();
}

void TestSmallWidgets::svgCacheEvicts()
{
    QTemporaryDir dir;
    auto path = [&dir](int i) { return dir.filePath(QStringLiteral("s%1.svg").arg(i)); };
    // Writes 101 files, one more than the 100 entries the cache is expected to hold.
    for (int i = 0; i <= 100; ++i) {
        QFile f(path(i));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
    }
    for (int i = 0; i < 100; ++i)
        QVERIFY(SVGCache::get(path(i))->isValid());
    SVGCache::get(path(0)); // most recently used again: s1 is now the oldest
    SVGCache::get(path(100));
    // Adding s100 drove out one entry, s1; s0 survived through its second get().
    QCOMPARE(SVGCache::internal().count(), 100);
    QVERIFY(SVGCache::internal().contains(path(0)));
    QVERIFY(!SVGCache::internal().contains(path(1)));
}

void TestSmallWidgets::svgAspect()
{
    QTemporaryDir dir;
    const QString wide = dir.filePath("wide.svg");
    QFile f(wide);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
            "<rect width=\"100\" height=\"50\" fill=\"#ff0000\"/></svg>");
    // Writes the buffered data out before the cache reads the file.
    f.close();
    // 100 x 50 scaled by 0.4 fits the 40 x 40 box as 40 x 20.
    QCOMPARE(SVGCache::toPixmap(wide, QSize(40, 40), Qt::KeepAspectRatio).size(), QSize(40, 20));
    QCOMPARE(SVGCache::toPixmap(wide, QSize(40, 40), Qt::IgnoreAspectRatio).size(), QSize(40, 40));

    QImage canvas(60, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Scaled by 0.6 to 60 x 30, which leaves 15 white rows above and below.
    SVGCache::render(wide, &painter, QRectF(0, 0, 60, 60), Qt::KeepAspectRatio);
    painter.end();
    QCOMPARE(canvas.pixelColor(30, 30), QColor(Qt::red)); // centred band 15..45
    QCOMPARE(canvas.pixelColor(30, 5), QColor(Qt::white));

    // A missing file gives a null pixmap, here with an empty size asked for.
    QVERIFY(SVGCache::toPixmap(dir.filePath("missing.svg"), QSize(), Qt::KeepAspectRatio).isNull());
}

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
