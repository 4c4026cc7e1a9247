/*
 * Makes a new window for the scan kind with the given viewer and a null parent, so no parent
 * widget deletes it and the caller must see to its lifetime.
 */
#include "fingerresultwindows.h"

#include "medwindow.h"
#include "ofwindow.h"
#include "parameterswindow.h"

ExpWindow *createFingerResultWindow(ExperimentTypes::Type kind, QWidget *viewer)
{
    switch (kind) {
    case ExperimentTypes::STRESSTEST_SCAN:
        return new ParametersWindow(nullptr, viewer);
    case ExperimentTypes::ONEFINGER_SCAN:
        return new OfWindow(nullptr, viewer);
    case ExperimentTypes::MEDITATION_SCAN:
        return new MedWindow(nullptr, viewer);
    default:
        return nullptr;
    }
}
