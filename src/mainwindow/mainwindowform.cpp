#include "mainwindowform.h"

#include <QAction>
#include <QBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QStackedWidget>
#include <QToolBar>

QAction *MainWindowForm::makeAction(QMainWindow *window, const char *name, const QString &text,
                                    const QString &toolTip, const char *icon, bool checkable)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setText(text);
    if (!toolTip.isEmpty())
        action->setToolTip(toolTip);
    action->setIcon(QIcon(QString::fromLatin1(icon)));
    action->setCheckable(checkable);
    return action;
}

QBoxLayout *MainWindowForm::makePage(const char *pageName, const char *layoutName, bool horizontal,
                                     int spacing, int margin)
{
    auto *page = new QWidget(MainStackedWidget);
    page->setObjectName(QString::fromLatin1(pageName));
    auto *layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, page);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    MainStackedWidget->addWidget(page);
    return layout;
}

void MainWindowForm::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1000, 600);
    window->setMinimumSize(1000, 600);
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setUnifiedTitleAndToolBarOnMac(true);

    actionNewEnergyField = makeAction(window, "actionNewEnergyField", tr("Full Scan"), tr("Full Scan"),
                                      ":/images/icons/aura.svg", false);
    actionNewEnv = makeAction(window, "actionNewEnv", tr("Environment"), tr("Environment"),
                              ":/images/icons/environment.svg", false);
    actionImportOldFiles = makeAction(window, "actionImportOldFiles", tr("Import"), QString(),
                                      ":/images/icons/file-import.svg", false);
    actionImportOldFiles->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    actionNewParameters = makeAction(window, "actionNewParameters", tr("Stress Scan"), tr("Stress Scan"),
                                     ":/images/icons/fingers.svg", false);
    actionMy_Account = makeAction(window, "actionMy_Account", tr("My Account"), QString(),
                                  ":/images/icons/account.svg", false);
    actionLog_out
        = makeAction(window, "actionLog_out", tr("Log out"), QString(), ":/images/icons/logout.svg", false);
    actionExpOpen = makeAction(window, "actionExpOpen", tr("Open file"), tr("Open file"),
                               ":/images/icons/folder-open.svg", false);
    actionSaveDebugInfo = makeAction(window, "actionSaveDebugInfo", tr("Save debug information..."),
                                     QString(), ":/images/icons/content-save-cog.svg", false);
    actionNewOneFingerScan = makeAction(window, "actionNewOneFingerScan", tr("One Finger"), QString(),
                                        ":/images/icons/one_finger.svg", false);
    actionDatabase = makeAction(window, "actionDatabase", tr("Database"), QString(),
                                ":/images/icons/database.svg", true);
    actionRecent = makeAction(window, "actionRecent", tr("Recent"), QString(),
                              ":/images/icons/folder-clock.svg", true);
    actionCompare = makeAction(window, "actionCompare", tr("Compare"), QString(),
                               ":/images/icons/scale-balance.svg", true);
    actionReceived = makeAction(window, "actionReceived", tr("Received"), QString(),
                                ":/images/icons/inbox-arrow-down.svg", true);
    actionUpload = makeAction(window, "actionUpload", tr("Upload"), tr("Upload offline experiments"),
                              ":/images/icons/cloud-upload.svg", true);
    actionCalibration = makeAction(window, "actionCalibration", tr("Calibration"), QString(),
                                   ":/images/icons/adjust.svg", true);
    actionVideo = makeAction(window, "actionVideo", tr("Video"), tr("Recorded videos"),
                             ":/images/icons/movie-roll.svg", true);
    actionTracker
        = makeAction(window, "actionTracker", tr("Tracker"), QString(), ":/images/icons/pulse.svg", true);
    actionHelp
        = makeAction(window, "actionHelp", tr("Help"), QString(), ":/images/icons/help-circle.svg", false);
    actionAccount
        = makeAction(window, "actionAccount", tr("Account"), QString(), ":/images/icons/account.svg", false);
    actionViewDebugInfo
        = makeAction(window, "actionViewDebugInfo", tr("View debug information..."),
                     tr("View debug information..."), ":/images/icons/file-cog-outline.svg", false);
    actionTuneDevice = makeAction(window, "actionTuneDevice", tr("Tune device"), tr("Tune device"),
                                  ":/images/icons/tune.svg", false);
    actionSettings = makeAction(window, "actionSettings", tr("Settings..."), tr("Settings..."),
                                ":/images/icons/cog.svg", false);
    actionNews = makeAction(window, "actionNews", tr("News"), QString(), ":/images/icons/bell.svg", false);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *central = new QHBoxLayout(centralWidget);
    central->setObjectName(QStringLiteral("CentralLayout"));
    central->setSpacing(0);
    central->setContentsMargins(0, 0, 0, 0);
    MainStackedWidget = new QStackedWidget(centralWidget);
    MainStackedWidget->setObjectName(QStringLiteral("MainStackedWidget"));
    central->addWidget(MainStackedWidget);

    DatabaseLayout = makePage("DatabasePage", "DatabaseLayout", true, 4, 8);
    LastScansLayout = makePage("LastScansPage", "LastScansLayout", true, 4, 8);
    CompareLayout = makePage("ComparePage", "CompareLayout", false, 0, 8);
    RecvScansLayout = makePage("ReceivedScansPage", "RecvScansLayout", true, 4, 8);
    UploadLayout = makePage("UploadPage", "UploadLayout", false, 4, 8);
    NewExpLayout = makePage("NewExpPage", "NewExpLayout", false, 0, 0);
    VideosLayout = makePage("VideoPage", "VideosLayout", false, 0, 8);
    TrackerLayout = makePage("TrackerPage", "TrackerLayout", true, 4, 8);
    window->setCentralWidget(centralWidget);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    QFont font = toolBar->font();
    font.setPointSize(8);
    toolBar->setFont(font);
    toolBar->setContextMenuPolicy(Qt::NoContextMenu);
    toolBar->setWindowTitle(QString());
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    for (QAction *action : { actionDatabase, actionRecent, actionReceived, actionCompare, actionCalibration,
                             actionUpload, actionVideo, actionTracker, actionHelp, actionNews })
        toolBar->addAction(action);

    MainStackedWidget->setCurrentIndex(ComparePage);
}
