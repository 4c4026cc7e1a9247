/*
 * Builds one bar per lifestyle sphere in the constructor and then passes each request on to the
 * bars. load appends one row to every bar, so they all hold the same number of rows, and empty can
 * ask the first bar alone; the legend is taken from the first bar too. calcAll follows whenever
 * zones or rows have been added.
 */
#include "lifestylecomparewidget.h"

#include "barcontainer.h"

#include "analysiszones.h"
#include "datafile.h"
#include "drawingutils.h"
#include "hzonesbarwidget.h"
#include "legendwidget.h"
#include "lifestyleparams.h"
#include "utilsgui.h"

#include <QLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

LifestyleCompareWidget::LifestyleCompareWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    // A default object is enough here: it supplies only the number of spheres and their titles,
    // not a scan's values.
    const LifestyleParams spheres;
    const QStringList names = LifestyleParams::statusZones();
    for (int i = 0; i < spheres.count(); ++i) {
        auto *bar = new HZonesBarWidget(this);
        bar->setTitle(spheres.title(i) + QStringLiteral(", %"));
        AnalysisZones zones;
        const LifestyleNormData norm = LifestyleParams::normData(i);
        fillNormZones(zones, norm.low, norm.high, names);
        for (const AnalysisZone *zone : zones.zones())
            bar->addZone(zone, 10.0);
        layout->addWidget(bar);
        m_bars.append(bar);
    }
    layout->addStretch();
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->calcAll();
}

// The first zone runs from 0 to low, the last from high to 100, and those between span the norm
// band. With low 40, high 70 and three names the zones are 0 to 40, 40 to 70 and 70 to 100. More
// than three names would repeat the middle band.
void LifestyleCompareWidget::fillNormZones(AnalysisZones &zones, double low, double high,
                                           const QStringList &names)
{
    zones.clear();
    const int last = names.size() - 1;
    for (int j = 0; j <= last; ++j) {
        double from = low;
        double to = high;
        if (j == 0) {
            from = 0;
            to = low;
        } else if (j == last) {
            from = high;
            to = 100;
        }
        zones.add(from, to, to - from, names.at(j), LifestyleParams::normColor(j));
    }
    zones.calc();
}

// Returns false without touching a bar when there is no file or its lifestyle data is not loaded.
bool LifestyleCompareWidget::load(const DataFile *file, const QString &title, int colour)
{
    const LifestyleParams *params = file ? file->lifestyleParams() : nullptr;
    if (!params || !params->loaded())
        return false;
    // Bar j shows sphere j because the constructor appended the bars in sphere order.
    for (int j = 0; j < m_bars.size(); ++j)
        m_bars.at(j)->addValue(title, params->value(j), file->comments(), QColor(), colour);
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->calcAll();
    return true;
}

void LifestyleCompareWidget::reset()
{
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->reset();
}

bool LifestyleCompareWidget::empty() const
{
    return m_bars.isEmpty() || m_bars.first()->getBarValuesCount() == 0;
}

void LifestyleCompareWidget::prepareAll()
{
    if (!m_bars.isEmpty())
        m_bars.first()->prepareAll();
}

LegendWidget *LifestyleCompareWidget::getLegendWidget() const
{
    return m_bars.isEmpty() ? nullptr : m_bars.first()->legendWidget();
}

int LifestyleCompareWidget::getSuitableVertSize() const
{
    int height = 0;
    for (HZonesBarWidget *bar : m_bars)
        height += bar->sizeHint().height();
    // There is no legend when there are no bars, so it is added only if present.
    if (LegendWidget *legend = getLegendWidget())
        height += legend->suitableVertSize(-1, false);
    return height;
}

QPixmap LifestyleCompareWidget::getAsPicture(QSize size, double scale, bool withComments)
{
    QVector<QPixmap> parts;
    for (HZonesBarWidget *bar : qAsConst(m_bars)) {
        QPixmap picture = bar->getAsPicture(size, scale);
        // With the ratio reset, the picture's size is its plain pixel count; the scale goes to
        // joinBarChartPicture separately.
        picture.setDevicePixelRatio(1);
        parts.append(picture);
    }
    return joinBarChartPicture(parts, getLegendWidget(), scale, withComments);
}

bool LifestyleCompareWidget::saveAsPicture(const QString &fileName, QSize size, bool withComments)
{
    return getAsPicture(size, 1.0, withComments).save(fileName, "PNG");
}

LifestyleCompareWidget *LifestyleCompareWidget::createLifestyleContainerWidget(QWidget *parent,
                                                                               bool withLegend)
{
    auto *widget = new LifestyleCompareWidget(parent);
    placeBarChart(parent, widget, widget->m_bars, withLegend);
    return widget;
}
