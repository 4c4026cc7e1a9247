#pragma once

// The result windows this library makes for the viewer's window factory: the stress-test window,
// the meditation window and the one-finger window. Null for every other scan kind.

#include "experimenttypes.h"

class ExpWindow;
class QWidget;

ExpWindow *createFingerResultWindow(ExperimentTypes::Type kind, QWidget *viewer);
