#pragma once

// A calendar date entered with three drop-down pickers side by side (day, month, year), any of
// which can be hidden; "no date" is the empty entry of each picker ("DD", "MM", "YYYY").

#include <QDate>
#include <QWidget>

class MultiColumnPopupButton;

class DateComboWidget : public QWidget
{
    Q_OBJECT

public:
    // Callers may pass any number (above 3 shows all three pickers), so every int is a value.
    enum DateSelectType : int
    {
        DayMonthYear = 0,
        MonthYear = 1,
        MonthOnly = 2,
        YearOnly = 3
    };
    Q_ENUM(DateSelectType)

    // The year list runs from today's year + 2 down to firstYear (1922 for 0); today is given by
    // the caller so that the list does not depend on the clock.
    explicit DateComboWidget(unsigned firstYear, QWidget *parent = nullptr,
                             const QDate &today = QDate::currentDate());
    ~DateComboWidget() override;

    void setDate(QDate date);
    QDate getDate() const;
    void getYMD(int &year, int &month, int &day) const;
    void setDateSelectType(DateSelectType type);
    void setWithEmpty(bool on);
    void setExpanding();

    MultiColumnPopupButton *dayPicker() const { return m_day; }
    MultiColumnPopupButton *monthPicker() const { return m_month; }
    MultiColumnPopupButton *yearPicker() const { return m_year; }

    // The number of columns of the year grid for a number of years.
    static int yearColumns(int years);

signals:
    void dateChanged();

private slots:
    void indexChanged(int index);

private:
    MultiColumnPopupButton *m_day = nullptr;
    MultiColumnPopupButton *m_month = nullptr;
    MultiColumnPopupButton *m_year = nullptr;
};
