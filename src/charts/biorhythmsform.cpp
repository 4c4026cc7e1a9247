/*
 * Builds a row of date selectors above a plot and redraws the curves whenever a date changes. The
 * constructor connects each selector's dateChanged to refreshPlot, and setBirthday calls that slot
 * directly. refreshPlot clears the plot, reads the selectors, computes one point per day with
 * biorhythmValue, labels the days through dayLabels and adds the curves. The form caches no dates
 * or results: the selectors hold the state, and dateRangeString reads them as well.
 */
#include "biorhythmsform.h"

#include "datecombowidget.h"
#include "programcolors.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "utils.h"
#include "utilsgui.h"
#include "wraprowlayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

BiorhythmsForm::BiorhythmsForm(bool standalone, QWidget *parent, const QDate &today)
    : QWidget(parent)
{
    setWindowTitle(tr("Biorhythms"));
    resize(732, 465);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);

    if (standalone) {
        centerWindowOnDesktop(this);
        // A standalone form deletes itself when closed, so it must be created with new and its
        // pointer not used afterwards.
        setAttribute(Qt::WA_DeleteOnClose);
    }

    auto *controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Birthday"), inner));
    m_birthday = new DateComboWidget(0, inner, today);
    m_birthday->setObjectName(QStringLiteral("BirthdayEdit"));
    controls->addWidget(m_birthday);
    controls->addSpacing(8);
    controls->addWidget(new QLabel(tr("Show from"), inner));
    m_firstMonth = new DateComboWidget(0, inner, today);
    m_firstMonth->setWithEmpty(false);
    m_firstMonth->setDateSelectType(DateComboWidget::MonthOnly);
    m_firstMonth->setDate(today);
    controls->addWidget(m_firstMonth);
    controls->addWidget(new QLabel(tr("to"), inner));
    m_lastMonth = new DateComboWidget(0, inner, today);
    m_lastMonth->setWithEmpty(false);
    m_lastMonth->setDateSelectType(DateComboWidget::MonthYear);
    m_lastMonth->setDate(today);
    controls->addWidget(m_lastMonth);
    controls->addStretch();
    if (standalone) {
        auto *close = new QToolButton(inner);
        close->setText(tr("Close"));
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setProperty("class", QStringLiteral("btn-danger"));
        connect(close, &QToolButton::clicked, this, &QWidget::close);
        controls->addWidget(close);
    }
    column->addLayout(controls);
    // In a narrow window (a long translation, the viewer beside the lists) the dates go on a
    // second line rather than showing parts of their months and years.
    WrapRowLayout::replace(column, controls);

    m_plot = new QPlotWidget(tr("Biorhythms"), inner);
    m_plot->showTitle(false);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_plot->showLegend(true);
    // The value range matches biorhythmValue, which swings between -100 and 100.
    auto *valueAxis = new QPlotNumericAxis(QStringLiteral("%"), -100, 100, 21, 0, 0, false);
    valueAxis->showGridLines(true);
    valueAxis->showLabels(true);
    m_plot->setYAxis(valueAxis);
    // Starts without labels; refreshPlot sets them for the chosen days.
    auto *dayAxis = new QPlotSymbolicAxis(tr("Day"), QStringList());
    dayAxis->showGridLines(true);
    dayAxis->showLabels(true);
    m_plot->setXAxis(dayAxis);
    column->addWidget(m_plot);

    // Connected only now, so that setting the first dates draws nothing.
    connect(m_birthday, &DateComboWidget::dateChanged, this, &BiorhythmsForm::refreshPlot);
    connect(m_firstMonth, &DateComboWidget::dateChanged, this, &BiorhythmsForm::refreshPlot);
    connect(m_lastMonth, &DateComboWidget::dateChanged, this, &BiorhythmsForm::refreshPlot);
}

BiorhythmsForm::~BiorhythmsForm() = default;

void BiorhythmsForm::setBirthday(const QDate &birthday)
{
    m_birthday->setDate(birthday);
    // Redraws whether or not the selector reports a change; a second redraw is harmless, as
    // refreshPlot starts by clearing the plot.
    refreshPlot();
}

double BiorhythmsForm::biorhythmValue(qint64 days, int period)
{
    // Dividing as double keeps the fraction of a cycle. With period 28, day 7 is a quarter cycle
    // and gives 100, day 21 gives -100; a day before the birthday has a negative count and
    // continues the same wave backwards.
    return 100 * std::sin(2 * M_PI * double(days) / period);
}

// Returns one entry per day, both ends included, with empty strings between the shown labels so
// that entries stay aligned with the curve points. For March to May (months = 3) the labels start
// 01, 04, 07 and run on across month ends: 31 March, then 3 April. months must not be 0, as it is
// a divisor.
QStringList BiorhythmsForm::dayLabels(const QDate &first, const QDate &last, int months)
{
    QStringList labels;
    int index = 0;
    for (QDate day = first; day <= last; day = day.addDays(1), ++index)
        labels << (index % months == 0 ? day.toString(QStringLiteral("dd")) : QString());
    return labels;
}

QString BiorhythmsForm::dateRangeString() const
{
    int firstYear = 0, m1 = 0, day = 0;
    int year = 0, m2 = 0;
    m_firstMonth->getYMD(firstYear, m1, day);
    m_lastMonth->getYMD(year, m2, day);
    // Only the last selector's year counts, as in refreshPlot; the first one supplies just its
    // month.
    return dateRangeString(m1, m2, year);
}

QString BiorhythmsForm::dateRangeString(int firstMonth, int lastMonth, int year)
{
    // The selectors count months from 1, the month names from 0.
    QString text = getMonthName(qMin(firstMonth, lastMonth) - 1);
    if (firstMonth != lastMonth)
        text += QStringLiteral(" - ") + getMonthName(qMax(firstMonth, lastMonth) - 1);
    return text + QLatin1Char(' ') + QString::number(year);
}

void BiorhythmsForm::refreshPlot()
{
    // Cleared before the dates are checked, so an invalid birthday leaves no old curves behind.
    m_plot->removeAllPlots();
    const QDate birthday = m_birthday->getDate();
    if (!birthday.isValid()) {
        m_plot->fullUpdate();
        m_plot->update();
        return;
    }
    int firstYear = 0, m1 = 0, day = 0;
    int year = 0, m2 = 0;
    m_firstMonth->getYMD(firstYear, m1, day);
    m_lastMonth->getYMD(year, m2, day);
    if (m1 < 1 || m2 < 1 || year < 1)
        return;
    // The months may be chosen in either order: 5 and 3 still give March to May, within the one
    // year.
    const QDate first(year, qMin(m1, m2), 1);
    const QDate lastMonth(year, qMax(m1, m2), 1);
    // The length is taken from the month itself, so February 2024 ends on the 29th.
    const QDate last(year, qMax(m1, m2), lastMonth.daysInMonth());
    // Counts both end months, so it is at least 1, which dayLabels needs for its remainder.
    const int months = qMax(m1, m2) - qMin(m1, m2) + 1;

    struct Cycle
    {
        const char *name;
        int period;
        QColor color;
    };
    // QT_TR_NOOP only marks the names for translation; tr() looks them up when the curves are
    // made.
    const Cycle cycles[] = { { QT_TR_NOOP("Physical cycle"), 23, ProgramColors::PRed },
                             { QT_TR_NOOP("Emotional cycle"), 28, ProgramColors::PLightGreen },
                             { QT_TR_NOOP("Intellectual cycle"), 33, ProgramColors::PLightBlue } };
    QVector<QPlotPointsArray *> series;
    for (const Cycle &cycle : cycles) {
        auto *curve
            = new QPlotPointsArray(tr(cycle.name), QPen(cycle.color, 1), QPen(Qt::black, 1, Qt::DotLine));
        curve->setPointsVisibility(false);
        series << curve;
    }
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const qint64 n = birthday.daysTo(d);
        // The count must equal the number of entries in cycles; series was filled in the same
        // order, so k picks a curve and its period together.
        for (int k = 0; k < 3; ++k)
            series[k]->addPoint(biorhythmValue(n, cycles[k].period), 0, -1, -1);
    }
    if (auto *dayAxis = dynamic_cast<QPlotSymbolicAxis *>(m_plot->getXAxis()))
        dayAxis->setMarkLabels(dayLabels(first, last, months));
    for (QPlotPointsArray *curve : series)
        m_plot->addPlot(curve);
    m_plot->fullUpdate();
    m_plot->update();
}
