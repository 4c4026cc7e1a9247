/*
 * Shows the doshas as icons, each followed by a zone bar, and fills the bars from scans. A
 * successful load() adds one value to every bar and one DoshaDataSet to m_dataSets, so a bar's row
 * number is also the index of its data set; reset() empties both together. Clicks on icons and on
 * rows meet in clicked(), which looks up the data set and opens the description. Saved pictures
 * and report pictures go through getAsPicture(), which stacks the icons and bars and joins them
 * with the legend.
 */
#include "doshaswidget.h"

#include "barcontainer.h"

#include "analysiszones.h"
#include "analysiszoneslist.h"
#include "datafile.h"
#include "dialogseam.h"
#include "dosha.h"
#include "doshainformation.h"
#include "drawingutils.h"
#include "hzonesbarwidget.h"
#include "legendwidget.h"
#include "organsparams.h"
#include "programcolors.h"
#include "simpleimagepanel.h"
#include "svgcache.h"
#include "utils.h"
#include "utilsgui.h"

#include <QLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

// The icons and bars are created once, here; later methods rely on m_bars holding exactly
// DoshaCount entries and use first() and at() on it without checking.
DoshasWidget::DoshasWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    const double ratio = devicePixelRatioF();
    const AnalysisZones *zones = AnalysisZonesList::instance()->doshas();
    for (int i = 0; i < DoshaCount; ++i) {
        auto *icon = new SimpleImagePanel(this);
        icon->setProperty("index", i);
        // The picture is rendered in device pixels and then marked with the ratio, so it stays
        // sharp yet takes m_iconSize logical pixels: at a ratio of 1.5 it is rendered within 96 x
        // 96 and shown at 64 x 64.
        QPixmap picture = SVGCache::toPixmap(QStringLiteral(":/images/dosha%1.svg").arg(i + 1),
                                             QSize(int(m_iconSize * ratio), int(m_iconSize * ratio)),
                                             Qt::KeepAspectRatio);
        picture.setDevicePixelRatio(ratio);
        icon->setPicture(picture);
        icon->setFixedSize(m_iconSize, m_iconSize);
        // An icon belongs to no row, so it passes -1 and clicked() picks the row.
        connect(icon, &SimpleImagePanel::clicked, this, [this, i]() { clicked(i, -1); });
        layout->addWidget(icon, 0, Qt::AlignHCenter);

        auto *bar = new HZonesBarWidget(this);
        bar->setProperty("index", i);
        bar->setCenterTitle(true);
        bar->setShowZoneInTitle(false);
        const DoshaInfo *info = DoshaInformation::instance()->at(i);
        bar->setTitle(
            QStringLiteral("%1 %2, %3")
                .arg(info ? info->name() : QString(), tr("Energy deviation"), createEnergySuffix(false)));
        // Without a zone list the bars are still built, just without zones.
        if (zones)
            for (const AnalysisZone *zone : zones->zones())
                bar->addZone(zone, 2.0);
        connect(bar, &HZonesBarWidget::clicked, this, [this, i](int row) { clicked(i, row); });
        layout->addWidget(bar);
        m_bars.append(bar);
    }
    layout->addStretch();
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->calcAll();
}

// Adds one scan as a new row in every bar. All checks come before the first change, so a false
// result leaves the bars and m_dataSets as they were, still in step with each other.
bool DoshasWidget::load(const DataFile *file, const QString &title, int colour)
{
    const OrgansParams *organs = file ? file->organsParams() : nullptr;
    // The size check is what allows at(j) below for every j up to DoshaCount - 1.
    if (!organs || !organs->loaded() || organs->doshas().size() < DoshaCount)
        return false;
    DoshaDataSet set;
    for (int j = 0; j < DoshaCount; ++j) {
        const Dosha *dosha = organs->doshas().at(j);
        const double value = dosha->value();
        // The sign picks the value's colour: -0.5 gives dark green, while 0 and 0.5 give light
        // blue.
        m_bars.at(j)->addValue(title, value, file->comments(),
                               value < 0 ? ProgramColors::PDarkGreen : ProgramColors::PLightBlue, colour);
        set.value[size_t(j)] = value;
        set.dev[size_t(j)] = dosha->dev();
        set.perc[size_t(j)] = dosha->perc();
    }
    // Must be appended once per addValue() round, in the same order, because clicked() uses the
    // row number as an index into this list.
    m_dataSets.append(set);
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->calcAll();
    return true;
}

void DoshasWidget::reset()
{
    m_dataSets.clear();
    for (HZonesBarWidget *bar : qAsConst(m_bars))
        bar->reset();
}

// The first bar stands for all of them here and in getLegendWidget(): every bar receives the same
// titles and comments from load(), so one legend serves the whole chart.
void DoshasWidget::prepareAll()
{
    m_bars.first()->prepareAll();
}

LegendWidget *DoshasWidget::getLegendWidget() const
{
    return m_bars.first()->legendWidget();
}

HZonesBarWidget *DoshasWidget::getBar(int index) const
{
    return index >= 0 && index < m_bars.size() ? m_bars.at(index) : nullptr;
}

// Finds the icon by its place among the child widgets, which follows the order of creation in the
// constructor. Another SimpleImagePanel created below this widget before the icons would shift the
// numbers.
SimpleImagePanel *DoshasWidget::getIcon(int index) const
{
    const QList<SimpleImagePanel *> icons = findChildren<SimpleImagePanel *>();
    return index >= 0 && index < icons.size() ? icons.at(index) : nullptr;
}

// The flag is kept besides the visibility because getSuitableVertSize() and getAsPicture() also
// use it to count or leave out the icons.
void DoshasWidget::setShowIcons(bool show)
{
    m_showIcons = show;
    for (SimpleImagePanel *icon : findChildren<SimpleImagePanel *>())
        icon->setVisible(show);
}

// Opens the description of one dosha for one scan. An index of -1 means the click came from an
// icon: the row selected in the first bar is used, or row 0 if none is selected.
void DoshasWidget::clicked(int doshaIndex, int index)
{
    if (doshaIndex < 0 || doshaIndex >= DoshaCount)
        return;
    if (index == -1) {
        index = m_bars.first()->getSelectedIndex();
        if (index == -1)
            index = 0;
    }
    // With no scan loaded, an icon click arrives here with row 0 and an empty list, and nothing
    // opens.
    if (index < 0 || index >= m_dataSets.size())
        return;
    const DoshaDataSet &set = m_dataSets.at(index);
    QMessageBox box(this);
    box.setWindowTitle(tr("Dosha info"));
    box.setText(DoshaInformation::instance()->getDoshaDescriptionStr(
        doshaIndex, set.value[size_t(doshaIndex)], set.dev[size_t(doshaIndex)], true));
    if (SimpleImagePanel *icon = getIcon(doshaIndex)) {
        QPixmap picture = icon->picture();
        picture.setDevicePixelRatio(devicePixelRatioF());
        box.setIconPixmap(picture);
    }
    box.setPalette(palette());
    DialogSeam::exec(&box);
}

int DoshasWidget::getSuitableVertSize() const
{
    int height = 0;
    for (HZonesBarWidget *bar : m_bars)
        height += bar->sizeHint().height();
    if (m_showIcons)
        for (SimpleImagePanel *icon : findChildren<SimpleImagePanel *>())
            height += icon->sizeHint().height();
    if (LegendWidget *legend = getLegendWidget())
        height += legend->suitableVertSize(-1, false);
    return height;
}

// Builds the parts from top to bottom, icon before bar for each dosha, and leaves joining them
// with the legend to joinBarChartPicture(). The icon edge follows the scale: 64 becomes 192 at
// scale 3.
QPixmap DoshasWidget::getAsPicture(QSize size, double scale, bool withComments)
{
    QVector<QPixmap> parts;
    const int edge = int(m_iconSize * scale);
    for (int i = 0; i < DoshaCount; ++i) {
        if (m_showIcons) {
            if (SimpleImagePanel *icon = getIcon(i)) {
                QPixmap picture
                    = icon->picture().scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                // A ratio of 1 makes one picture unit equal one pixel, so icons and bars are
                // measured alike when joined, whatever the screen's ratio.
                picture.setDevicePixelRatio(1);
                parts.append(picture);
            }
        }
        QPixmap bar = m_bars.at(i)->getAsPicture(size, scale);
        bar.setDevicePixelRatio(1);
        parts.append(bar);
    }
    return joinBarChartPicture(parts, getLegendWidget(), scale, withComments);
}

// The format is PNG whatever suffix the file name has; false means the picture could not be saved.
bool DoshasWidget::saveAsPicture(const QString &fileName, QSize size, bool withComments)
{
    return getAsPicture(size, 1.0, withComments).save(fileName, "PNG");
}

// Draws the chart at its own suitable height and takes only the proportions from the requested
// size. For a size of 400 x 200 and a suitable height of 300, it asks for 600 x 300 at scale 3 and
// then scales the result to 1200 pixels wide, three times the requested width.
QPixmap DoshasWidget::getReportPixmap(const QSize &size)
{
    const int h = getSuitableVertSize();
    // The height is a divisor below, so zero or less gives a null pixmap.
    if (size.height() <= 0)
        return QPixmap();
    QPixmap picture = getAsPicture(QSize(size.width() * h / size.height(), h), 3.0, false);
    picture.setDevicePixelRatio(1);
    return picture.scaledToWidth(3 * size.width(), Qt::SmoothTransformation);
}

DoshasWidget *DoshasWidget::createDoshasContainerWidget(QWidget *parent, bool withLegend)
{
    auto *widget = new DoshasWidget(parent);
    placeBarChart(parent, widget, widget->m_bars, withLegend);
    return widget;
}
