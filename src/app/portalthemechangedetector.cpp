/*
 * Tracks whether the desktop prefers dark and emits a signal when that changes. The constructor
 * goes on only with a session bus, fetches the module's table through PortalAppearance::get(),
 * reads the scheme once and then starts a watch whose callback ends in setDark(). The table is
 * shared by the whole process. Until a read or a signal says otherwise, m_dark stays false.
 */
#include "portalthemechangedetector.h"

#include "portalappearance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

namespace {

// A session bus is there when its address is given or its socket lies in the runtime folder.
// Without one, asking for it would only start a helper bus of its own, which no portal serves.
bool sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

QStringList PortalAppearance::modulePaths()
{
    QStringList paths;
    // applicationDirPath() needs an application object; without one, just the built-in path, if
    // defined, is tried.
    if (QCoreApplication::instance())
        paths << QCoreApplication::applicationDirPath() + QStringLiteral("/liblumetra_portal.so");
#ifdef LUMETRA_PORTAL_MODULE_PATH
    const QString built = QStringLiteral(LUMETRA_PORTAL_MODULE_PATH);
    if (!paths.contains(built))
        paths << built;
#endif
    return paths;
}

const PortalAppearance *PortalAppearance::get()
{
    // Never unloaded: its watchers live as long as their receivers.
    static std::unique_ptr<QLibrary> library;
    static const PortalAppearance *table = nullptr;
    static bool tried = false;
    if (tried)
        return table;
    // Set before the attempt, so a failure is remembered too: later calls return nullptr without
    // searching or warning again.
    tried = true;
    for (const QString &path : modulePaths()) {
        auto candidate = std::make_unique<QLibrary>(path);
        if (!candidate->load())
            continue;
        using Entry = const PortalAppearance *(*)();
        const auto entry = reinterpret_cast<Entry>(candidate->resolve(LUMETRA_PORTAL_ENTRY));
        const PortalAppearance *found = entry ? entry() : nullptr;
        // A library without the entry, or with an incomplete table, is passed over for the next
        // path, so callers need not check the three pointers.
        if (found && found->readDark && found->watch && found->isDarkScheme) {
            library = std::move(candidate);
            table = found;
            break;
        }
    }
    if (!table)
        qWarning("The desktop portal module cannot be loaded: the appearance stays light");
    return table;
}

PortalThemeChangeDetector::PortalThemeChangeDetector(QObject *parent)
    : ThemeChangeDetector(parent)
{
    if (!sessionBusExists())
        return;
    const PortalAppearance *portal = PortalAppearance::get();
    if (!portal)
        return;
    bool dark = false;
    // Assigned directly rather than through setDark(), so construction emits no signal.
    if (portal->readDark(&dark))
        m_dark = dark;
    portal->watch(this, [this](bool changedDark) { setDark(changedDark); });
}

bool PortalThemeChangeDetector::isDarkScheme(const QVariant &value)
{
    if (const PortalAppearance *portal = PortalAppearance::get())
        return portal->isDarkScheme(value);
    // Without the module, wrapped values cannot be opened: a plain 1 gives true, anything
    // unconvertible gives false.
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok && scheme == 1;
}

void PortalThemeChangeDetector::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit changed(dark);
}
