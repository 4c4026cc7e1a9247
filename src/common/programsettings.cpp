/*
 * Lends a settings object to a callback, through the installed access function or, without one, a
 * default QSettings.
 */
#include "programsettings.h"

#include <QMutex>
#include <QSettings>

namespace {

struct ProgramSettingsAccess
{
    QMutex mutex;
    ProgramSettings::Access access;
};

ProgramSettingsAccess &programSettingsAccess()
{
    static ProgramSettingsAccess installed;
    return installed;
}

} // namespace

void ProgramSettings::setAccess(Access access)
{
    ProgramSettingsAccess &installed = programSettingsAccess();
    QMutexLocker lock(&installed.mutex);
    installed.access = std::move(access);
}

void ProgramSettings::with(const Use &use)
{
    Access access;
    {
        ProgramSettingsAccess &installed = programSettingsAccess();
        QMutexLocker lock(&installed.mutex);
        // Copied under the lock and called after its release, so a callback may itself use
        // ProgramSettings without deadlock.
        access = installed.access;
    }
    if (access) {
        access(use);
        return;
    }
    QSettings settings;
    use(settings);
}
