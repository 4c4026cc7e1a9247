#pragma once

// The application style: the platform style, except that grey-only (monochrome) icons are
// recoloured so they stay visible: in the dark theme light grey normally and white when active or
// selected, in the light theme white when selected. Coloured icons are never touched.

#include <QProxyStyle>

class ThemeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ThemeProxyStyle();

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;

    static bool isMonoIcon(const QImage &image);
    static QPixmap replaceColor(QImage &image, uint rgb);
};
