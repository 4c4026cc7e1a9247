#pragma once

#include <QStringList>

// The shared objects mapped into this process (from /proc/self/maps), by file name without the
// folder, sorted. Empty where the system does not tell.
class LoadedLibraries
{
public:
    static QStringList list();
};
