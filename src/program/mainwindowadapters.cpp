#include "mainwindowadapters.h"

#include "appengine.h"
#include "deviceconfigform.h"
#include "devicecontroller.h"
#include "energywindow.h"
#include "experimenttempfile.h"
#include "multiplotwidget.h"
#include "networkmanager.h"
#include "newexperimentwindow.h"
#include "recordingwindow.h"
#include "serviceregistry.h"
#include "tunedevicedialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>

namespace {

// Device windows of their own (no parent window) still open when the program ends.
QList<QPointer<QWidget>> &ownDeviceWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The device's place of the shutdown: the device windows without a parent that are still open (the
// device form of the login dialog, the tune window) go first, as nothing else would delete them
// once the main window and its event loop are gone; then the controller stops its device thread
// and stores its settings, once.
void releaseProcessDevice()
{
    const QList<QPointer<QWidget>> windows = std::exchange(ownDeviceWindows(), {});
    for (const QPointer<QWidget> &open : windows)
        delete open.data();
    DeviceController::free();
}

// This computer's device: the program's one controller, for every window that works it. Made when
// the first of them needs it and kept to the program's end: the device is not searched for and
// probed again each time a window opens.
DeviceController *processDevice()
{
    DeviceController *device = DeviceController::instance();
    // The release at the device's place closes the device windows first.
    ServiceRegistry::add(ServiceRegistry::DeviceController, &releaseProcessDevice);
    return device;
}

// A device window without a parent may outlive the main window and its event loop: it goes at the
// device's place of the shutdown, before the device stores its settings.
void closeAtShutdown(QWidget *window)
{
    ownDeviceWindows().append(window);
}

// The full-scan results window as the settings run sees it: its tab list, and re-reading the tab
// order and chakra options. Never shown.
class HiddenFullScanWindow : public TabbedResultWindow
{
public:
    HiddenFullScanWindow()
        : m_window(std::make_unique<EnergyWindow>())
    {
    }

    QList<TabActionInfo> tabActions() const override
    {
        return tabActionInfos(m_window->tabActions());
    }
    void reloadTabs() override { m_window->reloadTabs(); }
    void updateChakrasView() override { m_window->updateChakrasView(); }

private:
    std::unique_ptr<EnergyWindow> m_window;
};

// A full-scan results window that is open, as the settings run sees it. It may close meanwhile.
class OpenFullScanWindow : public TabbedResultWindow
{
public:
    explicit OpenFullScanWindow(EnergyWindow *window)
        : m_window(window)
    {
    }

    QList<TabActionInfo> tabActions() const override
    {
        if (!m_window)
            return {};
        return tabActionInfos(m_window->tabActions());
    }
    void reloadTabs() override
    {
        if (m_window)
            m_window->reloadTabs();
    }
    void updateChakrasView() override
    {
        if (m_window)
            m_window->updateChakrasView();
    }

private:
    QPointer<EnergyWindow> m_window;
};

// The plot stack of an open recording window (environment, meditation), which draws with the
// shared plot settings. It may close meanwhile.
class OpenPlotStack : public PlotViewOptions
{
public:
    explicit OpenPlotStack(MultiPlotWidget *stack)
        : m_stack(stack)
    {
    }

    QColor getLabelColor() const override { return m_stack ? m_stack->getLabelColor() : QColor(); }
    void setLabelColor(const QColor &color) override
    {
        if (m_stack)
            m_stack->setLabelColor(color);
    }
    QColor getBlockColor() const override { return m_stack ? m_stack->getBlockColor() : QColor(); }
    void setBlockColor(const QColor &color) override
    {
        if (m_stack)
            m_stack->setBlockColor(color);
    }
    int getFontSize() const override { return m_stack ? m_stack->getFontSize() : 0; }
    void setFontSize(int size) override
    {
        if (m_stack)
            m_stack->setFontSize(size);
    }
    int getGraduation() const override { return m_stack ? m_stack->getGraduation() : 0; }
    void setGraduation(int graduation) override
    {
        if (m_stack)
            m_stack->setGraduation(graduation);
    }
    int getPrecission() const override { return m_stack ? m_stack->getPrecission() : 0; }
    void setPrecission(int precission) override
    {
        if (m_stack)
            m_stack->setPrecission(precission);
    }
    bool getShowSeconds() const override { return m_stack && m_stack->getShowSeconds(); }
    void setShowSeconds(bool on) override
    {
        if (m_stack)
            m_stack->setShowSeconds(on);
    }
    bool getShowPoints() const override { return m_stack && m_stack->getShowPoints(); }
    void setShowPoints(bool on) override
    {
        if (m_stack)
            m_stack->setShowPoints(on);
    }
    void loadFromConfig(const QString &group) override
    {
        if (m_stack)
            m_stack->loadFromConfig(group);
    }
    void saveToConfig(const QString &group) const override
    {
        if (m_stack)
            m_stack->saveToConfig(group);
    }

private:
    QPointer<MultiPlotWidget> m_stack;
};

// Result windows are shown in viewers of their own, without a parent, and the comparison page
// holds its own: every widget of the application is looked at.
std::vector<std::unique_ptr<TabbedResultWindow>> findOpenFullScanWindows()
{
    std::vector<std::unique_ptr<TabbedResultWindow>> windows;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        if (auto *window = qobject_cast<EnergyWindow *>(widget))
            windows.push_back(std::make_unique<OpenFullScanWindow>(window));
    return windows;
}

std::vector<std::unique_ptr<PlotViewOptions>> findOpenPlotStacks()
{
    std::vector<std::unique_ptr<PlotViewOptions>> stacks;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        if (auto *window = qobject_cast<RecordingWindow *>(widget))
            if (window->plots)
                stacks.push_back(std::make_unique<OpenPlotStack>(window->plots));
    return stacks;
}

} // namespace

void installAccountAddress()
{
    AppEngine::setAccountsAjaxUrl([] { return NetworkManager::instance()->remoteHostAccountsAjax(); });
}

void installPageAdapters(MainWindowPages &pages)
{
    installSettingsWindows(pages);
    installDeviceTuning(pages);
    installCrashCopyUpload(pages);
}

void installSettingsWindows(MainWindowPages &pages)
{
    pages.hiddenFullScanWindow
        = []() -> std::unique_ptr<TabbedResultWindow> { return std::make_unique<HiddenFullScanWindow>(); };
    pages.fullScanWindowIn = [](QWidget *window) -> std::unique_ptr<TabbedResultWindow> {
        auto *found = window->findChild<EnergyWindow *>();
        return found ? std::make_unique<OpenFullScanWindow>(found) : nullptr;
    };
    pages.openFullScanWindows = &findOpenFullScanWindows;
    pages.plotStacks = &findOpenPlotStacks;
}

QWidget *deviceConfigFormOnSharedDevice()
{
    processDevice();
    auto *form = new DeviceConfigForm(nullptr);
    closeAtShutdown(form);
    return form;
}

QDialog *offlineScanWindowOnSharedDevice(QWidget *parent)
{
    processDevice(); // the program's controller, released in its place at shutdown
    auto *window = new NewExperimentWindow(parent);
    // The login dialog that asked for it deletes it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

void installDeviceTuning(MainWindowPages &pages)
{
    pages.tuneDeviceWindow = []() -> QWidget * {
        auto *dialog = new TuneDeviceDialog(processDevice());
        closeAtShutdown(dialog);
        return dialog;
    };
}

void installCrashCopyUpload(MainWindowPages &pages)
{
    pages.uploadCrashCopy = [](const QString &login) { ExperimentTempFile::upload(login); };
}
