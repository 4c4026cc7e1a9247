/*
 * Shows plots in a frame and reports the value under the mouse. State and layout live in the
 * private object d: setters change it and ask for a repaint, and paintTo draws from it both for
 * the screen and for pictures. Mouse moves look up a value through d and emit hoverPoint when it
 * differs from the last one reported; leaving the widget ends the hover. Two helpers choose round
 * axis limits and the number of intervals between them.
 */
#include "qplotwidget.h"

#include "dialogseam.h"
#include "loneplotscaledialog.h"
#include "qplotbase.h"
#include "qplotnumericaxis.h"
#include "qplotwidgetprivate.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

QPlotWidget::QPlotWidget(const QString &title, QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<QPlotWidgetPrivate>(title))
{
    // Queued signal connections can carry the arguments of hoverPoint only when their types are
    // registered.
    qRegisterMetaType<PlotValue>("PlotValue");
    qRegisterMetaType<const QPlotBase *>("const QPlotBase*");
    // Otherwise Qt sends move events only while a button is held, and plain hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
}

QPlotWidget::~QPlotWidget() = default;

void QPlotWidget::setTitle(const QString &title)
{
    d->title = title;
    update();
}

QString QPlotWidget::getTitle() const
{
    return d->title;
}

void QPlotWidget::showTitle(bool on)
{
    d->showTitle = on;
    update();
}

void QPlotWidget::setFontSize(int size)
{
    d->fontSize = size;
    update();
}

void QPlotWidget::showLegend(bool on)
{
    d->showLegend = on;
    update();
}

bool QPlotWidget::needToShowLegend() const
{
    return d->showLegend;
}

void QPlotWidget::combineHistograms(bool on)
{
    d->combineHistograms = on;
    update();
}

bool QPlotWidget::needToCombineHistograms() const
{
    return d->combineHistograms;
}

void QPlotWidget::setXAxisPosition(int position)
{
    d->setXAxisPosition(position);
    update();
}

int QPlotWidget::getXAxisPosition() const
{
    return d->xAxisPosition;
}

void QPlotWidget::setYAxisPosition(int position)
{
    d->setYAxisPosition(position);
    update();
}

int QPlotWidget::getYAxisPosition() const
{
    return d->yAxisPosition;
}

void QPlotWidget::setXAxis(QPlotAxis *axis)
{
    d->setXAxis(axis);
    update();
}

void QPlotWidget::setYAxis(QPlotAxis *axis)
{
    d->setYAxis(axis);
    update();
}

QPlotAxis *QPlotWidget::getXAxis() const
{
    return d->xAxis;
}

QPlotAxis *QPlotWidget::getYAxis() const
{
    return d->yAxis;
}

void QPlotWidget::addPlot(QPlotBase *plot)
{
    d->addPlot(plot);
    update();
}

void QPlotWidget::selectPlot(int index)
{
    d->selectPlot(index);
    update();
}

void QPlotWidget::removePlot(QPlotBase *plot)
{
    // Forgotten before the removal, so a later plot at the same address is not mistaken for the
    // one last reported.
    if (plot == m_lastPlot)
        m_lastPlot = nullptr;
    d->removePlot(plot);
    update();
}

void QPlotWidget::removeAllPlots()
{
    m_lastPlot = nullptr;
    d->removeAllPlots();
    update();
}

int QPlotWidget::getPlotsNumber() const
{
    return int(d->items.size());
}

int QPlotWidget::getVisiblePlotsNumber() const
{
    return d->visiblePlotsNumber();
}

QPlotBase *QPlotWidget::getPlot(int index) const
{
    return d->plot(index);
}

double QPlotWidget::getMinArgument() const
{
    return d->minArgument;
}

double QPlotWidget::getMaxArgument() const
{
    return d->maxArgument;
}

double QPlotWidget::getMinValue() const
{
    return d->minValue;
}

double QPlotWidget::getMaxValue() const
{
    return d->maxValue;
}

void QPlotWidget::setHoverPoints(bool on)
{
    m_hover = on;
}

bool QPlotWidget::getHoverPoints() const
{
    return m_hover;
}

void QPlotWidget::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    d->paintTo(painter, rect, dark);
}

void QPlotWidget::fullUpdate()
{
    // update alone would repaint with the layout d still holds.
    d->forgetLayout();
    update();
}

QPixmap QPlotWidget::getAsPicture(QSize size, double scale)
{
    // A default QSize is -1 by -1 and so gets the standard size. Zero is not negative and goes on
    // to blankPicture.
    if (size.width() < 0 || size.height() < 0)
        size = QSize(900, 650);
    // No pixels, more than a pixmap can count, or no memory for them: no picture, nothing painted.
    QPixmap pixmap = blankPicture(size, scale);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    // The rectangle is in unscaled units, and the dark flag is off whatever the current theme.
    paintTo(painter, QRect(0, 0, size.width(), size.height()), false);
    painter.end();
    // The picture's layout and value rectangles are not the screen's: the next paint lays out again.
    fullUpdate();
    return pixmap;
}

bool QPlotWidget::saveAsPicture(const QString &fileName, QSize size)
{
    // Saving a null pixmap returns false, so a picture that could not be made is reported as a
    // failure.
    return getAsPicture(size, 1.0).save(fileName, "PNG");
}

QRect QPlotWidget::plotArea() const
{
    return d->getPlotArea();
}

QFont QPlotWidget::textFont() const
{
    return d->textFont(font(), this);
}

int QPlotWidget::heightForValueLabels() const
{
    const int needed = d->heightForYLabels(QFontMetrics(textFont(), this));
    // Adds what the frame takes: 120 needed, with a height of 410 and contents of 400, gives 130.
    // Zero means there is no requirement.
    return needed > 0 ? needed + height() - contentsRect().height() : 0;
}

void QPlotWidget::determineSuitableMarksNumber(double min, double max, int *intervals)
{
    if (!intervals)
        return;
    const double range = std::fabs(max - min);
    *intervals = 1;
    if (range <= 1e-12)
        return;
    // Looks for the largest divisor from 10 down to 2 that leaves no remainder, so each interval
    // is a whole number. A range of 40 gives 10 and 21 gives 7; 11 and 2.5 find none and stay at
    // 1.
    for (int divisor = 10; divisor >= 2; --divisor) {
        if (std::fabs(std::fmod(range, divisor)) <= 1e-12) {
            *intervals = divisor;
            return;
        }
    }
}

void QPlotWidget::computeSuitableAxisParameters(double *min, bool keepMin, double *max, bool keepMax,
                                                int *intervals, bool useLowerLimit, double lowerLimit,
                                                bool useUpperLimit, double upperLimit)
{
    if (!min || !max || !intervals)
        return;
    const double range = std::fabs(*max - *min);
    if (range <= 1e-12) {
        // A single value gets a step of space around a rounded centre. For 25 the step is
        // ceil(2.5) = 3 and top is 27, giving limits of 24 and 30. The minimum step of 1 also
        // covers zero and negative values.
        const double step = std::max(1.0, std::ceil(*max / 10));
        const double top = std::ceil(*max / step) * step;
        double newMin = top - step;
        double newMax = top + step;
        if (useLowerLimit && lowerLimit > newMin)
            newMin = lowerLimit;
        if (useUpperLimit && upperLimit < newMax)
            newMax = upperLimit;
        *min = newMin;
        *max = newMax;
        *intervals = 1;
        return;
    }
    // With both ends fixed, only the number of intervals is left to choose.
    if (keepMin && keepMax) {
        determineSuitableMarksNumber(*min, *max, intervals);
        return;
    }
    // The range is above zero here, so the step is at least 1 and can be divided by.
    const double step = std::ceil(range / 10);
    // The free end moves out by whole steps from the fixed one. Keeping 47 with a minimum of 3
    // gives step 5 and 9 steps, so the minimum becomes 2.
    if (keepMax) {
        *min = *max - std::ceil(range / step) * step;
    } else if (keepMin) {
        *max = *min + std::ceil(range / step) * step;
    } else {
        // Both ends move out to multiples of the step: 3 and 47 with step 5 become 0 and 50.
        double newMax = std::ceil(*max / step) * step;
        double newMin = std::floor(*min / step) * step;
        if (useUpperLimit && upperLimit < newMax)
            newMax = upperLimit;
        if (useLowerLimit && lowerLimit > newMin)
            newMin = lowerLimit;
        *min = newMin;
        *max = newMax;
    }
    // Counted from the final limits, since a cap can change the result: 0 to 50 gives 10
    // intervals, but capped at 48 it gives 8.
    determineSuitableMarksNumber(*min, *max, intervals);
}

void QPlotWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || d->yAxis->getType() != QPlotAxis::NumericAxis)
        return;
    // Only a press to the left of the plot area, on the side of the Y axis labels, opens the scale
    // dialog.
    if (qRound(event->localPos().x()) >= d->plotArea.left())
        return;
    auto *axis = static_cast<QPlotNumericAxis *>(d->yAxis);
    auto *dialog = new LonePlotScaleDialog(this);
    dialog->ui()->ManualScaleCheck->hide();
    dialog->ui()->YMinEdit->setValue(axis->getStart());
    dialog->ui()->YMaxEdit->setValue(axis->getEnd());
    if (DialogSeam::exec(dialog) == QDialog::Accepted) {
        axis->setLimits(dialog->ui()->YMinEdit->value(), dialog->ui()->YMaxEdit->value());
        // New limits bring new labels, so the layout has to be worked out again.
        fullUpdate();
    }
    delete dialog;
}

namespace {
bool plotValuesDiffer(double a, double b)
{
    // Compares relative to the smaller magnitude: near 1000, a difference of 1e-10 counts as
    // equal. Two zeros are equal, while zero differs from any other number.
    return std::fabs(a - b) * 1e12 > std::min(std::fabs(a), std::fabs(b));
}
} // namespace

void QPlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_hover)
        return;
    const QPoint p(qRound(event->localPos().x()), qRound(event->localPos().y()));
    PlotValue value;
    const QPlotBase *plot = nullptr;
    // Off all values nothing is emitted and the last value is kept, so returning to the same one
    // does not report it again.
    if (!d->getValue(p.x(), p.y(), value, &plot))
        return;
    // The rectangle tells apart neighbouring points of one plot that have equal values.
    if (plot != m_lastPlot || value.rect != m_lastValue.rect
        || plotValuesDiffer(value.value, m_lastValue.value)) {
        // Stored before the signal, so if a slot removes the plot, the cleared m_lastPlot is not
        // overwritten afterwards.
        m_lastValue = value;
        m_lastPlot = plot;
        m_hovered = true;
        emit hoverPoint(value, plot);
    }
}

void QPlotWidget::leaveEvent(QEvent *event)
{
    event->accept();
    // Leaving emits only when a value has been reported since the last leave.
    if (!m_hover || !m_hovered)
        return;
    m_lastValue = PlotValue();
    m_lastPlot = nullptr;
    m_hovered = false;
    // A null plot tells receivers that the hover has ended.
    emit hoverPoint(PlotValue(), nullptr);
}

void QPlotWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The theme is read at each paint, so a change shows with the next repaint.
    paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}
