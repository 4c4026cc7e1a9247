/*
 * Holds the series of one plot with their zoom, scroll and block state and turns them into a
 * picture on a QPainter. paintTo first settles fonts, margins, value range and scale, packs them
 * into a Frame and passes that to drawBars or drawLines and then to drawAxes, so the drawing
 * methods share one set of numbers. Those methods are const yet append to the recorded rectangles
 * and value labels, which paintTo empties beforehand, so they belong inside a paintTo call.
 * Between paints, setViewPosition and extendGraph work on the graph and view rectangles left by
 * the previous one.
 */
#include "lineplotwidgetprivate.h"

#include "directionisolates.h"
#include "drawingutils.h"
#include "lineplotgeometry.h"
#include "programcolors.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

using namespace LinePlotGeometry;

LinePlotWidgetPrivate::LinePlotWidgetPrivate()
    : m_labelColor(ProgramColors::PRed)
    , m_blockColor(ProgramColors::PLightGreen)
    , m_addNumbersColor(ProgramColors::PLightBlue)
{
}

// Drops the series themselves, while clearAll alone keeps them in the list and only resets their
// contents. The range 0 to 100 takes effect once auto scaling is switched off; the sample step
// stays 0 until the next paint works it out.
void LinePlotWidgetPrivate::resetPlot()
{
    m_autoScale = true;
    m_yMax = 100;
    m_yMin = 0;
    clearAll();
    m_selectedPlotData = -1;
    m_pointStep = 0;
    m_dataSets.clear();
}

// Leaves the selected series, the auto scale setting and the painted rectangles as they are. The
// block ends go back to -1, the mark for "not set", because their sample indexes mean nothing once
// the series are reset.
void LinePlotWidgetPrivate::clearAll()
{
    m_scaleX = 10;
    m_scaleY = 1;
    m_viewPositionX = 0;
    m_viewPositionY = 0;
    for (LineDataSet &set : m_dataSets)
        set.reset();
    m_blockBegin = -1;
    m_blockEnd = -1;
}

int LinePlotWidgetPrivate::maxValuesCount() const
{
    int count = 0;
    for (const LineDataSet &set : m_dataSets)
        count = std::max(count, set.count());
    return count;
}

// The count starts from the first series, since starting from 0 would make the minimum 0 whatever
// the series hold. That needs at least one series, hence the early return.
int LinePlotWidgetPrivate::minValuesCount() const
{
    if (m_dataSets.isEmpty())
        return 0;
    int count = m_dataSets.constFirst().count();
    for (const LineDataSet &set : m_dataSets)
        count = std::min(count, set.count());
    return count;
}

int LinePlotWidgetPrivate::maxBarsCount() const
{
    int count = 0;
    for (const LineDataSet &set : m_dataSets)
        count = std::max(count, set.bars().size());
    return count;
}

// Series without a valid value are left out. The first one that counts sets both limits instead of
// being compared with the initial 0, so a single series from 40 to 60 gives 40 and 60, not 0 and
// 60. With nothing valid the result is false and both limits are 0.
bool LinePlotWidgetPrivate::dataRange(double &lo, double &hi) const
{
    bool any = false;
    lo = 0;
    hi = 0;
    for (const LineDataSet &set : m_dataSets) {
        if (!set.hasValidValue())
            continue;
        lo = any ? std::min(lo, set.minValue()) : set.minValue();
        hi = any ? std::max(hi, set.maxValue()) : set.maxValue();
        any = true;
    }
    return any;
}

// A fixed range is returned untouched, even when both ends are equal; paintTo then finds a range
// of 0 and draws only the axes. With auto scaling and no valid data, both ends are derived from 0.
void LinePlotWidgetPrivate::valueRange(double &bottom, double &top) const
{
    if (!m_autoScale) {
        bottom = m_yMin;
        top = m_yMax;
        return;
    }
    double lo = 0, hi = 0;
    dataRange(lo, hi);
    top = normalizeValue(hi, true, 10);
    bottom = normalizeValue(lo, false, 10);
}

int LinePlotWidgetPrivate::labelDecimals() const
{
    double bottom = 0, top = 0;
    valueRange(bottom, top);
    return gridLabelDecimals(bottom, top - bottom, m_graduation, m_precission);
}

// Must agree with the labels drawGrid draws, so it takes the same decimals and the width of a
// five-digit number. The metrics belong to the painter's device, which makes the margin fit a
// printer as well as the screen. With a zero 8 wide and "99999" 40 wide, the margin is 2 + 4 + 40
// = 46.
int LinePlotWidgetPrivate::labelMargin(QPainter &painter) const
{
    const QFontMetrics fm(setupFont(painter, m_fontSize), painter.device());
    const int w0 = fm.horizontalAdvance(QLatin1Char('0'));
    return w0 / 4 + w0 / 2 + fm.horizontalAdvance(QString::number(99999.0, 'f', labelDecimals()));
}

// Falls back to the last series when the selection is -1 or out of range, and gives nullptr when
// there are no series. The pointer refers into m_dataSets, so it must not be kept across
// resetPlot.
const LineDataSet *LinePlotWidgetPrivate::selectedOrLast() const
{
    if (m_selectedPlotData >= 0 && m_selectedPlotData < m_dataSets.size())
        return &m_dataSets[m_selectedPlotData];
    return m_dataSets.isEmpty() ? nullptr : &m_dataSets.constLast();
}

// The comparison comes after clamping: a request beyond the edge that ends up at the current
// position returns false.
bool LinePlotWidgetPrivate::setViewPosition(int x, int y, bool clamp)
{
    QPoint p(x, y);
    if (clamp)
        p = clampViewPosition(p, m_graphRect, m_viewRect);
    const bool changed = p.x() != m_viewPositionX || p.y() != m_viewPositionY;
    m_viewPositionX = p.x();
    m_viewPositionY = p.y();
    return changed;
}

// Lets the graph grow with new samples between paints, using the step or group width of the last
// paint. A graph without height has not been laid out yet and is left alone; one that is merely
// empty in width has its height and can be extended.
void LinePlotWidgetPrivate::extendGraph()
{
    if (!m_graphRect.isValid() && m_graphRect.height() <= 0)
        return;
    m_graphRect.setWidth(m_showAsBars ? maxBarsCount() * m_groupWidth : maxValuesCount() * m_pointStep);
}

QString LinePlotWidgetPrivate::clockText(quint32 time, bool seconds) const
{
    return QDateTime::fromSecsSinceEpoch(time).toLocalTime().toString(seconds ? QStringLiteral("hh:mm:ss")
                                                                              : QStringLiteral("hh:mm"));
}

// A sample earlier than the first one would give a negative difference, which the cast to quint64
// would turn into a huge time; it shows as 0 instead.
QString LinePlotWidgetPrivate::elapsedText(qint64 seconds, bool withSeconds) const
{
    return secondsToTimeString(quint64(std::max<qint64>(0, seconds)), withSeconds);
}

// Decides for the whole row of marks, so that their texts share one format. Seconds are needed
// when two neighbours would read the same: marks at 10:00:10 and 10:00:40 both give 10:00. Elapsed
// and clock time are both tested, as their minutes change at different moments. With fewer than
// two marks only the setting counts.
bool LinePlotWidgetPrivate::marksShowSeconds(const QVector<quint32> &times, quint32 start) const
{
    if (m_showSeconds)
        return true;
    for (int i = 1; i < times.size(); ++i) {
        if (elapsedText(qint64(times[i]) - start, false) == elapsedText(qint64(times[i - 1]) - start, false)
            || clockText(times[i], false) == clockText(times[i - 1], false))
            return true;
    }
    return false;
}

// Returns true when the graph or view rectangle differs from the previous paint, so the caller can
// tell that the scrollable extent or the visible part has changed. The geometry is settled in full
// before anything but the background and the title is drawn.
bool LinePlotWidgetPrivate::paintTo(QPainter &painter, const QRect &rect, bool dark, bool printing)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont plotFont = setupFont(painter, m_fontSize);

    QRect drawRect = rect;
    if (!dark && !printing)
        painter.fillRect(rect, ProgramColors::POffWhite);

    if (!m_title.isEmpty()) {
        const QFont titleFont = setupFont(painter, m_titleFontSize);
        painter.setFont(titleFont);
        // The title takes a quarter more than its text height, for example 20 pixels for a height
        // of 16, and the plotting area is laid out in what remains below.
        const int band = painter.fontMetrics().height() * 5 / 4;
        const QRect bandRect(rect.left(), rect.top(), rect.width(), band);
        painter.fillRect(bandRect, dark ? ProgramColors::PDarkGray : ProgramColors::PLightBlue);
        painter.setPen(ProgramColors::POffWhite);
        painter.drawText(bandRect, Qt::AlignCenter | Qt::TextSingleLine, m_title);
        drawRect.setTop(drawRect.top() + band);
    }

    // The title may have left its own font in the painter. The metrics below must be those of the
    // plot font, because margins, sample step and mark spacing are built on them.
    painter.setFont(plotFont);
    const QFontMetrics fm = painter.fontMetrics();
    Frame f;
    f.rect = rect;
    f.dark = dark;
    f.a = fm.ascent();
    f.w0 = fm.horizontalAdvance(QLatin1Char('0'));
    f.u = unit(f.w0);
    // A clock text with seconds plus a tenth of its width, 55 for a text of 50. It sets the
    // spacing of the time marks and the widths of the bars, so neighbouring texts have room
    // between them.
    f.g = 11 * fm.horizontalAdvance(QStringLiteral("00:00:00")) / 10;
    m_pointStep = m_scaleX * f.u;
    valueRange(f.bottom, f.top);
    f.range = f.top - f.bottom;
    f.labelDecimals = labelDecimals();
    f.area
        = plotArea(drawRect, f.w0, f.a, fm.horizontalAdvance(QString::number(99999.0, 'f', f.labelDecimals)));
    // The source can only move the area further right. The plot's own margin stays the lower
    // limit, so its labels fit even when the source reports less.
    if (m_labelMarginSource)
        f.area.setLeft(std::max(f.area.left(), drawRect.left() + m_labelMarginSource(painter)));
    m_drawRect = f.area;

    // Clamping works with the graph and view rectangles as they stand before this paint replaces
    // them. In print the position is taken as it is.
    if (!printing)
        setViewPosition(m_viewPositionX, m_viewPositionY, true);
    const QRect oldGraph = m_graphRect;
    const QRect oldView = m_viewRect;
    m_viewRect = QRect(QPoint(m_viewPositionX, m_viewPositionY), f.area.size());
    // Comes before the graph width, which depends on it in bars mode, and is kept for extendGraph.
    m_groupWidth = barGroupWidth(f.g, m_dataSets.size());
    const int graphWidth = m_showAsBars ? maxBarsCount() * m_groupWidth : maxValuesCount() * m_pointStep;
    // The corners are inclusive, hence the -1. Without samples the right edge is -1 and the width
    // 0, while the height stays valid, which is what extendGraph tests.
    m_graphRect = QRect(QPoint(0, 0), QPoint(graphWidth - 1, m_scaleY * f.area.height() - 1));

    QColor gridColor = dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray;
    if (printing) {
        gridColor = ligherColor(gridColor, 45);
        gridColor.setAlpha(150);
        f.gridPen = QPen(gridColor, 1, Qt::SolidLine);
    } else {
        // A cosmetic pen stays one pixel wide whatever transformation the painter has.
        f.gridPen = QPen(gridColor, 1, Qt::DotLine);
        f.gridPen.setCosmetic(true);
    }
    f.textPen = QPen(f.gridPen.color(), 1, Qt::SolidLine);
    // The unit sits beside the arrow head of the value axis, on the row of the event labels.
    const QPoint unitPos(f.area.left() + 4 * f.w0 / 5, f.area.top() - f.a / 4);
    f.unitRect = m_yAxisLabel.isEmpty()
        ? QRect()
        : QRect(unitPos.x(), unitPos.y() - f.a, fm.horizontalAdvance(m_yAxisLabel), f.a);
    m_yAxisLabelRect = f.unitRect;
    // The records are emptied here rather than in the drawing methods, so a paint that skips the
    // curves does not leave the positions of an earlier one behind.
    m_labelRects.clear();
    m_timeMarkRects.clear();
    m_valueLabels.clear();
    m_calcCaptionRects.clear();
    m_calcNumberRects.clear();
    m_calcBoxRect = QRect();
    // The plot's own colour: the widget's background on screen (the painter's background brush),
    // white paper in print, the off-white the picture is filled with otherwise.
    f.background = printing ? QColor(Qt::white)
        : dark              ? painter.background().color()
                            : ProgramColors::POffWhite;

    // A range of 0 would divide by zero in the scale. The axes below are drawn regardless.
    if (f.range > 0 && f.area.height() > 0 && f.area.width() > 0) {
        // Pixels per unit of value: a vertical scale of 2, an area 300 high and a range of 100
        // give 6. The enlarged graph is then higher than the area, and the vertical view position
        // picks the part shown.
        f.scale = m_scaleY * f.area.height() / f.range;
        f.y0 = zeroRow(f.top, f.scale, f.area.top(), m_viewPositionY);
        if (m_showAsBars)
            drawBars(painter, f);
        else
            drawLines(painter, f);
    }
    drawAxes(painter, f);
    painter.restore();
    return oldGraph != m_graphRect || oldView != m_viewRect;
}

void LinePlotWidgetPrivate::drawGrid(QPainter &painter, const Frame &f) const
{
    // The graduation is the divisor for the line spacing, so zero must not get past this point.
    if (m_graduation <= 0)
        return;
    painter.save();
    // Half a text height is added above and below so that the labels of the outermost lines are
    // not cut. Sideways the clip spans the full rectangle, as the labels stand left of the
    // plotting area.
    painter.setClipRect(QRect(f.rect.left(), f.area.top() - f.a / 2, f.rect.width(), f.area.height() + f.a));
    const QFontMetrics fm = painter.fontMetrics();
    const bool allLabels = int(f.range / m_graduation * f.scale) > f.a;
    // The bound is inclusive: 5 steps make 6 lines. With a range from 0 to 100 they stand at 0,
    // 20, 40, 60, 80 and 100.
    for (int j = 0; j <= m_graduation; ++j) {
        const double v = f.bottom + j * f.range / m_graduation;
        const int y = valueRow(f.y0, v, f.scale);
        // No grid line is drawn on the bottom row, where drawAxes puts the time axis. The label is
        // still written.
        if (y < f.area.bottom()) {
            painter.setPen(f.gridPen);
            painter.drawLine(f.area.left(), y, f.rect.right(), y);
        }
        if (allLabels || j == 0 || j == m_graduation) {
            // Right to left a negative value keeps its minus in front. The label ends by the axis
            // measured as drawn, directional marks included: some fonts give them a width.
            const QString number = QString::number(v, 'f', f.labelDecimals);
            m_valueLabels.append(number);
            const QString text = DirectionIsolates::ltr(number);
            painter.setPen(f.textPen);
            painter.drawText(QPoint(f.area.left() - f.w0 / 2 - fm.horizontalAdvance(text), y + f.a / 2),
                             text);
        }
    }
    painter.restore();
}

// Paints from back to front: time stripes, selected block, grid, curves, then the marks and labels
// of the selected series and last the Min/Max/Mid rows. Moving a step changes what covers what.
void LinePlotWidgetPrivate::drawLines(QPainter &painter, const Frame &f) const
{
    const QRect &area = f.area;
    const int step = m_pointStep;
    int first = 0, last = -1;
    visibleRange(m_viewPositionX, step, area.width(), first, last);
    const int k = timeMarkInterval(f.g, step);
    auto xOf = [&](int i) { return area.left() - m_viewPositionX + i * step; };

    if (m_showHighlightTime) {
        painter.save();
        painter.setClipRect(area);
        QColor stripe = ProgramColors::PLightBlue;
        stripe.setAlpha(12);
        // Stripes are counted from the first sample, not from the view's edge, so they scroll with
        // the data. With 10 samples a mark and samples 25 to 47 visible, j runs from 2 to 4 and
        // the stripes cover samples 20 to 29 and 40 to 49; the clip cuts the overhang.
        for (int j = first / k; j <= last / k; ++j) {
            if (j % 2 == 0)
                painter.fillRect(
                    QRect(area.left() - m_viewPositionX + j * step * k, area.top(), step * k, area.height()),
                    stripe);
        }
        painter.restore();
    }

    if (m_blockBegin != -1 || m_blockEnd != -1) {
        painter.save();
        painter.setClipRect(area);
        if (isBlockSelected()) {
            // The block end may lie before its beginning, so the two are sorted for the fill.
            const int x1 = xOf(std::min(m_blockBegin, m_blockEnd));
            const int x2 = xOf(std::max(m_blockBegin, m_blockEnd));
            QColor fill = m_blockColor;
            fill.setAlpha(100);
            painter.fillRect(QRect(QPoint(x1, area.top()), QPoint(x2, area.bottom())).intersected(area),
                             fill);
        }
        painter.setPen(QPen(m_blockColor, 1));
        if (m_blockBegin != -1)
            painter.drawLine(xOf(m_blockBegin), area.top(), xOf(m_blockBegin), area.bottom());
        // One pixel to the right, so that both lines remain visible when the block begins and ends
        // on the same sample.
        if (m_blockEnd != -1)
            painter.drawLine(xOf(m_blockEnd) + 1, area.top(), xOf(m_blockEnd) + 1, area.bottom());
        painter.restore();
    }

    drawGrid(painter, f);

    // Samples without a valid value are placed half a range below the bottom of the axis, at -50
    // for an axis from 0 to 100. The curve drops out of the clipped area there and returns at the
    // next valid sample, so a gap needs no splitting of the line.
    const int gapRow = valueRow(f.y0, f.bottom - f.range / 2, f.scale);
    QVector<QPoint> points;
    QVector<QPoint> pixels;
    for (int s = 0; s < m_dataSets.size(); ++s) {
        const QVector<LinePlotValue> &values = m_dataSets[s].points();
        const int end = std::min(last, values.size() - 1);
        points.clear();
        for (int i = first; i <= end; ++i) {
            const LinePlotValue &p = values[i];
            points.append(QPoint(xOf(i), p.isValid() ? valueRow(f.y0, p.value, f.scale) : gapRow));
        }
        painter.save();
        painter.setClipRect(
            QRect(QPoint(area.left(), area.top() - 4 * f.u), QPoint(f.rect.right(), area.bottom())));
        painter.setPen(QPen(m_dataSets[s].color(), 1));
        // From this scale on the samples are far enough apart for a smooth line. Below it the
        // curve is set pixel by pixel without smoothing.
        if (m_scaleX >= 3) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawPolyline(points.constData(), points.size());
        } else {
            painter.setRenderHint(QPainter::Antialiasing, false);
            drawPolyLine(painter, points);
        }
        // The circles are 4 units wide and the samples at least 8 units apart at this scale, so
        // neighbours do not touch.
        if (s == m_selectedPlotData && m_scaleX >= 8 && m_showPoints) {
            painter.setBrush(f.dark ? ProgramColors::PDarkGray : ProgramColors::POffWhite);
            const int d = 4 * f.u;
            for (const QPoint &p : qAsConst(points))
                painter.drawEllipse(QRect(p.x() - d / 2, p.y() - d / 2, d, d));
        }
        painter.restore();
    }

    // Event labels, time marks and the Min/Max/Mid rows belong to the selected series; without a
    // selection the picture ends with the curves.
    if (m_selectedPlotData < 0 || m_selectedPlotData >= m_dataSets.size())
        return;
    const LineDataSet &set = m_dataSets[m_selectedPlotData];
    const QVector<LinePlotValue> &values = set.points();
    painter.save();
    // Reaches over the full height, because event labels stand above the plotting area and time
    // texts below it.
    painter.setClipRect(QRect(QPoint(area.left(), f.rect.top()), f.rect.bottomRight()));
    const int end = std::min(last, values.size() - 1);
    QVector<quint32> markTimes;
    for (int i = std::max(0, first); i <= end; ++i)
        if (i % k == 0)
            markTimes.append(values[i].time);
    const bool seconds = !values.isEmpty() && marksShowSeconds(markTimes, values[0].time);
    // The Min/Max/Mid block stands on a box of the plot's own colour; event labels keep clear of it.
    const bool calcValues = m_showCalcValues && set.count() > 0 && set.hasValidValue();
    const char *captions[] = { QT_TRANSLATE_NOOP("LinePlotWidgetPrivate", "Min"),
                               QT_TRANSLATE_NOOP("LinePlotWidgetPrivate", "Max"),
                               QT_TRANSLATE_NOOP("LinePlotWidgetPrivate", "Mid") };
    const double numbers[] = { set.minValue(), set.maxValue(), set.getMiddle() };
    const int rowHeight = painter.fontMetrics().height();
    m_calcBoxRect = QRect();
    // The box is measured before the loop because drawEventLabel reads it to move labels aside,
    // but filled only after the loop, so that it covers the curves and marker lines behind it.
    if (calcValues) {
        const QFontMetrics fm = painter.fontMetrics();
        int widest = 0;
        for (int r = 0; r < 3; ++r) {
            const QString number = QString::number(numbers[r], 'f', m_precission);
            const QString caption = QCoreApplication::translate("LinePlotWidgetPrivate", captions[r]);
            // As drawAddTextValues places them: the caption with its ":", then ": " and the number
            // as drawn.
            widest = std::max(widest,
                              fm.horizontalAdvance(caption + QLatin1Char(':'))
                                  + fm.horizontalAdvance(QStringLiteral(": ") + number)
                                  - fm.horizontalAdvance(number)
                                  + fm.horizontalAdvance(DirectionIsolates::ltr(number)) + 1);
        }
        const int pad = std::max(2, f.w0 / 3);
        // The texts end at the right edge of the area and the box adds the padding on both sides.
        // With the edge at 500, texts 80 wide and a padding of 3, the box runs from 418 to 503
        // around texts from 421 to 500.
        m_calcBoxRect = QRect(area.right() + 1 - widest - pad, area.top() - pad, widest + 2 * pad,
                              3 * rowHeight + 2 * pad);
    }
    for (int i = first; i <= end; ++i) {
        const int x = xOf(i);
        if (values[i].hasLabel()) {
            painter.setPen(QPen(m_labelColor, 1));
            painter.drawLine(x, area.top(), x, area.bottom());
            drawEventLabel(painter, f, QPoint(x, area.top() - f.a / 4), values[i].label);
        }
        if (i % k == 0) {
            painter.setPen(f.gridPen);
            painter.drawLine(x, area.top(), x, area.bottom());
            // A mark whose texts would run past the plot's edge (or start left of the time axis,
            // where they are clipped) keeps its line only: a step of the view shows them whole.
            const QString elapsed = elapsedText(qint64(values[i].time) - values[0].time, seconds);
            const QString clock = clockText(values[i].time, seconds);
            const QFontMetrics fm = painter.fontMetrics();
            const int width = std::max(fm.horizontalAdvance(elapsed), fm.horizontalAdvance(clock));
            if (x < area.left() || x + width - 1 > f.rect.right())
                continue;
            painter.setPen(f.textPen);
            painter.drawText(QPoint(x, area.bottom() + f.a), elapsed);
            painter.drawText(QPoint(x, area.bottom() + 2 * f.a), clock);
            m_timeMarkRects << QRect(x, area.bottom() + 1, width, 2 * f.a);
        }
    }
    painter.restore();

    // Runs after the restore, free of the clip used for the marks, since the box reaches beyond
    // the right edge of the area by its padding.
    if (calcValues) {
        painter.fillRect(m_calcBoxRect, f.background);
        for (int r = 0; r < 3; ++r)
            drawAddTextValues(
                painter, QRect(area.left(), area.top() + r * rowHeight, area.width(), rowHeight),
                QCoreApplication::translate("LinePlotWidgetPrivate", captions[r]), numbers[r], f.textPen);
    }
}

// Bars come first for the whole plot, then the time marks and labels of the selected series on top
// of them. The time under a group is that of its end, not of its start.
void LinePlotWidgetPrivate::drawBars(QPainter &painter, const Frame &f) const
{
    const QRect &area = f.area;
    const int sets = m_dataSets.size();
    const int L = barBoxWidth(f.g, sets);
    const int W = barGroupWidth(f.g, sets);
    drawGrid(painter, f);
    // Starts one group before the first visible one. With groups 100 wide and the view at 250 this
    // is group 1, which ends left of the area and is skipped by the test in the loop.
    const int firstBar = std::max(0, (m_viewPositionX - W) / W);
    auto groupX = [&](int b) { return W * b + area.left() - m_viewPositionX; };

    painter.save();
    painter.setClipRect(QRect(QPoint(area.left(), area.top() - f.a / 2), area.bottomRight()));
    for (int j = 0; j < sets; ++j) {
        const LineDataSet &set = m_dataSets[j];
        QColor fill = set.color();
        if (j != m_selectedPlotData)
            fill.setAlpha(196);
        QPen outline(set.color().darker(120), 1);
        outline.setJoinStyle(Qt::MiterJoin);
        painter.setPen(outline);
        painter.setBrush(fill);
        const QVector<LinePlotBarValue> &bars = set.bars();
        for (int b = firstBar; b < bars.size(); ++b) {
            const int gx = groupX(b);
            if (gx > f.rect.right())
                break;
            if (gx + W - 1 < area.left())
                continue;
            // With boxes 20 wide, two series and the group at 100, the bars span 103 to 121 and
            // 123 to 143. The outline adds a pixel on the right, so the first ends at 122 and the
            // next follows directly; the last bar gets 2 pixels more.
            const int x1 = gx + L * j + 3;
            const int x2 = gx + L * j + L + 1 + (j == sets - 1 ? 2 : 0);
            const bool valid = LinePlotValue::isValid(bars[b].value);
            // A bar grows from the zero row, up or down with the sign of its value. One without a
            // valid value collapses onto that row and shows as a flat line.
            const int y = valid ? valueRow(f.y0, bars[b].value, f.scale) : f.y0;
            painter.drawRect(
                QRect(QPoint(x1, std::min(y, f.y0)), QPoint(x2, std::max(y, f.y0))).normalized());
        }
    }
    painter.restore();

    if (m_selectedPlotData < 0 || m_selectedPlotData >= sets)
        return;
    const LineDataSet &set = m_dataSets[m_selectedPlotData];
    const QVector<LinePlotBarValue> &bars = set.bars();
    const QVector<LinePlotValue> &values = set.points();
    // The first and last samples are read below for the elapsed time and for the end of the last
    // bar.
    if (values.isEmpty())
        return;
    const QFontMetrics fm = painter.fontMetrics();
    QVector<quint32> markTimes;
    // Gathers the same end times as the loop below: the first time of the next bar, or the last
    // sample's time for the final one. The format has to be known before the first mark is
    // written.
    for (int b = firstBar; b < bars.size() && groupX(b) <= f.rect.right(); ++b)
        markTimes.append(b + 1 < bars.size() ? bars[b + 1].firstTime : values.constLast().time);
    const bool seconds = marksShowSeconds(markTimes, values[0].time);
    painter.save();
    painter.setClipRect(QRect(QPoint(area.left(), f.rect.top()), f.rect.bottomRight()));
    for (int b = firstBar; b < bars.size(); ++b) {
        const int gx = groupX(b);
        if (gx > f.rect.right())
            break;
        if (gx + W - 1 < area.left())
            continue;
        const quint32 endTime = b + 1 < bars.size() ? bars[b + 1].firstTime : values.constLast().time;
        const int edge = gx + W;
        painter.setPen(f.gridPen);
        painter.drawLine(edge, area.top(), edge, area.bottom());
        const QString elapsed = elapsedText(qint64(endTime) - values[0].time, seconds);
        const QString clock = clockText(endTime, seconds);
        // Centred on the group's edge; as in lines mode, a mark whose texts would start left of
        // the time axis (clipped there) or run past the plot's edge keeps its line only.
        const QRect elapsedRect(edge - fm.horizontalAdvance(elapsed) / 2, area.bottom() + 1,
                                fm.horizontalAdvance(elapsed), f.a);
        const QRect clockRect(edge - fm.horizontalAdvance(clock) / 2, area.bottom() + 1 + f.a,
                              fm.horizontalAdvance(clock), f.a);
        const QRect mark = elapsedRect | clockRect;
        if (mark.left() >= area.left() && mark.right() <= f.rect.right()) {
            painter.setPen(f.textPen);
            painter.drawText(QPoint(elapsedRect.left(), area.bottom() + f.a), elapsed);
            painter.drawText(QPoint(clockRect.left(), area.bottom() + 2 * f.a), clock);
            m_timeMarkRects << mark;
        }
        if (bars[b].labels.isEmpty())
            continue;
        painter.setPen(QPen(m_labelColor, 1));
        painter.drawLine(gx + 1, area.top(), gx + 1, area.bottom());
        // A label may run over following bars up to the next one that has labels of its own, or to
        // the edge of the area, and is shortened to that width.
        int room = area.right();
        for (int n = b + 1; n < bars.size(); ++n) {
            if (!bars[n].labels.isEmpty()) {
                room = std::min(room, groupX(n));
                break;
            }
        }
        const int width = std::max(0, room - (gx + 2));
        // The first label starts one text height below the row used in lines mode and the others
        // stack beneath it: with an ascent of 12 the baselines lie 9, 21 and 33 pixels below the
        // top of the area.
        int y = area.top() - f.a / 4 + f.a;
        for (const QString &label : bars[b].labels) {
            drawEventLabel(painter, f, QPoint(gx + 2, y), fm.elidedText(label, Qt::ElideRight, width));
            y += f.a;
        }
    }
    painter.restore();
}

// Moves a label aside where it would collide and records where it ended up. The unit is tested
// first and pushes the label right; the Min/Max/Mid box is tested on the moved position and has
// the last word. In bars mode that box is empty, so its test does not apply.
void LinePlotWidgetPrivate::drawEventLabel(QPainter &painter, const Frame &f, QPoint pos,
                                           const QString &text) const
{
    const QFontMetrics fm = painter.fontMetrics();
    QRect box(pos.x(), pos.y() - f.a, fm.horizontalAdvance(text), f.a);
    if (f.unitRect.isValid() && box.intersects(f.unitRect))
        box.moveLeft(f.unitRect.right() + 1 + f.w0 / 2);
    // Beside the Min/Max/Mid box the label ends before it, on the left of its marker.
    if (m_calcBoxRect.isValid() && box.adjusted(0, 0, 0, fm.descent()).intersects(m_calcBoxRect))
        box.moveRight(m_calcBoxRect.left() - 1 - f.w0 / 2);
    painter.drawText(QPoint(box.left(), pos.y()), text);
    m_labelRects << box;
}

void LinePlotWidgetPrivate::drawAxes(QPainter &painter, const Frame &f) const
{
    const QRect &area = f.area;
    const int a = f.a;
    painter.save();
    painter.setPen(f.textPen);
    painter.setBrush(f.textPen.color());
    painter.drawLine(area.left(), area.top() - 3 * a / 4, area.left(), area.bottom());
    painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPoint up[3]
        = { QPoint(area.left(), area.top() - 3 * a / 4), QPoint(area.left() + a / 3, area.top() - a / 4),
            QPoint(area.left() - a / 3, area.top() - a / 4) };
    painter.drawPolygon(up, 3);
    const QPoint right[3]
        = { QPoint(area.right() + a / 2, area.bottom()), QPoint(area.right(), area.bottom() + a / 3),
            QPoint(area.right(), area.bottom() - a / 3) };
    painter.drawPolygon(right, 3);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The position must match the one paintTo uses for the unit's rectangle, otherwise event
    // labels would keep clear of the wrong place.
    painter.drawText(QPoint(area.left() + 4 * f.w0 / 5, area.top() - a / 4), m_yAxisLabel);
    const int labelWidth = painter.fontMetrics().horizontalAdvance(m_xAxisLabel);
    painter.drawText(QPoint(area.right() - a / 5 - labelWidth, area.bottom() - a / 3), m_xAxisLabel);
    painter.restore();
}

void LinePlotWidgetPrivate::drawPolyLine(QPainter &painter, const QVector<QPoint> &points) const
{
    if (points.size() < 2)
        return;
    painter.drawPoints(polylinePixels(points));
}

void LinePlotWidgetPrivate::drawAddTextValues(QPainter &painter, const QRect &rect, const QString &caption,
                                              double value, const QPen &pen) const
{
    // The row ends at the right edge of rect. Left to right the number ends it and the caption
    // with its ":" stands before it, the width of ": " apart; right to left the caption leads at
    // the right edge and the number follows on its left. Both places are worked out here and drawn
    // with absolute alignment: the painter's direction must not move one text onto the other.
    const QString number = QString::number(value, 'f', m_precission);
    // A negative number keeps its minus in front of the digits in right-to-left text. It is
    // measured as drawn, directional marks included: some fonts give them a width.
    const QString shownNumber = DirectionIsolates::ltr(number);
    const QString label = caption + QLatin1Char(':');
    const QFontMetrics fm = painter.fontMetrics();
    const int numberWidth = fm.horizontalAdvance(shownNumber);
    // Measured as a difference, so that any kerning between the separator and the first digit is
    // part of the gap.
    const int gap = fm.horizontalAdvance(QStringLiteral(": ") + number) - fm.horizontalAdvance(number);
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    // The distances are counted from the right edge. With a number 30 wide, a caption 28 wide and
    // a gap of 6, left to right the caption ends 36 before the edge, and right to left the number
    // ends 34 before it.
    const int numberEnd = rtl ? fm.horizontalAdvance(label) + gap : 0;
    const int labelEnd = rtl ? 0 : numberWidth + gap;
    const int flags = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine;
    const QRect numberRect = rect.adjusted(0, 0, -numberEnd, 0);
    const QRect labelRect = rect.adjusted(0, 0, -labelEnd, 0);
    painter.save();
    painter.setPen(m_addNumbersColor);
    QRect numberBox;
    DirectionIsolates::drawText(painter, numberRect, flags, shownNumber, &numberBox);
    m_calcNumberRects << numberBox;
    painter.setPen(pen);
    painter.drawText(labelRect, flags, label);
    m_calcCaptionRects << painter.boundingRect(labelRect, flags, label);
    painter.restore();
}
