#pragma once

// A person's three biorhythm cycles (physical 23, emotional 28, intellectual 33 days) as sine
// curves in percent over a range of whole months, counted from the birthday. The curves are pure
// functions of the dates (biorhythmValue, dayLabels); the form only reads its selectors.

#include <QDate>
#include <QStringList>
#include <QWidget>

class DateComboWidget;
class QPlotWidget;

class BiorhythmsForm : public QWidget
{
    Q_OBJECT

public:
    // today: the date the month selectors start at (the clock's date by default).
    explicit BiorhythmsForm(bool standalone, QWidget *parent = nullptr,
                            const QDate &today = QDate::currentDate());
    ~BiorhythmsForm() override;

    void setBirthday(const QDate &birthday);
    QString dateRangeString() const;

    QPlotWidget *plot() const { return m_plot; }
    DateComboWidget *birthdaySelector() const { return m_birthday; }
    DateComboWidget *firstMonthSelector() const { return m_firstMonth; }
    DateComboWidget *lastMonthSelector() const { return m_lastMonth; }

    // The value of a cycle of the given period on a day n days after the birthday.
    static double biorhythmValue(qint64 days, int period);
    // Day labels of a range of days covering `months` months: "dd" on every months-th day.
    static QStringList dayLabels(const QDate &first, const QDate &last, int months);
    // The shown months as text: "Mar 2024", or "Mar - May 2024" for months 5 and 3 of 2024
    // (months 1 to 12, in either order).
    static QString dateRangeString(int firstMonth, int lastMonth, int year);

private slots:
    void refreshPlot();

private:
    QPlotWidget *m_plot = nullptr;
    DateComboWidget *m_birthday = nullptr;
    DateComboWidget *m_firstMonth = nullptr;
    DateComboWidget *m_lastMonth = nullptr;
};
