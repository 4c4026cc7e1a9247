/*
 * Converts pictures to Base64 text and back. Two templates do the work for both QPixmap and
 * QImage, and the public functions only choose the type.
 */
#include "picturestrings.h"

#include <QBuffer>

namespace {

template<typename Picture> QString encodePictureText(const Picture &picture, const char *format, int quality)
{
    if (picture.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, quality))
        return QString();
    // Base64 is pure ASCII, so Latin-1 loses nothing here or on the way back.
    return QString::fromLatin1(bytes.toBase64());
}

template<typename Picture> Picture decodePictureText(const QString &text)
{
    Picture picture;
    // No format is passed, so Qt recognises it from the data itself; the text need not record it.
    if (!text.isEmpty())
        picture.loadFromData(QByteArray::fromBase64(text.toLatin1()));
    return picture;
}

} // namespace

QString savePixmapToString(const QPixmap &pixmap, const char *format, int quality)
{
    return encodePictureText(pixmap, format, quality);
}

QString saveImageToString(const QImage &image, const char *format, int quality)
{
    return encodePictureText(image, format, quality);
}

QPixmap loadPixmapFromString(const QString &text)
{
    return decodePictureText<QPixmap>(text);
}

QImage loadImageFromString(const QString &text)
{
    return decodePictureText<QImage>(text);
}
