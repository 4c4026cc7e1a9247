#pragma once

// The page layout of the bar charts (doshas, lifestyle bars): the chart in a frameless resizable
// scroll area, beside a titled legend panel in a splitter when a legend is wanted, added to the
// parent page's layout. The chart's bars are given the legend. Returns the legend, or null
// without one.

#include <QPixmap>
#include <QVector>

class HZonesBarWidget;
class LegendWidget;
class QWidget;

LegendWidget *placeBarChart(QWidget *parent, QWidget *chart, const QVector<HZonesBarWidget *> &bars,
                            bool withLegend);

// The picture of a bar chart: its parts (drawn at the given scale) stacked top to bottom and
// centred, followed by the legend's picture when there is a legend, at that scale's pixel ratio.
QPixmap joinBarChartPicture(QVector<QPixmap> parts, LegendWidget *legend, double scale, bool withComments);
