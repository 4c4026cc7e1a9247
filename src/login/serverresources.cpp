#include "serverresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initServerResourceFiles()
{
    Q_INIT_RESOURCE(newsshareicons);
    Q_INIT_RESOURCE(serverdata);
}

void initServerResources()
{
    static const bool done = (initServerResourceFiles(), true);
    Q_UNUSED(done);
}
