/*
 * Registers two compiled-in resource sets after lumetraInitResources(), once per run, by
 * initialising a static local on the first call.
 */
#include "reporteditorresources.h"

#include "lumetraresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerReportEditorResourceFiles()
{
    Q_INIT_RESOURCE(reporteditor);
    Q_INIT_RESOURCE(loaderanimation);
}

void initReportEditorResources()
{
    static const bool done = (lumetraInitResources(), registerReportEditorResourceFiles(), true);
    Q_UNUSED(done)
}
