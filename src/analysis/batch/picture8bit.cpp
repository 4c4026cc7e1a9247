/*
 * Decodes pictures into a tightly packed byte buffer that the caller owns, and encodes such a
 * buffer as an indexed PNG. The output arguments of the reader are set only on success.
 */
#include "picture8bit.h"

#include "imagelimits.h"

#include <QImage>
#include <QImageReader>
#include <cstring>

bool load8bitPNG(const QString &path, unsigned char **pixels, int &width, int &height)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxImagePixels)
        return false;
    QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > kMaxImagePixels)
        return false;
    if (image.depth() != 8)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull())
        return false;
    const int w = image.width();
    const int h = image.height();
    auto *buffer = new unsigned char[std::size_t(w) * std::size_t(h)];
    // Copied row by row because QImage may pad scan lines to a multiple of four bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(buffer + std::size_t(y) * std::size_t(w), image.constScanLine(y), std::size_t(w));
    *pixels = buffer;
    width = w;
    height = h;
    return true;
}

bool save8bitPNG(const QString &path, unsigned char *pixels, int width, int height, const int *palette)
{
    if (!pixels || width <= 0 || height <= 0)
        return false;
    // Wraps the caller's buffer without copying; passing width as bytes per line tells QImage that
    // the rows have no padding.
    const QImage image(pixels, width, height, width, QImage::Format_Indexed8);
    QVector<QRgb> colours(256);
    colours[0] = 0;
    for (int i = 1; i < 256; ++i)
        colours[i] = QRgb(palette[i]) | 0xff000000u;
    QImage indexed = image;
    indexed.setColorTable(colours);
    return indexed.save(path, "PNG");
}
