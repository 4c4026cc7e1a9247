#include "resultswindowfactory.h"

#include "energywindow.h"

ExpWindow *ResultsWindowFactory::create(ExperimentTypes::Type kind) const
{
    if (kind == ExperimentTypes::FULL_SCAN)
        return new EnergyWindow(nullptr, nullptr);
    return ExpWindowFactory::create(kind);
}
