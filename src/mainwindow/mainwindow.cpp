#include "mainwindow.h"

#include "accountwindows.h"
#include "appconfig.h"
#include "appengine.h"
#include "appenginewidgets.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "compare.h"
#include "comparelistwindow.h"
#include "comparewindow.h"
#include "debuginfoactions.h"
#include "dialogseam.h"
#include "drawingutils.h"
#include "expcutmimedata.h"
#include "explastwidget.h"
#include "explistcontainer.h"
#include "explistmodel.h"
#include "explistview.h"
#include "explistwidget.h"
#include "exprecvwidget.h"
#include "feedreader.h"
#include "feedwindow.h"
#include "jsontableview.h"
#include "labeljsonmodel.h"
#include "lastexpitem.h"
#include "newexpwidget.h"
#include "outsidetext.h"
#include "singleexperimentwindow.h"
#include "toolbarlook.h"
#include "trackerwidget.h"
#include "ui_mainwindow.h"
#include "uploadwidget.h"
#include "userdata.h"
#include "utilsgui.h"
#include "videolistwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>

static void initMainWindowResourcesOutsideNamespace()
{
    // Q_INIT_RESOURCE must stand outside any namespace.
    Q_INIT_RESOURCE(mainwindowicons);
}

MainWindowPages MainWindow::defaultPages()
{
    MainWindowPages pages;
    // A window of its own for each file; a file that does not load leaves none, only the message.
    pages.openScanFile
        = [](const QString &fileName) { return SingleExperimentWindow::openFile(fileName) != nullptr; };
    return pages;
}

MainWindow::MainWindow(QWidget *parent, MainWindowPages pages)
    : MainWindowBase(parent)
    , m_ui(std::make_unique<Ui_MainWindow>())
    , m_debugInfo(std::make_unique<DebugInfoActions>())
    , m_pages(std::move(pages))
{
    initMainWindowResourcesOutsideNamespace();
    // The account's windows are this one and those opened from it: they close at log-out.
    AccountWindows::add(this);
    if (!m_pages.openScanFile)
        m_pages.openScanFile = defaultPages().openScanFile;

    // Form, title, centring. The form connects the actions to their handlers by name.
    setRTL(this);
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("%1 %2 - %3")
                       .arg(QString::fromLatin1(AppEngine::ProductName),
                            QString::fromLatin1(AppEngine::Version), UserData::instance()->login()));
    centerWindowOnDesktop(this);

    // Ctrl+I works although the action is on no tool bar.
    addAction(m_ui->actionImportOldFiles);

    // The logo before the page actions.
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("LogoLabel"));
    showToolBarLogo(logo);
    logo->setScaledContents(true);
    logo->setFixedSize(103, 32);
    logo->setContentsMargins(4, 1, 4, 1);
    m_ui->toolBar->insertWidget(m_ui->actionDatabase, logo);

    // The page actions are exclusive; Compare is a toggle of its own.
    auto *pagesGroup = new QActionGroup(this);
    pagesGroup->setExclusive(true);
    for (QAction *action :
         { m_ui->actionDatabase, m_ui->actionRecent, m_ui->actionReceived, m_ui->actionUpload,
           m_ui->actionCalibration, m_ui->actionVideo, m_ui->actionTracker })
        pagesGroup->addAction(action);

    // The account menu.
    auto *accountMenu = new QMenu(this);
    accountMenu->setObjectName(QStringLiteral("AccountMenu"));
    accountMenu->addAction(m_ui->actionMy_Account);
    accountMenu->addSeparator();
    accountMenu->addAction(m_ui->actionSettings);
    accountMenu->addSeparator();
    accountMenu->addAction(m_ui->actionViewDebugInfo);
    accountMenu->addAction(m_ui->actionSaveDebugInfo);
    accountMenu->addSeparator();
    accountMenu->addAction(m_ui->actionTuneDevice);
    accountMenu->addSeparator();
    accountMenu->addAction(m_ui->actionLog_out);
    m_ui->actionAccount->setMenu(accountMenu);
    // The menu arrow is drawn in the button's lower right corner, where a long word under the icon
    // ends: the theme gives such a button room for it.
    if (QToolButton *button
        = addActionToToolBar(m_ui->toolBar, m_ui->actionAccount, QStringLiteral("menu_beside_word"),
                             Qt::ToolButtonTextUnderIcon))
        button->setPopupMode(QToolButton::InstantPopup);

    // Icon size.
    m_ui->toolBar->setIconSize(toolBarIconSize());

    buildDatabasePage();

    // The scan actions after a spacer, named by the account.
    addSpacerToToolBar(m_ui->toolBar, nullptr, 0);
    QAction *const scanActions[] = { m_ui->actionNewEnergyField, m_ui->actionNewParameters,
                                     m_ui->actionNewOneFingerScan, m_ui->actionNewEnv };
    for (QAction *action : scanActions)
        addActionToToolBar(m_ui->toolBar, action, QString(), Qt::ToolButtonTextUnderIcon);
    applyAccountScanNames();
    // In a narrow window the actions that do not fit are behind the extension button, made to stand out.
    markToolBarOverflow(m_ui->toolBar);

    // The database page splitter.
    m_databaseSplitter = new QSplitter(this);
    m_databaseSplitter->setObjectName(QStringLiteral("DatabaseSplitter"));
    m_databaseSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_databaseSplitter->addWidget(m_cardList);
    m_databaseSplitter->addWidget(m_expListView);
    m_databaseSplitter->setSizes({ 200, 1000 });
    const QByteArray cardsState
        = AppConfig::instance()->value(QStringLiteral("main/cardsSplitter")).toByteArray();
    if (!cardsState.isEmpty())
        m_databaseSplitter->restoreState(cardsState);
    decorateSplitter(m_databaseSplitter);
    m_ui->DatabaseLayout->addWidget(m_databaseSplitter);

    buildScanPages();
    wireComparison();
    buildTrackerPage();

    // A stored geometry wins over the centring.
    const QByteArray geometry = AppConfig::instance()->value(QStringLiteral("main/geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);

    // First loads (lists load once their tables know their height).
    m_cardList->cardsModel->refreshData();
    m_cardList->labelModel->refreshData();
    for (ExpListWidgetBase *page :
         { static_cast<ExpListWidgetBase *>(m_expList), static_cast<ExpListWidgetBase *>(m_expLast),
           static_cast<ExpListWidgetBase *>(m_expRecv) })
        page->container->labelModel()->refreshData();

    // Uploads of offline scans.
    m_upload = new UploadWidget(this);
    connect(m_upload, &UploadWidget::endUploading, this, &MainWindow::endUploading);
    connect(m_upload, &UploadWidget::uploadRemoved, this, &MainWindow::updateUploadButton);
    m_ui->UploadLayout->addWidget(m_upload);
    updateUploadButton();

    // A recording cut short by a crash goes to the server now.
    if (m_pages.uploadCrashCopy)
        m_pages.uploadCrashCopy(UserData::instance()->login());

    // Recorded videos.
    m_videos = new VideoListWindow(this);
    connect(m_videos, &VideoListWindow::videoRemoved, this, &MainWindow::onVideoRemoved);
    m_ui->VideosLayout->addWidget(m_videos);

    // Received badge; the received scans count as seen from now on.
    if (UserData::instance()->sentExperimentCount() > 0) {
        if (UserData::instance()->receivedExperimentsCount() > 0)
            setOnOffIconCounter(m_ui->actionReceived, QStringLiteral(":/images/icons/inbox-arrow-down.svg"),
                                toolBarIconSize(), UserData::instance()->receivedExperimentsCount(), true,
                                false);
        UserData::instance()->viewReceived();
    }

    // Start on the database page.
    connect(m_ui->MainStackedWidget, &QStackedWidget::currentChanged, this, &MainWindow::updateScanActions);
    m_ui->actionDatabase->setChecked(true);
    m_ui->MainStackedWidget->setCurrentIndex(DatabasePage);
    updateScanActions();

    // Update check, theme, news.
    startUpdateCheck();
    m_feedReader = new FeedReader(this);
    connect(m_feedReader, &FeedReader::newItemsChanged, this, &MainWindow::feedNewItemsChanged);
    m_feedWindow = new FeedWindow(m_feedReader, this);
    m_feedWindow->hide();
    feedNewItemsChanged();
}

MainWindow::~MainWindow() = default;

QSize MainWindow::toolBarIconSize() const
{
    return AppEngineWidgets::instance()->largeIcons() ? QSize(32, 32) : QSize(24, 24);
}

int MainWindow::currentPage() const
{
    return m_ui->MainStackedWidget->currentIndex();
}

void MainWindow::buildDatabasePage()
{
    // The card list.
    m_cardList = new CardListWidget(true, this);
    m_cardList->setObjectName(QStringLiteral("DatabaseCardList"));
    m_cardList->setMinimumWidth(130);
    m_cardList->cardsTable->enableDragAndDrop(true, QAbstractItemView::DropOnly);
    connect(m_cardList->cardsModel, &CardsJSONModel::dropped, this, &MainWindow::expDropped);
    connect(m_cardList->cardsTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::currentCardsRowChanged);
    connect(m_cardList, &CardListWidget::onUpdateCardList, this, &MainWindow::updateScanActions);

    // The current card's scans beside it.
    m_expList = new ExpListWidget(m_cardList, this);
    m_expList->setObjectName(QStringLiteral("DatabaseScanList"));
    // No fixed minimum: the list is as narrow as its table allows, which shows every row whole.
    m_expList->enableDragAndDrop(true, QAbstractItemView::DragOnly);
    connect(m_expList, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(m_expList, &ExpListWidgetBase::dataChanged, this, &MainWindow::expListChanged);
    connect(m_expList->container, &ExpListContainer::labelListChanged, this,
            &MainWindow::expListLabelListChanged);
    m_expListView = makeListView(m_expList, QStringLiteral("main/expListSplitter"), 220);
}

ExpListView *MainWindow::makeListView(ExpListWidgetBase *page, const QString &key, int width)
{
    auto *view = new ExpListView(page, this, key, width, this);
    CompareListWindow *panel = view->comparePanel();
    connect(panel, &CompareListWindow::compare, this, &MainWindow::compare);
    connect(panel, &CompareListWindow::addClicked, this, [this] { compareExpDropped({}); });
    connect(view, &ExpListView::closeCompare, m_ui->actionCompare, &QAction::trigger);
    return view;
}

void MainWindow::buildScanPages()
{
    // Recent scans.
    m_expLast = new ExpLastWidget(this);
    m_expLast->setObjectName(QStringLiteral("RecentScanList"));
    m_expLast->setMinimumWidth(170);
    m_expLast->table->setColumnWidth(1, 130);
    m_expLast->enableDragAndDrop(true, QAbstractItemView::DragOnly);
    connect(m_expLast, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(m_expLast, &ExpListWidgetBase::dataChanged, this, &MainWindow::expLastChanged);
    connect(m_expLast->container, &ExpListContainer::labelListChanged, this,
            &MainWindow::expLastLabelListChanged);
    connect(m_expLast, &ExpListWidgetBase::listChanged, this, &MainWindow::updateScanActions);
    connect(m_expLast, &ExpLastWidget::doubleClicked, this, &MainWindow::expListDoubleClicked);
    m_expLastView = makeListView(m_expLast, QStringLiteral("main/lastScansSplitter"), 320);
    keepListWidth(m_expLastView);
    m_ui->LastScansLayout->addWidget(m_expLastView);

    // Received scans.
    m_expRecv = new ExpRecvWidget(this);
    m_expRecv->setObjectName(QStringLiteral("ReceivedScanList"));
    m_expRecv->setMinimumWidth(170);
    m_expRecv->enableDragAndDrop(true, QAbstractItemView::DragOnly);
    connect(m_expRecv, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(m_expRecv, &ExpListWidgetBase::dataChanged, this, &MainWindow::expRecvChanged);
    connect(m_expRecv->container, &ExpListContainer::labelListChanged, this,
            &MainWindow::expRecvLabelListChanged);
    connect(m_expRecv, &ExpListWidgetBase::listChanged, this, &MainWindow::updateScanActions);
    connect(m_expRecv, &ExpRecvWidget::doubleClicked, this, &MainWindow::expListDoubleClicked);
    m_expRecvView = makeListView(m_expRecv, QStringLiteral("main/receivedScansSplitter"), 320);
    keepListWidth(m_expRecvView);
    m_ui->RecvScansLayout->addWidget(m_expRecvView);
}

void MainWindow::keepListWidth(ExpListView *view)
{
    // A row of these lists holds the person and the scan's date, time and length: the list keeps
    // the width it was given (or the user dragged it to) and the viewer beside it takes what the
    // window gains or loses. Shared out in proportion, a window of 1000 pixels left the list too
    // narrow for the time.
    view->setStretchFactor(0, 0);
    view->setStretchFactor(1, 1);
}

QSharedPointer<CardItem> MainWindow::currentDatabaseCard() const
{
    const int row = m_cardList->cardsTable->currentRow();
    if (row < 0)
        return {};
    return m_cardList->cardsModel->getItemByRow(row).dynamicCast<CardItem>();
}

void MainWindow::showPage(int page)
{
    m_ui->MainStackedWidget->setCurrentIndex(page);
}

void MainWindow::on_actionDatabase_triggered()
{
    showPage(DatabasePage);
}

void MainWindow::on_actionRecent_triggered()
{
    showPage(LastScansPage);
}

void MainWindow::on_actionReceived_triggered()
{
    showPage(ReceivedScansPage);
}

void MainWindow::on_actionUpload_triggered()
{
    showPage(UploadPage);
}

void MainWindow::on_actionVideo_triggered()
{
    m_videos->refresh();
    showPage(VideoPage);
}

void MainWindow::on_actionTracker_triggered()
{
    m_trackerCardList->cardsModel->refreshData();
    m_trackerCardList->labelModel->refreshData();
    showPage(TrackerPage);
}

void MainWindow::updateScanActions()
{
    JSONModel *model = nullptr;
    if (m_ui->actionDatabase->isChecked())
        model = m_cardList->cardsModel;
    else if (m_ui->actionRecent->isChecked())
        model = m_expLast->model;
    else if (m_ui->actionReceived->isChecked())
        model = m_expRecv->model;
    else if (m_ui->actionTracker->isChecked())
        model = m_trackerCardList ? m_trackerCardList->cardsModel : nullptr;
    // On a list page the scan actions stay visible and follow whether the list has rows.
    const bool listPage = m_ui->actionDatabase->isChecked() || m_ui->actionRecent->isChecked()
        || m_ui->actionReceived->isChecked() || m_ui->actionTracker->isChecked();
    const bool enabled = model && model->rowCount() > 0;
    for (QAction *action : { m_ui->actionNewEnergyField, m_ui->actionNewParameters,
                             m_ui->actionNewOneFingerScan, m_ui->actionNewEnv }) {
        action->setVisible(listPage);
        action->setEnabled(listPage && enabled);
    }
}

NewExpWidget *MainWindow::getExperimentWidget()
{
    if (!m_newExp) {
        // The page captures from the program's device controller.
        m_newExp = new NewExpWidget(false, this);
        connect(m_newExp, &NewExpWidget::expEnded, this, &MainWindow::expEnded);
        m_ui->NewExpLayout->addWidget(m_newExp);
    }
    return m_newExp;
}

void MainWindow::beginNewExperiment(ExperimentTypes::Type mode)
{
    if (mode != ExperimentTypes::CALIBRATION_SCAN) {
        // The page is made before the person is looked for, also when there is none.
        NewExpWidget *page = getExperimentWidget();
        int cardId = -1;
        QString name;
        int sex = 0;
        QDate birthday;
        auto fromCard = [&](CardListWidget *list) {
            const int row = list->cardsTable->currentRow();
            if (row < 0)
                return false;
            auto card = list->cardsModel->getItemByRow(row).dynamicCast<CardItem>();
            if (!card)
                return false;
            cardId = card->id();
            name = card->name();
            sex = card->sex();
            birthday = card->birthday();
            return true;
        };
        auto fromScan = [&](ExpListWidgetBase *scans) {
            const int row = scans->table->currentRow();
            if (row < 0)
                return false;
            auto scan = scans->model->getItemByRow(row).dynamicCast<LastExpItem>();
            if (!scan)
                return false;
            cardId = scan->cardid();
            name = scan->name();
            sex = scan->sex();
            birthday = scan->birthday();
            return true;
        };
        bool found = false;
        if (m_ui->actionDatabase->isChecked())
            found = fromCard(m_cardList);
        else if (m_ui->actionRecent->isChecked())
            found = fromScan(m_expLast);
        else if (m_ui->actionReceived->isChecked())
            found = fromScan(m_expRecv);
        else if (m_ui->actionTracker->isChecked())
            found = fromCard(m_trackerCardList);
        if (!found)
            return;
        page->setCardId(cardId);
        page->setUserName(name);
        page->setUserSex(sex);
        page->setUserBirthday(birthday);
    }
    getExperimentWidget()->beginNewExperiment(mode);
    showPage(NewExpPage);
    m_ui->toolBar->hide();
}

void MainWindow::on_actionNewEnergyField_triggered()
{
    beginNewExperiment(ExperimentTypes::FULL_SCAN);
}

void MainWindow::on_actionNewParameters_triggered()
{
    beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
}

void MainWindow::on_actionNewEnv_triggered()
{
    beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
}

void MainWindow::on_actionNewOneFingerScan_triggered()
{
    beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
}

void MainWindow::on_actionCalibration_triggered()
{
    beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
}

void MainWindow::expEnded(bool iscalc, bool cancel)
{
    if (!iscalc && !cancel)
        return;
    if (iscalc) {
        m_expList->table->refreshToFirstRow();
        m_expLast->refreshData();
        m_trackerCardList->cardsModel->refreshData();
    }
    m_ui->toolBar->show();
    if (m_ui->actionDatabase->isChecked()) {
        showPage(DatabasePage);
    } else if (m_ui->actionRecent->isChecked()) {
        showPage(LastScansPage);
    } else if (m_ui->actionReceived->isChecked()) {
        showPage(ReceivedScansPage);
    } else if (m_ui->actionTracker->isChecked()) {
        m_trackerCardList->cardsModel->refreshData();
        m_trackerCardList->labelModel->refreshData();
        showPage(TrackerPage);
    } else {
        m_ui->actionDatabase->setChecked(true);
        showPage(DatabasePage);
    }
    updateUploadButton();
}

void MainWindow::expListChanged()
{
    m_expLast->refreshData();
    m_expRecv->refreshData();
}

void MainWindow::expLastChanged()
{
    m_expList->refreshData();
    m_expRecv->refreshData();
    updateScanActions();
}

void MainWindow::expRecvChanged()
{
    m_expLast->refreshData();
    m_expList->refreshData();
    updateScanActions();
}

void MainWindow::expListLabelListChanged()
{
    m_expLast->container->labelModel()->refreshData();
    m_expRecv->container->labelModel()->refreshData();
}

void MainWindow::expLastLabelListChanged()
{
    m_expList->container->labelModel()->refreshData();
    m_expRecv->container->labelModel()->refreshData();
}

void MainWindow::expRecvLabelListChanged()
{
    m_expList->container->labelModel()->refreshData();
    m_expLast->container->labelModel()->refreshData();
}

void MainWindow::onVideoRemoved()
{
    m_expLast->refreshData();
    m_expList->refreshData();
}

void MainWindow::expDropped(int expid, int destcardid)
{
    // A drag payload may come from any program: only a scan the database list holds is moved, or
    // one of this program's own Cut, which a paste names after choosing the card has reloaded the
    // list with that card's scans.
    if (!m_expList->model || (!m_expList->model->itemExists(expid) && !ExpCutMimeData::clipboardHolds(expid)))
        return;
    m_expList->moveExperiment(expid, destcardid);
}

void MainWindow::currentCardsRowChanged(const QModelIndex &current, const QModelIndex &)
{
    if (auto *model = qobject_cast<ExpListModel *>(m_expList->model))
        model->setCardId(m_cardList->cardsModel->getIdByRow(current.row()));
}

void MainWindow::expListDoubleClicked(QSharedPointer<ExpItem> item)
{
    auto scan = item.dynamicCast<LastExpItem>();
    if (!scan)
        return;
    m_cardList->findCard(scan->cardid());
    m_ui->actionDatabase->trigger();
}

void MainWindow::endUploading()
{
    m_cardList->cardsModel->refreshData();
    m_expLast->refreshData();
    updateUploadButton();
}

void MainWindow::updateUploadButton()
{
    if (m_upload->isAnyUploadsCanBe()) {
        m_ui->actionUpload->setVisible(true);
        setOnOffIconCounter(m_ui->actionUpload, QStringLiteral(":/images/icons/cloud-upload.svg"),
                            toolBarIconSize(), m_upload->getNumUploads(), true, false);
        return;
    }
    if (m_ui->actionUpload->isVisible() && m_ui->actionUpload->isChecked()) {
        m_ui->actionDatabase->setChecked(true);
        showPage(DatabasePage);
    }
    m_ui->actionUpload->setVisible(false);
}

void MainWindow::handleMessage(const QString &message)
{
    const QString file = fileToOpen(message);
    if (!file.isEmpty())
        openScanFile(file);
    emit needToShow();
}

void MainWindow::openScanFile(const QString &fileName)
{
    if (m_pages.openScanFile)
        m_pages.openScanFile(fileName);
}

void MainWindow::on_actionExpOpen_triggered()
{
    const QString product = QString::fromLatin1(AppEngine::ProductName);
    const QString file = getOpenFileName(this, tr("Open File..."), QString(),
                                         tr("%1 files (*.kvx);;All Files (*)").arg(product));
    if (!file.isEmpty())
        openScanFile(file);
}

void MainWindow::on_actionImportOldFiles_triggered()
{
    if (currentPage() == NewExpPage && m_newExp)
        m_newExp->processImportEvent();
}

bool MainWindow::canCloseOrPrompt()
{
    QString text;
    if (m_newExp && m_newExp->isExpStarted())
        text = tr("Please stop the experiment.");
    else if (m_upload && m_upload->isSubmitting())
        text = tr("Can't close while uploading.");
    else if (isSendingScans())
        text = tr("Can't close while experiments are being sent.");
    if (text.isEmpty())
        return false;
    DialogSeam::information(this, windowTitle(), text);
    return true;
}

void MainWindow::on_actionLog_out_triggered()
{
    // Logging out destroys the window and its pages: the same guard as closing it.
    if (canCloseOrPrompt())
        return;
    // The account's other windows go first; one whose user keeps its unsaved work keeps the
    // account signed in.
    if (!AccountWindows::closeAll(this))
        return;
    QCoreApplication::exit(LogoutResult);
}

bool MainWindow::isSendingScans() const
{
    // A send waits for the server inside the page; ending the loop under it would drop the rest
    // of the selection.
    for (const ExpListWidgetBase *page : { static_cast<const ExpListWidgetBase *>(m_expList),
                                           static_cast<const ExpListWidgetBase *>(m_expLast),
                                           static_cast<const ExpListWidgetBase *>(m_expRecv) }) {
        if (page && page->container && page->container->isSending())
            return true;
    }
    return false;
}

void MainWindow::applyAccountScanNames()
{
    const struct
    {
        QAction *action;
        const char *option;
    } scanActions[] = { { m_ui->actionNewEnergyField, "full_scan_name" },
                        { m_ui->actionNewParameters, "stress_test_name" },
                        { m_ui->actionNewOneFingerScan, "one_finger_name" },
                        { m_ui->actionNewEnv, "environment_name" } };
    for (const auto &scan : scanActions) {
        // The account names its scan kinds (the edition's names unless its server sends others);
        // a name it leaves empty leaves the button with its icon alone.
        const QString text
            = UserData::instance()->getTranslated(QStringLiteral("scan"), QString::fromLatin1(scan.option));
        scan.action->setText(text);
        scan.action->setToolTip(plainForAutoText(text)); // the account's name, plain text
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    MainWindowBase::changeEvent(event);
    // The pages and their widgets get the same event and retranslate themselves; the scan
    // actions keep the names the account gives them.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        applyAccountScanNames();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The account's other windows go first, as at log-out: a script's unsaved text is asked
    // about, not lost with the program.
    if (canCloseOrPrompt() || !AccountWindows::closeAll(this)) {
        event->ignore();
        return;
    }
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("main/geometry"), saveGeometry());
    config->setValue(QStringLiteral("main/cardsSplitter"), m_databaseSplitter->saveState());
    config->setValue(QStringLiteral("main/trackerSplitter"), m_trackerSplitter->saveState());
    event->accept();
    QCoreApplication::quit();
}
