#include "themeproxystyle.h"

#include "thememanager.h"

#include <QPainter>
#include <QStyleOption>
#include <QSvgRenderer>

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

void ThemeProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const bool checkBox = element == PE_IndicatorCheckBox;
    if (!m_controls.isEmpty() && option && (checkBox || element == PE_IndicatorRadioButton)
        && (option->state & (State_On | State_Off)) && !option->rect.isEmpty()) {
        QString name = QLatin1String(checkBox ? "checkbox" : "radio");
        if (option->state & State_On)
            name += QLatin1String("-checked");
        const QPixmap picture = indicator(name, option->rect.size(), painter->device()->devicePixelRatioF());
        if (!picture.isNull()) {
            painter->drawPixmap(option->rect.topLeft(), picture);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ThemeProxyStyle::setControlsFolder(const QString &folder)
{
    if (folder == m_controls)
        return;
    m_controls = folder;
    m_indicators.clear();
}

QPixmap ThemeProxyStyle::indicator(const QString &name, const QSize &size, qreal ratio) const
{
    const QString key
        = QStringLiteral("%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(ratio);
    const auto found = m_indicators.constFind(key);
    if (found != m_indicators.constEnd())
        return *found;
    QPixmap picture;
    QSvgRenderer renderer(m_controls + QLatin1Char('/') + name + QLatin1String(".svg"));
    if (renderer.isValid()) {
        // The picture fills the indicator's rectangle, as a style sheet image does.
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        image.setDevicePixelRatio(ratio);
        picture = QPixmap::fromImage(image);
    }
    m_indicators.insert(key, picture);
    return picture;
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
