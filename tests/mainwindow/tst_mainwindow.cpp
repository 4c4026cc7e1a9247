// The main window's own rules on the offscreen platform against the stand-in server: starting a
// scan for the person of the checked page and coming back, the close guard on closing, log-out
// and installing an update, single-instance messages, which account addresses open, and the
// binary forms of the ordered flag lists and the drag payload read by an independent reader, and
// drops of that payload that name scans the lists do not hold (as from another program), a scan
// cut from one card and pasted onto another, and two scans put into the comparison one after the
// other through the compare panel.

#include "accountstore.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "baselistmodel.h"
#include "carditem.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "compare.h"
#include "comparelistwindow.h"
#include "comparemodel.h"
#include "comparewindow.h"
#include "contentsourcemanager.h"
#include "custommessageform.h"
#include "datafile.h"
#include "debuglogger.h"
#include "devicecontroller.h"
#include "expitem.h"
#include "explastdelegate.h"
#include "explastwidget.h"
#include "explistcontainer.h"
#include "explistmodel.h"
#include "explistview.h"
#include "explistwidget.h"
#include "expmodel.h"
#include "exprecvdelegate.h"
#include "exprecvwidget.h"
#include "expwindow.h"
#include "expwindowfactory.h"
#include "feedmodel.h"
#include "feedreader.h"
#include "formhandlers.h"
#include "jsontableview.h"
#include "labeljsonmodel.h"
#include "labelmenus.h"
#include "lumetraresources.h"
#include "mainwindow.h"
#include "networkmanager.h"
#include "newexpwidget.h"
#include "programlanguage.h"
#include "programlook.h"
#include "scanner.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "singleexperimentwindow.h"
#include "smallscreen.h"
#include "thememanager.h"
#include "toolbarlook.h"
#include "toolbaroverflow.h"
#include "ui_mainwindow.h"
#include "updater.h"
#include "updaterlauncher.h"
#include "uploadwidget.h"
#include "userdata.h"
#include "utilsgui.h"
#include "videolistwindow.h"
#include "viewexpwidget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineF>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

#include <QToolButton>
#include <QTranslator>

#include <algorithm>

class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

// Every scan kind in the plain frame, so the viewer opens the full scans of the test.
class PlainWindows : public ExpWindowFactory
{
public:
    ExpWindow *create(ExperimentTypes::Type) const override { return new ExpWindow; }
};

// A click where the user sees the widget: the window routes it to whatever lies on top there.
static QWidget *clickOnScreen(QWidget *widget, const QPoint &pos)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, pos);
    QWidget *hit = window->childAt(at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return hit;
}

// Whether the widget is what the user sees at its centre, once the layouts have settled.
static bool shownOnTop(QWidget *widget)
{
    QWidget *window = widget->window();
    return window->childAt(widget->mapTo(window, widget->rect().center())) == widget;
}

// A right click on the widget at pos, and the entry with that text chosen in the menu that opens;
// false when no menu opened or it shows no such entry enabled.
static bool chooseInContextMenu(QWidget *widget, const QPoint &pos, const QString &text)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !QTest::qWaitForWindowExposed(menu))
        return false;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (entry->text() == text && entry->isVisible() && entry->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
            if (menu->isVisible())
                menu->hide();
            return true;
        }
    }
    menu->hide();
    return false;
}

// A click on the row of the record with that id.
static bool clickRowOf(QTableView *table, const BaseListModel *model, int id)
{
    const int row = model->getRowById(id);
    if (row < 0)
        return false;
    const QModelIndex index = table->model()->index(row, 1);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
    return true;
}

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pagesMadeByTheWindow();
    void scanStartAndReturn();
    void updateQuestion_data();
    void updateQuestion();
    void emptyUpdateAddressIsLogged();
    void messages_data();
    void messages();
    void scanFilesOpenInSingleScanWindows_data();
    void scanFilesOpenInSingleScanWindows();
    void scanActionWithoutPersonMakesThePage_data();
    void scanActionWithoutPersonMakesThePage();
    void addresses_data();
    void addresses();
    void accountPagesOpenOnlySafeAddresses();
    void scanNamesShownAsText_data();
    void scanNamesShownAsText();
    void narrowWindowShowsMore_data();
    void narrowWindowShowsMore();
    void firstShowAtTheFormSize();
    void badgesAndNewsBell();
    void supportArchiveWaitsOverThePage();
    void orderedFlagListReadByOtherReader();
    void dragPayloadReadByOtherReader();
    void dropsOfScansNotListedDoNothing();
    void pasteMovesCutScanToTheChosenCard();
    void cutEndsAtLogOut();
    void noteHeadlineWholeInTheNarrowestPane_data();
    void noteHeadlineWholeInTheNarrowestPane();
    void languageChangeRetranslatesActions();
    void compareScanAfterScanThroughThePanel();
    void darkHelpIconShowsItsMark_data();
    void darkHelpIconShowsItsMark();
    void resizeKeepsTheShownScan_data();
    void resizeKeepsTheShownScan();
    void scanTimesShownWhole_data();
    void scanTimesShownWhole();
    void editedLabelsReachTheOtherPages();
    void largeIconsReachTheNamedToolBars();
    void accountArrowBesideItsLabel_data();
    void accountArrowBesideItsLabel();
    void form();
    void formHandlers();

private:
    // With ownFileOpener, scan files open as the window itself opens them.
    MainWindow *makeWindow(bool ownFileOpener = false);
    QJsonValue readWithPython(const QStringList &arguments);

    ServerFixture m_server;
    QTemporaryDir m_home;
    QStringList m_opened;
    int m_tuneWindows = 0;
    QPointer<QWidget> m_tuneWindow;
    UrlCatcher m_urls;
    QString m_pythonError;
    qint64 m_sizeCard = -1;
    QVector<qint64> m_timedScans;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server.base());
    DebugLogger::instance()->setLogPath(m_home.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    ContentSourceManager::instance()->setLoginPass(
        QStringLiteral("alice"), AccountStore::passwordDigest(QStringLiteral("alice-pass")));
    UserData::instance()->setLogin(QStringLiteral("alice"));
    QVERIFY(m_server.addCard(QStringLiteral("Anna Berg"), 1, QStringLiteral("1980-01-02")) > 0);
    // The new-scan page captures from the program's device controller, here one without devices.
    DeviceController::setTransportFactory([] { return QVector<VorxHardware *>(); });
    for (const char *scheme : { "http", "https", "file", "ftp" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
    // The engine, made with the first window otherwise, moves the log to the data folder, where it
    // outlives the run: made here, the log stays in this run's folder from the first test on.
    AppEngineWidgets::instance();
    DebugLogger::instance()->setLogPath(m_home.filePath(QStringLiteral("logs")));
}

MainWindow *TestMainWindow::makeWindow(bool ownFileOpener)
{
    MainWindowPages pages = MainWindow::defaultPages();
    if (!ownFileOpener)
        pages.openScanFile = [this](const QString &file) {
            m_opened.append(file);
            return true;
        };
    pages.tuneDeviceWindow = [this]() -> QWidget * {
        ++m_tuneWindows;
        return m_tuneWindow = new QWidget;
    };
    auto *window = new MainWindow(nullptr, pages);
    window->show();
    return window;
}

QJsonValue TestMainWindow::readWithPython(const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList { qEnvironmentVariable("LUMETRA_SOURCE_DIR")
                               + QStringLiteral("/tests/mainwindow/read_flag_list.py") }
                     + arguments);
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        m_pythonError = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return QJsonValue(QJsonValue::Undefined);
    }
    const QByteArray output = python.readAllStandardOutput();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError)
        m_pythonError = QString::fromUtf8(output) + error.errorString();
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(QJsonValue::Undefined);
}

void TestMainWindow::cleanup()
{
    // Each window's new-scan page went with its window; the device controller goes after it.
    DeviceController::free();
}

// The window makes its pages itself, each once, in the layout of its page of the stack, and
// listens to them: the new-scan page when first needed, the comparison window when first asked
// for, the recorded videos from the start.
void TestMainWindow::pagesMadeByTheWindow()
{
    std::unique_ptr<MainWindow> window(makeWindow());
    const Ui_MainWindow &ui = *window->form();
    auto inLayout = [&window](QWidget *page, QBoxLayout *layout) {
        return layout->indexOf(page) >= 0 && page->parentWidget() == layout->parentWidget()
            && window->isAncestorOf(page);
    };

    // Recorded videos: there from the start; a removed video refreshes the scan lists.
    QCOMPARE(window->findChildren<VideoListWindow *>().size(), 1);
    VideoListWindow *videos = window->videoList();
    QVERIFY(videos);
    QVERIFY(inLayout(videos, ui.VideosLayout));
    QCOMPARE(ui.MainStackedWidget->widget(MainWindow::VideoPage), ui.VideosLayout->parentWidget());
    // The recent list loads once its page has been shown (its table then knows how many rows fit).
    ui.actionRecent->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->expLast()->model->getNumLines() > 0, 30000);
    ui.actionVideo->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!window->expLast()->model->isBusy() && !window->expList()->model->isBusy(),
                             30000);
    QSignalSpy recentLoads(window->expLast()->model, &JSONModel::beginLoading);
    QSignalSpy databaseLoads(window->expList()->model, &JSONModel::beginLoading);
    emit videos->videoRemoved();
    QTRY_VERIFY(!recentLoads.isEmpty() && !databaseLoads.isEmpty());

    // The new-scan page: made on first use, once; its end of a scan brings the list page back.
    QVERIFY(!window->findChild<NewExpWidget *>());
    NewExpWidget *page = window->getExperimentWidget();
    QVERIFY(page);
    QCOMPARE(window->getExperimentWidget(), page);
    QCOMPARE(window->findChildren<NewExpWidget *>(), QList<NewExpWidget *>({ page }));
    QVERIFY(!page->offline());
    QVERIFY(inLayout(page, ui.NewExpLayout));
    QCOMPARE(ui.MainStackedWidget->widget(MainWindow::NewExpPage), ui.NewExpLayout->parentWidget());
    ui.actionCalibration->trigger();
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
    QCOMPARE(window->findChildren<NewExpWidget *>().size(), 1);
    emit page->expEnded(false, true);
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(!ui.toolBar->isHidden());

    // The comparison window: made when first asked for, once; Back returns to the page before.
    QVERIFY(!window->findChild<CompareWindow *>());
    CompareWindow *comparison = window->getCompareWindow();
    QVERIFY(comparison);
    QCOMPARE(window->getCompareWindow(), comparison);
    // A slot: reachable through the meta-object too.
    CompareWindow *invoked = nullptr;
    QVERIFY(
        QMetaObject::invokeMethod(window.get(), "getCompareWindow", Q_RETURN_ARG(CompareWindow *, invoked)));
    QCOMPARE(invoked, comparison);
    QCOMPARE(window->findChildren<CompareWindow *>(), QList<CompareWindow *>({ comparison }));
    QVERIFY(inLayout(comparison, ui.CompareLayout));
    QCOMPARE(ui.MainStackedWidget->widget(MainWindow::ComparePage), ui.CompareLayout->parentWidget());
    ui.actionRecent->trigger();
    ui.MainStackedWidget->setCurrentIndex(MainWindow::ComparePage);
    emit comparison->backClicked();
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
}

void TestMainWindow::scanStartAndReturn()
{
    const auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<MainWindow> window(makeWindow());
    const Ui_MainWindow &ui = *window->form();
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->rowCount() > 0, 30000);
    QTRY_VERIFY(ui.actionNewEnergyField->isEnabled());

    // The person of the current card goes to the new-scan page; the tool bar hides.
    cards->cardsTable->selectRow(0);
    auto card = cards->cardsModel->getItemByRow(0).dynamicCast<CardItem>();
    QVERIFY(card);
    ui.actionNewParameters->trigger();
    NewExpWidget *page = window->findChild<NewExpWidget *>();
    QVERIFY(page);
    Scanner *scanner = page->scanner();
    // Each new scan of a finger kind starts at its first finger.
    QSignalSpy begun(scanner, &Scanner::currentFingerChanged);
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
    QVERIFY(ui.toolBar->isHidden());
    QCOMPARE(scanner->currentMode(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(scanner->cardId(), card->id());
    QCOMPARE(scanner->userName(), card->name());

    // Ctrl+I reaches the page only while it is shown: it asks for the folder of images.
    ui.actionImportOldFiles->trigger();
    QCOMPARE(dialogs->handler->dialogs.size(), 1);

    // The user leaves the scan with the page's Cancel button.
    auto *cancel = page->findChild<QToolButton *>(QStringLiteral("Params_CancelButton"));
    QVERIFY(cancel && cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(!ui.toolBar->isHidden());
    ui.actionImportOldFiles->trigger();
    QCOMPARE(dialogs->handler->dialogs.size(), 1);

    // One trigger, one new scan.
    begun.clear();
    ui.actionNewParameters->trigger();
    QCOMPARE(begun.count(), 1);
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));

    // Calibration needs no person; a failed one stays, a cancel returns to the database page.
    ui.actionCalibration->trigger();
    QCOMPARE(scanner->currentMode(), ExperimentTypes::CALIBRATION_SCAN);
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
    emit page->expEnded(false, false);
    QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
    emit page->expEnded(false, true);
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(ui.actionDatabase->isChecked());

    // On the video page the scan actions are hidden; without a current row nothing starts.
    ui.actionVideo->trigger();
    QVERIFY(!ui.actionNewEnergyField->isVisible());
    ui.actionRecent->trigger();
    begun.clear();
    window->beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(begun.isEmpty());
    QCOMPARE(scanner->currentMode(), ExperimentTypes::CALIBRATION_SCAN);
    QCOMPARE(window->currentPage(), int(MainWindow::LastScansPage));
}

void TestMainWindow::updateQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes starts the updater") << int(QMessageBox::Yes);
    QTest::newRow("no leaves it") << int(QMessageBox::No);
}

// The question when the updater reports a newer version: the version from the server's list is
// shown as text, Yes is the default and starts the updater.
void TestMainWindow::updateQuestion()
{
    QFETCH(int, answer);
    const auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<MainWindow> window(makeWindow());
    const QString script = m_home.filePath(QStringLiteral("quiet-updater.sh"));
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
    }
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    AppConfig::instance()->setValue(QString::fromLatin1(UpdaterLauncher::ProgramKey), script);
    int quits = 0;
    Updater::instance()->setQuitHandler([&quits] { ++quits; });
    const auto restore = qScopeGuard([] { Updater::instance()->setQuitHandler(nullptr); });

    QString informative;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *parent = window.get();
    dialogs->handler->answerDialog(answer, [&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Software Update"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        informative = box->informativeText();
        defaultButton = box->standardButton(box->defaultButton());
        parent = box->parentWidget();
    });
    window->updateAvailable(QStringLiteral("7.0.0.0<i>x</i>"));
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    QCOMPARE(informative,
             QStringLiteral("New version of Lumetra is available (<b>7.0.0.0&lt;i&gt;x&lt;/i&gt;</b>). Would "
                            "you like to download and install now?"));
    QCOMPARE(defaultButton, QMessageBox::Yes);
    QCOMPARE(parent, nullptr);
    QCOMPARE(dialogs->handler->messageRequests.size(), 0);
    QCOMPARE(quits, answer == QMessageBox::Yes ? 1 : 0);
}

// An account without an update address: the window's check fails as a download would, and the
// log says so; nothing is sent anywhere.
void TestMainWindow::emptyUpdateAddressIsLogged()
{
    // The built-in options (reset()) give an update address on the server: an account's own
    // options without one replace them.
    UserData::instance()->load(QJsonObject());
    const auto restore = qScopeGuard([] { UserData::instance()->reset(); });
    QCOMPARE(UserData::instance()->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("update")),
             QString());
    DebugLogger::instance()->clear();
    std::unique_ptr<MainWindow> window(makeWindow());
    QVERIFY(!Updater::instance()->isChecking());
    QFile file(DebugLogger::instance()->getLogName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    QVERIFY2(log.contains(QStringLiteral("Start checking for updates: linux")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("Error downloding update data: ")), qPrintable(log));
}

void TestMainWindow::messages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("one file") << "/data/a.kvx" << QStringList { QStringLiteral("/data/a.kvx") };
    QTest::newRow("-d alone") << "-d" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("two arguments") << "-d##########/data/a.kvx" << QStringList();
    QTest::newRow("empty parts dropped")
        << "####################/data/b.kvx" << QStringList { QStringLiteral("/data/b.kvx") };
}

void TestMainWindow::messages()
{
    QFETCH(QString, message);
    QFETCH(QStringList, opened);
    std::unique_ptr<MainWindow> window(makeWindow());
    m_opened.clear();
    QSignalSpy shown(window.get(), &MainWindowBase::needToShow);
    window->handleMessage(message);
    QCOMPARE(m_opened, opened);
    QCOMPARE(shown.count(), 1);
}

static QList<SingleExperimentWindow *> singleScanWindows()
{
    QList<SingleExperimentWindow *> windows;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels)
        if (auto *window = qobject_cast<SingleExperimentWindow *>(widget))
            windows.append(window);
    return windows;
}

void TestMainWindow::scanFilesOpenInSingleScanWindows_data()
{
    QTest::addColumn<bool>("scan");
    QTest::newRow("scan file") << true;
    QTest::newRow("not a scan") << false;
}

// Open file and a file handed over by a second program copy, through the window's own opener:
// each file gets a single-scan window of its own; a file that does not load leaves no window,
// only the message.
void TestMainWindow::scanFilesOpenInSingleScanWindows()
{
    QFETCH(bool, scan);
    const auto dialogs = ScriptedDialogHandler::install();
    // The full-scan results window lives above these libraries: the plain frame stands in for it.
    ExpWindowFactory::defaultFactory()->registerWindow(ExperimentTypes::FULL_SCAN,
                                                       [](QWidget *) { return new ExpWindow; });
    const auto unregister = qScopeGuard(
        [] { ExpWindowFactory::defaultFactory()->registerWindow(ExperimentTypes::FULL_SCAN, nullptr); });
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    if (scan) {
        path = m_server.saveFullScan(folder.path(), QStringLiteral("Ann"), 1);
        QVERIFY(!path.isEmpty());
    } else {
        path = folder.filePath(QStringLiteral("broken.kvx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a scan file\n");
    }
    std::unique_ptr<MainWindow> window(makeWindow(true));
    QVERIFY(singleScanWindows().isEmpty());
    dialogs->handler->answerFile(path);
    window->form()->actionExpOpen->trigger();
    QCOMPARE(dialogs->handler->fileRequests.size(), 1);
    window->handleMessage(path);

    const QList<SingleExperimentWindow *> opened = singleScanWindows();
    if (scan) {
        QCOMPARE(opened.size(), 2);
        for (SingleExperimentWindow *single : opened) {
            QVERIFY(single->isVisible());
            QCOMPARE(single->parentWidget(), nullptr);
            QCOMPARE(single->windowTitle(), QFileInfo(path).fileName());
            QVERIFY(single->viewer()->document());
            QCOMPARE(single->viewer()->document()->fileName(), path);
        }
        QVERIFY(dialogs->handler->messageRequests.isEmpty());
        for (SingleExperimentWindow *single : opened)
            single->close();
        QTRY_VERIFY(singleScanWindows().isEmpty());
    } else {
        QVERIFY(opened.isEmpty());
        QCOMPARE(dialogs->handler->messageRequests.size(), 2);
        for (const MessageRequest &message : qAsConst(dialogs->handler->messageRequests)) {
            QCOMPARE(message.kind, MessageRequest::Warning);
            QCOMPARE(message.text,
                     QStringLiteral("The scan file %1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        }
    }
}

void TestMainWindow::scanActionWithoutPersonMakesThePage_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("database page, no current card") << false;
    QTest::newRow("video page") << true;
}

// The new-scan page is made before the person is looked for: a scan action that finds nobody
// leaves the page made, and nothing started.
void TestMainWindow::scanActionWithoutPersonMakesThePage()
{
    QFETCH(bool, video);
    std::unique_ptr<MainWindow> window(makeWindow());
    const Ui_MainWindow &ui = *window->form();
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->rowCount() > 0, 30000);
    QTRY_VERIFY(ui.actionNewEnergyField->isEnabled());
    cards->cardsTable->selectionModel()->clearCurrentIndex();
    QCOMPARE(cards->cardsTable->currentRow(), -1);
    QVERIFY(!window->findChild<NewExpWidget *>());
    if (video) {
        ui.actionVideo->trigger();
        window->beginNewExperiment(ExperimentTypes::FULL_SCAN);
    } else {
        ui.actionNewEnergyField->trigger();
    }
    auto *page = window->findChild<NewExpWidget *>();
    QVERIFY(page);
    QCOMPARE(page->parentWidget(), ui.MainStackedWidget->widget(MainWindow::NewExpPage));
    // No scan was begun on it.
    QCOMPARE(page->scanner()->currentMode(), ExperimentTypes::UNKNOWN_SCAN);
    QCOMPARE(window->currentPage(), int(video ? MainWindow::VideoPage : MainWindow::DatabasePage));
    QVERIFY(!ui.toolBar->isHidden());
}

void TestMainWindow::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://help.example.org/start" << true;
    QTest::newRow("http loopback") << "http://127.0.0.1:8000/help" << true;
    QTest::newRow("http localhost") << "http://localhost/help" << true;
    QTest::newRow("http elsewhere") << "http://help.example.org/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("custom scheme") << "ftp://example.org/x" << false;
    QTest::newRow("no host") << "https:///path" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMainWindow::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    QCOMPARE(MainWindow::isOpenableAddress(QUrl(address)), opens);
}

void TestMainWindow::accountPagesOpenOnlySafeAddresses()
{
    std::unique_ptr<MainWindow> window(makeWindow());
    auto load = [](const QString &help, const QString &account) {
        QJsonObject urls { { QStringLiteral("help"), help }, { QStringLiteral("account"), account } };
        UserData::instance()->load(QJsonObject {
            { QStringLiteral("functions"), QJsonObject { { QStringLiteral("urls"), urls } } } });
    };
    load(QStringLiteral("https://help.example.org/"), QStringLiteral("file:///home/user/.ssh/id_rsa"));
    m_urls.urls.clear();
    window->form()->actionHelp->trigger();
    window->form()->actionMy_Account->trigger();
    QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(QStringLiteral("https://help.example.org/")) });

    load(QString(), QStringLiteral("https://account.example.org/me"));
    m_urls.urls.clear();
    window->form()->actionHelp->trigger();
    window->form()->actionMy_Account->trigger();
    QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(QStringLiteral("https://account.example.org/me")) });
    UserData::instance()->reset();
}

void TestMainWindow::scanNamesShownAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
    // A name the account leaves empty is not replaced by the edition's.
    QTest::newRow("empty") << "";
}

// The account's names of the scan kinds label the tool bar; its tool tips show them as they are.
void TestMainWindow::scanNamesShownAsText()
{
    QFETCH(QString, text);
    QJsonObject names;
    for (const char *option : { "full_scan_name", "stress_test_name", "one_finger_name", "environment_name" })
        names.insert(QLatin1String(option), text);
    UserData::instance()->load(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "scan", names } } } });
    std::unique_ptr<MainWindow> window(makeWindow());
    const Ui_MainWindow &ui = *window->form();
    for (QAction *action :
         { ui.actionNewEnergyField, ui.actionNewParameters, ui.actionNewOneFingerScan, ui.actionNewEnv }) {
        QCOMPARE(action->text(), text);
        const QString tip = action->toolTip();
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QCOMPARE(shown.toPlainText(), text);
    }
    // The window's new-scan page titles its four scan pages with those names, as they are.
    NewExpWidget *page = window->getExperimentWidget();
    QVERIFY(page);
    if (!text.isEmpty()) {
        int titles = 0;
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            if (label->text() != text)
                continue;
            ++titles;
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(titles, 4);
    }
    window.reset();
    UserData::instance()->reset();
}

namespace {

// The picture an action shows, at the size of its own icon.
QImage iconImage(const QAction *action, const QSize &size)
{
    return action->icon().pixmap(size).toImage();
}

// The tool-bar icon with a counter badge, or plain for a count of 0.
QImage badgedIcon(const QString &path, const QSize &size, int count)
{
    QPixmap plain = QIcon(path).pixmap(size);
    return count > 0 ? QIcon(RenderCounter(plain, count, true, false)).pixmap(size).toImage()
                     : plain.toImage();
}

// Records each message panel as it is painted: its owner, its texts, and whether the support
// archive existed at that moment.
class PanelWatcher : public QObject
{
public:
    explicit PanelWatcher(const QString &archive)
        : m_archive(archive)
    {
    }

    struct Seen
    {
        QWidget *owner;
        CustomMessageForm::MessageType type;
        QStringList texts;
        bool archiveThere;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *panel = qobject_cast<CustomMessageForm *>(watched);
        if (panel && event->type() == QEvent::Paint) {
            QStringList texts;
            for (const QLabel *label : panel->findChildren<QLabel *>())
                texts << label->text();
            seen.append({ panel->parentWidget(), panel->messageType(), texts, QFile::exists(m_archive) });
        }
        return false;
    }

private:
    QString m_archive;
};

// The account names the scan kinds, here at length: the tool bar is wider than the window.
void loadLongScanNames()
{
    QJsonObject names;
    for (const char *option : { "full_scan_name", "stress_test_name", "one_finger_name", "environment_name" })
        names.insert(QLatin1String(option), QStringLiteral("%1 with a long name").arg(QLatin1String(option)));
    UserData::instance()->load(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "scan", names } } } });
}

} // namespace

// Without a stored geometry the window first shows at its form's size, however wide the tool bar
// would be with the account's long scan names.
void TestMainWindow::firstShowAtTheFormSize()
{
    loadLongScanNames();
    AppConfig::instance()->remove(QStringLiteral("main/geometry"));
    std::unique_ptr<MainWindow> window(makeWindow());
    QToolBar *bar = window->form()->toolBar;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(bar->sizeHint().width() > 1000);
    QCOMPARE(window->size(), QSize(1000, 600));
}

void TestMainWindow::narrowWindowShowsMore_data()
{
    QTest::addColumn<QString>("language");
    // 0: the window's smallest width.
    QTest::addColumn<int>("width");
    QTest::newRow("English, narrowest") << QStringLiteral("en") << 0;
    QTest::newRow("German, small screen") << QStringLiteral("de") << SmallScreen::Width;
    QTest::newRow("Arabic, small screen") << QStringLiteral("ar") << SmallScreen::Width;
}

// At the smallest width, and on a small screen, the scan actions do not fit beside the page
// actions: the tool bar's extension button is there, the themed chevron pointing the reading way,
// and leads to the actions out of sight.
void TestMainWindow::narrowWindowShowsMore()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    loadLongScanNames();
    const ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    std::unique_ptr<MainWindow> window(makeWindow());
    QCOMPARE(window->isRightToLeft(), language == QLatin1String("ar"));
    QToolBar *bar = window->form()->toolBar;
    window->resize(width > 0 ? width : window->minimumSizeHint().width(), SmallScreen::Height);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QToolButton *more = toolBarOverflowButton(bar);
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    QVERIFY2(more->width() >= bar->iconSize().width() + 8, qPrintable(QString::number(more->width())));
    QVERIFY(bar->rect().contains(more->geometry()));
    QWidget *envButton = bar->widgetForAction(window->form()->actionNewEnv);
    QVERIFY(envButton && !envButton->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Every shown item is whole and none lies under the extension button.
    for (QAction *action : bar->actions()) {
        QWidget *widget = bar->widgetForAction(action);
        if (!widget || !widget->isVisible())
            continue;
        // Tool buttons cannot shrink below their size; the logo has a fixed one.
        const int least
            = widget->minimumWidth() > 0 ? widget->minimumWidth() : widget->minimumSizeHint().width();
        QVERIFY2(widget->width() >= least,
                 qPrintable(QStringLiteral("%1 %2: %3 of %4")
                                .arg(QLatin1String(widget->metaObject()->className()), action->text())
                                .arg(widget->width())
                                .arg(widget->sizeHint().width())));
        QVERIFY2(!widget->geometry().intersects(more->geometry()), qPrintable(action->text()));
    }
    ToolBarOverflow::check(bar);
    if (QTest::currentTestFailed())
        return;
    // Clicking it brings the hidden scan actions into sight.
    QTest::mouseClick(more, Qt::LeftButton);
    QTRY_VERIFY(envButton->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    QTRY_VERIFY(!envButton->isVisible());
    window.reset();
    UserData::instance()->reset();
}

void TestMainWindow::badgesAndNewsBell()
{
    // Seven scans sent to the account, four of them seen at the previous log-in.
    AppConfig::instance()->setValue(QStringLiteral("main/receivedcount"), 4);
    UserData::instance()->load(QJsonObject { { QStringLiteral("sentexpcount"), 7 } });
    QCOMPARE(UserData::instance()->receivedExperimentsCount(), 3);
    // Two offline scans wait for their upload.
    const QString folder = UploadWidget::defaultFolder();
    QVERIFY(QDir().mkpath(folder));
    for (int n = 1; n <= 2; ++n) {
        DataFile document;
        document.setFileName(QDir(folder).filePath(QStringLiteral("off_%1.kvx").arg(n)));
        document.setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
        document.setUserName(QStringLiteral("Offline %1").arg(n));
        document.setUserSex(1);
        document.setUserBirthday(QDate(1970, 1, 31));
        document.setChipId(QStringLiteral("OFF1"));
        document.setCreated(QDateTime::fromSecsSinceEpoch(1700000000 + n, Qt::UTC));
        document.setExpLength(1);
        QVERIFY(document.saveFile());
    }

    // No news read yet.
    AppConfig::instance()->remove(QLatin1String(FeedModel::GuidsKey));

    std::unique_ptr<MainWindow> window(makeWindow());
    const Ui_MainWindow &ui = *window->form();
    const QSize size = ui.actionReceived->icon().availableSizes().value(0);
    QVERIFY(size.width() >= 24);
    const QString received = QStringLiteral(":/images/icons/inbox-arrow-down.svg");
    const QString compare = QStringLiteral(":/images/icons/scale-balance.svg");
    const QString upload = QStringLiteral(":/images/icons/cloud-upload.svg");
    // The scans received since the previous log-in, now marked as seen.
    QCOMPARE(iconImage(ui.actionReceived, size), badgedIcon(received, size, 3));
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("main/receivedcount"), 0), 7);
    QCOMPARE(UserData::instance()->receivedExperimentsCount(), 0);
    QVERIFY(ui.actionUpload->isVisible());
    QCOMPARE(iconImage(ui.actionUpload, size), badgedIcon(upload, size, 2));
    QCOMPARE(iconImage(ui.actionCompare, size),
             badgedIcon(compare, size, Compare::instance()->model()->rowCount()));

    // Two scans put into the comparison.
    for (int id = 1; id <= 2; ++id) {
        auto card = QSharedPointer<CardItem>::create();
        card->setId(900 + id);
        card->setName(QStringLiteral("Person %1").arg(id));
        auto scan = QSharedPointer<ExpItem>::create();
        scan->setId(9000 + id);
        scan->setExptype(ExperimentTypes::FULL_SCAN);
        scan->setDt(1700000000 + id);
        Compare::instance()->addToCompare(card, scan);
    }
    const int selected = Compare::instance()->model()->rowCount();
    QVERIFY(selected >= 2);
    QCOMPARE(iconImage(ui.actionCompare, size), badgedIcon(compare, size, selected));

    // A theme switch draws the badges again; the received badge stays as drawn at start.
    ThemeManager *theme = ThemeManager::instance();
    theme->setTheme(theme->dark());
    ui.actionCompare->setIcon(QIcon());
    ui.actionUpload->setIcon(QIcon());
    theme->setTheme(!theme->dark());
    QCOMPARE(iconImage(ui.actionCompare, size), badgedIcon(compare, size, selected));
    QCOMPARE(iconImage(ui.actionUpload, size), badgedIcon(upload, size, 2));
    QCOMPARE(iconImage(ui.actionReceived, size), badgedIcon(received, size, 3));
    theme->setTheme(!theme->dark());

    // The stand-in's news are unread: the bell has its badge until they are read.
    FeedReader *news = window->feedReader();
    QTRY_VERIFY_WITH_TIMEOUT(!news->loading(), 60000);
    QVERIFY(news->newItems());
    const QString bell = QStringLiteral(":/images/icons/bell.svg");
    const QString bellBadge = QStringLiteral(":/images/icons/bell-badge.svg");
    QCOMPARE(iconImage(ui.actionNews, size), QIcon(bellBadge).pixmap(size).toImage());
    news->markAllRead();
    QCOMPARE(iconImage(ui.actionNews, size), QIcon(bell).pixmap(size).toImage());

    Compare::instance()->clear();
    for (int n = 1; n <= 2; ++n)
        QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("off_%1.kvx").arg(n))));
    UserData::instance()->reset();
}

void TestMainWindow::supportArchiveWaitsOverThePage()
{
    DebugLogger::instance()->write(QStringLiteral("a line for the support archive"));
    std::unique_ptr<MainWindow> window(makeWindow());
    // The window is on screen, as when the user opens its menu.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto dialogs = ScriptedDialogHandler::install();
    const QString target = m_home.filePath(QStringLiteral("support.zip"));
    // The panels of the pages themselves (the list of recorded videos has one).
    const QList<CustomMessageForm *> pagePanels
        = window->centralWidget()->findChildren<CustomMessageForm *>();

    // Cancelled: nothing is written, no panel.
    PanelWatcher watcher(target);
    qApp->installEventFilter(&watcher);
    window->form()->actionSaveDebugInfo->trigger();
    QVERIFY(!QFile::exists(target));
    QVERIFY(watcher.seen.isEmpty());

    (*dialogs)->answerFile(target);
    window->form()->actionSaveDebugInfo->trigger();
    qApp->removeEventFilter(&watcher);
    QCOMPARE((*dialogs)->fileRequests.size(), 2);
    QVERIFY((*dialogs)->messageRequests.isEmpty());
    // The waiting panel was drawn over the page before the archive was written, and is gone.
    QVERIFY(!watcher.seen.isEmpty());
    const PanelWatcher::Seen first = watcher.seen.first();
    QCOMPARE(first.owner, window->centralWidget());
    QCOMPARE(first.type, CustomMessageForm::WaitMessage);
    QVERIFY(first.texts.contains(QStringLiteral("Saving debug information")));
    QVERIFY(first.texts.contains(QStringLiteral("Please be patient. This may take a few moments.")));
    QVERIFY(!first.archiveThere);
    QCOMPARE(window->centralWidget()->findChildren<CustomMessageForm *>(), pagePanels);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *shown : windows)
        QVERIFY2(!shown->isVisible() || !qobject_cast<QDialog *>(shown), qPrintable(shown->objectName()));

    QFile archive(target);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QCOMPARE(archive.read(4), QByteArray("PK\x03\x04", 4));
    QVERIFY(archive.readAll().contains("debug.txt"));
}

void TestMainWindow::orderedFlagListReadByOtherReader()
{
    const QString file = m_home.filePath(QStringLiteral("flags.ini"));
    const QList<QPair<QString, bool>> tabs { { QStringLiteral("summary"), true },
                                             { QStringLiteral("chakras"), false },
                                             { QStringLiteral("Ä-ö"), true } };
    {
        AppConfig config;
        config.load(file);
        config.setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"), tabs);
        config.setKeyValue<bool>(QStringLiteral("viewCompare/tabs"), {});
        config.sync();
    }
    const QJsonValue read
        = readWithPython({ QStringLiteral("flags"), file, QStringLiteral("viewFullScan/tabs") });
    QVERIFY2(read.isArray(), qPrintable(m_pythonError));
    QCOMPARE(QJsonDocument(read.toArray()).toJson(QJsonDocument::Compact),
             QByteArray(R"([["summary",true],["chakras",false],["Ä-ö",true]])"));
    const QJsonValue empty
        = readWithPython({ QStringLiteral("flags"), file, QStringLiteral("viewCompare/tabs") });
    QVERIFY(empty.isArray());
    QCOMPARE(empty.toArray().size(), 0);
}

void TestMainWindow::dragPayloadReadByOtherReader()
{
    // A list with one column, so that its rows have valid indexes.
    struct IdList : BaseListModel
    {
        IdList() { addColumn("id", QStringLiteral("Id")); }
    } model;
    for (int id : { 7, -1, 70000, 7 }) {
        auto item = QSharedPointer<BaseItem>(new CardItem);
        item->setId(id);
        model.appendItem(item);
    }
    const QModelIndexList rows { model.index(0, 0), model.index(1, 0), model.index(2, 0), model.index(3, 0) };
    std::unique_ptr<QMimeData> data(model.mimeData(rows));
    QVERIFY(data);
    const QString file = m_home.filePath(QStringLiteral("drag.bin"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(data->data(BaseListModel::mimeType()));
    out.close();
    const QJsonValue read = readWithPython({ QStringLiteral("drag"), file });
    QVERIFY2(read.isArray(), qPrintable(m_pythonError));
    QCOMPARE(QJsonDocument(read.toArray()).toJson(QJsonDocument::Compact), QByteArray("[7,-1,70000]"));
}

void TestMainWindow::dropsOfScansNotListedDoNothing()
{
    const qint64 anna = m_server.addCard(QStringLiteral("Anna Drop"), 1, QStringLiteral("1980-01-02"));
    const qint64 bo = m_server.addCard(QStringLiteral("Bo Drop"), 0, QStringLiteral("1975-06-07"));
    QVERIFY(anna > 0 && bo > 0);
    StoredScan stored;
    stored.card = anna;
    const qint64 listed = m_server.insertScan(stored);
    stored.card = bo;
    const qint64 elsewhere = m_server.insertScan(stored);
    QVERIFY(listed > 0 && elsewhere > 0);

    std::unique_ptr<MainWindow> window(makeWindow());
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(
        cards->cardsModel->getRowById(int(anna)) >= 0 && cards->cardsModel->getRowById(int(bo)) >= 0, 30000);
    // The database list holds one scan (its page load is not what this test is about: under a
    // loaded machine it may lag, so the row is put in once the list is idle).
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsTable->currentRow() >= 0, 30000);
    ExpListWidget *scans = window->expList();
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy(), 30000);
    scans->model->clearItems();
    scans->model->appendItem(QVariantMap { { QStringLiteral("id"), int(listed) } });
    QVERIFY(scans->model->itemExists(int(listed)));
    QVERIFY(window->form()->actionDatabase->isChecked());
    RequestLog &requests = m_server.server().core().requests();
    requests.clear();
    const auto payload = [](const QVector<int> &ids) {
        auto data = std::make_unique<QMimeData>();
        data->setData(BaseListModel::mimeType(), BaseListModel::encodeIds(ids));
        return data;
    };

    // Into the comparison: a drop naming no scan of the checked page adds nothing; one that names
    // a listed scan adds the page's selection, as a drag from the page does.
    QSignalSpy compareAsked(scans, &ExpListWidgetBase::compareClicked);
    CompareModel *compare = Compare::instance()->model();
    compare->dropMimeData(payload({ int(elsewhere), 999999, -1 }).get(), Qt::MoveAction, -1, -1,
                          QModelIndex());
    QVERIFY(!compare->dropMimeData(payload({}).get(), Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(compareAsked.count(), 0);
    QVERIFY(
        compare->dropMimeData(payload({ 999999, int(listed) }).get(), Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(compareAsked.count(), 1);

    // On a card: scans the list does not hold are not moved, the listed one is.
    const QModelIndex annaRow = cards->cardsModel->index(cards->cardsModel->getRowById(int(anna)), 0);
    const QModelIndex boRow = cards->cardsModel->index(cards->cardsModel->getRowById(int(bo)), 0);
    cards->cardsModel->dropMimeData(payload({ int(elsewhere), 999999 }).get(), Qt::MoveAction, -1, -1,
                                    annaRow);
    cards->cardsModel->dropMimeData(payload({ int(listed) }).get(), Qt::MoveAction, -1, -1, boRow);
    QTRY_COMPARE_WITH_TIMEOUT(requests.calls(QStringLiteral("exp_moveExp")).size(), 1, 30000);
    const QJsonObject moved = requests.calls(QStringLiteral("exp_moveExp")).first();
    QCOMPARE(moved.value(QStringLiteral("expid")).toInt(), int(listed));
    QCOMPARE(moved.value(QStringLiteral("destcardid")).toInt(), int(bo));
    // Both drops queued their requests at once, in drop order: once the list is idle every one
    // was sent.
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy(), 30000);
    QCOMPARE(requests.calls(QStringLiteral("exp_moveExp")).size(), 1);
}

// The user cuts a scan of one card, chooses the other card (which loads that card's scans into
// the list) and pastes there: the scan moves, and the clipboard is emptied only once the move is
// on its way.
void TestMainWindow::pasteMovesCutScanToTheChosenCard()
{
    const qint64 anna = m_server.addCard(QStringLiteral("Anna Paste"), 1, QStringLiteral("1980-01-02"));
    const qint64 bo = m_server.addCard(QStringLiteral("Bo Paste"), 0, QStringLiteral("1975-06-07"));
    QVERIFY(anna > 0 && bo > 0);
    StoredScan stored;
    stored.card = anna;
    const int scan = int(m_server.insertScan(stored));
    QVERIFY(scan > 0);

    std::unique_ptr<MainWindow> window(makeWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(
        cards->cardsModel->getRowById(int(anna)) >= 0 && cards->cardsModel->getRowById(int(bo)) >= 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy(), 30000);
    ExpListWidget *scans = window->expList();
    auto *cardScans = qobject_cast<ExpListModel *>(scans->model);
    QVERIFY(cardScans);

    QVERIFY(clickRowOf(cards->cardsTable, cards->cardsModel, int(anna)));
    QTRY_COMPARE_WITH_TIMEOUT(cardScans->cardId(), int(anna), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cardScans->isBusy() && cardScans->itemExists(scan), 30000);
    QVERIFY(clickRowOf(scans->table, cardScans, scan));
    QTRY_COMPARE(scans->table->currentId(), scan);
    const QPoint onScan = scans->table->visualRect(scans->table->currentIndex()).center();
    QVERIFY(chooseInContextMenu(scans->table->viewport(), onScan, QStringLiteral("Cut")));
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(BaseListModel::mimeType()));

    QVERIFY(clickRowOf(cards->cardsTable, cards->cardsModel, int(bo)));
    QTRY_COMPARE_WITH_TIMEOUT(cardScans->cardId(), int(bo), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cardScans->isBusy(), 30000);
    QVERIFY(!cardScans->itemExists(scan));
    RequestLog &requests = m_server.server().core().requests();
    requests.clear();
    // What had been sent when the clipboard was emptied.
    QSignalSpy sent(cardScans, &JSONModel::beginLoading);
    int movesSentAtClear = -1;
    QMetaObject::Connection cleared = connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [&] {
        movesSentAtClear = 0;
        for (const QList<QVariant> &call : qAsConst(sent))
            if (call.at(0).value<JSONRequest::JSONRequestType>() == JSONRequest::Move)
                ++movesSentAtClear;
    });
    const auto disconnectCleared = qScopeGuard([&] { disconnect(cleared); });

    const QModelIndex boRow = cards->cardsTable->currentIndex();
    QVERIFY(boRow.isValid());
    QVERIFY(chooseInContextMenu(cards->cardsTable->viewport(), cards->cardsTable->visualRect(boRow).center(),
                                QStringLiteral("Paste")));
    QCOMPARE(movesSentAtClear, 1);
    QVERIFY(!QApplication::clipboard()->mimeData()
            || QApplication::clipboard()->mimeData()->formats().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(requests.calls(QStringLiteral("exp_moveExp")).size(), 1, 30000);
    const QJsonObject moved = requests.calls(QStringLiteral("exp_moveExp")).first();
    QCOMPARE(moved.value(QStringLiteral("expid")).toInt(), scan);
    QCOMPARE(moved.value(QStringLiteral("destcardid")).toInt(), int(bo));
    // The list of the card pasted into shows the scan once the server took it.
    QTRY_VERIFY_WITH_TIMEOUT(!cardScans->isBusy() && cardScans->itemExists(scan), 30000);
    QCOMPARE(m_server.firstId(
                 m_server.result(QStringLiteral("exp_getExpList"), { { QStringLiteral("cardid"), int(bo) } }),
                 QStringLiteral("explist")),
             qint64(scan));
    const QJsonValue annas
        = m_server.result(QStringLiteral("exp_getExpList"), { { QStringLiteral("cardid"), int(anna) } });
    QVERIFY(annas.isObject());
    QVERIFY(annas.toObject().value(QStringLiteral("explist")).toArray().isEmpty());

    // Anna no longer lists it.
    QVERIFY(clickRowOf(cards->cardsTable, cards->cardsModel, int(anna)));
    QTRY_COMPARE_WITH_TIMEOUT(cardScans->cardId(), int(anna), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cardScans->isBusy(), 30000);
    QVERIFY(!cardScans->itemExists(scan));
}

// One account cuts a scan and logs out; the next account to log in is not offered to paste it,
// neither in its scan list nor onto its cards, and nothing is sent in its name with the first
// account's scan id.
void TestMainWindow::cutEndsAtLogOut()
{
    const qint64 anna = m_server.addCard(QStringLiteral("Anna Cut"), 1, QStringLiteral("1980-01-02"));
    QVERIFY(anna > 0);
    StoredScan stored;
    stored.card = anna;
    const int scan = int(m_server.insertScan(stored));
    QVERIFY(scan > 0);
    const qint64 bos = m_server.addCard(QStringLiteral("Bo Other"), 0, QStringLiteral("1975-06-07"),
                                        QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QVERIFY(bos > 0);

    {
        std::unique_ptr<MainWindow> window(makeWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        CardListWidget *cards = window->cardList();
        QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->getRowById(int(anna)) >= 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy(), 30000);
        ExpListWidget *scans = window->expList();
        auto *cardScans = qobject_cast<ExpListModel *>(scans->model);
        QVERIFY(cardScans);
        QVERIFY(clickRowOf(cards->cardsTable, cards->cardsModel, int(anna)));
        QTRY_COMPARE_WITH_TIMEOUT(cardScans->cardId(), int(anna), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!cardScans->isBusy() && cardScans->itemExists(scan), 30000);
        QVERIFY(clickRowOf(scans->table, cardScans, scan));
        QTRY_COMPARE(scans->table->currentId(), scan);
        const QPoint onScan = scans->table->visualRect(scans->table->currentIndex()).center();
        QVERIFY(chooseInContextMenu(scans->table->viewport(), onScan, QStringLiteral("Cut")));
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(BaseListModel::mimeType()));
        // Log out as the user does: the loop ends and the window goes.
        QTimer::singleShot(0, window.get(), [&window] { window->form()->actionLog_out->trigger(); });
        QCOMPARE(QApplication::exec(), int(MainWindowBase::LogoutResult));
    }

    // The next account logs in.
    const auto backToAlice = qScopeGuard([] {
        ContentSourceManager::instance()->setLoginPass(
            QStringLiteral("alice"), AccountStore::passwordDigest(QStringLiteral("alice-pass")));
        UserData::instance()->setLogin(QStringLiteral("alice"));
    });
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"),
                                                   AccountStore::passwordDigest(QStringLiteral("bob-pass")));
    UserData::instance()->setLogin(QStringLiteral("bob"));
    std::unique_ptr<MainWindow> window(makeWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->getRowById(int(bos)) >= 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy(), 30000);
    ExpListWidget *scans = window->expList();
    auto *cardScans = qobject_cast<ExpListModel *>(scans->model);
    QVERIFY(cardScans);
    QVERIFY(clickRowOf(cards->cardsTable, cards->cardsModel, int(bos)));
    QTRY_COMPARE_WITH_TIMEOUT(cardScans->cardId(), int(bos), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cardScans->isBusy(), 30000);
    RequestLog &requests = m_server.server().core().requests();
    requests.clear();
    QSignalSpy sent(cardScans, &JSONModel::beginLoading);

    const QModelIndex boRow = cards->cardsTable->currentIndex();
    QVERIFY(boRow.isValid());
    QVERIFY(!chooseInContextMenu(cards->cardsTable->viewport(), cards->cardsTable->visualRect(boRow).center(),
                                 QStringLiteral("Paste")));
    QVERIFY(!chooseInContextMenu(scans->table->viewport(), QPoint(5, 5), QStringLiteral("Paste")));
    // Nor does the Paste action, reached otherwise, move anything.
    window->expList()->container->pasteAction()->trigger();
    for (const QList<QVariant> &call : qAsConst(sent))
        QVERIFY(call.at(0).value<JSONRequest::JSONRequestType>() != JSONRequest::Move);
    QTRY_VERIFY_WITH_TIMEOUT(!cardScans->isBusy(), 30000);
    QCOMPARE(requests.calls(QStringLiteral("exp_moveExp")).size(), 0);
    QCOMPARE(m_server.firstId(m_server.result(QStringLiteral("exp_getExpList"),
                                              { { QStringLiteral("cardid"), int(anna) } }),
                              QStringLiteral("explist")),
             qint64(scan));
}

void TestMainWindow::noteHeadlineWholeInTheNarrowestPane_data()
{
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("save");
    const QList<QStringList> texts {
        { "en", "Add a note", "Save" },
        { "de", "Notiz hinzufügen", "Speichern" },
        { "ru", "Добавить заметку", "Сохранить" },
        { "fr", "Ajouter une note", "Enregistrer" },
        { "es", "Añadir una nota", "Guardar" },
        { "el", "Προσθήκη σημείωσης", "Αποθήκευση" },
        { "hu", "Megjegyzés hozzáadása", "Mentés" },
    };
    for (const QStringList &row : texts)
        QTest::newRow(qPrintable(row.at(0))) << row.at(1) << row.at(2);
}

// The recent scans' pane pushed to its narrowest: the note's headline stays readable, whole on
// one line or word by word on two, and the save button stays beside it.
void TestMainWindow::noteHeadlineWholeInTheNarrowestPane()
{
    QFETCH(QString, headline);
    QFETCH(QString, save);
    // As the program shows it: the light theme's style sheet, in a pinned font.
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const auto restoreFont = qScopeGuard([&font] { QApplication::setFont(font); });
    ThemeManager::instance()->setTheme(false);
    std::unique_ptr<MainWindow> window(makeWindow());
    window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->form()->actionRecent->trigger();
    ExpListContainer *container = window->expLast()->container;
    container->showComments(true);
    QLabel *label = nullptr;
    for (QLabel *candidate : container->findChildren<QLabel *>())
        if (candidate->text() == QStringLiteral("Add a note"))
            label = candidate;
    QVERIFY(label);
    auto *button = container->findChild<QToolButton *>(QStringLiteral("AddNoteToExperimentButton"));
    QVERIFY(button);
    // The texts of another language, and the pane dragged wide and then as narrow as it goes.
    label->setText(headline);
    button->setText(save);
    window->expLastView()->setSizes({ 5000, 0 });
    QTRY_VERIFY(window->expLast()->width() > window->expLast()->minimumWidth() + 100);
    window->expLastView()->setSizes({ 0, 5000 });
    QTRY_COMPARE(window->expLast()->width(), window->expLast()->minimumWidth());

    const auto readable = [&] {
        const QRect text = label->contentsRect();
        const QStringList words = headline.split(QLatin1Char(' '));
        for (const QString &word : words)
            if (label->fontMetrics().horizontalAdvance(word) > text.width())
                return false;
        if (!label->wordWrap() && text.width() < label->sizeHint().width())
            return false;
        return label->height() >= label->heightForWidth(label->width())
            && !button->geometry().intersects(label->geometry())
            && label->parentWidget()->rect().contains(button->geometry());
    };
    QTRY_VERIFY2(readable(),
                 qPrintable(QStringLiteral("headline %1 of %2 px, %3 px high, wrapped: %4")
                                .arg(label->width())
                                .arg(label->sizeHint().width())
                                .arg(label->height())
                                .arg(label->wordWrap())));
    QCOMPARE(button->toolTip(), QStringLiteral("Save changes"));
    QImage picture(label->parentWidget()->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    label->parentWidget()->render(&picture);
    // Left in the test home to be looked at.
    picture.save(
        QDir::home().filePath(QStringLiteral("note-%1.png").arg(QLatin1String(QTest::currentDataTag()))));
}

void TestMainWindow::languageChangeRetranslatesActions()
{
    // The account names one scan kind itself; that name stays whatever the language.
    UserData::instance()->load(QJsonObject {
        { QStringLiteral("functions"),
          QJsonObject { { "scan", QJsonObject { { "full_scan_name", QStringLiteral("Aura+") } } } } } });
    std::unique_ptr<MainWindow> window(makeWindow());
    const Ui_MainWindow &ui = *window->form();
    auto *databaseButton = qobject_cast<QToolButton *>(ui.toolBar->widgetForAction(ui.actionDatabase));
    QVERIFY(databaseButton);
    QCOMPARE(databaseButton->text(), QStringLiteral("Database"));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(MAINWINDOW_FIXTURE_TRANSLATION)));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QTRY_COMPARE(ui.actionDatabase->text(), QStringLiteral("Datenbank"));
    QCOMPARE(databaseButton->text(), QStringLiteral("Datenbank"));
    QCOMPARE(ui.actionUpload->text(), QStringLiteral("Hochladen"));
    QCOMPARE(ui.actionUpload->toolTip(), QStringLiteral("Offline-Messungen hochladen"));
    QCOMPARE(ui.actionNewEnergyField->text(), QStringLiteral("Aura+"));

    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(ui.actionDatabase->text(), QStringLiteral("Database"));
    QCOMPARE(ui.actionUpload->toolTip(), QStringLiteral("Upload offline experiments"));
    QCOMPARE(ui.actionNewEnergyField->text(), QStringLiteral("Aura+"));
    window.reset();
    UserData::instance()->reset();
}

void TestMainWindow::darkHelpIconShowsItsMark_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("regular icons") << false;
    QTest::newRow("large icons") << true;
}

// The Help button's disc on the dark theme shows its question mark: around the disc's centre
// there are the disc's colour and, well apart from it, the mark.
void TestMainWindow::darkHelpIconShowsItsMark()
{
    QFETCH(bool, large);
    const auto restore = qScopeGuard([sheet = qApp->styleSheet(), palette = qApp->palette()] {
        ThemeManager::instance()->setDarkTheme(false);
        AppEngineWidgets::instance()->setLargeIcons(false);
        qApp->setStyleSheet(sheet);
        QApplication::setPalette(palette);
    });
    AppEngineWidgets::instance()->setLargeIcons(large);
    ThemeManager::instance()->init();
    ThemeManager::instance()->setAutoTheme(false);
    ThemeManager::instance()->setDarkTheme(true);
    QVERIFY(ThemeManager::instance()->dark());
    std::unique_ptr<MainWindow> window(makeWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const Ui_MainWindow &ui = *window->form();
    QCOMPARE(ui.toolBar->iconSize(), large ? QSize(32, 32) : QSize(24, 24));
    auto *help = qobject_cast<QToolButton *>(ui.toolBar->widgetForAction(ui.actionHelp));
    QVERIFY(help && help->isVisible());
    const QImage shown = ui.toolBar->grab(help->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        shown.save(QDir(shots).filePath(QStringLiteral("help-dark-%1.png").arg(large ? 32 : 24)));
    // The icon: the rows from the first that differs from the bar to the first plain one after.
    const QRgb bar = shown.pixel(0, 0);
    QRect icon;
    for (int y = 0; y < shown.height(); ++y) {
        QRect row;
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != bar)
                row |= QRect(x, y, 1, 1);
        if (row.isEmpty() && !icon.isEmpty())
            break;
        icon |= row;
    }
    QVERIFY(icon.height() >= ui.toolBar->iconSize().height() * shown.devicePixelRatio() * 3 / 4);
    QHash<QRgb, int> colours;
    QVector<QRgb> inside;
    const QPointF centre = QRectF(icon).center();
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() <= icon.width() * 0.35) {
                inside.append(shown.pixel(x, y));
                ++colours[shown.pixel(x, y)];
            }
    QRgb disc = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (it.value() > colours.value(disc))
            disc = it.key();
    const int mark = int(std::count_if(inside.cbegin(), inside.cend(),
                                       [disc](QRgb p) { return qAbs(qGray(p) - qGray(disc)) > 60; }));
    QVERIFY2(colours.value(disc) > inside.size() / 3 && mark > inside.size() / 20,
             qPrintable(QStringLiteral("disc %1 in %2 of %3 pixels, %4 of the mark")
                            .arg(QColor(disc).name())
                            .arg(colours.value(disc))
                            .arg(inside.size())
                            .arg(mark)));
}

void TestMainWindow::resizeKeepsTheShownScan_data()
{
    QTest::addColumn<bool>("maximize");
    QTest::newRow("maximized") << true;
    QTest::newRow("resized") << false;
}

// A larger window shows more rows, so every list loads its page again; the card and the scan the
// user looks at stay current, and the viewer keeps the scan it shows.
void TestMainWindow::resizeKeepsTheShownScan()
{
    QFETCH(bool, maximize);
    // One card with three scans for both rows.
    qint64 &card = m_sizeCard;
    if (card < 0) {
        QVector<int> ids;
        for (const QString &name :
             { QStringLiteral("Size One"), QStringLiteral("Size Two"), QStringLiteral("Size Three") })
            QVERIFY(!m_server.computeFullScan(name, 0).isEmpty());
        card = m_server.addCard(QStringLiteral("Sandra Size"), 1, QStringLiteral("1979-08-09"));
        QVERIFY(card > 0);
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT id FROM scans ORDER BY id DESC LIMIT 3");
        while (st->next())
            ids.append(int(st->integer(0)));
        QCOMPARE(ids.size(), 3);
        for (int id : qAsConst(ids)) {
            auto move = db.prepare("UPDATE scans SET card = ? WHERE id = ?");
            move->bind(1, card).bind(2, id);
            QVERIFY(move->exec());
        }
    }

    std::unique_ptr<MainWindow> window(makeWindow());
    // The test screen is 800 x 600, about the window's least height: maximized, the window is
    // made lower there than it was, which reloads the lists as much as a larger window does.
    window->resize(window->minimumSizeHint().width(), maximize ? 1000 : 420);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ViewExpWidget *viewer = window->expListView()->viewer();
    viewer->setWindowFactory(std::make_shared<PlainWindows>());
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->getRowById(int(card)) >= 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0, 30000);
    cards->findCard(int(card));
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsTable->currentRow() >= 0
                                 && cards->cardsModel->getIdByRow(cards->cardsTable->currentRow())
                                     == int(card),
                             30000);
    ExpListWidget *scans = window->expList();
    QTRY_COMPARE_WITH_TIMEOUT(scans->model->rowCount(), 3, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy() && scans->model->queuedCount() == 0, 30000);

    // The user picks the last scan of the list; the viewer shows it.
    const int row = 2;
    int column = 0;
    while (column < scans->model->columnCount() && scans->table->isColumnHidden(column))
        ++column;
    QTest::mouseClick(scans->table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      scans->table->visualRect(scans->model->index(row, column)).center());
    const int picked = scans->model->getIdByRow(row);
    QTRY_VERIFY_WITH_TIMEOUT(
        viewer->shownWindow() && viewer->document() && viewer->document()->expId() == picked, 60000);
    const DataFile *shown = viewer->document();
    const ExpWindow *shownWindow = viewer->shownWindow();
    const int cardLines = cards->cardsModel->getNumLines();
    const int scanLines = scans->model->getNumLines();
    QSignalSpy cardChanges(cards->cardsTable->selectionModel(), &QItemSelectionModel::currentRowChanged);
    QSignalSpy scanChanges(scans->table->selectionModel(), &QItemSelectionModel::currentRowChanged);

    const QSize before = window->size();
    if (maximize) {
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
    } else {
        window->resize(window->width() + 200, window->height() + 300);
    }
    QTRY_VERIFY2(window->height() != before.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
    // Both lists fit another number of rows now and load their pages again.
    const auto linesChanged = [&] {
        return cards->cardsModel->getNumLines() != cardLines && scans->model->getNumLines() != scanLines;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        linesChanged(),
        qPrintable(QStringLiteral("window %1 to %2 high, card rows %3 to %4, scan rows %5 to %6")
                       .arg(before.height())
                       .arg(window->height())
                       .arg(cardLines)
                       .arg(cards->cardsModel->getNumLines())
                       .arg(scanLines)
                       .arg(scans->model->getNumLines())),
        30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0
                                 && !scans->model->isBusy() && scans->model->queuedCount() == 0,
                             30000);

    QCOMPARE(cards->cardsModel->getIdByRow(cards->cardsTable->currentRow()), int(card));
    QCOMPARE(scans->model->getIdByRow(scans->table->currentRow()), picked);
    // Never without a current card or scan on the way.
    for (const QList<QVariant> &change : qAsConst(cardChanges))
        QVERIFY(change.first().toModelIndex().isValid());
    for (const QList<QVariant> &change : qAsConst(scanChanges))
        QVERIFY(change.first().toModelIndex().isValid());
    // The same document in the same window: the viewer neither dropped it nor read it again.
    QCOMPARE(viewer->shownWindow(), shownWindow);
    QCOMPARE(viewer->document(), shown);
    QVERIFY(!viewer->isLoadingShown());
    QCOMPARE(viewer->document()->expId(), picked);
}

void TestMainWindow::scanTimesShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Greek") << QStringLiteral("el");
    QTest::newRow("Arabic") << QStringLiteral("ar");
}

// On the smallest screen (the window maximised on 1000 x 700) the Recent and Received lists show
// a scan's date, time and length whole beside its person: cut to "2026-12-17…" the time was never
// seen.
void TestMainWindow::scanTimesShownWhole()
{
    QFETCH(QString, language);
    if (m_timedScans.isEmpty()) {
        // A recording of the account's own, and one bob sent: the widest times a row shows.
        const qint64 card
            = m_server.addCard(QStringLiteral("Theodora Time"), 1, QStringLiteral("1981-02-03"));
        QVERIFY(card > 0);
        StoredScan scan;
        scan.card = card;
        scan.kind = ExperimentTypes::ENVIRONMENT_SCAN;
        scan.dt = QDateTime(QDate(2026, 12, 17), QTime(21, 13), Qt::UTC).toSecsSinceEpoch();
        scan.length = 99 * 3600 + 59 * 60;
        m_timedScans << m_server.insertScan(scan);
        scan.fromLogin = QStringLiteral("bob");
        m_timedScans << m_server.insertScan(scan);
        QVERIFY(m_timedScans.at(0) > 0 && m_timedScans.at(1) > 0);
    }
    const SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    // The lists as they first open: no width the user gave them before.
    for (const char *key : { "main/lastScansSplitter", "main/receivedScansSplitter" })
        AppConfig::instance()->remove(QLatin1String(key));
    std::unique_ptr<MainWindow> window(makeWindow());
    window->resize(SmallScreen::maximised());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->isRightToLeft(), language == QLatin1String("ar"));

    struct Page
    {
        QAction *action;
        ExpListWidgetBase *list;
        int column; // the column whose cell the row's delegate draws
        int timeColumn;
        qint64 scan;
    };
    const Page pages[] = {
        { window->form()->actionRecent, window->expLast(), 1, 2, m_timedScans.at(0) },
        { window->form()->actionReceived, window->expRecv(), 4, 3, m_timedScans.at(1) },
    };
    for (const Page &page : pages) {
        page.action->trigger();
        ExpModel *model = page.list->model;
        JSONTableView *table = page.list->table;
        QTRY_VERIFY_WITH_TIMEOUT(model->getRowById(int(page.scan)) >= 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!model->isBusy() && model->queuedCount() == 0, 30000);
        const QModelIndex index = model->index(model->getRowById(int(page.scan)), page.column);
        table->scrollTo(index);
        QCoreApplication::processEvents();
        QAbstractItemDelegate *delegate = table->itemDelegateForColumn(page.column);
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.rect = table->visualRect(index);
        option.direction = table->layoutDirection();
        option.widget = table;
        option.decorationSize = table->iconSize().isValid()
            ? table->iconSize()
            : QSize(table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table),
                    table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table));
        QPair<QRect, QRect> parts;
        if (auto *last = qobject_cast<ExpLastDelegate *>(delegate))
            parts = last->parts(option, index);
        else if (auto *received = qobject_cast<ExpRecvDelegate *>(delegate))
            parts = received->parts(option, index);
        else
            QFAIL("no scan row delegate");
        const QRect time = parts.second;

        // The time as the row's item painting lays it out in its part: the time's icon, or the
        // row's where the time has none, then the text between the style's margins, elided where
        // narrower than its letters.
        const QModelIndex timeIndex = index.siblingAtColumn(page.timeColumn);
        QSize icon;
        for (const QModelIndex &owner : { timeIndex, index }) {
            const QVariant decoration = owner.data(Qt::DecorationRole);
            if (decoration.isValid() && !decoration.isNull()) {
                icon = qvariant_cast<QIcon>(decoration)
                           .actualSize(option.decorationSize)
                           .boundedTo(option.decorationSize);
                break;
            }
        }
        const QString text
            = static_cast<QStyledItemDelegate *>(delegate)->displayText(timeIndex.data(), QLocale());
        QVERIFY2(text.contains(QStringLiteral("2026-12-17")), qPrintable(text));
        QStyleOptionViewItem item(option);
        item.rect = time;
        item.features = QStyleOptionViewItem::HasDisplay;
        if (icon.isValid()) {
            item.features |= QStyleOptionViewItem::HasDecoration;
            item.decorationSize = icon;
        }
        item.text = text;
        item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        item.index = timeIndex;
        const QRect textRect = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, table);
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const int letters = option.fontMetrics.horizontalAdvance(text);
        const QString where = QStringLiteral("%1: \"%2\" in %3 of %4 pixels (part %5 of the %6-pixel cell)")
                                  .arg(page.action->objectName(), text)
                                  .arg(textRect.width() - 2 * margin)
                                  .arg(letters)
                                  .arg(time.width())
                                  .arg(option.rect.width());
        const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
        if (!shots.isEmpty())
            window->grab().save(QDir(shots).filePath(
                QStringLiteral("mainwindow-%1-%2.png").arg(page.action->objectName(), language)));
        QVERIFY2(textRect.width() - 2 * margin >= letters, qPrintable(where));
        // Within the list's view, and the person keeps a part of the row.
        const QRect view = table->viewport()->rect();
        QVERIFY2(time.left() >= view.left() && time.right() <= view.right(), qPrintable(where));
        QVERIFY2(parts.first.width() >= option.rect.width() / 4, qPrintable(where));
    }
}

void TestMainWindow::compareScanAfterScanThroughThePanel()
{
    // A card with two calculated full scans.
    for (const QString &name : { QStringLiteral("Panel One"), QStringLiteral("Panel Two") })
        QVERIFY(!m_server.computeFullScan(name, 0).isEmpty());
    const qint64 card = m_server.addCard(QStringLiteral("Petra Panel"), 0, QStringLiteral("1984-03-05"));
    QVERIFY(card > 0);
    QVector<int> ids;
    {
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT id FROM scans ORDER BY id DESC LIMIT 2");
        while (st->next())
            ids.append(int(st->integer(0)));
        QCOMPARE(ids.size(), 2);
        for (int id : qAsConst(ids)) {
            auto move = db.prepare("UPDATE scans SET card = ? WHERE id = ?");
            move->bind(1, card).bind(2, id);
            QVERIFY(move->exec());
        }
    }
    std::sort(ids.begin(), ids.end());
    Compare::instance()->clear();

    std::unique_ptr<MainWindow> window(makeWindow());
    window->resize(1400, 850);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ViewExpWidget *viewer = window->expListView()->viewer();
    viewer->setWindowFactory(std::make_shared<PlainWindows>());
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->getRowById(int(card)) >= 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0, 30000);
    cards->findCard(int(card));
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsTable->currentRow() >= 0
                                 && cards->cardsModel->getIdByRow(cards->cardsTable->currentRow())
                                     == int(card),
                             30000);
    ExpListWidget *scans = window->expList();
    QTRY_COMPARE_WITH_TIMEOUT(scans->model->rowCount(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy(), 30000);
    const auto pick = [&](int row) {
        int column = 0;
        while (column < scans->model->columnCount() && scans->table->isColumnHidden(column))
            ++column;
        const QModelIndex index = scans->model->index(row, column);
        QTest::mouseClick(scans->table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          scans->table->visualRect(index).center());
        const int id = scans->model->getIdByRow(row);
        QTRY_VERIFY_WITH_TIMEOUT(
            viewer->shownWindow() && viewer->document() && viewer->document()->expId() == id, 60000);
    };

    // The first scan is picked; the panel opens from the tool bar and adds it.
    pick(0);
    auto *compareButton = qobject_cast<QToolButton *>(
        window->form()->toolBar->widgetForAction(window->form()->actionCompare));
    QVERIFY(compareButton);
    QTest::mouseClick(compareButton, Qt::LeftButton);
    auto *panel = qobject_cast<CompareListWindow *>(window->expListView()->comparePanel());
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    auto *add = panel->findChild<QToolButton *>(QStringLiteral("AddButton"));
    auto *clear = panel->findChild<QToolButton *>(QStringLiteral("ClearAllButton"));
    auto *start = panel->findChild<QToolButton *>(QStringLiteral("CompareButton"));
    QVERIFY(add && clear && start);
    CompareModel *compared = Compare::instance()->model();

    QTRY_VERIFY(add->isEnabled());
    QTRY_VERIFY(shownOnTop(add));
    QCOMPARE(clickOnScreen(add, add->rect().center()), add);
    QCOMPARE(compared->rowCount(), 1);
    QVERIFY(!add->isEnabled());
    QVERIFY(panel->isVisible());

    // The second, picked while the panel is open: the panel stays on top and adds it.
    pick(1);
    QVERIFY(panel->isVisible());
    QTRY_VERIFY(add->isEnabled());
    QTRY_VERIFY(shownOnTop(add));
    QCOMPARE(clickOnScreen(add, add->rect().center()), add);
    QCOMPARE(compared->rowCount(), 2);
    QVERIFY(panel->isVisible());
    QVERIFY(window->form()->actionCompare->isChecked());
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        window->grab().save(QDir(shots).filePath(QStringLiteral("mainwindow-compare-two.png")));

    // Compare: the comparison page opens with both scans.
    QTRY_VERIFY(start->isEnabled());
    QTRY_VERIFY(shownOnTop(start));
    QCOMPARE(clickOnScreen(start, start->rect().center()), start);
    QCOMPARE(window->currentPage(), int(MainWindow::ComparePage));
    auto *comparison = window->findChild<CompareWindow *>();
    QVERIFY(comparison);
    QCOMPARE(comparison->scanKind(), int(ExperimentTypes::FULL_SCAN));
    QVector<int> compareIds;
    for (int row = 0; row < compared->rowCount(); ++row)
        compareIds.append(compared->getIdByRow(row));
    std::sort(compareIds.begin(), compareIds.end());
    QCOMPARE(compareIds, ids);
    comparison->waitUntilLoaded();
    QCOMPARE(comparison->scans().size(), ids.size());
    QVERIFY(comparison->returnButton());
    QTest::mouseClick(comparison->returnButton(), Qt::LeftButton);
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));

    // "Clear all", then the selected scan again.
    QVERIFY(panel->isVisible());
    QTRY_VERIFY(shownOnTop(clear));
    QCOMPARE(clickOnScreen(clear, clear->rect().center()), clear);
    QCOMPARE(compared->rowCount(), 0);
    QVERIFY(add->isEnabled());
    QCOMPARE(clickOnScreen(add, add->rect().center()), add);
    QCOMPARE(compared->rowCount(), 1);

    // Right to left (as the window is made in Arabic) the panel opens beside the list too, on the
    // list's side of the viewer.
    window->setLayoutDirection(Qt::RightToLeft);
    QTRY_VERIFY(window->expListView()->widget(0)->x() > viewer->x());
    QTRY_COMPARE(panel->mapTo(window.get(), QPoint(panel->width() - 1, 0)).x(),
                 viewer->mapTo(window.get(), QPoint(viewer->width() - 1, 0)).x());
    if (!shots.isEmpty())
        window->grab().save(QDir(shots).filePath(QStringLiteral("mainwindow-compare-rtl.png")));
    window->setLayoutDirection(Qt::LeftToRight);
    QTRY_COMPARE(panel->mapTo(window.get(), QPoint(0, 0)).x(), viewer->mapTo(window.get(), QPoint(0, 0)).x());

    // Beside the panel the overlay closes it.
    QVERIFY(panel->width() + 20 < viewer->width());
    clickOnScreen(viewer, QPoint(panel->width() + 20, viewer->height() / 2));
    QVERIFY(!window->form()->actionCompare->isChecked());
    QVERIFY(!panel->isVisible());
    Compare::instance()->clear();
}

namespace {

bool menuNames(const QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [&text](const QAction *action) { return action->text() == text; });
}

QMenu *labelMenu(const ExpListContainer *container)
{
    const auto *action = container->findChild<QAction *>(QStringLiteral("actionExpLabel"));
    return action ? action->menu() : nullptr;
}

} // namespace

// The user edits the scan labels from the recent scans: the scans of a card and the received
// scans list the new label at once, not after the next login.
void TestMainWindow::editedLabelsReachTheOtherPages()
{
    const auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<MainWindow> window(makeWindow());
    ExpListContainer *recent = window->expLast()->container;
    const QList<ExpListContainer *> others { window->expList()->container, window->expRecv()->container };
    for (ExpListContainer *container : QList<ExpListContainer *> { recent } + others) {
        QVERIFY(labelMenu(container));
        // The first list of labels has built the menu ("Edit labels..." is its last entry).
        QTRY_VERIFY_WITH_TIMEOUT(
            !labelMenu(container)->actions().isEmpty() && !container->labelModel()->isBusy(), 30000);
    }
    const QString name = QStringLiteral("Edited from recent");
    for (const ExpListContainer *container : others)
        QVERIFY(!menuNames(labelMenu(container), name));

    // In the dialog the user adds a label (the dialog sends it to the server).
    QJsonValue added;
    (*dialogs)->answerDialog(QDialog::Accepted, [this, &name, &added](QDialog *) {
        added = m_server.result(QStringLiteral("labels_addLabel"),
                                { { QStringLiteral("isexp"), true },
                                  { QStringLiteral("fieldsarray"),
                                    QJsonObject { { QStringLiteral("id"), -1 },
                                                  { QStringLiteral("name"), name },
                                                  { QStringLiteral("color"), -65536 } } } });
    });
    QAction *edit = nullptr;
    for (QAction *action : labelMenu(recent)->actions())
        if (action->data() == QVariant(LabelMenus::EditLabelsValue))
            edit = action;
    QVERIFY(edit);
    edit->trigger();
    QCOMPARE((*dialogs)->dialogs.size(), 1);
    QCOMPARE(added, QJsonValue(0));
    for (const ExpListContainer *container : others)
        QTRY_VERIFY_WITH_TIMEOUT(menuNames(labelMenu(container), name), 30000);
}

// Large icons reach the tool bars of the lists and the main tool bar; a button that no tool bar
// holds keeps the size its page gave it.
void TestMainWindow::largeIconsReachTheNamedToolBars()
{
    AppEngineWidgets::instance()->setLargeIcons(false);
    const auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<MainWindow> window(makeWindow());
    auto *pageButton = new QToolButton(window->cardList()->parentWidget());
    pageButton->setObjectName(QStringLiteral("PageOwnButton"));
    pageButton->setIconSize(QSize(48, 48));
    ExpListContainer *recent = window->expLast()->container;
    auto *save = recent->findChild<QToolButton *>(QStringLiteral("AddNoteToExperimentButton"));
    QVERIFY(save);
    QCOMPARE(recent->toolBar()->iconSize(), QSize(16, 16));

    for (const bool large : { true, false }) {
        (*dialogs)->answerDialog(QDialog::Accepted, [large](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("LargeIconsCheck"))->setChecked(large);
        });
        window->form()->actionSettings->trigger();
        QCOMPARE(AppEngineWidgets::instance()->largeIcons(), large);
        const QSize size = large ? QSize(24, 24) : QSize(16, 16);
        QCOMPARE(window->form()->toolBar->iconSize(), large ? QSize(32, 32) : QSize(24, 24));
        QCOMPARE(window->cardList()->toolBar()->iconSize(), size);
        for (const ExpListContainer *container :
             { window->expList()->container, recent, window->expRecv()->container })
            QCOMPARE(container->toolBar()->iconSize(), size);
        QCOMPARE(save->iconSize(), size);
        QCOMPARE(pageButton->iconSize(), QSize(48, 48));
    }
}

namespace {

// The bounding box of the pixels that differ between two pictures of one size.
QRect changedPixels(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage buttonPicture(QToolButton *button)
{
    QImage picture(button->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    button->render(&picture);
    return picture;
}

} // namespace

void TestMainWindow::accountArrowBesideItsLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("large");
    QTest::newRow("Greek, light, small icons") << QStringLiteral("el") << false << false;
    QTest::newRow("Greek, dark, large icons") << QStringLiteral("el") << true << true;
    QTest::newRow("Korean, light, large icons") << QStringLiteral("ko") << false << true;
    QTest::newRow("Korean, dark, small icons") << QStringLiteral("ko") << true << false;
    QTest::newRow("English, light, small icons") << QStringLiteral("en") << false << false;
}

// The Account button opens its menu at once and shows its word under its icon: the menu's arrow
// has its own room and never covers the word, whatever the language (Greek and Korean words are
// as wide as the button).
void TestMainWindow::accountArrowBesideItsLabel()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    QFETCH(bool, large);
    lumetraInitResources();
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QTranslator translation;
    if (language != QLatin1String("en")) {
        QVERIFY(translation.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translation));
    }
    ThemeManager::instance()->setTheme(dark);
    AppEngineWidgets::instance()->setLargeIcons(large);

    std::unique_ptr<MainWindow> window(makeWindow());
    window->resize(1600, 800);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAction *account = window->form()->actionAccount;
    auto *button = qobject_cast<QToolButton *>(window->form()->toolBar->widgetForAction(account));
    QVERIFY(button);
    if (language != QLatin1String("en"))
        QTRY_VERIFY(account->text() != QLatin1String("Account"));
    QTRY_VERIFY(button->isVisible() && button->width() >= button->sizeHint().width());

    const QImage shown = buttonPicture(button);
    // The arrow: what the button draws more with its menu than without.
    QMenu *menu = account->menu();
    account->setMenu(nullptr);
    const QImage withoutMenu = buttonPicture(button);
    // The word: what the button without its menu (and arrow, which takes the text's colour) draws
    // more with its text in view than with its text transparent.
    button->setStyleSheet(QStringLiteral("QToolButton { color: transparent; }"));
    const QImage withoutWord = buttonPicture(button);
    button->setStyleSheet(QString());
    account->setMenu(menu);
    QCOMPARE(buttonPicture(button), shown);

    const QRect arrow = changedPixels(shown, withoutMenu);
    const QRect word = changedPixels(withoutMenu, withoutWord);
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty()) {
        const QString name = QStringLiteral("%1-%2-%3.png")
                                 .arg(language, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                      large ? QStringLiteral("large") : QStringLiteral("small"));
        shown.save(QDir(shots).filePath(QStringLiteral("account-") + name));
        window->grab().save(QDir(shots).filePath(QStringLiteral("mainwindow-") + name));
    }
    QVERIFY(!arrow.isEmpty());
    QVERIFY(!word.isEmpty());
    const QFontMetrics metrics(button->font());
    QVERIFY2(word.width() >= metrics.horizontalAdvance(account->text()) / 2, qPrintable(account->text()));
    QVERIFY2(!arrow.intersects(word.adjusted(-1, -1, 1, 1)),
             qPrintable(QStringLiteral("%1: arrow %2,%3 %4x%5, word %6,%7 %8x%9")
                            .arg(account->text())
                            .arg(arrow.x())
                            .arg(arrow.y())
                            .arg(arrow.width())
                            .arg(arrow.height())
                            .arg(word.x())
                            .arg(word.y())
                            .arg(word.width())
                            .arg(word.height())));
    // Both inside the button.
    QVERIFY(button->rect().contains(arrow) && button->rect().contains(word));

    window.reset();
    QCoreApplication::removeTranslator(&translation);
    ThemeManager::instance()->setTheme(false);
    AppEngineWidgets::instance()->setLargeIcons(false);
    QApplication::setFont(font);
}

// The window's form on a bare main window, as the form alone gives it: the actions in their order
// with texts, tool tips, icons, check states and shortcut; the eight pages of the stacked widget
// with their layouts; the tool bar and what it holds; the window's size and policies.
void TestMainWindow::form()
{
    lumetraInitResources();
    // The window registers the icons of its own library.
    std::unique_ptr<MainWindow> window(makeWindow());
    QCOMPARE(window->form()->MainStackedWidget,
             window->findChild<QStackedWidget *>(QStringLiteral("MainStackedWidget")));
    window.reset();

    QMainWindow bare;
    Ui_MainWindow ui;
    ui.setupUi(&bare);
    QStringList faults;
    auto expect = [&faults](bool ok, const QString &what) {
        if (!ok)
            faults.append(what);
    };

    const struct
    {
        const char *name;
        const char *text;
        const char *toolTip; // null: none of its own, the text shows
        const char *icon;
        bool checkable;
        const char *shortcut;
    } actions[] = {
        { "actionNewEnergyField", "Full Scan", "Full Scan", "aura.svg", false, "" },
        { "actionNewEnv", "Environment", "Environment", "environment.svg", false, "" },
        { "actionImportOldFiles", "Import", nullptr, "file-import.svg", false, "Ctrl+I" },
        { "actionNewParameters", "Stress Scan", "Stress Scan", "fingers.svg", false, "" },
        { "actionMy_Account", "My Account", nullptr, "account.svg", false, "" },
        { "actionLog_out", "Log out", nullptr, "logout.svg", false, "" },
        { "actionExpOpen", "Open file", "Open file", "folder-open.svg", false, "" },
        { "actionSaveDebugInfo", "Save debug information...", nullptr, "content-save-cog.svg", false, "" },
        { "actionNewOneFingerScan", "One Finger", nullptr, "one_finger.svg", false, "" },
        { "actionDatabase", "Database", nullptr, "database.svg", true, "" },
        { "actionRecent", "Recent", nullptr, "folder-clock.svg", true, "" },
        { "actionCompare", "Compare", nullptr, "scale-balance.svg", true, "" },
        { "actionReceived", "Received", nullptr, "inbox-arrow-down.svg", true, "" },
        { "actionUpload", "Upload", "Upload offline experiments", "cloud-upload.svg", true, "" },
        { "actionCalibration", "Calibration", nullptr, "adjust.svg", true, "" },
        { "actionVideo", "Video", "Recorded videos", "movie-roll.svg", true, "" },
        { "actionTracker", "Tracker", nullptr, "pulse.svg", true, "" },
        { "actionHelp", "Help", nullptr, "help-circle.svg", false, "" },
        { "actionAccount", "Account", nullptr, "account.svg", false, "" },
        { "actionViewDebugInfo", "View debug information...", "View debug information...",
          "file-cog-outline.svg", false, "" },
        { "actionTuneDevice", "Tune device", "Tune device", "tune.svg", false, "" },
        { "actionSettings", "Settings...", "Settings...", "cog.svg", false, "" },
        { "actionNews", "News", nullptr, "bell.svg", false, "" },
    };
    QStringList order;
    for (QObject *child : bare.children())
        if (qobject_cast<QAction *>(child))
            order << child->objectName();
    QStringList expectedOrder;
    for (const auto &a : actions) {
        const QString name = QLatin1String(a.name);
        expectedOrder << name;
        auto *action = bare.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
        if (!action) {
            faults << name + QStringLiteral(" missing");
            continue;
        }
        expect(action->text() == QLatin1String(a.text), name + QStringLiteral(" text ") + action->text());
        // Without one of its own an action shows its text, shortened by an ellipsis.
        QAction untipped(QLatin1String(a.text));
        expect(action->toolTip() == (a.toolTip ? QString::fromLatin1(a.toolTip) : untipped.toolTip()),
               name + QStringLiteral(" tool tip ") + action->toolTip());
        expect(action->isCheckable() == a.checkable, name + QStringLiteral(" checkable"));
        expect(action->shortcut() == QKeySequence(QLatin1String(a.shortcut)),
               name + QStringLiteral(" shortcut"));
        const QImage icon
            = QIcon(QStringLiteral(":/images/icons/") + QLatin1String(a.icon)).pixmap(24).toImage();
        expect(!icon.isNull() && action->icon().pixmap(24).toImage() == icon, name + QStringLiteral(" icon"));
    }
    expect(order == expectedOrder, QStringLiteral("action order ") + order.join(QLatin1Char(' ')));

    // The window.
    expect(bare.objectName() == QLatin1String("MainWindow"),
           QStringLiteral("window name ") + bare.objectName());
    expect(bare.size() == QSize(1000, 600), QStringLiteral("window size"));
    expect(bare.minimumSize() == QSize(1000, 600), QStringLiteral("window minimum size"));
    expect(bare.contextMenuPolicy() == Qt::NoContextMenu, QStringLiteral("window context menu"));
    expect(bare.centralWidget() == ui.centralWidget
               && ui.centralWidget->objectName() == QLatin1String("centralWidget"),
           QStringLiteral("central widget"));

    // The layouts: the central one and one a page, in page order.
    auto checkLayout
        = [&](QLayout *layout, const char *name, QBoxLayout::Direction direction, int spacing, int margin) {
              const QString what = QLatin1String(name);
              auto *box = qobject_cast<QBoxLayout *>(layout);
              if (!box || layout->objectName() != what) {
                  faults << what + QStringLiteral(" missing");
                  return;
              }
              expect(box->direction() == direction, what + QStringLiteral(" direction"));
              expect(box->spacing() == spacing, what + QStringLiteral(" spacing %1").arg(box->spacing()));
              expect(box->contentsMargins() == QMargins(margin, margin, margin, margin),
                     what + QStringLiteral(" margins"));
          };
    checkLayout(ui.centralWidget->layout(), "CentralLayout", QBoxLayout::LeftToRight, 0, 0);
    expect(ui.centralWidget->layout()->count() == 1
               && ui.centralWidget->layout()->itemAt(0)->widget() == ui.MainStackedWidget,
           QStringLiteral("CentralLayout holds the stacked widget alone"));
    const struct
    {
        const char *page;
        const char *layout;
        QBoxLayout::Direction direction;
        int spacing;
        int margin;
    } pages[] = {
        { "DatabasePage", "DatabaseLayout", QBoxLayout::LeftToRight, 4, 8 },
        { "LastScansPage", "LastScansLayout", QBoxLayout::LeftToRight, 4, 8 },
        { "ComparePage", "CompareLayout", QBoxLayout::TopToBottom, 0, 8 },
        { "ReceivedScansPage", "RecvScansLayout", QBoxLayout::LeftToRight, 4, 8 },
        { "UploadPage", "UploadLayout", QBoxLayout::TopToBottom, 4, 8 },
        { "NewExpPage", "NewExpLayout", QBoxLayout::TopToBottom, 0, 0 },
        { "VideoPage", "VideosLayout", QBoxLayout::TopToBottom, 0, 8 },
        { "TrackerPage", "TrackerLayout", QBoxLayout::LeftToRight, 4, 8 },
    };
    expect(ui.MainStackedWidget->count() == 8, QStringLiteral("%1 pages").arg(ui.MainStackedWidget->count()));
    for (int index = 0; index < 8 && index < ui.MainStackedWidget->count(); ++index) {
        QWidget *page = ui.MainStackedWidget->widget(index);
        expect(page->objectName() == QLatin1String(pages[index].page),
               QStringLiteral("page %1 is %2").arg(index).arg(page->objectName()));
        expect(QByteArray(page->metaObject()->className()) == "QWidget",
               page->objectName() + QStringLiteral(" class"));
        checkLayout(page->layout(), pages[index].layout, pages[index].direction, pages[index].spacing,
                    pages[index].margin);
    }
    expect(ui.MainStackedWidget->currentIndex() == MainWindow::ComparePage,
           QStringLiteral("current page %1").arg(ui.MainStackedWidget->currentIndex()));

    // The tool bar.
    QToolBar *bar = ui.toolBar;
    expect(bar && bar->objectName() == QLatin1String("toolBar"), QStringLiteral("tool bar missing"));
    if (bar) {
        expect(bare.toolBarArea(bar) == Qt::TopToolBarArea, QStringLiteral("tool bar area"));
        expect(bar->font().pointSize() == 8, QStringLiteral("tool bar font %1").arg(bar->font().pointSize()));
        expect(bar->contextMenuPolicy() == Qt::NoContextMenu, QStringLiteral("tool bar context menu"));
        expect(bar->windowTitle().isEmpty(), QStringLiteral("tool bar title ") + bar->windowTitle());
        expect(!bar->isMovable() && !bar->isFloatable(), QStringLiteral("tool bar movable or floatable"));
        expect(bar->iconSize() == QSize(24, 24), QStringLiteral("tool bar icon size"));
        expect(bar->toolButtonStyle() == Qt::ToolButtonTextUnderIcon,
               QStringLiteral("tool bar button style"));
        expect(bar->property("class").toString()
                   == QLatin1String("notop_border noright_border noleft_border"),
               QStringLiteral("tool bar class ") + bar->property("class").toString());
        QStringList held;
        for (QAction *action : bar->actions())
            held << action->objectName();
        expect(held
                   == QStringList { "actionDatabase", "actionRecent", "actionReceived", "actionCompare",
                                    "actionCalibration", "actionUpload", "actionVideo", "actionTracker",
                                    "actionHelp", "actionNews" },
               QStringLiteral("tool bar holds ") + held.join(QLatin1Char(' ')));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestMainWindow::formHandlers()
{
    // One window for all handlers: the window takes a while to build.
    // The handlers the window must have; every other on_<object>_<signal> slot is checked too.
    const QList<QByteArray> named = {
        "on_actionNewEnergyField_triggered()", "on_actionNewParameters_triggered()",
        "on_actionNewEnv_triggered()",         "on_actionNewOneFingerScan_triggered()",
        "on_actionCalibration_triggered()",    "on_actionImportOldFiles_triggered()",
        "on_actionExpOpen_triggered()",        "on_actionLog_out_triggered()",
        "on_actionDatabase_triggered()",       "on_actionRecent_triggered()",
        "on_actionReceived_triggered()",       "on_actionUpload_triggered()",
        "on_actionVideo_triggered()",          "on_actionTracker_triggered()",
        "on_actionCompare_triggered()",        "on_actionSettings_triggered()",
        "on_actionNews_triggered()",           "on_actionHelp_triggered()",
        "on_actionMy_Account_triggered()",     "on_actionSaveDebugInfo_triggered()",
        "on_actionViewDebugInfo_triggered()",  "on_actionTuneDevice_triggered()",
    };
    ByNameWarnings warnings;
    std::unique_ptr<MainWindow> window(makeWindow());
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(window.get(), named), QString());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
