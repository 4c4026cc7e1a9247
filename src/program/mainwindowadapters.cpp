#include "mainwindowadapters.h"

#include "comparewindow.h"
#include "devicecontroller.h"
#include "energywindow.h"
#include "experimenttempfile.h"
#include "newexpwidget.h"
#include "singleexperimentwindow.h"

#include <QVBoxLayout>

#include <memory>

namespace {

QVBoxLayout *bareLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

class ComparisonAdapter : public ComparisonPage
{
public:
    explicit ComparisonAdapter(QWidget *parent)
        : ComparisonPage(parent)
        , m_window(new CompareWindow(this))
    {
        bareLayout(this)->addWidget(m_window);
        connect(m_window, &CompareWindow::backClicked, this, &ComparisonPage::backClicked);
    }

    void compare(int exptype) override { m_window->compare(exptype); }
    void reloadTabs() override { m_window->reloadTabs(); }
    void updateChakrasView() override { m_window->updateChakrasView(); }
    QList<TabActionInfo> tabActions() const override
    {
        QList<TabActionInfo> tabs;
        const auto actions = m_window->tabActions();
        for (const auto &action : actions)
            tabs.append({ std::get<0>(action), std::get<1>(action), std::get<2>(action) });
        return tabs;
    }

private:
    CompareWindow *m_window;
};

// The scan page on this computer's device. The page (with its scan controller) goes before the
// device controller it uses, which stops its device thread when it goes.
class NewScanAdapter : public NewScanPage
{
public:
    NewScanAdapter(DeviceWorker::TransportFactory transports, QWidget *parent)
        : NewScanPage(parent)
        , m_device(std::make_unique<DeviceController>(std::move(transports)))
        , m_page(new NewExpWidget(m_device.get(), false, this))
    {
        bareLayout(this)->addWidget(m_page);
        connect(m_page, &NewExpWidget::expEnded, this, &NewScanPage::expEnded);
    }
    ~NewScanAdapter() override { delete m_page; }

    void setCardId(int id) override { m_page->setCardId(id); }
    void setUserName(const QString &name) override { m_page->setUserName(name); }
    void setUserSex(int sex) override { m_page->setUserSex(sex); }
    void setUserBirthday(const QDate &birthday) override { m_page->setUserBirthday(birthday); }
    void beginNewExperiment(ExperimentTypes::Type mode) override { m_page->beginNewExperiment(mode); }
    bool isExpStarted() const override { return m_page->isExpStarted(); }
    void processImportEvent() override { m_page->processImportEvent(); }

private:
    std::unique_ptr<DeviceController> m_device;
    NewExpWidget *m_page;
};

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
        QList<TabActionInfo> tabs;
        const auto actions = m_window->tabActions();
        for (const auto &action : actions)
            tabs.append({ std::get<0>(action), std::get<1>(action), std::get<2>(action) });
        return tabs;
    }
    void reloadTabs() override { m_window->reloadTabs(); }
    void updateChakrasView() override { m_window->updateChakrasView(); }

private:
    std::unique_ptr<EnergyWindow> m_window;
};

} // namespace

void installPageAdapters(MainWindowPages &pages)
{
    pages.comparisonWindow
        = [](QWidget *parent) -> ComparisonPage * { return new ComparisonAdapter(parent); };
    pages.hiddenFullScanWindow
        = []() -> std::unique_ptr<TabbedResultWindow> { return std::make_unique<HiddenFullScanWindow>(); };
    pages.openScanFile
        = [](const QString &fileName) { return SingleExperimentWindow::openFile(fileName) != nullptr; };
    installNewScanPage(pages);
    installCrashCopyUpload(pages);
}

void installNewScanPage(MainWindowPages &pages, DeviceWorker::TransportFactory transports)
{
    pages.newScanPage
        = [transports](QWidget *parent) -> NewScanPage * { return new NewScanAdapter(transports, parent); };
}

void installCrashCopyUpload(MainWindowPages &pages)
{
    pages.uploadCrashCopy = [](const QString &login) { ExperimentTempFile::upload(login); };
}
