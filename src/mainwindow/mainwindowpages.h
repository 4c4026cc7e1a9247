#pragma once

// The pages the main window shows but other parts of the program build: the new-scan page, the
// list of recorded videos and the comparison window. The main window knows them only through
// these interfaces and gets them from the factories of MainWindowPages, so the real pages plug
// in (through a thin adapter) without the main window knowing their classes. A page whose factory
// is not set is not offered: no new scan starts without the new-scan page, the Video action is
// hidden without the video list, and the comparison window is reported as not available.

#include "experimenttypes.h"
#include "plotviewoptions.h"
#include "tabbedresultwindow.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class NewScanPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setCardId(int id) = 0;
    virtual void setUserName(const QString &name) = 0;
    virtual void setUserSex(int sex) = 0;
    virtual void setUserBirthday(const QDate &birthday) = 0;
    virtual void beginNewExperiment(ExperimentTypes::Type mode) = 0;
    virtual bool isExpStarted() const = 0;
    // Ctrl+I while the page is shown: import scan files.
    virtual void processImportEvent() = 0;

signals:
    // A scan ended: iscalc when it was calculated and stored, cancel when the user left.
    void expEnded(bool iscalc, bool cancel);
};

class VideoListPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void refresh() = 0;

signals:
    void videoRemoved();
};

class ComparisonPage : public QWidget, public TabbedResultWindow
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void compare(int exptype) = 0;

signals:
    void backClicked();
};

struct MainWindowPages
{
    std::function<NewScanPage *(QWidget *parent)> newScanPage;
    std::function<VideoListPage *(QWidget *parent)> videoList;
    // Null result or no factory: the comparison window is not available.
    std::function<ComparisonPage *(QWidget *parent)> comparisonWindow;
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
