// The account menu, news, badges, settings and update actions of the main window.

#include "mainwindow.h"

#include "accountwindows.h"
#include "appengine.h"
#include "appenginewidgets.h"
#include "cardlistwidget.h"
#include "chakrawidget.h"
#include "compare.h"
#include "comparewindow.h"
#include "custommessageform.h"
#include "debuginfoactions.h"
#include "debuglogger.h"
#include "dialogseam.h"
#include "explistcontainer.h"
#include "feedreader.h"
#include "feedwindow.h"
#include "linkopener.h"
#include "newexpwidget.h"
#include "serveraddress.h"
#include "serverlog.h"
#include "settingsopener.h"
#include "thememanager.h"
#include "ui_mainwindow.h"
#include "updater.h"
#include "uploadwidget.h"
#include "userdata.h"
#include "utils.h"
#include "utilsgui.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

bool MainWindow::isOpenableAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    return ServerAddress::isLoopbackHost(url.host());
}

void MainWindow::openAccountAddress(const QString &option)
{
    const QString text
        = UserData::instance()->getFunctionOptionString(QStringLiteral("urls"), option, QString());
    if (text.trimmed().isEmpty())
        return;
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isOpenableAddress(url)) {
        // Only the option and the scheme: the address itself may carry anything.
        serverLog(QStringLiteral("Account page '%1' not opened, scheme '%2' is not allowed")
                      .arg(option, url.scheme()));
        return;
    }
    LinkOpener::openForUser(this, url);
}

void MainWindow::on_actionHelp_triggered()
{
    openAccountAddress(QStringLiteral("help"));
}

void MainWindow::on_actionMy_Account_triggered()
{
    openAccountAddress(QStringLiteral("account"));
}

void MainWindow::on_actionSaveDebugInfo_triggered()
{
    const QString fileName = DebugInfoActions::askArchiveName(this);
    if (fileName.isEmpty())
        return;
    // The archive is written on this thread; the panel over the page is drawn before it starts.
    CustomMessageForm waiting(CustomMessageForm::WaitMessage, tr("Saving debug information"),
                              tr("Please be patient. This may take a few moments."), centralWidget());
    waiting.show();
    waiting.raise();
    DebugLogger::instance()->saveLogArchive(fileName);
}

void MainWindow::on_actionViewDebugInfo_triggered()
{
    m_debugInfo->viewDebugInfo(this);
}

void MainWindow::on_actionTuneDevice_triggered()
{
    if (!m_pages.tuneDeviceWindow)
        return;
    // The tuning window hands the device to a remote user: not while a scan here uses it.
    if (m_newExp && m_newExp->isExpStarted()) {
        DialogSeam::information(this, windowTitle(), tr("Please stop the experiment."));
        return;
    }
    if (QWidget *window = m_pages.tuneDeviceWindow()) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
}

void MainWindow::on_actionNews_triggered()
{
    QToolButton *button = getActionButton(m_ui->actionNews);
    if (!button)
        return;
    m_feedWindow->move(button->mapToGlobal(QPoint(0, button->height())));
    m_feedWindow->move(positionWindowFitDesktop(m_feedWindow));
    m_feedWindow->show();
}

void MainWindow::feedNewItemsChanged()
{
    const QString name = m_feedReader->newItems() ? QStringLiteral("bell-badge") : QStringLiteral("bell");
    m_ui->actionNews->setIcon(QIcon(QStringLiteral(":/images/icons/%1.svg").arg(name)));
}

void MainWindow::updateCounterIcons()
{
    UserData *user = UserData::instance();
    if (user->sentExperimentCount() > 0) {
        if (user->receivedExperimentsCount() > 0)
            setOnOffIconCounter(m_ui->actionReceived, QStringLiteral(":/images/icons/inbox-arrow-down.svg"),
                                toolBarIconSize(), user->receivedExperimentsCount(), true, false);
        user->viewReceived();
    }
    compareNumRowsChanged();
    if (m_ui->actionUpload->isVisible())
        setOnOffIconCounter(m_ui->actionUpload, QStringLiteral(":/images/icons/cloud-upload.svg"),
                            toolBarIconSize(), m_upload->getNumUploads(), true, false);
}

void MainWindow::startUpdateCheck()
{
    connect(ThemeManager::instance(), &ThemeManager::changed, this, &MainWindow::updateCounterIcons);
    Updater *updater = Updater::instance();
    connect(updater, &Updater::updateAvailable, this, &MainWindow::updateAvailable);
    const QString address = UserData::instance()->getFunctionOptionString(
        QStringLiteral("urls"), QStringLiteral("update"), QString());
    // An absent address is checked too: the updater logs that there is none and sends nothing (it
    // also refuses any address that is not https, or plain http to this computer).
    updater->check(address.trimmed() + QStringLiteral("%1"), QString::fromLatin1(AppEngine::Version));
}

void MainWindow::updateAvailable(const QString &newVersion)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setText(tr("Software Update"));
    // The version comes from the server's list: escaped before it goes into rich text.
    box.setInformativeText(
        tr("New version of %1 is available (<b>%2</b>). Would you like to download and install now?")
            .arg(QString::fromLatin1(AppEngine::ProductName), htmlSpecialChars(newVersion)));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (DialogSeam::exec(&box) != QMessageBox::Yes)
        return;
    // Installing ends the program: refused like closing while a scan or an upload runs, and the
    // account's other windows go first, as when the program is closed (a script's unsaved text is
    // asked about; a user who keeps it keeps the program running, without the update).
    if (canCloseOrPrompt() || !AccountWindows::closeAll(this))
        return;
    Updater::instance()->startUpdate();
}

namespace {

// A chakra chart of the window as the settings run sees it. It may close meanwhile: the choice is
// then stored all the same.
class ChakraChartOptions : public ChakraViewOptions
{
public:
    explicit ChakraChartOptions(ChakraWidget *chart)
        : m_chart(chart)
    {
        m_last.setOnlyCenters(chart->onlyCenters());
        m_last.setSimpleView(chart->simpleView());
    }

    bool onlyCenters() const override { return m_chart ? m_chart->onlyCenters() : m_last.onlyCenters(); }
    void setOnlyCenters(bool on) override
    {
        m_last.setOnlyCenters(on);
        if (m_chart)
            m_chart->setOnlyCenters(on);
    }
    bool simpleView() const override { return m_chart ? m_chart->simpleView() : m_last.simpleView(); }
    void setSimpleView(bool on) override
    {
        m_last.setSimpleView(on);
        if (m_chart)
            m_chart->setSimpleView(on);
    }
    void loadFromConfig(const QString &group) override
    {
        m_last.loadFromConfig(group);
        if (m_chart)
            m_chart->loadFromConfig(group);
    }
    void saveToConfig(const QString &group) const override
    {
        if (m_chart)
            m_chart->saveToConfig(group);
        else
            m_last.saveToConfig(group);
    }

private:
    QPointer<ChakraWidget> m_chart;
    StoredChakraViewOptions m_last;
};

// The first chakra chart under `parent` in the order of findChild (its children, then theirs),
// leaving out everything inside `skip`.
ChakraWidget *chakraChartOutside(const QObject *parent, const QObject *skip)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children)
        if (child != skip)
            if (auto *chart = qobject_cast<ChakraWidget *>(child))
                return chart;
    for (QObject *child : children)
        if (child != skip)
            if (ChakraWidget *chart = chakraChartOutside(child, skip))
                return chart;
    return nullptr;
}

} // namespace

// The chart the user looks at (a scan shown in a list's viewer) is what the dialog shows: the
// stored options may differ from it, and OK would then switch it back. The comparison's chart is
// never that chart: its buttons are a look of the moment that is not stored, and OK would store it.
ChakraViewOptions *MainWindow::chakraViewOptions()
{
    ChakraWidget *chart = chakraChartOutside(this, m_compareWindow);
    m_chakraSource = chart ? std::make_unique<ChakraChartOptions>(chart) : nullptr;
    return m_chakraSource.get();
}

TabbedResultWindow *MainWindow::fullScanWindow()
{
    m_fullScanSource = m_pages.fullScanWindowIn ? m_pages.fullScanWindowIn(this) : nullptr;
    return m_fullScanSource.get();
}

std::unique_ptr<TabbedResultWindow> MainWindow::createHiddenFullScanWindow()
{
    return m_pages.hiddenFullScanWindow ? m_pages.hiddenFullScanWindow() : nullptr;
}

namespace {

// The widgets of a class (by name) among the top-level widgets and the descendants of the
// window, each once.
QList<QWidget *> widgetsOfClass(QWidget *window, const char *className, bool topLevelToo)
{
    QList<QWidget *> found;
    if (topLevelToo) {
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget *top : tops)
            if (top->inherits(className))
                found.append(top);
    }
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children)
        if (child->inherits(className) && !found.contains(child))
            found.append(child);
    return found;
}

} // namespace

QList<TabbedResultWindow *> MainWindow::openFullScanWindows()
{
    m_openFullScan = m_pages.openFullScanWindows ? m_pages.openFullScanWindows()
                                                 : std::vector<std::unique_ptr<TabbedResultWindow>>();
    QList<TabbedResultWindow *> windows;
    for (const auto &window : m_openFullScan)
        windows.append(window.get());
    return windows;
}

QList<PlotViewOptions *> MainWindow::plotStacks()
{
    m_plotStacks
        = m_pages.plotStacks ? m_pages.plotStacks() : std::vector<std::unique_ptr<PlotViewOptions>>();
    QList<PlotViewOptions *> stacks;
    for (const auto &stack : m_plotStacks)
        stacks.append(stack.get());
    return stacks;
}

void MainWindow::applyIconSize(bool large)
{
    for (CardListWidget *list : findChildren<CardListWidget *>())
        changeToolBarIconsSize(list, large);
    for (ExpListContainer *container : findChildren<ExpListContainer *>()) {
        changeToolBarIconsSize(container, large);
        if (auto *save = container->findChild<QToolButton *>(QStringLiteral("AddNoteToExperimentButton")))
            save->setIconSize(AppEngineWidgets::instance()->iconSize());
    }
    for (QWidget *window : widgetsOfClass(this, "ViewFingerWindow", true)) {
        changeToolBarIconsSize(window, large);
        changeToolButtonsIconsSize(window->findChild<QWidget *>(QStringLiteral("FingerParamsToolbarWidget")),
                                   large);
    }
    // The program opens scans in viewers of their own, not inside this window: those follow too.
    for (QWidget *viewer : widgetsOfClass(this, "ViewExpWidget", true))
        changeToolBarIconsSize(viewer, large);
    if (m_compareWindow) {
        changeToolBarIconsSize(m_compareWindow, large);
        for (const char *name : { "TopViewWidget", "EnTopWidget" })
            for (QWidget *bar : m_compareWindow->findChildren<QWidget *>(QString::fromLatin1(name)))
                changeToolButtonsIconsSize(bar, large);
    }
    m_ui->toolBar->setIconSize(large ? QSize(32, 32) : QSize(24, 24));
}

void MainWindow::on_actionSettings_triggered()
{
    SettingsOpener opener(*this);
    if (!opener.run())
        return;
    updateCounterIcons();
}
