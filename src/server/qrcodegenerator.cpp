/*
 * Encodes text with the qrcodegen library and paints the resulting grid of modules into an image;
 * failures come back as a null image.
 */
#include "qrcodegenerator.h"

#include "serverlog.h"

#include <QPainter>

QrCodeGenerator::QrCodeGenerator(QObject *parent)
    : QObject(parent)
{
}

QImage QrCodeGenerator::generateQr(const QString &text, quint16 size, quint16 border,
                                   qrcodegen::QrCode::Ecc ecc) const
{
    const QByteArray utf8 = text.toUtf8();
    // The library reports text that is too long by an exception, which is caught here so that
    // callers need only test for a null image.
    try {
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(utf8.constData(), ecc);
        return qrCodeToImage(code, border, size);
    } catch (const qrcodegen::data_too_long &) {
        serverLog(QStringLiteral("QR code: text of %1 bytes is too long").arg(utf8.size()));
    }
    return QImage();
}

QImage QrCodeGenerator::qrCodeToImage(const qrcodegen::QrCode &code, quint16 border, quint16 size) const
{
    const int modules = code.getSize();
    const int total = modules + 2 * int(border);
    // Whole-number division keeps the modules sharp. A code of 21 modules with border 4 is 29
    // wide: size 200 gives scale 6 and a picture of 174 pixels, not 200, while size 28 gives 0 and
    // a null image.
    const int scale = total > 0 ? int(size) / total : 0;
    if (scale <= 0)
        return QImage();
    QImage image(total * scale, total * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (code.getModule(x, y))
                painter.fillRect((border + x) * scale, (border + y) * scale, scale, scale, Qt::black);
        }
    }
    return image;
}
