#include "expwindowfactory.h"

#include "expwindow.h"

ExpWindow *ExpWindowFactory::create(ExperimentTypes::Type) const
{
    return new ExpWindow;
}
