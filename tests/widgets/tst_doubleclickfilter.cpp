// The double-click filter of the widgets whose press opens a window: the second press of a double
// click opens nothing more where the first one opened the window, and goes on as a press where the
// first one missed. The presses come through the window system, as a user's do, so Qt itself makes
// the double click out of the second one.

#include "doubleclickfilter.h"

#include <QMouseEvent>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A chart whose right half opens a window on a left press: Qt hands the second press of a double
// click to mousePressEvent as well, as it does for the program's charts.
class HalfChart : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void opens();

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && event->pos().x() >= width() / 2)
            emit opens();
    }
};

} // namespace

class TestDoubleClickFilter : public QObject
{
    Q_OBJECT

private slots:
    void secondPress_data();
    void secondPress();
};

void TestDoubleClickFilter::secondPress_data()
{
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("secondX");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<int>("opened");
    // Both presses within the double-click distance (a few pixels) and interval.
    QTest::newRow("both on the sector, without the filter") << 60 << 62 << false << 2;
    QTest::newRow("both on the sector") << 60 << 62 << true << 1;
    QTest::newRow("first just beside it") << 48 << 51 << true << 1;
    QTest::newRow("both beside it") << 40 << 42 << true << 0;
}

void TestDoubleClickFilter::secondPress()
{
    QFETCH(int, firstX);
    QFETCH(int, secondX);
    QFETCH(bool, filtered);
    QFETCH(int, opened);

    HalfChart chart;
    chart.setFixedSize(100, 100);
    if (filtered)
        DoubleClickFilter::install(&chart, &HalfChart::opens);
    QSignalSpy opens(&chart, &HalfChart::opens);
    int doubleClicks = 0;
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonDblClick)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &doubleClicks;
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Installed after the filter: Qt asks the last installed first, so it sees every double click.
    chart.installEventFilter(&counter);

    QWindow *window = chart.windowHandle();
    ulong time = 100000;
    const auto send = [&](int x, Qt::MouseButtons buttons, QEvent::Type type) {
        const QPointF at(x, 50);
        QWindowSystemInterface::handleMouseEvent(window, time, at, window->mapToGlobal(at.toPoint()), buttons,
                                                 Qt::LeftButton, type);
        QWindowSystemInterface::flushWindowSystemEvents();
        time += 50;
    };
    send(firstX, Qt::NoButton, QEvent::MouseMove);
    send(firstX, Qt::LeftButton, QEvent::MouseButtonPress);
    send(firstX, Qt::NoButton, QEvent::MouseButtonRelease);
    send(secondX, Qt::NoButton, QEvent::MouseMove);
    send(secondX, Qt::LeftButton, QEvent::MouseButtonPress);
    send(secondX, Qt::NoButton, QEvent::MouseButtonRelease);
    // The second press was a double click, or the rows prove nothing.
    QCOMPARE(doubleClicks, 1);
    QCOMPARE(opens.count(), opened);

    // A press after the gesture is a press of its own again.
    time += 5000;
    send(secondX, Qt::LeftButton, QEvent::MouseButtonPress);
    send(secondX, Qt::NoButton, QEvent::MouseButtonRelease);
    QCOMPARE(opens.count(), opened + (secondX >= 50 ? 1 : 0));
}

QTEST_MAIN(TestDoubleClickFilter)
#include "tst_doubleclickfilter.moc"
