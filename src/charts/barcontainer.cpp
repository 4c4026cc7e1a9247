#include "barcontainer.h"

#include "legendwidget.h"
#include "utilsgui.h"

#include <QLayout>
#include <QScrollArea>
#include <QSplitter>

LegendWidget *placeBarChart(QWidget *parent, QWidget *chart, bool withLegend)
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
    LegendWidget *legend = nullptr;
    splitter->addWidget(LegendWidget::createLegendWidget(&legend));
    decorateSplitter(splitter);
    if (parent && parent->layout())
        parent->layout()->addWidget(splitter);
    splitter->setSizes({ 1000, 200 });
    return legend;
}
