/*
 * Forwards chart data and options to a BarChartWidgetPrivate, with an update() after value and
 * option changes. Selection travels both ways: prepareAll() fills the legend and sets its current
 * row, and the legend's row signal comes back to currentLegendRowChanged(), which looks up the bar
 * again. The screen and the pictures share the private class's paintTo().
 */
#include "barchartwidget.h"

#include "barchartwidgetprivate.h"
#include "legendwidget.h"

#include <QPainter>

BarChartWidget::BarChartWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<BarChartWidgetPrivate>())
{
    setFrameShape(QFrame::NoFrame);
    d->reset();
}

// Defined here, where BarChartWidgetPrivate is a complete type, as unique_ptr needs to delete it.
BarChartWidget::~BarChartWidget() = default;

void BarChartWidget::reset()
{
    // The bars go first, so a row change reported while the legend empties finds no bar and the
    // selection stays -1.
    d->reset();
    if (m_legend)
        m_legend->clear();
}

void BarChartWidget::addValue(const QString &name, double value, const QString &comment, int row)
{
    d->addValue(name, value, comment, row);
    update();
}

void BarChartWidget::changeValue(double value, int index)
{
    d->changeValue(value, index);
    update();
}

void BarChartWidget::setPlotName(const QString &name)
{
    d->setPlotName(name);
    update();
}

void BarChartWidget::setPrecission(int precission)
{
    d->setPrecission(precission);
    update();
}

void BarChartWidget::setNormalized(bool on)
{
    d->setNormalized(on);
    update();
}

void BarChartWidget::setFromZero(bool on)
{
    d->setFromZero(on);
    update();
}

void BarChartWidget::setLegendWidget(LegendWidget *legend)
{
    // A QPointer, so it turns null when the legend is destroyed and reset() and prepareAll() skip
    // it.
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this, &BarChartWidget::currentLegendRowChanged);
}

void BarChartWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (int i = 0; i < d->getChardDataCount(); ++i) {
        const BarChartInfo *bar = d->getBarChartInfo(i);
        m_legend->addLegendItem(bar->color, bar->name, bar->comment);
    }
    const BarChartInfo *selected = d->getBarChartInfo(d->getSelectedChartData());
    m_legend->setCurrentRow(selected ? selected->row : -1);
}

void BarChartWidget::currentLegendRowChanged(int row)
{
    // A row of -1, or one whose data set has no bar here, gives -1 and removes the highlight.
    d->setSelectedChartData(d->barOfRow(row));
    update();
}

void BarChartWidget::paintTo(QPainter &painter, const QRect &rect, const QColor &textColor) const
{
    d->paintTo(painter, rect, textColor);
}

QPixmap BarChartWidget::getAsPicture(QSize size) const
{
    return d->getAsPicture(size);
}

bool BarChartWidget::saveAsPicture(const QString &fileName, QSize size) const
{
    return d->saveAsPicture(fileName, size);
}

void BarChartWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintTo(painter, contentsRect(), palette().color(QPalette::WindowText));
}
