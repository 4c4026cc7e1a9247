#include "mainwindowadapters.h"

#include "comparewindow.h"
#include "energywindow.h"
#include "singleexperimentwindow.h"
#include "videolistwindow.h"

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

// The recorded capture videos.
class VideoListAdapter : public VideoListPage
{
public:
    explicit VideoListAdapter(QWidget *parent)
        : VideoListPage(parent)
        , m_window(new VideoListWindow(this))
    {
        bareLayout(this)->addWidget(m_window);
        connect(m_window, &VideoListWindow::videoRemoved, this, &VideoListPage::videoRemoved);
    }

    void refresh() override { m_window->refresh(); }

private:
    VideoListWindow *m_window;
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
    pages.videoList = [](QWidget *parent) -> VideoListPage * { return new VideoListAdapter(parent); };
}
