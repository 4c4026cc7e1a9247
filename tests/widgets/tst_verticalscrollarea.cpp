// The scrolling column of a window: it takes its widget's place in the layout, is as wide as the
// widget with room for its scroll bar, lets the window be shorter than the column and then scrolls
// to the column's last control, and follows the column when its texts grow.

#include "verticalscrollarea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

class TestVerticalScrollArea : public QObject
{
    Q_OBJECT

private slots:
    void takesTheWidgetsPlace();
    void columnScrollsInAShortWindow();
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

QTEST_MAIN(TestVerticalScrollArea)
#include "tst_verticalscrollarea.moc"
