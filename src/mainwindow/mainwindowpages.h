#pragma once

// What the main window gets from the program rather than building itself: the remote device tuning
// window, how scan files open, the result and plot windows the settings run reads, and the upload
// of a recording left over by a crash. A hook that is not set does nothing (scan files then open
// in the window's own single-scan windows). The pages it shows
// (the new-scan page, the comparison window, the recorded videos) it makes itself.

#include "plotviewoptions.h"
#include "tabbedresultwindow.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

struct MainWindowPages
{
    // The remote device tuning window (no parent, deleted when closed); null: nothing opens.
    std::function<QWidget *()> tuneDeviceWindow;
    // Opens a scan file in its own window; false when it could not be loaded. The default is a
    // single-scan window for each file.
    std::function<bool(const QString &fileName)> openScanFile;
    // A hidden full-scan results window for the settings run (its tab list); null: none.
    std::function<std::unique_ptr<TabbedResultWindow>()> hiddenFullScanWindow;
    // The first full-scan results window among the descendants of the given window (a scan shown
    // in a list's viewer), for the settings run; null result or no factory: none.
    std::function<std::unique_ptr<TabbedResultWindow>(QWidget *window)> fullScanWindowIn;
    // The full-scan results windows open now, wherever they are shown; after the settings run
    // they build their tabs and chakra view again. Each entry refers to its window only until
    // the next call. Null: none.
    std::function<std::vector<std::unique_ptr<TabbedResultWindow>>()> openFullScanWindows;
    // The plot stacks of open windows that draw with the shared plot settings (not the new-scan
    // page's, which keep their own); they read them again after the settings run. Null: none.
    std::function<std::vector<std::unique_ptr<PlotViewOptions>>()> plotStacks;
    // Sends the crash copy of an interrupted recording made under this login, when one is left
    // over, and removes it once the server has it; null: nothing is sent.
    std::function<void(const QString &login)> uploadCrashCopy;
};
