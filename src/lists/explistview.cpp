#include "explistview.h"

#include "appconfig.h"
#include "cardlisthost.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "compare.h"
#include "comparelistwindow.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "downloadsource.h"
#include "explastmodel.h"
#include "explistcontainer.h"
#include "explistmodel.h"
#include "explistwidgetbase.h"
#include "exprecvmodel.h"
#include "expwindow.h"
#include "jsonmodel.h"
#include "jsontablewidget.h"
#include "lastexpitem.h"
#include "overlaywidget.h"
#include "utilsgui.h"
#include "viewexpwidget.h"

#include <QAction>
#include <QResizeEvent>

ExpListView::ExpListView(ExpListWidgetBase *list, QWidget *mainWindow, const QString &settingsKey,
                         int listWidth, QWidget *parent)
    : QSplitter(parent)
    , m_settingsKey(settingsKey)
    , m_list(list)
    , m_mainWindow(mainWindow)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    if (DownloadSource *downloads
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)) {
        connect(downloads, &DownloadSource::started, this, &ExpListView::expdownloadstarted);
        connect(downloads, &DownloadSource::downloading, this, &ExpListView::expdownloading);
        connect(downloads, &DownloadSource::finished, this, &ExpListView::expdownloadfinished);
    }
    ExpListContainer *container = m_list->container;
    connect(container->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ExpListView::currentExpRowChanged);
    connect(container->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ExpListView::expSelectionChanged);
    connect(container->tableWidget(), &JSONTableWidget::onUpdateList, this,
            &ExpListView::updateCompareAction);
    // A note saved reaches the scan already open, whichever list it was saved on and however the
    // answers came in: the viewer keeps a file it shows and would give its export, its properties
    // and its save the note it was opened with. The rows of a reading are as the server holds
    // them, and an edit's as it stored it; after the other answers a row may still hold a note
    // the server refused.
    connect(container->model(), &JSONModel::endLoading, this,
            [this](bool isError, const QString &, JSONRequest::JSONRequestType type) {
                const bool rowsAsStored = type == JSONRequest::List || type == JSONRequest::ListAppend
                    || type == JSONRequest::Find || type == JSONRequest::Edit;
                if (!isError && rowsAsStored)
                    showCurrentNote();
            });

    m_viewer = new ViewExpWidget(this);
    connect(m_viewer, &ViewExpWidget::expDataChanged, this, &ExpListView::onexpDataChanged);
    addWidget(m_list);
    addWidget(m_viewer);

    // Watched before the overlay watches it: of two filters the later one runs first, so the
    // overlay has raised itself over a new child of the viewer before the panel goes over it.
    m_viewer->installEventFilter(this);
    m_comparePanel = new CompareListWindow(m_viewer);
    m_comparePanel->move(0, 0);
    m_comparePanel->hide();
    resizeCompare();

    m_overlay = new OverlayWidget(m_viewer);
    m_overlay->hide();
    m_overlay->setMouseEvents(true);
    connect(m_overlay, &OverlayWidget::clicked, this, &ExpListView::closeCompare);
    // Scans leaving the comparison (removed, "Clear all") can be added again.
    connect(Compare::instance(), &Compare::numRowsChanged, this, &ExpListView::updateCompareAction);

    setSizes({ listWidth, 1000 });
    restoreState(AppConfig::instance()->value(m_settingsKey).toByteArray());
    decorateSplitter(this);
}

ExpListView::~ExpListView()
{
    AppConfig::instance()->setValue(m_settingsKey, saveState());
}

QSize ExpListView::compareSize(const QSize &viewSize)
{
    return { qMin(viewSize.width(), 500), viewSize.height() };
}

void ExpListView::resizeCompare()
{
    m_comparePanel->resize(compareSize(size()));
    placeCompare();
}

void ExpListView::placeCompare()
{
    // Beside the list: at the viewer's left edge, at its right edge where the list stands on the
    // right (right-to-left).
    const bool mirrored = m_viewer->layoutDirection() == Qt::RightToLeft;
    m_comparePanel->move(mirrored ? m_viewer->width() - m_comparePanel->width() : 0, 0);
}

bool ExpListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewer && m_comparePanel) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // The overlay goes over every newcomer; the panel stays over the overlay.
            m_comparePanel->raise();
            break;
        case QEvent::Resize:
        case QEvent::LayoutDirectionChange:
            placeCompare();
            break;
        default:
            break;
        }
    }
    return QSplitter::eventFilter(watched, event);
}

void ExpListView::showCompare(bool compare)
{
    resizeCompare();
    m_overlay->setVisible(compare);
    m_comparePanel->setVisible(compare);
    m_comparePanel->raise();
}

void ExpListView::resizeEvent(QResizeEvent *event)
{
    if (m_comparePanel) {
        m_comparePanel->resize(compareSize(event->size()));
        placeCompare();
    }
    QSplitter::resizeEvent(event);
}

void ExpListView::updateLoadingExpWithString(int id, const QString &text)
{
    if (id == m_list->container->view()->currentId())
        m_viewer->setLoadingProgress(text, tr("Loading..."));
}

void ExpListView::updateCompareAction()
{
    ExpListContainer *container = m_list->container;
    bool enabled = false;
    if (!container->isEmpty()) {
        const QVector<QSharedPointer<ExpItem>> selected = container->getSelectedExpList();
        enabled = Compare::enableCompare(selected)
            && !Compare::instance()->allExperimentsExistsInCompare(selected);
    }
    container->compareAction()->setEnabled(enabled);
    m_comparePanel->enableAddButton(enabled);
}

QSharedPointer<CardItem> ExpListView::cardFor(const QSharedPointer<ExpItem> &item) const
{
    auto card = QSharedPointer<CardItem>::create();
    ExpModel *model = m_list->container->model();
    if (qobject_cast<ExpListModel *>(model)) {
        // The main window's current card. With no current card in the card list (or no card
        // list) the viewer gets the empty card.
        const auto *host = dynamic_cast<const CardListHost *>(m_mainWindow);
        if (CardListWidget *cards = host ? host->cardList() : nullptr) {
            const int id = cards->cardsTable->currentId();
            if (const auto current = cards->cardsModel->getItem(id).dynamicCast<CardItem>())
                card->setValues(current->getValues());
        }
    } else if (qobject_cast<ExpLastModel *>(model) || qobject_cast<ExpRecvModel *>(model)) {
        if (auto scan = item.dynamicCast<LastExpItem>()) {
            card->setId(scan->cardid());
            card->setName(scan->name());
            card->setSex(scan->sex());
            card->setBirthday(scan->birthday());
        }
    }
    return card;
}

void ExpListView::showCurrentNote()
{
    ExpListContainer *container = m_list->container;
    const QModelIndex current = container->view()->currentIndex();
    if (!current.isValid())
        return;
    const auto item = container->model()->getItemByRow(current.row()).dynamicCast<ExpItem>();
    DataFile *document = m_viewer->document();
    if (item && document && document->expId() == item->id())
        document->setComments(item->comments());
}

void ExpListView::currentExpRowChanged(const QModelIndex &current, const QModelIndex &)
{
    ExpListContainer *container = m_list->container;
    container->compareAction()->setEnabled(false);
    m_comparePanel->enableAddButton(false);
    if (!current.isValid()) {
        m_viewer->setLoadingProgress(QString(), QString());
        return;
    }
    const auto item = container->model()->getItemByRow(current.row()).dynamicCast<ExpItem>();
    if (!item)
        return;
    const int id = item->id();
    ContentSourceManager *manager = ContentSourceManager::instance();
    DownloadSource *downloads = manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (downloads && downloads->exists(id)) {
        if (m_viewer->loadFile(manager->getExpFileName(id), cardFor(item), id, item->comments()))
            updateCompareAction();
        else
            updateLoadingExpWithString(id, tr("Error loading experiment file."));
        return;
    }
    manager->appendExpToDownloadQueue(id);
    updateLoadingExpWithString(id, QString());
}

void ExpListView::expSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    ContentSourceManager *manager = ContentSourceManager::instance();
    for (int id : m_list->container->view()->selectedIds())
        manager->appendExpToDownloadQueue(id);
    updateCompareAction();
}

void ExpListView::expdownloadstarted(int id)
{
    updateLoadingExpWithString(id, QString());
}

void ExpListView::expdownloading(int id, int percent)
{
    updateLoadingExpWithString(id, QString::number(percent) + QLatin1Char('%'));
}

void ExpListView::expdownloadfinished(int id, bool iserror, const QString &errorstring)
{
    if (iserror) {
        updateLoadingExpWithString(id, tr("Download failed: %1").arg(errorstring));
        return;
    }
    // A finished download of the current scan whose file fails the integrity check would
    // otherwise be queued again at once, and again after each attempt, for ever.
    DownloadSource *downloads
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (id == m_list->container->view()->currentId() && downloads && !downloads->exists(id)) {
        updateLoadingExpWithString(id, tr("Download failed: %1").arg(tr("The downloaded file is damaged.")));
        return;
    }
    currentExpRowChanged(m_list->container->view()->currentIndex(), QModelIndex());
}

void ExpListView::onexpDataChanged(ExpWindow *sender)
{
    if (!sender)
        return;
    const QString data = sender->getUpdatedDataToServer();
    if (data.isEmpty())
        return;
    m_viewer->save();
    m_list->container->updateExpData(data);
}
