/*
 * Builds a column of zone bars, each with its own reference zones and scale step, and feeds one
 * scan to them as a row per bar. The order of m_bars gives each bar its index, and m_visibleFlags
 * is kept in step with it. load adds the rows, hides the later bars when they stay at their
 * minimum and then recalculates. Sizing and picture output both go through takesPart, so the
 * height worked out for a report and the picture drawn for it cover the same bars.
 */
#include "sebcontainerwidget.h"

#include "analysisparams.h"
#include "analysiszoneslist.h"
#include "datafile.h"
#include "drawingutils.h"
#include "hzonesbarwidget.h"
#include "legendwidget.h"
#include "utilsgui.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QScrollArea>
#include <QSplitter>

#include <functional>

namespace {

// The step callback gets the zone's width, so zones of one set can have different scale steps.
// Without a set the bar keeps its title and gets no zones.
void addZoneSet(HZonesBarWidget *bar, const AnalysisZones *zones, const std::function<double(double)> &step)
{
    if (!zones)
        return;
    bar->setTitle(zones->name());
    for (const AnalysisZone *zone : zones->zones())
        bar->addZone(zone, step(zone->max() - zone->min()));
}

} // namespace

SEBContainerWidget::SEBContainerWidget(bool fullEnergy, QWidget *parent)
    : QWidget(parent)
    , m_barStress(new HZonesBarWidget(this))
    , m_barEnergy(new HZonesBarWidget(this))
    , m_barDisbalance(new HZonesBarWidget(this))
    , m_barResilience(new HZonesBarWidget(this))
    , m_barEnergyReserve(new HZonesBarWidget(this))
    , m_visibleFlags(5, true)
{
    // This order fixes the indexes used by addValue, setVisibleWidget and takesPart: 0 and 1 are
    // stress and energy, 2 to 4 the bars that may hide.
    m_bars = { m_barStress, m_barEnergy, m_barDisbalance, m_barResilience, m_barEnergyReserve };
    const AnalysisZonesList *list = AnalysisZonesList::instance();
    addZoneSet(m_barStress, list->stress(), [](double range) { return range > 1 ? 1.0 : 0.5; });
    if (fullEnergy)
        addZoneSet(m_barEnergy, list->energy(), [](double) { return 10.0; });
    else
        addZoneSet(m_barEnergy, list->energyOne(), [](double) { return 1.0; });
    // A zone 3 wide is stepped by 0.5, one 1.5 wide by 0.85 and one 1 wide by 0.4.
    addZoneSet(m_barDisbalance, list->organsDisbalanceDomination(),
               [](double range) { return range > 2 ? 0.5 : (range > 1 ? 0.85 : 0.4); });
    m_barDisbalance->setAbsValues(true);
    m_barDisbalance->setAbsPosZoneValues(true);
    m_barDisbalance->setShowZoneInTitle(false);
    m_barDisbalance->setDrawZeroLine(true);
    addZoneSet(m_barResilience, list->resilience(), [](double) { return 10.0; });
    addZoneSet(m_barEnergyReserve, list->energyReserve(), [](double) { return 10.0; });

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        layout->addWidget(bar);
    layout->addStretch();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    calcAll();
}

// Returns the column, though it is the scroll area or the splitter around it that goes into the
// parent's layout. A negative index appends, and a parent without a layout leaves the placing to
// the caller.
SEBContainerWidget *SEBContainerWidget::createSEBContainerWidget(QWidget *parent, bool withLegend, int index)
{
    auto *column = new SEBContainerWidget(true, parent);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(column);
    QWidget *placed = scroll;
    if (withLegend) {
        auto *splitter = new QSplitter(parent);
        splitter->addWidget(scroll);
        LegendWidget *legend = nullptr;
        splitter->addWidget(LegendWidget::createLegendWidget(&legend));
        for (HZonesBarWidget *bar : qAsConst(column->m_bars))
            bar->setLegendWidget(legend);
        decorateSplitter(splitter);
        splitter->setSizes({ 1000, 200 });
        placed = splitter;
    }
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (layout) {
        if (index < 0)
            layout->addWidget(placed);
        else if (auto *box = qobject_cast<QBoxLayout *>(layout))
            box->insertWidget(index, placed);
    }
    return column;
}

bool SEBContainerWidget::load(const DataFile *file, const QString &name, bool after, int colour)
{
    const AnalysisParams *r = file ? file->analysisParams(after) : nullptr;
    if (!r || !r->loaded())
        return false;
    const QString comments = file->comments();
    m_barStress->addValue(name, r->stress(), comments, QColor(), colour);
    m_barEnergy->addValue(name, r->energy(), comments, QColor(), colour);
    // The left figure goes in negated, so two positive figures span zero: 1.2 left and 0.8 right
    // become -1.2 and 0.8.
    m_barDisbalance->addDoubleValue(name, -r->leftBalanceEnergyDomination(),
                                    r->rightBalanceEnergyDomination(), comments, QColor(), QColor(), colour);
    m_barDisbalance->setLastValueSuffix(QCoreApplication::translate("SEBContainerWidget", "L", "Side"),
                                        QCoreApplication::translate("SEBContainerWidget", "R", "Side"));
    m_barResilience->addValue(name, r->resilience(), comments, QColor(), colour);
    m_barEnergyReserve->addValue(name, r->energyReserve(), comments, QColor(), colour);
    // Decided anew on each successful load, replacing a visibility set earlier for these three
    // bars.
    for (int i = 2; i < 5; ++i)
        setVisibleWidget(i, !m_bars[i]->allInMin());
    calcAll();
    return true;
}

// An index outside the column is ignored. Unlike load, this neither calls calcAll nor changes
// which bars are visible.
void SEBContainerWidget::addValue(int bar, const QString &name, double value, const QString &comments,
                                  const QColor &color)
{
    if (bar >= 0 && bar < m_bars.size())
        m_bars[bar]->addValue(name, value, comments, color);
}

void SEBContainerWidget::reset()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->reset();
}

void SEBContainerWidget::calcAll()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->calcAll();
}

void SEBContainerWidget::prepareAll()
{
    m_barStress->prepareAll();
}

LegendWidget *SEBContainerWidget::getLegendWidget() const
{
    return m_barStress->legendWidget();
}

// Answers from the stored flag and not from QWidget::isVisible, which stays false while a parent
// is hidden, so a column that is not on screen can still be drawn into a picture.
bool SEBContainerWidget::isVisibleWidget(int index) const
{
    return index >= 0 && index < m_visibleFlags.size() && m_visibleFlags[index];
}

bool SEBContainerWidget::isVisibleWidget(HZonesBarWidget *bar) const
{
    // indexOf gives -1 for a bar of another column, which the index overload answers with false.
    return isVisibleWidget(m_bars.indexOf(bar));
}

void SEBContainerWidget::setVisibleWidget(int index, bool visible)
{
    if (index < 0 || index >= m_bars.size())
        return;
    m_visibleFlags[index] = visible;
    m_bars[index]->setVisible(visible);
}

void SEBContainerWidget::setVisibleAll(bool visible)
{
    for (int i = 0; i < m_bars.size(); ++i)
        setVisibleWidget(i, visible);
}

// setVisibleAll can show bars 2 to 4 even while they are at their minimum; the second test keeps
// those out of sizes and pictures.
bool SEBContainerWidget::takesPart(int index) const
{
    if (!isVisibleWidget(index))
        return false;
    return index < 2 || !m_bars[index]->allInMin();
}

int SEBContainerWidget::getSuitableVertSize() const
{
    int height = 0;
    for (int i = 0; i < m_bars.size(); ++i)
        if (takesPart(i))
            height += m_bars[i]->sizeHint().height();
    if (const LegendWidget *legend = getLegendWidget())
        height += legend->suitableVertSize(-1, false);
    return height;
}

QPixmap SEBContainerWidget::getAsPicture(QSize size, double scale, bool withComments) const
{
    QVector<QPixmap> pictures;
    for (int i = 0; i < m_bars.size(); ++i) {
        if (!takesPart(i))
            continue;
        QPixmap picture = m_bars[i]->getAsPicture(size, scale);
        // Ratio 1 makes the pieces join by their raw pixels; the scale is put back once, on the
        // joined picture.
        picture.setDevicePixelRatio(1);
        pictures.append(picture);
    }
    if (const LegendWidget *legend = getLegendWidget()) {
        QPixmap picture = legend->getAsPicture(scale, withComments);
        picture.setDevicePixelRatio(1);
        pictures.append(picture);
    }
    QPixmap joined = joinPixmaps(pictures, true, 0, Qt::white, Qt::AlignLeft | Qt::AlignTop);
    joined.setDevicePixelRatio(scale);
    return joined;
}

bool SEBContainerWidget::saveAsPicture(const QString &fileName, QSize size, bool withComments) const
{
    return getAsPicture(size, 1.0, withComments).save(fileName, "PNG");
}

// For 400 x 300 and a needed height of 600 the column is drawn 400 * 600 / 300 = 800 wide and 600
// high at scale 3, then brought to 1200 pixels width. The check keeps a zero height out of the
// division.
QPixmap SEBContainerWidget::getReportPixmap(const QSize &size) const
{
    const int h = getSuitableVertSize();
    if (size.height() <= 0 || h <= 0)
        return QPixmap();
    QPixmap picture = getAsPicture(QSize(size.width() * h / size.height(), h), 3.0, false);
    picture.setDevicePixelRatio(1);
    return picture.scaledToWidth(size.width() * 3, Qt::SmoothTransformation);
}
