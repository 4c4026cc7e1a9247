#pragma once

// The desktop portal's appearance over the session bus lives in a module of its own
// (liblumetra_portal.so), opened by PortalThemeChangeDetector only where a session bus exists:
// without one, Qt DBus and the libraries under it are not loaded. The module hands out this table.

#include <QVariant>

#include <functional>

class QObject;

struct PortalAppearance
{
    // Reads the portal's colour scheme; false when no portal answered.
    bool (*readDark)(bool *dark) = nullptr;
    // Calls changed(dark) on receiver's thread whenever the portal's colour scheme changes; the
    // watch ends with receiver.
    void (*watch)(QObject *receiver, std::function<void(bool dark)> changed) = nullptr;
    // A portal value (possibly wrapped in D-Bus variants) as the dark flag.
    bool (*isDarkScheme)(const QVariant &value) = nullptr;

    // The module's table, loaded on the first call; nullptr when it cannot be loaded.
    static const PortalAppearance *get();
    // Where the module is looked for: next to the program, then where it was built.
    static QStringList modulePaths();
};

// The module's one exported function: returns its table.
#define LUMETRA_PORTAL_ENTRY "lumetraPortalAppearance"
