/*
 * Computes points on circles, prepares fonts, paints text and gradients, picks zone colours and
 * makes swatches and grey images. The functions keep no state between calls, and those that paint
 * on a caller's painter leave its settings as they found them. setupFont() only returns a font,
 * which the caller must set on the painter itself, as renderText() does. The grey conversion
 * relies on createGrayscalePalette() to make pixel values equal brightness.
 */
#include "drawingutils.h"

#include "themeproxystyle.h"

#include "directionisolates.h"
#include "programcolors.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstring>

#include <cmath>
#include <fontconfig/fontconfig.h>
#include <random>

QPoint calcPolarPoint(const QPoint &center, double angleDegrees, double distance)
{
    return calcPolarPointRad(center, angleDegrees * M_PI / 180.0, distance);
}

// Negates the y part, so angles run counter-clockwise on screen, where y grows downwards. From
// centre (100, 100) at 90 degrees and distance 50 it gives (100, 50), while calcPolarPoint() gives
// (100, 150).
QPoint calcPolarPointN(const QPoint &center, double angleDegrees, double distance)
{
    const double a = angleDegrees * M_PI / 180.0;
    return QPoint(center.x() + int(std::trunc(std::cos(a) * distance)),
                  center.y() + int(std::trunc(-distance * std::sin(a))));
}

QPoint calcPolarPointRad(const QPoint &center, double angle, double distance)
{
    // The offset is cut towards zero before the centre is added, which keeps points symmetric
    // about the centre: 7.9 and -7.9 become 7 and -7.
    return QPoint(center.x() + int(std::trunc(std::cos(angle) * distance)),
                  center.y() + int(std::trunc(std::sin(angle) * distance)));
}

QPointF calcPolarPointRadF(const QPointF &center, double angle, double distance)
{
    return QPointF(center.x() + std::cos(angle) * distance, center.y() + std::sin(angle) * distance);
}

QPoint intersectLineAndRect(const QPoint &p1, const QPoint &p2, const QRect &rect)
{
    const QLineF segment(p1, p2);
    const QLineF edges[] = {
        QLineF(rect.left(), rect.top(), rect.right(), rect.top()),
        QLineF(rect.left(), rect.bottom(), rect.right(), rect.bottom()),
        QLineF(rect.left(), rect.top(), rect.left(), rect.bottom()),
        QLineF(rect.right(), rect.top(), rect.right(), rect.bottom()),
    };
    // Edges are tried in the order top, bottom, left, right and the first one hit wins, which need
    // not be the one nearest p1. A segment that meets no edge, such as one wholly inside, gives
    // (0, 0).
    for (const QLineF &edge : edges) {
        QPointF crossing;
        if (segment.intersects(edge, &crossing) == QLineF::BoundedIntersection)
            return QPoint(qRound(crossing.x()), qRound(crossing.y()));
    }
    return QPoint(0, 0);
}

QSize getFontSize(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextSingleLine, text);
}

QFont setupFont(QPainter &painter, int pixelSize)
{
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // Whole-number division rounds down: at 96 dpi 16 pixels give 12 points and 13 give 9, from
    // 9.75. The result is kept at 1 or more because a font's point size must be above 0.
    font.setPointSize(qMax(1, dpi > 0 ? pixelSize * 72 / dpi : pixelSize));
    return font;
}

namespace {

// The family fontconfig puts first for the font's family, asked as the font database asks it for
// a family it does not hold (the configuration's substitutions and defaults, the slant): the family
// the font database then draws with. Empty when fontconfig finds none.
QString fontconfigFamily(const QFont &font)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray family = font.family().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    if (font.style() != QFont::StyleNormal)
        FcPatternAddInteger(pattern, FC_SLANT, font.style() == QFont::StyleItalic ? FC_SLANT_ITALIC : FC_SLANT_OBLIQUE);
    // Both substitutions must be applied to the pattern before FcFontMatch, which expects a
    // completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    QString name;
    FcChar8 *value = nullptr;
    // value points into match, so the name is copied into a QString before match is destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch && value)
        name = QString::fromUtf8(reinterpret_cast<const char *>(value));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return name;
}

} // namespace

QFont withConcreteFamily(const QFont &font)
{
    QFont concrete = font;
    // Fontconfig is asked directly: measuring the font (QFontInfo) would look up the generic
    // family's fallbacks and load a font of it only to read its name, and the font of the concrete
    // family is loaded again at the first text. A concrete family is its own best match.
    QString family = fontconfigFamily(font);
    if (family.isEmpty())
        family = QFontInfo(font).family();
    if (!family.isEmpty())
        concrete.setFamily(family);
    return concrete;
}

void drawCenteredText(QPainter &painter, int x, int y, int width, const QString &text, bool vertical)
{
    const int lineHeight = painter.fontMetrics().height();
    if (!vertical) {
        DirectionIsolates::drawText(painter, QRect(x, y, width, lineHeight), Qt::AlignHCenter, text);
        return;
    }
    // Turned by -90 degrees about (x, y), the text runs upwards from that point: width extends up
    // the screen and the line height to the right.
    painter.save();
    painter.translate(x, y);
    painter.rotate(-90);
    DirectionIsolates::drawText(painter, QRect(0, 0, width, lineHeight), Qt::AlignHCenter, text);
    painter.restore();
}

// Shrinks the font by 0.1 point at a time until the text fits rect both ways, and never enlarges
// it. It also stops when the next size would be 1 or less, so a very small rect may still be
// overrun. The painter gets its original font back.
void drawFitText(QPainter &painter, const QRect &rect, int flags, const QString &text)
{
    const QFont original = painter.font();
    QFont font = original;
    double size = font.pointSizeF() >= 1 ? font.pointSizeF() : font.pixelSize() * 1.5;
    for (;;) {
        font.setPointSizeF(size);
        painter.setFont(font);
        const QRect box = painter.fontMetrics().boundingRect(rect, flags, text);
        const double nextSize = size - 0.1;
        if (!(nextSize > 1 && (box.width() > rect.width() || box.height() > rect.height())))
            break;
        size = nextSize;
    }
    painter.drawText(rect, flags, text);
    painter.setFont(original);
}

QPixmap renderText(const QString &text, int minWidth, int pixelSize, int margin, const QColor &color,
                   qreal devicePixelRatio)
{
    const int flags = Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft;
    QPixmap probe(1, 1);
    QPainter measure(&probe);
    const QFont font = setupFont(measure, pixelSize);
    measure.setFont(font);
    const QRect box = measure.fontMetrics().boundingRect(QRect(0, 0, minWidth, 10000), flags, text);
    measure.end();

    // A word too long to wrap can make the box wider than minWidth, and then the picture grows: a
    // box of 95 with margin 10 and minWidth 100 gives 115. The drawing rectangle below is
    // therefore at least as wide as the measured box, and lines break as measured.
    const int width = qMax(minWidth, box.width() + 2 * margin);
    const int height = box.height() + 2 * margin;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(qMax(1, qRound(width * ratio)), qMax(1, qRound(height * ratio)));
    pixmap.fill(Qt::transparent);
    // Set before the painter opens, so that the drawing below is in logical units and the font
    // keeps its measured proportions.
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(QPoint(margin, margin), QPoint(width - 1, height - 1)), flags, text);
    return pixmap;
}

namespace {
QLinearGradient verticalGradient(const QColor &color1, const QColor &color2)
{
    // In ObjectBoundingMode these are fractions of the painted shape, so the colours run from its
    // top to its bottom whatever its size.
    QLinearGradient gradient(0.5, 0, 0.5, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, color1);
    gradient.setColorAt(1, color2);
    return gradient;
}
} // namespace

void drawGradientCircle(QPainter &painter, const QPoint &center, int radius, const QColor &color1,
                        const QColor &color2)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(color1, color2));
    painter.drawEllipse(QRect(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius));
    painter.restore();
}

void drawGradientRect(QPainter &painter, const QRect &rect, const QColor &color1, const QColor &color2,
                      const QColor &frameColor)
{
    painter.save();
    if (frameColor == QColor(Qt::transparent))
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(frameColor);
    painter.setBrush(verticalGradient(color1, color2));
    painter.drawRect(rect);
    painter.restore();
}

QColor ligherColor(const QColor &color, int percentage)
{
    // Moves a channel by the given percentage of its distance to 255: 100 at 50 percent gives 100
    // + 77 = 177. Alpha is lifted too, so a translucent colour also becomes more opaque.
    auto lift = [percentage](int c) { return c + (255 - c) * percentage / 100; };
    return QColor(lift(color.red()), lift(color.green()), lift(color.blue()), lift(color.alpha()));
}

QColor getEnergyColor(double x)
{
    // 2 itself is still red, whereas 4, 6 and 8 each belong to the zone above them.
    if (x <= 2)
        return ZoneColors::ZRed;
    if (x < 4)
        return ZoneColors::ZLightRed;
    if (x < 6)
        return ZoneColors::ZGreen;
    if (x < 8)
        return ZoneColors::ZYellow;
    return ZoneColors::ZDarkYellow;
}

QColor getBalanceColor(double x)
{
    if (x < 40)
        return ZoneColors::ZRed;
    if (x < 70)
        return ZoneColors::ZLightRed;
    return ZoneColors::ZGreen;
}

namespace {
// The colour of a deviation on the five-zone scale, given where the red, light red, green and
// yellow zones end (each bound belongs to the zone above it).
QColor deviationZoneColor(double x, double redEnd, double lightRedEnd, double greenEnd, double yellowEnd)
{
    if (x < redEnd)
        return ZoneColors::ZRed;
    if (x < lightRedEnd)
        return ZoneColors::ZLightRed;
    if (x < greenEnd)
        return ZoneColors::ZGreen;
    if (x < yellowEnd)
        return ZoneColors::ZYellow;
    return ZoneColors::ZDarkYellow;
}
} // namespace

QColor getHSColor(double x)
{
    return deviationZoneColor(x, -2, -0.6, 1, 2);
}

// Light red ends at -1 here and at -0.6 in getHSColor(), so -0.8 is green here and light red
// there.
QColor getAreaCColor(double x)
{
    return deviationZoneColor(x, -2, -1, 1, 2);
}

QPixmap pixmapFromColor(const QColor &color, int size, bool circle)
{
    QPixmap pixmap(qMax(1, size), qMax(1, size));
    if (!circle) {
        pixmap.fill(color);
        return pixmap;
    }
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, size, size));
    return pixmap;
}

QIcon iconFromColor(const QColor &color, int size)
{
    // A swatch shows its colour: the dark theme's recolouring of grey glyphs must not reach it.
    return ThemeProxyStyle::fixedColourIcon(pixmapFromColor(color, size, false));
}

QImage toGreyIndexedImage(const QImage &image)
{
    if (image.isNull())
        return QImage();
    QImage result(image.size(), QImage::Format_Indexed8);
    createGrayscalePalette(result);
    if (image.format() == QImage::Format_Indexed8) {
        // An index says nothing about brightness by itself, so each one is looked up in the
        // image's own colour table and its grey value stored. An index beyond the table becomes 0.
        const QVector<QRgb> table = image.colorTable();
        for (int y = 0; y < image.height(); ++y) {
            const uchar *from = image.constScanLine(y);
            uchar *to = result.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                to[x] = from[x] < table.size() ? uchar(qGray(table.at(from[x]))) : 0;
        }
        return result;
    }
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // Copied row by row and only for the width in pixels, since rows may end in padding bytes.
    for (int y = 0; y < grey.height(); ++y)
        memcpy(result.scanLine(y), grey.constScanLine(y), size_t(grey.width()));
    return result;
}
