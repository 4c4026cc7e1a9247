// The scan list view over the stand-in server: a current scan that is not cached is downloaded
// with its progress on the viewer's loading page and then opened in its result window, a scan
// already shown is not loaded again, failures show their texts, changed result data goes back
// to the server, and the splitter and compare panel keep their geometry. The compare panel stays
// over the overlay when a scan opens under it, opens beside the list in either direction, and its
// add button follows the selection and the comparison. The view makes its panel and overlay
// itself, and a card's scans are shown with the main window's current card.

#include "accountstore.h"
#include "appconfig.h"
#include "cardlisthost.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "clientsession.h"
#include "compare.h"
#include "comparelistwindow.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "debuglogger.h"
#include "downloadsource.h"
#include "explistcontainer.h"
#include "explistmodel.h"
#include "explistview.h"
#include "explistwidget.h"
#include "expwindow.h"
#include "expwindowfactory.h"
#include "jsontablewidget.h"
#include "listmodeltester.h"
#include "networkmanager.h"
#include "outsidetext.h"
#include "overlaywidget.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "smalltexteditorwidget.h"
#include "viewexpwidget.h"

#include <QAction>
#include <QDir>
#include <QToolButton>
#include <QtTest>

#define SETTLE(model) QTRY_VERIFY_WITH_TIMEOUT(!(model).isBusy() && (model).queuedCount() == 0, 30000)

namespace {

// A result window whose changed data is fixed, so the way back to the server can be watched.
class ChangingWindow : public ExpWindow
{
public:
    QString getUpdatedDataToServer() const override { return QStringLiteral("{\"zones\":[1,2]}"); }
};

class ChangingFactory : public ExpWindowFactory
{
public:
    ExpWindow *create(ExperimentTypes::Type) const override { return new ChangingWindow; }
};

// No result window for any kind: every cached file fails to open.
class NoWindowFactory : public ExpWindowFactory
{
public:
    ExpWindow *create(ExperimentTypes::Type) const override { return nullptr; }
};

// The scans of one card in a view, as the main window makes it; `mainWindow` stands for the main
// window the view asks for the database card list.
struct ScanPage
{
    ScanPage(int card, const QString &key, QWidget *mainWindow = nullptr)
    {
        auto *listPage = new ExpListWidget(nullptr);
        model = qobject_cast<ExpListModel *>(listPage->model);
        model->setNumLines(20);
        model->setCardId(card);
        view = listPage->table;
        table = listPage->tableWidget;
        container = listPage->container;
        listView = std::make_unique<ExpListView>(listPage, mainWindow, key, 220);
        listView->resize(900, 600);
    }
    ExpListModel *model = nullptr;
    JSONTableView *view = nullptr;
    JSONTableWidget *table = nullptr;
    ExpListContainer *container = nullptr;
    std::unique_ptr<ExpListView> listView;
};

// A main window with its database card list.
class CardWindow : public QWidget, public CardListHost
{
public:
    CardWindow() { cards->resize(300, 500); }
    CardListWidget *cardList() const override { return cards; }

    CardListWidget *cards = new CardListWidget(true, this);
};

} // namespace

class TestExpListView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compareSize_data();
    void compareSize();
    void splitterStateWinsOverWidths();
    void downloadsThenOpens();
    void progressAndFailures();
    void resultDataGoesToServer();
    void overlayClickClosesCompare();
    void panelStaysOverTheOverlay();
    void panelOpensBesideTheList_data();
    void panelOpensBesideTheList();
    void addButtonFollowsTheSelection();
    void madeWithItsPanelAndOverlay();
    void cardFromTheMainWindow_data();
    void cardFromTheMainWindow();
    void sameIdOnAnotherServer();
    void newerScanUnderACachedId();
    void scanMadeAfter2038();
    void downloadUnderWayAtServerSwitch();
    void savedNoteReachesEveryViewerOfTheScan();
    void noteSavedDuringAReloadReachesTheViewer();
    void refusedNoteReachesNoDocument();

private:
    RequestLog &requests() { return m_server.server().core().requests(); }
    // Types the note into the page's note box and clicks its save button, as the user does.
    static bool saveNote(ScanPage &page, const QString &note);
    // The scan's note as the stand-in stores it.
    QString storedNote();
    DownloadSource *downloads()
    {
        return ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    }

    // The view's scan shown and its document's person; false when it did not open.
    static bool showScan(ScanPage &page, int id, QString *person);
    // The id and card of the server's newest scan.
    static bool newestScan(ServerFixture &server, qint64 *scan, qint64 *card);
    void useServer(ServerFixture &server);
    // Starts a second server with one scan of "Other Person": both servers are new, so its id is
    // the first server's scan's.
    bool startWithTheSameScanId(ServerFixture &other, qint64 *scan, qint64 *card) const;

    ServerFixture m_server;
    QTemporaryDir m_home;
    qint64 m_card = 0;
    qint64 m_scan = 0;
};

void TestExpListView::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    // The full-scan window lives above this library: the plain frame stands in for it.
    ExpWindowFactory::defaultFactory()->registerWindow(ExperimentTypes::FULL_SCAN,
                                                       [](QWidget *) { return new ExpWindow; });
    connectClientToStandIn(m_server, m_home);
    QVERIFY(!m_server.computeFullScan(QStringLiteral("Viewed Person"), 1).isEmpty());
    QVERIFY(newestScan(m_server, &m_scan, &m_card));
    downloads()->clearCache();
}

void TestExpListView::compareSize_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("panel");
    QTest::newRow("wide") << QSize(900, 600) << QSize(500, 600);
    QTest::newRow("exactly 500") << QSize(500, 300) << QSize(500, 300);
    QTest::newRow("narrow") << QSize(460, 700) << QSize(460, 700);
}

void TestExpListView::compareSize()
{
    QFETCH(QSize, view);
    QFETCH(QSize, panel);
    QCOMPARE(ExpListView::compareSize(view), panel);

    ScanPage page(int(m_card), QStringLiteral("test/compareSplitter"));
    QWidget *compare = page.listView->comparePanel();
    page.listView->resize(view);
    page.listView->show();
    QTRY_COMPARE_WITH_TIMEOUT(compare->size(), panel, 30000);
    page.listView->showCompare(true);
    QVERIFY(compare->isVisible());
    QVERIFY(page.listView->overlay()->isVisible());
    page.listView->showCompare(false);
    QVERIFY(!compare->isVisible());
    QVERIFY(!page.listView->overlay()->isVisible());
}

void TestExpListView::splitterStateWinsOverWidths()
{
    const QString key = QStringLiteral("test/expListSplitter");
    AppConfig::instance()->setValue(key, QVariant());
    QList<int> stored;
    {
        ScanPage page(int(m_card), key);
        page.listView->show();
        QTRY_VERIFY_WITH_TIMEOUT(page.listView->sizes().first() > 0, 30000);
        page.listView->setSizes({ 400, 500 });
        stored = page.listView->sizes();
    }
    QVERIFY(!AppConfig::instance()->value(key).toByteArray().isEmpty());
    ScanPage again(int(m_card), key);
    again.listView->show();
    QTRY_COMPARE_WITH_TIMEOUT(again.listView->sizes(), stored, 30000);
}

void TestExpListView::downloadsThenOpens()
{
    downloads()->clearCache();
    ScanPage page(int(m_card), QStringLiteral("test/open"));
    ListModelTester tester(page.model);
    SETTLE(*page.model);
    QCOMPARE(page.model->rowCount(), 1);
    QSignalSpy progress(downloads(), &DownloadSource::downloading);

    page.view->setCurrentIndex(page.model->index(0, 0));
    ViewExpWidget *viewer = page.listView->viewer();
    QVERIFY(viewer->isLoadingShown() || viewer->shownWindow());
    QTRY_VERIFY_WITH_TIMEOUT(viewer->shownWindow() != nullptr, 30000);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(viewer->shownFileName(), ContentSourceManager::instance()->getExpFileName(int(m_scan)));
    QCOMPARE(viewer->document()->expId(), int(m_scan));
    // The file names the person it was taken of: that person is shown, not the card's.
    DataFile stored;
    QVERIFY(stored.load(viewer->shownFileName()));
    QCOMPARE(viewer->document()->userName(), QStringLiteral("Viewed Person"));
    QCOMPARE(viewer->document()->userBirthday(), stored.userBirthday());
    QCOMPARE(viewer->document()->comments(), page.model->getItemByRow(0)->property("comments").toString());
    QVERIFY(viewer->fullViewButton()->isEnabled());
    const int loads = viewer->loadCount();

    // Another scan's finished download re-runs the current row, which keeps the shown file.
    emit downloads()->finished(int(m_scan) + 1000, false, QString());
    QCOMPARE(viewer->loadCount(), loads);
    QVERIFY(viewer->shownWindow());

    // No current row: the empty loading page.
    page.view->setCurrentIndex(QModelIndex());
    QVERIFY(viewer->isLoadingShown());
    QCOMPARE(viewer->loadingText().trimmed(), QString());
}

void TestExpListView::progressAndFailures()
{
    // A scan whose download the server refuses.
    qint64 missing = 0;
    {
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("INSERT INTO scans(account, card, exptype, dt, length, comments, label, state) "
                             "VALUES(?, ?, 2, 1600000000, 60, 'no file', 0, 1)");
        st->bind(1, m_server.server().core().accounts().accountId(QStringLiteral("alice"))).bind(2, m_card);
        QVERIFY(st->exec());
        missing = db.lastInsertId();
    }
    ScanPage page(int(m_card), QStringLiteral("test/failures"));
    SETTLE(*page.model);
    QCOMPARE(page.model->rowCount(), 2);
    const int row = page.model->getRowById(int(missing));
    Fault broken;
    broken.httpStatus = 500;
    m_server.server().core().faults().setFault(QStringLiteral("expget"), broken);
    page.view->setCurrentIndex(page.model->index(row, 0));
    ViewExpWidget *viewer = page.listView->viewer();
    QTRY_VERIFY_WITH_TIMEOUT(viewer->loadingText().startsWith(QStringLiteral("Loading... Download failed: ")),
                             30000);
    QVERIFY(!downloads()->exists(int(missing)));
    // A download that ends well but leaves no valid file is not queued again for ever.
    emit downloads()->finished(int(missing), false, QString());
    QCOMPARE(viewer->loadingText(),
             QStringLiteral("Loading... Download failed: The downloaded file is damaged."));
    QVERIFY(!downloads()->queue().contains(int(missing)));
    QVERIFY(downloads()->currentId() != int(missing));
    m_server.server().core().faults().clear();

    emit downloads()->downloading(int(missing), 45);
    QCOMPARE(viewer->loadingText(), QStringLiteral("Loading... 45%"));
    emit downloads()->downloading(int(missing) + 1000, 12);
    QCOMPARE(viewer->loadingText(), QStringLiteral("Loading... 45%"));
    emit downloads()->started(int(missing));
    QCOMPARE(viewer->loadingText(), QStringLiteral("Loading... "));

    // A cached file that no result window can show.
    ScanPage other(int(m_card), QStringLiteral("test/failures2"));
    other.listView->viewer()->setWindowFactory(std::make_shared<NoWindowFactory>());
    SETTLE(*other.model);
    other.view->setCurrentIndex(other.model->index(other.model->getRowById(int(m_scan)), 0));
    QTRY_COMPARE_WITH_TIMEOUT(other.listView->viewer()->loadingText(),
                              QStringLiteral("Loading... Error loading experiment file."), 30000);
}

void TestExpListView::resultDataGoesToServer()
{
    ScanPage page(int(m_card), QStringLiteral("test/resultdata"));
    page.listView->viewer()->setWindowFactory(std::make_shared<ChangingFactory>());
    SETTLE(*page.model);
    page.view->setCurrentIndex(page.model->index(page.model->getRowById(int(m_scan)), 0));
    QTRY_VERIFY_WITH_TIMEOUT(page.listView->viewer()->shownWindow() != nullptr, 30000);
    requests().clear();
    emit page.listView->viewer()->shownWindow()->expDataChanged();
    SETTLE(*page.model);
    const auto edits = requests().calls(QStringLiteral("exp_editExp"));
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.first().value(QStringLiteral("expid")).toInt(), int(m_scan));
    QCOMPARE(edits.first().value(QStringLiteral("expdata")).toString(), QStringLiteral("{\"zones\":[1,2]}"));
}

void TestExpListView::overlayClickClosesCompare()
{
    ScanPage page(int(m_card), QStringLiteral("test/overlay"));
    page.listView->show();
    page.listView->showCompare(true);
    QSignalSpy closed(page.listView.get(), &ExpListView::closeCompare);
    QTest::mouseClick(page.listView->overlay(), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
}

// A click where the user sees the widget: routed by the window as the platform delivers it.
static QWidget *clickAt(QWidget *widget, const QPoint &pos)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, pos);
    QWidget *hit = window->childAt(at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return hit;
}

void TestExpListView::panelStaysOverTheOverlay()
{
    Compare::instance()->clear();
    // A second scan with a file on the card.
    QVERIFY(!m_server.computeFullScan(QStringLiteral("Second Person"), 0).isEmpty());
    qint64 second = 0;
    {
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT id FROM scans ORDER BY id DESC LIMIT 1");
        QVERIFY(st->next());
        second = st->integer(0);
        auto move = db.prepare("UPDATE scans SET card = ? WHERE id = ?");
        move->bind(1, m_card).bind(2, second);
        QVERIFY(move->exec());
    }
    ScanPage page(int(m_card), QStringLiteral("test/overlaystack"));
    CompareListWindow *panel = page.listView->comparePanel();
    page.listView->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.listView.get()));
    SETTLE(*page.model);
    page.listView->showCompare(true);
    auto *add = panel->findChild<QToolButton *>(QStringLiteral("AddButton"));
    QVERIFY(add);
    QSignalSpy closed(page.listView.get(), &ExpListView::closeCompare);
    QSignalSpy added(panel, &CompareListWindow::addClicked);

    // The user picks one scan, then another while the panel is open: the viewer opens each under
    // the panel.
    for (qint64 scan : { m_scan, second }) {
        const QModelIndex row = page.model->index(page.model->getRowById(int(scan)), 1); // the shown column
        QTest::mouseClick(page.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page.view->visualRect(row).center());
        QTRY_VERIFY_WITH_TIMEOUT(page.listView->viewer()->shownWindow() != nullptr
                                     && page.listView->viewer()->document()->expId() == int(scan),
                                 30000);
    }
    QVERIFY(panel->isVisible());
    QVERIFY(page.listView->overlay()->isVisible());
    QTRY_VERIFY(add->isEnabled());

    // A click on the panel's button presses the button; the panel stays open.
    QCOMPARE(clickAt(add, add->rect().center()), add);
    QCOMPARE(added.count(), 1);
    QCOMPARE(closed.count(), 0);
    // A click on the panel's background does not close it either.
    clickAt(panel, QPoint(panel->width() / 2, panel->height() - 5));
    QCOMPARE(closed.count(), 0);
    // Beside the panel the overlay closes it.
    const QPoint beside(panel->width() + 20, panel->height() / 2);
    QVERIFY(beside.x() < page.listView->viewer()->width());
    QCOMPARE(clickAt(page.listView->viewer(), beside), page.listView->overlay());
    QCOMPARE(closed.count(), 1);
}

void TestExpListView::panelOpensBesideTheList_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestExpListView::panelOpensBesideTheList()
{
    QFETCH(Qt::LayoutDirection, direction);
    ScanPage page(int(m_card), QStringLiteral("test/panelside"));
    CompareListWindow *panel = page.listView->comparePanel();
    page.listView->setLayoutDirection(direction);
    page.listView->resize(1200, 600);
    page.listView->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.listView.get()));
    page.listView->setSizes({ 300, 900 });
    page.listView->showCompare(true);
    ViewExpWidget *viewer = page.listView->viewer();
    QWidget *list = page.listView->widget(0);

    // The panel touches the viewer's edge on the side of the list, whichever side that is.
    const auto check = [&]() {
        const QRect shown(panel->mapTo(page.listView.get(), QPoint(0, 0)), panel->size());
        const QRect viewerRect = viewer->geometry();
        if (direction == Qt::RightToLeft) {
            QVERIFY(list->geometry().left() > viewerRect.right());
            QCOMPARE(shown.right(), viewerRect.right());
        } else {
            QVERIFY(list->geometry().right() < viewerRect.left());
            QCOMPARE(shown.left(), viewerRect.left());
        }
        QCOMPARE(shown.top(), 0);
    };
    check();
    QCOMPARE(panel->width(), 500);
    // It follows the splitter and the window.
    page.listView->setSizes({ 500, 700 });
    QTRY_VERIFY(viewer->width() < 800);
    check();
    page.listView->resize(1000, 500);
    QTRY_COMPARE(panel->height(), 500);
    check();
    const QString kept = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    QVERIFY(page.listView->grab().save(
        QDir(kept.isEmpty() ? m_home.path() : kept)
            .filePath(QStringLiteral("panel-%1.png").arg(direction == Qt::RightToLeft ? "rtl" : "ltr"))));
}

void TestExpListView::addButtonFollowsTheSelection()
{
    Compare::instance()->clear();
    ScanPage page(int(m_card), QStringLiteral("test/addbutton"));
    CompareListWindow *panel = page.listView->comparePanel();
    page.container->compareAction()->setVisible(true); // an invisible action reads as disabled
    // What the main window does with the panel's add button: the selection goes into the comparison.
    connect(panel, &CompareListWindow::addClicked, page.listView.get(), [&page] {
        for (const QSharedPointer<ExpItem> &scan : page.container->getSelectedExpList())
            Compare::instance()->addToCompare(QSharedPointer<CardItem>::create(), scan);
    });
    page.listView->show();
    SETTLE(*page.model);
    page.listView->showCompare(true);
    auto *add = panel->findChild<QToolButton *>(QStringLiteral("AddButton"));
    auto *clear = panel->findChild<QToolButton *>(QStringLiteral("ClearAllButton"));
    QVERIFY(add && clear);

    // A downloaded scan of a kind that can be compared can be added.
    const QModelIndex row = page.model->index(page.model->getRowById(int(m_scan)), 1); // the shown column
    QTest::mouseClick(page.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page.view->visualRect(row).center());
    QTRY_VERIFY_WITH_TIMEOUT(page.listView->viewer()->shownWindow() != nullptr, 30000);
    QTRY_VERIFY(add->isEnabled());
    // The list's compare action goes with the panel's add button.
    QVERIFY(page.container->compareAction()->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(Compare::instance()->model()->rowCount(), 1);
    // In the comparison: nothing more to add.
    QVERIFY(!add->isEnabled());
    QVERIFY(!page.container->compareAction()->isEnabled());

    // "Clear all" empties the comparison: the selected scan can be added again.
    QTRY_VERIFY(clear->isEnabled());
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(Compare::instance()->model()->rowCount(), 0);
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(Compare::instance()->model()->rowCount(), 1);

    // No selection: nothing to add.
    page.view->clearSelection();
    QVERIFY(!add->isEnabled());
    QVERIFY(!page.container->compareAction()->isEnabled());
    Compare::instance()->clear();
}

// What the view makes itself: the list page and the viewer side by side, the compare panel over
// the viewer (hidden, at its top left, at most 500 wide and as high as the view) and the overlay.
void TestExpListView::madeWithItsPanelAndOverlay()
{
    ScanPage page(int(m_card), QStringLiteral("test/made"));
    ExpListView *view = page.listView.get();
    QCOMPARE(view->count(), 2);
    QCOMPARE(view->widget(0), static_cast<QWidget *>(view->listPage()));
    QCOMPARE(view->listPage()->container, page.container);
    QCOMPARE(view->widget(1), static_cast<QWidget *>(view->viewer()));
    QCOMPARE(view->orientation(), Qt::Horizontal);
    QCOMPARE(view->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(view->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    CompareListWindow *panel = view->comparePanel();
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), view->viewer());
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->pos(), QPoint(0, 0));
    QCOMPARE(view->overlay()->parentWidget(), view->viewer());
    QVERIFY(view->overlay()->isHidden());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(panel->size(), ExpListView::compareSize(view->size()));
    QVERIFY(panel->isHidden());
    view->showCompare(true);
    QVERIFY(panel->isVisible() && view->overlay()->isVisible());
    view->showCompare(false);
    QVERIFY(panel->isHidden() && view->overlay()->isHidden());
}

void TestExpListView::cardFromTheMainWindow_data()
{
    QTest::addColumn<QString>("mainWindow");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("cardOfScan");
    QTest::newRow("the card list's current card") << "card list" << true << true;
    QTest::newRow("no current card") << "card list" << false << false;
    QTest::newRow("a window without a card list") << "plain" << true << false;
    QTest::newRow("no main window") << "none" << true << false;
}

// The scans of one card are shown with the main window's current card: the card that is current
// in its database card list.
void TestExpListView::cardFromTheMainWindow()
{
    QFETCH(QString, mainWindow);
    QFETCH(bool, current);
    QFETCH(bool, cardOfScan);
    CardWindow cardWindow;
    QWidget plain;
    QWidget *window = mainWindow == QLatin1String("card list") ? &cardWindow
        : mainWindow == QLatin1String("plain")                 ? &plain
                                                               : nullptr;
    CardListWidget *cards = cardWindow.cards;
    cardWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cardWindow));
    cards->cardsModel->refreshData();
    SETTLE(*cards->cardsModel);
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->getRowById(int(m_card)) >= 0, 30000);
    const int cardRow = cards->cardsModel->getRowById(int(m_card));
    if (current) {
        cards->cardsTable->selectRow(cardRow);
        QTRY_COMPARE(cards->cardsTable->currentId(), int(m_card));
    } else {
        cards->cardsTable->setCurrentIndex(QModelIndex());
        QCOMPARE(cards->cardsTable->currentId(), -1);
    }

    ScanPage page(int(m_card), QStringLiteral("test/card"), window);
    SETTLE(*page.model);
    page.view->setCurrentIndex(page.model->index(page.model->getRowById(int(m_scan)), 0));
    ViewExpWidget *viewer = page.listView->viewer();
    QTRY_VERIFY_WITH_TIMEOUT(viewer->shownWindow() != nullptr, 30000);
    QCOMPARE(viewer->document()->expId(), int(m_scan));
    QCOMPARE(viewer->document()->cardId(), cardOfScan ? int(m_card) : -1);
}

bool TestExpListView::newestScan(ServerFixture &server, qint64 *scan, qint64 *card)
{
    ServerDatabase &db = server.server().core().db();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare("SELECT id, card FROM scans ORDER BY id DESC LIMIT 1");
    if (!st->next())
        return false;
    *scan = st->integer(0);
    *card = st->integer(1);
    return true;
}

bool TestExpListView::showScan(ScanPage &page, int id, QString *person)
{
    page.view->setCurrentIndex(page.model->index(page.model->getRowById(id), 0));
    ViewExpWidget *viewer = page.listView->viewer();
    if (!QTest::qWaitFor([&] { return viewer->shownWindow() && viewer->document()->expId() == id; }, 30000))
        return false;
    *person = viewer->document()->userName();
    return true;
}

void TestExpListView::useServer(ServerFixture &server)
{
    AppConfig::instance()->setValue(QStringLiteral("server/address"), server.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
}

bool TestExpListView::startWithTheSameScanId(ServerFixture &other, qint64 *scan, qint64 *card) const
{
    return other.start() && !other.computeFullScan(QStringLiteral("Other Person"), 0).isEmpty()
        && newestScan(other, scan, card) && *scan == m_scan;
}

// Two servers used from one home give the same id to their own scans: each shows its own scan,
// never the other's file from the cache.
void TestExpListView::sameIdOnAnotherServer()
{
    ServerFixture other;
    qint64 otherScan = 0;
    qint64 otherCard = 0;
    QVERIFY(startWithTheSameScanId(other, &otherScan, &otherCard));

    QString person;
    {
        ScanPage page(int(m_card), QStringLiteral("test/firstserver"));
        SETTLE(*page.model);
        QVERIFY(showScan(page, int(m_scan), &person));
        QCOMPARE(person, QStringLiteral("Viewed Person"));
    }

    useServer(other);
    {
        QSignalSpy started(downloads(), &DownloadSource::started);
        ScanPage page(int(otherCard), QStringLiteral("test/secondserver"));
        SETTLE(*page.model);
        QCOMPARE(page.model->rowCount(), 1);
        const bool shown = showScan(page, int(otherScan), &person);
        useServer(m_server);
        QVERIFY(shown);
        QCOMPARE(person, QStringLiteral("Other Person"));
        QCOMPARE(started.count(), 1);
    }

    // Back at the first server, its scan again.
    ScanPage page(int(m_card), QStringLiteral("test/firstserver"));
    SETTLE(*page.model);
    QVERIFY(showScan(page, int(m_scan), &person));
    QCOMPARE(person, QStringLiteral("Viewed Person"));
}

// A cached file is shown only for the scan it was downloaded as: when the list names another
// scan under that id (its creation time differs, as on a server set up anew at the same address),
// the scan is downloaded again.
void TestExpListView::newerScanUnderACachedId()
{
    QString person;
    {
        ScanPage page(int(m_card), QStringLiteral("test/cached"));
        SETTLE(*page.model);
        QVERIFY(showScan(page, int(m_scan), &person));
    }
    auto moveScan = [&](int seconds) {
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("UPDATE scans SET dt = dt + ? WHERE id = ?");
        st->bind(1, seconds).bind(2, m_scan);
        return st->exec();
    };
    QSignalSpy started(downloads(), &DownloadSource::started);
    {
        // The same scan again: from the cache.
        ScanPage page(int(m_card), QStringLiteral("test/cached"));
        SETTLE(*page.model);
        QVERIFY(showScan(page, int(m_scan), &person));
        QCOMPARE(started.count(), 0);
    }
    QVERIFY(moveScan(3600));
    ScanPage page(int(m_card), QStringLiteral("test/cached"));
    SETTLE(*page.model);
    const bool shown = showScan(page, int(m_scan), &person);
    QVERIFY(moveScan(-3600));
    QVERIFY(shown);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().toInt(), int(m_scan));
}

// A scan made after 2038 (its time past 32 bits) is the list's scan: it downloads, shows and stays
// in the cache.
void TestExpListView::scanMadeAfter2038()
{
    const qint64 created = QDateTime(QDate(2039, 3, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    qint64 before = 0;
    auto setCreated = [&](qint64 value) {
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto old = db.prepare("SELECT dt FROM scans WHERE id = ?");
        old->bind(1, m_scan);
        if (!old->next())
            return false;
        before = old->integer(0);
        auto st = db.prepare("UPDATE scans SET dt = ? WHERE id = ?");
        st->bind(1, value).bind(2, m_scan);
        return st->exec();
    };
    QVERIFY(setCreated(created));
    const qint64 original = before;
    const auto restore = qScopeGuard([&] { setCreated(original); });
    QSignalSpy finished(downloads(), &DownloadSource::finished);
    ScanPage page(int(m_card), QStringLiteral("test/after2038"));
    SETTLE(*page.model);
    QString person;
    const bool shown = showScan(page, int(m_scan), &person);
    QVERIFY2(shown, qPrintable(page.listView->viewer()->loadingText()));
    QCOMPARE(person, QStringLiteral("Viewed Person"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(downloads()->exists(int(m_scan)));
    DataFile stored;
    QVERIFY(stored.load(ContentSourceManager::instance()->getExpFileName(int(m_scan))));
    QCOMPARE(stored.created().toSecsSinceEpoch(), created);
}

// A download of server A's scan is under way when the user logs out and picks another server,
// whose list names its own scan under the same id: that scan downloads and shows, with no word of
// the ended download on it.
void TestExpListView::downloadUnderWayAtServerSwitch()
{
    ServerFixture other;
    qint64 otherScan = 0;
    qint64 otherCard = 0;
    QVERIFY(startWithTheSameScanId(other, &otherScan, &otherCard));
    downloads()->clearCache();
    Fault slow;
    slow.delayMs = 3000;
    m_server.server().core().faults().setFault(QStringLiteral("expget"), slow);
    {
        ScanPage page(int(m_card), QStringLiteral("test/switch-a"));
        SETTLE(*page.model);
        QSignalSpy started(downloads(), &DownloadSource::started);
        page.view->setCurrentIndex(page.model->index(page.model->getRowById(int(m_scan)), 0));
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    } // log-out: the main window and its lists go, the download goes on
    useServer(other); // the login dialog's choice names server B
    QSignalSpy finished(downloads(), &DownloadSource::finished);
    ScanPage page(int(otherCard), QStringLiteral("test/switch-b"));
    SETTLE(*page.model);
    QString person;
    const bool shown = showScan(page, int(otherScan), &person);
    m_server.server().core().faults().clear();
    const QString text = page.listView->viewer()->loadingText();
    useServer(m_server);
    QVERIFY2(shown, qPrintable(QStringLiteral("server B's scan not shown; viewer: '%1'").arg(text)));
    QCOMPARE(person, QStringLiteral("Other Person"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toBool(), false);
}

bool TestExpListView::saveNote(ScanPage &page, const QString &note)
{
    auto *editor = page.container->findChild<SmallTextEditorWidget *>();
    auto *save = page.container->findChild<QToolButton *>(QStringLiteral("AddNoteToExperimentButton"));
    if (!editor || !save || !save->isEnabled())
        return false;
    editor->setText(note);
    QTest::mouseClick(save, Qt::LeftButton);
    return true;
}

QString TestExpListView::storedNote()
{
    ServerDatabase &db = m_server.server().core().db();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare("SELECT comments FROM scans WHERE id = ?");
    st->bind(1, m_scan);
    return st->next() ? noteToPlainText(st->text(0)) : QStringLiteral("(no scan)");
}

// The same scan open on two pages (the database and the recent scans): a note saved on one reaches
// the other page's open scan when that page's list is read again, as the main window has it read
// after a change, and its export and save give that note.
void TestExpListView::savedNoteReachesEveryViewerOfTheScan()
{
    ScanPage one(int(m_card), QStringLiteral("test/noteone"));
    ScanPage two(int(m_card), QStringLiteral("test/notetwo"));
    SETTLE(*one.model);
    SETTLE(*two.model);
    QString person;
    QVERIFY(showScan(one, int(m_scan), &person));
    QVERIFY(showScan(two, int(m_scan), &person));
    QVERIFY(saveNote(one, QStringLiteral("Saved on the first page")));
    SETTLE(*one.model);
    QCOMPARE(storedNote(), QStringLiteral("Saved on the first page"));
    QCOMPARE(noteToPlainText(one.listView->viewer()->document()->comments()), storedNote());
    two.model->refreshData();
    SETTLE(*two.model);
    QCOMPARE(noteToPlainText(two.listView->viewer()->document()->comments()), storedNote());
}

// A note saved while the list is being read again (a refresh, another page's change): the edit
// waits behind the reading, whose answer still holds the earlier note; the open scan ends with the
// note saved.
void TestExpListView::noteSavedDuringAReloadReachesTheViewer()
{
    ScanPage page(int(m_card), QStringLiteral("test/notereload"));
    SETTLE(*page.model);
    QString person;
    QVERIFY(showScan(page, int(m_scan), &person));
    page.model->refreshData();
    QVERIFY(page.model->isBusy());
    QVERIFY(saveNote(page, QStringLiteral("Saved while the list was read")));
    SETTLE(*page.model);
    QCOMPARE(storedNote(), QStringLiteral("Saved while the list was read"));
    QCOMPARE(noteToPlainText(page.listView->viewer()->document()->comments()), storedNote());
}

// A note the server refuses stays in the list's row (and the note box) for another try, but no
// open scan takes it: another change of the scan answered without a reading of the list leaves the
// document with the note the server holds.
void TestExpListView::refusedNoteReachesNoDocument()
{
    ScanPage page(int(m_card), QStringLiteral("test/refusednote"));
    SETTLE(*page.model);
    QString person;
    QVERIFY(showScan(page, int(m_scan), &person));
    const auto clearFaults = qScopeGuard([this] { m_server.server().core().faults().clear(); });
    Fault refused;
    refused.result = 7;
    m_server.server().core().faults().setFault(QStringLiteral("exp_editExp"), refused);
    QVERIFY(saveNote(page, QStringLiteral("Refused note")));
    SETTLE(*page.model);
    m_server.server().core().faults().clear();
    QCOMPARE(noteToPlainText(page.listView->viewer()->document()->comments()), storedNote());
    // The label taken off, which the server takes; the reading after it fails.
    Fault down;
    down.rpcError = -32000;
    m_server.server().core().faults().setFault(QStringLiteral("exp_getExpList"), down);
    page.model->setLabel(int(m_scan), 0);
    SETTLE(*page.model);
    QCOMPARE(noteToPlainText(page.listView->viewer()->document()->comments()), storedNote());
}

QTEST_MAIN(TestExpListView)
#include "tst_explistview.moc"
