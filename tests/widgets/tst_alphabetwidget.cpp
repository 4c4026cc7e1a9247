/*
 * Drives the letter strip in two ways: the static layout function gets made-up strips with a line
 * height of its own, so the expected sizes and hidden letters are plain arithmetic, while a real
 * widget is painted, clicked and hovered at heights taken from its font. Together they cover how a
 * strip that is too short gives up a few letters, then font size, then more letters, and how it
 * recovers once there is room.
 */
#include "alphabetwidget.h"
#include "widgettest.h"

#include <QPainter>
#include <QtTest>

class TestAlphabetWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { widgettest::pinFont(); }
    void layout_data();
    void layout();
    void emptyString();
    void clicksAndResize();

private:
    static QVector<AlphaPosition> letters(int count);
};

QVector<AlphaPosition> TestAlphabetWidget::letters(int count)
{
    QVector<AlphaPosition> result;
    for (int i = 0; i < count; ++i)
        result.append(AlphaPosition { QChar('A' + i), QRect(), true });
    return result;
}

// Each row gives the strip's height, then the font size and hidden indexes expected from a start
// size of 12. At 300 the strip is 12 short of 26 * 12 = 312, exactly one line, yet two letters go.
void TestAlphabetWidget::layout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QList<int>>("hidden");
    // Line height = pixel size here.
    QTest::newRow("fits") << 26 << 400 << 12 << QList<int> {};
    QTest::newRow("two go") << 26 << 300 << 12 << QList<int> { 0, 13 };
    // 312 - 252 = 60: six must go, not fewer than a quarter; at 11 pixels four go.
    QTest::newRow("shrinks first") << 26 << 252 << 11 << QList<int> { 0, 6, 13, 19 };
    // At 8 pixels 208 - 100 = 108: fourteen go, however many that is.
    QTest::newRow("shrinks to 8 then hides")
        << 26 << 100 << 8 << QList<int> { 0, 1, 3, 5, 7, 9, 11, 13, 14, 16, 18, 20, 22, 24 };
}

void TestAlphabetWidget::layout()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(int, pixelSize);
    QFETCH(QList<int>, hidden);
    QVector<AlphaPosition> strip = letters(count);
    // The last argument turns a pixel size into a line height; returning the size itself keeps
    // real font metrics out of the rows. The strip is changed in place and read below.
    const int size
        = AlphabetWidget::layoutLetters(strip, QRect(0, 0, 20, height), 12, [](int px) { return px; });
    QCOMPARE(size, pixelSize);
    QList<int> gone;
    int top = 0;
    for (int i = 0; i < strip.size(); ++i) {
        if (!strip.at(i).visible) {
            // A hidden letter takes no height, so top stays and the next visible one must follow
            // without a gap.
            gone.append(i);
            continue;
        }
        QCOMPARE(strip.at(i).rect, QRect(0, top, 20, pixelSize));
        top += pixelSize;
    }
    QCOMPARE(gone, hidden);
}

void TestAlphabetWidget::emptyString()
{
    AlphabetWidget strip;
    strip.loadAlphabet(QString());
    strip.resize(20, 200);
    QSignalSpy clicked(&strip, &AlphabetWidget::letterClicked);
    QImage picture(strip.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        strip.paintTo(painter, picture.rect());
    }
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    QCOMPARE(clicked.count(), 0);
}

void TestAlphabetWidget::clicksAndResize()
{
    AlphabetWidget strip;
    strip.loadAlphabet(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    auto paint = [&strip](QSize size) {
        strip.resize(size);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        strip.paintTo(painter, strip.contentsRect());
        return picture;
    };
    const int line = QFontMetrics(strip.font()).height();
    // Ten pixels more than 26 lines need, so the whole alphabet has room at size 12.
    paint(QSize(24, 26 * line + 10));
    QCOMPARE(strip.currentPixelSize(), 12);
    QSignalSpy clicked(&strip, &AlphabetWidget::letterClicked);
    // Middle of the third line: index 2, the letter C.
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2 * line + line / 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().value<QChar>(), QChar('C'));
    paint(QSize(24, 120));
    QCOMPARE(strip.currentPixelSize(), 8);
    int visible = 0;
    for (const AlphaPosition &position : strip.letters())
        visible += position.visible;
    QVERIFY(visible < 26);
    widgettest::moveMouse(&strip, QPoint(10, 3));
    QVERIFY(strip.hoveredIndex() >= 0);
    widgettest::savePicture(paint(QSize(24, 120)).scaled(72, 360), QStringLiteral("alphabetwidget-short"));
    paint(QSize(24, 26 * line + 10));
    QCOMPARE(strip.currentPixelSize(), 12);
    for (const AlphaPosition &position : strip.letters())
        QVERIFY(position.visible);
}

QTEST_MAIN(TestAlphabetWidget)
#include "tst_alphabetwidget.moc"
