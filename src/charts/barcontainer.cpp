/*
 * Places a bar chart on its page, with or without a legend beside it, and joins the chart's
 * pictures and the legend's into one.
 */
#include "barcontainer.h"

#include "drawingutils.h"
#include "hzonesbarwidget.h"
#include "legendwidget.h"
#include "utilsgui.h"

#include <QLayout>
#include <QScrollArea>
#include <QSplitter>

LegendWidget *placeBarChart(QWidget *parent, QWidget *chart, const QVector<HZonesBarWidget *> &bars,
                            bool withLegend)
{
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(chart);
    if (!withLegend) {
        if (parent && parent->layout())
            parent->layout()->addWidget(scroll);
        return nullptr;
    }
    auto *splitter = new QSplitter(parent);
    splitter->addWidget(scroll);
    // createLegendWidget returns the panel for the splitter and hands out the legend itself
    // through the pointer.
    LegendWidget *legend = nullptr;
    splitter->addWidget(LegendWidget::createLegendWidget(&legend));
    decorateSplitter(splitter);
    if (parent && parent->layout())
        parent->layout()->addWidget(splitter);
    // Set once both panes are in; QSplitter scales the numbers to its real width, so they act as a
    // 5 to 1 share.
    splitter->setSizes({ 1000, 200 });
    if (legend) {
        for (HZonesBarWidget *bar : bars)
            bar->setLegendWidget(legend);
    }
    return legend;
}

QPixmap joinBarChartPicture(QVector<QPixmap> parts, LegendWidget *legend, double scale, bool withComments)
{
    if (legend) {
        QPixmap picture = legend->getAsPicture(scale, withComments);
        picture.setDevicePixelRatio(1);
        parts.append(picture);
    }
    // The ratio is set only after joining: 1800 pixels at scale 2 then count as 900 wide.
    QPixmap joined = joinPixmaps(parts, true, 0, Qt::white, Qt::AlignHCenter);
    joined.setDevicePixelRatio(scale);
    return joined;
}
