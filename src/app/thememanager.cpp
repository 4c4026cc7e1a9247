/*
 * Switches the application between two theme folders and remembers the choice in the
 * configuration. The start-up choice, the user's settings and the detector's reports all end in
 * setTheme, which applies the palette, the control pictures and the style sheet before it tells
 * listeners. Each palette is built from its palette.ini on first request and then kept, so
 * paletteFor can also hand out the colours of the theme that is not on screen.
 */
#include "thememanager.h"

#include "appconfig.h"
#include "portalthemechangedetector.h"
#include "themeproxystyle.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QSettings>
#include <QWidget>

namespace {
const QString autoKey = QStringLiteral("theme/auto");
const QString darkKey = QStringLiteral("theme/dark");

// Asks exists() first because instance() would create the configuration; callers get null until it
// is loaded and fall back to defaults or skip saving.
AppConfig *loadedConfig()
{
    if (!AppConfig::exists() || !AppConfig::instance()->isLoaded())
        return nullptr;
    return AppConfig::instance();
}
} // namespace

ThemeManager::ThemeManager(QObject *parent)
    : Singleton<ThemeManager>(parent)
{
    registerRelease(ServiceRegistry::ThemeManager);
    setDetector(new PortalThemeChangeDetector);
}

ThemeManager::~ThemeManager()
{
    if (AppConfig *config = loadedConfig()) {
        config->setValue(autoKey, m_auto);
        config->setValue(darkKey, m_dark);
    }
}

const QMap<QPalette::ColorRole, QString> &ThemeManager::rolesMappings()
{
    static const QMap<QPalette::ColorRole, QString> map = {
        { QPalette::WindowText, QStringLiteral("WindowText") },
        { QPalette::Button, QStringLiteral("Button") },
        { QPalette::Light, QStringLiteral("Light") },
        { QPalette::Midlight, QStringLiteral("Midlight") },
        { QPalette::Dark, QStringLiteral("Dark") },
        { QPalette::Mid, QStringLiteral("Mid") },
        { QPalette::Text, QStringLiteral("Text") },
        { QPalette::BrightText, QStringLiteral("BrightText") },
        { QPalette::ButtonText, QStringLiteral("ButtonText") },
        { QPalette::Base, QStringLiteral("Base") },
        { QPalette::Window, QStringLiteral("Window") },
        { QPalette::Shadow, QStringLiteral("Shadow") },
        { QPalette::Highlight, QStringLiteral("Highlight") },
        { QPalette::HighlightedText, QStringLiteral("HighlightedText") },
        { QPalette::Link, QStringLiteral("Link") },
        { QPalette::LinkVisited, QStringLiteral("LinkVisited") },
        { QPalette::AlternateBase, QStringLiteral("AlternateBase") },
        { QPalette::ToolTipBase, QStringLiteral("ToolTipBase") },
        { QPalette::ToolTipText, QStringLiteral("ToolTipText") },
    };
    return map;
}

void ThemeManager::setDetector(ThemeChangeDetector *detector)
{
    if (!detector || detector == m_detector)
        return;
    // Deleting the old detector also ends its connection, so its reports can no longer reach
    // themeChanged.
    delete m_detector.data();
    m_detector = detector;
    detector->setParent(this);
    connect(detector, &ThemeChangeDetector::changed, this, &ThemeManager::themeChanged);
}

void ThemeManager::init(const QString &root, const QString &light, const QString &dark)
{
    m_root = root;
    m_lightName = light;
    m_darkName = dark;
    // The application owns the style; m_style is a QPointer and turns null when the style is
    // deleted. It must be set before setTheme below, which passes it the controls folder.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setStyle(m_style = new ThemeProxyStyle);
    AppConfig *config = loadedConfig();
    m_auto = config ? config->boolValue(autoKey, true) : true;
    if (m_auto)
        setTheme(m_detector && m_detector->dark());
    else
        setTheme(config ? config->boolValue(darkKey, false) : false);
}

QString ThemeManager::themeFolder(const QString &name) const
{
    return m_root + QLatin1Char('/') + name;
}

void ThemeManager::setTheme(bool dark)
{
    // The first application never counts as a switch: starting up dark emits nothing, while a
    // later setTheme(false) emits changed(false).
    const bool switched = m_applied && dark != m_dark;
    m_dark = dark;
    const QString name = dark ? m_darkName : m_lightName;
    QApplication::setPalette(themePalette(dark));
    // Cached pixmaps may still carry colours made for the previous theme.
    QPixmapCache::clear();
    if (m_style)
        m_style->setControlsFolder(themeFolder(name) + QStringLiteral("/controls"));

    QFile css(themeFolder(name) + QStringLiteral("/style.css"));
    if (css.open(QIODevice::ReadOnly)) {
        QByteArray bytes = css.readAll();
        // The style sheet ends at the first zero byte, if there is one; the rest is not passed on.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            app->setStyleSheet(QString::fromUtf8(bytes));
    }
    m_applied = true;
    // Listeners keep their own colours; they must hear of every switch, whoever caused it.
    if (switched)
        emit changed(dark);
}

QPalette ThemeManager::themePalette(bool dark)
{
    const int slot = dark ? 1 : 0;
    // Slot 0 holds the light palette, slot 1 the dark one.
    if (!m_paletteLoaded[slot]) {
        loadPalette(m_palettes[slot], dark ? m_darkName : m_lightName);
        m_paletteLoaded[slot] = true;
    }
    return m_palettes[slot];
}

QPalette ThemeManager::paletteFor(const QWidget *widget, bool dark)
{
    const QPalette own = widget ? widget->palette() : QApplication::palette();
    // Asking for colours must not create the manager as a side effect.
    if (!exists())
        return own;
    ThemeManager *manager = instance();
    if (!manager->m_applied || manager->m_dark == dark)
        return own;
    return manager->themePalette(dark);
}

void ThemeManager::setAutoTheme(bool on)
{
    if (on == m_auto)
        return;
    // Turning this off leaves the current theme in place; turning it on adopts the detector's
    // answer at once, or light without a detector.
    m_auto = on;
    if (on)
        setTheme(m_detector && m_detector->dark());
}

// Leaves m_auto as it is, so while following is on a later desktop change can still replace this
// choice.
void ThemeManager::setDarkTheme(bool dark)
{
    setTheme(dark);
}

void ThemeManager::themeChanged(bool dark)
{
    if (!m_auto || dark == m_dark)
        return;
    setTheme(dark);
}

QPalette ThemeManager::copyPalette(const QPalette &source)
{
    // Setting each brush marks it as explicitly chosen, so it is not filled in from a default
    // palette later. Roles 0 to 19 run up to ToolTipText.
    QPalette palette;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Disabled, QPalette::Inactive }) {
        for (int role = 0; role < 20; ++role)
            palette.setBrush(group, QPalette::ColorRole(role),
                             source.brush(group, QPalette::ColorRole(role)));
    }
    return palette;
}

void ThemeManager::loadPalette(QPalette &palette, const QString &name)
{
    // Roles the file leaves out keep the application's colours of this moment. "all" must be read
    // first, since it writes all three groups: with Text in both "all" and "disabled", the
    // disabled value wins for disabled widgets and the other two groups keep the one from "all".
    palette = copyPalette(QApplication::palette());
    QSettings settings(themeFolder(name) + QStringLiteral("/palette.ini"), QSettings::IniFormat);
    loadPaletteRoles(settings, QStringLiteral("all"), palette, QPalette::All);
    loadPaletteRoles(settings, QStringLiteral("active"), palette, QPalette::Active);
    loadPaletteRoles(settings, QStringLiteral("inactive"), palette, QPalette::Inactive);
    loadPaletteRoles(settings, QStringLiteral("disabled"), palette, QPalette::Disabled);
}

void ThemeManager::loadPaletteRoles(QSettings &settings, const QString &group, QPalette &palette,
                                    QPalette::ColorGroup colorGroup)
{
    settings.beginGroup(group);
    const auto &map = rolesMappings();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!settings.contains(it.value()))
            continue;
        const QColor color(settings.value(it.value(), QStringLiteral("#FFFFFF")).toString());
        palette.setBrush(colorGroup, it.key(), QBrush(color));
    }
    // Without this the next beginGroup would nest, looking for "all/active" instead of "active".
    settings.endGroup();
}
