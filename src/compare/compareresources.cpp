#include "compareresources.h"

#include <QtGlobal>

static void registerCompareResources()
{
    // Q_INIT_RESOURCE must stand outside any namespace.
    Q_INIT_RESOURCE(compare);
}

void ensureCompareResources()
{
    static const bool registered = [] {
        registerCompareResources();
        return true;
    }();
    Q_UNUSED(registered);
}
