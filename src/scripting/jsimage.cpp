/*
 * Holds a script's picture and lets the script read pixels, recolour grey levels and hand the
 * picture to the window. load() decides what the rest can do: the colour setters work through a
 * colour table, so they change nothing on a picture without one.
 */
#include "jsimage.h"

#include "calcscriptwindow.h"
#include "picturestrings.h"

#include <QColor>

JSImage::JSImage(QObject *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

void JSImage::load(const QString &text)
{
    QImage image = loadImageFromString(text);
    // Grayscale8 carries no colour table, so it is rebuilt as indexed with entry i set to grey i.
    if (image.format() == QImage::Format_Grayscale8) {
        QImage indexed(image.size(), QImage::Format_Indexed8);
        QVector<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(i, i, i);
        indexed.setColorTable(table);
        // Both formats use one byte per pixel, so the grey value becomes the index unchanged.
        for (int y = 0; y < image.height(); ++y)
            memcpy(indexed.scanLine(y), image.constScanLine(y), size_t(image.width()));
        image = indexed;
    }
    m_image = image;
}

quint32 JSImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return 0;
    return m_image.pixel(x, y);
}

void JSImage::setColor(int index, int r, int g, int b)
{
    if (index < 0 || index > 255 || m_image.colorCount() == 0 || index >= m_image.colorCount())
        return;
    // Masking wraps each component into a byte, so 256 becomes 0.
    m_image.setColor(index,
                     0xFF000000u | quint32(r & 0xFF) << 16 | quint32(g & 0xFF) << 8 | quint32(b & 0xFF));
}

void JSImage::setHSVColor(int index, int h, int s, int v)
{
    if (index < 0 || index > 255 || m_image.colorCount() == 0 || index >= m_image.colorCount())
        return;
    // setHsv takes the hue round the circle (400 is 40); what it refuses stays black.
    QColor colour(Qt::black);
    if (h >= -1 && s >= 0 && s <= 255 && v >= 0 && v <= 255)
        colour.setHsv(h, s, v, 255);
    m_image.setColor(index, colour.rgb());
}

void JSImage::show()
{
    if (auto *window = qobject_cast<CalcScriptWindow *>(m_window))
        window->showImage(this);
}
