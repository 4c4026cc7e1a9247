// The small-screen walk tried on windows of its own: each fault it is made to see, in a window that
// has just that fault, and a window laid out whole that it passes.

#include "screenwalk.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QIconEngine>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A double chevron pointing to the right, in the button text colour, whatever the direction.
class RightChevronEngine : public QIconEngine
{
public:
    // Draws two open polylines 3 px apart, each from the top left over a tip at half the width to
    // the bottom left. In an 8 x 8 rect at the origin the tips lie at x = 4 and x = 7, both at y =
    // 3. Nothing here looks at the layout direction, which is what lets a right-to-left bar show
    // an arrow that points the wrong way.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->setPen(QApplication::palette().color(QPalette::Active, QPalette::ButtonText));
        for (int shift : { 0, 3 }) {
            const QPoint points[] = { rect.topLeft() + QPoint(shift, 0),
                                      QPoint(rect.left() + shift + rect.width() / 2, rect.center().y()),
                                      rect.bottomLeft() + QPoint(shift, 0) };
            painter->drawPolyline(points, 3);
        }
    }
    // The engine holds no state, so a fresh one equals a copy.
    QIconEngine *clone() const override { return new RightChevronEngine; }
};

// A bar of small icons with more actions than its room, in a plain window.
QToolBar *crowdedToolBar(QWidget *window)
{
    // The window must come without a layout, as this one installs its own. Adding the bar to it
    // makes the bar a child of the window, which then deletes it.
    auto *layout = new QVBoxLayout(window);
    auto *bar = new QToolBar;
    bar->setIconSize(QSize(8, 8));
    // Twelve titled buttons need far more than the 300 px set below, so the bar has to show its
    // extension button.
    for (int i = 0; i < 12; ++i)
        bar->addAction(QStringLiteral("Action %1").arg(i));
    layout->addWidget(bar);
    layout->addStretch();
    window->resize(300, 200);
    return bar;
}

} // namespace

// Each row holds a function that builds one window and a piece of the fault text the walk should
// give for it; an empty text means that the walk must find nothing. faults() builds the window,
// shows it, walks it and compares. Rows without a fault guard against false alarms and mostly
// stand beside a similar window that has one.
class TestScreenWalk : public QObject
{
    Q_OBJECT

private slots:
    // Whether a text fits depends on the font, so it is set before the first window is built.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); }
    void faults_data();
    void faults();
};

using WindowMaker = std::function<QWidget *()>;
// QTest keeps column values in a QVariant, which needs the type declared before addColumn() and
// QFETCH use it.
Q_DECLARE_METATYPE(WindowMaker)

void TestScreenWalk::faults_data()
{
    // The column holds a maker and not a widget because all rows are set up before the first one
    // runs: a window is built only when its own row is tested.
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("fault");

    QTest::newRow("whole") << WindowMaker([] {
        auto *w = new QWidget;
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(new QLabel(QStringLiteral("A label that fits")));
        layout->addWidget(new QCheckBox(QStringLiteral("A check box that fits")));
        auto *tabs = new QTabWidget;
        for (const char *name : { "One", "Two", "Three" })
            tabs->addTab(new QPushButton(QLatin1String(name)), QLatin1String(name));
        layout->addWidget(tabs);
        return w;
    }) << QString();
    QTest::newRow("label cut") << WindowMaker([] {
        auto *w = new QWidget;
        auto *label = new QLabel(QStringLiteral("A label much wider than its place"), w);
        // 60 px for 33 characters cuts the text, while the label itself stays well inside the 200
        // px window, so the cut is the only fault.
        label->setGeometry(0, 0, 60, 20);
        w->resize(200, 40);
        return w;
    }) << QStringLiteral("cut: needs");
    QTest::newRow("button beyond the window") << WindowMaker([] {
        auto *w = new QWidget;
        (new QPushButton(QStringLiteral("OK"), w))->setGeometry(150, 0, 100, 30);
        // The button runs from x = 150 to 250, so its last 50 px lie outside a window 200 px wide.
        w->resize(200, 40);
        return w;
    }) << QStringLiteral("beyond the window's edge");
    QTest::newRow("scrolled into reach") << WindowMaker([] {
        auto *area = new QScrollArea;
        auto *inner = new QWidget;
        // The button sits 560 px down in a view about 200 px high, but the fixed height of 600
        // gives the area a scroll range that reaches it. Out of sight is therefore no fault here.
        inner->setFixedSize(100, 600);
        (new QPushButton(QStringLiteral("Far down"), inner))->setGeometry(0, 560, 90, 30);
        area->setWidget(inner);
        area->resize(150, 200);
        return area;
    }) << QString();
    QTest::newRow("texts over each other") << WindowMaker([] {
        auto *w = new QWidget;
        // Two labels put into one cell of a grid.
        auto *layout = new QGridLayout(w);
        layout->addWidget(new QLabel(QStringLiteral("First")), 0, 0);
        layout->addWidget(new QLabel(QStringLiteral("Second")), 0, 0);
        return w;
    }) << QStringLiteral("over QLabel");
    // A panel placed over a page (outside its layout) covers what lies under it.
    QTest::newRow("panel over a page") << WindowMaker([] {
        auto *w = new QWidget;
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(new QLabel(QStringLiteral("Under the panel")));
        layout->addStretch();
        auto *panel = new QLabel(QStringLiteral("Panel"), w);
        // The panel is created after the first label and so is stacked above it. Its filled
        // background hides the text below, unlike the two labels in one grid cell, which both stay
        // readable through each other.
        panel->setAutoFillBackground(true);
        panel->setGeometry(0, 0, 100, 60);
        w->resize(200, 80);
        return w;
    }) << QString();
    QTest::newRow("tabs beyond the row") << WindowMaker([] {
        auto *tabs = new QTabWidget;
        // With neither scroll arrows nor shortened titles, the eight titles of 18 characters have
        // no way to fit into 300 px.
        tabs->setUsesScrollButtons(false);
        tabs->tabBar()->setElideMode(Qt::ElideNone);
        for (int i = 0; i < 8; ++i)
            tabs->addTab(new QWidget, QStringLiteral("A long tab title %1").arg(i));
        tabs->resize(300, 200);
        return tabs;
    }) << QStringLiteral("beyond the row's end, no scroll arrows");
    QTest::newRow("tool bar extension") << WindowMaker([] {
        auto *w = new QMainWindow;
        QToolBar *bar = w->addToolBar(QStringLiteral("bar"));
        bar->setIconSize(QSize(24, 24));
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        for (int i = 0; i < 12; ++i)
            bar->addAction(QStringLiteral("Action %1").arg(i));
        w->setCentralWidget(new QWidget);
        w->resize(300, 200);
        return w;
    }) << QStringLiteral("extension");
    QTest::newRow("tool bar extension past the bar") << WindowMaker([] {
        auto *w = new QWidget;
        // Kept lower than its buttons ask for.
        crowdedToolBar(w)->setMaximumHeight(20);
        return w;
    }) << QStringLiteral("runs past the bar");
    QTest::newRow("tool bar extension pointing against the reading way") << WindowMaker([] {
        auto *w = new QWidget;
        // The bar inherits this direction, so its reading way is to the left while the icon set
        // below still points right.
        w->setLayoutDirection(Qt::RightToLeft);
        QToolBar *bar = crowdedToolBar(w);
        // The button is found by the object name Qt itself gives it. The result is used unchecked,
        // so the button must already exist here, before the window is shown.
        bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))
            ->setIcon(QIcon(new RightChevronEngine));
        return w;
    }) << QStringLiteral("points against the reading way");
    QTest::newRow("tool bar extension without a chevron") << WindowMaker([] {
        auto *w = new QWidget;
        // The bar keeps the extension icon it gets from the application's style, as nothing here
        // replaces it.
        crowdedToolBar(w);
        return w;
    }) << QStringLiteral("without the themed chevron");
    QTest::newRow("right to left run") << WindowMaker([] {
        auto *w = new QWidget;
        w->setLayoutDirection(Qt::RightToLeft);
        auto *layout = new QVBoxLayout(w);
        // The sign × has no direction of its own and takes that of the Arabic paragraph, so it
        // lands to the right of the 10 it should precede.
        layout->addWidget(new QLabel(QStringLiteral("الطاقة ×10⁻² جول")));
        return w;
    }) << QStringLiteral("out of its order");
    QTest::newRow("right to left run isolated") << WindowMaker([] {
        auto *w = new QWidget;
        w->setLayoutDirection(Qt::RightToLeft);
        auto *layout = new QVBoxLayout(w);
        // U+2066 opens a left-to-right isolate and U+2069 closes it, so the run is ordered by
        // itself and × stays to the left of 10.
        layout->addWidget(new QLabel(QStringLiteral("الطاقة \u2066×10⁻²\u2069 جول")));
        return w;
    }) << QString();
    // Runs whose words stand apart, or whose sign stands before the digits, each keeping every
    // word and digit in its place when read alone: the run as a whole is out of its order.
    const struct
    {
        // The run is kept apart from the text around it so that the loop below can put isolate
        // marks around exactly that part. The sup tags make QLabel treat the text as rich text, so
        // the walk also meets markup here.
        const char *name;
        QString before;
        QString run;
        QString after;
    } spacedRuns[] = {
        { "right to left run with a space and signs", QStringLiteral("الطاقة "),
          QStringLiteral("(C) ×10<sup>-2</sup>"), QStringLiteral(" جول") },
        { "right to left run with its sign first", QStringLiteral("الطاقة (C)، "),
          QStringLiteral("×10<sup>-2</sup>"), QStringLiteral(" جول") },
        { "right to left file name", QStringLiteral("الملف "), QStringLiteral("2024 Boris Ivanov.kvx"),
          QStringLiteral(" محفوظ") },
    };
    for (const auto &run : spacedRuns) {
        // Three texts in two forms make six rows: the plain form must be told as a fault, the
        // isolated one must pass. In the file name, for example, the plain form puts 2024 to the
        // right of the words that follow it.
        for (const bool isolated : { false, true }) {
            const QString text = isolated ? run.before + QChar(0x2066) + run.run + QChar(0x2069) + run.after
                                          : run.before + run.run + run.after;
            // newRow() copies the name, so a temporary string will do. The maker captures its text
            // by value because it runs long after this loop has ended.
            QTest::newRow(qPrintable(QLatin1String(run.name) + (isolated ? " isolated" : "")))
                << WindowMaker([text] {
                       auto *w = new QWidget;
                       w->setLayoutDirection(Qt::RightToLeft);
                       auto *layout = new QVBoxLayout(w);
                       layout->addWidget(new QLabel(text));
                       return w;
                   })
                << (isolated ? QString() : QStringLiteral("out of its order"));
        }
    }
    // Brackets mirror and a sentence's own stop follows it: neither is a run's fault.
    QTest::newRow("right to left name in brackets") << WindowMaker([] {
        auto *w = new QWidget;
        w->setLayoutDirection(Qt::RightToLeft);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(new QLabel(QStringLiteral("الطاقة (C)، المساحة (Boris Ivanov).")));
        return w;
    }) << QString();
}

// A fault the window has is told; a window without faults passes.
void TestScreenWalk::faults()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, fault);
    // Owned here, so the window is also deleted when a failing check returns early.
    std::unique_ptr<QWidget> window(make());
    window->show();
    // Layouts settle and the tool bar decides on its extension button only when the window is
    // shown, so the walk has to wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    SmallScreen::ScreenWalk walk;
    walk.walk(window.get(), QStringLiteral("window"));
    const QString told = walk.faults().join(QLatin1Char('\n'));
    // A row with an expected text passes as soon as that text occurs somewhere in the answer, even
    // beside further faults. Only the rows with an empty text demand that nothing else is told.
    if (fault.isEmpty())
        QVERIFY2(told.isEmpty(), qPrintable(told));
    else
        QVERIFY2(told.contains(fault), qPrintable(told.isEmpty() ? QStringLiteral("nothing told") : told));
}

QTEST_MAIN(TestScreenWalk)
#include "tst_screenwalk.moc"
