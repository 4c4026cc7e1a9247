// The program as a user meets it, on the offscreen platform against the stand-in server: log in
// as the login dialog does, create a card, see the scans of that card, open one in the viewer,
// put two into the comparison, look at every page, run a full scan on the emulated device from
// the program's new-scan page and open its results, log out (the comparison is emptied) and log
// in again, then close the window. Before that, a recording left over by a crash is sent when the
// window is built. Log-out closes the windows opened from the account's scans (a script with
// unsaved text asks first), also those opened while the viewer is in full view, and waits for a send
// to another account; installing an update closes them first too.

#include "appconfig.h"
#include "appengine.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "appsession.h"
#include "calcscriptwindow.h"
#include "carditem.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "chakrasdynamicwindow.h"
#include "chakrawidget.h"
#include "compare.h"
#include "comparelistwindow.h"
#include "comparewindow.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "devicecontroller.h"
#include "deviceservices.h"
#include "downloadsource.h"
#include "energywindow.h"
#include "experimenttempfile.h"
#include "expitem.h"
#include "explastwidget.h"
#include "explistcontainer.h"
#include "explistview.h"
#include "explistwidget.h"
#include "expmodel.h"
#include "exprecvwidget.h"
#include "expwindow.h"
#include "faultinjector.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "jsedit.h"
#include "jsontableview.h"
#include "loginmanager.h"
#include "mainwindow.h"
#include "mainwindowadapters.h"
#include "networkmanager.h"
#include "newexpwidget.h"
#include "outsidetext.h"
#include "resultwindows.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "singleexperimentwindow.h"
#include "smalltexteditorwidget.h"
#include "ui_mainwindow.h"
#include "updater.h"
#include "updaterlauncher.h"
#include "userdata.h"
#include "viewexpwidget.h"
#include "viewfingerwindow.h"
#include "vorxhardwareemulator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// The top-level windows of one kind now on screen.
template<typename Window> QList<QPointer<Window>> visibleWindows()
{
    QList<QPointer<Window>> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            found.append(window);
    }
    return found;
}

// The rows of a table file written by the export, as an independent reader reads them.
QList<QStringList> readCsv(const QString &path)
{
    const QString script = QStringLiteral("import csv, json, sys\n"
                                          "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig'), "
                                          "delimiter=';'))\n"
                                          "print(json.dumps(rows))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
    QList<QStringList> rows;
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

} // namespace

class TestMainWindowSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void crashCopySentAtStart_data();
    void crashCopySentAtStart();
    void logInWorkLogOutAndBack();
    void settingsChakraChoiceStays();
    void settingsLeaveTheComparisonChakras();
    void logOutClosesTheAccountsWindows_data();
    void logOutClosesTheAccountsWindows();
    void logOutWaitsForASend();
    void fullViewWindowsAreTheAccounts_data();
    void fullViewWindowsAreTheAccounts();
    void updateClosesTheAccountsWindowsFirst_data();
    void updateClosesTheAccountsWindowsFirst();
    void savedNoteIsTheShownScansNote_data();
    void savedNoteIsTheShownScansNote();

private:
    // The two scans of initTestCase given to the card.
    void moveScansToCard(qint64 card);
    // The two scans of initTestCase moved to a new card, which the window's database page shows.
    void showScansOfNewCard(MainWindow *window, const QString &name);
    // Runs the settings dialog from the account menu as the user does: reads the chakra radios
    // into onlyCenters and simpleView, then clicks the given radios (none: nothing) and OK.
    void runSettings(MainWindow *window, bool &onlyCenters, bool &simpleView, const QStringList &radios = {});
    // The program's pages, the device being the emulator.
    static MainWindowPages programPages();
    QJsonArray scansOf(qint64 card);
    void firstVisit(MainWindow *window);
    void scanOnTheNewScanPage(MainWindow *window, int cardId);
    void secondVisit(MainWindow *window);
    void screenshot(MainWindow *window, const QString &name);
    bool logIn();
    // The note the stand-in holds for a scan.
    QString storedNote(qint64 scan);
    // A script window over both scans of the list, with text typed and not saved; null when it
    // did not open.
    QPointer<CalcScriptWindow> openScriptWithText(MainWindow *window, const QString &text);

    ServerFixture m_server;
    QList<qint64> m_scans;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
    // Pictures of what the test shows, for a developer to look at while it runs.
    QTemporaryDir m_pictures;
};

void TestMainWindowSession::initTestCase()
{
    AppEngine::init();
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    // Full scans open in the results window and fingers in their own windows, as in the program.
    installResultWindows();
    QVERIFY(m_server.start());
    {
        AppConfig config;
        config.load(getSettingsFileName());
        config.setValue(QStringLiteral("server/address"), m_server.base());
    }
    // The device chosen on this computer: the emulator.
    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QStringLiteral("Emulator"));
    AppEngineWidgets::instance();
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    m_dialogs = ScriptedDialogHandler::install();
    // Two calculated full scans; the test moves them to the card it creates.
    for (const QString &name : { QStringLiteral("First Scan"), QStringLiteral("Second Scan") })
        QVERIFY(!m_server.computeFullScan(name, 1).isEmpty());
    ServerDatabase &db = m_server.server().core().db();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare("SELECT id FROM scans ORDER BY id DESC LIMIT 2");
    while (st->next())
        m_scans.append(st->integer(0));
    QCOMPARE(m_scans.size(), 2);
}

MainWindowPages TestMainWindowSession::programPages()
{
    MainWindowPages pages = MainWindow::defaultPages();
    DeviceController::setTransportFactory(
        [] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
    installDeviceTuning(pages);
    installSettingsWindows(pages);
    installCrashCopyUpload(pages);
    return pages;
}

QJsonArray TestMainWindowSession::scansOf(qint64 card)
{
    const QJsonObject list
        = m_server.result(QStringLiteral("exp_getExpList"), { { QStringLiteral("cardid"), card } })
              .toObject();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it.value().isArray())
            return it.value().toArray();
    return {};
}

void TestMainWindowSession::crashCopySentAtStart_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("sent") << false;
    // Kept for the next start, which sends it.
    QTest::newRow("server refuses") << true;
}

void TestMainWindowSession::crashCopySentAtStart()
{
    QFETCH(bool, refused);
    QVERIFY(logIn());
    const qint64 card = m_server.addCard(QStringLiteral("Crash Person"), 1, QStringLiteral("1980-01-02"));
    QVERIFY(card > 0);
    QVERIFY(ExperimentTempFile::create(QStringLiteral("alice"), int(card), QStringLiteral("Crash Person"), 1,
                                       QDate(1980, 1, 2), QStringLiteral("CHIP42"),
                                       QDateTime::currentDateTimeUtc().addSecs(-600),
                                       ExperimentTypes::ENVIRONMENT_SCAN));
    for (const QString &record : { QStringLiteral("1773480413;5120;87.25"), QStringLiteral("lbl;0;Start"),
                                   QStringLiteral("1773480473;5200;88") })
        QVERIFY(ExperimentTempFile::append(record));
    if (refused) {
        Fault fault;
        fault.result = 1;
        m_server.server().core().faults().setFault(QStringLiteral("exp_uploadExperiment"), fault);
    }
    {
        MainWindow window(nullptr, programPages());
        QCOMPARE(QFile::exists(ExperimentTempFile::fileName()), refused);
    }
    m_server.server().core().faults().clear();
    if (refused) {
        QVERIFY(scansOf(card).isEmpty());
        MainWindow window(nullptr, programPages());
        QVERIFY(!QFile::exists(ExperimentTempFile::fileName()));
    }
    const QJsonArray scans = scansOf(card);
    QCOMPARE(scans.size(), 1);
    QCOMPARE(scans.first().toObject().value(QStringLiteral("exptype")).toInt(),
             int(ExperimentTypes::ENVIRONMENT_SCAN));
}

void TestMainWindowSession::screenshot(MainWindow *window, const QString &name)
{
    QTest::qWait(0);
    window->grab().save(m_pictures.filePath(QStringLiteral("mainwin-%1.png").arg(name)));
}

void TestMainWindowSession::firstVisit(MainWindow *window)
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Lumetra 6.1.3.88 - alice"));
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0, 30000);

    // A new card through the card dialog; the user then picks it in the list.
    (*m_dialogs)->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Erika Muster"));
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    cards->findChild<QAction *>(QStringLiteral("actionAddCard"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->findByProperty("name", QStringLiteral("Erika Muster")) >= 0,
                             30000);
    // The list goes to the new card and makes it current.
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0, 30000);
    const int cardId = cards->cardsModel->findByProperty("name", QStringLiteral("Erika Muster"));
    QVERIFY(cardId > 0);
    cards->findCard(cardId);
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsTable->currentRow() >= 0
                                 && cards->cardsModel->getIdByRow(cards->cardsTable->currentRow()) == cardId,
                             30000);
    QVERIFY(window->form()->actionNewEnergyField->isEnabled());

    // Its scans: the two calculated scans now belong to it.
    moveScansToCard(cardId);
    ExpListWidget *scans = window->expList();
    scans->refreshData();
    QTRY_COMPARE_WITH_TIMEOUT(scans->model->rowCount(), 2, 30000);

    // The first scan opens in the viewer once downloaded.
    scans->table->selectRow(0);
    ViewExpWidget *viewer = window->expListView()->viewer();
    QTRY_VERIFY_WITH_TIMEOUT(viewer->shownWindow() != nullptr, 60000);
    QCOMPARE(QString::fromLatin1(viewer->shownWindow()->metaObject()->className()),
             QStringLiteral("EnergyWindow"));
    QVERIFY(!viewer->isLoadingShown());
    QVERIFY(viewer->document());
    screenshot(window, QStringLiteral("database"));

    // The settings show the chakra view of the scan shown, here switched in the results window
    // to nervous centres in colour, and OK without a change keeps it.
    {
        auto *results = qobject_cast<EnergyWindow *>(viewer->shownWindow());
        QVERIFY(results);
        auto *chart = results->findChild<ChakraWidget *>();
        QVERIFY(chart);
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), false);
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/simpleview"), true);
        results->updateChakrasView();
        for (const char *name : { "ChakraOnlyCentersButton", "ChakraSimpleViewButton" }) {
            auto *button = results->findChild<QAbstractButton *>(QString::fromLatin1(name));
            QVERIFY(button);
            button->click();
        }
        QVERIFY(chart->onlyCenters());
        QVERIFY(!chart->simpleView());
        bool onlyCenters = false;
        bool simpleView = true;
        runSettings(window, onlyCenters, simpleView);
        QVERIFY(onlyCenters);
        QVERIFY(!simpleView);
        QVERIFY(chart->onlyCenters());
        QVERIFY(!chart->simpleView());
        QCOMPARE(AppConfig::instance()->value(QStringLiteral("chakrawidget/onlyCenters")).toBool(), true);
        QCOMPARE(AppConfig::instance()->value(QStringLiteral("chakrawidget/simpleview")).toBool(), false);
        // Back to the stored defaults through the dialog.
        runSettings(window, onlyCenters, simpleView,
                    { QStringLiteral("ChakrasRadio"), QStringLiteral("SimpleViewRadio") });
        QVERIFY(!chart->onlyCenters());
        QVERIFY(chart->simpleView());
    }

    // Both scans into the comparison through the panel's Add button.
    scans->table->selectAll();
    DownloadSource *downloads
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    for (qint64 scan : qAsConst(m_scans))
        QTRY_VERIFY_WITH_TIMEOUT(downloads->exists(int(scan)), 60000);
    window->form()->actionCompare->trigger();
    auto *panel = qobject_cast<CompareListWindow *>(window->expListView()->comparePanel());
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    panel->findChild<QToolButton *>(QStringLiteral("AddButton"))->click();
    QTRY_COMPARE(Compare::instance()->model()->rowCount(), 2);
    screenshot(window, QStringLiteral("compare-panel"));
    // The comparison page opens with both scans, and its Back button returns to the list.
    emit panel->compare(ExperimentTypes::FULL_SCAN);
    QCOMPARE(window->currentPage(), int(MainWindow::ComparePage));
    auto *comparison = window->findChild<CompareWindow *>();
    QVERIFY(comparison);
    comparison->waitUntilLoaded();
    QCOMPARE(comparison->scans().size(), 2);
    screenshot(window, QStringLiteral("comparison"));
    QTest::mouseClick(comparison->returnButton(), Qt::LeftButton);
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    window->form()->actionCompare->trigger();
    QVERIFY(!panel->isVisible());

    // Every page once.
    window->form()->actionRecent->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->expLast()->model->rowCount() >= 2, 30000);
    screenshot(window, QStringLiteral("recent"));
    window->form()->actionReceived->trigger();
    QCOMPARE(window->currentPage(), int(MainWindow::ReceivedScansPage));
    screenshot(window, QStringLiteral("received"));
    window->form()->actionTracker->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->trackerCardList()->cardsModel->rowCount() > 0, 30000);
    screenshot(window, QStringLiteral("tracker"));
    window->form()->actionVideo->trigger();
    QCOMPARE(window->currentPage(), int(MainWindow::VideoPage));
    QVERIFY(!window->form()->actionNewEnergyField->isVisible());
    window->form()->actionDatabase->trigger();
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));

    scanOnTheNewScanPage(window, cardId);
}

void TestMainWindowSession::scanOnTheNewScanPage(MainWindow *window, int cardId)
{
    ExpListWidget *scans = window->expList();
    const int before = scans->model->rowCount();

    // The full scan starts for the current card, on the new-scan page without the tool bar.
    window->form()->actionNewEnergyField->trigger();
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
    QVERIFY(window->form()->toolBar->isHidden());
    auto *page = window->getExperimentWidget();
    QVERIFY(page);
    QVERIFY(page->isVisible());
    Scanner *scanner = page->scanner();
    QCOMPARE(scanner->cardId(), cardId);
    QCOMPARE(scanner->userName(), QStringLiteral("Erika Muster"));
    QCOMPARE(int(scanner->currentMode()), int(ExperimentTypes::FULL_SCAN));
    QTRY_VERIFY_WITH_TIMEOUT(scanner->connected(), 30000);
    auto *scan = page->findChild<QToolButton *>(QStringLiteral("Energy_GetDataButton"));
    FingersGridWidget *grid = page->tenFingersGrid();
    for (int finger = 0; finger < 10; ++finger) {
        QTRY_VERIFY_WITH_TIMEOUT(scan->isEnabled(), 30000);
        QSignalSpy received(scanner, &Scanner::endUploadFinger);
        scan->click();
        QVERIFY(received.wait(60000) || !received.isEmpty());
        QVERIFY2(!grid->getPanel(finger)->isEmptyImage(), qPrintable(scanner->errorString()));
        if (finger == 4)
            screenshot(window, QStringLiteral("scan-mid"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(scanner->canAnalyze(), 30000);
    screenshot(window, QStringLiteral("scan-done"));

    // Neither closing nor logging out leaves a scan that runs.
    const int messages = (*m_dialogs)->messageRequests.size();
    QVERIFY(!window->close());
    window->form()->actionLog_out->trigger();
    QCOMPARE((*m_dialogs)->messageRequests.size(), messages + 2);
    for (int i = messages; i < messages + 2; ++i)
        QCOMPARE((*m_dialogs)->messageRequests.at(i).text, QStringLiteral("Please stop the experiment."));
    QVERIFY(window->isVisible());
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));

    // Analyze: the calculated scan appears first in the card's list, the window back on it.
    QSignalSpy ended(page, &NewExpWidget::expEnded);
    page->findChild<QToolButton *>(QStringLiteral("Energy_NextButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 120000);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QVERIFY(!page->isExpStarted());
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(!window->form()->toolBar->isHidden());
    const int expId = scanner->expId();
    QVERIFY(expId > 0);
    QTRY_COMPARE_WITH_TIMEOUT(scans->model->rowCount(), before + 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy(), 30000);
    QCOMPARE(scans->model->getIdByRow(0), expId);

    // Its results open in the viewer.
    scans->table->selectRow(0);
    ViewExpWidget *viewer = window->expListView()->viewer();
    QTRY_VERIFY_WITH_TIMEOUT(viewer->document() && viewer->document()->expId() == expId, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(viewer->shownWindow() != nullptr && !viewer->isLoadingShown(), 60000);
    QCOMPARE(QString::fromLatin1(viewer->shownWindow()->metaObject()->className()),
             QStringLiteral("EnergyWindow"));
    screenshot(window, QStringLiteral("scan-results"));

    // A stress scan for the same card, left with Cancel before any capture: the window is back on
    // the database page and nothing was stored.
    window->form()->actionNewParameters->trigger();
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
    QCOMPARE(int(scanner->currentMode()), int(ExperimentTypes::STRESSTEST_SCAN));
    QCOMPARE(scanner->cardId(), cardId);
    page->findChild<QToolButton *>(QStringLiteral("Params_CancelButton"))->click();
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(!window->form()->toolBar->isHidden());
    QVERIFY(!page->isExpStarted());
    QCOMPARE(scansOf(cardId).size(), before + 1);
}

void TestMainWindowSession::secondVisit(MainWindow *window)
{
    // The comparison was emptied at log-out; the cards load again for the new window.
    QCOMPARE(Compare::instance()->model()->rowCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        window->cardList()->cardsModel->findByProperty("name", QStringLiteral("Erika Muster")) >= 0, 30000);
}

void TestMainWindowSession::runSettings(MainWindow *window, bool &onlyCenters, bool &simpleView,
                                        const QStringList &radios)
{
    (*m_dialogs)->useDialog([&](QDialog *dialog) {
        const auto radio = [dialog](const QString &name) { return dialog->findChild<QRadioButton *>(name); };
        QVERIFY(radio(QStringLiteral("EnergyCentersRadio")) && radio(QStringLiteral("SimpleViewRadio")));
        onlyCenters = radio(QStringLiteral("EnergyCentersRadio"))->isChecked();
        simpleView = radio(QStringLiteral("SimpleViewRadio"))->isChecked();
        QCOMPARE(radio(QStringLiteral("ChakrasRadio"))->isChecked(), !onlyCenters);
        QCOMPARE(radio(QStringLiteral("ColorViewRadio"))->isChecked(), !simpleView);
        for (const QString &name : radios) {
            QRadioButton *button = radio(name);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
            QVERIFY(button->isChecked());
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    window->form()->actionSettings->trigger();
}

// With no results window in the main window, the choice made in the dialog is what is stored,
// what the dialog shows next time and what a results window opened afterwards shows.
void TestMainWindowSession::settingsChakraChoiceStays()
{
    // A guard gives back the handler it replaced: the one of an earlier function goes first.
    m_dialogs.reset();
    m_dialogs = ScriptedDialogHandler::install();
    AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), false);
    AppConfig::instance()->setValue(QStringLiteral("chakrawidget/simpleview"), true);
    QVERIFY(logIn());
    MainWindow window(nullptr, programPages());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.findChild<ChakraWidget *>());

    bool onlyCenters = true;
    bool simpleView = false;
    runSettings(&window, onlyCenters, simpleView,
                { QStringLiteral("EnergyCentersRadio"), QStringLiteral("ColorViewRadio") });
    QVERIFY(!onlyCenters);
    QVERIFY(simpleView);
    QCOMPARE(AppConfig::instance()->value(QStringLiteral("chakrawidget/onlyCenters")).toBool(), true);
    QCOMPARE(AppConfig::instance()->value(QStringLiteral("chakrawidget/simpleview")).toBool(), false);

    // Reopened, the dialog shows the choice; OK keeps it.
    runSettings(&window, onlyCenters, simpleView);
    QVERIFY(onlyCenters);
    QVERIFY(!simpleView);

    // A results window opened afterwards draws nervous centres in colour.
    EnergyWindow results;
    auto *chart = results.findChild<ChakraWidget *>();
    QVERIFY(chart);
    QVERIFY(chart->onlyCenters());
    QVERIFY(!chart->simpleView());
    m_dialogs.reset();
}

// The comparison's chakra buttons change its look for the moment only: the settings dialog shows
// the stored choice, not theirs, and OK stores nothing of them.
void TestMainWindowSession::settingsLeaveTheComparisonChakras()
{
    m_dialogs.reset();
    m_dialogs = ScriptedDialogHandler::install();
    AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), false);
    AppConfig::instance()->setValue(QStringLiteral("chakrawidget/simpleview"), true);
    QVERIFY(logIn());
    // Both scans in the download cache and in the comparison.
    for (qint64 id : qAsConst(m_scans)) {
        QVERIFY(m_server.saveScanFile(id, ContentSourceManager::instance()->getExpFileName(int(id))));
        auto card = QSharedPointer<CardItem>::create();
        card->setId(900 + id);
        card->setName(QStringLiteral("Erika Muster"));
        card->setSex(1);
        auto scan = QSharedPointer<ExpItem>::create();
        scan->setId(int(id));
        scan->setExptype(ExperimentTypes::FULL_SCAN);
        scan->setDt(1700000000 + id);
        Compare::instance()->addToCompare(card, scan);
    }
    Compare::instance()->setExpType(int(ExperimentTypes::FULL_SCAN));
    QCOMPARE(Compare::instance()->model()->rowCount(), 2);
    // The program's comparison window.
    MainWindow window(nullptr, programPages());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.findChild<ChakraWidget *>());

    window.form()->actionCompare->trigger();
    auto *panel = qobject_cast<CompareListWindow *>(window.expListView()->comparePanel());
    QVERIFY(panel);
    emit panel->compare(ExperimentTypes::FULL_SCAN);
    QCOMPARE(window.currentPage(), int(MainWindow::ComparePage));
    auto *comparison = window.findChild<CompareWindow *>();
    QVERIFY(comparison);
    comparison->waitUntilLoaded();
    QCOMPARE(comparison->scans().size(), 2);
    // The only chakra chart of the window is the comparison's; its look switched with its buttons.
    ChakraWidget *chart = comparison->chakraView();
    QCOMPARE(window.findChildren<ChakraWidget *>(), QList<ChakraWidget *>({ chart }));
    comparison->tabAction(QStringLiteral("chakras"))->trigger();
    QTest::mouseClick(comparison->nervousCentersButton(), Qt::LeftButton);
    auto *colored = comparison->findChild<QToolButton *>(QStringLiteral("coloredViewButton"));
    QVERIFY(colored);
    QTest::mouseClick(colored, Qt::LeftButton);
    QVERIFY(chart->onlyCenters());
    QVERIFY(!chart->simpleView());
    screenshot(&window, QStringLiteral("comparison-chakras"));

    bool onlyCenters = true;
    bool simpleView = false;
    runSettings(&window, onlyCenters, simpleView);
    QVERIFY(!onlyCenters);
    QVERIFY(simpleView);
    QCOMPARE(AppConfig::instance()->value(QStringLiteral("chakrawidget/onlyCenters")).toBool(), false);
    QCOMPARE(AppConfig::instance()->value(QStringLiteral("chakrawidget/simpleview")).toBool(), true);
    // The comparison takes the stored choice again after the dialog.
    QVERIFY(!chart->onlyCenters());
    QVERIFY(chart->simpleView());
    QVERIFY(!comparison->nervousCentersButton()->isChecked());
    Compare::instance()->clear();
    m_dialogs.reset();
}

void TestMainWindowSession::moveScansToCard(qint64 card)
{
    ServerDatabase &db = m_server.server().core().db();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    for (qint64 scan : qAsConst(m_scans)) {
        auto st = db.prepare("UPDATE scans SET card = ? WHERE id = ?");
        st->bind(1, card).bind(2, scan);
        QVERIFY(st->exec());
    }
}

void TestMainWindowSession::showScansOfNewCard(MainWindow *window, const QString &name)
{
    const qint64 card = m_server.addCard(name);
    QVERIFY(card > 0);
    moveScansToCard(card);
    CardListWidget *cards = window->cardList();
    // The list looks for the user's own card once it knows its page size; that find would
    // replace this one had it not run yet (a loaded machine lays the list out late). The card was
    // added behind the list's back: a page loaded before holds no row for it, and a find that
    // lands on the page shown loads nothing, so the list is loaded again first.
    const auto listIdle = [cards] {
        return cards->cardsTable->pendingFindValue().isEmpty() && !cards->cardsModel->isBusy()
            && cards->cardsModel->queuedCount() == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(listIdle(), 30000);
    cards->cardsModel->refreshData();
    QTRY_VERIFY_WITH_TIMEOUT(listIdle(), 30000);
    cards->findCard(int(card));
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsTable->currentRow() >= 0
                                 && cards->cardsModel->getIdByRow(cards->cardsTable->currentRow()) == card,
                             30000);
    ExpListWidget *scans = window->expList();
    QTRY_VERIFY_WITH_TIMEOUT(scans->model->rowCount() == 2 && !scans->model->isBusy(), 30000);
}

// A finger window, the chakra dynamics and a script window opened from the account's scans, and a
// scan file opened from disk with a finger of its own. Log-out asks about the script's unsaved text
// first: kept, the account stays signed in with every window open; discarded, the account's windows
// close and the loop ends for the login dialog. The file's windows are none of the account's and
// stay.
// Leaving the account, by log-out or by closing the program, closes its windows, each through its
// close event: the one with unsaved work asks first, and Cancel keeps everything as it was.
void TestMainWindowSession::logOutClosesTheAccountsWindows_data()
{
    QTest::addColumn<bool>("closeProgram");
    QTest::addColumn<int>("result");
    QTest::newRow("log out") << false << int(MainWindowBase::LogoutResult);
    QTest::newRow("close the program") << true << 0;
}

void TestMainWindowSession::logOutClosesTheAccountsWindows()
{
    QFETCH(bool, closeProgram);
    QFETCH(int, result);
    m_dialogs.reset();
    m_dialogs = ScriptedDialogHandler::install();
    QVERIFY(logIn());
    QTemporaryDir files;
    const QString file = files.filePath(QStringLiteral("from-disk.kvx"));
    QVERIFY(m_server.saveScanFile(m_scans.first(), file));
    QPointer<SingleExperimentWindow> fileWindow;
    QPointer<ViewFingerWindow> fileFinger;
    {
        MainWindow window(nullptr, programPages());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        showScansOfNewCard(&window, QStringLiteral("Lena Logout"));
        if (QTest::currentTestFailed())
            return;
        ExpListWidget *scans = window.expList();

        // The first scan's results in the viewer; a finger and the chakra dynamics from there.
        scans->table->selectRow(0);
        ViewExpWidget *viewer = window.expListView()->viewer();
        QTRY_VERIFY_WITH_TIMEOUT(viewer->shownWindow() != nullptr && !viewer->isLoadingShown(), 60000);
        auto *results = qobject_cast<EnergyWindow *>(viewer->shownWindow());
        QVERIFY(results);
        FingerPanel *panel = results->fingersGrid()->panelForFinger(FingerType::FINGER_3R);
        QVERIFY(panel);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->rect().center());
        const QList<QPointer<ViewFingerWindow>> fingers = visibleWindows<ViewFingerWindow>();
        QCOMPARE(fingers.size(), 1);
        auto *dynamicsButton = results->findChild<QAbstractButton *>(QStringLiteral("ChakrasDynamicButton"));
        QVERIFY(dynamicsButton);
        dynamicsButton->click();
        const QList<QPointer<ChakrasDynamicWindow>> dynamics = visibleWindows<ChakrasDynamicWindow>();
        QCOMPARE(dynamics.size(), 1);

        // A script over both scans, with a line typed and not saved.
        const QPointer<CalcScriptWindow> script
            = openScriptWithText(&window, QStringLiteral("var kept = 1;"));
        QVERIFY(script);

        // A scan file handed over by a second start opens in a window of its own.
        window.handleMessage(file);
        const QList<QPointer<SingleExperimentWindow>> opened = visibleWindows<SingleExperimentWindow>();
        QCOMPARE(opened.size(), 1);
        fileWindow = opened.first();
        // A finger of that file, opened from its window.
        auto *fileResults = qobject_cast<EnergyWindow *>(fileWindow->viewer()->shownWindow());
        QVERIFY(fileResults);
        FingerPanel *filePanel = fileResults->fingersGrid()->panelForFinger(FingerType::FINGER_1L);
        QVERIFY(filePanel);
        QTest::mouseClick(filePanel, Qt::LeftButton, Qt::NoModifier, filePanel->rect().center());
        const QList<QPointer<ViewFingerWindow>> allFingers = visibleWindows<ViewFingerWindow>();
        QCOMPARE(allFingers.size(), 2);
        fileFinger = allFingers.first() == fingers.first() ? allFingers.last() : allFingers.first();

        const int messages = (*m_dialogs)->messageRequests.size();
        bool keptOpen = false;
        bool secondTry = false;
        const auto leave = [&] {
            if (closeProgram)
                window.close();
            else
                window.form()->actionLog_out->trigger();
        };
        QTimer::singleShot(0, &window, [&] {
            // Cancel keeps the script's text, and the account.
            (*m_dialogs)->answerMessage(QMessageBox::Cancel);
            leave();
            keptOpen = script && script->isVisible() && window.isVisible() && fingers.first()
                && fingers.first()->isVisible() && dynamics.first() && dynamics.first()->isVisible();
            QTimer::singleShot(0, &window, [&] {
                secondTry = true;
                (*m_dialogs)->answerMessage(QMessageBox::Discard);
                leave();
            });
        });
        QCOMPARE(QApplication::exec(), result);
        QVERIFY(keptOpen);
        QVERIFY(secondTry);
        QCOMPARE((*m_dialogs)->messageRequests.size(), messages + 2);
        for (int i = messages; i < messages + 2; ++i)
            QCOMPARE((*m_dialogs)->messageRequests.at(i).text,
                     QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
        // What the start-up loop runs at log-out.
        Compare::instance()->clear();
        // The windows went before the main window did, off screen at once and deleted after.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fingers.first().isNull());
        QVERIFY(dynamics.first().isNull());
        QVERIFY(script.isNull());
        QVERIFY(fileWindow && fileWindow->isVisible());
        QVERIFY(fileFinger && fileFinger->isVisible());
    }
    // Nothing of the account is left on screen, only the file's windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible() || widget == fileWindow || widget == fileFinger,
                 qPrintable(QString::fromLatin1(widget->metaObject()->className())));
    delete fileFinger.data();
    delete fileWindow.data();
    m_dialogs.reset();
}

// Log-out while a send to another account waits for the server: refused with a message; the send
// goes on, every scan of the selection is sent, and the user is told so.
void TestMainWindowSession::logOutWaitsForASend()
{
    m_dialogs.reset();
    m_dialogs = ScriptedDialogHandler::install();
    QVERIFY(logIn());
    MainWindow window(nullptr, programPages());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    showScansOfNewCard(&window, QStringLiteral("Sam Sender"));
    if (QTest::currentTestFailed())
        return;
    ExpListWidget *scans = window.expList();
    scans->table->selectAll();

    // The server holds each send a while; the user logs out once the page waits for the first.
    Fault slow;
    slow.delayMs = 400;
    m_server.server().core().faults().setFault(QStringLiteral("exp_sendExp"), slow);
    const auto noFaults = qScopeGuard([this] { m_server.server().core().faults().clear(); });
    int logOuts = 0;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, &window, [&] {
        if (logOuts == 0 && !scans->container->isEnabled()) {
            ++logOuts;
            window.form()->actionLog_out->trigger();
        }
    });
    watch.start();
    (*m_dialogs)->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        input->setTextValue(QStringLiteral("bob"));
    });
    const int messages = (*m_dialogs)->messageRequests.size();
    scans->container->sendAction()->trigger();
    watch.stop();
    QCOMPARE(logOuts, 1);
    QStringList said;
    for (int i = messages; i < (*m_dialogs)->messageRequests.size(); ++i)
        said << (*m_dialogs)->messageRequests.at(i).text;
    QCOMPARE(said,
             (QStringList { QStringLiteral("Can't close while experiments are being sent."),
                            QStringLiteral("Experiment has been sent.") }));
    QVERIFY(window.isVisible());
    // Both scans reached the other account.
    {
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT COUNT(*) FROM sends WHERE origin IN (?, ?)");
        st->bind(1, m_scans.at(0)).bind(2, m_scans.at(1));
        QVERIFY(st->next());
        QCOMPARE(st->integer(0), 2);
    }
    m_dialogs.reset();
}

QPointer<CalcScriptWindow> TestMainWindowSession::openScriptWithText(MainWindow *window, const QString &text)
{
    ExpListWidget *scans = window->expList();
    scans->table->selectAll();
    DownloadSource *downloads
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    for (qint64 scan : qAsConst(m_scans)) {
        if (!QTest::qWaitFor([&] { return downloads->exists(int(scan)); }, 60000))
            return {};
    }
    scans->container->calcScriptAction()->trigger();
    const QList<QPointer<CalcScriptWindow>> scripts = visibleWindows<CalcScriptWindow>();
    if (scripts.size() != 1)
        return {};
    QTest::keyClicks(scripts.first()->editor(), text);
    return scripts.first();
}

// Full view takes the viewer out of the main window into a window of its own: what opens from
// there is the account's all the same. It closes when the account is left, whether the viewer
// went back first or is still in full view (the viewer then goes with the main window).
void TestMainWindowSession::fullViewWindowsAreTheAccounts_data()
{
    QTest::addColumn<bool>("dynamics");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("closeProgram");
    QTest::addColumn<int>("result");
    QTest::newRow("finger, Back, log out") << false << true << false << int(MainWindowBase::LogoutResult);
    QTest::newRow("finger, log out in full view")
        << false << false << false << int(MainWindowBase::LogoutResult);
    QTest::newRow("chakra dynamics, Back, close the program") << true << true << true << 0;
    QTest::newRow("chakra dynamics, close the program in full view") << true << false << true << 0;
}

void TestMainWindowSession::fullViewWindowsAreTheAccounts()
{
    QFETCH(bool, dynamics);
    QFETCH(bool, back);
    QFETCH(bool, closeProgram);
    QFETCH(int, result);
    m_dialogs.reset();
    m_dialogs = ScriptedDialogHandler::install();
    QVERIFY(logIn());
    QPointer<QWidget> opened;
    QPointer<ViewExpWidget> viewer;
    {
        MainWindow window(nullptr, programPages());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        showScansOfNewCard(&window, QStringLiteral("Fay Fullview"));
        if (QTest::currentTestFailed())
            return;
        window.expList()->table->selectRow(0);
        viewer = window.expListView()->viewer();
        QTRY_VERIFY_WITH_TIMEOUT(viewer->shownWindow() != nullptr && !viewer->isLoadingShown(), 60000);
        auto *results = qobject_cast<EnergyWindow *>(viewer->shownWindow());
        QVERIFY(results);
        QTest::mouseClick(viewer->fullViewButton(), Qt::LeftButton);
        QVERIFY(viewer->isWindow());
        QVERIFY(viewer->isFullView());
        if (dynamics) {
            auto *button = results->findChild<QAbstractButton *>(QStringLiteral("ChakrasDynamicButton"));
            QVERIFY(button);
            button->click();
            const QList<QPointer<ChakrasDynamicWindow>> shown = visibleWindows<ChakrasDynamicWindow>();
            QCOMPARE(shown.size(), 1);
            opened = shown.first();
        } else {
            FingerPanel *panel = results->fingersGrid()->panelForFinger(FingerType::FINGER_3R);
            QVERIFY(panel);
            QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->rect().center());
            const QList<QPointer<ViewFingerWindow>> shown = visibleWindows<ViewFingerWindow>();
            QCOMPARE(shown.size(), 1);
            opened = shown.first();
        }
        if (back) {
            QTest::mouseClick(viewer->fullViewButton(), Qt::LeftButton);
            QVERIFY(!viewer->isWindow());
        }
        QTimer::singleShot(0, &window, [&] {
            if (closeProgram)
                window.close();
            else
                window.form()->actionLog_out->trigger();
        });
        QCOMPARE(QApplication::exec(), result);
        // What the start-up loop runs at log-out.
        Compare::instance()->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(opened.isNull());
    }
    // Nothing of the account is left on screen, the viewer in full view included.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(viewer.isNull());
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(QString::fromLatin1(widget->metaObject()->className())));
    m_dialogs.reset();
}

// Installing an update ends the program: the account's windows close first, as when the program
// is closed. Cancel on the script's question keeps its text and the program running, and the
// updater is not started; Discard lets the update go on.
void TestMainWindowSession::updateClosesTheAccountsWindowsFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("quits");
    QTest::newRow("Cancel keeps the program running") << int(QMessageBox::Cancel) << 0;
    QTest::newRow("Discard installs") << int(QMessageBox::Discard) << 1;
}

void TestMainWindowSession::updateClosesTheAccountsWindowsFirst()
{
    QFETCH(int, answer);
    QFETCH(int, quits);
    m_dialogs.reset();
    m_dialogs = ScriptedDialogHandler::install();
    QVERIFY(logIn());
    // An updater that starts and ends at once; the program's end is counted instead of run.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("quiet-updater.sh"));
    {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
    }
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    AppConfig::instance()->setValue(QString::fromLatin1(UpdaterLauncher::ProgramKey), program);
    int ended = 0;
    Updater::instance()->setQuitHandler([&ended] { ++ended; });
    const auto restore = qScopeGuard([] {
        Updater::instance()->setQuitHandler(nullptr);
        AppConfig::instance()->remove(QString::fromLatin1(UpdaterLauncher::ProgramKey));
    });

    MainWindow window(nullptr, programPages());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    showScansOfNewCard(&window, QStringLiteral("Ulla Update"));
    if (QTest::currentTestFailed())
        return;
    const QPointer<CalcScriptWindow> script = openScriptWithText(&window, QStringLiteral("var kept = 1;"));
    QVERIFY(script);

    const int messages = (*m_dialogs)->messageRequests.size();
    (*m_dialogs)->answerDialog(QMessageBox::Yes);
    (*m_dialogs)->answerMessage(QMessageBox::StandardButton(answer));
    window.updateAvailable(QStringLiteral("7.0.0.0"));
    QCOMPARE((*m_dialogs)->messageRequests.size(), messages + 1);
    QCOMPARE((*m_dialogs)->messageRequests.last().text,
             QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
    QCOMPARE(ended, quits);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (answer == QMessageBox::Cancel) {
        QVERIFY(script && script->isVisible());
        QCOMPARE(script->editor()->toPlainText(), QStringLiteral("var kept = 1;"));
        // The user saves nothing and leaves: the script is asked about once more.
        (*m_dialogs)->answerMessage(QMessageBox::Discard);
        script->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(script.isNull());
    m_dialogs.reset();
}

bool TestMainWindowSession::logIn()
{
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(QStringLiteral("alice"), QStringLiteral("alice-pass"), false);
    if (!ended.wait(30000))
        return false;
    return ended.first().first().toString().isEmpty() && UserData::instance()->loaded();
}

void TestMainWindowSession::logInWorkLogOutAndBack()
{

    // First visit; log-out ends the event loop with 1000.
    QVERIFY(logIn());
    {
        MainWindow window(nullptr, programPages());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        firstVisit(&window);
        if (QTest::currentTestFailed())
            return;
        QTimer::singleShot(0, &window, [&window] { window.form()->actionLog_out->trigger(); });
        QCOMPARE(QApplication::exec(), int(MainWindowBase::LogoutResult));
    }
    // What the start-up loop runs at log-out.
    Compare::instance()->clear();

    // Second visit; closing the window ends the loop with 0 and keeps the window's geometry.
    QVERIFY(logIn());
    MainWindow window(nullptr, programPages());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    secondVisit(&window);
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!AppConfig::instance()->value(QStringLiteral("main/geometry")).toByteArray().isEmpty());
    m_dialogs.reset();
}

QTEST_MAIN(TestMainWindowSession)
QString TestMainWindowSession::storedNote(qint64 scan)
{
    ServerDatabase &db = m_server.server().core().db();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare("SELECT comments FROM scans WHERE id = ?");
    st->bind(1, scan);
    return st->next() ? st->text(0) : QStringLiteral("(no scan)");
}

void TestMainWindowSession::savedNoteIsTheShownScansNote_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("replaced") << QStringLiteral("До отпуска") << QStringLiteral("После отпуска");
    QTest::newRow("added") << QString() << QStringLiteral("휴가 후 측정");
}

// A note saved through the scans page's note box is the note of the scan shown beside it: the
// parameter export reached through the results' tool bar writes it, with no other scan chosen in
// between.
void TestMainWindowSession::savedNoteIsTheShownScansNote()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    m_dialogs.reset();
    m_dialogs = ScriptedDialogHandler::install();
    const auto dropDialogs = qScopeGuard([this] { m_dialogs.reset(); });
    for (qint64 scan : qAsConst(m_scans)) {
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("UPDATE scans SET comments = ? WHERE id = ?");
        st->bind(1, before).bind(2, scan);
        QVERIFY(st->exec());
    }
    QVERIFY(logIn());
    MainWindow window(nullptr, programPages());
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    showScansOfNewCard(&window, QStringLiteral("Nora Note ") + QString::fromLatin1(QTest::currentDataTag()));
    if (QTest::currentTestFailed())
        return;

    // The user picks the first scan; its results open beside the list.
    ExpListWidget *scans = window.expList();
    int column = 0;
    while (column < scans->model->columnCount() && scans->table->isColumnHidden(column))
        ++column;
    QTest::mouseClick(scans->table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      scans->table->visualRect(scans->model->index(0, column)).center());
    const int picked = scans->model->getIdByRow(0);
    ViewExpWidget *viewer = window.expListView()->viewer();
    QTRY_VERIFY_WITH_TIMEOUT(viewer->document() && viewer->document()->expId() == picked
                                 && viewer->shownWindow() && !viewer->isLoadingShown(),
                             60000);
    auto *results = qobject_cast<EnergyWindow *>(viewer->shownWindow());
    QVERIFY(results);
    const DataFile *shown = viewer->document();
    QCOMPARE(shown->comments(), before);

    // The note box: everything in it replaced by the new note, then Save.
    ExpListContainer *container = scans->container;
    auto *editor = container->findChild<SmallTextEditorWidget *>();
    QVERIFY(editor && editor->isVisible() && editor->isEnabled());
    auto *text = editor->findChild<QTextEdit *>();
    QVERIFY(text);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    // Typed letter by letter as the keyboard of that language gives them.
    for (const QChar letter : qAsConst(after))
        QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    auto *save = container->findChild<QToolButton *>(QStringLiteral("AddNoteToExperimentButton"));
    QVERIFY(save && save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(noteToPlainText(storedNote(picked)) == after, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy() && scans->model->queuedCount() == 0, 30000);
    QCOMPARE(scans->model->getIdByRow(scans->table->currentRow()), picked);
    QCOMPARE(noteToPlainText(editor->text()), after);
    // Still the same scan open, not read again.
    QCOMPARE(viewer->document(), shown);
    QCOMPARE(viewer->shownWindow(), results);

    // » → Export in the results' tool bar, CSV.
    const QString path = QDir(QDir::tempPath())
                             .filePath(QStringLiteral("lumetra-note-%1-%2.csv")
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(QString::fromLatin1(QTest::currentDataTag())));
    QFile::remove(path);
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    const int asked = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->answerDialog(QDialog::Accepted);
    (*m_dialogs)->answerFile(path);
    auto *exportAction = results->findChild<QAction *>(QStringLiteral("actionExportParameters"));
    QVERIFY(exportAction && exportAction->isVisible());
    QToolBar *bar = results->getToolbarWidget();
    QWidget *button = bar->widgetForAction(exportAction);
    auto *more
        = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (button && button->isVisible()) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QVERIFY(more && more->isVisible());
        bool chosen = false;
        QTimer chooser;
        chooser.setInterval(20);
        connect(&chooser, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            chooser.stop();
            const QRect entry = menu->actionGeometry(exportAction);
            if (entry.isEmpty()) {
                menu->close();
                return;
            }
            chosen = true;
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
        });
        chooser.start();
        if (!qEnvironmentVariableIsEmpty("LUMETRA_TEST_SHOTS"))
            window.grab().save(QDir(qEnvironmentVariable("LUMETRA_TEST_SHOTS"))
                                   .filePath(QStringLiteral("note-before-export.png")));
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY(!chooser.isActive());
        QVERIFY(chosen);
    }
    QTRY_COMPARE((*m_dialogs)->dialogs.size(), asked + 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 30000);
    const QList<QStringList> rows = readCsv(path);
    QVERIFY2(rows.size() > 3, qPrintable(path));
    // The third row holds the note, in the scan's column (the third).
    const QStringList noteRow = rows.at(2);
    QCOMPARE(noteRow.value(2), after);
    if (!before.isEmpty())
        QVERIFY(!noteRow.join(QLatin1Char('|')).contains(before));
    QCOMPARE(noteToPlainText(viewer->document()->comments()), after);
}

#include "tst_mainwindowsession.moc"
