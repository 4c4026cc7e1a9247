/*
 * Holds the single engine object and its large-icon switch, which the constructor reads from
 * AppConfig and setLargeIcons() writes back. instance() builds the engine on demand, so a call
 * after free() starts a new one.
 */
#include "appenginewidgets.h"

#include "appconfig.h"
#include "serviceregistry.h"

#include <climits>

namespace {
const QString LargeIconsKey = QStringLiteral("theme/largeicons");
}

AppEngineWidgets *AppEngineWidgets::instance()
{
    if (!m_instance)
        m_instance = new AppEngineWidgets(nullptr);
    return m_instance;
}

void AppEngineWidgets::free()
{
    // The pointer is cleared only after the destructor has run, so exists() still answers true
    // during the shutdown.
    delete m_instance;
    m_instance = nullptr;
}

AppEngineWidgets::AppEngineWidgets(QObject *parent)
    : AppEngine(parent)
{
    m_largeIcons = AppConfig::instance()->boolValue(LargeIconsKey, false);
}

AppEngineWidgets::~AppEngineWidgets()
{
    // Written before the release below, so that saving the switch doesn't depend on what the
    // release takes down.
    AppConfig::instance()->setValue(LargeIconsKey, m_largeIcons);
    // The theme manager stores its own flags when released; it goes before the engine's exit line.
    ServiceRegistry::releaseRange(INT_MIN, ServiceRegistry::ExitLine);
}

void AppEngineWidgets::setLargeIcons(bool on)
{
    if (on == m_largeIcons)
        return;
    m_largeIcons = on;
    AppConfig::instance()->setValue(LargeIconsKey, on);
    emit largeIconsChanged();
}

QSize AppEngineWidgets::iconSize() const
{
    return m_largeIcons ? QSize(24, 24) : QSize(16, 16);
}
