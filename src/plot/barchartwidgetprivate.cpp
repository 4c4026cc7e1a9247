/*
 * Keeps the bars in the order they were added and paints them against a scale computed afresh from
 * their values at each paint. A bar has two numbers: its index, which m_selected and changeValue()
 * use, and its legend row, which picks the colour and which barOfRow() turns back into an index.
 * paintTo() also records the bar rectangles and the zero row, so getAsPicture(), which paints
 * through it, replaces those of the screen.
 */
#include "barchartwidgetprivate.h"

#include "colortable.h"
#include "directionisolates.h"
#include "drawingutils.h"
#include "plotgeometry.h"
#include "programcolors.h"

#include <QPainter>

void BarChartWidgetPrivate::reset()
{
    m_bars.clear();
    m_selected = -1;
}

void BarChartWidgetPrivate::addValue(const QString &name, double value, const QString &comment, int row)
{
    BarChartInfo bar;
    // Taken before the append, so with two bars present a row of -1 becomes 2.
    bar.row = row < 0 ? int(m_bars.size()) : row;
    bar.color = findSuitableColor(bar.row);
    bar.name = name;
    bar.value = value;
    bar.comment = comment;
    m_bars.append(bar);
    m_selected = int(m_bars.size()) - 1;
}

void BarChartWidgetPrivate::changeValue(double value, int index)
{
    if (index == -1)
        index = int(m_bars.size()) - 1;
    if (index < 0 || index >= m_bars.size())
        return;
    m_bars[index].value = value;
}

// Bars with rows 0 and 2 give index 1 for row 2 and -1 for row 1; of bars sharing a row the first
// is found.
int BarChartWidgetPrivate::barOfRow(int row) const
{
    for (int i = 0; i < m_bars.size(); ++i) {
        if (m_bars.at(i).row == row)
            return i;
    }
    return -1;
}

// The pointer leads into m_bars and holds only until the bars are next changed.
const BarChartInfo *BarChartWidgetPrivate::getBarChartInfo(int index) const
{
    return index >= 0 && index < m_bars.size() ? &m_bars[index] : nullptr;
}

void BarChartWidgetPrivate::paintTo(QPainter &painter, const QRect &r, const QColor &textColor) const
{
    // Done before the early return, so the list has one null entry per bar even when nothing is
    // painted.
    m_barRects.fill(QRect(), m_bars.size());
    if (r.width() < 1 || r.height() < 1 || m_bars.isEmpty())
        return;
    painter.save();
    const QPen textPen(textColor);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont titleFont = setupFont(painter, 12);
    QFont valueFont = setupFont(painter, 10);
    painter.setFont(titleFont);
    const int th = painter.fontMetrics().height();
    painter.setPen(textPen);
    painter.drawText(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + th - 1)), Qt::AlignCenter,
                     m_plotName);

    // The title takes the first line; the second leaves room for the value above a bar that
    // reaches barTop.
    const int barTop = r.top() + 2 * th;
    const int barBottom = r.bottom() - th / 2;
    const int h = barBottom - barTop + 1;
    painter.setFont(valueFont);
    QVector<double> values;
    for (const BarChartInfo &bar : m_bars)
        values.append(bar.value);
    const PlotGeometry::BarChartScale scale = PlotGeometry::barChartScale(values, m_normalized, m_fromZero);
    const double span = scale.hi - scale.lo;
    // The zero line lies hi / span of the way down: with h 100, hi 10 and lo -10 it is 50 rows
    // below barTop, and a value of -4 ends 20 rows below zero.
    const int zero = barTop + PlotGeometry::truncToInt(h * scale.hi / span);
    m_zeroRow = zero;
    const QRect barArea(QPoint(r.left(), barTop), QPoint(r.right(), barBottom));

    const int n = int(m_bars.size());
    const int slot = barArea.width() / n;
    // The bar and a gap of m_gapPercent of its width on either side fill the slot: a slot of 66
    // with 16 percent gives w 50 and gaps of 8.
    const int w = slot * 100 / (2 * m_gapPercent + 100);
    for (int i = 0; i < n; ++i) {
        const BarChartInfo &bar = m_bars[i];
        const int bx = barArea.left() + m_gapPercent * w / 100 + i * slot;
        const int sx = barArea.left() + i * slot;
        const int top = zero - PlotGeometry::truncToInt(h * bar.value / span);
        // A negative value puts top below zero, so the corners are put in order before the bar is
        // cut to the area.
        const QRect rect = QRect(QPoint(bx, top), QPoint(bx + w, zero)).normalized() & barArea;
        if (rect.isEmpty())
            continue;
        m_barRects[i] = rect;
        const QColor light = bar.color.lighter(120);
        const QColor dark = bar.color.darker(120);
        const bool positive = bar.value >= 0;
        const QRect textBox = positive ? QRect(QPoint(sx, top - th), QPoint(sx + slot - 1, top - 1))
                                       : QRect(QPoint(sx, zero), QPoint(sx + slot - 1, zero + th - 1));
        const bool selected = i == m_selected;
        // The complement of the bar's colour, so (200, 30, 30) is outlined in (55, 225, 225);
        // other bars get a transparent outline.
        const QColor outline = selected
            ? QColor(255 - bar.color.red(), 255 - bar.color.green(), 255 - bar.color.blue())
            : Qt::transparent;
        drawGradientRect(painter, rect, positive ? light : dark, positive ? dark : light, outline);
        valueFont.setWeight(selected ? 75 : 50);
        painter.setFont(valueFont);
        painter.setPen(textPen);
        DirectionIsolates::drawText(painter, textBox, Qt::AlignCenter,
                                    DirectionIsolates::ltr(QString::number(bar.value, 'f', m_precission)));
    }
    // Drawn after the bars, so the line stays visible across them.
    painter.setPen(textPen);
    painter.drawLine(r.left(), zero, r.right(), zero);
    painter.restore();
}

QPixmap BarChartWidgetPrivate::getAsPicture(QSize size) const
{
    if (size.width() < 0 || size.height() < 0)
        size = QSize(500, 500);
    QPixmap pixmap(size);
    pixmap.fill(ProgramColors::POffWhite);
    QPainter painter(&pixmap);
    // Fixed colours, so the picture does not depend on the widget's palette.
    paintTo(painter, QRect(0, 0, size.width(), size.height()), ProgramColors::PDarkGray);
    return pixmap;
}

bool BarChartWidgetPrivate::saveAsPicture(const QString &fileName, QSize size) const
{
    return getAsPicture(size).save(fileName, "PNG");
}
