/*
 * Builds the main window's widgets in code: setupUi creates the actions, then the page stack, then
 * the tool bar, and sets the texts last. makeAction and makePage do the repeated work and return
 * the pointer that setupUi keeps in a member. The order matters: makePage adds to
 * MainStackedWidget, the tool bar takes finished actions, and retranslateUi writes through every
 * action pointer, so it may run only after setupUi has made them. Qt parents own the objects, so
 * the member pointers are valid no longer than the window.
 */
#include "mainwindowform.h"

#include <QAction>
#include <QBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QStackedWidget>
#include <QToolBar>

// The action starts without a text; retranslateUi supplies it. Being the window's child settles
// only its lifetime: it appears in no menu or tool bar until it is added to one.
QAction *MainWindowForm::makeAction(QMainWindow *window, const char *name, const char *icon, bool checkable)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setIcon(QIcon(QString::fromLatin1(icon)));
    // The form makes no QActionGroup, so checking one action does not by itself uncheck another.
    action->setCheckable(checkable);
    return action;
}

// Appends one page to the stack and returns its layout, not the page, because content is added
// through the layout. MainStackedWidget must exist already.
QBoxLayout *MainWindowForm::makePage(const char *pageName, const char *layoutName, bool horizontal,
                                     int spacing, int margin)
{
    auto *page = new QWidget(MainStackedWidget);
    page->setObjectName(QString::fromLatin1(pageName));
    // Giving the page to the constructor installs the layout on it, so widgets added to the layout
    // later become children of the page.
    auto *layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, page);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The page gets the next free index, so the order of the makePage calls decides the page
    // numbers.
    MainStackedWidget->addWidget(page);
    return layout;
}

// Call once per form: a second call would create a second set of objects and overwrite the
// pointers to the first.
void MainWindowForm::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1000, 600);
    window->setMinimumSize(1000, 600);
    // Suppresses QMainWindow's built-in context menu, through which the user could hide the tool
    // bar.
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setUnifiedTitleAndToolBarOnMac(true);

    actionNewEnergyField = makeAction(window, "actionNewEnergyField", ":/images/icons/aura.svg", false);
    actionNewEnv = makeAction(window, "actionNewEnv", ":/images/icons/environment.svg", false);
    actionImportOldFiles
        = makeAction(window, "actionImportOldFiles", ":/images/icons/file-import.svg", false);
    actionNewParameters = makeAction(window, "actionNewParameters", ":/images/icons/fingers.svg", false);
    actionMy_Account = makeAction(window, "actionMy_Account", ":/images/icons/account.svg", false);
    actionLog_out = makeAction(window, "actionLog_out", ":/images/icons/logout.svg", false);
    actionExpOpen = makeAction(window, "actionExpOpen", ":/images/icons/folder-open.svg", false);
    actionSaveDebugInfo
        = makeAction(window, "actionSaveDebugInfo", ":/images/icons/content-save-cog.svg", false);
    actionNewOneFingerScan
        = makeAction(window, "actionNewOneFingerScan", ":/images/icons/one_finger.svg", false);
    // From here to actionTracker the actions are checkable. They do not match the pages one to
    // one: actionCalibration has no entry in Page, so an action's position cannot serve as a page
    // index.
    actionDatabase = makeAction(window, "actionDatabase", ":/images/icons/database.svg", true);
    actionRecent = makeAction(window, "actionRecent", ":/images/icons/folder-clock.svg", true);
    actionCompare = makeAction(window, "actionCompare", ":/images/icons/scale-balance.svg", true);
    actionReceived = makeAction(window, "actionReceived", ":/images/icons/inbox-arrow-down.svg", true);
    actionUpload = makeAction(window, "actionUpload", ":/images/icons/cloud-upload.svg", true);
    actionCalibration = makeAction(window, "actionCalibration", ":/images/icons/adjust.svg", true);
    actionVideo = makeAction(window, "actionVideo", ":/images/icons/movie-roll.svg", true);
    actionTracker = makeAction(window, "actionTracker", ":/images/icons/pulse.svg", true);
    actionHelp = makeAction(window, "actionHelp", ":/images/icons/help-circle.svg", false);
    actionAccount = makeAction(window, "actionAccount", ":/images/icons/account.svg", false);
    actionViewDebugInfo
        = makeAction(window, "actionViewDebugInfo", ":/images/icons/file-cog-outline.svg", false);
    actionTuneDevice = makeAction(window, "actionTuneDevice", ":/images/icons/tune.svg", false);
    actionSettings = makeAction(window, "actionSettings", ":/images/icons/cog.svg", false);
    actionNews = makeAction(window, "actionNews", ":/images/icons/bell.svg", false);
    // The shortcut works only once the action has been added to a widget such as a menu; being the
    // window's child is not enough.
    actionImportOldFiles->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *central = new QHBoxLayout(centralWidget);
    central->setObjectName(QStringLiteral("CentralLayout"));
    central->setSpacing(0);
    // No margin here, because each page brings its own through makePage.
    central->setContentsMargins(0, 0, 0, 0);
    MainStackedWidget = new QStackedWidget(centralWidget);
    MainStackedWidget->setObjectName(QStringLiteral("MainStackedWidget"));
    central->addWidget(MainStackedWidget);

    // Keep these calls in the order of the Page enum, whose values are used as stack indexes.
    // CompareLayout comes from the third call, so its page has index 2, which is ComparePage.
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
    // font() yields a copy, so the change takes effect only through setFont.
    QFont font = toolBar->font();
    font.setPointSize(8);
    toolBar->setFont(font);
    // This policy defers the request to the parent, so it relies on the window having the same
    // one.
    toolBar->setContextMenuPolicy(Qt::NoContextMenu);
    toolBar->setWindowTitle(QString());
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Style sheets can select on this property. It is set before the tool bar is shown, since a
    // later change would need the style applied again.
    toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    // The list gives the button order, which differs from the order of creation.
    for (QAction *action : { actionDatabase, actionRecent, actionReceived, actionCompare, actionCalibration,
                             actionUpload, actionVideo, actionTracker, actionHelp, actionNews })
        toolBar->addAction(action);

    // Without this the stack would show index 0, the first page added. Only the page is switched;
    // actionCompare is not checked along with it.
    MainStackedWidget->setCurrentIndex(ComparePage);
    retranslateUi();
}

// Changes only texts and tool tips, so a repeated call keeps icons, shortcut and checked states.
void MainWindowForm::retranslateUi()
{
    // An explicit tool tip does not follow the text, so both are set again for each language.
    // Actions given only a text show that text as their tool tip.
    const auto setTextAndTip = [](QAction *action, const QString &text, const QString &toolTip) {
        action->setText(text);
        action->setToolTip(toolTip);
    };
    setTextAndTip(actionNewEnergyField, tr("Full Scan"), tr("Full Scan"));
    setTextAndTip(actionNewEnv, tr("Environment"), tr("Environment"));
    actionImportOldFiles->setText(tr("Import"));
    setTextAndTip(actionNewParameters, tr("Stress Scan"), tr("Stress Scan"));
    actionMy_Account->setText(tr("My Account"));
    actionLog_out->setText(tr("Log out"));
    setTextAndTip(actionExpOpen, tr("Open file"), tr("Open file"));
    actionSaveDebugInfo->setText(tr("Save debug information..."));
    actionNewOneFingerScan->setText(tr("One Finger"));
    actionDatabase->setText(tr("Database"));
    actionRecent->setText(tr("Recent"));
    actionCompare->setText(tr("Compare"));
    actionReceived->setText(tr("Received"));
    setTextAndTip(actionUpload, tr("Upload"), tr("Upload offline experiments"));
    actionCalibration->setText(tr("Calibration"));
    setTextAndTip(actionVideo, tr("Video"), tr("Recorded videos"));
    actionTracker->setText(tr("Tracker"));
    actionHelp->setText(tr("Help"));
    actionAccount->setText(tr("Account"));
    setTextAndTip(actionViewDebugInfo, tr("View debug information..."), tr("View debug information..."));
    setTextAndTip(actionTuneDevice, tr("Tune device"), tr("Tune device"));
    setTextAndTip(actionSettings, tr("Settings..."), tr("Settings..."));
    actionNews->setText(tr("News"));
}
