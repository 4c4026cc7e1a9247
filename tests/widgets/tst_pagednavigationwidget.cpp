/*
 * Checks a page bar that puts gaps in place of page numbers when the row does not fit. Some tests
 * call the static layoutBlocks() with made-up text widths, so whole rows can be compared as
 * strings, and sameAsStepwise() holds it against a slow, plain build of the same row. The others
 * drive a real widget, where painting comes first: they read blocks() after paintTo() and use
 * those positions for clicks and hovering.
 */
#include "pagednavigationwidget.h"
#include "widgettest.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

class TestPagedNavigationWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { widgettest::pinFont(); }
    void rows_data();
    void rows();
    void setNavigation();
    void clicks();
    void widening();
    void sameAsStepwise();
    void millionPages_data();
    void millionPages();
    void millionPagesFitTheBar_data();
    void millionPagesFitTheBar();

private:
    // Joins the block texts with spaces, so that a failed comparison shows the whole row. Widths
    // and positions are lost here and need checks of their own.
    static QString row(const QVector<PagedNavigationBlock> &blocks);
    static QVector<PagedNavigationBlock> stepwise(int count, int current, int width,
                                                  const std::function<int(const QString &)> &textWidth);
};

QString TestPagedNavigationWidget::row(const QVector<PagedNavigationBlock> &blocks)
{
    QStringList texts;
    for (const PagedNavigationBlock &block : blocks)
        texts.append(block.text);
    return texts.join(QLatin1Char(' '));
}

void TestPagedNavigationWidget::rows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    const QString gap(QChar(0x2026));
    // At 20 pixels a block, 260 pixels hold 13 blocks: first, gap, nine pages, gap, last. That
    // leaves page 50 four neighbours on each side, 46 to 49 and 51 to 54.
    QTest::newRow("middle") << 100 << 50 << 260
                            << QStringLiteral("1 %1 46 47 48 49 50 51 52 53 54 %1 100").arg(gap);
    // Page 1 is both first and current, so one gap is enough: 11 pages, the gap and page 100 again
    // make 13.
    QTest::newRow("first") << 100 << 1 << 260 << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 %1 100").arg(gap);
    QTest::newRow("last") << 100 << 100 << 260
                          << QStringLiteral("1 %1 90 91 92 93 94 95 96 97 98 99 100").arg(gap);
    // A middle page needs at least five blocks, 100 pixels here. The row stays that wide in a bar
    // of 60, so it starts at (60 - 100) / 2 = -20.
    QTest::newRow("five in 60") << 5 << 3 << 60 << QStringLiteral("1 %1 3 %1 5").arg(gap);
    QTest::newRow("fits") << 5 << 3 << 100 << QStringLiteral("1 2 3 4 5");
    QTest::newRow("none") << 0 << 1 << 100 << QString();
}

void TestPagedNavigationWidget::rows()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, width);
    QFETCH(QString, expected);
    // Every block 20 pixels wide: texts of 14 pixels and side margins of 3.
    const auto blocks
        = PagedNavigationWidget::layoutBlocks(count, current, width, 3, [](const QString &) { return 14; });
    QCOMPARE(row(blocks), expected);
    int x = blocks.isEmpty() ? 0 : blocks.first().x;
    for (const PagedNavigationBlock &block : blocks) {
        QCOMPARE(block.width, 20);
        QCOMPARE(block.x, x);
        x += block.width;
    }
    if (!blocks.isEmpty())
        QCOMPARE(blocks.first().x, (width - blocks.size() * 20) / 2);
}

void TestPagedNavigationWidget::setNavigation()
{
    PagedNavigationWidget bar;
    bar.setNavigation(5, 9);
    QCOMPARE(bar.currentPage(), 5);
    // One page over a million is refused and the count of 5 stays; millionPagesFitTheBar() uses
    // 1000000, which is taken.
    bar.setNavigation(1000001, 1);
    QCOMPARE(bar.pageCount(), 5);
    bar.setNavigation(0, 1);
    QCOMPARE(bar.currentPage(), 1);
    bar.resize(200, 20);
    QImage picture(bar.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    bar.paintTo(painter, picture.rect());
    QVERIFY(bar.blocks().isEmpty());
    QCOMPARE(bar.sizeHint().height(), 12 + 6);
}

void TestPagedNavigationWidget::clicks()
{
    PagedNavigationWidget bar;
    bar.resize(120, 24);
    bar.setNavigation(40, 20);
    QImage picture(bar.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // A paint updates the blocks, so it comes before blocks() is read. The inner scope ends
        // the painter, since an image takes one painter at a time and is painted again below.
        QPainter painter(&picture);
        bar.paintTo(painter, picture.rect());
    }
    QSignalSpy selected(&bar, &PagedNavigationWidget::pageSelected);
    const QVector<PagedNavigationBlock> blocks = bar.blocks();
    QVERIFY(blocks.size() >= 5);
    // With page 20 of 40 in 120 pixels the second block is the left gap. It carries page -1, and a
    // click on it sends no signal.
    const PagedNavigationBlock &gap = blocks.at(1);
    QCOMPARE(gap.page, -1);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(gap.x + gap.width / 2, 10));
    QCOMPARE(selected.count(), 0);
    // The current page is clickable too: a click on 20 sends pageSelected(20), though the bar
    // already stands there.
    for (const PagedNavigationBlock &block : blocks) {
        if (block.page == 20)
            QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(block.x + 1, 10));
    }
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), 20);
    widgettest::moveMouse(&bar, QPoint(blocks.last().x + 2, 10));
    QCOMPARE(bar.hoveredPage(), 40);
    {
        QPainter painter(&picture);
        bar.paintTo(painter, picture.rect());
    }
    widgettest::savePicture(picture.scaled(picture.size() * 3), QStringLiteral("pagednavigationwidget"));
    QCOMPARE(picture.pixelColor(blocks.last().x + 1, 12), bar.palette().color(QPalette::Highlight));
}

void TestPagedNavigationWidget::widening()
{
    PagedNavigationWidget bar;
    bar.setNavigation(30, 15);
    QImage narrow(100, 20, QImage::Format_RGB32);
    {
        QPainter painter(&narrow);
        bar.paintTo(painter, narrow.rect());
    }
    // The blocks follow the rectangle given to paintTo(), not the widget's own size, which stays
    // the same here: 100 pixels cut the row, 1000 show all 30 pages.
    QVERIFY(bar.blocks().size() < 30);
    QImage wide(1000, 20, QImage::Format_RGB32);
    {
        QPainter painter(&wide);
        bar.paintTo(painter, wide.rect());
    }
    QCOMPARE(bar.blocks().size(), 30);
}

// The row built one step at a time: every page made, then the longer side shortened until the row
// fits or a side has nothing left to give.
QVector<PagedNavigationBlock>
TestPagedNavigationWidget::stepwise(int count, int current, int width,
                                    const std::function<int(const QString &)> &textWidth)
{
    QVector<PagedNavigationBlock> blocks;
    auto make = [&](int page) {
        PagedNavigationBlock block;
        block.page = page;
        block.text = page < 0 ? QString(QChar(0x2026)) : QString::number(page);
        block.width = textWidth(block.text) + 6;
        return block;
    };
    for (int page = 1; page <= count; ++page)
        blocks.append(make(page));
    auto total = [&] {
        int sum = 0;
        for (const PagedNavigationBlock &block : qAsConst(blocks))
            sum += block.width;
        return sum;
    };
    // The index of the current page in blocks: one less than its number until pages on its left
    // are removed.
    int c = current - 1;
    bool leftGap = false;
    bool rightGap = false;
    while (total() > width) {
        const int n = blocks.size();
        // Pages between the current one and each end, not counting the end page or a gap. For page
        // 3 of 5, c is 2 and both sides have 1. A current page at an end gives -1 on that side.
        const int left = leftGap ? c - 2 : c - 1;
        const int right = rightGap ? n - c - 3 : n - c - 2;
        // A tie shortens the right side. So 1 2 3 4 5 first becomes 1 2 3 gap 5, then 1 gap 3 gap
        // 5, where both sides are 0 and the loop ends.
        if (left > right) {
            if (left <= 0)
                break;
            // The first cut turns the page next to the end into the gap and keeps the block count.
            // Later cuts remove the page beside the gap, the farthest from the current one, and on
            // the left that moves the current page's index down by one.
            if (!leftGap) {
                blocks[1] = make(-1);
                leftGap = true;
            } else {
                blocks.remove(2);
                --c;
            }
        } else {
            if (right <= 0)
                break;
            if (!rightGap) {
                blocks[n - 2] = make(-1);
                rightGap = true;
            } else {
                blocks.remove(n - 3);
            }
        }
    }
    int x = (width - total()) / 2;
    for (PagedNavigationBlock &block : blocks) {
        block.x = x;
        x += block.width;
    }
    return blocks;
}

void TestPagedNavigationWidget::sameAsStepwise()
{
    // Numbers 5 pixels a digit and a gap of 12, so that a gap is wider than a one-digit page and
    // making a gap can widen the row.
    const auto textWidth
        = [](const QString &text) { return text == QString(QChar(0x2026)) ? 12 : 5 * text.size(); };
    for (int count : { 1, 2, 3, 4, 5, 9, 10, 11, 57, 100, 1234 }) {
        for (int current : { 1, 2, 3, count / 2, count - 2, count - 1, count }) {
            if (current < 1 || current > count)
                continue;
            // The widths run from no room at all to one where 100 pages fit whole: they need 9 *
            // 11 + 90 * 16 + 21 = 1560 pixels. 1234 pages need 26549 and are shortened even at
            // 20000.
            for (int width : { 0, 20, 45, 60, 61, 100, 157, 260, 1000, 20000 }) {
                const auto expected = stepwise(count, current, width, textWidth);
                const auto got = PagedNavigationWidget::layoutBlocks(count, current, width, 3, textWidth);
                const QString where
                    = QStringLiteral("%1 pages, page %2, %3 px").arg(count).arg(current).arg(width);
                QVERIFY2(row(got) == row(expected), qPrintable(where + QLatin1String(": ") + row(got)));
                QVERIFY2(got.first().x == expected.first().x, qPrintable(where));
            }
        }
    }
}

void TestPagedNavigationWidget::millionPages_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("expected");
    const QString gap(QChar(0x2026));
    QTest::newRow("middle") << 500000
                            << QStringLiteral("1 %1 499996 499997 499998 499999 500000 500001 500002 500003 "
                                              "500004 %1 1000000")
                                   .arg(gap);
    QTest::newRow("first") << 1 << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 %1 1000000").arg(gap);
    QTest::newRow("last") << 1000000
                          << QStringLiteral("1 %1 999990 999991 999992 999993 999994 999995 999996 999997 "
                                            "999998 999999 1000000")
                                 .arg(gap);
}

void TestPagedNavigationWidget::millionPages()
{
    QFETCH(int, current);
    QFETCH(QString, expected);
    // Only what can show is measured: a million pages are not a million texts.
    int measured = 0;
    const auto blocks
        = PagedNavigationWidget::layoutBlocks(1000000, current, 260, 3, [&measured](const QString &) {
              ++measured;
              return 14;
          });
    QCOMPARE(row(blocks), expected);
    // The row has 13 blocks, so a limit of 100 leaves room for trial measurements but not for work
    // that grows with the page count.
    QVERIFY2(measured < 100, qPrintable(QString::number(measured)));
}

void TestPagedNavigationWidget::millionPagesFitTheBar_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("width");
    for (int width : { 200, 300, 640 }) {
        // 99999 has neighbours of different lengths, 99998 and 100000, so the blocks around it are
        // not equally wide.
        for (int current : { 1, 2, 99999, 500000, 999999, 1000000 })
            QTest::addRow("page %d, %d px", current, width) << current << width;
    }
}

void TestPagedNavigationWidget::millionPagesFitTheBar()
{
    QFETCH(int, current);
    QFETCH(int, width);
    // The bar painted with its own font: the row of a million pages lies inside the bar and still
    // shows the first, the current and the last page.
    PagedNavigationWidget bar;
    bar.setNavigation(1000000, current);
    bar.resize(width, 20);
    QImage picture(bar.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        bar.paintTo(painter, picture.rect());
    }
    const QVector<PagedNavigationBlock> blocks = bar.blocks();
    QVERIFY(!blocks.isEmpty());
    const QString where = row(blocks);
    QVERIFY2(blocks.first().x >= 0, qPrintable(where));
    QVERIFY2(blocks.last().x + blocks.last().width <= width, qPrintable(where));
    QCOMPARE(blocks.first().page, 1);
    QCOMPARE(blocks.last().page, 1000000);
    QVERIFY2(std::any_of(blocks.cbegin(), blocks.cend(),
                         [current](const PagedNavigationBlock &block) { return block.page == current; }),
             qPrintable(where));
}

QTEST_MAIN(TestPagedNavigationWidget)
#include "tst_pagednavigationwidget.moc"
