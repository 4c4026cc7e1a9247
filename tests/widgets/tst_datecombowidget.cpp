/*
 * Tests the date pickers from the inside out: the grid of cells by itself, the button that opens a
 * grid and holds the choice, the day, month and year entry made of three such buttons, and the
 * filter popup around that entry. A choice clicked in a grid or set by code reaches the entry
 * through its buttons, and the entry keeps the day within the month. Index -1 stands for the empty
 * cell, which comes first, so an item's place in the grid is its value index plus one.
 */
#include "datecombowidget.h"
#include "datefilterpopup.h"
#include "multicolumnpopup.h"
#include "multicolumnpopupbutton.h"
#include "popupplacement.h"
#include "widgettest.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

class TestDateComboWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { widgettest::pinFont(); }
    void dayGrid();
    void emptyList();
    void selection();
    void popupPlacement_data();
    void popupPlacement();
    void pressSelectsCell();
    void popupAtScreenBottom();
    void newDateEntry();
    void dayFollowsMonth();
    void reopenedGridLightsOnlyTheChoice();
    void yearOutsideList();
    void selectTypes();
    void filterPopup();
    void picture();

private:
    // The year lists follow from this date: with 2026 the longest one runs from 2028 down to 1922.
    // The system clock would move those ends from year to year.
    static QDate today() { return QDate(2026, 5, 14); }
};

// Works out the grid's geometry by hand and compares. The empty cell comes on top of the 31 days,
// which makes 32 cells, and 7 columns then need 5 rows (4 * 7 = 28, four left over).
void TestDateComboWidget::dayGrid()
{
    MultiColumnPopup popup;
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    popup.setEmptyValueName(QStringLiteral("DD"));
    popup.setValues(days);
    popup.setColumnCount(7);
    const auto items = popup.items();
    QCOMPARE(items.size(), 32);
    QCOMPARE(items.first().index, -1);
    QCOMPARE(items.first().text, QStringLiteral("DD"));
    const int f = popup.style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &popup);
    const QFontMetrics metrics(popup.font());
    int w = 0;
    int h = 0;
    // Cells share one size, taken from the widest and the tallest text, which need not be the same
    // one; the empty name counts too.
    for (const QString &text : days + QStringList { QStringLiteral("DD") }) {
        w = qMax(w, metrics.boundingRect(text).width());
        h = qMax(h, metrics.boundingRect(text).height());
    }
    const QSize cell(w + 8, h + 4);
    QCOMPARE(items.first().rect, QRect(QPoint(f, f), cell));
    QCOMPARE(items.at(8).rect.topLeft(), QPoint(f + cell.width(), f + cell.height())); // row 1, column 1
    QCOMPARE(popup.size(), QSize(7 * cell.width() + 2 * f, 5 * cell.height() + 2 * f));
    // A column count of zero is refused: the 7 set before stays.
    popup.setColumnCount(0);
    QCOMPARE(popup.columnCount(), 7);
}

void TestDateComboWidget::emptyList()
{
    MultiColumnPopupButton button;
    button.setEmptyValueName(QStringLiteral("MM"));
    QSignalSpy values(&button, &MultiColumnPopupButton::valueChanged);
    // The spy starts after the empty name is set, so the one signal counted comes from setValues:
    // an empty list still reports a value, that of the empty cell.
    button.setValues(QStringList());
    QCOMPARE(button.selectedIndex(), -1);
    QCOMPARE(button.text(), QStringLiteral("MM"));
    QCOMPARE(values.count(), 1);
}

void TestDateComboWidget::selection()
{
    MultiColumnPopupButton button;
    button.setEmptyValueName(QStringLiteral("YYYY"));
    button.setValues({ QStringLiteral("2026"), QStringLiteral("2025") });
    QCOMPARE(button.text(), QStringLiteral("2026"));
    // Made only now because setValues itself emits valueChanged; it has already chosen the first
    // value, 2026.
    QSignalSpy values(&button, &MultiColumnPopupButton::valueChanged);
    QSignalSpy indexes(&button, &MultiColumnPopupButton::indexChanged);
    // Three calls that change nothing and must stay silent: the index already chosen, an index
    // past the two values, and a text not in the list.
    button.setSelectedIndex(0);
    QCOMPARE(values.count(), 0);
    button.setSelectedIndex(5);
    QCOMPARE(values.count(), 0);
    button.setSelectedValue(QStringLiteral("1999"));
    QCOMPARE(values.count(), 0);
    button.setSelectedValue(QStringLiteral("2025"));
    QCOMPARE(button.selectedIndex(), 1);
    QCOMPARE(indexes.last().first().toInt(), 1);
    // The empty name is accepted like a value and leads back to index -1; with 2025 before it that
    // makes two changes.
    button.setSelectedValue(QStringLiteral("YYYY"));
    QCOMPARE(button.selectedIndex(), -1);
    QCOMPARE(button.text(), QStringLiteral("YYYY"));
    QCOMPARE(values.count(), 2);
}

// The grid is 200 by 150 in every row. Where it would cross an edge it is moved back by just the
// overlap: from 500 it would end at 650 on a screen 600 high, so it goes to 450.
void TestDateComboWidget::popupPlacement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("position");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("fits") << screen << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("bottom") << screen << QPoint(100, 500) << QPoint(100, 600 - 150);
    QTest::newRow("right") << screen << QPoint(750, 100) << QPoint(800 - 200, 100);
    // A second screen right of the first, and one below it: the grid stays on the button's screen.
    const QRect rightScreen(800, 0, 1024, 768);
    QTest::newRow("second screen, fits") << rightScreen << QPoint(1200, 100) << QPoint(1200, 100);
    QTest::newRow("second screen, right") << rightScreen << QPoint(1700, 100) << QPoint(1824 - 200, 100);
    const QRect lowerScreen(0, 600, 800, 600);
    QTest::newRow("lower screen, fits") << lowerScreen << QPoint(100, 700) << QPoint(100, 700);
    QTest::newRow("lower screen, bottom") << lowerScreen << QPoint(100, 1100) << QPoint(100, 1200 - 150);
}

void TestDateComboWidget::popupPlacement()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, corner);
    QFETCH(QPoint, position);
    QCOMPARE(PopupPlacement::position(corner, QSize(200, 150), screen), position);
}

void TestDateComboWidget::pressSelectsCell()
{
    QWidget window;
    auto *button = new MultiColumnPopupButton(&window);
    button->setEmptyValueName(QStringLiteral("DD"));
    button->setValues({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    button->setColumnCount(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(button, Qt::LeftButton);
    MultiColumnPopup *popup = button->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
    // Below the button (the offscreen platform may add its window frame).
    QVERIFY((popup->geometry().topLeft() - button->mapToGlobal(QPoint(0, button->height()))).manhattanLength()
            <= 4);
    QSignalSpy values(button, &MultiColumnPopupButton::valueChanged);
    // Cell 3 is the value with index 2, c, because the empty cell takes place 0.
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->items().at(3).rect.center());
    QCOMPARE(values.count(), 1);
    QCOMPARE(button->text(), QStringLiteral("c"));
    QCOMPARE(button->selectedIndex(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 30000);
}

void TestDateComboWidget::popupAtScreenBottom()
{
    // A button whose lower edge is the screen's lower edge: the grid opens above it, on screen.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    MultiColumnPopupButton button;
    button.setValues({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    button.resize(60, 24);
    button.move(available.left() + 40, available.top() + available.height() - 24);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const QPoint corner = button.mapToGlobal(QPoint(0, button.height()));
    // The corner is one row past the button's last pixel. If a screen still contains it, for
    // example because the available area ends before the screen does, the button is not at the
    // edge and the test would prove nothing.
    if (QGuiApplication::screenAt(corner))
        QSKIP("the window was not placed on the screen's lower edge");
    QTest::mouseClick(&button, Qt::LeftButton);
    MultiColumnPopup *popup = button.popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
    // Where the grid was placed (the offscreen platform may add its window frame inside).
    const QRect placed(popup->pos(), popup->size());
    QVERIFY2(available.adjusted(-4, -4, 4, 4).contains(placed),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())));
    popup->close();
}

void TestDateComboWidget::newDateEntry()
{
    DateComboWidget entry(0, nullptr, today());
    const QStringList years = entry.yearPicker()->popup()->values();
    // 2028 down to 1922, both included, makes 107. The values leave out the empty name, which is
    // why Feb is at 1 below.
    QCOMPARE(years.size(), 107);
    QCOMPARE(years.first(), QStringLiteral("2028"));
    QCOMPARE(years.last(), QStringLiteral("1922"));
    QCOMPARE(entry.yearPicker()->popup()->columnCount(), 10);
    QCOMPARE(entry.dayPicker()->text(), QStringLiteral("DD"));
    QCOMPARE(entry.monthPicker()->text(), QStringLiteral("MM"));
    QCOMPARE(entry.yearPicker()->text(), QStringLiteral("YYYY"));
    QCOMPARE(entry.monthPicker()->popup()->values().at(1), QStringLiteral("Feb"));
    QVERIFY(entry.getDate().isNull());
    // Started at -1 so that the zeros compared below can only have been written by getYMD.
    int y = -1, m = -1, d = -1;
    entry.getYMD(y, m, d);
    QCOMPARE(QList<int>({ y, m, d }), QList<int>({ 0, 0, 0 }));
    // Columns grow with the length of the list: 14 years take 1, 29 take 5, and the 107 above take
    // 10.
    QCOMPARE(DateComboWidget::yearColumns(29), 5);
    QCOMPARE(DateComboWidget::yearColumns(14), 1);
}

void TestDateComboWidget::dayFollowsMonth()
{
    DateComboWidget entry(0, nullptr, today());
    entry.setDate(QDate(2025, 3, 31));
    QCOMPARE(entry.getDate(), QDate(2025, 3, 31));
    QList<QDate> reported;
    // Reads the date at the moment of each signal, so a date that is wrong only in between would
    // be seen too. A signal spy keeps just the arguments.
    connect(&entry, &DateComboWidget::dateChanged, &entry,
            [&reported, &entry]() { reported.append(entry.getDate()); });
    entry.monthPicker()->setSelectedValue(QStringLiteral("Feb"));
    QCOMPARE(entry.dayPicker()->text(), QStringLiteral("28"));
    QCOMPARE(entry.getDate(), QDate(2025, 2, 28));
    // The day's change is reported, then the month's: twice, and never a day past the month's end.
    QCOMPARE(reported, (QList<QDate> { QDate(2025, 2, 28), QDate(2025, 2, 28) }));
    // March has room for the 28th, so the day is left alone and one signal is enough; the former
    // 31 does not come back.
    reported.clear();
    entry.monthPicker()->setSelectedValue(QStringLiteral("Mar"));
    QCOMPARE(reported, (QList<QDate> { QDate(2025, 3, 28) }));
    entry.setDate(QDate(2024, 1, 31));
    entry.monthPicker()->setSelectedValue(QStringLiteral("Feb"));
    QCOMPARE(entry.getDate(), QDate(2024, 2, 29));
}

// The click leaves the pointer's last place in the day grid over 31, and the choice of Feb then
// moves the day to 28. A highlight kept from that last place would light a second cell on
// reopening, so exactly one lit cell is expected.
void TestDateComboWidget::reopenedGridLightsOnlyTheChoice()
{
    QWidget window;
    auto *entry = new DateComboWidget(0, &window, today());
    entry->setDate(QDate(2025, 3, 1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Picks the cell of that text from the picker's grid as a user does: open, point, click.
    auto pick = [](MultiColumnPopupButton *button, const QString &text) {
        QTest::mouseClick(button, Qt::LeftButton);
        MultiColumnPopup *popup = button->popup();
        // A failed wait here leaves just the lambda, not the test: the QTRY macros return from the
        // function they stand in.
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
        for (const MultiColumnPopupItem &item : popup->items()) {
            if (item.text == text) {
                widgettest::moveMouse(popup, item.rect.center());
                QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, item.rect.center());
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 30000);
    };
    pick(entry->dayPicker(), QStringLiteral("31"));
    pick(entry->monthPicker(), QStringLiteral("Feb"));
    QCOMPARE(entry->getDate(), QDate(2025, 2, 28));

    // The day grid again, before the pointer has moved over it.
    QTest::mouseClick(entry->dayPicker(), Qt::LeftButton);
    MultiColumnPopup *popup = entry->dayPicker()->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
    QImage picture(popup->size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    popup->render(&picture);
    widgettest::savePicture(picture.scaled(picture.size() * 2), QStringLiteral("multicolumnpopup-reopened"));
    const QColor highlight = popup->palette().color(QPalette::Highlight);
    QStringList lit;
    for (const MultiColumnPopupItem &item : popup->items()) {
        // Looks just inside the cell's corner, where the background shows rather than the text.
        if (picture.pixelColor(item.rect.topLeft() + QPoint(1, 1)) == highlight)
            lit.append(item.text);
    }
    QCOMPARE(lit, QStringList { QStringLiteral("28") });
    popup->close();
}

void TestDateComboWidget::yearOutsideList()
{
    DateComboWidget entry(2012, nullptr, today());
    entry.setDate(QDate(2020, 6, 2));
    // 1990 is not among the years this entry offers, so the year picker keeps 2020, as selection()
    // shows for unknown values, while month and day are taken over: 3 July 2020.
    entry.setDate(QDate(1990, 7, 3));
    QCOMPARE(entry.getDate(), QDate(2020, 7, 3));
}

void TestDateComboWidget::selectTypes()
{
    QWidget window;
    auto *entry = new DateComboWidget(0, &window, today());
    window.show();
    entry->setDateSelectType(DateComboWidget::MonthOnly);
    QVERIFY(entry->dayPicker()->isHidden());
    QVERIFY(!entry->monthPicker()->isHidden());
    QVERIFY(entry->yearPicker()->isHidden());
    entry->setDateSelectType(DateComboWidget::YearOnly);
    QVERIFY(entry->monthPicker()->isHidden());
    QVERIFY(!entry->yearPicker()->isHidden());
    // 7 is cast in rather than named; with it all three pickers are shown again.
    entry->setDateSelectType(DateComboWidget::DateSelectType(7));
    QVERIFY(!entry->dayPicker()->isHidden());
    QVERIFY(!entry->monthPicker()->isHidden());
    QVERIFY(!entry->yearPicker()->isHidden());
}

// Both buttons hide the popup, so it is shown again before the second click, and onHide is counted
// after each.
void TestDateComboWidget::filterPopup()
{
    DatefilterPopup popup(nullptr, today());
    QCOMPARE(popup.dateEntry()->yearPicker()->popup()->values().size(), 17);
    QCOMPARE(popup.dateEntry()->yearPicker()->popup()->columnCount(), 5);
    QSignalSpy apply(&popup, &DatefilterPopup::applyFilter);
    QSignalSpy hidden(&popup, &DatefilterPopup::onHide);
    popup.show();
    popup.dateEntry()->yearPicker()->setSelectedValue(QStringLiteral("2019"));
    popup.findChild<QPushButton *>(QStringLiteral("ApplyButton"))->click();
    QCOMPARE(apply.count(), 1);
    // Parts that were not chosen are sent as 0, as getYMD gives them; the year comes first.
    QCOMPARE(apply.last(), (QList<QVariant> { 2019, 0, 0 }));
    QCOMPARE(hidden.count(), 1);
    popup.show();
    popup.findChild<QPushButton *>(QStringLiteral("ResetButton"))->click();
    QCOMPARE(apply.count(), 2);
    QCOMPARE(apply.last(), (QList<QVariant> { 0, 0, 0 }));
    QCOMPARE(popup.dateEntry()->yearPicker()->selectedIndex(), -1);
    QCOMPARE(popup.dateEntry()->monthPicker()->selectedIndex(), -1);
    QCOMPARE(popup.dateEntry()->dayPicker()->selectedIndex(), -1);
    QCOMPARE(hidden.count(), 2);
}

// Paints straight into an image, with the pointer's place passed as an argument, so neither a
// shown window nor a real pointer is needed.
void TestDateComboWidget::picture()
{
    MultiColumnPopup popup;
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    popup.setEmptyValueName(QStringLiteral("DD"));
    popup.setValues(days);
    popup.setColumnCount(7);
    popup.setSelectedIndex(9);
    QImage picture(popup.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        popup.paintTo(painter, picture.rect(), popup.items().at(3).rect.center());
    }
    widgettest::savePicture(picture.scaled(picture.size() * 2), QStringLiteral("multicolumnpopup"));
    const QColor highlight = popup.palette().color(QPalette::Highlight);
    QCOMPARE(picture.pixelColor(popup.items().at(10).rect.topLeft() + QPoint(1, 1)),
             highlight); // selected "10"
    QCOMPARE(picture.pixelColor(popup.items().at(3).rect.topLeft() + QPoint(1, 1)),
             highlight); // under the pointer
    QCOMPARE(picture.pixelColor(popup.items().at(5).rect.topLeft() + QPoint(1, 1)),
             popup.palette().color(QPalette::Window));
    QCOMPARE(picture.pixelColor(0, 0), popup.palette().color(QPalette::Light)); // the frame
    QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1),
             popup.palette().color(QPalette::Light));
}

QTEST_MAIN(TestDateComboWidget)
#include "tst_datecombowidget.moc"
