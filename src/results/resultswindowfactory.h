#pragma once

// Brings the full-scan results window to the viewers. The program calls registerResultsWindows()
// once at start-up, before it makes its first viewer: from then on the process-wide default
// window factory makes an EnergyWindow for every full scan. ResultsWindowFactory does the same
// for a viewer given a factory of its own (tests).

#include "expwindowfactory.h"

class ExpWindow;
class QWidget;

// Registers the full-scan window's creator on ExpWindowFactory::defaultFactory().
void registerResultsWindows();

class ResultsWindowFactory : public ExpWindowFactory
{
public:
    ResultsWindowFactory();

    // Makes a full-scan results window hosted by the given viewer.
    static ExpWindow *createFullScanWindow(QWidget *viewWidget);
};
