/*
 * Plots a card's energy or stress values over coloured zone bands, together with three cycle
 * curves counted from the birthday. Controls and setters change the model or a control, and their
 * signals lead to refreshPlot, which rebuilds points, marks and limits from the model's rows.
 * There are three layouts: a list with one mark per scan, a single day with 24 hours, and a date
 * range with one mark per day. Hour and list labels depend on the available width, so they are
 * fitted again when the widget is resized or shown.
 */
#include "trackerwidget.h"

#include "analysiszone.h"
#include "analysiszones.h"
#include "analysiszoneslist.h"
#include "appconfig.h"
#include "biorhythmsform.h"
#include "carditem.h"
#include "datecombowidget.h"
#include "datefilterpopup.h"
#include "experimentproperty.h"
#include "experimentpropertyitem.h"
#include "experimentpropertymodel.h"
#include "exptypesmodel.h"
#include "iconsource.h"
#include "informationlabel.h"
#include "languagemanager.h"
#include "outsidetext.h"
#include "overlaywidget.h"
#include "programcolors.h"
#include "qplotmultipointsarray.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "utils.h"
#include "wraprowlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

const char trackerAutoscaleKey[] = "tracker/autoscale";

// The cycles are drawn as plain lines, which keeps them apart from the measured values with their
// visible points.
QPlotPointsArray *makeTrackerCurve(const QString &name, const QColor &color)
{
    auto *curve = new QPlotPointsArray(name, QPen(color), QPen(Qt::black, 1, Qt::DotLine));
    curve->setPointsVisibility(false);
    curve->setLinesVisibility(true);
    return curve;
}

} // namespace

TrackerWidget::TrackerWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    m_errorLabel = new InformationLabel(this);
    m_errorLabel->setStyle(InformationLabel::ErrorStyle);
    m_errorLabel->setOpenExternalLinks(true);
    m_errorLabel->hide();
    column->addWidget(m_errorLabel);

    m_controls = new QWidget(this);
    auto *row = new QHBoxLayout(m_controls);
    // Each label stays on one line with its control when the row wraps.
    const auto group = [row](QWidget *label) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(label);
        pair->addSpacing(8);
        row->addLayout(pair);
        return pair;
    };
    QHBoxLayout *birthday = group(new QLabel(tr("Birthday"), m_controls));
    m_birthday = new DateComboWidget(0, m_controls);
    birthday->addWidget(m_birthday);
    row->addSpacing(8);
    QHBoxLayout *range = group(new QLabel(tr("Date range:"), m_controls));
    m_fromButton = new QToolButton(m_controls);
    m_fromButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_fromButton->setProperty("class", QStringLiteral("noright_radius"));
    m_toButton = new QToolButton(m_controls);
    m_toButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toButton->setProperty("class", QStringLiteral("noleft_border"));
    range->addWidget(m_fromButton);
    range->addWidget(m_toButton);
    row->addSpacing(8);
    QHBoxLayout *parameter = group(new QLabel(tr("Parameter"), m_controls));
    m_parameter = new QComboBox(m_controls);
    // The position of an entry is its meaning: refreshPlot and setShowStress take 0 as energy and
    // 1 as stress. The properties added to the model below must keep the same order.
    m_parameter->addItem(tr("Energy"));
    m_parameter->addItem(tr("Stress"));
    m_parameter->setMinimumWidth(m_parameter->fontMetrics().horizontalAdvance(QStringLiteral("0000000"))
                                 + 50);
    parameter->addWidget(m_parameter);
    row->addSpacing(8);
    m_autoscale = new QCheckBox(tr("Autoscale"), m_controls);
    // Restored before the signal is connected, since refreshPlot needs the plot and the model,
    // which do not exist yet at this point.
    m_autoscale->setChecked(AppConfig::instance()->value(QLatin1String(trackerAutoscaleKey), false).toBool());
    row->addWidget(m_autoscale);
    row->addStretch();
    // A narrow page (a small screen, long words) puts the controls on further lines rather than
    // cut the last ones at its edge.
    WrapRowLayout::replace(m_controls);
    column->addWidget(m_controls);

    m_fromPopup = new DatefilterPopup(this);
    m_fromPopup->setWithEmpty(false);
    m_fromPopup->setShowResetButton(false);
    m_toPopup = new DatefilterPopup(this);
    m_toPopup->setWithEmpty(false);
    m_toPopup->setShowResetButton(false);

    m_plot = new QPlotWidget(tr("Biorhythms"), this);
    m_plot->showTitle(false);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_plot->showLegend(true);
    m_plot->setHoverPoints(true);
    m_valueAxis = new QPlotNumericAxis(QString(), 0, 100, 11, 0, 2, false);
    m_valueAxis->showGridLines(true);
    m_valueAxis->showLabels(true);
    m_plot->setYAxis(m_valueAxis);
    m_timeAxis = new QPlotSymbolicAxis(QString(), QStringList());
    m_timeAxis->showGridLines(true);
    m_timeAxis->showLabels(true);
    m_timeAxis->alwaysShowLabels(true);
    m_plot->setXAxis(m_timeAxis);
    m_series = new QPlotMultiPointsArray(QString(), QPen(ProgramColors::PRed));
    m_series->setPointsVisibility(true);
    m_series->pointSize = 6;
    m_series->hoverable = true;
    m_plot->addPlot(m_series);
    column->addWidget(m_plot);

    m_overlay = new OverlayWidget(this);
    m_overlay->setAlpha(128);
    m_overlay->setBgColor(ProgramColors::POffWhite);
    m_overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-download.svg")));
    m_overlay->hide();

    m_model = new ExperimentPropertyModel(this);
    // The path is also the key under which refreshPlot finds the value in a scan's expValues.
    m_model->appendProperty(tr("Energy"), QStringLiteral("//*/params/common/Energy"));
    m_model->appendProperty(tr("Stress"), QStringLiteral("//*/params/common/Stress"));

    connect(m_birthday, &DateComboWidget::dateChanged, this, &TrackerWidget::refreshPlot);
    // The popups write to the model and not to the buttons; the button texts follow from the
    // model's date signals.
    connect(m_fromPopup, &DatefilterPopup::applyFilter, m_model,
            [this](int y, int m, int d) { m_model->setDateBegin(QDate(y, m, d)); });
    connect(m_toPopup, &DatefilterPopup::applyFilter, m_model,
            [this](int y, int m, int d) { m_model->setDateEnd(QDate(y, m, d)); });
    // The popup starts from the model's current date and opens at the lower left corner of its
    // button, in screen coordinates.
    connect(m_fromButton, &QToolButton::clicked, this, [this] {
        m_fromPopup->setDate(m_model->dateBegin());
        m_fromPopup->move(m_fromButton->mapToGlobal(QPoint(0, m_fromButton->height())));
        m_fromPopup->show();
    });
    connect(m_toButton, &QToolButton::clicked, this, [this] {
        m_toPopup->setDate(m_model->dateEnd());
        m_toPopup->move(m_toButton->mapToGlobal(QPoint(0, m_toButton->height())));
        m_toPopup->show();
    });
    connect(m_parameter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TrackerWidget::refreshPlot);
    connect(m_autoscale, &QCheckBox::stateChanged, this, &TrackerWidget::refreshPlot);
    connect(m_plot, &QPlotWidget::hoverPoint, this, &TrackerWidget::hoverPoint);
    connect(m_model, &ExperimentPropertyModel::loadingChanged, this, &TrackerWidget::loadingChanged);
    // Rows emptied without a fetch (no card, no parameter) must not leave the points of the rows
    // before on the plot; a fetch redraws once when its loading ends.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_model->loading())
            refreshPlot();
    });
    connect(m_model, &ExperimentPropertyModel::isErrorChanged, this, &TrackerWidget::errorChanged);
    connect(m_model, &ExperimentPropertyModel::dateBeginChanged, this, &TrackerWidget::dateChanged);
    connect(m_model, &ExperimentPropertyModel::dateEndChanged, this, &TrackerWidget::dateChanged);

    const QDate today = QDate::currentDate();
    // Both dates start as today. This comes after the connections, so the model's signals already
    // reach the widget.
    m_model->setDateRange(today, today);
    // Creates the curves without drawing.
    setShowBiorhythms(true, false);
    // Called directly so that the buttons get their texts even if setting the range emitted no
    // change.
    dateChanged();
}

// The autoscale choice is written here and not on each click, so it is saved when the widget is
// destroyed.
TrackerWidget::~TrackerWidget()
{
    AppConfig::instance()->setValue(QLatin1String(trackerAutoscaleKey), m_autoscale->isChecked());
}

void TrackerWidget::setCard(const QSharedPointer<CardItem> &card)
{
    if (!card)
        return;
    // Set before the model is touched, so a redraw caused by the model already counts the cycles
    // from this card's birthday. It is also set when the same card comes again, as its birthday
    // may have been edited.
    m_birthday->setDate(card->birthday());
    // The page hands its card over again whenever its card list loads again (the page shown
    // again, back from a scan, the list's refresh): the card's scans may have changed since. A
    // fetch under way is followed by one more, which reads them as the server holds them now.
    if (card->id() == m_model->cardId()) {
        m_model->sync();
        return;
    }
    m_model->setCardId(card->id());
}

// Changes the scans but not the birthday, so the cycle curves keep counting from the date in the
// birthday control. setCard sets both.
void TrackerWidget::setCardId(int id)
{
    m_model->setCardId(id);
}

void TrackerWidget::setExpLimit(int n)
{
    m_model->setExpLimit(n);
}

// Hands the model two null dates. The loops over days test for a valid date and make no step when
// the range begins with a null one.
void TrackerWidget::resetDate()
{
    m_model->setDateRange(QDate(), QDate());
}

void TrackerWidget::setExperimentType(ExperimentTypes::Type type, bool set, bool clearall)
{
    m_model->setExperimentType(type, set, clearall);
}

// Goes through the combo box, so the control shows the choice and its index signal causes the
// redraw. If the index is already right, nothing is redrawn.
void TrackerWidget::setShowStress(bool on)
{
    m_parameter->setCurrentIndex(on ? 1 : 0);
}

void TrackerWidget::setShowControls(bool on)
{
    m_controls->setVisible(on);
}

void TrackerWidget::setListExperimentsMode(bool on)
{
    // The mode is stored first, so that a redraw caused by the new sort order already uses it.
    // refreshPlot walks the list backwards, which puts the last row of the descending order at the
    // left.
    m_listMode = on;
    m_model->setSortOrder(on ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TrackerWidget::setShowLegend(bool on)
{
    m_plot->showLegend(on);
    refreshPlot();
}

void TrackerWidget::createBiorhythms()
{
    m_physical = makeTrackerCurve(tr("Physical cycle"), ProgramColors::POrange);
    m_emotional = makeTrackerCurve(tr("Emotional cycle"), ProgramColors::PLightGreen);
    m_intellectual = makeTrackerCurve(tr("Intellectual cycle"), ProgramColors::PLightBlue);
    m_plot->addPlot(m_physical);
    m_plot->addPlot(m_emotional);
    m_plot->addPlot(m_intellectual);
}

// The curve pointers also tell whether the curves are in the plot: they are null when they are
// not. A repeated call therefore neither adds the curves twice nor removes them twice.
void TrackerWidget::setShowBiorhythms(bool show, bool refresh)
{
    if (show && !m_physical) {
        createBiorhythms();
    } else if (!show && m_physical) {
        m_plot->removePlot(m_physical);
        m_plot->removePlot(m_emotional);
        m_plot->removePlot(m_intellectual);
        // Cleared so that refreshPlot skips the removed curves and a later call creates new ones.
        m_physical = m_emotional = m_intellectual = nullptr;
    }
    m_showBiorhythms = show;
    if (refresh)
        refreshPlot();
}

// Appends to values and maps in step, so that entry i of both belongs to the same scan. A scan
// without a value for this path is left out, and a span without scans leaves both as they were.
void TrackerWidget::getValuesForDate(const QDateTime &from, const QDateTime &to, const QString &path,
                                     QVector<double> &values, QVector<QMap<QString, QVariant>> &maps) const
{
    // created() is dt in local time, so comparing seconds since the epoch is the same test
    // without a time-zone conversion per row and day.
    const qint64 first = from.toSecsSinceEpoch();
    const qint64 last = to.toSecsSinceEpoch();
    for (int i = 0; i < m_model->getCount(); ++i) {
        const ExperimentPropertyItem *item = m_model->get(i);
        const qint64 t = item->dt();
        // The start belongs to the span and the end does not: a scan at exactly 13:00 counts for
        // the hour from 13 and not for the one from 12, so no scan is drawn twice.
        if (t < first || t >= last)
            continue;
        const QVariantMap expValues = item->expValues();
        const auto found = expValues.constFind(path);
        if (found == expValues.constEnd())
            continue;
        values.append(found->toDouble());
        maps.append(item->getValues());
    }
}

void TrackerWidget::paintTo(QPainter &painter, const QRect &rect)
{
    m_plot->paintTo(painter, rect, false);
}

// Returns the bands and reports the lowest and highest zone edge through the two pointers, which
// must not be null. For a null or empty set the bands are empty and the minimum stays above the
// maximum.
QVector<QPlotTypifiedZone> TrackerWidget::zoneBands(const AnalysisZones *set, double *zoneMin,
                                                    double *zoneMax)
{
    QVector<QPlotTypifiedZone> bands;
    *zoneMin = std::numeric_limits<double>::max();
    *zoneMax = -std::numeric_limits<double>::max();
    if (!set)
        return bands;
    // The colour is taken by value, so making it half transparent does not alter the zone's own
    // colour.
    auto band = [&bands](double from, double to, const QString &name, QColor color) {
        color.setAlpha(128);
        bands.append(QPlotTypifiedZone(from, to, QPlotZoneType(name, color, Qt::white)));
    };
    for (const AnalysisZone *z : set->zones()) {
        // The width of the sub-zone just decides whether there is one; where it starts comes from
        // subZonePos.
        if (std::fabs(z->subZoneWidth()) <= 1e-12) {
            band(z->min(), z->max(), z->name(), z->zoneColor());
        } else {
            // subZonePos is a fraction of the zone. For a zone from 20 to 60 with 0.25 the split
            // is at 30, giving one band from 20 to 30 and another from 30 to 60.
            const double split = z->min() + (z->max() - z->min()) * z->subZonePos();
            band(z->min(), split, z->name(), z->zoneColor());
            band(split, z->max(), z->name(), z->subZoneColor());
        }
        *zoneMin = qMin(*zoneMin, z->min());
        *zoneMax = qMax(*zoneMax, z->max());
    }
    return bands;
}

QStringList TrackerWidget::dayLabels(const QDate &begin, const QDate &end, bool *gridLines)
{
    QStringList labels;
    // The difference does not count the first day, so up to 32 day numbers are shown: 1 January to
    // 1 February is 31 days apart and still daily.
    const bool daily = begin.daysTo(end) <= 31;
    *gridLines = daily;
    int lastMonth = 0;
    // Every day gets an entry, if need be an empty one, so that marks and points stay aligned. The
    // validity test matters for a null begin date: adding days to it gives a null date again, and
    // the loop would not end.
    for (QDate d = begin; d.isValid() && d <= end; d = d.addDays(1)) {
        if (daily) {
            // In longer ranges the month name stands at the 15th. From 20 January to 10 March only
            // February is named, because no other 15th lies in the range.
            labels << d.toString(QStringLiteral("dd"));
        } else if (d.day() == 15 && d.month() != lastMonth) {
            labels << getMonthName(d.month() - 1);
            lastMonth = d.month();
        } else {
            labels << QString();
        }
    }
    return labels;
}

QPair<double, double> TrackerWidget::valueLimits(bool autoscale, bool stress, double smallest, double largest,
                                                 double zoneMin, double zoneMax)
{
    // A smallest value above the largest is how refreshPlot's start values look when no scan was
    // found; the axis then spans the zones, as it does without autoscale.
    if (!autoscale || smallest > largest)
        return { zoneMin, zoneMax };
    double lower = 0, upper = 0;
    // Stress is rounded outwards to whole numbers and energy to tens: stress from 2.3 to 4.1 gives
    // 2 to 5, energy from 43 to 67 gives 40 to 70.
    if (stress) {
        lower = std::floor(smallest);
        upper = std::ceil(largest);
    } else {
        lower = std::floor(smallest / 10) * 10;
        upper = std::ceil(largest / 10) * 10;
    }
    // The rounded limits are cut to the zones, so autoscale can narrow the axis but not widen it
    // beyond them.
    return { qMax(zoneMin, lower), qMin(zoneMax, upper) };
}

// Shifts a cycle value so that -100 lands on 0, 0 on the amplitude and 100 on twice the amplitude.
// With an amplitude of 50 these are 0, 50 and 100.
double TrackerWidget::biorhythmPoint(qint64 days, int period, double amplitude)
{
    return (BiorhythmsForm::biorhythmValue(days, period) / 100 + 1) * amplitude;
}

QString TrackerWidget::listLabel(qint64 time, int room, const QFontMetrics &metrics)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time).toLocalTime();
    const QString formats[]
        = { QStringLiteral("yyyy-MM-dd hh:mm"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM-dd") };
    // Tried from the longest to the shortest. The last one is returned even when it does not fit,
    // so a label is never empty for lack of room.
    for (const QString &format : formats) {
        const QString text = local.toString(format);
        if (metrics.horizontalAdvance(text) < room)
            return text;
    }
    return local.toString(formats[2]);
}

// Gives the pixels per mark, rounded down, or -1 when they cannot be measured. On -1 fitListLabels
// keeps the labels it finds and hourLabels names every hour.
int TrackerWidget::labelRoom(int count) const
{
    // Hidden, the plot has no size of its own yet; it is fitted when it is shown (resized).
    if (!isVisible() || count <= 0)
        return -1;
    // The frame of the last drawing gives the room the value scale takes; before the first one it
    // is estimated.
    const QRect area = m_plot->plotArea();
    const int scale
        = area.width() > 0 ? m_plot->width() - area.width() : 8 * fontMetrics().averageCharWidth();
    const int width = m_plot->width() - scale;
    return width > 0 ? width / count : -1;
}

void TrackerWidget::fitListLabels()
{
    // The times must match the marks one for one. Otherwise the axis still holds another layout,
    // and its labels would be replaced by wrong ones.
    if (m_listTimes.isEmpty() || m_listTimes.size() != m_timeAxis->getMarksNumber())
        return;
    const int cell = labelRoom(m_listTimes.size());
    if (cell < 0)
        return;
    // A label a little narrower than its cell keeps a gap to the next one.
    const QFontMetrics metrics = labelMetrics();
    const int room = cell - metrics.averageCharWidth();
    QStringList labels;
    for (qint64 time : qAsConst(m_listTimes))
        labels << listLabel(time, room, metrics);
    m_timeAxis->setMarkLabels(labels);
}

// Returns 24 entries whatever the room, because the axis needs a mark for each hour; hours that do
// not fit are emptied and not removed.
QStringList TrackerWidget::hourLabels(int cell, const QFontMetrics &metrics, int gap)
{
    QStringList labels;
    for (int h = 0; h < 24; ++h)
        labels << QTime(h, 0).toString(QStringLiteral("hh:mm"));
    if (cell < 0)
        return labels;
    int widest = 0;
    for (const QString &label : qAsConst(labels))
        widest = qMax(widest, metrics.horizontalAdvance(label));
    // Every hour, every second, third ... hour, the first step whose labels keep a gap between them;
    // the hours between stay unnamed (their grid lines still show them).
    int step = 1;
    // The steps all divide 24, so the named hours are evenly spread over the day. With labels 30
    // wide, a gap of 6 and cells of 25, one cell is too narrow but two give 50, so every second
    // hour is named. If even 12 cells are too few, step 12 is used all the same.
    for (int each : { 1, 2, 3, 4, 6, 12 }) {
        step = each;
        if (widest + gap <= each * cell)
            break;
    }
    for (int h = 0; h < 24; ++h)
        if (h % step != 0)
            labels[h].clear();
    return labels;
}

void TrackerWidget::fitHourLabels()
{
    // Any other number of marks means that the axis does not show the hours now.
    if (m_timeAxis->getMarksNumber() != 24)
        return;
    const QFontMetrics metrics = labelMetrics();
    m_timeAxis->setMarkLabels(hourLabels(labelRoom(24), metrics, metrics.averageCharWidth()));
}

void TrackerWidget::fitTimeLabels()
{
    if (m_listMode)
        fitListLabels();
    else if (m_model->isDay())
        fitHourLabels();
}

// Measures with the plot's own font, which may differ from this widget's; otherwise the labels
// would be fitted to the wrong width.
QFontMetrics TrackerWidget::labelMetrics() const
{
    return QFontMetrics(m_plot->textFont(), m_plot);
}

void TrackerWidget::refitTimeLabels()
{
    // A date range has no labels that depend on the width, so it needs no new drawing here.
    if (!m_listMode && !m_model->isDay())
        return;
    fitTimeLabels();
    m_plot->fullUpdate();
    m_plot->update();
}

void TrackerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refitTimeLabels();
}

void TrackerWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A size given while hidden reached resizeEvent before the tracker counted as visible, when
    // the room could not be measured yet.
    refitTimeLabels();
}

void TrackerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The range's dates and the month names follow the program's language.
    if (event->type() == QEvent::LanguageChange) {
        dateChanged();
        refreshPlot();
    }
}

// Draws everything anew from the rows the model holds and fetches nothing. The zones come first
// because the cycle amplitude and the limits need their edges, and the limits come last because
// they need the values gathered on the way. Each layout adds as many points as labels, in the same
// order.
void TrackerWidget::refreshPlot()
{
    // An empty selection has index -1, which is treated as energy.
    const int index = qMax(0, m_parameter->currentIndex());
    const QString path = m_model->propertyName(index)->path();
    const bool stress = index != 0;

    QPen pen(stress ? ProgramColors::PDarkBlue : ProgramColors::PRed, 2, Qt::SolidLine, Qt::SquareCap,
             Qt::BevelJoin);
    m_series->setPen(pen);
    m_series->setName(m_parameter->currentText());

    AnalysisZonesList *zones = AnalysisZonesList::instance();
    double zoneMin = 0, zoneMax = 0;
    m_valueAxis->zones = zoneBands(stress ? zones->stress() : zones->energy(), &zoneMin, &zoneMax);

    const bool curves = m_showBiorhythms && m_physical;
    if (curves) {
        m_physical->clear();
        m_emotional->clear();
        m_intellectual->clear();
    }
    m_series->clear();
    m_listTimes.clear();
    QStringList labels;
    // The start values are the wrong way round on purpose: the first value replaces both, and if
    // they stay so, valueLimits knows that there was none.
    double smallest = std::numeric_limits<double>::max();
    double largest = -std::numeric_limits<double>::max();
    auto widen = [&](const QVector<double> &values) {
        for (double v : values) {
            smallest = qMin(smallest, v);
            largest = qMax(largest, v);
        }
    };

    if (m_listMode) {
        for (int i = m_model->getCount() - 1; i >= 0; --i) {
            const ExperimentPropertyItem *item = m_model->get(i);
            const QVariantMap expValues = item->expValues();
            const auto found = expValues.constFind(path);
            // A scan without this value gets no point, label or time, which keeps the three lists
            // equally long.
            if (found == expValues.constEnd())
                continue;
            const QVector<double> values { found->toDouble() };
            m_series->addPoint(values, { item->getValues() });
            labels << formatExpTimes(item->dt(), 0, false);
            m_listTimes.append(item->dt());
            widen(values);
        }
        m_timeAxis->showGridLines(true);
    } else if (m_model->isDay()) {
        const QDate day = m_model->dateBegin();
        for (int h = 0; h < 24; ++h) {
            const QDateTime from(day, QTime(h, 0));
            QVector<double> values;
            QVector<QMap<QString, QVariant>> maps;
            getValuesForDate(from, from.addSecs(3600), path, values, maps);
            // An hour without scans still adds an empty point, so that the position of a point
            // remains its hour.
            m_series->addPoint(values, maps);
            widen(values);
        }
        const QFontMetrics metrics = labelMetrics();
        labels = hourLabels(labelRoom(24), metrics, metrics.averageCharWidth());
        m_timeAxis->showGridLines(true);
    } else {
        const QDate begin = m_model->dateBegin();
        const QDate end = m_model->dateEnd();
        bool gridLines = true;
        labels = dayLabels(begin, end, &gridLines);
        const QDate birthday = m_birthday->getDate();
        // Half the height of the zones, so that a cycle value of 100 reaches their full height.
        const double amplitude = (zoneMax - zoneMin) * 0.5;
        for (QDate d = begin; d.isValid() && d <= end; d = d.addDays(1)) {
            QVector<double> values;
            QVector<QMap<QString, QVariant>> maps;
            // The end is the next midnight and not 24 hours later, so a day on which the clock
            // changes is still covered exactly.
            getValuesForDate(QDateTime(d, QTime(0, 0)), QDateTime(d.addDays(1), QTime(0, 0)), path, values,
                             maps);
            m_series->addPoint(values, maps);
            widen(values);
            // Without a valid birthday the curves stay empty. They are filled in this layout
            // alone; the list and the single day leave them cleared.
            if (curves && birthday.isValid()) {
                const qint64 n = birthday.daysTo(d);
                // The cycles last 23, 28 and 33 days, and n counts the days since birth.
                m_physical->addPoint(biorhythmPoint(n, 23, amplitude), 0, -1, -1);
                m_emotional->addPoint(biorhythmPoint(n, 28, amplitude), 0, -1, -1);
                m_intellectual->addPoint(biorhythmPoint(n, 33, amplitude), 0, -1, -1);
            }
        }
        m_timeAxis->showGridLines(gridLines);
    }
    // The labels must be on the axis before fitListLabels runs, because it compares their number
    // with the list of times.
    m_timeAxis->setMarkLabels(labels);
    if (m_listMode)
        fitListLabels();

    const QPair<double, double> limits
        = valueLimits(m_autoscale->isChecked(), stress, smallest, largest, zoneMin, zoneMax);
    m_valueAxis->setLimits(limits.first, limits.second);
    m_plot->fullUpdate();
    m_plot->update();
}

// Drawing waits for the end of the loading. Model resets during it are ignored by the handler in
// the constructor, so a fetch leads to one redraw from here.
void TrackerWidget::loadingChanged()
{
    if (m_model->loading()) {
        m_overlay->show();
        return;
    }
    m_overlay->hide();
    refreshPlot();
}

void TrackerWidget::errorChanged()
{
    if (m_model->isError()) {
        m_errorLabel->setText(m_model->errorString());
        m_errorLabel->show();
    } else {
        m_errorLabel->hide();
    }
}

QString TrackerWidget::hoverText(const PlotValue &value) const
{
    bool ok = false;
    // A missing or unreadable type falls back to 0, so the tooltip still gets an icon and a name.
    int kind = value.data.value(QStringLiteral("exptype")).toInt(&ok);
    if (!ok)
        kind = 0;
    // The note is shown as its plain text (the editor's rich text reduced to its text), escaped
    // for the tooltip.
    QString comments = noteToHtml(value.data.value(QStringLiteral("comments")).toString(), 200);
    // The line breaks go in only with a note, so a scan without one leaves no blank space below
    // the value.
    if (!comments.isEmpty())
        comments.prepend(QStringLiteral("<br><br>"));
    const quint64 dt = value.data.value(QStringLiteral("dt")).toULongLong();
    const quint64 length = value.data.value(QStringLiteral("length")).toULongLong();
    // All texts go into one arg call, which replaces the markers in a single pass. With chained
    // calls, a percent sign followed by a digit in a name or note would be taken for a marker.
    return QStringLiteral(
               "<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\" width=\"100\"><tr><td><img "
               "src=\"%1\" width=\"16\" height=\"16\" border=\"0\" /></td><td style=\"white-space: "
               "nowrap\"><b style=\"font-size: 12px\">%2</b><br>%3<br><br>%4: %5%6</td></tr></table>")
        .arg(IconSource::instance()->path(kind),
             ExpTypesModel::instance()->getExpName(ExperimentTypes::Type(kind)).toHtmlEscaped(),
             formatExpTimes(qint64(dt), length, false), m_parameter->currentText(),
             QString::number(value.value, 'f', 2), comments);
}

void TrackerWidget::hoverPoint(PlotValue v, const QPlotBase *plot)
{
    // No plot means that the mouse has left the points; showing an empty text hides the tooltip.
    if (!plot) {
        QToolTip::showText(QPoint(), QString());
        return;
    }
    QToolTip::showText(QCursor::pos(), hoverText(v), this);
}

void TrackerWidget::dateChanged()
{
    // In the program's language, whatever the system's locale.
    const QLocale locale = LanguageManager::chosenLocale();
    m_fromButton->setText(locale.toString(m_model->dateBegin(), QLocale::ShortFormat));
    m_toButton->setText(locale.toString(m_model->dateEnd(), QLocale::ShortFormat));
}
