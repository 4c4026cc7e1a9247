#pragma once

// Whether a picture shows a given text in a box: the ink of the box (the pixels that stand off
// the box's own background) against the ink of the same text drawn in the same font and
// alignment on a clean box. It reads the letters, whatever font family the machine gives: both
// sides are drawn in the font the widget used.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QString>

namespace DrawnText {

// The pixels of a box that differ clearly from the colour most of the box has.
inline QImage inkMask(const QImage &picture, const QRect &box)
{
    const QImage part = picture.copy(box).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            ++counts[part.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    const auto offBackground = [background](QRgb c) {
        return qAbs(qRed(c) - qRed(background)) + qAbs(qGreen(c) - qGreen(background))
            + qAbs(qBlue(c) - qBlue(background));
    };
    // Ink covers more than half a pixel: half as far off the background as the strongest pixel,
    // whatever the colours of text and background.
    int strongest = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            strongest = qMax(strongest, offBackground(part.pixel(x, y)));
    QImage mask(part.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    if (strongest < 100)
        return mask;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (2 * offBackground(part.pixel(x, y)) > strongest)
                mask.setPixel(x, y, 255);
    return mask;
}

// Empty when the box shows the text, drawn in the font with the alignment inside the box (left to
// right) on a device of the resolution of `drawnOn` (the widget the picture was taken of, whose
// resolution sizes its fonts); else what differs.
inline QString differs(const QImage &picture, const QRect &box, Qt::Alignment alignment, const QString &text,
                       const QFont &font, const QPaintDevice *drawnOn)
{
    if (!picture.rect().contains(box))
        return QStringLiteral("the box lies outside the picture");
    QImage clean(box.size(), QImage::Format_RGB32);
    clean.setDotsPerMeterX(qRound(drawnOn->logicalDpiX() / 0.0254));
    clean.setDotsPerMeterY(qRound(drawnOn->logicalDpiY() / 0.0254));
    clean.fill(Qt::white);
    {
        QPainter painter(&clean);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(clean.rect(), int(alignment | Qt::AlignAbsolute), text);
    }
    const QImage shown = inkMask(picture, box);
    const QImage wanted = inkMask(clean, clean.rect());

    int ink = 0;
    int wrong = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const bool a = qGray(shown.pixel(x, y)) > 0;
            const bool b = qGray(wanted.pixel(x, y)) > 0;
            ink += b ? 1 : 0;
            wrong += a != b ? 1 : 0;
        }
    // Antialiased edges may fall either side of the threshold.
    if (ink > 0 && wrong <= qMax(3, ink / 8))
        return QString();
    return QStringLiteral("\"%1\" has %2 ink pixels in %3,%4 %5x%6; the picture differs in %7")
        .arg(text)
        .arg(ink)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(wrong);
}

// Whether the spectrum line under `bars` (the histogram's area in `picture`) reads "0" at its left
// end and "255" at its right end, in `font` (the plot's own): an empty text when it does, else
// what differs.
inline QString spectrumEnds(const QImage &picture, const QRect &bars, const QFont &font, QPaintDevice *device)
{
    const QFontMetrics metrics(font, device);
    // The numbers' line below the bars; boxes that hold either number, at the two ends.
    const int room = metrics.horizontalAdvance(QStringLiteral("255 "));
    const int top = bars.bottom() + metrics.height() / 4;
    const QRect underFirst(bars.left(), top, room, metrics.height());
    const QRect underLast(bars.right() - room + 1, top, room, metrics.height());
    const QString first
        = differs(picture, underFirst, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"), font, device);
    if (!first.isEmpty())
        return first;
    return differs(picture, underLast, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("255"), font,
                   device);
}

} // namespace DrawnText
