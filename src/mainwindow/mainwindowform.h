#pragma once

// The static form of the main window: its actions (texts in the translation context
// "MainWindow"), the tool bar and the stacked widget with its eight pages. Built in code; the
// window connects each action to its handler.

#include <QCoreApplication>

class QAction;
class QBoxLayout;
class QMainWindow;
class QStackedWidget;
class QToolBar;
class QWidget;

class MainWindowForm
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum Page
    {
        DatabasePage = 0,
        LastScansPage = 1,
        ComparePage = 2,
        ReceivedScansPage = 3,
        UploadPage = 4,
        NewExpPage = 5,
        VideoPage = 6,
        TrackerPage = 7
    };

    void setupUi(QMainWindow *window);
    // Sets the texts of the actions in the installed language (again on a language change).
    void retranslateUi();

    QAction *actionNewEnergyField = nullptr;
    QAction *actionNewEnv = nullptr;
    QAction *actionImportOldFiles = nullptr;
    QAction *actionNewParameters = nullptr;
    QAction *actionMy_Account = nullptr;
    QAction *actionLog_out = nullptr;
    QAction *actionExpOpen = nullptr;
    QAction *actionSaveDebugInfo = nullptr;
    QAction *actionNewOneFingerScan = nullptr;
    QAction *actionDatabase = nullptr;
    QAction *actionRecent = nullptr;
    QAction *actionCompare = nullptr;
    QAction *actionReceived = nullptr;
    QAction *actionUpload = nullptr;
    QAction *actionCalibration = nullptr;
    QAction *actionVideo = nullptr;
    QAction *actionTracker = nullptr;
    QAction *actionHelp = nullptr;
    QAction *actionAccount = nullptr;
    QAction *actionViewDebugInfo = nullptr;
    QAction *actionTuneDevice = nullptr;
    QAction *actionSettings = nullptr;
    QAction *actionNews = nullptr;

    QWidget *centralWidget = nullptr;
    QStackedWidget *MainStackedWidget = nullptr;
    QBoxLayout *DatabaseLayout = nullptr;
    QBoxLayout *LastScansLayout = nullptr;
    QBoxLayout *CompareLayout = nullptr;
    QBoxLayout *RecvScansLayout = nullptr;
    QBoxLayout *UploadLayout = nullptr;
    QBoxLayout *NewExpLayout = nullptr;
    QBoxLayout *VideosLayout = nullptr;
    QBoxLayout *TrackerLayout = nullptr;
    QToolBar *toolBar = nullptr;

private:
    QAction *makeAction(QMainWindow *window, const char *name, const char *icon, bool checkable);
    QBoxLayout *makePage(const char *pageName, const char *layoutName, bool horizontal, int spacing,
                         int margin);
};
