/*
 * Ties the full-scan experiment type to one creator function, for the default factory or a
 * separate one.
 */
#include "resultswindowfactory.h"

#include "energywindow.h"

void registerResultsWindows()
{
    ExpWindowFactory::defaultFactory()->registerWindow(ExperimentTypes::FULL_SCAN,
                                                       &ResultsWindowFactory::createFullScanWindow);
}

ResultsWindowFactory::ResultsWindowFactory()
{
    // Registers on this object only, leaving the default factory alone.
    registerWindow(ExperimentTypes::FULL_SCAN, &ResultsWindowFactory::createFullScanWindow);
}

ExpWindow *ResultsWindowFactory::createFullScanWindow(QWidget *viewWidget)
{
    return new EnergyWindow(nullptr, viewWidget);
}
