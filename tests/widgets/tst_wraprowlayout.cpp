// The wrapping row of controls (the new-scan page's, the result pages'): it takes over a form's
// row in its place, lays everything on one line where there is room (the gaps sharing what is
// left), wraps where there is not (the controls after the last gap at the right end), skips hidden
// controls, mirrors right to left, and asks for no more width than its widest control. A line
// with room is laid out as a horizontal box lays out the same items.

#include "wraprowlayout.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestWrapRowLayout : public QObject
{
    Q_OBJECT

private slots:
    void takesTheRowsPlace();
    void linesAtAWidth_data();
    void linesAtAWidth();
    void sizes();
    void windowAtItsLeastSizeHoldsTheLines_data();
    void windowAtItsLeastSizeHoldsTheLines();
    void oneLineAsAHorizontalBox_data();
    void oneLineAsAHorizontalBox();
};

namespace {

// A page with a row like the form's: A B, a gap, C D (each 100 x 30, 6 apart), and a widget under it.
struct Page
{
    Page()
    {
        widget = std::make_unique<QWidget>();
        auto *outer = new QVBoxLayout(widget.get());
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("ControlsLayout"));
        row->setSpacing(6);
        for (const char *name : { "A", "B", "", "C", "D" }) {
            if (!*name) {
                row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
                continue;
            }
            auto *control = new QWidget(widget.get());
            control->setObjectName(QString::fromLatin1(name));
            control->setFixedSize(100, 30);
            row->addWidget(control);
        }
        outer->addLayout(row);
        // Like the plots and grids under the page's rows, it takes the height left.
        below = new QWidget(widget.get());
        below->setMinimumSize(50, 50);
        below->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        outer->addWidget(below);
    }
    QWidget *control(const char *name) const
    {
        return widget->findChild<QWidget *>(QString::fromLatin1(name));
    }

    std::unique_ptr<QWidget> widget;
    QHBoxLayout *row = nullptr;
    QWidget *below = nullptr;
};

} // namespace

void TestWrapRowLayout::takesTheRowsPlace()
{
    Page page;
    QPointer<QHBoxLayout> row = page.row;
    auto *outer = qobject_cast<QVBoxLayout *>(page.widget->layout());
    WrapRowLayout *wrap = WrapRowLayout::replace(outer, row);
    QVERIFY(wrap);
    QVERIFY(row.isNull());
    QCOMPARE(outer->indexOf(wrap), 0);
    QCOMPARE(wrap->objectName(), QStringLiteral("ControlsLayout"));
    QCOMPARE(wrap->spacing(), 6);
    QCOMPARE(wrap->count(), 5);
    QCOMPARE(wrap->itemAt(0)->widget(), page.control("A"));
    QVERIFY(wrap->itemAt(2)->spacerItem());
    QCOMPARE(wrap->itemAt(4)->widget(), page.control("D"));
    // A row that is not in the layout is left alone.
    QHBoxLayout stray;
    QVERIFY(!WrapRowLayout::replace(outer, &stray));
}

void TestWrapRowLayout::linesAtAWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("hideB");
    QTest::addColumn<int>("lines");
    // x, y of A, B, C, D
    QTest::addColumn<QVector<QPoint>>("at");
    QTest::newRow("one line") << 600 << false << false << 1
                              << QVector<QPoint> { { 0, 0 }, { 106, 0 }, { 394, 0 }, { 500, 0 } };
    QTest::newRow("two lines, the second at the right")
        << 300 << false << false << 2 << QVector<QPoint> { { 0, 0 }, { 106, 0 }, { 94, 36 }, { 200, 36 } };
    QTest::newRow("a control a line")
        << 150 << false << false << 4 << QVector<QPoint> { { 0, 0 }, { 0, 36 }, { 50, 72 }, { 50, 108 } };
    QTest::newRow("right to left") << 300 << true << false << 2
                                   << QVector<QPoint> { { 200, 0 }, { 94, 0 }, { 106, 36 }, { 0, 36 } };
    // B hidden: A and C share the first line with the gap between them.
    QTest::newRow("hidden control") << 300 << false << true << 2
                                    << QVector<QPoint> { { 0, 0 }, { -1, -1 }, { 200, 0 }, { 200, 36 } };
}

void TestWrapRowLayout::linesAtAWidth()
{
    QFETCH(int, width);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, hideB);
    QFETCH(int, lines);
    QFETCH(QVector<QPoint>, at);
    Page page;
    WrapRowLayout *wrap
        = WrapRowLayout::replace(qobject_cast<QVBoxLayout *>(page.widget->layout()), page.row);
    QVERIFY(wrap);
    if (rightToLeft)
        page.widget->setLayoutDirection(Qt::RightToLeft);
    if (hideB)
        page.control("B")->hide();
    page.widget->resize(width, 400);
    page.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.widget.get()));
    QTRY_COMPARE(page.widget->width(), width);
    QCOMPARE(wrap->lineCount(width), lines);
    const int rowHeight = lines * 30 + (lines - 1) * 6;
    QCOMPARE(wrap->heightForWidth(width), rowHeight);
    const char *const names[] = { "A", "B", "C", "D" };
    for (int i = 0; i < 4; ++i) {
        QWidget *control = page.control(names[i]);
        if (at.at(i).x() < 0) {
            QVERIFY(!control->isVisible());
            continue;
        }
        QCOMPARE(control->size(), QSize(100, 30));
        QVERIFY2(control->pos() == at.at(i),
                 qPrintable(QStringLiteral("%1 at %2, %3")
                                .arg(QLatin1String(names[i]))
                                .arg(control->x())
                                .arg(control->y())));
    }
    // The widget under the row starts right below its last line.
    QCOMPARE(page.below->y(), rowHeight);
}

void TestWrapRowLayout::sizes()
{
    Page page;
    WrapRowLayout *wrap
        = WrapRowLayout::replace(qobject_cast<QVBoxLayout *>(page.widget->layout()), page.row);
    QVERIFY(wrap);
    QVERIFY(wrap->hasHeightForWidth());
    // Everything on one line, or only the widest control.
    QCOMPARE(wrap->sizeHint(), QSize(458, 30));
    QCOMPARE(wrap->minimumSize(), QSize(100, 30));
    QCOMPARE(page.widget->minimumSizeHint().width(), 100);
    page.control("A")->setFixedSize(180, 40);
    QCOMPARE(wrap->minimumSize(), QSize(180, 40));
    QCOMPARE(wrap->heightForWidth(300), 40 + 6 + 30);
}

void TestWrapRowLayout::windowAtItsLeastSizeHoldsTheLines_data()
{
    QTest::addColumn<bool>("ownLayout");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::newRow("row in the page's layout, two lines") << false << 300 << 2;
    QTest::newRow("row in the page's layout, a control a line") << false << 150 << 4;
    // The row is the layout of a tool bar widget in the page (as the dialogs' tool bars are).
    QTest::newRow("tool bar's own layout, two lines") << true << 300 << 2;
}

// A window that takes its least size (as a dialog does that adjusts its size on a small screen)
// holds the row's lines at the width it has, and the widget under the row below them; made wider
// again, it may be as low as one line.
void TestWrapRowLayout::windowAtItsLeastSizeHoldsTheLines()
{
    QFETCH(bool, ownLayout);
    QFETCH(int, width);
    QFETCH(int, lines);
    Page page;
    auto *outer = qobject_cast<QVBoxLayout *>(page.widget->layout());
    WrapRowLayout *wrap = nullptr;
    if (ownLayout) {
        auto *bar = new QWidget(page.widget.get());
        outer->removeItem(page.row);
        bar->setLayout(page.row);
        page.row->setContentsMargins(0, 0, 0, 0);
        outer->insertWidget(0, bar);
        wrap = WrapRowLayout::replace(bar);
    } else {
        wrap = WrapRowLayout::replace(outer, page.row);
    }
    QVERIFY(wrap);
    page.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.widget.get()));
    page.widget->resize(width, 0);
    const int rowHeight = lines * 30 + (lines - 1) * 6;
    QTRY_COMPARE(page.widget->height(), rowHeight + 50);
    QCOMPARE(page.widget->width(), width);
    QCOMPARE(page.below->y(), rowHeight);
    QCOMPARE(page.widget->minimumSizeHint().height(), rowHeight + 50);

    // Laid out on one line, the row asks for one line's height again.
    page.widget->resize(600, page.widget->height());
    QTRY_COMPARE(page.widget->minimumSize().height(), 30 + 50);
    page.widget->resize(600, 0);
    QTRY_COMPARE(page.widget->height(), 30 + 50);
    QCOMPARE(page.below->y(), 30);
}

namespace {

// A row made from a recipe: a capital letter is a control 100 x 30, a digit one as wide as the
// digit says in hundreds that grows to fill room; '+' an expanding spacer 40 x 20, '-' a fixed
// one 40 x 20, '_' a fixed spacing of 8, '~' a stretch.
QWidget *buildRow(const QString &recipe, bool wrapped)
{
    auto *widget = new QWidget;
    auto *outer = new QVBoxLayout(widget);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    for (const QChar c : recipe) {
        if (c == QLatin1Char('+')) {
            row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        } else if (c == QLatin1Char('-')) {
            row->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        } else if (c == QLatin1Char('_')) {
            row->addSpacing(8);
        } else if (c == QLatin1Char('~')) {
            row->addStretch();
        } else {
            auto *control = new QWidget(widget);
            control->setObjectName(QString(c));
            if (c.isDigit()) {
                control->setMinimumSize(c.digitValue() * 100, 30);
                control->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            } else {
                control->setFixedSize(100, 30);
            }
            row->addWidget(control);
        }
    }
    outer->addLayout(row);
    outer->addStretch();
    if (wrapped)
        WrapRowLayout::replace(outer, row);
    return widget;
}

} // namespace

void TestWrapRowLayout::oneLineAsAHorizontalBox_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("width");
    // The diagram page's row: the expanding spacer takes the room, the fixed one keeps 40.
    QTest::newRow("expanding and fixed spacers") << QStringLiteral("AB+CDE-FG") << 1400;
    // The biorhythm row: a label, 8 pixels, a selector, then a stretch that keeps them left.
    QTest::newRow("trailing stretch") << QStringLiteral("A_B~") << 1171;
    QTest::newRow("spacing and stretch between") << QStringLiteral("A_B~C_D") << 900;
    QTest::newRow("a control that grows") << QStringLiteral("A-2B") << 800;
    QTest::newRow("a control that grows and a stretch") << QStringLiteral("A2~B") << 900;
}

void TestWrapRowLayout::oneLineAsAHorizontalBox()
{
    QFETCH(QString, recipe);
    QFETCH(int, width);
    std::unique_ptr<QWidget> box(buildRow(recipe, false));
    std::unique_ptr<QWidget> wrap(buildRow(recipe, true));
    for (QWidget *w : { box.get(), wrap.get() }) {
        w->resize(width, 200);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_COMPARE(w->width(), width);
    }
    auto *rowLayout = wrap->findChild<WrapRowLayout *>();
    QVERIFY(rowLayout);
    QCOMPARE(rowLayout->lineCount(width), 1);
    for (const QChar c : recipe) {
        if (!c.isLetterOrNumber())
            continue;
        QWidget *expected = box->findChild<QWidget *>(QString(c));
        QWidget *got = wrap->findChild<QWidget *>(QString(c));
        QVERIFY(expected && got);
        QVERIFY2(got->geometry() == expected->geometry(),
                 qPrintable(QStringLiteral("%1 at x %2 width %3, in a horizontal box at x %4 width %5")
                                .arg(c)
                                .arg(got->x())
                                .arg(got->width())
                                .arg(expected->x())
                                .arg(expected->width())));
    }
}

QTEST_MAIN(TestWrapRowLayout)
#include "tst_wraprowlayout.moc"
