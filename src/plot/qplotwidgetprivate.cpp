/*
 * Lays out and paints the chart frame, then lets the items draw inside it. paintTo sets the font
 * first, because text sizes are measured with the painter's metrics; it recomputes the stored
 * rectangles if the target changed, draws frame, zones, marks and legend, and last the items. A
 * change to axes, title, legend or items does not touch the stored layout, so forgetLayout has to
 * be called before the next paint into the same rectangle. Axes and items are owned here and
 * deleted when replaced, removed or left at destruction.
 */
#include "qplotwidgetprivate.h"

#include "directionisolates.h"
#include "drawingutils.h"
#include "programcolors.h"
#include "qplotbase.h"
#include "qplotnumericaxis.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

// Both axes exist from the start and the setters refuse null, which is why layout and drawing use
// them without a check.
QPlotWidgetPrivate::QPlotWidgetPrivate(const QString &title)
    : title(title)
    , xAxis(new QPlotNumericAxis(QStringLiteral("X"), 0, 1, 10, 0, 1, false))
    , yAxis(new QPlotNumericAxis(QStringLiteral("Y"), 0, 1, 10, 0, 1, true))
{
}

// Items and axes must be heap objects that nobody else deletes, since each pointer still held is
// deleted here.
QPlotWidgetPrivate::~QPlotWidgetPrivate()
{
    qDeleteAll(items);
    delete xAxis;
    delete yAxis;
}

void QPlotWidgetPrivate::setXAxis(QPlotAxis *axis)
{
    // Setting the axis already in use has to stop here: going on would delete it and keep the dead
    // pointer.
    if (!axis || axis == xAxis)
        return;
    delete xAxis;
    xAxis = axis;
}

void QPlotWidgetPrivate::setYAxis(QPlotAxis *axis)
{
    if (!axis || axis == yAxis)
        return;
    delete yAxis;
    yAxis = axis;
}

bool QPlotWidgetPrivate::setXAxisPosition(int position)
{
    if (position < 0 || position > xAxis->getMarksNumber())
        return false;
    xAxisPosition = position;
    return true;
}

bool QPlotWidgetPrivate::setYAxisPosition(int position)
{
    if (position < 0 || position > yAxis->getMarksNumber())
        return false;
    yAxisPosition = position;
    return true;
}

void QPlotWidgetPrivate::addPlot(QPlotBase *plot)
{
    // An item held twice would be drawn twice, take two slots among its kind and be deleted twice.
    if (!plot || items.contains(plot))
        return;
    items.append(plot);
    recalculateBounds();
}

void QPlotWidgetPrivate::selectPlot(int index)
{
    // One pass sets and clears the flags together, so at most one held item stays selected;
    // drawItems reads the flag to paint it last.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setSelected(i == index);
}

void QPlotWidgetPrivate::removePlot(QPlotBase *plot)
{
    const int index = int(items.indexOf(plot));
    // An item not held here is left alone and not deleted. One that is held is gone after this
    // call, so the caller's pointer is dead.
    if (index < 0)
        return;
    items.remove(index);
    delete plot;
    recalculateBounds();
}

void QPlotWidgetPrivate::removeAllPlots()
{
    qDeleteAll(items);
    // The pointers are dead after qDeleteAll, so the list must be emptied before recalculateBounds
    // walks it.
    items.clear();
    recalculateBounds();
}

int QPlotWidgetPrivate::visiblePlotsNumber() const
{
    return int(
        std::count_if(items.cbegin(), items.cend(), [](const QPlotBase *p) { return p->isVisible(); }));
}

QPlotBase *QPlotWidgetPrivate::plot(int index) const
{
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

// Unites the ranges of the items that have points, hidden ones included; with no points at all the
// bounds are 0 .. 1. The first such item replaces that default instead of widening it: values 50
// .. 80 give 50 .. 80, not 0 .. 80.
void QPlotWidgetPrivate::recalculateBounds()
{
    minArgument = 0;
    maxArgument = 1;
    minValue = 0;
    maxValue = 1;
    bool first = true;
    for (const QPlotBase *p : qAsConst(items)) {
        if (p->getPointsNumber() <= 0)
            continue;
        if (first) {
            minArgument = p->getMinArgument();
            maxArgument = p->getMaxArgument();
            minValue = p->getMinValue();
            maxValue = p->getMaxValue();
            first = false;
            continue;
        }
        minArgument = std::min(minArgument, p->getMinArgument());
        maxArgument = std::max(maxArgument, p->getMaxArgument());
        minValue = std::min(minValue, p->getMinValue());
        maxValue = std::max(maxValue, p->getMaxValue());
    }
}

QFont QPlotWidgetPrivate::textFont(const QFont &base, const QPaintDevice *device) const
{
    QFont font = base;
    font.setStyleStrategy(QFont::PreferAntialias);
    // Automatic: 10 pixels on the device, whatever its resolution.
    const int dpi = device ? device->logicalDpiY() : 0;
    // Pixels become points at 72 to the inch, rounded down: at 96 dpi 720 / 96 gives 7 points. At
    // 1200 dpi the division gives 0, which the lower limit of 1 below catches, as a font cannot
    // have point size 0. Without a usable resolution it is 10 points.
    const int automatic = dpi > 0 ? 10 * 72 / dpi : 10;
    font.setPointSize(std::max(1, fontSize == -1 ? automatic : fontSize));
    return font;
}

void QPlotWidgetPrivate::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    painter.save();
    painter.setFont(textFont(painter.font(), painter.device()));
    // The font must be set by now, as recalculateSizes measures with it. Only the rectangle is
    // compared, so a changed font, title or item list goes unnoticed until forgetLayout resets the
    // remembered one.
    if (rect != lastLayoutRect) {
        lastLayoutRect = rect;
        recalculateSizes(painter, rect);
    }
    // On high density screens lines and markers are smoothed. A painter with this hint fails
    // RasterStamp::exactOn, so ready-made marker images do not apply there.
    if (painter.device() && painter.device()->devicePixelRatioF() > 1)
        painter.setRenderHint(QPainter::Antialiasing, true);
    drawArea(painter, dark);
    drawItems(painter);
    painter.restore();
}

namespace {
QSize plotLabelsSize(const QPlotAxis *axis, const QFontMetrics &metrics)
{
    QSize size(0, 0);
    if (!axis->needToShowLabels())
        return size;
    for (int i = 0; i < axis->getMarksNumber(); ++i) {
        // Measured as drawn: a value's isolate characters never reach the painter.
        const QSize label = DirectionIsolates::lineSize(metrics, axis->getMarkLabel(i));
        // Width and height grow separately, so the result may match no single label: 30 x 12 and
        // 20 x 14 give 30 x 14.
        size = size.expandedTo(label);
    }
    return size;
}

QSize plotTextSize(const QFontMetrics &metrics, const QString &text)
{
    // An empty text must count as 0 high, not as one line of the font: heightForYLabels adds a
    // spacing only next to parts that are not 0.
    return text.isEmpty() ? QSize(0, 0) : getFontSize(metrics, text);
}

// Labels along an axis are drawn only where the widest (or, up the Y axis, the highest) is
// smaller than the room between two marks.
bool plotLabelsFit(int extent, int room)
{
    // Equality does not fit, so neighbouring labels keep at least a pixel between them: 19 fits
    // into 20, 20 does not.
    return extent < room;
}
} // namespace

void QPlotWidgetPrivate::recalculateSizes(QPainter &painter, const QRect &rect)
{
    // These are the metrics of the font set in paintTo; measuring with another font would misplace
    // all labels.
    const QFontMetrics metrics = painter.fontMetrics();
    PlotGeometry::PlotLayoutInput in;
    in.target = rect;
    in.spacing = spacing;
    in.xLabel = plotLabelsSize(xAxis, metrics);
    in.yLabel = plotLabelsSize(yAxis, metrics);
    in.xName = plotTextSize(metrics, xAxis->getName());
    in.yName = plotTextSize(metrics, yAxis->getName());
    in.title = showTitle ? plotTextSize(metrics, title) : QSize(0, 0);
    in.xNumeric = xAxis->getType() == QPlotAxis::NumericAxis;
    in.yNumeric = yAxis->getType() == QPlotAxis::NumericAxis;
    in.xShowsLabels = xAxis->needToShowLabels();
    in.yShowsLabels = yAxis->needToShowLabels();

    PlotGeometry::LegendLayout legend;
    if (showLegend) {
        QVector<int> nameWidths;
        int largestPointSize = 0;
        for (const QPlotBase *p : qAsConst(items)) {
            // Hidden items get a legend entry too. There must be one width per item in list order,
            // because drawLegend pairs widths and items by index.
            nameWidths.append(getFontSize(metrics, p->getName()).width());
            largestPointSize = std::max(largestPointSize, p->pointSize);
        }
        legend = PlotGeometry::legendLayout(nameWidths, rect.width(), spacing, metrics.height(),
                                            largestPointSize);
    }
    legendEntryWidths = legend.entryWidths;
    legendHeight = legend.height;
    legendRowHeight = legend.rowHeight;
    legendWidth = legend.width;
    in.legend = QSize(legend.width, legend.height);

    PlotGeometry::PlotLayout out = PlotGeometry::plotLayout(in);
    // Category labels always shown that are too wide for their cells stand upright rather than
    // shrink to illegible sizes or run into each other; the area's width does not depend on the
    // height of the X labels, so the cells stay as measured.
    xLabelsUpright = false;
    const int categories = xAxis->getMarksNumber();
    if (!in.xNumeric && in.xShowsLabels && xAxis->needToAlwaysShowLabels() && categories > 0
        && !plotLabelsFit(in.xLabel.width(), out.plotArea.width() / categories)) {
        // With 5 categories on an area 300 wide a cell has 60 pixels, so a widest label of 80 x 12
        // does not fit. Turned it counts as 12 x 80, and the second layout run makes room for 80
        // pixels below the area instead of 12.
        xLabelsUpright = true;
        in.xLabel = in.xLabel.transposed();
        out = PlotGeometry::plotLayout(in);
    }
    xLabel = in.xLabel;
    yLabel = in.yLabel;
    plotArea = out.plotArea;
    titleRect = out.title;
    xNameRect = out.xName;
    yNameRect = out.yName;
    legendLeft = out.legendTopLeft.x();
    legendTop = out.legendTopLeft.y();
}

// Works the layout backwards. The drawing test needs height / marks above the label height in
// whole pixels, hence one extra pixel per mark. With 11 marks, labels 12 high, a title of 14, X
// name and X labels of 12 each, spacing 4 and no legend: 11 * 13 + 14 + 4 + (12 + 4 + 12 + 4) =
// 193.
int QPlotWidgetPrivate::heightForYLabels(const QFontMetrics &metrics) const
{
    if (yAxis->getType() != QPlotAxis::NumericAxis || !yAxis->needToShowLabels())
        return 0;
    const auto gap = [this](int extent) { return extent != 0 ? spacing : 0; };
    const int label = plotLabelsSize(yAxis, metrics).height();
    const int titleHeight = showTitle ? plotTextSize(metrics, title).height() : 0;
    const int xName = plotTextSize(metrics, xAxis->getName()).height();
    // A category axis that has no categories yet gets its labels with the first values: one line.
    const int xLabel
        = xAxis->needToShowLabels() ? std::max(plotLabelsSize(xAxis, metrics).height(), metrics.height()) : 0;
    // The legend height is the one stored by the last layout, 0 before the first. With neither
    // name nor labels under the area, half a Y label is added, because a label centred on the
    // bottom edge hangs over it by that much.
    int below = xName + gap(xName) + xLabel + gap(xLabel) + legendHeight + gap(legendHeight);
    if (xName == 0 && xLabel == 0)
        below += label / 2;
    // The layout leaves the plot area the height less the title, a spacing and what lies below;
    // the labels are drawn when the area's height divided by the mark count exceeds theirs.
    return yAxis->getMarksNumber() * (label + 1) + titleHeight + spacing + below;
}

void QPlotWidgetPrivate::drawArea(QPainter &painter, bool dark)
{
    const QColor axisColor = dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray;
    const QPen axisPen(axisColor, 1);
    painter.setPen(axisPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plotArea);

    if (showTitle && !title.isEmpty())
        drawCenteredText(painter, titleRect.left(), titleRect.top(), titleRect.width(), title, false);
    if (!xAxis->getName().isEmpty())
        drawCenteredText(painter, xNameRect.left(), xNameRect.top(), xNameRect.width(), xAxis->getName(),
                         false);
    if (!yAxis->getName().isEmpty())
        drawCenteredText(painter, yNameRect.left(), yNameRect.top(), yNameRect.width(), yAxis->getName(),
                         true);

    // Zones are filled before the marks so that grid and axis lines stay visible on top of the
    // bands.
    drawZones(painter);

    const QPen gridPen(axisColor, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    drawXMarks(painter, axisPen, gridPen);
    drawYMarks(painter, axisPen, gridPen);
    drawLegend(painter, axisPen);
}

void QPlotWidgetPrivate::drawZones(QPainter &painter)
{
    auto bands = [&](const QPlotAxis *axis, bool vertical) {
        if (axis->getType() != QPlotAxis::NumericAxis)
            return;
        // The type check above is what makes this cast valid; only numeric axes carry zones.
        const auto *numeric = static_cast<const QPlotNumericAxis *>(axis);
        for (const QPlotTypifiedZone &zone : numeric->zones) {
            const QRect band = PlotGeometry::zoneBand(plotArea, numeric->getStart(), numeric->getEnd(),
                                                      zone.zone.from, zone.zone.to, vertical);
            if (!band.isNull())
                painter.fillRect(band, zone.type.backgroundColor);
        }
    };
    bands(xAxis, false);
    bands(yAxis, true);
}

// Numeric marks count from 0 and stand on scale values. Category marks count from 1: mark j is the
// right edge of the cell whose label has index j - 1, so labels are placed to the left of it.
void QPlotWidgetPrivate::drawXMarks(QPainter &painter, const QPen &axisPen, const QPen &gridPen)
{
    const QRect &a = plotArea;
    const int w = a.width();
    const bool numeric = xAxis->getType() == QPlotAxis::NumericAxis;
    const int n = xAxis->getMarksNumber();
    // Draws a full line where there is a grid or where the Y axis stands, else a tick of 4 pixels
    // to each side of the frame. It leaves its own pen set, so callers set axisPen again before
    // drawing labels or submarks.
    auto innerLine = [&](int x, int index) {
        if (xAxis->needToShowGridLines()) {
            painter.setPen(index == yAxisPosition ? axisPen : gridPen);
            painter.drawLine(x, a.top(), x, a.bottom());
        } else {
            painter.setPen(axisPen);
            if (index == yAxisPosition)
                painter.drawLine(x, a.top(), x, a.bottom());
            else
                painter.drawLine(x, a.bottom() - 4, x, a.bottom() + 4);
        }
    };
    if (numeric) {
        const int submarks = static_cast<const QPlotNumericAxis *>(xAxis)->getSubmarksNumber();
        const bool labels = xAxis->needToShowLabels();
        // The room per label is w / n in whole pixels: 300 wide with 11 marks gives 27, so labels
        // 26 wide are drawn and labels 27 wide are not, unless they are always shown. n is tested
        // first to avoid dividing by zero.
        const bool shown
            = labels && (xAxis->needToAlwaysShowLabels() || (n > 0 && plotLabelsFit(xLabel.width(), w / n)));
        for (int i = 0; i < n; ++i) {
            const int x = PlotGeometry::numericMarkX(a, n, i);
            // The frame already stands at both ends, so only the marks between get a line: 1 to 9
            // of 11.
            if (i > 0 && i < n - 1)
                innerLine(x, i);
            painter.setPen(axisPen);
            if (shown)
                drawCenteredText(painter, x - xLabel.width() / 2, a.bottom() + spacing, xLabel.width(),
                                 xAxis->getMarkLabel(i), false);
            if (i >= 1) {
                const int previous = PlotGeometry::numericMarkX(a, n, i - 1);
                for (int k = 1; k <= submarks; ++k) {
                    // Multiplying before dividing keeps rounding errors from adding up: from 100
                    // to 150 with 2 submarks gives 116 and 133, with 4 submarks 110, 120, 130 and
                    // 140.
                    const int sx = previous + (x - previous) * k / (submarks + 1);
                    painter.drawLine(sx, a.bottom() - 4, sx, a.bottom());
                }
            }
        }
        return;
    }
    // A category axis may still be empty, and the cell width below divides by n.
    if (n <= 0)
        return;
    const int cell = w / n;
    // For upright labels xLabel is already turned, so its width is only the font height and would
    // pass the test wrongly.
    const bool fits = !xLabelsUpright && plotLabelsFit(xLabel.width(), w / n);
    const bool labels = xAxis->needToShowLabels() && (fits || xAxis->needToAlwaysShowLabels());
    const int lineHeight = painter.fontMetrics().height();
    for (int j = 1; j <= n; ++j) {
        const int x = PlotGeometry::symbolicMarkX(a, n, j);
        if (j < n)
            innerLine(x, j);
        if (!labels)
            continue;
        painter.setPen(axisPen);
        const QString label = xAxis->getMarkLabel(j - 1);
        if (xLabelsUpright) {
            // Read from the bottom up, ending just under the axis, across the width of its own
            // cell; only a cell lower than the font shrinks it.
            painter.save();
            // After the turn, local x runs up the screen and local y to the right. The origin is
            // therefore the lower left corner of the label's strip, and the rectangle's width is
            // the strip's height: a label 60 long in a cell of 20 gets 60 x 20.
            painter.translate(x - cell, a.bottom() + spacing + xLabel.height());
            painter.rotate(-90);
            drawFitText(painter, QRect(0, 0, xLabel.height(), cell), Qt::AlignRight | Qt::AlignVCenter,
                        label);
            painter.restore();
        } else if (fits) {
            // Each label is centred by its own width, half a cell left of the mark. With w = 400,
            // n = 4, the mark at 100 and a label 40 wide, it starts at 100 - 20 - 50 = 30 and ends
            // at 70.
            const int own = DirectionIsolates::lineSize(painter.fontMetrics(), label).width();
            drawCenteredText(painter, x - own / 2 - w / (2 * n), a.bottom() + spacing, own, label, false);
        } else {
            // Always shown labels in cells too narrow for them are fitted into the cell. QRect's
            // corner points are inclusive, so the right corner x - 1 gives exactly the cell's
            // width.
            drawFitText(painter,
                        QRect(QPoint(x - cell, a.bottom() + spacing),
                              QPoint(x - 1, a.bottom() + spacing + lineHeight - 1)),
                        Qt::AlignCenter, label);
        }
    }
}

// Mirrors drawXMarks with y growing downwards: a higher mark has a smaller y, and category j - 1
// lies in the cell below mark j.
void QPlotWidgetPrivate::drawYMarks(QPainter &painter, const QPen &axisPen, const QPen &gridPen)
{
    const QRect &a = plotArea;
    const int h = a.height();
    const bool numeric = yAxis->getType() == QPlotAxis::NumericAxis;
    const int n = yAxis->getMarksNumber();
    auto innerLine = [&](int y, int index) {
        if (yAxis->needToShowGridLines()) {
            painter.setPen(index == xAxisPosition ? axisPen : gridPen);
            painter.drawLine(a.left(), y, a.right(), y);
        } else {
            painter.setPen(axisPen);
            if (index == xAxisPosition)
                painter.drawLine(a.left(), y, a.right(), y);
            else
                painter.drawLine(a.left() - 4, y, a.left() + 4, y);
        }
    };
    if (numeric) {
        const int submarks = static_cast<const QPlotNumericAxis *>(yAxis)->getSubmarksNumber();
        const bool labels = yAxis->needToShowLabels();
        const bool shown
            = labels && (yAxis->needToAlwaysShowLabels() || (n > 0 && plotLabelsFit(yLabel.height(), h / n)));
        for (int i = 0; i < n; ++i) {
            const int y = PlotGeometry::numericMarkY(a, n, i);
            if (i > 0 && i < n - 1)
                innerLine(y, i);
            painter.setPen(axisPen);
            if (shown)
                drawCenteredText(painter, a.left() - spacing - yLabel.width(), y - yLabel.height() / 2,
                                 yLabel.width(), yAxis->getMarkLabel(i), false);
            if (i >= 1) {
                const int previous = PlotGeometry::numericMarkY(a, n, i - 1);
                for (int k = 1; k <= submarks; ++k) {
                    // The previous mark lies lower on the screen, so the step is subtracted: from
                    // 200 up to 150 with 4 submarks gives 190, 180, 170 and 160.
                    const int sy = previous - (previous - y) * k / (submarks + 1);
                    painter.drawLine(a.left(), sy, a.left() + 4, sy);
                }
            }
        }
        return;
    }
    if (n <= 0)
        return;
    const int cell = h / n;
    // One direction is chosen for all labels by the largest. In cells 40 high, labels up to 39
    // wide are turned; a widest label of 60 x 12 leaves them horizontal. In cells 10 high the
    // latter are dropped unless always shown.
    const bool rotated = yLabel.width() < cell;
    const bool horizontal = !rotated && (yLabel.height() < cell || yAxis->needToAlwaysShowLabels());
    for (int j = 1; j <= n; ++j) {
        const int y = PlotGeometry::symbolicMarkY(a, n, j);
        if (j < n)
            innerLine(y, j);
        // Checked only after the line, so hiding the labels does not hide the grid or ticks.
        if (!yAxis->needToShowLabels())
            continue;
        painter.setPen(axisPen);
        const QString label = yAxis->getMarkLabel(j - 1);
        if (rotated) {
            const int own = DirectionIsolates::lineSize(painter.fontMetrics(), label).width();
            drawCenteredText(painter, a.left() - spacing - yLabel.height(), y + h / (2 * n) + own / 2,
                             yLabel.width(), label, true);
        } else if (horizontal) {
            drawCenteredText(painter, a.left() - spacing - yLabel.width(),
                             y + h / (2 * n) - yLabel.height() / 2, yLabel.width(), label, false);
        }
    }
}

// Walks the entries left to right with the widths stored by the layout. For x = 10, spacing 4 and
// a name 30 wide, the sample covers 14 .. 63 and the name 68 .. 97.
void QPlotWidgetPrivate::drawLegend(QPainter &painter, const QPen &axisPen)
{
    if (!showLegend || legendEntryWidths.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    int x = legendLeft;
    int y = legendTop;
    // The second limit covers items added since the last layout, which have no width yet.
    for (int k = 0; k < items.size() && k < legendEntryWidths.size(); ++k) {
        const int entry = legendEntryWidths[k];
        // An entry that would pass the right edge of the painted rectangle starts a new row at the
        // left.
        if (x + entry > lastLayoutRect.right()) {
            x = legendLeft;
            y += legendRowHeight + spacing;
        }
        // Items may change pen, brush or font for their sample; restoring keeps that away from the
        // name and the next entries.
        painter.save();
        items[k]->drawLegend(
            painter, QRect(QPoint(x + spacing, y), QPoint(x + spacing + 49, y + legendRowHeight - 1)));
        painter.restore();
        painter.setPen(axisPen);
        const QString name = items[k]->getName();
        const int nameWidth = getFontSize(metrics, name).width();
        painter.drawText(QRect(QPoint(x + 2 * spacing + 50, y),
                               QPoint(x + 2 * spacing + 49 + nameWidth, y + legendRowHeight - 3)),
                         Qt::AlignCenter, name);
        x += entry;
    }
}

void QPlotWidgetPrivate::drawItems(QPainter &painter)
{
    QVector<QPlotBase *> order;
    for (QPlotBase *p : qAsConst(items)) {
        if (p->isVisible())
            order.append(p);
    }
    // The partition must be stable so that both groups keep the order added.
    std::stable_partition(order.begin(), order.end(), [](const QPlotBase *p) { return !p->isSelected(); });
    painter.save();
    painter.setClipRect(plotArea);
    for (int i = 0; i < order.size(); ++i) {
        QPlotBase *p = order[i];
        // Tells the item how many visible ones share its kind and how many of them come before it.
        // For bars A, a line and bars B, none selected, A gets count 2 and index 0, B count 2 and
        // index 1, the line count 1 and index 0. Hidden items take up no slot.
        int count = 0;
        int index = 0;
        for (int j = 0; j < order.size(); ++j) {
            if (order[j]->getType() != p->getType())
                continue;
            if (j < i)
                ++index;
            ++count;
        }
        // Combined bar items are each told they are alone, so they overlay one another at full
        // width.
        if (p->getType() == QPlotBase::BarsType && combineHistograms) {
            count = 1;
            index = 0;
        }
        painter.save();
        p->draw(painter, xAxis, yAxis, QPoint(xAxisPosition, yAxisPosition), plotArea, count, index);
        painter.restore();
    }
    painter.restore();
}

// Hits depend on the geometry the items kept from painting. plot may be null if only the value is
// wanted; on a miss its target keeps what it held.
bool QPlotWidgetPrivate::getValue(int x, int y, PlotValue &value, const QPlotBase **plot) const
{
    for (const QPlotBase *p : items) {
        if (p->getPlotValue(x, y, value)) {
            if (plot)
                *plot = p;
            return true;
        }
    }
    return false;
}
