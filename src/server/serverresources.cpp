#include "serverresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initNewsShareIcons()
{
    Q_INIT_RESOURCE(newsshareicons);
}

void initServerResources()
{
    static const bool done = (initNewsShareIcons(), true);
    Q_UNUSED(done);
}
