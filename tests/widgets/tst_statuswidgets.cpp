/*
 * Checks a message label and a busy spinner by their properties and by the pixels they paint. The
 * label's style sets its margins, minimum height and colours, and the tests follow these through
 * style changes, an application style sheet and both layout directions. The spinner runs a timer
 * while it is visible, or once startAnimation() is called, and its angle tells how far it has
 * turned. Colours are compared exactly at points chosen from the geometry, so a change of margins
 * or icon size moves those points too.
 */
#include "informationlabel.h"
#include "lumetraresources.h"
#include "progressindicator.h"
#include "widgettest.h"

#include <QPainter>
#include <QtTest>

class TestStatusWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newLabel();
    void styles_data();
    void styles();
    void plainColours();
    void textColourUnderAStyleSheet_data();
    void textColourUnderAStyleSheet();
    void flatWithoutBorder();
    void labelPicture_data();
    void labelPicture();
    void spinnerGeometry_data();
    void spinnerGeometry();
    void spinnerRunsWhileVisible();
    void spinnerDelay();
    void spinnerPicture();
};

void TestStatusWidgets::initTestCase()
{
    widgettest::pinFont();
    lumetraInitResources();
}

void TestStatusWidgets::newLabel()
{
    InformationLabel label;
    QCOMPARE(label.messageStyle(), InformationLabel::InfoStyle);
    QCOMPARE(label.contentsMargins(), QMargins(24, 4, 4, 4));
    QCOMPARE(label.minimumHeight(), 24);
    QVERIFY(label.wordWrap());
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.fillColor(), QColor(QStringLiteral("#F5FBFD")));
    QCOMPARE(label.borderColor(), QColor(QStringLiteral("#C8DEE2")));
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(QStringLiteral("#426A7E")));
    // The icon side takes the margin plus 20: 24 for a margin of 4, 26 for 6. The minimum height
    // is the 16-pixel icon plus the margin above and below, 16 + 2 * 6 = 28.
    label.setMargins(6);
    QCOMPARE(label.contentsMargins(), QMargins(26, 6, 6, 6));
    QCOMPARE(label.minimumHeight(), 28);
}

void TestStatusWidgets::styles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("text");
    QTest::newRow("alert") << int(InformationLabel::AlertStyle) << "#E87D1D"
                           << "#EEE0D3"
                           << "#91633B";
    QTest::newRow("error") << int(InformationLabel::ErrorStyle) << "#EED3D7"
                           << "#FDF5F5"
                           << "#923E3C";
}

void TestStatusWidgets::styles()
{
    QFETCH(int, style);
    QFETCH(QString, border);
    QFETCH(QString, fill);
    QFETCH(QString, text);
    InformationLabel label;
    label.setStyle(InformationLabel::Style(style));
    QCOMPARE(label.borderColor(), QColor(border));
    QCOMPARE(label.fillColor(), QColor(fill));
    // The disabled colour is asked for on purpose: a message must keep its text colour when the
    // label is disabled.
    QCOMPARE(label.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(text));
    label.setStyle(InformationLabel::PlainStyle);
    // The plain style has no icon, so the starting side loses its extra 20 and the minimum height
    // is just the two margins, 4 + 4 = 8.
    QCOMPARE(label.contentsMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(label.minimumHeight(), 8);
    QCOMPARE(label.fillColor(), QColor(fill)); // plain keeps the colours in force
}

void TestStatusWidgets::plainColours()
{
    InformationLabel label;
    label.setStyle(InformationLabel::PlainStyle);
    // A transparent border takes the fill colour. The info style below does not take these colours
    // at all and keeps its own pair.
    label.setBgColors(QColor(10, 200, 30), Qt::transparent);
    QCOMPARE(label.fillColor(), QColor(10, 200, 30));
    QCOMPARE(label.borderColor(), QColor(10, 200, 30));

    InformationLabel info;
    info.setBgColors(QColor(10, 200, 30), Qt::transparent);
    QCOMPARE(info.fillColor(), QColor(QStringLiteral("#F5FBFD")));
    QCOMPARE(info.borderColor(), QColor(QStringLiteral("#C8DEE2")));
}

void TestStatusWidgets::textColourUnderAStyleSheet_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::newRow("info") << int(InformationLabel::InfoStyle) << "#426A7E";
    QTest::newRow("alert") << int(InformationLabel::AlertStyle) << "#91633B";
    QTest::newRow("error") << int(InformationLabel::ErrorStyle) << "#923E3C";
}

void TestStatusWidgets::textColourUnderAStyleSheet()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    // The dark theme's style sheet gives every widget a light text colour; a message keeps its own
    // dark one, which its light fill needs to be read.
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QWidget { color: #e8e8e8; }"));
    {
        InformationLabel label;
        label.setStyle(InformationLabel::Style(style));
        label.setText(QStringLiteral("WWWWWWWW"));
        label.resize(200, 30);
        // Style sheets are applied when a widget is polished, normally at its first show. Forcing
        // it here makes the palette check see the result.
        label.ensurePolished();
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(text));
        const QImage picture = label.grab().toImage();
        int light = 0;
        int own = 0;
        for (int y = 0; y < picture.height(); ++y) {
            // Starts at 30 to leave out the icon; the text begins at 24, so little of it is lost.
            // Only exact colours count, and the blended pixels at the edges of letters match
            // neither.
            for (int x = 30; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c == QColor(0xe8, 0xe8, 0xe8))
                    ++light;
                if (c == QColor(text))
                    ++own;
            }
        }
        QVERIFY2(own > 0, qPrintable(QStringLiteral("no text in %1").arg(text)));
        QCOMPARE(light, 0);
    }
    // The sheet belongs to the whole application and would reach the tests that follow. The
    // label's scope has ended by now, so it is not styled again.
    qApp->setStyleSheet(sheet);
}

void TestStatusWidgets::flatWithoutBorder()
{
    InformationLabel label;
    label.setStyle(InformationLabel::PlainStyle);
    label.setBgColors(QColor(200, 0, 0), QColor(0, 0, 200));
    QSignalSpy spy(&label, &InformationLabel::showBorderChanged);
    label.setShowBorder(false);
    // The second call changes nothing and must not send the signal again.
    label.setShowBorder(false);
    QCOMPARE(spy.count(), 1);
    QImage picture(60, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        label.paintTo(painter, picture.rect());
    }
    // Opposite corners both show the fill: without a border the label paints its whole rectangle,
    // with no inset and no rounded corners.
    QCOMPARE(picture.pixelColor(0, 0), QColor(200, 0, 0));
    QCOMPARE(picture.pixelColor(59, 19), QColor(200, 0, 0));
}

void TestStatusWidgets::labelPicture_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The icon stands where the lines begin and the text beside it: on the left, or in a right-to-left
// layout on the right, the text then ending beside the icon and not at the far border.
void TestStatusWidgets::labelPicture()
{
    QFETCH(Qt::LayoutDirection, direction);
    const bool rtl = direction == Qt::RightToLeft;
    InformationLabel label;
    label.setLayoutDirection(direction);
    label.setStyle(InformationLabel::ErrorStyle);
    // Text of the layout's direction, which a label aligns to the side its lines begin.
    label.setText(rtl ? QStringLiteral("\u0627\u0644\u062E\u0627\u062F\u0645 \u064A\u0631\u0641\u0636")
                      : QStringLiteral("<b>Server</b> says no"));
    label.resize(260, 40);
    QCOMPARE(label.contentsMargins(), rtl ? QMargins(4, 4, 24, 4) : QMargins(24, 4, 4, 4));
    QImage picture(label.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    label.render(&picture);
    widgettest::savePicture(picture, QStringLiteral("informationlabel-%1").arg(rtl ? "rtl" : "ltr"));
    // A point near the far end that the short text does not reach. In a 260-pixel label 12 mirrors
    // 247, since 259 - 247 = 12.
    QCOMPARE(picture.pixelColor(rtl ? 12 : 247, 20), QColor(QStringLiteral("#FDF5F5")));
    // The one-pixel border, anti-aliased on the inset box: the border colour blends into row 1.
    QVERIFY(picture.pixelColor(130, 1).green() < 0xF5 - 4);
    // The icon sits in the 16-pixel square at the margin (4) from the inset box's starting corner,
    // one pixel up; the point is left of its "!".
    const int iconLeft = rtl ? 259 - 1 - 4 - 15 : 1 + 4;
    // The row is 12: one for the inset, three for the margin less the pixel up, and eight for half
    // the icon.
    QCOMPARE(picture.pixelColor(iconLeft + 3, 1 + 3 + 8), QColor(QStringLiteral("#D31145")));

    // The text's dark pixels lie beside the icon, the first of them close to it.
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 6; y < 34; ++y) {
            // The icon's columns are left out because its red has a grey value of about 91, under
            // the limit of 140 just like the text. Fill and border are lighter, about 221 for the
            // border, and do not count.
            if (qGray(picture.pixel(x, y)) < 140 && !(x >= iconLeft && x < iconLeft + 16)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    QVERIFY(first >= 0);
    if (rtl) {
        // The icon starts at 239, so the text must end between 228 and 236. The right margin of 24
        // puts the edge of the text area at 236.
        QVERIFY2(last < iconLeft - 2 && last > iconLeft - 12,
                 qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    } else {
        // The icon covers 5 to 20, so the text must begin between 24 and 32; the left margin is
        // 24.
        QVERIFY2(first > iconLeft + 16 + 2 && first < iconLeft + 16 + 12,
                 qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }
}

void TestStatusWidgets::spinnerGeometry_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    // In each row the outer radius is (side - 1) / 2 rounded down and the length is outer less
    // inner: 23 / 2 = 11 and 11 - 4 = 7. The width does not simply grow with the side: it is 3 at
    // 32 but 2 at 40.
    QTest::newRow("24") << 24 << 11 << 4 << 7 << 2;
    QTest::newRow("40") << 40 << 19 << 7 << 12 << 2;
    QTest::newRow("32") << 32 << 15 << 5 << 10 << 3;
    QTest::newRow("100") << 100 << 49 << 18 << 31 << 7;
}

void TestStatusWidgets::spinnerGeometry()
{
    QFETCH(int, side);
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, length);
    QFETCH(int, width);
    const ProgressIndicator::Geometry g = ProgressIndicator::geometryFor(side);
    QCOMPARE(g.outerRadius, outer);
    QCOMPARE(g.innerRadius, inner);
    QCOMPARE(g.length, length);
    QCOMPARE(g.width, width);
    // Integer division: a width of 3 gives a corner radius of 1, and 7 gives 3.
    QCOMPARE(g.cornerRadius, width / 2);
}

void TestStatusWidgets::spinnerRunsWhileVisible()
{
    QWidget window;
    auto *spinner = new ProgressIndicator(&window);
    QCOMPARE(spinner->sizeHint(), QSize(24, 24));
    QCOMPARE(spinner->heightForWidth(31), 31);
    QVERIFY(!spinner->isAnimated());
    window.show();
    QVERIFY(spinner->isAnimated());
    QTRY_VERIFY_WITH_TIMEOUT(spinner->angle() != 0, 30000);
    spinner->hide();
    QVERIFY(!spinner->isAnimated());
    spinner->show();
    QVERIFY(spinner->isAnimated());
    // Showing it again starts from angle 0. No event has run since show(), so the timer cannot
    // have moved it yet.
    QCOMPARE(spinner->angle(), 0);
    spinner->stopAnimation();
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        spinner->paintTo(painter, picture.rect());
    }
    // Stopped, the spinner paints nothing although it is still visible, and it does not clear what
    // lies behind it.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            QCOMPARE(picture.pixelColor(x, y), QColor(Qt::white));
}

void TestStatusWidgets::spinnerDelay()
{
    ProgressIndicator spinner;
    QSignalSpy spy(&spinner, &ProgressIndicator::animationDelayChanged);
    spinner.setAnimationDelay(70);
    QCOMPARE(spy.count(), 1);
    spinner.startAnimation();
    // Changing the delay during a run must not stop it. The spinner is not shown here, so
    // startAnimation() works without visibility. The angle is only awaited, with a long limit, as
    // timers give no exact times.
    spinner.setAnimationDelay(5);
    QVERIFY(spinner.isAnimated());
    QCOMPARE(spinner.animationDelay(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(spinner.angle() >= 60, 30000);
}

void TestStatusWidgets::spinnerPicture()
{
    ProgressIndicator spinner;
    spinner.startAnimation();
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        spinner.paintTo(painter, picture.rect());
    }
    widgettest::savePicture(picture.scaled(160, 160), QStringLiteral("progressindicator"));
    // At angle 0 the opaque capsule points up from the centre (19, 19): y from 0 to 12.
    QCOMPARE(picture.pixelColor(19, 4), spinner.palette().color(QPalette::WindowText));
    QCOMPARE(picture.pixelColor(19, 19), QColor(Qt::white));
}

// Creates the application object that widgets need and then runs the slots. The class is declared
// in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestStatusWidgets)
#include "tst_statuswidgets.moc"
