/*
 * Combines three pickers into one date and keeps the day within the chosen month. Month and day
 * are the picker's index plus one, while the year is read from the entry's text because its list
 * runs backwards. An index of -1 stands for an empty part. A change in a picker passes through
 * indexChanged, which may lower the day before it emits dateChanged.
 */
#include "datecombowidget.h"

#include "multicolumnpopup.h"
#include "multicolumnpopupbutton.h"
#include "utils.h"

#include <QHBoxLayout>

DateComboWidget::DateComboWidget(unsigned firstYear, QWidget *parent, const QDate &today)
    : QWidget(parent)
    , m_day(new MultiColumnPopupButton(this))
    , m_month(new MultiColumnPopupButton(this))
    , m_year(new MultiColumnPopupButton(this))
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    m_day->setValues(days);
    m_day->setColumnCount(7);
    m_day->setEmptyValueName(tr("DD"));

    QStringList months;
    for (int month = 0; month < 12; ++month)
        months.append(getMonthName(month));
    m_month->setValues(months);
    m_month->setColumnCount(1);
    m_month->setEmptyValueName(tr("MM"));

    const int first = firstYear == 0 ? 1922 : int(firstYear);
    QStringList years;
    // With today in 2024 and firstYear 0 this gives 2026 down to 1922: 105 entries, shown in 10
    // columns.
    for (int year = today.year() + 2; year >= first; --year)
        years.append(QString::number(year));
    m_year->setValues(years);
    m_year->setColumnCount(yearColumns(years.size()));
    m_year->setEmptyValueName(tr("YYYY"));

    for (MultiColumnPopupButton *picker : { m_day, m_month, m_year })
        connect(picker, &MultiColumnPopupButton::indexChanged, this, &DateComboWidget::indexChanged);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_day);
    row->addWidget(m_month);
    row->addWidget(m_year);
    setDate(QDate());
}

DateComboWidget::~DateComboWidget() = default;

int DateComboWidget::yearColumns(int years)
{
    return years >= 30 ? 10 : years >= 15 ? 5 : 1;
}

void DateComboWidget::setDate(QDate date)
{
    if (!date.isValid()) {
        m_year->setSelectedIndex(-1);
        m_month->setSelectedIndex(-1);
        m_day->setSelectedIndex(-1);
        return;
    }
    const int yearIndex = m_year->popup()->values().indexOf(QString::number(date.year()));
    if (yearIndex >= 0)
        m_year->setSelectedIndex(yearIndex);
    m_month->setSelectedIndex(date.month() - 1);
    // The day goes last: with February still selected, day 31 set ahead of the month March would
    // be cut to 28 or 29 by indexChanged.
    m_day->setSelectedIndex(date.day() - 1);
}

QDate DateComboWidget::getDate() const
{
    if (m_year->selectedIndex() < 0 || m_month->selectedIndex() < 0 || m_day->selectedIndex() < 0)
        return QDate();
    return QDate(m_year->popup()->selectedText().toInt(), m_month->selectedIndex() + 1,
                 m_day->selectedIndex() + 1);
}

// Unlike getDate, this reports a partly filled entry: an empty part comes out as 0, for month and
// day because -1 + 1 is 0.
void DateComboWidget::getYMD(int &year, int &month, int &day) const
{
    year = m_year->selectedIndex() < 0 ? 0 : m_year->popup()->selectedText().toInt();
    month = m_month->selectedIndex() + 1;
    day = m_day->selectedIndex() + 1;
}

// Hiding a picker leaves its selection alone, so getDate still returns a null date while a hidden
// picker is empty.
void DateComboWidget::setDateSelectType(DateSelectType type)
{
    const bool day = type == DayMonthYear || int(type) > 3;
    const bool month = type != YearOnly || int(type) > 3;
    const bool year = type != MonthOnly || int(type) > 3;
    m_day->setVisible(day);
    m_month->setVisible(month);
    m_year->setVisible(year);
}

void DateComboWidget::setWithEmpty(bool on)
{
    for (MultiColumnPopupButton *picker : { m_day, m_month, m_year })
        picker->setWithEmpty(on);
}

void DateComboWidget::setExpanding()
{
    for (MultiColumnPopupButton *picker : { m_day, m_month, m_year })
        picker->setSizePolicy(QSizePolicy::Expanding, picker->sizePolicy().verticalPolicy());
}

void DateComboWidget::indexChanged(int)
{
    // The length of February depends on the year, so the day is limited only once all three parts
    // are set. Going from 31 January to April, index 30 is not below 30 days and becomes 29, the
    // 30th.
    if (m_year->selectedIndex() >= 0 && m_month->selectedIndex() >= 0 && m_day->selectedIndex() >= 0) {
        const QDate first(m_year->popup()->selectedText().toInt(), m_month->selectedIndex() + 1, 1);
        // Setting the day re-enters this handler, which reports that change; this call then
        // reports its own.
        if (m_day->selectedIndex() >= first.daysInMonth())
            m_day->setSelectedIndex(first.daysInMonth() - 1);
    }
    emit dateChanged();
}
