/*
 * Registers two compiled-in Qt resource collections on the first call; the function's static turns
 * later calls into no-ops.
 */
#include "chartsresources.h"

#include <QtGlobal>

static void registerChartsResources()
{
    Q_INIT_RESOURCE(charts);
    Q_INIT_RESOURCE(chartspictures);
}

void ensureChartsResources()
{
    static const bool registered = [] {
        registerChartsResources();
        return true;
    }();
    Q_UNUSED(registered);
}
