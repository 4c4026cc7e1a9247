#pragma once

// The application style: the platform style, except that grey-only (monochrome) icons are
// recoloured so they stay visible: in the dark theme light grey normally and white when active or
// selected, in the light theme white when selected. Coloured icons are never touched.
//
// Icon engines ask the style for a generated picture in the active, selected and disabled modes
// only, never in the normal one, and the style sheet draws buttons and tabs past the base style. So
// the style also wraps the icons of the buttons, tab bars, menus and combo boxes (their own item
// lists) it polishes (themedIcon()) just before they are painted: the wrapped icon lifts a dark
// grey-only picture to light grey in the normal mode while the dark theme is on, whenever it is
// drawn, and an icon set later is wrapped at its first paint. The rows of item views take their
// icons from their models: the program's models hand out icons wrapped where they are made (the
// scan kinds' in IconSource). A light grey-only icon (white on a coloured button) is already
// readable and left as it is.
// An icon whose colours are what it shows (a colour swatch, fixedColourIcon()) carries its own
// picture for the normal, active and selected modes: neither the style nor the wrapper recolours
// it, so a black or grey swatch stays black or grey in every theme.
// Check box and
// radio button indicators are the theme's own pictures ("checkbox.svg", "checkbox-checked.svg",
// "radio.svg", "radio-checked.svg" in its controls folder), drawn when first needed: as style
// sheet images they would be read, and the image plugins searched, when the first dialog is sized.
// For the same reason a combo box's drop-down arrow is the theme's "dropdown.svg", drawn by the
// style over the box once the box has painted itself (the style sheet sizes the drop-down button
// and its arrow, and draws neither).

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

class QComboBox;

class ThemeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Without a base style the platform's style is used; the style takes ownership of the base.
    explicit ThemeProxyStyle(QStyle *base = nullptr);

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // Right to left the standard buttons of dialogs (OK, Cancel, Save...) carry no icon: Qt places
    // the text of an icon button at the button's far edge there, where the frame cuts it.
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // The folder of the current theme's control pictures; empty draws the platform's indicators.
    // One folder for every instance: a tool bar's own style (over another base) draws the theme's
    // pictures as the application's does.
    static void setControlsFolder(const QString &folder);
    static QString controlsFolder();

    // Grey-only: every visible pixel grey, or nearly (a slight tint).
    static bool isMonoIcon(const QImage &image);
    static QPixmap replaceColor(QImage &image, uint rgb);
    // The grey icon in the one colour `rgb`, its parts lighter than its darkest grey (a white mark
    // inside a grey disc) left open in proportion: a one-colour picture of the icon's shape
    // would lose them.
    static QPixmap recolourGlyph(QImage &image, uint rgb);
    // The icon drawn in the theme's colours (see above).
    static QIcon themedIcon(const QIcon &icon);
    // An icon that shows the picture as it is in every mode but the disabled one.
    static QIcon fixedColourIcon(const QPixmap &pixmap);
    // Whether the icon brings its own active and selected pictures (as fixedColourIcon() does):
    // its colours are its content, not a glyph's.
    static bool keepsOwnColours(const QIcon &icon);
    // The picture an icon shows in the normal mode: a dark grey-only one turns light grey while the
    // dark theme is on; every other picture is returned as it is.
    static QPixmap normalModePixmap(const QPixmap &pixmap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void themeIcons(QWidget *widget);

    void drawComboArrow(QComboBox *combo) const;
    static QPixmap indicator(const QString &name, const QSize &size, qreal ratio);

};
