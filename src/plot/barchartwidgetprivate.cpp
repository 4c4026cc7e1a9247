#include "barchartwidgetprivate.h"

#include "colortable.h"
#include "directionisolates.h"
#include "drawingutils.h"
#include "plotgeometry.h"
#include "programcolors.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

void BarChartWidgetPrivate::reset()
{
    m_bars.clear();
    m_selected = -1;
}

void BarChartWidgetPrivate::addValue(const QString &name, double value, const QString &comment)
{
    BarChartInfo bar;
    bar.color = findSuitableColor(int(m_bars.size()));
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

const BarChartInfo *BarChartWidgetPrivate::getBarChartInfo(int index) const
{
    return index >= 0 && index < m_bars.size() ? &m_bars[index] : nullptr;
}

void BarChartWidgetPrivate::paintTo(QPainter &painter, const QRect &r, const QColor &textColor) const
{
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

    const int barTop = r.top() + 2 * th;
    const int barBottom = r.bottom() - th / 2;
    const int h = barBottom - barTop + 1;
    painter.setFont(valueFont);
    QVector<double> values;
    for (const BarChartInfo &bar : m_bars)
        values.append(bar.value);
    PlotGeometry::BarChartScale scale = PlotGeometry::barChartScale(values, m_normalized);
    const auto [smallest, largest] = std::minmax_element(values.cbegin(), values.cend());
    if (m_scaleToValues && *smallest > 0) {
        // Half the spread below the smallest bar (a tenth of the value when all are equal), never
        // below zero: the smallest bar keeps a height, and the others stand out against it.
        const double pad = *largest > *smallest ? (*largest - *smallest) / 2 : *largest / 10;
        scale.lo = std::max(0.0, *smallest - pad);
    }
    const double span = scale.hi - scale.lo;
    const int zero = barTop + PlotGeometry::truncToInt(h * scale.hi / span);
    m_zeroRow = zero;

    // The value axis on the left: round values with their labels and dotted lines across the bars,
    // so that bars of close values can be read off the scale. Up to five steps, but the labels stand
    // at least a label's height apart: a short chart labels fewer values, wider spaced.
    const int vh = painter.fontMetrics().height();
    const auto tickRow = [&](double tick) { return zero - PlotGeometry::truncToInt(h * tick / span); };
    const auto labelsFit = [&](const QVector<double> &candidates) {
        for (int k = 1; k < candidates.size(); ++k)
            if (tickRow(candidates.at(k - 1)) - tickRow(candidates.at(k)) < vh)
                return false;
        return true;
    };
    QVector<double> ticks;
    for (int wanted = 5; wanted >= 1; --wanted) {
        ticks = PlotGeometry::axisTicks(scale.lo, scale.hi, wanted);
        if (labelsFit(ticks))
            break;
    }
    if (ticks.isEmpty() || !labelsFit(ticks)) {
        // Too short for two labels (or no round value in a coarse step): the highest round value.
        const QVector<double> fine = PlotGeometry::axisTicks(scale.lo, scale.hi, 5);
        ticks = fine.isEmpty() ? fine : QVector<double> { fine.constLast() };
    }
    int decimals = 0;
    if (ticks.size() > 1) {
        const double step = ticks.at(1) - ticks.at(0);
        decimals = step >= 1 ? 0 : qBound(0, int(std::ceil(-std::log10(step) - 1e-9)), 6);
    } else if (!ticks.isEmpty()) {
        // A lone label shows its round value with the decimals it has.
        while (decimals < 6
               && std::fabs(ticks.first() * std::pow(10.0, decimals)
                            - std::round(ticks.first() * std::pow(10.0, decimals)))
                   > 1e-6)
            ++decimals;
    }
    QStringList labels;
    int labelWidth = 0;
    for (double tick : ticks) {
        labels.append(QString::number(tick, 'f', decimals));
        labelWidth = qMax(labelWidth, painter.fontMetrics().horizontalAdvance(labels.last()));
    }
    const int axisX = r.left() + labelWidth + 6;
    const QRect barArea(QPoint(axisX + 1, barTop), QPoint(r.right(), barBottom));
    m_valueTicks.clear();
    QColor gridColor = textColor;
    gridColor.setAlpha(90);
    for (int k = 0; k < ticks.size(); ++k) {
        const int y = tickRow(ticks.at(k));
        m_valueTicks.append({ ticks.at(k), y });
        painter.setPen(textPen);
        painter.drawLine(axisX - 3, y, axisX, y);
        // Right-aligned against the axis in either direction; a negative value keeps its minus
        // in front right to left.
        DirectionIsolates::drawText(painter, QRect(r.left(), y - vh / 2, labelWidth + 1, vh),
                                    Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                                    DirectionIsolates::ltr(labels.at(k)));
        if (std::fabs(ticks.at(k)) > 1e-12) {
            painter.setPen(QPen(gridColor, 1, Qt::DotLine));
            painter.drawLine(axisX + 1, y, r.right(), y);
        }
    }
    painter.setPen(textPen);
    painter.drawLine(axisX, barArea.top(), axisX, barArea.bottom());

    const int n = int(m_bars.size());
    const int slot = barArea.width() / n;
    const int w = slot * 100 / (2 * m_gapPercent + 100);
    for (int i = 0; i < n; ++i) {
        const BarChartInfo &bar = m_bars[i];
        const int bx = barArea.left() + m_gapPercent * w / 100 + i * slot;
        const int sx = barArea.left() + i * slot;
        const int top = zero - PlotGeometry::truncToInt(h * bar.value / span);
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
    painter.setPen(textPen);
    // A scale that starts above zero ends at the bottom of the bar area.
    const int baseline = scale.lo > 0 ? std::min(zero, barBottom) : zero;
    painter.drawLine(r.left(), baseline, r.right(), baseline);
    painter.restore();
}

QPixmap BarChartWidgetPrivate::getAsPicture(QSize size) const
{
    if (size.width() < 0 || size.height() < 0)
        size = QSize(500, 500);
    QPixmap pixmap(size);
    pixmap.fill(ProgramColors::POffWhite);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(0, 0, size.width(), size.height()), ProgramColors::PDarkGray);
    return pixmap;
}

bool BarChartWidgetPrivate::saveAsPicture(const QString &fileName, QSize size) const
{
    return getAsPicture(size).save(fileName, "PNG");
}
