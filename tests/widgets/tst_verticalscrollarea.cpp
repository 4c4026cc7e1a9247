// The scrolling column of a window: it takes its widget's place in the layout, is as wide as the
// widget with room for its scroll bar, lets the window be shorter than the column and then scrolls
// to the column's last control, and follows the column when its texts grow.

#include "verticalscrollarea.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

class TestVerticalScrollArea : public QObject
{
    Q_OBJECT

private slots:
    void takesTheWidgetsPlace();
    void columnScrollsInAShortWindow();
    void wheelScrollsTheColumnNotItsValues_data();
    void wheelScrollsTheColumnNotItsValues();
    void tabIntoTheColumnShowsTheControl_data();
    void tabIntoTheColumnShowsTheControl();
    void pressLeavesTheColumnUnderThePointer_data();
    void pressLeavesTheColumnUnderThePointer();
    void focusHandedOnIsNoAim();
};

namespace {

// A column of buttons, each a line high, taller than the windows of the test.
QWidget *buttonColumn(QWidget *parent, int rows)
{
    auto *column = new QWidget(parent);
    column->setObjectName(QStringLiteral("Column"));
    auto *layout = new QVBoxLayout(column);
    for (int row = 0; row < rows; ++row)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(row + 1), column));
    return column;
}

} // namespace

void TestVerticalScrollArea::takesTheWidgetsPlace()
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *left = new QLabel(QStringLiteral("left"), &window);
    auto *right = new QLabel(QStringLiteral("right"), &window);
    QWidget *column = buttonColumn(&window, 3);
    row->addWidget(left);
    row->addWidget(column, 2);
    row->addWidget(right);
    VerticalScrollArea *area = VerticalScrollArea::wrap(column);
    QVERIFY(area);
    QCOMPARE(area->objectName(), QStringLiteral("ColumnScrollArea"));
    QCOMPARE(area->widget(), column);
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->indexOf(area), 1);
    QCOMPARE(row->stretch(1), 2);
    QCOMPARE(row->indexOf(column), -1);

    // A widget in no layout stays where it is.
    QWidget loose;
    QWidget *alone = buttonColumn(&loose, 2);
    QVERIFY(!VerticalScrollArea::wrap(alone));
    QCOMPARE(alone->parentWidget(), &loose);
    QVERIFY(!VerticalScrollArea::wrap(nullptr));
}

void TestVerticalScrollArea::columnScrollsInAShortWindow()
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    QWidget *column = buttonColumn(&window, 30);
    row->addWidget(column);
    VerticalScrollArea *area = VerticalScrollArea::wrap(column);
    QVERIFY(area);
    const int columnHeight = column->minimumSizeHint().height();
    // Where there is room the column shows whole; the window may be much shorter than it.
    QVERIFY2(area->sizeHint().height() >= columnHeight,
             qPrintable(QString::number(area->sizeHint().height())));
    QVERIFY2(window.minimumSizeHint().height() < columnHeight / 3,
             qPrintable(QString::number(window.minimumSizeHint().height())));

    window.resize(window.minimumSizeHint().width(), columnHeight / 3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing is cut at the side, with the scroll bar shown.
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY2(
        area->viewport()->width() >= column->minimumSizeHint().width(),
        qPrintable(
            QStringLiteral("%1 < %2").arg(area->viewport()->width()).arg(column->minimumSizeHint().width())));
    // The last button, scrolled to, stands inside the window.
    auto *last = column->findChildren<QPushButton *>().constLast();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QRect shown(last->mapTo(&window, QPoint(0, 0)), last->size());
    QVERIFY2(window.rect().contains(shown),
             qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));

    // A longer text (another language) widens the column: the area asks for the room and the
    // window, at its least width, still shows the text whole.
    last->setText(QStringLiteral("A far longer text of the last button, in another language"));
    QTRY_VERIFY(window.minimumSizeHint().width()
                >= last->sizeHint().width() + area->verticalScrollBar()->width());
    window.resize(window.minimumSizeHint().width(), window.height());
    QTRY_VERIFY2(last->width() >= last->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(last->width()).arg(last->sizeHint().width())));
}

namespace {

// A short window holding a field and a column of spin boxes and choice boxes (made after the area,
// as a device's parameters are), scrolled to its middle.
struct ValueColumn
{
    QWidget window;
    QLineEdit *outside = nullptr;
    QWidget *column = nullptr;
    VerticalScrollArea *area = nullptr;

    ValueColumn()
    {
        auto *row = new QHBoxLayout(&window);
        outside = new QLineEdit(&window);
        row->addWidget(outside);
        column = new QWidget(&window);
        new QVBoxLayout(column);
        row->addWidget(column);
        area = VerticalScrollArea::wrap(column);
        for (int i = 0; i < 15; ++i) {
            auto *spin = new QSpinBox(column);
            spin->setObjectName(QStringLiteral("spin%1").arg(i));
            spin->setRange(0, 100);
            spin->setValue(50);
            auto *choice = new QComboBox(column);
            choice->setObjectName(QStringLiteral("choice%1").arg(i));
            choice->addItems({ QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") });
            choice->setCurrentIndex(1);
            column->layout()->addWidget(spin);
            column->layout()->addWidget(choice);
        }
        window.resize(300, 200);
    }
};

// Turns the wheel over the middle of `target` as the window system does: Qt gives it to the widget
// under the pointer (a spin box's text field) and on to its parents while nobody takes it.
void turnWheel(QWidget *target, int steps)
{
    QWidget *window = target->window();
    const QPoint local = target->mapTo(window, target->rect().center());
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local, window->mapToGlobal(local),
                                             QPoint(), QPoint(0, -120 * steps));
    QCoreApplication::processEvents();
}

} // namespace

void TestVerticalScrollArea::wheelScrollsTheColumnNotItsValues_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("spin box") << "spin6";
    QTest::newRow("choice box") << "choice6";
}

// Scrolling the page with the wheel never changes a value on the way; a control the user clicked
// into takes the wheel itself.
void TestVerticalScrollArea::wheelScrollsTheColumnNotItsValues()
{
    QFETCH(QString, control);
    ValueColumn page;
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QScrollBar *bar = page.area->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    auto *target = page.column->findChild<QWidget *>(control);
    QVERIFY(target);
    page.area->ensureWidgetVisible(target);
    const auto value = [target] {
        if (auto *spin = qobject_cast<QSpinBox *>(target))
            return spin->value();
        return qobject_cast<QComboBox *>(target)->currentIndex();
    };
    const int before = value();
    const int scrolled = bar->value();

    turnWheel(target, 1);
    QCOMPARE(value(), before);
    QVERIFY2(bar->value() > scrolled, qPrintable(QStringLiteral("%1 <= %2").arg(bar->value()).arg(scrolled)));
    QVERIFY(!target->hasFocus());

    page.area->ensureWidgetVisible(target);
    target->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(target->hasFocus());
    turnWheel(target, 1);
    QVERIFY(value() != before);
}

void TestVerticalScrollArea::tabIntoTheColumnShowsTheControl_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    // From the field beside the column, the column at its end: Tab onto its first control.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "spin0";
    // The column at its top: Backtab goes round onto its last control.
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << "choice14";
}

// Tab or Backtab from a field beside the column onto a control scrolled out of sight brings it
// into view, and no Tab stop lies on the area itself.
void TestVerticalScrollArea::tabIntoTheColumnShowsTheControl()
{
    QFETCH(int, key);
    QFETCH(QString, control);
    ValueColumn page;
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QScrollBar *bar = page.area->verticalScrollBar();
    bar->setValue(key == Qt::Key_Tab ? bar->maximum() : 0);
    page.outside->setFocus();
    QTRY_VERIFY(page.outside->hasFocus());
    QTest::keyClick(page.outside, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget *reached = page.column->findChild<QWidget *>(control);
    QTRY_VERIFY(reached->hasFocus());
    const QRect shown(reached->mapTo(page.area->viewport(), QPoint(0, 0)), reached->size());
    QVERIFY2(page.area->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
    QCOMPARE(page.area->focusPolicy(), Qt::NoFocus);
    // Tabbed into, it takes the wheel.
    const auto value = [reached] {
        if (auto *spin = qobject_cast<QSpinBox *>(reached))
            return spin->value();
        return qobject_cast<QComboBox *>(reached)->currentIndex();
    };
    const int before = value();
    turnWheel(reached, 1);
    QVERIFY(value() != before);
}

void TestVerticalScrollArea::pressLeavesTheColumnUnderThePointer_data()
{
    QTest::addColumn<bool>("halfShown");
    QTest::newRow("the lowest button shown whole") << false;
    QTest::newRow("a button half below the column's edge") << true;
}

// A press gives the button under the pointer focus; the column stays where it is, so the release
// lands on the same button and the click is made, once.
void TestVerticalScrollArea::pressLeavesTheColumnUnderThePointer()
{
    QFETCH(bool, halfShown);
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    QWidget *column = buttonColumn(&window, 30);
    row->addWidget(column);
    VerticalScrollArea *area = VerticalScrollArea::wrap(column);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QWidget *viewport = area->viewport();
    // The eleventh button at the bottom of the column's view, whole or cut in half by its edge.
    QPushButton *target = column->findChildren<QPushButton *>().at(10);
    const int top = target->mapTo(column, QPoint(0, 0)).y();
    bar->setValue(top + (halfShown ? target->height() / 2 : target->height()) - viewport->height());
    QVERIFY(bar->value() > 0);
    // A point of the button inside the column's view.
    const QRect inView
        = QRect(target->mapTo(viewport, QPoint(0, 0)), target->size()).intersected(viewport->rect());
    const QPoint point = viewport->mapTo(&window, inView.center());
    QCOMPARE(window.childAt(point), target);
    const int scrolled = bar->value();
    QVector<QSignalSpy *> spies;
    for (QPushButton *button : column->findChildren<QPushButton *>())
        spies << new QSignalSpy(button, &QPushButton::clicked);
    const auto cleanup = qScopeGuard([&spies] { qDeleteAll(spies); });

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY2(
        bar->value() == scrolled,
        qPrintable(
            QStringLiteral("the column moved %1 -> %2 under the pointer").arg(scrolled).arg(bar->value())));
    QVERIFY(target->hasFocus());
    QCOMPARE(spies.at(column->findChildren<QPushButton *>().indexOf(target))->count(), 1);
    int total = 0;
    for (QSignalSpy *spy : qAsConst(spies))
        total += spy->count();
    QCOMPARE(total, 1);
}

// A button disabled under the focus hands it on to the next control, with the reason a Tab gives,
// though no key was pressed: the column stays where the user put it, and the control so reached
// lets the wheel scroll the column until the user clicks or tabs into it.
void TestVerticalScrollArea::focusHandedOnIsNoAim()
{
    ValueColumn page;
    auto *take = new QPushButton(QStringLiteral("Take"), page.column);
    auto *layout = static_cast<QVBoxLayout *>(page.column->layout());
    // The button, then the spin box it hands focus on to.
    layout->insertWidget(4, take);
    QWidget::setTabOrder(take, page.column->findChild<QSpinBox *>(QStringLiteral("spin2")));
    QObject::connect(take, &QPushButton::clicked, take, [take] { take->setEnabled(false); });
    auto *next = page.column->findChild<QSpinBox *>(QStringLiteral("spin2"));
    page.window.resize(300, 120);
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QScrollBar *bar = page.area->verticalScrollBar();
    QWidget *viewport = page.area->viewport();
    // The button at the bottom of the column's view, the spin box below it out of sight.
    bar->setValue(0);
    const QRect at(take->mapTo(viewport, QPoint(0, 0)), take->size());
    bar->setValue(qMax(0, at.bottom() + 1 - viewport->height()));
    const QRect shown(take->mapTo(viewport, QPoint(0, 0)), take->size());
    QVERIFY2(viewport->rect().contains(shown),
             qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
    const int scrolled = bar->value();

    QTest::mouseClick(page.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      take->mapTo(&page.window, take->rect().center()));
    QVERIFY(!take->isEnabled());
    QTRY_VERIFY(next->hasFocus());
    QVERIFY2(
        bar->value() == scrolled,
        qPrintable(
            QStringLiteral("the column followed focus handed on: %1 -> %2").arg(scrolled).arg(bar->value())));

    // Brought into view by the user's wheel, the spin box with the focus handed on lets the next
    // notch pass on to the column.
    for (int notch = 0; notch < 20; ++notch) {
        const QRect nextAt(next->mapTo(viewport, QPoint(0, 0)), next->size());
        if (viewport->rect().contains(nextAt))
            break;
        turnWheel(take, 1);
    }
    QVERIFY(viewport->rect().contains(QRect(next->mapTo(viewport, QPoint(0, 0)), next->size())));
    QVERIFY(next->hasFocus());
    const int value = next->value();
    const int before = bar->value();
    turnWheel(next, 1);
    QVERIFY2(next->value() == value, qPrintable(QStringLiteral("%1 -> %2").arg(value).arg(next->value())));
    QVERIFY2(bar->value() > before,
             qPrintable(QStringLiteral("column %1 -> %2").arg(before).arg(bar->value())));

    // Clicked into, it takes the wheel.
    page.area->ensureWidgetVisible(next);
    QTest::mouseClick(page.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      next->mapTo(&page.window, QPoint(4, next->height() / 2)));
    QTRY_VERIFY(next->hasFocus());
    turnWheel(next, 1);
    QVERIFY(next->value() != value);
}

QTEST_MAIN(TestVerticalScrollArea)
#include "tst_verticalscrollarea.moc"
