/*
 * Draws energies as bars over coloured zones, with names on one axis and energy on the other.
 * addValues() and addLRValues() replace whatever is shown, while addNewPlot() adds a series beside
 * the present ones. Each of them sizes the energy axis through setTop(), which moves the axis end,
 * the marks and the last zone together. Plated series note where their labels went while painting,
 * and valueLabelRects() collects these places afterwards.
 */
#include "energybalanceplot.h"

#include "colorcontrast.h"
#include "drawingutils.h"
#include "programcolors.h"
#include "qplotgradienthistogram.h"
#include "qplothistogram.h"
#include "qplotnumericaxis.h"
#include "qplotsymbolicaxis.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The values of one scan among several: the zones under them have all kinds of colours, and the
// scan's colour on them may not read (orange on the green zone), so each value stands on a plate
// of the scan's colour. The frame clips its items to the plot area: a value with no room above
// its bar goes inside the bar's top.
class PlatedValuesHistogram : public QPlotHistogram
{
public:
    // One colour serves as outline and fill; draw() reads it back from the brush as the colour of
    // the plates.
    PlatedValuesHistogram(const QString &name, const QColor &color)
        : QPlotHistogram(name, QPen(color), QBrush(color), QPlotHistogram::AlignAuto)
    {
    }

    // Lets the base class paint the bars without values, then paints the plates over them. The
    // labels are cleared first, so a paint that shows no values also leaves no old rectangles
    // behind.
    void draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions, QRect area,
              int sameTypeCount, int sameTypeIndex) override
    {
        m_labels.clear();
        const bool values = needToShowValues();
        // Switched off only for the base call, which would otherwise print its own values as well;
        // the saved setting is put back right after, so the next paint still finds it.
        showValues(false);
        QPlotHistogram::draw(painter, xAxis, yAxis, axisPositions, area, sameTypeCount, sameTypeIndex);
        showValues(values);
        if (!values || !xAxis || !yAxis)
            return;
        const QFontMetrics metrics = painter.fontMetrics();
        const QColor plate = m_brush.color();
        const QColor ink = readableTextColor(plate, {});
        painter.save();
        const int categories = xAxis->getMarksNumber();
        // Points beyond the last category have no mark on the axis and get no label.
        for (int i = 0; i < points().size() && i < categories; ++i) {
            const PlotValue &v = points()[i];
            // Skips points that hold the null value (compared with a tolerance, as it is a
            // double), have no bar rectangle, or lie wholly outside the plot area.
            if (std::fabs(v.value - c_NULL_VALUE) <= 1e-12 || v.rect.isNull() || !area.intersects(v.rect))
                continue;
            const QString text = getValueStringRepr(v, getValueFormat(), yAxis->getValuePrecision());
            // The extra 4 and 2 pixels are the plate's border, 2 on the left and right and 1 above
            // and below; the text offsets further down must match them.
            const QSize size = getFontSize(metrics, text) + QSize(4, 2);
            // QRect::right() is the last pixel inside, so left + right + 1 is twice the bar's
            // centre. A bar from 10 to 29 with a label 14 wide gives (40 - 14) / 2 = 13, and the
            // label covers 13 to 26.
            const int x = (v.rect.left() + v.rect.right() + 1 - size.width()) / 2;
            // The label normally ends 2 pixels above the bar. With a bar top of 100 and a label 14
            // high, it starts at 84; if the area begins at 90, it starts at 102 instead, inside
            // the bar.
            int top = v.rect.top() - 2 - size.height();
            if (top < area.top())
                top = v.rect.top() + 2;
            QRect label(QPoint(x, top), size);
            // Pushes the label back into the area sideways, then vertically. The outer max() wins
            // if the label is larger than the area, so its left and top edges stay visible and the
            // far side sticks out.
            label.moveLeft(std::max(area.left(), std::min(label.left(), area.right() + 1 - label.width())));
            label.moveTop(std::max(area.top(), std::min(label.top(), area.bottom() + 1 - label.height())));
            painter.setPen(Qt::NoPen);
            painter.setBrush(plate);
            painter.drawRect(label);
            painter.setPen(ink);
            drawCenteredText(painter, label.left() + 2, label.top() + 1, label.width() - 4, text);
            m_labels.append(label);
        }
        painter.restore();
    }

    const QVector<QRect> &labels() const { return m_labels; }

private:
    // Refilled by each draw(), in the order of the points; points that were skipped have no entry,
    // so an index here need not be a point's index.
    QVector<QRect> m_labels;
};

} // namespace

EnergyBalancePlot::EnergyBalancePlot(QWidget *parent)
    : QPlotWidget(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showLegend(true);
    m_categoryAxis = new QPlotSymbolicAxis(tr("Organ"), QStringList());
    m_categoryAxis->showGridLines(true);
    m_categoryAxis->showLabels(true);
    setXAxis(m_categoryAxis);
    // The range of 0 to 10 matches the zones appended below and holds until the first call of
    // setTop().
    m_energyAxis
        = new QPlotNumericAxis(QStringLiteral("%1, %2").arg(tr("Energy"), tr("J")), 0, 10, 11, 4, 1, false);
    m_energyAxis->showGridLines(true);
    m_energyAxis->showLabels(true);
    appendEnergyZones(m_energyAxis, 128);
    setYAxis(m_energyAxis);
}

// Static, so other charts can put the same zones on their own axes. QT_TRANSLATE_NOOP only marks
// the names for translation; the lookup happens in the loop, in the language installed at the time
// of the call.
void EnergyBalancePlot::appendEnergyZones(QPlotNumericAxis *axis, int alpha)
{
    struct Band
    {
        const char *name;
        const char *disambiguation;
        double from, to;
        QColor color;
    };
    // Each band starts where the one before ends. The open-ended band must stay last, because
    // setTop() stretches the last zone to the end of the axis.
    const Band bands[] = {
        { QT_TRANSLATE_NOOP("EnergyBalancePlot", "Very low"), nullptr, 0, 2, ZoneColors::ZRed },
        { QT_TRANSLATE_NOOP("EnergyBalancePlot", "Low"), nullptr, 2, 4, ZoneColors::ZLightRed },
        { QT_TRANSLATE_NOOP("EnergyBalancePlot", "Normal"), "Organs", 4, 6, ZoneColors::ZGreen },
        { QT_TRANSLATE_NOOP("EnergyBalancePlot", "High"), "Organs", 6, 8, ZoneColors::ZYellow },
        { QT_TRANSLATE_NOOP("EnergyBalancePlot", "Very high"), "Organs", 8, 10, ZoneColors::ZDarkYellow },
    };
    for (const Band &band : bands) {
        QColor background = band.color;
        background.setAlpha(alpha);
        axis->zones.append(QPlotTypifiedZone(
            band.from, band.to,
            QPlotZoneType(QCoreApplication::translate("EnergyBalancePlot", band.name, band.disambiguation),
                          background, Qt::white)));
    }
}

void EnergyBalancePlot::setShowXLabels(bool on)
{
    m_categoryAxis->showLabels(on);
}

void EnergyBalancePlot::setAlwaysShowXLabels(bool on)
{
    m_categoryAxis->alwaysShowLabels(on);
}

// Changes the series already in the plot; m_showValues keeps the choice for those that addSeries()
// creates later.
void EnergyBalancePlot::setShowValues(bool on)
{
    if (on == m_showValues)
        return;
    m_showValues = on;
    for (int i = 0; i < getPlotsNumber(); ++i)
        getPlot(i)->showValues(on);
    fullUpdate();
}

QString EnergyBalancePlot::xAxisTitle() const
{
    return m_categoryAxis->getName();
}

void EnergyBalancePlot::setXAxisTitle(const QString &title)
{
    m_categoryAxis->setName(title);
}

QString EnergyBalancePlot::yAxisTitle() const
{
    return m_energyAxis->getName();
}

void EnergyBalancePlot::setYAxisTitle(const QString &title)
{
    m_energyAxis->setName(title);
}

void EnergyBalancePlot::setMarkLabels(const QStringList &labels)
{
    m_categoryAxis->setMarkLabels(labels);
}

// Expects a whole number, as both callers pass a ceiling: the mark count then puts a mark at every
// half. A top of 12 gives 25 marks and a last zone from 8 to 12.
void EnergyBalancePlot::setTop(double top)
{
    m_energyAxis->setEnd(top);
    m_energyAxis->setMarksNumber(int(2 * top + 1));
    if (!m_energyAxis->zones.isEmpty()) {
        QPlotTypifiedZone last = m_energyAxis->zones.last();
        last.zone.to = top;
        m_energyAxis->zones.last() = last;
    }
}

// Creates a series with one bar per value, in the order of the axis labels, and adapts the axis to
// it. With `growOnly` the axis may rise but not fall, so series already shown still fit.
void EnergyBalancePlot::addSeries(const QVector<double> &values, const QColor &color, bool growOnly,
                                  bool plated)
{
    auto *series = plated
        ? new PlatedValuesHistogram(tr("energy"), color)
        : new QPlotHistogram(tr("energy"), QPen(color), QBrush(color), QPlotHistogram::AlignAuto);
    series->setAlwaysAboveValues(true);
    series->showValues(m_showValues);
    series->setValueFormat(QStringLiteral("%.2f"));
    double largest = 0;
    for (double value : values) {
        series->addPoint(value);
        largest = std::max(largest, value);
    }
    const double top = std::ceil(largest);
    // A largest value of 5.2 asks for a top of 6. On an axis ending at 7 that changes nothing with
    // `growOnly`, but lowers the end to 6 without it.
    if (!growOnly || top > m_energyAxis->getEnd())
        setTop(top);
    addPlot(series);
}

// Starts afresh: old series and labels go, and the axis end follows the new values down as well as
// up.
void EnergyBalancePlot::addValues(const QStringList &labels, const QVector<double> &values)
{
    removeAllPlots();
    m_categoryAxis->setMarkLabels(labels);
    addSeries(values, ProgramColors::PLightBlue, false, false);
    // New labels may need another room below the bars.
    fullUpdate();
}

// Keeps the present series and mark labels, so the values must follow the same order of names as
// those labels.
void EnergyBalancePlot::addNewPlot(const QVector<double> &values, const QColor &color)
{
    addSeries(values, color, true, true);
}

// The cast picks out the plated series and passes over plain and gradient ones. The result runs
// series by series and is empty before the first paint.
QVector<QRect> EnergyBalancePlot::valueLabelRects() const
{
    QVector<QRect> rects;
    for (int i = 0; i < getPlotsNumber(); ++i)
        if (const auto *series = dynamic_cast<const PlatedValuesHistogram *>(getPlot(i)))
            rects += series->labels();
    return rects;
}

// Fills two series in step, so that left and right bars of one organ share a category. The labels
// must be in the order of the values.
void EnergyBalancePlot::addLRValues(const QStringList &labels, const QVector<EnergyBalanceValue> &values)
{
    removeAllPlots();
    m_categoryAxis->setMarkLabels(labels);
    auto *left = new QPlotGradientHistogram(tr("left"), ProgramColors::POrange,
                                            ProgramColors::POrange.darker(200), QPlotHistogram::AlignAuto);
    auto *right
        = new QPlotGradientHistogram(tr("right"), ProgramColors::PLightBlue,
                                     ProgramColors::PLightBlue.darker(200), QPlotHistogram::AlignAuto);
    QColor fadedLeft = ProgramColors::POrange;
    fadedLeft.setAlpha(64);
    QColor fadedRight = ProgramColors::PLightBlue;
    fadedRight.setAlpha(64);
    double largest = 0;
    for (const EnergyBalanceValue &value : values) {
        // From a balance of 80 on, both bars get the faded colour (alpha 64 of 255, about a
        // quarter), which lets the unbalanced organs stand out. Below that, say at 79.9, an
        // invalid QColor is passed, meaning no colour of the point's own.
        const bool balanced = value.balance >= 80;
        left->addPoint(value.left, balanced ? fadedLeft : QColor());
        right->addPoint(value.right, balanced ? fadedRight : QColor());
        // The larger side counts, since both series share one axis: 6.2 left and 7.4 right give a
        // top of 8.
        largest = std::max({ largest, value.left, value.right });
    }
    setTop(std::ceil(largest));
    addPlot(left);
    addPlot(right);
    fullUpdate();
}
