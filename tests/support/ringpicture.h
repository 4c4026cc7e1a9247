#pragma once

// The finger picture the tests post and store: a grey ring round the centre with a texture,
// shifted a little by the seed so that pictures of one scan differ. The analysis reads it as a
// good finger.

#include <QBuffer>
#include <QImage>

#include <cmath>

namespace testpictures {

inline QImage ringImage(int seed)
{
    QImage image(320, 240, QImage::Format_Grayscale8);
    image.fill(0);
    const double cx = 160 + seed % 7, cy = 120 + seed % 5;
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - cx) / 70.0, dy = (y - cy) / 55.0;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 0.6 && r < 1.2)
                line[x] = uchar(90 + (x * 7 + y * 3 + seed * 11) % 120);
        }
    }
    return image;
}

inline QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace testpictures
