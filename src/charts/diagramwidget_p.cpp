/*
 * Lays out and paints a left and a right sector circle and finds the sector under the pointer. The
 * functions in DiagramGeometry turn sizes, angles and values into points, boxes and text lines,
 * while the class keeps the data sets, the display flags and a cached background pixmap. paintTo
 * renders zones, grid, captions and names into that pixmap only when it was dropped or the size,
 * theme or pixel ratio changed, then draws the hover wedge and the curves over it. Painting also
 * stores the circle centres and the radius, and the mouse methods measure against these, so a hit
 * test fits the last paint.
 */
#include "diagramwidget_p.h"

#include "colortable.h"
#include "datafile.h"
#include "diagramparams.h"
#include "drawingutils.h"
#include "programcolors.h"
#include "utilsgui.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <utility>

namespace DiagramGeometry {

// With labels on, the circle shrinks and moves towards the other one, which frees the outer edge
// for names. For a left side with x from 0 to 299 and a height of 270, shift is 40, the centre's x
// is 149 + 20 = 169 and the radius is min(230, 300 - 100) / 2 = 100. The right circle moves the
// other way by the same amount.
Circle circle(const QRect &side, bool left, bool labelsOn, bool reduceWithoutLabels)
{
    const int w = side.width();
    const int h = side.height();
    const int shift = labelsOn ? int(std::floor(w / 7.5)) : 0;
    const int midX = (side.left() + side.right()) / 2;
    Circle c;
    c.center = QPoint(left ? midX + shift / 2 : midX - shift / 2, (side.top() + side.bottom()) / 2);
    c.radius = qMin(h - 40, int(std::floor(w - 2.5 * shift))) / 2;
    if (!labelsOn && reduceWithoutLabels)
        c.radius -= 2;
    return c;
}

// Degrees as QPainter turns them, clockwise with 0 to the right, so -90 points up. Sector 0 is at
// the top of both circles and the count runs in mirrored directions: with eight sectors, sector 1
// lies at -135 on the left and at -45 on the right. `n` must not be 0.
double spokeAngle(int i, int n, bool left)
{
    const double step = 360.0 / n;
    return left ? -90.0 - i * step : -90.0 + i * step;
}

// Maps the scale linearly onto the radius: on a scale from -3 to 3 with radius 90, the value 0
// lies 45 pixels out, 5 is held at 90, and -4 gives -15. The two ends of the scale must differ,
// which setMinMax sees to.
double valueDistance(double value, int minValue, int maxValue, int radius)
{
    // Values are capped at the outer circle only; a value below the scale's minimum gives a
    // negative distance and its point lies beyond the centre.
    const double v = qMin(value, double(maxValue));
    return (v - minValue) * radius / (maxValue - minValue);
}

QPoint valuePoint(const Circle &c, int i, int n, bool left, double value, int minValue, int maxValue)
{
    const double a = spokeAngle(i, n, left) * M_PI / 180.0;
    const double d = valueDistance(value, minValue, maxValue, c.radius);
    // The conversion to int drops the fraction, so a point lies less than a pixel per axis nearer
    // to the centre than computed.
    return QPoint(c.center.x() + int(std::cos(a) * d), c.center.y() + int(std::sin(a) * d));
}

// Upper bound of the third zone by age: 20 gives 1.3, 21 to 59 give 1.0, and 60 upwards 0.6.
double normalZoneBound(int age)
{
    if (age < 21)
        return 1.3;
    if (age >= 60)
        return 0.6;
    return 1.0;
}

// `theta` is in radians from the top, growing in the direction in which that circle counts its
// sectors. Half a step is added because a sector is centred on its spoke. With eight sectors, -20
// degrees becomes 2.5 and falls in sector 0; -30 becomes -7.5, wraps to 352.5 and falls in sector
// 7.
int sectorAt(double theta, int n)
{
    if (n <= 0)
        return -1;
    const double step = 2 * M_PI / n;
    double t = std::fmod(theta + step / 2, 2 * M_PI);
    if (t < 0)
        t += 2 * M_PI;
    // Rounding can bring t up to the full turn, which would give n; the last valid index is the
    // limit.
    return qMin(n - 1, int(std::floor(t / step)));
}

// Places a name's rectangle so that it extends away from the circle. `m` is the spoke's angle in
// whole degrees from 0 to 359, with 90 pointing down. The corner or edge nearest the circle sits
// at `p` and slides with the angle, so names shift gradually from one spoke to the next. With a
// height of 20, the top edge is 10 above `p` at 0 degrees, 5 above at 45, and reaches `p` towards
// 90.
QRect anchorNameRect(const QPoint &p, int m, const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    const int half = h / 2;
    QRect r(0, 0, w, h);
    if (m == 0) {
        r.moveTopLeft(QPoint(p.x(), p.y() - half));
    } else if (m < 90) {
        r.moveTopLeft(QPoint(p.x(), p.y() - (90 - m) * half / 90));
    } else if (m == 90) {
        r.moveTopLeft(QPoint(p.x() - (w - 1) / 2, p.y() + half - (h - 1) / 2));
    } else if (m < 180) {
        r.moveTopRight(QPoint(p.x(), p.y() - (m - 90) * half / 90));
    } else if (m == 180) {
        r.moveTopRight(QPoint(p.x(), p.y() - half));
    } else if (m < 270) {
        r.moveBottomRight(QPoint(p.x(), p.y() + (270 - m) * half / 90));
    } else if (m == 270) {
        r.moveTopLeft(QPoint(p.x() - (w - 1) / 2, p.y() - half - (h - 1) / 2));
    } else {
        r.moveBottomLeft(QPoint(p.x(), p.y() + (m - 270) * half / 90));
    }
    return r;
}

// Stretches or trims the rectangle to the room its side offers and picks the alignment that keeps
// the text next to its circle. False means that the name gets no place, and `alignment` is then
// left untouched.
bool fitNameRect(QRect &rect, int m, bool left, int x1, int x2, int &alignment)
{
    // These spokes of the left circle point towards the right circle, where there is no room for
    // names.
    if (left && (m <= 44 || m >= 311))
        return false;
    if (!left && m >= 136 && m <= 229) {
        // Mirrors the right edge at x1, so that the centred text straddles the line between the
        // two sides: with x1 = 300 and a right edge of 340, the left edge becomes 260.
        rect.setLeft(2 * x1 - rect.right());
        alignment = Qt::AlignHCenter;
    } else if (m == 90 || m == 180) {
        rect.setLeft(x1);
        rect.setRight(x2);
        alignment = Qt::AlignHCenter;
    } else if (m >= 91 && m <= 269) {
        rect.setLeft(x1);
        alignment = Qt::AlignRight;
    } else {
        rect.setRight(x2);
        alignment = Qt::AlignLeft;
    }
    alignment |= Qt::AlignTop;
    return true;
}

// Breaks a name into at most `maxLines` lines. Earlier lines are broken where possible, and what
// remains goes on the last one, cut with an ellipsis if too wide; with maxLines 1 only that cut
// happens. The list has at least one line even for a width of 0, which matters because giveWay
// marks a name as left out by an empty list.
QStringList nameLines(const QString &name, const QFontMetrics &metrics, int width, int maxLines)
{
    QStringList lines;
    QString rest = name;
    while (lines.size() + 1 < maxLines && width > 0 && metrics.horizontalAdvance(rest) > width) {
        int fit = 0;
        while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= width)
            ++fit;
        // Keeps both halves of a surrogate pair together; a break between them would leave two
        // invalid characters.
        if (fit > 0 && rest.at(fit - 1).isHighSurrogate())
            --fit;
        // Not even one character fits: the rest goes to the ellipsis below instead of looping
        // without progress.
        if (fit == 0)
            break;
        // Break at the last blank in reach, else after a hyphen, else inside the word.
        int cut = rest.lastIndexOf(QLatin1Char(' '), fit);
        int next = cut + 1;
        if (cut <= 0) {
            cut = rest.lastIndexOf(QLatin1Char('-'), fit - 1) + 1;
            next = cut;
        }
        if (cut <= 0) {
            // Inside a word, at least three letters of the word stay on each side of the break.
            int wordEnd = int(rest.size());
            for (int i = fit; i < rest.size(); ++i) {
                if (rest.at(i) == QLatin1Char(' ') || rest.at(i) == QLatin1Char('-')) {
                    wordEnd = i;
                    break;
                }
            }
            // With room for eight letters, "intestine" has its word end at 9, so the cut is min(8,
            // 6) = 6 and gives "intest" and "ine". A cut below 3 leaves the word whole for the
            // ellipsis.
            cut = qMin(fit, wordEnd - 3);
            if (cut < 3)
                break;
            next = cut;
        }
        lines << rest.left(cut).trimmed();
        rest = rest.mid(next).trimmed();
    }
    lines << (metrics.horizontalAdvance(rest) <= width
                  ? rest
                  : metrics.elidedText(rest, Qt::ElideRight, qMax(width, 0)));
    return lines;
}

// The tight box around the text as drawn. The layout rectangle may reach to the widget's edge, so
// comparing those would report collisions between names that are far apart. In a rectangle 100
// wide starting at 0, a text 40 wide begins at 60 when aligned right and at 30 when centred.
QRect nameBox(const QRect &rect, int alignment, const QStringList &lines, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const int width = qMin(widest, rect.width());
    int left = rect.left();
    // QRect::right() is left + width - 1, so the 1 has to be added back.
    if (alignment & Qt::AlignRight)
        left = rect.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = rect.left() + (rect.width() - width) / 2;
    return QRect(left, rect.top(), width, int(lines.size()) * metrics.height());
}

// Asks for one blank's width between texts side by side, or two names would read as one.
// Vertically they may stand edge to edge.
bool namesTouch(const QRect &a, const QRect &b, const QFontMetrics &metrics)
{
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    return a.adjusted(-blank, 0, blank, 0).intersects(b);
}

// The area above the circle, centred on the circle and not on its side, because labels move the
// circle off the middle. The text is aligned to the bottom edge: with radius 100 and a caption
// height of 20, that edge lies 136 above the centre.
QRect captionRect(const QRect &side, const Circle &c, int captionHeight)
{
    const int left = c.center.x() - side.width() / 2;
    return QRect(
        QPoint(left, side.top()),
        QPoint(left + side.width() - 1, c.center.y() - c.radius - c.radius / 10 - captionHeight - 6));
}

// The offset that moves a name `t` pixels outwards along its spoke: at 270 degrees and t = 10 it
// is (0, -10), straight up.
QPoint nameShift(int m, int t)
{
    const double a = m * M_PI / 180.0;
    return QPoint(qRound(t * std::cos(a)), qRound(t * std::sin(a)));
}

// Offset from the centre to the number's left edge, on the axis that runs left. On a scale from -3
// to 3 with radius 90, the circle for 1 has radius 60 and its number starts at -57.
int scaleLabelX(int j, int minValue, int maxValue, int radius)
{
    return int(std::floor(3 - double(j - minValue) * radius / (maxValue - minValue)));
}

// Counts from 0 when the scale contains it, so that 0 keeps its number: from -3 to 3 with step 2,
// the numbers -2, 0 and 2 stay. A scale from 0 to 10 keeps 2, 4, 6 and 8. A negative remainder is
// no obstacle, as it is only compared with 0.
bool scaleLabelKept(int j, int minValue, int maxValue, int step)
{
    const int from = minValue <= 0 && maxValue >= 0 ? 0 : minValue + 1;
    return (j - from) % step == 0;
}

// Lays out the texts inside one circle: first the sector values in sector order, then the scale
// numbers that fit between them. drawBackground relies on this order when it looks up a sector's
// value by the sector's index.
QVector<CircleText> circleTexts(const Circle &c, bool left, const QVector<double> &values, int minValue,
                                int maxValue, const QFont &font, const QPaintDevice *device)
{
    QVector<CircleText> texts;
    const QFontMetrics metrics(font, device);
    const int radius = c.radius;
    // The width of a sample text rather than of each value, so that all values start at the same
    // distance from the centre.
    const int tw = metrics.horizontalAdvance(QStringLiteral("+9.99"));
    const int fh = metrics.height();
    const int n = values.size();
    for (int i = 0; i < n; ++i) {
        CircleText value;
        value.kind = CircleText::SectorValue;
        value.index = i;
        value.text = QString::number(values.at(i), 'f', 2);
        value.font = font;
        const int width = metrics.horizontalAdvance(value.text);
        const double a = spokeAngle(i, n, left);
        value.transform.translate(c.center.x(), c.center.y());
        value.transform.rotate(a);
        // On a spoke into the left half the text turns half round to stay upright, at the same
        // outer end of the spoke.
        const bool flipped = left ? (a > -270 && a < -90) : a > 90;
        if (flipped) {
            value.transform.rotate(180);
            // With radius 100, tw 30 and a text 25 wide, the box from 75 to 100 moves by -170 to
            // -95 to -70. Turned half round, that is 70 to 95 along the spoke, the same stretch an
            // upright text takes.
            value.transform.translate(tw - 2 * radius, 0);
            value.box = QRect(radius - width, 0, width, fh);
        } else {
            value.box = QRect(radius - tw, -fh - 2, width, fh);
        }
        texts << value;
    }

    // The numbers run outwards to the left, each from three pixels inside its circle towards the
    // centre. A number that ended right at the circle where the next inner one starts was joined
    // to it by that circle's line ("8.06.0"): it keeps a blank before that circle.
    const auto circleX = [&](int j) {
        return c.center.x() - int(std::floor(double(j - minValue) * radius / (maxValue - minValue)));
    };
    // The values are rotated, so their corners are compared as polygons; upright rectangles around
    // them would claim too much space.
    QVector<QPolygonF> valueCorners;
    valueCorners.reserve(texts.size());
    for (const CircleText &value : qAsConst(texts))
        valueCorners.append(value.corners());
    const auto clearOfValues = [&valueCorners](const QRect &box) {
        const QPolygonF around(QRectF(box).adjusted(-1, -1, 1, 1));
        return std::none_of(valueCorners.cbegin(), valueCorners.cend(),
                            [&around](const QPolygonF &corners) { return around.intersects(corners); });
    };
    // The numbers at a step in a font; false in `apart` where two of them would read as one.
    const auto numbers = [&](int step, const QFont &numberFont, bool &apart) {
        const QFontMetrics numberMetrics(numberFont, device);
        const int blank = numberMetrics.horizontalAdvance(QLatin1Char(' '));
        QVector<CircleText> kept;
        apart = true;
        // Runs from the outermost circle inwards, which is from left to right on the screen, so
        // the last kept number is the left neighbour of the current one.
        for (int j = maxValue - 1; j > minValue; --j) {
            if (!scaleLabelKept(j, minValue, maxValue, step))
                continue;
            CircleText number;
            number.index = j;
            number.text = QString::number(j, 'f', 1);
            number.font = numberFont;
            const int baseline = c.center.y() + numberMetrics.ascent() / 2;
            number.box = QRect(c.center.x() + scaleLabelX(j, minValue, maxValue, radius),
                               baseline - numberMetrics.ascent(),
                               numberMetrics.horizontalAdvance(number.text), numberMetrics.height());
            // A number that would run into a sector value is dropped alone. It does not count as a
            // clash and so does not make the font smaller.
            if (!clearOfValues(number.box))
                continue;
            if (!kept.isEmpty() && kept.last().box.left() + kept.last().box.width() + blank > circleX(j)) {
                apart = false;
                break;
            }
            kept << number;
        }
        return kept;
    };
    // Every circle numbered where the numbers fit in a font a little smaller, before every second
    // one: the zones' bounds keep their numbers.
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    // A QFont sized in points reports a pixel size of -1, so its points are converted: 72 points
    // are one inch, or `dpi` pixels.
    const auto pixels
        = [dpi](const QFont &f) { return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * dpi / 72; };
    const auto shrunk = [dpi](QFont f) {
        if (f.pixelSize() > 0)
            f.setPixelSize(f.pixelSize() - 1);
        else
            f.setPointSizeF(f.pointSizeF() - 0.5 * 72 / dpi);
        return f;
    };
    // For each step the font shrinks down to SmallestScaleFont before the next larger step is
    // tried from the full font again. The first arrangement without a clash wins, which favours
    // many small numbers over few large ones.
    for (int step = 1; step < maxValue - minValue; ++step) {
        for (QFont numberFont = font;; numberFont = shrunk(numberFont)) {
            bool apart = true;
            const QVector<CircleText> kept = numbers(step, numberFont, apart);
            if (apart)
                return texts + kept;
            // The tolerance keeps rounding in the point conversion from excluding a font exactly
            // at the limit.
            if (pixels(shrunk(numberFont)) < SmallestScaleFont - 1e-6)
                break;
        }
    }
    // A scale of one step has no grid circle to number.
    return texts;
}

} // namespace DiagramGeometry

// A name while it is being placed. layOutNames fills it for both circles, giveWay moves, cuts or
// empties it, and paintTo then draws it and keeps only the `name` part.
struct DiagramWidgetPrivate::SectorName
{
    DiagramName name;
    QString text;
    // The spoke's angle in whole degrees, 0 to 359.
    int m = 0;
    QPoint anchor;
    // The size of the uncut name on one line, needed again when the name is anchored with more
    // lines.
    QSize size;
    // The rectangle the lines are drawn in; it moves with the box.
    QRect rect;
    // The rectangle of the name on its one line, before it grew to more.
    QRect oneLineRect;
    int alignment = 0;
};

DiagramWidgetPrivate::DiagramWidgetPrivate()
    : m_axisColor(ProgramColors::PDarkGray)
{
}

// Drops the data and returns the display flags listed here to their starting values. The zones and
// the scale stay, as they belong to the kind of diagram and not to a scan.
void DiagramWidgetPrivate::reset()
{
    clearCache();
    m_diagramData.clear();
    m_leftSelectedSectors.clear();
    m_rightSelectedSectors.clear();
    m_showOptimal = false;
    m_showLabels = true;
    m_showTitle = false;
    m_showValues = true;
    m_showSelectedSectors = false;
    m_selectedDiagram = -1;
}

// Copies the values out of the file's parameters into a new data set and selects it. When there is
// no file, or its parameters are missing or not loaded, it returns false and changes nothing.
bool DiagramWidgetPrivate::load(const DataFile *file, const QString &title, bool useValueI, bool after,
                                int colour)
{
    const DiagramParams *params = file ? file->diagramParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    DiagramDataSet set;
    set.leftValue = useValueI ? params->leftValueI() : params->leftValue();
    set.rightValue = useValueI ? params->rightValueI() : params->rightValue();
    set.hs = params->hs();
    set.age = file->age();
    set.title = title;
    // The size is read before the append, so without a given number the first data set takes
    // colour 0, the second 1.
    set.color = findSuitableColor(colour >= 0 ? colour : m_diagramData.size());
    set.comments = file->comments();
    const auto copy = [useValueI](const QVector<DiagramParam *> &from, QVector<DiagramValue> &to) {
        for (const DiagramParam *entry : from)
            to.append({ entry->name(), useValueI ? entry->valueI() : entry->value(), entry->finger(),
                        entry->sector() });
    };
    copy(params->leftValues(), set.leftValues);
    copy(params->rightValues(), set.rightValues);
    m_diagramData.append(set);
    m_selectedDiagram = m_diagramData.size() - 1;
    return true;
}

// Sets the zones for one of two scales. The order matters twice: the zones are painted as full
// discs over one another, so the largest has to come first, and paintTo replaces the bound of the
// third one by age.
void DiagramWidgetPrivate::addTypicalZonesToDiagram(bool isEnergy)
{
    m_zones.clear();
    m_isEnergy = isEnergy;
    addZone(isEnergy ? 10 : 3, ZoneColors::ZDarkYellow);
    addZone(isEnergy ? 8 : 2, ZoneColors::ZYellow);
    addZone(isEnergy ? 6 : 0.6, ZoneColors::ZGreen);
    addZone(isEnergy ? 4 : -0.6, ZoneColors::ZLightRed);
    addZone(isEnergy ? 2 : -2, ZoneColors::ZRed);
    m_optimalZoneValue = isEnergy ? 5 : 0.2;
    clearCache();
}

void DiagramWidgetPrivate::addZone(double value, const QColor &color)
{
    m_zones.append({ color, value });
    clearCache();
}

// Accepts the bounds in either order and widens an empty range by one, so 4 and 4 become 4 to 5.
// The geometry divides by the difference, which must therefore not be 0.
void DiagramWidgetPrivate::setMinMax(int a, int b)
{
    m_minValue = qMin(a, b);
    m_maxValue = qMax(a, b);
    if (m_minValue == m_maxValue)
        m_maxValue = m_minValue + 1;
    clearCache();
}

// Stores a display flag and drops the cached background only on a real change, so setting the same
// value again costs no new rendering.
void DiagramWidgetPrivate::setFlag(bool &flag, bool val)
{
    if (flag == val)
        return;
    flag = val;
    clearCache();
}

void DiagramWidgetPrivate::setSelectedSectors(const QVector<DiagramSector> &sectors, bool left)
{
    (left ? m_leftSelectedSectors : m_rightSelectedSectors) = sectors;
    // The marked sectors are part of the cached background.
    clearCache();
}

void DiagramWidgetPrivate::setSelectedDiagram(int index)
{
    if (index < 0 || index >= m_diagramData.size())
        return;
    m_selectedDiagram = index;
    // The background shows the selected data set's names, values, means and title, so another
    // selection needs a new one.
    clearCache();
}

// Visibility, and likewise colour and pen width below, affect only the curves. Those are drawn
// anew in each paint, so the cached background can stay. An index out of range is ignored.
void DiagramWidgetPrivate::setDiagramVisible(int index, bool visible)
{
    if (index >= 0 && index < m_diagramData.size())
        m_diagramData[index].visible = visible;
}

void DiagramWidgetPrivate::setDiagramColor(int index, const QColor &color)
{
    if (index >= 0 && index < m_diagramData.size())
        m_diagramData[index].color = color;
}

void DiagramWidgetPrivate::setDiagramPenWidth(int index, int width)
{
    if (index >= 0 && index < m_diagramData.size())
        m_diagramData[index].penWidth = width;
}

// Replaces each stored value by value * factor + offset, held within the scale: from -3 to 3, the
// value 2 with factor 2 and offset 0 becomes 3, not 4. The originals are not kept, so a second
// call works on the result of the first.
void DiagramWidgetPrivate::scaleDiagram(int index, double offset, double factor)
{
    if (index < 0 || index >= m_diagramData.size())
        return;
    DiagramDataSet &set = m_diagramData[index];
    for (QVector<DiagramValue> *list : { &set.leftValues, &set.rightValues })
        for (DiagramValue &v : *list)
            v.value = qMin(double(m_maxValue), qMax(double(m_minValue), v.value * factor + offset));
}

// Falls back to the first data set when none is selected. The list must not be empty; paintTo
// checks that before calling.
const DiagramDataSet &DiagramWidgetPrivate::selectedSet() const
{
    if (m_selectedDiagram >= 0 && m_selectedDiagram < m_diagramData.size())
        return m_diagramData.at(m_selectedDiagram);
    return m_diagramData.first();
}

// Draws from the bottom up: the cached background, the hover wedge, the other curves and at last
// the selected curve. Names, values and means are those of the selected data set, however many
// curves are shown.
void DiagramWidgetPrivate::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_smallFont = setupFont(painter, 10);
    m_mediumFont = setupFont(painter, 12);
    m_largeFont = setupFont(painter, 14);
    painter.setFont(m_smallFont);
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int w = x2 - x1 + 1;
    const int h = y2 - y1 + 1;
    const int midX = (x1 + x2) / 2;
    const int fh = QFontMetrics(m_mediumFont, painter.device()).height();
    // Keeps a strip of one and a half text lines free at the bottom for the mean boxes; both
    // circles are fitted into what is above it.
    const int y2p = m_showParams ? y2 - 3 * fh / 2 : y2;
    if (m_diagramData.isEmpty()) {
        painter.restore();
        return;
    }
    // A reference into m_diagramData that is used until the end, so nothing below may add, remove
    // or detach elements. The loops go through qAsConst for that reason.
    const DiagramDataSet &selected = selectedSet();
    // Below 540 by 270 the circles would leave no useful room for names, so small diagrams go
    // without labels whatever the flag says.
    const bool labelsOn = w >= 540 && h >= 270 && m_showLabels;
    const QRect leftSide(QPoint(x1, y1), QPoint(midX, y2p));
    const QRect rightSide(QPoint(midX, y1), QPoint(x2, y2p));

    // The background depends on the size, the theme and the device's pixel ratio.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (m_background.isNull() || m_backgroundSize != QSize(w, h) || m_backgroundDark != dark
        || !qFuzzyCompare(m_background.devicePixelRatioF(), ratio)) {
        ++m_backgroundRenders;
        m_backgroundSize = QSize(w, h);
        m_backgroundDark = dark;
        // The pixmap is allocated in device pixels and told its ratio, so the code below draws in
        // logical units: a width of 400 at ratio 1.5 takes 600 pixels.
        m_background = QPixmap(qRound(w * ratio), qRound(h * ratio));
        m_background.fill(Qt::transparent);
        m_background.setDevicePixelRatio(ratio);
        QPainter bg(&m_background);
        bg.setRenderHint(QPainter::Antialiasing);
        bg.setRenderHint(QPainter::TextAntialiasing);
        // Lets the code below use the same coordinates as the caller's painter, although the
        // pixmap starts at 0, 0.
        bg.translate(-x1, -y1);
        bg.setFont(m_smallFont);
        // The third zone's bound follows the age in the selected data set. This has to happen
        // before drawBackground paints the zones.
        if (!m_isEnergy && m_zones.size() >= 3)
            m_zones[2].value = DiagramGeometry::normalZoneBound(selected.age);
        // The captions, the mean boxes and the title, which the sector names give way to.
        const QFontMetrics small(m_smallFont, &m_background);
        const QFontMetrics medium(m_mediumFont, &m_background);
        const QFontMetrics large(m_largeFont, &m_background);
        m_fixedTextBoxes.clear();
        m_circleTexts.clear();
        QString meanTexts[2];
        QRect meanBoxes[2];
        for (int side = 0; side < 2; ++side) {
            const bool left = side == 0;
            const QRect &area = left ? leftSide : rightSide;
            const DiagramGeometry::Circle c = DiagramGeometry::circle(area, left, labelsOn, true);
            // Measured with the rectangle, font and flags that drawBackground uses for the
            // caption. A change on one side has to be made on the other, or names give way to the
            // wrong place.
            m_fixedTextBoxes << medium.boundingRect(DiagramGeometry::captionRect(area, c, medium.height()),
                                                    Qt::AlignHCenter | Qt::AlignBottom,
                                                    left ? tr("Left") : tr("Right"));
            if (m_showParams) {
                const double value = left ? selected.leftValue : selected.rightValue;
                meanTexts[side] = tr("HS = %1").arg(value, 0, 'f', 2);
                const QRect bounds = large.boundingRect(meanTexts[side]);
                meanBoxes[side] = QRect(c.center.x() - (bounds.width() + 7) / 2, y2p, bounds.width() + 8,
                                        bounds.height());
                m_fixedTextBoxes << meanBoxes[side];
            }
        }
        if (m_showTitle)
            m_fixedTextBoxes << large.boundingRect(QRect(x1, y1, w, h), Qt::AlignHCenter | Qt::AlignTop,
                                                   selected.title);
        // Names of both circles go into one list and are drawn after both, because a name of one
        // circle can collide with a name of the other.
        QVector<SectorName> names;
        drawBackground(bg, leftSide, true, selected.leftValues, labelsOn, names);
        drawBackground(bg, rightSide, false, selected.rightValues, labelsOn, names);
        // The area ends at y2p, so no name is moved down into the strip of the mean boxes.
        giveWay(names, QRect(QPoint(x1, y1), QPoint(x2, y2p)), small);
        m_names.clear();
        m_nameBoxes.clear();
        m_nameTexts.clear();
        bg.setFont(m_smallFont);
        bg.setPen(dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray);
        for (const SectorName &name : qAsConst(names)) {
            // Names that were left out are recorded here too, with no lines; the boxes and texts
            // below hold just the drawn ones.
            m_names.append(name.name);
            const QStringList &lines = name.name.lines;
            if (lines.isEmpty())
                continue;
            // Drawn line by line at the spacing nameBox assumes, so that the text fills exactly
            // the box that was checked for collisions.
            for (int line = 0; line < lines.size(); ++line)
                bg.drawText(QRect(name.rect.left(), name.rect.top() + line * small.height(),
                                  name.rect.width(), small.height()),
                            name.alignment, lines.at(line));
            m_nameBoxes.append(name.name.box);
            m_nameTexts.append(lines);
        }
        if (m_showTitle) {
            bg.setFont(m_largeFont);
            bg.setPen(ProgramColors::PLightBlue);
            bg.drawText(QRect(x1, y1, w, h), Qt::AlignHCenter | Qt::AlignTop, selected.title);
        }
        if (m_showParams) {
            bg.setFont(m_largeFont);
            for (int side = 0; side < 2; ++side) {
                bg.setPen(ProgramColors::PDarkGray);
                bg.setBrush(getHSColor(side == 0 ? selected.leftValue : selected.rightValue));
                bg.drawRect(meanBoxes[side]);
                bg.drawText(meanBoxes[side], Qt::AlignCenter, meanTexts[side]);
            }
        }
    }
    painter.drawPixmap(x1, y1, m_background);

    bool anyVisible = false;
    for (const DiagramDataSet &set : qAsConst(m_diagramData))
        anyVisible = anyVisible || set.visible;
    if (!anyVisible) {
        painter.restore();
        return;
    }
    // The wedge is drawn over the cached background and not into it, so moving the pointer does
    // not render the background again.
    if (m_hoverIndex >= 0 && (m_hoverLeft || m_hoverRight)) {
        const int n = m_hoverLeft ? selected.leftValues.size() : selected.rightValues.size();
        // The hover index may date from data with more sectors than are shown now.
        if (m_hoverIndex < n)
            drawWedge(painter, m_hoverLeft ? m_leftCenter : m_rightCenter, m_hoverIndex, n,
                      QColor(255, 255, 255, 120), m_hoverLeft);
    }
    // The position is found by pointer difference, which also covers the fallback to the first
    // data set. The selected curve is left out of the loop and drawn last, so that no other curve
    // hides it.
    const int selectedIndex = &selected - m_diagramData.constData();
    for (int i = 0; i < m_diagramData.size(); ++i)
        if (i != selectedIndex && m_diagramData.at(i).visible)
            drawCurve(painter, m_diagramData.at(i), leftSide, rightSide, labelsOn, false);
    if (selected.visible)
        drawCurve(painter, selected, leftSide, rightSide, labelsOn, true);
    painter.restore();
}

// Paints one circle's fixed parts and collects its names. Later parts cover earlier ones: zone
// discs, optimal ring, grid, scale numbers, marked sectors, then spokes with their values.
void DiagramWidgetPrivate::drawBackground(QPainter &painter, const QRect &side, bool left,
                                          const QVector<DiagramValue> &values, bool labelsOn,
                                          QVector<SectorName> &names)
{
    const DiagramGeometry::Circle c = DiagramGeometry::circle(side, left, labelsOn, true);
    (left ? m_leftCenter : m_rightCenter) = c.center;
    m_radius = c.radius;
    const int radius = c.radius;
    // Radius of the circle for a scale value: from -3 to 3 with radius 90, -2 gives 15 and 3 gives
    // 90.
    const auto pixelRadius
        = [this, radius](double v) { return (v - m_minValue) * radius / (m_maxValue - m_minValue); };

    painter.setFont(m_mediumFont);
    const int fh = QFontMetrics(m_mediumFont, painter.device()).height();
    painter.setPen(ProgramColors::PLightBlue);
    painter.drawText(DiagramGeometry::captionRect(side, c, fh), Qt::AlignHCenter | Qt::AlignBottom,
                     left ? tr("Left") : tr("Right"));

    if (m_showZones) {
        for (const DiagramZone &zone : qAsConst(m_zones)) {
            const int r = int(std::floor(pixelRadius(zone.value)));
            // A bound at or below the scale's minimum has no disc to draw.
            if (r <= 0)
                continue;
            painter.setPen(zone.color);
            painter.setBrush(zone.color);
            painter.drawEllipse(c.center, r, r);
        }
    }
    painter.setBrush(Qt::NoBrush);
    if (m_showOptimal) {
        const int r = int(std::floor(pixelRadius(m_optimalZoneValue)));
        if (r > 0) {
            painter.setPen(QPen(QColor(0, 255, 0, 190), 7));
            painter.drawEllipse(c.center, r, r);
        }
    }
    painter.setFont(m_smallFont);
    const QFontMetrics small(m_smallFont, painter.device());
    // One thin circle for each whole number strictly inside the scale; the maximum is the thicker
    // outer circle drawn after it.
    for (int j = m_minValue + 1; j < m_maxValue; ++j) {
        const int r = int(std::floor(pixelRadius(j)));
        painter.setPen(QPen(ProgramColors::PDarkGray, 1));
        painter.drawEllipse(c.center, r, r);
    }
    painter.setPen(QPen(m_axisColor, 2));
    painter.drawEllipse(c.center, radius, radius);

    QVector<DiagramGeometry::CircleText> texts;
    if (labelsOn && m_showValues) {
        QVector<double> shown;
        for (const DiagramValue &value : values)
            shown << value.value;
        texts = DiagramGeometry::circleTexts(c, left, shown, m_minValue, m_maxValue, m_smallFont,
                                             painter.device());
    }
    const auto drawCircleText = [&painter](const DiagramGeometry::CircleText &text, const QColor &color) {
        painter.save();
        // `true` combines the text's rotation with the painter's present transform; replacing that
        // one would lose the shift into the pixmap.
        painter.setTransform(text.transform, true);
        // Numbers read left to right in either layout direction, a minus sign before the digits.
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setFont(text.font);
        painter.setPen(color);
        painter.drawText(text.box, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         text.text);
        painter.restore();
    };
    for (const DiagramGeometry::CircleText &text : qAsConst(texts))
        if (text.kind == DiagramGeometry::CircleText::ScaleNumber)
            drawCircleText(text, ProgramColors::PDarkGray);
    // Collects the texts of both circles; paintTo empties the list before each new background.
    m_circleTexts += texts;

    const int n = values.size();
    if (n == 0)
        return;
    if (m_showSelectedSectors)
        for (const DiagramSector &sector : left ? m_leftSelectedSectors : m_rightSelectedSectors)
            drawWedge(painter, c.center, sector.index, n, sector.color, left);

    for (int i = 0; i < n; ++i) {
        const double a = DiagramGeometry::spokeAngle(i, n, left);
        painter.save();
        painter.translate(c.center);
        painter.rotate(a);
        painter.setPen(QPen(m_axisColor, 1));
        if (!labelsOn) {
            painter.drawLine(15, 0, radius, 0);
        } else {
            painter.drawLine(15, 0, radius + 3, 0);
            painter.setBrush(m_axisColor);
            // The dot covers 6 to 10 pixels beyond the circle, and names are anchored at radius +
            // 10, right behind it.
            painter.drawEllipse(QRect(radius + 6, -2, 4, 4));
            painter.setBrush(Qt::NoBrush);
        }
        painter.restore();
        // With values switched off `texts` is empty, so the size is checked before the lookup by
        // sector index.
        if (i < texts.size() && texts.at(i).kind == DiagramGeometry::CircleText::SectorValue)
            drawCircleText(texts.at(i), ProgramColors::PRed);
    }

    if (labelsOn)
        layOutNames(side, left, c, values, small, names);
}

void DiagramWidgetPrivate::layOutNames(const QRect &side, bool left, const DiagramGeometry::Circle &c,
                                       const QVector<DiagramValue> &values, const QFontMetrics &small,
                                       QVector<SectorName> &names) const
{
    // Each name first on its one line, cut as its rectangle requires; then a cut name takes up to
    // three lines where they touch no name already placed: the left circle's names are placed
    // first, so a grown left name is checked against the left names, a right one against all.
    const int first = names.size();
    for (int i = 0; i < values.size(); ++i) {
        SectorName name;
        name.name.left = left;
        name.name.value = i;
        name.text = values.at(i).name;
        // Brings the angle into 0 to 359, as the placing functions expect: -135 becomes 225. The
        // fraction of a degree is dropped.
        name.m = int(DiagramGeometry::spokeAngle(i, values.size(), left)) % 360;
        if (name.m < 0)
            name.m += 360;
        name.anchor = calcPolarPoint(c.center, name.m, c.radius + 10);
        name.size = small.boundingRect(name.text).size();
        name.rect = DiagramGeometry::anchorNameRect(name.anchor, name.m, name.size);
        // A name without a place is not added at all, so positions in `names` differ from sector
        // numbers; name.value holds the sector.
        if (!DiagramGeometry::fitNameRect(name.rect, name.m, left, side.left(), side.right(), name.alignment))
            continue;
        name.name.lines = DiagramGeometry::nameLines(name.text, small, name.rect.width(), 1);
        name.name.box = DiagramGeometry::nameBox(name.rect, name.alignment, name.name.lines, small);
        name.oneLineRect = name.rect;
        names.append(name);
    }
    // A second pass, because a name may grow only once all names of its circle stand on their one
    // line. Growing in the first pass could take the place of a name still to come.
    for (int i = first; i < names.size(); ++i) {
        SectorName &name = names[i];
        if (name.name.lines.first() != name.text) {
            for (int count = 3; count >= 2; --count) {
                const QStringList lines
                    = DiagramGeometry::nameLines(name.text, small, name.rect.width(), count);
                // Anchored afresh with the greater height, so that the taller block again extends
                // away from the circle. nameLines may return fewer lines than allowed, so the
                // height follows the real number.
                QRect rect = DiagramGeometry::anchorNameRect(
                    name.anchor, name.m, QSize(name.size.width(), int(lines.size()) * small.height()));
                int alignment = 0;
                DiagramGeometry::fitNameRect(rect, name.m, left, side.left(), side.right(), alignment);
                const QRect box = DiagramGeometry::nameBox(rect, alignment, lines, small);
                bool free = true;
                for (int j = 0; j < names.size() && free; ++j)
                    free = j == i || !names.at(j).name.box.intersects(box);
                if (free) {
                    name.rect = rect;
                    name.name.lines = lines;
                    name.name.box = box;
                    break;
                }
            }
        }
        // The state before giveWay, which changes `lines` and `box` but not these copies.
        name.name.placedLines = name.name.lines;
        name.name.placedBox = name.name.box;
    }
}

void DiagramWidgetPrivate::giveWay(QVector<SectorName> &names, const QRect &area,
                                   const QFontMetrics &small) const
{
    // Names that touch no other text keep their places. Of a name that touches others, it or one
    // of them gives way: the one that clears every text with the least move away from its
    // circle, by two lines' height at most; else the one that loses least when cut with an ellipsis
    // at its place; else the name is left out. Every step leaves one more name clear and none
    // less, so the loop ends.
    const auto clear = [&](int k, const QRect &box) {
        for (const QRect &fixed : qAsConst(m_fixedTextBoxes))
            if (DiagramGeometry::namesTouch(box, fixed, small))
                return false;
        for (int j = 0; j < names.size(); ++j)
            if (j != k && !names.at(j).name.lines.isEmpty()
                && DiagramGeometry::namesTouch(box, names.at(j).name.box, small))
                return false;
        return true;
    };
    // A cut keeps three letters at least before each ellipsis.
    const auto readable = [](const QStringList &lines) {
        for (const QString &line : lines)
            if (line.isEmpty() || (line.endsWith(QChar(0x2026)) && line.size() < 4))
                return false;
        return true;
    };
    for (;;) {
        int k = 0;
        while (k < names.size() && (names.at(k).name.lines.isEmpty() || clear(k, names.at(k).name.box)))
            ++k;
        if (k == names.size())
            break;
        // The candidates for giving way. Fixed texts cannot move, so a name that touches only
        // those is alone in its group.
        QVector<int> group { k };
        for (int j = 0; j < names.size(); ++j)
            if (j != k && !names.at(j).name.lines.isEmpty()
                && DiagramGeometry::namesTouch(names.at(k).name.box, names.at(j).name.box, small))
                group << j;

        bool done = false;
        // The distance is the outer loop, so each candidate is tried at one pixel before any is
        // tried at two, and the smallest move wins. At equal distance the first in the group
        // moves. With a line height of 14 the search ends at 28 pixels.
        for (int t = 1; t <= 2 * small.height() && !done; ++t) {
            for (int g : qAsConst(group)) {
                SectorName &name = names[g];
                const QPoint shift = DiagramGeometry::nameShift(name.m, t);
                const QRect box = name.name.box.translated(shift);
                if (area.contains(box) && clear(g, box)) {
                    // The drawing rectangle moves with the box, or the text would be drawn at the
                    // old place.
                    name.rect.translate(shift);
                    name.name.box = box;
                    done = true;
                    break;
                }
            }
        }
        if (done)
            continue;

        int cut = -1;
        int lost = 0;
        QRect cutRect;
        QStringList cutLines;
        for (int g : qAsConst(group)) {
            const SectorName &name = names.at(g);
            // Cut on the lines it has; a name grown to more lines may also be cut on its one
            // line, where it stood before it grew.
            const int lineCount = int(name.name.lines.size());
            // Tries the present number of lines and then one line: a name on three lines is tried
            // with 3 and 1, a name on one line just once.
            for (int count = lineCount; count >= 1; count = count > 1 ? 1 : 0) {
                const QRect box = count == lineCount
                    ? name.name.box
                    : DiagramGeometry::nameBox(
                        name.oneLineRect, name.alignment,
                        DiagramGeometry::nameLines(name.text, small, name.oneLineRect.width(), 1), small);
                const QRect &place = count == lineCount ? name.rect : name.oneLineRect;
                // Narrows the box pixel by pixel, holding the edge or middle that the alignment
                // fixes, so a name aligned right still ends next to its circle. The lines are
                // broken anew for each width.
                for (int width = box.width() - 1; width > 0; --width) {
                    QRect rect(box.left(), place.top(), width, place.height());
                    if (name.alignment & Qt::AlignRight)
                        rect.moveRight(box.right());
                    else if (name.alignment & Qt::AlignHCenter)
                        rect.moveLeft(box.left() + (box.width() - width) / 2);
                    const QStringList lines = DiagramGeometry::nameLines(name.text, small, width, count);
                    if (!clear(g, DiagramGeometry::nameBox(rect, name.alignment, lines, small)))
                        continue;
                    // The widest cut that clears; a narrower one keeps less.
                    if (readable(lines) && (cut < 0 || box.width() - width < lost)) {
                        cut = g;
                        lost = box.width() - width;
                        cutRect = rect;
                        cutLines = lines;
                    }
                    // Stops at the first clear width even if its text is unreadable, since
                    // narrower ones keep still fewer letters.
                    break;
                }
            }
        }
        SectorName &name = names[cut >= 0 ? cut : k];
        if (cut >= 0) {
            name.rect = cutRect;
            name.name.lines = cutLines;
            name.name.box = DiagramGeometry::nameBox(cutRect, name.alignment, cutLines, small);
        } else {
            // An empty list of lines marks the name as left out; `clear` and the search for the
            // next `k` skip it from now on.
            name.name.lines.clear();
            name.name.box = QRect();
        }
    }
    // A name left out while its neighbours still stood in its way comes back on its one line, as
    // wide as now stands clear, where the others have since given way.
    for (int k = 0; k < names.size(); ++k) {
        SectorName &name = names[k];
        if (!name.name.lines.isEmpty())
            continue;
        const QStringList whole = DiagramGeometry::nameLines(name.text, small, name.oneLineRect.width(), 1);
        const QRect box = DiagramGeometry::nameBox(name.oneLineRect, name.alignment, whole, small);
        for (int width = box.width(); width > 0; --width) {
            QRect rect(box.left(), name.oneLineRect.top(), width, name.oneLineRect.height());
            if (name.alignment & Qt::AlignRight)
                rect.moveRight(box.right());
            else if (name.alignment & Qt::AlignHCenter)
                rect.moveLeft(box.left() + (box.width() - width) / 2);
            const QStringList lines = DiagramGeometry::nameLines(name.text, small, width, 1);
            const QRect cutBox = DiagramGeometry::nameBox(rect, name.alignment, lines, small);
            if (!readable(lines) || !clear(k, cutBox))
                continue;
            name.rect = rect;
            name.name.lines = lines;
            name.name.box = cutBox;
            break;
        }
    }
}

// Fills a sector as a four-cornered shape: the centre, the two corners half a step to either side
// of the spoke, and the spoke's end between them. Two straight edges thus stand in for the arc.
// With eight sectors the corners lie 22.5 degrees off the spoke. The size comes from m_radius, so
// a circle must have been laid out before.
void DiagramWidgetPrivate::drawWedge(QPainter &painter, const QPoint &center, int index, int count,
                                     const QColor &color, bool left) const
{
    if (count <= 0)
        return;
    const double step = 360.0 / count;
    const double rho = m_radius - 1;
    const double half = step / 2 * M_PI / 180.0;
    painter.save();
    painter.translate(center);
    // The same angles as spokeAngle gives, so the wedge is centred on its sector's spoke.
    painter.rotate(left ? -90 - index * step : index * step - 90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPointF points[] = { QPointF(0, 0), QPointF(rho * std::cos(half), -rho * std::sin(half)),
                               QPointF(rho, 0), QPointF(rho * std::cos(half), rho * std::sin(half)) };
    painter.drawConvexPolygon(points, 4);
    painter.restore();
}

// Draws one data set as a closed line in each circle and stores the centres and the radius again,
// which are then what the mouse methods use. A side without values is skipped.
void DiagramWidgetPrivate::drawCurve(QPainter &painter, const DiagramDataSet &set, const QRect &leftSide,
                                     const QRect &rightSide, bool labelsOn, bool selected)
{
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const DiagramGeometry::Circle c
            = DiagramGeometry::circle(left ? leftSide : rightSide, left, labelsOn, false);
        (left ? m_leftCenter : m_rightCenter) = c.center;
        m_radius = c.radius;
        const QVector<DiagramValue> &values = left ? set.leftValues : set.rightValues;
        const int n = values.size();
        if (n == 0)
            continue;
        QPolygon polygon;
        for (int i = 0; i < n; ++i)
            polygon << DiagramGeometry::valuePoint(c, i, n, left, values.at(i).value, m_minValue, m_maxValue);
        // drawPolyline does not close the figure, so the first point is repeated at the end.
        polygon << polygon.first();
        const int width = selected && m_currentDiagramBold ? 3 * set.penWidth : set.penWidth;
        painter.setPen(QPen(set.color, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(polygon);
    }
}

bool DiagramWidgetPrivate::mouseMoveEvent(QMouseEvent *event, QString &toolTip)
{
    return mouseMoveTo(event->localPos().toPoint(), toolTip);
}

// Finds the sector at `p` in widget coordinates and gives its name as the tool tip. The result
// tells whether the marked sector differs from the one before and so a repaint is needed. An empty
// tool tip means that no sector with a name was hit.
bool DiagramWidgetPrivate::mouseMoveTo(const QPoint &p, QString &toolTip)
{
    toolTip.clear();
    if (m_selectedDiagram < 0 || m_selectedDiagram >= m_diagramData.size())
        return false;
    const int oldIndex = m_hoverIndex;
    const bool oldLeft = m_hoverLeft;
    const bool oldRight = m_hoverRight;
    m_hoverIndex = -1;
    m_hoverLeft = m_hoverRight = false;
    const double dl = std::hypot(p.x() - m_leftCenter.x(), p.y() - m_leftCenter.y());
    // The exact centre has no direction, so no sector can be chosen there.
    if (dl <= 1e-12)
        return false;
    double theta = 0;
    // A margin of 15 pixels outside the circle still counts. The left circle is tested first and
    // wins where the margins overlap.
    if (dl < m_radius + 15) {
        m_hoverLeft = true;
        // The angle from the top, growing to the left as the left circle counts: a point straight
        // left of the centre gives 90 degrees, which with eight sectors is sector 2. The right
        // circle uses the mirrored difference below.
        theta = std::atan2(m_leftCenter.x() - p.x(), m_leftCenter.y() - p.y());
    } else {
        const double dr = std::hypot(p.x() - m_rightCenter.x(), p.y() - m_rightCenter.y());
        if (dr <= 1e-12)
            return false;
        if (dr < m_radius + 15) {
            m_hoverRight = true;
            theta = std::atan2(p.x() - m_rightCenter.x(), m_rightCenter.y() - p.y());
        }
    }
    if (m_hoverLeft || m_hoverRight) {
        const DiagramDataSet &set = m_diagramData.at(m_selectedDiagram);
        const QVector<DiagramValue> &values = m_hoverLeft ? set.leftValues : set.rightValues;
        m_hoverIndex = DiagramGeometry::sectorAt(theta, values.size());
        // sectorAt gives -1 for a circle without values, and the tool tip then stays empty.
        if (m_hoverIndex >= 0)
            toolTip = values.at(m_hoverIndex).name;
    }
    return m_hoverIndex != oldIndex || m_hoverLeft != oldLeft || m_hoverRight != oldRight;
}

// Forgets the marked sector; the caller repaints. Until the next move a click finds no sector.
void DiagramWidgetPrivate::leaveEvent(QEvent *)
{
    m_hoverIndex = -1;
    m_hoverLeft = m_hoverRight = false;
}

// Answers from the sector stored by the last move and does not look at the event's position.
// `value` is written only when the result is true.
bool DiagramWidgetPrivate::mousePressEvent(QMouseEvent *event, DiagramValue &value)
{
    if (event->button() != Qt::LeftButton || m_selectedDiagram < 0
        || m_selectedDiagram >= m_diagramData.size() || m_hoverIndex < 0)
        return false;
    const DiagramDataSet &set = m_diagramData.at(m_selectedDiagram);
    const QVector<DiagramValue> *values = m_hoverLeft ? &set.leftValues
        : m_hoverRight                                ? &set.rightValues
                                                      : nullptr;
    // The data may have been exchanged since the last move, so the stored index is checked against
    // the present values.
    if (!values || m_hoverIndex >= values->size())
        return false;
    value = values->at(m_hoverIndex);
    return true;
}

// Pictures are drawn in the light colours whatever the theme. The call goes through paintTo and so
// replaces the cached background, the centres and the radius with those of the picture; whoever
// shows the diagram on screen has to paint it again afterwards.
QPixmap DiagramWidgetPrivate::getAsPicture(QSize size, double scale)
{
    if (size.width() < 0 || size.height() < 0)
        size = QSize(DefaultWidth, DefaultHeight);
    QPixmap picture = blankPicture(size, scale);
    QPainter painter(&picture);
    paintTo(painter, QRect(QPoint(0, 0), size), false);
    return picture;
}
