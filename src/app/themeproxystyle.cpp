#include "themeproxystyle.h"

#include "thememanager.h"

ThemeProxyStyle::ThemeProxyStyle()
    : QProxyStyle()
{
}

QPixmap ThemeProxyStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                             const QStyleOption *option) const
{
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    if (dark && mode != QIcon::Disabled) {
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (isMonoIcon(image))
            return replaceColor(image, mode == QIcon::Normal ? 0xFFA6A6A6u : 0xFFFFFFFFu);
    } else if (!dark && mode == QIcon::Selected) {
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (isMonoIcon(image))
            return replaceColor(image, 0xFFFFFFFFu);
    }
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

bool ThemeProxyStyle::isMonoIcon(const QImage &source)
{
    const QImage image
        = source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    }
    return true;
}

QPixmap ThemeProxyStyle::replaceColor(QImage &image, uint rgb)
{
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(line[x]));
    }
    return QPixmap::fromImage(image);
}
