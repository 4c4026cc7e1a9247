#pragma once

// Appearance from the freedesktop portal setting "org.freedesktop.appearance" / "color-scheme"
// (1 = prefer dark) over the session bus, following its SettingChanged signal. Without a session
// bus or portal the appearance is light. The bus work is in the portal module (portalappearance.h),
// opened only where a session bus exists.

#include "themechangedetector.h"

#include <QVariant>

class PortalThemeChangeDetector : public ThemeChangeDetector
{
    Q_OBJECT

public:
    explicit PortalThemeChangeDetector(QObject *parent = nullptr);
    bool dark() const override { return m_dark; }

    // A portal value (possibly wrapped in D-Bus variants) as the dark flag.
    static bool isDarkScheme(const QVariant &value);

private:
    void setDark(bool dark);

    bool m_dark = false;
};
