#pragma once

// What the settings run needs of the main window: the dialog's parent, the chart and plot
// widgets it holds (if any), its result windows, and its open top-level windows. The main window
// implements this; the settings opener never knows the concrete window types.

#include "chakraviewoptions.h"
#include "plotviewoptions.h"
#include "tabbedresultwindow.h"

#include <QList>
#include <QWidget>

#include <memory>

class SettingsHost
{
public:
    virtual ~SettingsHost() = default;

    // The parent of the settings dialog.
    virtual QWidget *settingsParent() = 0;

    // The chakra chart the main window holds, or null (a hidden stand-in is used then).
    virtual ChakraViewOptions *chakraViewOptions() { return nullptr; }
    // The plot stack the main window holds, or null (a hidden stand-in is used then).
    virtual PlotViewOptions *plotViewOptions() { return nullptr; }
    // Every plot stack of the main window; each re-reads the plot settings after they changed.
    virtual QList<PlotViewOptions *> plotStacks() { return {}; }

    // A full-scan results window the main window holds, or null; then a hidden one built by
    // createHiddenFullScanWindow() supplies the tab list and is deleted after the run.
    virtual TabbedResultWindow *fullScanWindow() { return nullptr; }
    virtual std::unique_ptr<TabbedResultWindow> createHiddenFullScanWindow() = 0;
    // The tabs of the comparison window (made on first use), or null when there is none.
    virtual TabbedResultWindow *compareWindowTabs() = 0;
    // The full-scan results windows that are open now.
    virtual QList<TabbedResultWindow *> openFullScanWindows() { return {}; }

    // Gives the tool bars and buttons that follow the large-icon choice their size; the others
    // (and every big button of a page) keep theirs.
    virtual void applyIconSize(bool large) = 0;
};
