#pragma once

// The window factory the viewer uses once the results library is linked: full scans get the
// full-scan results window, every other kind the viewer's default.

#include "expwindowfactory.h"

class ResultsWindowFactory : public ExpWindowFactory
{
public:
    ExpWindow *create(ExperimentTypes::Type kind) const override;
};
