#include "themeproxystyle.h"

#include "thememanager.h"
#include "wrappingiconengine.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTabBar>
#include <QVariant>

namespace {

// The cache key of the icon the style gave a button (a list of them for a tab bar's tabs and a
// combo box's items): a different key means the icon was set again since.
const char kThemedIconKeys[] = "themedIconKeys";
// The most a grey icon's colour channels may differ (#4a5560 differs by 22; a half-transparent
// edge pixel a few more, rounded from premultiplied values).
const int kGreyTint = 28;
const int kTintedEdgeAlpha = 0x80;
// A grey-only picture whose every solid pixel reaches this level is white or light grey: it is
// drawn on a coloured button or a dark panel and already readable, so the dark theme leaves it
// alone. A dark grey picture with a white detail (a cog's centre) is still dark grey.
const int kLightGrey = 0x80;
// The box of a combo box's drop-down arrow (its ::down-arrow rule in the themes' style sheets),
// centred in the drop-down button.
const QSize kComboArrowSize(12, 12);

// The current theme's control pictures (ThemeProxyStyle::setControlsFolder) and those drawn so far,
// by name, size and pixel ratio. GUI thread only.
QString &controlsFolderName()
{
    static QString folder;
    return folder;
}

QHash<QString, QPixmap> &controlPictures()
{
    static QHash<QString, QPixmap> pictures;
    // Pixmaps go with the application object, not after it.
    static const bool released = [] {
        qAddPostRoutine([] { controlPictures().clear(); });
        return true;
    }();
    Q_UNUSED(released)
    return pictures;
}

// The darkest grey level of the picture's pixels that are not nearly transparent (256 without any).
int themeDarkestGrey(const QImage &image)
{
    int darkest = 256;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= kTintedEdgeAlpha)
                darkest = qMin(darkest, qGray(line[x]));
    }
    return darkest;
}

// Draws the wrapped icon; its normal-mode pictures pass through ThemeProxyStyle::normalModePixmap
// each time, so a switch of the theme shows at the next paint. The other modes already pass through
// the style's generatedIconPixmap in the wrapped icon's own engine.
class ThemedIconEngine : public WrappingIconEngine
{
public:
    using WrappingIconEngine::WrappingIconEngine;

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = wrappedIcon().pixmap(size, mode, state);
        if (mode != QIcon::Normal)
            return picture;
        // Asked at the first paint, not when the icon is wrapped: for a picture file the
        // question reads the file, and a combo box's entries are wrapped long before most of
        // them are drawn (the login dialog's language flags).
        if (m_ownColours < 0)
            m_ownColours = ThemeProxyStyle::keepsOwnColours(wrappedIcon()) ? 1 : 0;
        return m_ownColours ? picture : ThemeProxyStyle::normalModePixmap(picture);
    }
    QString key() const override { return QStringLiteral("ThemedIconEngine"); }
    QIconEngine *clone() const override { return new ThemedIconEngine(wrappedIcon()); }

private:
    int m_ownColours = -1;
};

// Wraps the icons of a widget's items (a tab bar's tabs, a combo box's entries) that were set since
// the last paint; the widget keeps the cache key each item's icon was given.
template<typename IconAt, typename SetIconAt>
void themeItemIcons(QWidget *widget, int count, IconAt iconAt, SetIconAt setIconAt)
{
    QVariantList keys = widget->property(kThemedIconKeys).toList();
    bool changed = keys.size() > count;
    while (keys.size() > count)
        keys.removeLast();
    for (int i = 0; i < count; ++i) {
        while (keys.size() <= i)
            keys.append(QVariant());
        const QIcon icon = iconAt(i);
        if (icon.isNull() || keys.at(i).toLongLong() == icon.cacheKey())
            continue;
        setIconAt(i, ThemeProxyStyle::themedIcon(icon));
        keys[i] = iconAt(i).cacheKey();
        changed = true;
    }
    if (changed)
        widget->setProperty(kThemedIconKeys, keys);
}

} // namespace

ThemeProxyStyle::ThemeProxyStyle(QStyle *base)
    : QProxyStyle(base)
{
}

QIcon ThemeProxyStyle::themedIcon(const QIcon &icon)
{
    // An icon with pictures of its own for the other modes is drawn as it is; the wrapper finds
    // that out when it is first drawn.
    if (icon.isNull())
        return icon;
    return QIcon(new ThemedIconEngine(icon));
}

QIcon ThemeProxyStyle::fixedColourIcon(const QPixmap &pixmap)
{
    QIcon icon;
    if (pixmap.isNull())
        return icon;
    // Pictures of their own for these modes: the icon engine then never asks the style to
    // generate one (a grey picture would turn light grey or white there).
    for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Active, QIcon::Selected })
        for (const QIcon::State state : { QIcon::Off, QIcon::On })
            icon.addPixmap(pixmap, mode, state);
    return icon;
}

bool ThemeProxyStyle::keepsOwnColours(const QIcon &icon)
{
    return !icon.availableSizes(QIcon::Active, QIcon::Off).isEmpty()
        && !icon.availableSizes(QIcon::Selected, QIcon::Off).isEmpty();
}

QPixmap ThemeProxyStyle::normalModePixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull() || !ThemeManager::exists() || !ThemeManager::instance()->dark())
        return pixmap;
    // Every paint of a themed icon asks for its picture: the verdict on a picture is kept with it.
    const QString key = QStringLiteral("lumetra-themed-%1").arg(pixmap.cacheKey());
    QPixmap themed;
    if (QPixmapCache::find(key, &themed))
        return themed;
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Dark grey on the dark window is what is hard to see; white pictures stay white (light grey
    // would all but vanish on the coloured buttons they are drawn on).
    if (!isMonoIcon(image) || themeDarkestGrey(image) >= kLightGrey) {
        themed = pixmap;
    } else {
        themed = recolourGlyph(image, 0xFFA6A6A6u);
        themed.setDevicePixelRatio(pixmap.devicePixelRatio());
    }
    QPixmapCache::insert(key, themed);
    return themed;
}

void ThemeProxyStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QTabBar *>(widget)
        || qobject_cast<QMenu *>(widget) || qobject_cast<QComboBox *>(widget))
        widget->installEventFilter(this);
}

void ThemeProxyStyle::unpolish(QWidget *widget)
{
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool ThemeProxyStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        themeIcons(static_cast<QWidget *>(watched));
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !controlsFolderName().isEmpty()) {
            // The box paints itself (the style sheet leaves its arrow out), then its arrow goes on
            // top, where the style sheet would have drawn it.
            static_cast<QObject *>(combo)->event(event);
            drawComboArrow(combo);
            return true;
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}

void ThemeProxyStyle::drawComboArrow(QComboBox *combo) const
{
    // As QComboBox describes itself to its style, as far as the drop-down button's place goes.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    if (combo->hasFocus() && !option.editable)
        option.state |= QStyle::State_Selected;
    const QRect button = combo->style()->subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, combo);
    if (button.isEmpty())
        return;
    const QRect box = QStyle::alignedRect(option.direction, Qt::AlignCenter, kComboArrowSize, button);
    QPainter painter(combo);
    const QPixmap picture = indicator(QStringLiteral("dropdown"), box.size(), painter.device()->devicePixelRatioF());
    if (!picture.isNull())
        painter.drawPixmap(box.topLeft(), picture);
}

void ThemeProxyStyle::themeIcons(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QIcon icon = button->icon();
        if (icon.isNull() || button->property(kThemedIconKeys).toLongLong() == icon.cacheKey())
            return;
        button->setIcon(themedIcon(icon));
        button->setProperty(kThemedIconKeys, button->icon().cacheKey());
        return;
    }
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        // The menu's actions (the tabs out of a tool bar's sight among them) carry the key.
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            const QIcon icon = action->icon();
            if (icon.isNull() || action->property(kThemedIconKeys).toLongLong() == icon.cacheKey())
                continue;
            action->setIcon(themedIcon(icon));
            action->setProperty(kThemedIconKeys, action->icon().cacheKey());
        }
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // Only the box's own item list: a model of the program's gives its rows' icons itself
        // (themed where it makes them), and may not take them back. The box's label and its
        // drop-down list both draw the item's icon.
        if (qobject_cast<QStandardItemModel *>(combo->model()))
            themeItemIcons(
                combo, combo->count(), [combo](int i) { return combo->itemIcon(i); },
                [combo](int i, const QIcon &icon) { combo->setItemIcon(i, icon); });
        return;
    }
    if (auto *bar = qobject_cast<QTabBar *>(widget))
        themeItemIcons(
            bar, bar->count(), [bar](int i) { return bar->tabIcon(i); },
            [bar](int i, const QIcon &icon) { bar->setTabIcon(i, icon); });
}

QPixmap ThemeProxyStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap,
                                             const QStyleOption *option) const
{
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    if (dark && mode != QIcon::Disabled) {
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (isMonoIcon(image))
            return recolourGlyph(image, mode == QIcon::Normal ? 0xFFA6A6A6u : 0xFFFFFFFFu);
    } else if (!dark && mode == QIcon::Selected) {
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (isMonoIcon(image))
            return recolourGlyph(image, 0xFFFFFFFFu);
    }
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

int ThemeProxyStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
        const bool rightToLeft = widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
        if (rightToLeft)
            return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ThemeProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const bool checkBox = element == PE_IndicatorCheckBox;
    if (!controlsFolderName().isEmpty() && option && (checkBox || element == PE_IndicatorRadioButton)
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
    if (folder == controlsFolderName())
        return;
    controlsFolderName() = folder;
    controlPictures().clear();
}

QString ThemeProxyStyle::controlsFolder()
{
    return controlsFolderName();
}

QPixmap ThemeProxyStyle::indicator(const QString &name, const QSize &size, qreal ratio)
{
    const QString key
        = QStringLiteral("%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(ratio);
    QHash<QString, QPixmap> &pictures = controlPictures();
    const auto found = pictures.constFind(key);
    if (found != pictures.constEnd())
        return *found;
    QPixmap picture;
    QSvgRenderer renderer(controlsFolderName() + QLatin1Char('/') + name + QLatin1String(".svg"));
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
    pictures.insert(key, picture);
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
            // Grey with at most a slight tint (the slate grey of some icons). Nearly transparent
            // pixels of a smoothed edge carry too little colour to tell: their channels are
            // rounded far apart.
            if (qAlpha(p) < kTintedEdgeAlpha)
                continue;
            const int high = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
            const int low = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            if (high - low > kGreyTint)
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

QPixmap ThemeProxyStyle::recolourGlyph(QImage &image, uint rgb)
{
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // A grey icon drawn in one colour keeps its light details (the mark on a help disc, a cog's
    // centre) as openings: each pixel keeps as much of its alpha as it is darker than white,
    // measured from the icon's darkest grey, so the detail shows the background through the
    // recoloured shape instead of melting into it. A picture of one grey keeps every alpha.
    const int darkest = themeDarkestGrey(image);
    const int span = 255 - darkest;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int alpha = qAlpha(line[x]);
            const int lighter = qGray(line[x]) - darkest;
            // Within a slight tint of the darkest grey is that grey (rounded edges).
            if (span > kGreyTint && lighter > kGreyTint)
                alpha = alpha * qBound(0, 255 - qGray(line[x]), span) / span;
            line[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha);
        }
    }
    return QPixmap::fromImage(image);
}
