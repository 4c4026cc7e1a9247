#pragma once

// Makes the result window of a scan kind for the viewer. The result window library installs its
// own factory; the default one gives the plain frame for every kind.

#include "experimenttypes.h"

class ExpWindow;

class ExpWindowFactory
{
public:
    virtual ~ExpWindowFactory() = default;
    // A new window without parent; null when the kind has no window.
    virtual ExpWindow *create(ExperimentTypes::Type kind) const;
};
