#pragma once

// The page layout of the bar charts (doshas, lifestyle bars): the chart in a frameless resizable
// scroll area, beside a titled legend panel in a splitter when a legend is wanted, added to the
// parent page's layout. Returns the legend, or null without one.

class LegendWidget;
class QWidget;

LegendWidget *placeBarChart(QWidget *parent, QWidget *chart, bool withLegend);
