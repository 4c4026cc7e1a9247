/*
 * Registers the compiled-in pictures once per process.
 */
#include "resultsresources.h"

#include "reporteditorresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerResultsResources()
{
    Q_INIT_RESOURCE(results);
    Q_INIT_RESOURCE(meridianpictures);
}

void ResultsResources::init()
{
    // The static's initializer runs on the first call only, so init() may be called repeatedly.
    static const bool registered = [] {
        initReportEditorResources();
        registerResultsResources();
        return true;
    }();
    Q_UNUSED(registered);
}
