/*
 * Draws the level bars into a pixmap at a whole number of pixels per level and scales that to the
 * available width, with the counts at the left and the strips and numbers below. paintTo() sets
 * the area first, paintHistogram() fills the pixmap in its own coordinates, and setMarkerPos()
 * later maps the pointer through the same area. Level 0 has no bar and no part in the scale, but
 * it can be marked and spectrumValue() still returns its count.
 */
#include "imagehistogramwidgetprivate.h"

#include "drawingutils.h"
#include "plotgeometry.h"
#include "programcolors.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

void ImageHistogramWidgetPrivate::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    const QPen textPen(dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray);
    const QPen framePen(dark ? ProgramColors::PDarkGray : ProgramColors::PLightGray);
    const QFontMetrics metrics = painter.fontMetrics();
    const int fh = metrics.height();
    // Starts at level 1, so 50000 pixels at level 0 and at most 200 at the other levels give a
    // scale of 200.
    const int maxCount = *std::max_element(counts.cbegin() + 1, counts.cend());
    const QString maxText = QString::number(maxCount);
    area = rect;
    area.setLeft(rect.left() + metrics.horizontalAdvance(maxText) + 2);
    // Room below for the numbers and both strips: with fh 12 that is 30 rows, the numbers in rows
    // 3 to 14 and the strips in rows 18 to 29 below the area.
    area.setBottom(rect.bottom() - (5 * fh) / 2);

    painter.setPen(textPen);
    painter.drawText(QPoint(rect.left(), area.top() + fh), maxText);
    painter.drawText(QPoint(area.left() - metrics.horizontalAdvance(QStringLiteral("0")) - 2, area.bottom()),
                     QStringLiteral("0"));
    const QString pixelCount = QCoreApplication::translate("ImageHistogramWidgetPrivate", "Pixel count");
    const QRect band(QPoint(rect.left(), area.top()), QPoint(area.left() - 1, area.bottom()));
    painter.save();
    // The origin moves to the middle of the band and the axes turn, so the text rectangle takes
    // the band's height as its width and the label reads upwards.
    painter.translate(band.center().x() + 1, band.center().y() + 1);
    painter.rotate(-90);
    painter.drawText(QRect(-band.height() / 2, -band.width() / 2, band.height(), band.width()),
                     Qt::AlignCenter, pixelCount);
    painter.restore();

    const int w = area.width();
    // The area is already stored, so setMarkerPos() sees the empty width and ignores the pointer.
    if (w <= 0) {
        painter.restore();
        return;
    }
    // A width of 600 gives b 2 and a pixmap 512 wide that is stretched; a width of 200 gives b 1
    // and a pixmap 256 wide that is shrunk.
    const int b = std::max(1, w / 256);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int pixmapHeight = rect.bottom() - rect.top() + 1;
    QPixmap pixmap(qRound(b * 256 * ratio), qRound(pixmapHeight * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the pixmap is drawn.
        QPainter pixmapPainter(&pixmap);
        paintHistogram(pixmapPainter, QRect(QPoint(0, 0), QPoint(256 * b - 1, area.bottom() - rect.top())), b,
                       maxCount, fh);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The pixmap keeps its full height, so only the width is scaled and the strips land below the
    // area.
    painter.drawPixmap(QRect(area.left(), area.top(), w, pixmapHeight), pixmap);
    painter.setPen(framePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.setPen(textPen);
    // The levels run from 0 at the left to 255 at the right in either layout direction, as the bars
    // and the grey strip above do, so their numbers keep those ends too.
    const QRect line(area.left(), area.bottom() + fh / 4, w, fh);
    painter.drawText(line, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(line, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("255"));
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                     QCoreApplication::translate("ImageHistogramWidgetPrivate", "Intensity"));
    painter.restore();
}

void ImageHistogramWidgetPrivate::paintHistogram(QPainter &painter, const QRect &r, int b, int maxCount,
                                                 int fh)
{
    for (int j = 0; j < 256; ++j) {
        const int x = r.left() + j * b;
        const int top = r.bottom() + (3 * fh) / 2;
        painter.fillRect(QRect(x, top, b, fh / 2), colors[size_t(j)]);
        painter.fillRect(QRect(x, top + fh / 2, b, fh / 2), QColor(j, j, j));
    }
    // With no counts above level 0 only the strips are drawn, without a marker, and the division
    // by maxCount below is not reached.
    if (maxCount <= 0)
        return;
    QColor markerColor = ProgramColors::PRed;
    markerColor.setAlpha(128);
    const int height = r.bottom() - r.top() + 1;
    // Handled apart from the loop, which starts at level 1.
    if (marker == 0)
        painter.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.left() + b - 1, r.bottom())), markerColor);
    for (int j = 1; j < 256; ++j) {
        const int x = r.left() + j * b;
        const int count = counts[size_t(j)];
        if (count > 0) {
            // The product is 64-bit because 5000000 * 500 exceeds an int. A count of 1 with a
            // maximum of 1000 and a height of 200 gives 0, which still paints the bottom row.
            const int top = r.bottom() - int(qint64(count) * height / maxCount);
            painter.fillRect(QRect(QPoint(x, top), QPoint(x + b - 1, r.bottom())), ProgramColors::PDarkBlue);
        }
        // Painted over the bar at half opacity, so the bar shows through.
        if (j == marker)
            painter.fillRect(QRect(QPoint(x, r.top()), QPoint(x + b - 1, r.bottom())), markerColor);
    }
}

bool ImageHistogramWidgetPrivate::setMarkerPos(int x)
{
    // Before the first paint the area is empty and no level can be marked.
    if (area.width() <= 0)
        return false;
    const int level = PlotGeometry::histogramLevelAt(area.left(), area.width(), x);
    if (level == marker)
        return false;
    marker = level;
    return true;
}

void ImageHistogramWidgetPrivate::loadColors(const QVector<unsigned int> &values)
{
    // A shorter list leaves the remaining colours as they were.
    const int n = std::min(int(values.size()), 256);
    for (int i = 0; i < n; ++i)
        colors[size_t(i)] = QColor(QRgb(values[i] | 0xFF000000u));
}

void ImageHistogramWidgetPrivate::loadHistogram(const QVector<unsigned int> &values,
                                                const std::array<int, 256> &c)
{
    counts = c;
    loadColors(values);
}

int ImageHistogramWidgetPrivate::spectrumValue(int level) const
{
    // The initial marker of -1 can be passed and gives 0.
    return level >= 0 && level < 256 ? counts[size_t(level)] : 0;
}
