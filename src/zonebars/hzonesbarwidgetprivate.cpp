/*
 * Turns values into positions and colours and paints the chart from them. Positions are fractions
 * of the bar's width, set by calcAll and scaled while painting, so one calculation serves
 * different sizes. The code relies on m_zones being in rising order: the first zone gives the
 * start of the scale, the last its end. paintTo divides the height into lines and calls the other
 * paint methods from top to bottom, and a mirrored layout measures the same distances from the
 * right. Painting leaves behind the rectangles of bars and scale labels, which the widget reads
 * later.
 */
#include "hzonesbarwidgetprivate.h"

#include "colorcontrast.h"
#include "colortable.h"
#include "directionisolates.h"
#include "drawingutils.h"
#include "programcolors.h"
#include "textcase.h"
#include "zonebargeometry.h"

#include <QPainter>

#include <cmath>

using ZoneBarGeometry::sameValue;

namespace {
// Text drawn on a coloured block: the usual colour where it reads (a contrast of at least 4.5),
// else the other of white and dark grey, else black. The pale zone colours take dark text in
// both themes, the strong ones white, and the mid tones that neither white nor grey reads on
// (the pink zone, the data-set blue and green) black.
QColor zoneBarTextOn(const QColor &fill, const QColor &usual)
{
    const QColor other
        = usual == ProgramColors::POffWhite ? ProgramColors::PDarkGray : ProgramColors::POffWhite;
    return readableTextColor(fill, { usual, other });
}
} // namespace

// The first zone whose upper end reaches the value wins, so a border value belongs to the lower
// zone: with 0 to 50 and 50 to 100, 50 gives the first. A value below the scale gives the first
// zone, one above it the last; null comes back only without zones.
HZonesBarZone *HZonesBarWidgetPrivate::findZoneByValue(double value) const
{
    if (m_zones.isEmpty())
        return nullptr;
    for (HZonesBarZone *zone : m_zones)
        if (zone->max() >= value)
            return zone;
    return m_zones.constLast();
}

// A single row is empty when its value lies at the start of the scale, a pair when its first value
// lies at the start and its second at the end. On a scale from -10 to 10 the pair -10 and 10 is
// empty, -10 and 3 is not. paintTo leaves such rows blank.
bool HZonesBarWidgetPrivate::isRowEmpty(const HZonesBarValue &row) const
{
    if (m_zones.isEmpty())
        return false;
    if (!sameValue(row.value, m_zones.constFirst()->min()))
        return false;
    return !row.isDouble || sameValue(row.value2, m_zones.constLast()->max());
}

bool HZonesBarWidgetPrivate::allInMin() const
{
    if (m_zones.isEmpty())
        return false;
    for (const HZonesBarValue &row : m_values)
        if (!isRowEmpty(row))
            return false;
    return true;
}

void HZonesBarWidgetPrivate::appendRow(const HZonesBarValue &row)
{
    if (!m_values.isEmpty()) {
        HZonesBarValue &first = m_values.first();
        // The first row was coloured as a single one, by its zone or the caller; beside other rows
        // it needs its data-set colour, in both halves of a pair. Repeating this for later rows
        // changes nothing.
        first.color = first.color2 = findSuitableColor(first.colour);
    }
    m_values.append(row);
}

// Chooses in this order: the data-set colour once another row is there, the caller's colour if
// valid, then that of the value's zone.
QColor HZonesBarWidgetPrivate::colorFor(double value, const QColor &color, int colour) const
{
    if (!m_values.isEmpty())
        return findSuitableColor(colour);
    if (color.isValid())
        return color;
    const HZonesBarZone *zone = findZoneByValue(value);
    if (!zone)
        return color;
    if (std::fabs(zone->subZoneWidth()) > 1e-12 && zone->max() != zone->min()) {
        // The sub-zone is given in fractions of its zone. In a zone from 20 to 40 with position
        // 0.5 and width 0.25, the value 32 gives 0.6, which lies between 0.5 and 0.75, so the
        // sub-zone's colour is taken. The test above prevents a division by zero.
        const double r = (value - zone->min()) / (zone->max() - zone->min());
        if (r >= zone->subZonePos() && r <= zone->subZonePos() + zone->subZoneWidth())
            return zone->subZoneColor();
    }
    return zone->zoneColor();
}

void HZonesBarWidgetPrivate::calcAll()
{
    // This return also guards the rows below: with a zone present findZoneByValue does not answer
    // null.
    if (m_zones.isEmpty())
        return;
    // Stays 0 when no zone contains zero, so that bars then grow from the start of the scale.
    m_zeroPos = 0;
    for (HZonesBarZone *zone : m_zones) {
        zone->ticks().clear();
        for (double t : ZoneBarGeometry::zoneTickValues(zone->min(), zone->max(), zone->step())) {
            ValPos tick;
            tick.value = t;
            // A minus keeps its place before the number in right-to-left layouts.
            const double shown = m_absPosZoneValues ? std::fabs(t) : t;
            tick.text = DirectionIsolates::ltr(QString::number(shown, 'g', 6));
            tick.pos = zone->position(t);
            zone->ticks().append(tick);
        }
        if (zone->min() <= 0 && 0 <= zone->max())
            m_zeroPos = zone->position(0);
    }
    for (HZonesBarValue &row : m_values) {
        row.pos = findZoneByValue(row.value)->position(row.value);
        if (row.isDouble)
            row.pos2 = findZoneByValue(row.value2)->position(row.value2);
    }
}

// One line per row, one for the title and one for the zone blocks if drawn, plus the scale.
// paintTo divides by the same count, so both have to change together.
int HZonesBarWidgetPrivate::heightFor(int rowHeight) const
{
    return (m_values.size() + (m_drawZoneBars ? 1 : 0) + 1) * rowHeight + m_scaleHeight;
}

void HZonesBarWidgetPrivate::paintTitle(QPainter &painter, const QRect &row, bool rtl)
{
    const QFontMetrics fm = painter.fontMetrics();
    const int flags
        = (m_centerTitle ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine;
    // The title font is in capitals; the text is put in capitals first so that Greek loses its
    // tonos, as Greek capitals do.
    const QString titleText = TextCase::capitals(m_titleText);
    if (!(m_showZoneInTitle && m_values.size() == 1)) {
        painter.drawText(row, flags, titleText);
        return;
    }
    const QString title = titleText + QStringLiteral(": ");
    // Drawn at the start even when titles are centred, because the zone's name follows in the room
    // left after it.
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    const int width = fm.horizontalAdvance(title);
    QRect rest = row;
    if (rtl)
        rest.setRight(rest.right() - width);
    else
        rest.setLeft(rest.left() + width);
    const HZonesBarZone *zone = findZoneByValue(m_values.constFirst().value);
    if (!zone)
        return;
    painter.save();
    QFont font = painter.font();
    font.setCapitalization(QFont::MixedCase);
    painter.setFont(font);
    painter.setPen(ProgramColors::PLightBlue);
    painter.drawText(rest, flags, zone->valueName().isEmpty() ? zone->name() : zone->valueName());
    painter.restore();
}

void HZonesBarWidgetPrivate::paintZones(QPainter &painter, const QRect &rect, int top, int hr, bool rtl) const
{
    const int W = rect.width();
    // Each block starts where the one before ended, so rounding leaves no gap: ends at 0.333,
    // 0.666 and 1 of 200 pixels give 66, 133 and 200, and widths of 66, 67 and 67.
    int previous = rtl ? rect.left() + W : rect.left();
    for (const HZonesBarZone *zone : m_zones) {
        const int end = int(zone->percentMax() * W);
        QRect block;
        if (rtl) {
            const int x1 = rect.left() + W - end;
            block = QRect(x1, top, previous - x1, hr);
            previous = x1;
        } else {
            const int x2 = rect.left() + end;
            block = QRect(previous, top, x2 - previous, hr);
            previous = x2;
        }
        if (block.width() <= 0)
            continue;
        painter.fillRect(block, zone->zoneColor());
        if (std::fabs(zone->subZoneWidth()) > 1e-12) {
            const int w = block.width();
            // Band and offset are fractions of the block: at 80 pixels, width 0.25 and position
            // 0.5 give a band of 20 that starts 40 in, or 20 from the left when mirrored.
            const int bandWidth = int(zone->subZoneWidth() * w);
            const int offset = int(w * zone->subZonePos());
            const int x = rtl ? block.left() + w - (bandWidth + offset) : block.left() + offset;
            painter.fillRect(QRect(x, top, bandWidth, hr), zone->subZoneColor());
        }
        painter.setPen(zoneBarTextOn(zone->zoneColor(),
                                     zone->zoneColor().lightnessF() < 0.4 ? ProgramColors::POffWhite
                                                                          : ProgramColors::PDarkGray));
        // A name longer than its block (a long word of a language in a narrow bar) is drawn smaller,
        // so that neighbouring names never run into each other.
        drawFitText(painter, block.adjusted(1, 0, -1, 0), Qt::AlignCenter | Qt::TextSingleLine,
                    TextCase::capitals(zone->name()));
    }
}

void HZonesBarWidgetPrivate::paintScale(QPainter &painter, const QRect &rect, int top, bool rtl,
                                        const QColor &textColor) const
{
    const int W = rect.width();
    const int height = rect.bottom() - top + 1;
    const QFontMetrics fm = painter.fontMetrics();
    painter.setPen(textColor);
    // Each scale value along the bar, measured from its start (mirrored right to left): the first
    // value begins at the start, the last ends at the end, the others stand centred on their place.
    struct ScaleLabel
    {
        QString text;
        int from;
        int width;
        int rank; // 0 the ends of the scale, 1 the zone boundaries, 2 the steps inside a zone
        int mirrorShift; // the end of the scale stands a pixel further in when mirrored
    };
    QVector<ScaleLabel> labels;
    for (int k = 0; k < m_zones.size(); ++k) {
        const QVector<ValPos> &ticks = m_zones[k]->ticks();
        const bool lastZone = k == m_zones.size() - 1;
        for (int i = 0; i < ticks.size(); ++i) {
            const bool lastTick = i == ticks.size() - 1;
            if (lastTick && !lastZone)
                continue;
            const int x = int(ticks[i].pos * W);
            const int width = fm.horizontalAdvance(ticks[i].text);
            const bool first = k == 0 && i == 0;
            if (lastTick)
                labels.append({ ticks[i].text, x - 1 - width, width, 0, 1 });
            else
                labels.append(
                    { ticks[i].text, first ? x : x - width / 2, width, first ? 0 : (i == 0 ? 1 : 2), 0 });
        }
    }
    // Where two values would run into each other the less important one is left out: the ends of
    // the scale stay, then the zone boundaries, then the steps ("95" gives way to "100").
    const int gap = qMax(3, fm.horizontalAdvance(QLatin1Char(' ')) / 2);
    QVector<bool> shown(labels.size(), false);
    for (int rank = 0; rank <= 2; ++rank) {
        for (int n = 0; n < labels.size(); ++n) {
            if (labels[n].rank != rank)
                continue;
            // Only labels already accepted can block this one, and it is not yet among them
            // itself. With a gap of 3, a label from 350 to 370 is dropped when an accepted one
            // starts at 369, since 373 lies beyond that.
            bool free = true;
            for (int m = 0; m < labels.size() && free; ++m)
                free = !shown[m] || labels[n].from + labels[n].width + gap <= labels[m].from
                    || labels[m].from + labels[m].width + gap <= labels[n].from;
            shown[n] = free;
        }
    }
    m_scaleLabels.clear();
    for (int n = 0; n < labels.size(); ++n) {
        if (!shown[n])
            continue;
        const ScaleLabel &label = labels[n];
        // In 400 pixels the last label, 30 wide, has from 369; mirrored it begins 400 - 369 - 30 +
        // 1 = 2 pixels from the left.
        const int from = rtl ? W - label.from - label.width + label.mirrorShift : label.from;
        const QRect box(rect.left() + from, top, label.width, height);
        // The box is already mirrored, so AlignAbsolute is there to keep left from being swapped
        // for right again.
        DirectionIsolates::drawText(painter, box,
                                    Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine
                                        | Qt::TextDontClip,
                                    label.text);
        m_scaleLabels.append({ label.text, box });
    }
}

// Paints one value and answers the rectangle of its bar. The bar starts as row, which runs from
// zero to the far edge, keeps its zero side and has the other side moved to the value. A value
// below zero puts that side past zero, which makes the rectangle invalid and leads to the second
// branch below.
QRect HZonesBarWidgetPrivate::paintBarValue(QPainter &painter, const QRect &area, const QRect &row, int W,
                                            bool rtl, bool selected, double value, double pos,
                                            const QColor &color, const QString &suffix, bool pairFirst,
                                            bool dark) const
{
    const QString text
        = TextCase::capitals(ZoneBarGeometry::barText(value, m_precission, m_absValues, suffix));
    const int tw = painter.fontMetrics().horizontalAdvance(text);

    QRect bar = row;
    if (rtl)
        bar.setLeft(area.right() - int(W * pos));
    else
        bar.setRight(area.left() + int(W * pos));
    // The first value of a pair, when it is zero, has to count as lying below zero. With zero at
    // 200 its bar spans 200 to 200; ending it at 199 makes it invalid, so its text goes to the
    // lower side and leaves the other to the second value.
    if (pairFirst && bar.right() - bar.left() + 1 < 2) {
        if (rtl)
            bar.setLeft(bar.left() + 1);
        else
            bar.setRight(bar.right() - 1);
    }
    bar.setBottom(bar.bottom() - 2);

    QColor textColor = dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray;
    QRect textBox;
    int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    if (bar.isValid()) {
        // Text goes inside only with 10 pixels free on both sides: text 40 wide fits a bar of 60,
        // while a bar of 59 has it outside, 10 pixels beyond its end and in the theme's text
        // colour.
        if (bar.width() - 20 < tw) {
            flags |= Qt::AlignLeft;
            textBox = rtl ? QRect(QPoint(area.left(), bar.top()), QPoint(bar.left() - 10, bar.bottom()))
                          : QRect(QPoint(bar.right() + 10, bar.top()), QPoint(area.right(), bar.bottom()));
        } else {
            flags |= Qt::AlignRight;
            textBox = bar.adjusted(10, 0, -10, 0);
            textColor = zoneBarTextOn(color, color.lightnessF() < 0.5 ? ProgramColors::POffWhite : textColor);
        }
    } else {
        bar = bar.normalized();
        if (bar.width() - 20 < tw) {
            flags |= Qt::AlignRight;
            textBox = rtl ? QRect(QPoint(bar.right() + 10, bar.top()), QPoint(area.right(), bar.bottom()))
                          : QRect(QPoint(area.left(), bar.top()), QPoint(bar.left() - 10, bar.bottom()));
        } else {
            flags |= Qt::AlignLeft;
            textBox = bar.adjusted(10, 0, -10, 0);
            textColor = zoneBarTextOn(color, color.lightnessF() < 0.5 ? ProgramColors::POffWhite : textColor);
        }
    }
    // A bar one pixel wide, as for a single value at zero, is left unfilled; its text still shows.
    if (bar.width() >= 2)
        painter.fillRect(bar, color);
    if (selected) {
        painter.save();
        // XOR with white inverts the colours beneath, so the dotted frame needs no colour chosen
        // for each bar.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 2.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bar.adjusted(1, 1, -1, -1));
        painter.restore();
    }
    painter.setPen(textColor);
    DirectionIsolates::drawText(painter, textBox, flags, text);
    // Left to the second half of a pair, so that a row gets the line once. Dividing by the ratio
    // keeps the pen 2 device pixels wide on scaled screens.
    if (m_drawZeroLine && !pairFirst) {
        painter.save();
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.setPen(
            QPen(ProgramColors::PDarkGray, 2.0 / ratio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const int x = rtl ? bar.right() : bar.left();
        painter.drawLine(x, bar.top(), x, bar.bottom());
        painter.restore();
    }
    return bar;
}

void HZonesBarWidgetPrivate::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    const int W = rect.right() - rect.left() + 1;
    const QColor textColor = dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray;

    QFont small = setupFont(painter, 10);
    small.setCapitalization(QFont::AllUppercase);
    painter.setFont(small);
    const int hs = painter.fontMetrics().height();
    const int rows = m_values.size();
    // What the whole-number division leaves over goes to the scale, which paintScale runs down to
    // the bottom of rect. With 133 pixels, 20 of them for the scale, and four lines, each line
    // gets 28 and the scale 21.
    const int hr = (rect.height() - m_scaleHeight) / (rows + (m_drawZoneBars ? 1 : 0) + 1);
    // Too low for a line of the small font: no part is painted, but the saved painter state still
    // has to be restored.
    if (hr < hs) {
        painter.restore();
        return;
    }
    // This font stays set for the bar texts, which paintBarValue measures with it; the small one
    // returns for zones and scale.
    QFont big = setupFont(painter, 15);
    big.setCapitalization(QFont::AllUppercase);
    painter.setFont(big);
    painter.setPen(textColor);
    paintTitle(painter, QRect(rect.left(), rect.top(), W, hr), rtl);

    const int zeroOffset = int(m_zeroPos * W);
    for (int j = 0; j < rows; ++j) {
        HZonesBarValue &row = m_values[j];
        // The place of a row comes from its index, so an empty row leaves its line blank and the
        // others do not move up.
        if (isRowEmpty(row))
            continue;
        const int top = rect.top() + hr * (j + 1);
        const QRect area = rtl
            ? QRect(QPoint(rect.left(), top), QPoint(rect.right() - zeroOffset, top + hr - 1))
            : QRect(QPoint(rect.left() + zeroOffset, top), QPoint(rect.right(), top + hr - 1));
        const bool selected = j == m_selectedIndex;
        row.barRect = paintBarValue(painter, rect, area, W, rtl, selected, row.value, row.pos, row.color,
                                    row.suffix, row.isDouble, dark);
        if (row.isDouble)
            row.barRect2 = paintBarValue(painter, rect, area, W, rtl, selected, row.value2, row.pos2,
                                         row.color2, row.suffix2, false, dark);
    }

    painter.setFont(small);
    int top = rect.top() + hr * (rows + 1);
    // Without zone blocks a line marks the edge of the scale, and top is not advanced, so the
    // scale follows directly below the bars.
    if (!m_drawZoneBars) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.setPen(QPen(textColor, 2.0 / ratio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(rect.left(), top, rect.right(), top);
    } else {
        paintZones(painter, rect, top, hr, rtl);
        top += hr;
    }
    paintScale(painter, rect, top, rtl, textColor);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(false);
    painter.restore();
}
