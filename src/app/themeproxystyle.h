#pragma once

// The application style: the platform style, except that grey-only (monochrome) icons are
// recoloured so they stay visible: in the dark theme light grey normally and white when active or
// selected, in the light theme white when selected. Coloured icons are never touched. Check box and
// radio button indicators are the theme's own pictures ("checkbox.svg", "checkbox-checked.svg",
// "radio.svg", "radio-checked.svg" in its controls folder), drawn when first needed: as style
// sheet images they would be read, and the image plugins searched, when the first dialog is sized.

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

class ThemeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ThemeProxyStyle();

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // The folder of the current theme's control pictures; empty draws the platform's indicators.
    void setControlsFolder(const QString &folder);
    QString controlsFolder() const { return m_controls; }

    static bool isMonoIcon(const QImage &image);
    static QPixmap replaceColor(QImage &image, uint rgb);

private:
    QPixmap indicator(const QString &name, const QSize &size, qreal ratio) const;

    QString m_controls;
    mutable QHash<QString, QPixmap> m_indicators;
};
