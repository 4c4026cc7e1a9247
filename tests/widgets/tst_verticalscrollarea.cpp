// The scrolling column of a window: it takes its widget's place in the layout, is as wide as the
// widget with room for its scroll bar, lets the window be shorter than the column and then scrolls
// to the column's last control, and follows the column when its texts grow.

#include "verticalscrollarea.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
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
    void tabIntoTheColumnShowsTheControl();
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

// Tab from a field beside the column onto a control scrolled out of sight brings it into view, and
// no Tab stop lies on the area itself.
void TestVerticalScrollArea::tabIntoTheColumnShowsTheControl()
{
    ValueColumn page;
    page.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QScrollBar *bar = page.area->verticalScrollBar();
    bar->setValue(bar->maximum());
    page.outside->setFocus();
    QTRY_VERIFY(page.outside->hasFocus());
    QTest::keyClick(page.outside, Qt::Key_Tab);
    QWidget *first = page.column->findChild<QWidget *>(QStringLiteral("spin0"));
    QTRY_VERIFY(first->hasFocus());
    const QRect shown(first->mapTo(page.area->viewport(), QPoint(0, 0)), first->size());
    QVERIFY2(page.area->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
    QCOMPARE(page.area->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestVerticalScrollArea)
#include "tst_verticalscrollarea.moc"
