// The comparison selection and the tracker of the main window.

#include "mainwindow.h"

#include "appconfig.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "compare.h"
#include "comparelistwindow.h"
#include "comparewindow.h"
#include "explastwidget.h"
#include "explistview.h"
#include "explistwidget.h"
#include "expmodel.h"
#include "exprecvwidget.h"
#include "jsontableview.h"
#include "lastexpitem.h"
#include "trackerwidget.h"
#include "ui_mainwindow.h"
#include "utilsgui.h"

#include <QAction>
#include <QBoxLayout>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>

#include <algorithm>

// Runs after the three scan list pages have been built, because it connects to each of them. From
// then on the shared selection drives the badge and the rows, and reloaded lists feed their data
// back into the selection.
void MainWindow::wireComparison()
{
    Compare *selection = Compare::instance();
    connect(selection, &Compare::numRowsChanged, this, &MainWindow::compareNumRowsChanged);
    connect(selection->model(), &BaseListModel::itemRemoved, this, &MainWindow::compareRowsRemoved);
    connect(selection->model(), &CompareModel::expDropped, this, &MainWindow::compareExpDropped);
    // updateCompareData tells the pages apart by sender(), so it has to be reached through these
    // connections; called directly, it would match no page and do nothing.
    for (ExpListWidgetBase *page :
         { static_cast<ExpListWidgetBase *>(m_expList), static_cast<ExpListWidgetBase *>(m_expLast),
           static_cast<ExpListWidgetBase *>(m_expRecv) })
        connect(page, &ExpListWidgetBase::dataChanged, this, &MainWindow::updateCompareData);
    // The signal reports only later changes, so the badge is drawn once for the count the
    // selection has now.
    compareNumRowsChanged();
}

void MainWindow::buildTrackerPage()
{
    m_trackerCardList = new CardListWidget(false, this);
    m_trackerCardList->setObjectName(QStringLiteral("TrackerCardList"));
    m_trackerCardList->setMinimumWidth(200);
    connect(m_trackerCardList->cardsTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::currentTrackerCardsRowChanged);
    connect(m_trackerCardList, &CardListWidget::onUpdateCardList, this, &MainWindow::updateScanActions);
    // The row slot connected above uses m_tracker without a null check, so no card may become
    // current before this line.
    m_tracker = new TrackerWidget(this);
    m_trackerSplitter = new QSplitter(this);
    m_trackerSplitter->setObjectName(QStringLiteral("TrackerSplitter"));
    m_trackerSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_trackerSplitter->addWidget(m_trackerCardList);
    m_trackerSplitter->addWidget(m_tracker);
    m_trackerSplitter->setSizes({ 200, 1000 });
    const QByteArray state
        = AppConfig::instance()->value(QStringLiteral("main/trackerSplitter")).toByteArray();
    // An empty value means no layout was stored, and the 200 to 1000 split stays. The state is
    // restored after both widgets are added, so that its sizes have widgets to apply to.
    if (!state.isEmpty())
        m_trackerSplitter->restoreState(state);
    decorateSplitter(m_trackerSplitter);
    m_ui->TrackerLayout->addWidget(m_trackerSplitter);
}

// Goes by the checked action, not the page on show. The result is null when none of the three list
// actions is checked, so callers must test it.
ExpListView *MainWindow::checkedListView() const
{
    if (m_ui->actionDatabase->isChecked())
        return m_expListView;
    if (m_ui->actionRecent->isChecked())
        return m_expLastView;
    if (m_ui->actionReceived->isChecked())
        return m_expRecvView;
    return nullptr;
}

void MainWindow::compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                                QVector<QSharedPointer<ExpItem>> expitems)
{
    if (expitems.isEmpty())
        return;
    Compare *selection = Compare::instance();
    for (const QSharedPointer<ExpItem> &scan : qAsConst(expitems)) {
        // Starts again from citem for each scan, so that the person of one recent or received scan
        // is not carried over to the next.
        QSharedPointer<CardItem> card = citem;
        // A recent or received scan carries its own person.
        if (auto withPerson = scan.dynamicCast<LastExpItem>()) {
            // A new card is filled because citem is a shared pointer: filling it in place would
            // overwrite the caller's card.
            card = QSharedPointer<CardItem>::create();
            withPerson->fillCard(card);
        }
        selection->addToCompare(card, scan);
    }
    // Judged after the loop, so the scans just added count: if 3 were chosen and all 3 are now in
    // the selection, the action is disabled.
    if (action)
        action->setEnabled(Compare::enableCompare(expitems)
                           && !selection->allExperimentsExistsInCompare(expitems));
    // The add button in the comparison panel follows the action; with no action it is disabled.
    if (ExpListView *view = checkedListView())
        if (auto *panel = qobject_cast<CompareListWindow *>(view->comparePanel()))
            panel->enableAddButton(action ? action->isEnabled() : false);
}

void MainWindow::updateCompareData()
{
    Compare *selection = Compare::instance();
    QObject *from = sender();
    if (from == m_expList) {
        QSharedPointer<CardItem> card = currentDatabaseCard();
        // Scans of the database list are stored under the current card, so without one there is no
        // person to update them with.
        if (!card)
            return;
        const auto scans = m_expList->model->getAll();
        for (const QSharedPointer<BaseItem> &item : scans)
            if (auto scan = item.dynamicCast<ExpItem>())
                selection->updateInCompare(card, scan);
    } else if (from == m_expLast || from == m_expRecv) {
        // The cast down from QObject is valid because the sender was just compared with these two
        // pages.
        auto *page = static_cast<ExpListWidgetBase *>(from);
        const auto scans = page->model->getAll();
        for (const QSharedPointer<BaseItem> &item : scans) {
            auto scan = item.dynamicCast<LastExpItem>();
            if (!scan)
                continue;
            auto card = QSharedPointer<CardItem>::create();
            scan->fillCard(card);
            selection->updateInCompare(card, scan);
        }
    }
}

namespace {

// The comparison window's tabs as the settings run reads and reloads them.
class CompareWindowTabs : public TabbedResultWindow
{
public:
    // The pointer is borrowed: the window belongs to Qt's parent tree, and this object must not
    // outlive it.
    explicit CompareWindowTabs(CompareWindow *window)
        : m_window(window)
    {
    }

    QList<TabActionInfo> tabActions() const override
    {
        return tabActionInfos(m_window->tabActions());
    }
    void reloadTabs() override { m_window->reloadTabs(); }
    void updateChakrasView() override { m_window->updateChakrasView(); }

private:
    CompareWindow *m_window;
};

} // namespace

// The window and its tabs object are made together, so m_compareTabs is set whenever
// m_compareWindow is.
CompareWindow *MainWindow::getCompareWindow()
{
    if (!m_compareWindow) {
        m_compareWindow = new CompareWindow(this);
        connect(m_compareWindow, &CompareWindow::backClicked, this, &MainWindow::backCompareClicked);
        m_ui->CompareLayout->addWidget(m_compareWindow);
        m_compareTabs = std::make_unique<CompareWindowTabs>(m_compareWindow);
    }
    return m_compareWindow;
}

TabbedResultWindow *MainWindow::compareWindowTabs()
{
    // Called for its side effect: without it m_compareTabs would still be null if nothing had been
    // compared yet. The caller gets a pointer that this window keeps owning.
    getCompareWindow();
    return m_compareTabs.get();
}

void MainWindow::compare(int exptype)
{
    CompareWindow *window = getCompareWindow();
    // Read before the switch; afterwards currentPage() would be ComparePage and the back button
    // would lead nowhere.
    m_savedPage = currentPage();
    showPage(ComparePage);
    // Hidden until backCompareClicked shows it again together with the saved page.
    m_ui->toolBar->hide();
    window->compare(exptype);
}

void MainWindow::backCompareClicked()
{
    showPage(m_savedPage);
    m_ui->toolBar->show();
}

void MainWindow::on_actionCompare_triggered()
{
    const bool listPage = m_ui->actionDatabase->isChecked() || m_ui->actionRecent->isChecked()
        || m_ui->actionReceived->isChecked();
    const bool show = m_ui->actionCompare->isChecked();
    // Only showing needs a list page. With the upload action checked, for example, unchecking
    // Compare still hides the panels, while checking it changes nothing here.
    if (!listPage && show)
        return;
    // All three views are switched, not just the visible one, so the panel stays the same when the
    // user moves between lists.
    for (ExpListView *view : { m_expListView, m_expLastView, m_expRecvView })
        view->showCompare(show);
}

// Takes the count from the model instead of a signal argument, so wireComparison and
// updateCounterIcons can call it directly to redraw the badge.
void MainWindow::compareNumRowsChanged()
{
    setOnOffIconCounter(m_ui->actionCompare, QStringLiteral(":/images/icons/scale-balance.svg"),
                        toolBarIconSize(), Compare::instance()->model()->rowCount(), true, false);
}

// The id does not say which list the scan came from, so all three pages are told.
void MainWindow::compareRowsRemoved(int id)
{
    for (ExpListWidgetBase *page :
         { static_cast<ExpListWidgetBase *>(m_expList), static_cast<ExpListWidgetBase *>(m_expLast),
           static_cast<ExpListWidgetBase *>(m_expRecv) })
        page->refreshSelectedCompareRow(id);
}

void MainWindow::compareExpDropped(QVector<int> idlist)
{
    // The checked page adds its own selected scans. A drag payload may come from any program with
    // any ids: a drop (an id list; the add buttons send none) counts only when it carries a scan
    // that the page's list holds.
    const auto holdsDropped = [&idlist](const ExpListWidgetBase *page) {
        if (idlist.isEmpty())
            return true;
        if (!page->model)
            return false;
        QSet<int> held;
        for (const QSharedPointer<BaseItem> &item : page->model->getAll())
            held.insert(item->id());
        // One match is enough: with 7 in the list, a drop of {7, 99} passes and {99} does not. A
        // negative id never counts, even if an item in the list has it.
        return std::any_of(idlist.cbegin(), idlist.cend(),
                           [&held](int id) { return id >= 0 && held.contains(id); });
    };
    if (m_ui->actionDatabase->isChecked()) {
        if (holdsDropped(m_expList))
            m_expList->onCompareClicked();
    } else if (m_ui->actionRecent->isChecked()) {
        if (holdsDropped(m_expLast))
            m_expLast->onCompareClicked();
    } else if (m_ui->actionReceived->isChecked()) {
        if (holdsDropped(m_expRecv))
            m_expRecv->onCompareClicked();
    }
}

// When no row is current the index is invalid and its row is -1. If no card is found, the tracker
// gets an empty one, so setCard is never handed a null pointer from here.
void MainWindow::currentTrackerCardsRowChanged(const QModelIndex &current, const QModelIndex &)
{
    auto card = m_trackerCardList->cardsModel->getItemByRow(current.row()).dynamicCast<CardItem>();
    if (!card)
        card = QSharedPointer<CardItem>::create();
    m_tracker->setCard(card);
}
