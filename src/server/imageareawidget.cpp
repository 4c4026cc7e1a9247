/*
 * Keeps one grey picture at its own resolution and scales it only for painting. Mouse positions go
 * through toImage() into picture pixels, where erase() works directly on the stored bytes. The
 * repaint and edited() follow only if a pixel really changed. setImage() converts its input first,
 * so that a byte can be treated as a grey level.
 */
#include "imageareawidget.h"

#include "drawingutils.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

ImageAreaWidget::ImageAreaWidget(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(160, 120);
}

QImage ImageAreaWidget::toGreyIndexed(const QImage &image)
{
    if (image.isNull())
        return QImage();
    QImage result(image.size(), QImage::Format_Indexed8);
    createGrayscalePalette(result);
    if (image.format() == QImage::Format_Indexed8) {
        const QVector<QRgb> table = image.colorTable();
        for (int y = 0; y < image.height(); ++y) {
            const uchar *from = image.constScanLine(y);
            uchar *to = result.scanLine(y);
            // The stored value is the grey of the table entry, not the old index: pure red becomes
            // 87. An index past the end of the table becomes 0 instead of being looked up.
            for (int x = 0; x < image.width(); ++x)
                to[x] = from[x] < table.size() ? uchar(qGray(table.at(from[x]))) : 0;
        }
        return result;
    }
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        memcpy(result.scanLine(y), grey.constScanLine(y), size_t(grey.width()));
    return result;
}

void ImageAreaWidget::setImage(const QImage &image)
{
    m_image = toGreyIndexed(image);
    m_modified = false;
    updateGeometry();
    update();
}

QSize ImageAreaWidget::sizeHint() const
{
    return m_image.isNull() ? QSize(320, 240) : m_image.size();
}

QRect ImageAreaWidget::imageRect() const
{
    if (m_image.isNull())
        return QRect();
    QSize size = m_image.size();
    size.scale(this->size(), Qt::KeepAspectRatio);
    // Centres the scaled picture: 200x100 in a 400x400 widget becomes 400x200 at (0, 100).
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPoint ImageAreaWidget::toImage(const QPoint &widgetPoint) const
{
    const QRect area = imageRect();
    if (area.isEmpty())
        return QPoint(-1, -1);
    // In that example the widget point (100, 150) maps to pixel (50, 25). Points beside the
    // picture can give coordinates outside it, which erase() has to clip.
    return QPoint(int((widgetPoint.x() - area.x()) * double(m_image.width()) / area.width()),
                  int((widgetPoint.y() - area.y()) * double(m_image.height()) / area.height()));
}

void ImageAreaWidget::erase(const QPoint &centre)
{
    if (m_image.isNull())
        return;
    const int r = m_brushRadius;
    bool changed = false;
    // The bounds cut the brush's square to the picture, so a centre outside still erases the part
    // that overlaps and no write leaves the row.
    for (int y = qMax(0, centre.y() - r); y <= qMin(m_image.height() - 1, centre.y() + r); ++y) {
        uchar *line = m_image.scanLine(y);
        for (int x = qMax(0, centre.x() - r); x <= qMin(m_image.width() - 1, centre.x() + r); ++x) {
            const int dx = x - centre.x();
            const int dy = y - centre.y();
            // With radius 6 an offset of (4, 4) is erased, as 32 <= 36, while (5, 5) stays. Pixels
            // already 0 do not count as a change.
            if (dx * dx + dy * dy <= r * r && line[x] != 0) {
                line[x] = 0;
                changed = true;
            }
        }
    }
    if (changed) {
        m_modified = true;
        update();
        emit edited();
    }
}

void ImageAreaWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_image.isNull())
        painter.drawImage(imageRect(), m_image);
}

void ImageAreaWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        erase(toImage(event->pos()));
}

void ImageAreaWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no single button, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton)
        erase(toImage(event->pos()));
}
