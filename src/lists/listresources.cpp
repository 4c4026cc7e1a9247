#include "listresources.h"

#include <QtGlobal>

static void initListResourcesOutsideNamespace()
{
    // Q_INIT_RESOURCE must stand outside any namespace.
    Q_INIT_RESOURCE(listicons);
}

void initListResources()
{
    initListResourcesOutsideNamespace();
}
