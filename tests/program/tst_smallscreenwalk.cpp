// Every window, dialog, tab and page a user reaches, in every language, on the smallest screen the
// program is made for (1000 x 700): each shown at the size it takes by itself (the main window
// maximised), every tab clicked, and each page checked by one walk (screenwalk.h): its controls
// inside the screen and reachable, no text cut or over another, and right to left no Latin run
// out of its order and no arrow pointing the other way.
//
// Every function has a row for English and each translation (and the dialogs a dark one for
// German, Russian and Arabic). "-languages en,ar,bs" keeps the rows of those languages: CTest runs
// the program once for each group of three (tests/program/CMakeLists.txt), side by side. The steps
// other walk programs share are in programwalk.h.

#include "appconfig.h"
#include "appenginewidgets.h"
#include "calcscriptwindow.h"
#include "calibrationrig.h"
#include "capturesettingsdialog.h"
#include "cardlistwidget.h"
#include "clientsession.h"
#include "compare.h"
#include "comparelistwindow.h"
#include "comparescans.h"
#include "comparewindow.h"
#include "datafile.h"
#include "datecombowidget.h"
#include "debuglogger.h"
#include "deviceconfigform.h"
#include "deviceparameterseditor.h"
#include "diagramwidget.h"
#include "diagramwidget_p.h"
#include "drawingutils.h"
#include "editdocumentwindow.h"
#include "ellipsepositionwidget.h"
#include "energywindow.h"
#include "environmentfixture.h"
#include "explistview.h"
#include "fakethemechangedetector.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingerscans.h"
#include "graphsform.h"
#include "itemorderlist.h"
#include "itemorderlistcontrol.h"
#include "logindialog.h"
#include "lumetraresources.h"
#include "mainwindow.h"
#include "multicolumnpopup.h"
#include "multicolumnpopupbutton.h"
#include "multiplotwidget.h"
#include "programlook.h"
#include "programwalk.h"
#include "recordingwindow.h"
#include "resultswindowfactory.h"
#include "resultwindows.h"
#include "screenwalk.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "settingsdialog.h"
#include "thememanager.h"
#include "trackerwidget.h"
#include "translatedreferencetables.h"
#include "translatedtables.h"
#include "tunedevicedialog.h"
#include "ui_mainwindow.h"
#include "userdata.h"
#include "viewexpwidget.h"
#include "viewfingerwindow.h"
#include "viewlogswindow.h"
#include "vorxhardwareemulator.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace ProgramWalk;

namespace {

// Faults seen and not yet mended (ProgramWalk::OpenFault), each with what is wrong.
constexpr std::array<OpenFault, 0> openFaults {};

// The Compare button of the compare panel beside the scans.
QAbstractButton *comparePanelButton(MainWindow *window)
{
    return window->expListView()->comparePanel()->findChild<QAbstractButton *>(
        QStringLiteral("CompareButton"));
}

// The main window maximised, as the program shows it after a log-in.
std::unique_ptr<MainWindow> mainWindow()
{
    MainWindowPages pages = MainWindow::defaultPages();
    pages.openScanFile = [](const QString &) { return true; };
    pages.tuneDeviceWindow = []() -> QWidget * { return new QWidget; };
    std::unique_ptr<MainWindow> window(new MainWindow(nullptr, pages));
    window->resize(SmallScreen::maximised());
    showItself(window.get());
    return window;
}

// The pages of a finger's view besides its first, each opened by its button and checked in the
// window that shows the view (whose tab rows are walked on its own).
void walkFingerPages(ViewFingerWindow *finger, QWidget *window, SmallScreen::ScreenWalk &walk,
                     const QString &name)
{
    QActionGroup *pages = finger->actionMain()->actionGroup();
    if (!pages)
        return walk.addFault(name, QStringLiteral("no pages"));
    for (QAction *page : pages->actions()) {
        if (!page->isVisible() || !page->isEnabled() || page == finger->actionMain())
            continue;
        QToolButton *button = nullptr;
        for (QToolButton *shown : finger->findChildren<QToolButton *>())
            if (shown->defaultAction() == page && shown->isVisible())
                button = shown;
        const QString pageName = QStringLiteral("%1 > %2").arg(name, page->text().remove(QLatin1Char('&')));
        if (!button) {
            walk.addFault(pageName, QStringLiteral("no button opens the page"));
            continue;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        walk.check(window, pageName);
        walkChoiceLists(finger, walk, pageName);
    }
    finger->actionMain()->trigger();
}

// The finger's window a click opens, or null.
ViewFingerWindow *openedFingerWindow(const std::function<void()> &click)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    click();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!before.contains(window))
            if (auto *finger = qobject_cast<ViewFingerWindow *>(window))
                return finger;
    return nullptr;
}

// A finger's window at its own size, each of its pages and their choice lists.
void walkFingerWindow(ViewFingerWindow *finger, SmallScreen::ScreenWalk &walk, const QString &name)
{
    walkItself(finger, walk, name);
    walkChoiceLists(finger, walk, name);
    walkFingerPages(finger, finger, walk, name);
}

// A full scan in the results viewer, in a frame the size of the maximised main window.
EnergyWindow *showResults(QWidget &frame, const QString &file)
{
    frame.resize(SmallScreen::maximised());
    auto *viewer = new ViewExpWidget(&frame);
    if (!viewer->loadFile(file))
        return nullptr;
    viewer->setGeometry(frame.rect());
    showItself(&frame);
    return qobject_cast<EnergyWindow *>(viewer->shownWindow());
}

} // namespace

class TestSmallScreenWalk : public QObject
{
    Q_OBJECT

public:
    // The languages of the rows this run walks.
    explicit TestSmallScreenWalk(const QStringList &languages)
        : m_languages(languages)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loginDialog_data() { addLanguageRows(m_languages, true); }
    void loginDialog();
    void settingsDialog_data() { addLanguageRows(m_languages, true); }
    void settingsDialog();
    void captureSettings_data() { addLanguageRows(m_languages, true); }
    void captureSettings();
    void logViewerAndDeviceForm_data() { addLanguageRows(m_languages, true); }
    void logViewerAndDeviceForm();
    void reportOptionsAndWindow_data() { addLanguageRows(m_languages, false); }
    void reportOptionsAndWindow();
    void mainWindowPages_data() { addLanguageRows(m_languages, false); }
    void mainWindowPages();
    void comparisonPages_data() { addLanguageRows(m_languages, false); }
    void comparisonPages();
    void resultWindowsAndPrintPreview_data() { addLanguageRows(m_languages, false); }
    void resultWindowsAndPrintPreview();
    void scriptWindow_data() { addLanguageRows(m_languages, false); }
    void scriptWindow();
    void fingerWindow_data() { addLanguageRows(m_languages, false); }
    void fingerWindow();
    void recordingWindows_data() { addLanguageRows(m_languages, false); }
    void recordingWindows();
    void tuneDeviceDialog_data() { addLanguageRows(m_languages, false); }
    void tuneDeviceDialog();
    void cardDatePickers_data() { addLanguageRows(m_languages, false); }
    void cardDatePickers();
    void resultsMoreMenu_data() { addLanguageRows(m_languages, false); }
    void resultsMoreMenu();
    void comparisonFingerViews_data() { addLanguageRows(m_languages, false); }
    void comparisonFingerViews();
    void choiceListsOfDialogs_data() { addLanguageRows(m_languages, false); }
    void choiceListsOfDialogs();

private:
    void compareTwoScans(MainWindow *window, QPointer<CardListWidget> *cardsShown = nullptr,
                         int *cardsWidthBefore = nullptr);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QString m_scans[2];
    // The scans each shown in a result window of their own kind: a full scan, a stress test, a
    // one-finger series and an environment recording.
    QStringList m_kinds;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
    const QStringList m_languages;
};

void TestSmallScreenWalk::initTestCase()
{
    // Every language the program carries has its rows (and its CTest entry, which names it).
    QStringList carried = carriedLanguages();
    QStringList walked = allLanguages();
    carried.sort();
    walked.sort();
    QCOMPARE(walked, carried);
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    QVERIFY(m_server->start());
    connectClientToStandIn(*m_server, m_dir);
    UserData::instance()->setLogin(QStringLiteral("alice"));
    // The account's options as the stand-in sends them at login: among them the names of the
    // result pages that title the report's modules.
    const QJsonObject info = m_server->result(QStringLiteral("user_getInfo"), QJsonObject()).toObject();
    QVERIFY(info.value(QStringLiteral("functions")).isObject());
    UserData::instance()->load(info);
    m_scans[0] = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris Ivanov"), 0);
    m_scans[1] = m_server->saveFullScan(m_dir.path(), QStringLiteral("Anna Berg"), 1);
    QVERIFY(!m_scans[0].isEmpty() && !m_scans[1].isEmpty());
    m_kinds << m_scans[0] << m_dir.filePath(QStringLiteral("stress.kvx"))
            << m_dir.filePath(QStringLiteral("onefinger.kvx"))
            << m_dir.filePath(QStringLiteral("environment.kvx"));
    QVERIFY(fingerscans::computeStressTest(*m_server, QStringLiteral("Stan Weber"), m_kinds.at(1)));
    QVERIFY(fingerscans::computeOneFinger(*m_server, QStringLiteral("Olivia Roth"), 3, m_kinds.at(2)));
    QVERIFY(EnvironmentRecording().write(m_kinds.at(3)));
    // The result windows as the program registers them (a finger opens in its own window).
    installResultWindows();
    // As the program does at start-up: the translated reference tables follow every language switch.
    TranslatedReferenceTables::registerAll();
    AppEngineWidgets::instance();
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
}

void TestSmallScreenWalk::cleanupTestCase()
{
    Compare::instance()->clear();
    AppEngineWidgets::free();
    m_server.reset();
}

void TestSmallScreenWalk::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    DeviceController::setTransportFactory([] { return QVector<VorxHardware *>(); });
}

void TestSmallScreenWalk::cleanup()
{
    m_dialogs.reset();
    DeviceController::free();
}

void TestSmallScreenWalk::loginDialog()
{
    WALK_IN_LANGUAGE
    LoginDialog dialog;
    walkItself(&dialog, walk, QStringLiteral("login"));
    COMPARE_NO_FAULTS(walk);
}

void TestSmallScreenWalk::settingsDialog()
{
    WALK_IN_LANGUAGE
    SettingsDialog dialog;
    walkItself(&dialog, walk, QStringLiteral("settings"));
    COMPARE_NO_FAULTS(walk);
}

// After an image of the emulator, as the dialog sizes itself after each one.
void TestSmallScreenWalk::captureSettings()
{
    WALK_IN_LANGUAGE
    CalibrationRig::ProgramController controller = CalibrationRig::programController(
        [] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
    controller->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QStringLiteral("Emulator"));
    QVERIFY(QTest::qWaitFor([&controller] { return controller->connected() && !controller->busy(); }, 30000));
    CaptureSettingsDialog dialog(nullptr);
    QVERIFY(showItself(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(dialog.parametersEditor()->field(QStringLiteral("fan_timeout")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.ellipseEditor()->image().isNull(), 30000);
    walk.fitToScreen(&dialog, QStringLiteral("capture settings"));
    walk.walk(&dialog, QStringLiteral("capture settings"));
    COMPARE_NO_FAULTS(walk);
}

// The program log's viewer (after the access code) and the device form without a device.
void TestSmallScreenWalk::logViewerAndDeviceForm()
{
    WALK_IN_LANGUAGE
    DebugLogger::instance()->write(QStringLiteral("A line of the log"));
    QPointer<ViewLogsWindow> logs = new ViewLogsWindow;
    const auto closeLogs = qScopeGuard([&logs] { delete logs; });
    walkItself(logs, walk, QStringLiteral("log viewer"));
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto closeForm = qScopeGuard([&form] { delete form; });
    walkItself(form, walk, QStringLiteral("device form"));
    COMPARE_NO_FAULTS(walk);
}

// Results, Report: the options dialog, OK, and the report window it opens.
void TestSmallScreenWalk::reportOptionsAndWindow()
{
    WALK_IN_LANGUAGE
    QWidget frame;
    frame.resize(SmallScreen::maximised());
    auto *viewer = new ViewExpWidget(&frame);
    QVERIFY(viewer->loadFile(m_scans[0]));
    auto *results = qobject_cast<EnergyWindow *>(viewer->shownWindow());
    QVERIFY(results);
    viewer->setGeometry(frame.rect());
    QVERIFY(showItself(&frame));
    (*m_dialogs)->answerDialog(QDialog::Accepted, [&walk](QDialog *dialog) {
        walkItself(dialog, walk, QStringLiteral("report options"));
        // The up buttons stand in one column, the down buttons in the next, whichever of them a
        // row lacks.
        auto *list = dialog->findChild<ItemOrderList *>();
        if (!list)
            return walk.addFault(QStringLiteral("report options"), QStringLiteral("no module list"));
        QMap<int, int> columns[2];
        for (int row = 0; row < list->count(); ++row) {
            const QList<QToolButton *> moves
                = list->control(row)->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
            for (int j = 0; j < moves.size() && j < 2; ++j)
                if (moves.at(j)->isVisible())
                    ++columns[j][moves.at(j)->mapTo(dialog, QPoint(0, 0)).x()];
        }
        for (int j = 0; j < 2; ++j)
            if (columns[j].size() > 1)
                walk.addFault(QStringLiteral("report options"),
                              QStringLiteral("the %1 buttons stand in %2 columns")
                                  .arg(j ? QStringLiteral("down") : QStringLiteral("up"))
                                  .arg(columns[j].size()));
        // Each module row is titled, the account's page names too.
        for (int row = 0; row < list->count(); ++row)
            if (QCheckBox *box = list->control(row)->findChild<QCheckBox *>();
                !box || box->text().trimmed().isEmpty())
                walk.addFault(QStringLiteral("report options"),
                              QStringLiteral("the row of %1 has no title").arg(list->control(row)->key()));
        // One module is enough for the window's own controls; a short report opens fast.
        for (int row = 1; row < list->count(); ++row)
            if (QCheckBox *box = list->control(row)->findChild<QCheckBox *>(); box && box->isChecked())
                box->click();
    });
    auto *report = results->findChild<QAction *>(QStringLiteral("actionConclusions"));
    QVERIFY(report);
    report->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    EditDocumentWindow *editor = results->findChild<EditDocumentWindow *>();
    QVERIFY(editor);
    const auto closeEditor = qScopeGuard([editor] { delete editor; });
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    walk.fitToScreen(editor, QStringLiteral("report window"));
    walk.walk(editor, QStringLiteral("report window"));
    COMPARE_NO_FAULTS(walk);
}

// The main window maximised, each page its tool bar leads to; the comparison of two full scans
// with each of its tabs.
void TestSmallScreenWalk::mainWindowPages()
{
    WALK_IN_LANGUAGE
    std::unique_ptr<MainWindow> window = mainWindow();
    QVERIFY(window->isVisible());
    const Ui_MainWindow &ui = *window->form();
    const std::pair<QAction *, const char *> pageActions[] = { { ui.actionDatabase, "scans" },
                                                               { ui.actionRecent, "recent scans" },
                                                               { ui.actionReceived, "received scans" },
                                                               { ui.actionUpload, "upload" },
                                                               { ui.actionVideo, "videos" },
                                                               { ui.actionTracker, "tracker" } };
    for (const auto &page : pageActions) {
        page.first->trigger();
        const QString name = QStringLiteral("main window > %1").arg(QLatin1String(page.second));
        if (page.first == ui.actionTracker)
            QTRY_VERIFY_WITH_TIMEOUT(window->tracker() && window->tracker()->isVisible(), 30000);
        walk.walk(window.get(), name);
    }

    // The card list made as narrow as its splitter lets it be.
    ui.actionDatabase->trigger();
    auto *cardsSplitter = window->findChild<QSplitter *>(QStringLiteral("DatabaseSplitter"));
    QVERIFY(cardsSplitter);
    const QList<int> cardsSizes = cardsSplitter->sizes();
    const QWidget *cardsPage = cardsSplitter->widget(0);
    const int narrowest = std::max(cardsPage->minimumWidth(), cardsPage->minimumSizeHint().width());
    cardsSplitter->setSizes({ narrowest, cardsSizes.value(0) + cardsSizes.value(1) - narrowest });
    walk.walk(window.get(), QStringLiteral("main window > scans, the narrowest card list"));
    cardsSplitter->setSizes(cardsSizes);

    // A new card and the chosen one, from the scans page's card list.
    ui.actionDatabase->trigger();
    for (const char *action : { "actionAddCard", "actionEditCard" }) {
        QAction *open = nullptr;
        for (CardListWidget *cards : window->findChildren<CardListWidget *>())
            if (cards->isVisible())
                open = cards->findChild<QAction *>(QLatin1String(action));
        QVERIFY2(open, action);
        const int before = (*m_dialogs)->dialogs.size();
        (*m_dialogs)->answerDialog(QDialog::Rejected, [&walk, action](QDialog *dialog) {
            walkItself(dialog, walk, QStringLiteral("card dialog (%1)").arg(QLatin1String(action)));
        });
        open->trigger();
        QCOMPARE((*m_dialogs)->dialogs.size(), before + 1);
    }

    // The compare panel beside the scans.
    ui.actionDatabase->trigger();
    QAbstractButton *compare = comparePanelButton(window.get());
    if (!compare || !compare->isVisible())
        ui.actionCompare->trigger();
    compare = comparePanelButton(window.get());
    QVERIFY(compare && compare->isVisible());
    walk.walk(window.get(), QStringLiteral("main window > compare panel"));
    window.reset();
    UserData::instance()->setLogin(QStringLiteral("alice"));
    COMPARE_NO_FAULTS(walk);
}

// Two full scans compared through the compare panel of the scans page, as a user compares them.
// The visible card list and its width before the comparison opened go to the callers that ask.
void TestSmallScreenWalk::compareTwoScans(MainWindow *window, QPointer<CardListWidget> *cardsShown,
                                          int *cardsWidthBefore)
{
    const Ui_MainWindow &ui = *window->form();
    Compare::instance()->clear();
    for (int i = 0; i < 2; ++i)
        QVERIFY(
            comparescans::addToComparison(i + 1, ExperimentTypes::FULL_SCAN,
                                          i ? QStringLiteral("Anna Berg") : QStringLiteral("Boris Ivanov"), i,
                                          m_scans[i], 1700000000 + 86400 * i));
    ui.actionDatabase->trigger();
    QAbstractButton *compare = comparePanelButton(window);
    if (!compare || !compare->isVisible())
        ui.actionCompare->trigger();
    compare = comparePanelButton(window);
    QVERIFY(compare && compare->isVisible());
    QTRY_VERIFY(compare->isEnabled());
    CardListWidget *cards = nullptr;
    for (CardListWidget *list : window->findChildren<CardListWidget *>())
        if (list->isVisible())
            cards = list;
    QVERIFY(cards);
    if (cardsShown)
        *cardsShown = cards;
    if (cardsWidthBefore)
        *cardsWidthBefore = cards->width();
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(window->currentPage(), int(MainWindow::ComparePage));
    window->getCompareWindow()->waitUntilLoaded();
}

// Two full scans compared through the compare panel of the maximised main window, and each tab of
// the comparison.
void TestSmallScreenWalk::comparisonPages()
{
    WALK_IN_LANGUAGE
    std::unique_ptr<MainWindow> window = mainWindow();
    QPointer<CardListWidget> cards;
    int cardsWidth = 0;
    compareTwoScans(window.get(), &cards, &cardsWidth);
    if (QTest::currentTestFailed())
        return;
    CompareWindow *comparison = window->getCompareWindow();
    // Back points the way a reader of the language goes back.
    auto *back = comparison->findChild<QToolButton *>(QStringLiteral("ReturnButton"));
    QVERIFY(back);
    if (language == QLatin1String("ar")) {
        const QSize size = back->iconSize();
        if (back->icon().pixmap(size).toImage()
            == QIcon(QStringLiteral(":/images/icons/arrow-left.svg")).pixmap(size).toImage())
            walk.addFault(QStringLiteral("comparison"),
                          QStringLiteral("Back's arrow points to the left, against the reading way"));
    }
    for (const auto &tab : comparison->tabActions()) {
        QAction *action = comparison->tabAction(std::get<2>(tab));
        if (!action || !action->isVisible() || !action->isEnabled())
            continue;
        action->trigger();
        walk.walk(window.get(),
                  QStringLiteral("comparison > %1").arg(action->text().remove(QLatin1Char('&'))));
    }
    // The comparison's report options, every module the comparison offers.
    auto *report = comparison->findChild<QAbstractButton *>(QStringLiteral("ReportButton"));
    QVERIFY(report && report->isVisible());
    const int dialogs = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->answerDialog(QDialog::Rejected, [&walk](QDialog *dialog) {
        walkItself(dialog, walk, QStringLiteral("comparison's report options"));
    });
    QTest::mouseClick(report, Qt::LeftButton);
    QCOMPARE((*m_dialogs)->dialogs.size(), dialogs + 1);
    // Back returns to the scans with the card list as wide as it was.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(window->currentPage(), int(MainWindow::DatabasePage));
    const QString scansAfter = QStringLiteral("main window > scans after the comparison");
    walk.walk(window.get(), scansAfter);
    QVERIFY(cards);
    if (cards->width() < cardsWidth)
        walk.addFault(
            scansAfter,
            QStringLiteral("the card list is %1 px wide, %2 before").arg(cards->width()).arg(cardsWidth));
    window.reset();
    Compare::instance()->clear();
    UserData::instance()->setLogin(QStringLiteral("alice"));
    COMPARE_NO_FAULTS(walk);
}

// The result windows of a stress test, a one-finger series and an environment recording (with its
// statistics), and the single-scan results window, as the viewer shows them in the maximised main window; a
// finger of the full scan in its own window, and that window's print preview.
void TestSmallScreenWalk::resultWindowsAndPrintPreview()
{
    WALK_IN_LANGUAGE
    for (const QString &file : qAsConst(m_kinds).mid(1)) {
        QWidget frame;
        frame.resize(SmallScreen::maximised());
        auto *viewer = new ViewExpWidget(&frame);
        QVERIFY2(viewer->loadFile(file), qPrintable(viewer->errorString()));
        viewer->setGeometry(frame.rect());
        QVERIFY(showItself(&frame));
        walk.walk(&frame, QStringLiteral("%1 window").arg(QFileInfo(file).baseName()));
        // A recording's statistics, in a window of their own.
        auto *recording = qobject_cast<RecordingWindow *>(viewer->shownWindow());
        QAction *statistics
            = recording ? recording->findChild<QAction *>(QStringLiteral("actionStatistics")) : nullptr;
        if (statistics && statistics->isEnabled()) {
            const int before = (*m_dialogs)->dialogs.size();
            (*m_dialogs)->answerDialog(QDialog::Rejected, [&walk](QDialog *dialog) {
                walkItself(dialog, walk, QStringLiteral("statistics window"));
            });
            statistics->trigger();
            QCOMPARE((*m_dialogs)->dialogs.size(), before + 1);
        }
    }
    QWidget frame;
    frame.resize(SmallScreen::maximised());
    auto *viewer = new ViewExpWidget(&frame);
    QVERIFY(viewer->loadFile(m_scans[0]));
    viewer->setGeometry(frame.rect());
    QVERIFY(showItself(&frame));
    walk.walk(&frame, QStringLiteral("results window"));

    const FingerParam *finger = viewer->document()->fingerParams(false)->get(FingerType::FINGER_4L);
    QVERIFY(finger);
    QPointer<ViewFingerWindow> fingerWindow
        = ViewFingerWindow::showFingerWindow(finger, -1, QStringLiteral("Boris Ivanov "), false, PALETTE_NEW);
    const auto closeFinger = qScopeGuard([&fingerWindow] { delete fingerWindow; });
    QVERIFY(fingerWindow);
    QVERIFY(QTest::qWaitForWindowExposed(fingerWindow));
    walk.fitToScreen(fingerWindow, QStringLiteral("finger window"));
    walk.walk(fingerWindow, QStringLiteral("finger window"));

    // The preview opens maximised.
    (*m_dialogs)->answerDialog(QDialog::Rejected, [&walk](QDialog *preview) {
        if (!showItself(preview))
            return walk.addFault(QStringLiteral("print preview"), QStringLiteral("not shown"));
        preview->resize(SmallScreen::maximised());
        walk.walk(preview, QStringLiteral("print preview"));
    });
    auto *print = fingerWindow->findChild<QAbstractButton *>(QStringLiteral("PrintButton"));
    QVERIFY(print);
    const int before = (*m_dialogs)->dialogs.size();
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE((*m_dialogs)->dialogs.size(), before + 1);
    COMPARE_NO_FAULTS(walk);
}

void TestSmallScreenWalk::scriptWindow()
{
    WALK_IN_LANGUAGE
    CalcScriptWindow window({ m_scans[0], m_scans[1] });
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    walkItself(&window, walk, QStringLiteral("script window"));
    COMPARE_NO_FAULTS(walk);
}

// A finger of the results window's Fingers page, clicked: the finger's own window.
void TestSmallScreenWalk::fingerWindow()
{
    WALK_IN_LANGUAGE
    QWidget frame;
    EnergyWindow *results = showResults(frame, m_scans[0]);
    QVERIFY(results);
    auto *fingers = results->findChild<QAction *>(QStringLiteral("actionFingers"));
    QVERIFY(fingers);
    fingers->trigger();
    FingerPanel *panel = nullptr;
    for (FingerPanel *shown : results->findChildren<FingerPanel *>())
        if (!panel && shown->isVisible() && !shown->isEmptyImage())
            panel = shown;
    QVERIFY(panel);
    QPointer<ViewFingerWindow> finger
        = openedFingerWindow([panel] { QTest::mouseClick(panel, Qt::LeftButton); });
    QVERIFY(finger);
    const auto closeFinger = qScopeGuard([&finger] { delete finger; });
    walkFingerWindow(finger, walk, QStringLiteral("finger window"));
    COMPARE_NO_FAULTS(walk);
}

// An environment recording in the results viewer, and the full-screen graphs of a recording under
// way.
void TestSmallScreenWalk::recordingWindows()
{
    WALK_IN_LANGUAGE
    const QString file = m_dir.filePath(QStringLiteral("environment.kvx"));
    if (!QFile::exists(file))
        QVERIFY(EnvironmentRecording().write(file));
    // In a splitter, as the main window holds its viewer: full screen takes it out.
    QWidget frame;
    frame.resize(SmallScreen::maximised());
    auto *splitter = new QSplitter(&frame);
    auto *viewer = new ViewExpWidget;
    splitter->addWidget(viewer);
    QVERIFY(viewer->loadFile(file));
    auto *recording = qobject_cast<RecordingWindow *>(viewer->shownWindow());
    QVERIFY(recording);
    splitter->setGeometry(frame.rect());
    QVERIFY(showItself(&frame));
    walk.walk(&frame, QStringLiteral("recording window"));
    walkChoiceLists(&frame, walk, QStringLiteral("recording window"));
    walkOverflowMenu(recording->getToolbarWidget(), walk, QStringLiteral("recording window > More"));
    auto *fullScreen = viewer->findChild<QToolButton *>(QStringLiteral("FullViewButton"));
    QVERIFY(fullScreen && fullScreen->isVisible());
    QTest::mouseClick(fullScreen, Qt::LeftButton);
    QVERIFY(viewer->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // Full screen is the whole of the small screen.
    viewer->resize(SmallScreen::Width, SmallScreen::Height);
    walk.walk(viewer, QStringLiteral("recording window, full screen"));
    walkOverflowMenu(recording->getToolbarWidget(), walk,
                     QStringLiteral("recording window, full screen > More"));
    QTest::mouseClick(fullScreen, Qt::LeftButton);
    QVERIFY(!viewer->isWindow());

    MultiPlotWidget live;
    live.addNewPlotData(QStringLiteral("rec"));
    QPointer<GraphsForm> graphs = new GraphsForm(&live, nullptr);
    const auto closeGraphs = qScopeGuard([&graphs] { delete graphs; });
    for (int i = 0; i < 300; ++i)
        graphs->environmentValuesReceived(1000 + (i % 17) * 5, 50 + (i % 11), 1700000000 + uint(i), i == 299);
    graphs->environmentLabelAdded(QStringLiteral("Start"));
    graphs->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(graphs));
    // Full screen is the whole of the small screen.
    graphs->resize(SmallScreen::Width, SmallScreen::Height);
    walk.walk(graphs, QStringLiteral("full-screen graphs"));
    COMPARE_NO_FAULTS(walk);
}

// The remote device tuner without a device, its log holding a line.
void TestSmallScreenWalk::tuneDeviceDialog()
{
    WALK_IN_LANGUAGE
    // The log's times name their day and month in the language a log-in stores.
    AppConfig *config = AppConfig::instance();
    const QVariant stored = config->value(QStringLiteral("lang/sellang"));
    config->setValue(QStringLiteral("lang/sellang"), language);
    const auto restoreLanguage
        = qScopeGuard([config, stored] { config->setValue(QStringLiteral("lang/sellang"), stored); });
    TuneDeviceDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.lines().isEmpty(), 30000);
    walkItself(&dialog, walk, QStringLiteral("tune device"));
    walkChoiceLists(&dialog, walk, QStringLiteral("tune device"));
    COMPARE_NO_FAULTS(walk);
}

// The chosen card's dialog from the scans page: its birthday's day, month and year grids and its
// choice lists.
void TestSmallScreenWalk::cardDatePickers()
{
    WALK_IN_LANGUAGE
    std::unique_ptr<MainWindow> window = mainWindow();
    window->form()->actionDatabase->trigger();
    QAction *edit = nullptr;
    for (CardListWidget *cards : window->findChildren<CardListWidget *>())
        if (cards->isVisible())
            edit = cards->findChild<QAction *>(QStringLiteral("actionEditCard"));
    QVERIFY(edit);
    bool pickersFound = false;
    (*m_dialogs)->answerDialog(QDialog::Rejected, [&walk, &pickersFound](QDialog *dialog) {
        if (!showItself(dialog))
            return walk.addFault(QStringLiteral("card dialog"), QStringLiteral("not shown"));
        walk.fitToScreen(dialog, QStringLiteral("card dialog"));
        auto *date = dialog->findChild<DateComboWidget *>(QStringLiteral("BirthdayEdit"));
        pickersFound = date != nullptr;
        if (!date)
            return;
        const std::pair<MultiColumnPopupButton *, const char *> pickers[] = {
            { date->dayPicker(), "day" }, { date->monthPicker(), "month" }, { date->yearPicker(), "year" }
        };
        for (const auto &picker : pickers)
            walkPickerGrid(picker.first, walk,
                           QStringLiteral("card dialog > %1 grid").arg(QLatin1String(picker.second)));
        walkChoiceLists(dialog, walk, QStringLiteral("card dialog"));
    });
    edit->trigger();
    QVERIFY(pickersFound);
    window.reset();
    UserData::instance()->setLogin(QStringLiteral("alice"));
    COMPARE_NO_FAULTS(walk);
}

// The results window's pages that its tool bar has no room for, in the menu of the bar's end.
void TestSmallScreenWalk::resultsMoreMenu()
{
    WALK_IN_LANGUAGE
    QWidget frame;
    EnergyWindow *results = showResults(frame, m_scans[0]);
    QVERIFY(results);
    QToolBar *bar = results->getToolbarWidget();
    QVERIFY(bar && bar->isVisible());
    QVERIFY2(walkOverflowMenu(bar, walk, QStringLiteral("results > More")),
             "the tool bar shows every page on a small screen");
    COMPARE_NO_FAULTS(walk);
}

// The comparison's fingers: a finger's view on the Fingers tab with its pages, and the finger's
// window a click on a sector of the area diagram opens.
void TestSmallScreenWalk::comparisonFingerViews()
{
    WALK_IN_LANGUAGE
    std::unique_ptr<MainWindow> window = mainWindow();
    compareTwoScans(window.get());
    if (QTest::currentTestFailed())
        return;
    CompareWindow *comparison = window->getCompareWindow();
    // The tab that shows the fingers' views.
    QAction *fingersTab = nullptr;
    ViewFingerWindow *shown = nullptr;
    for (const auto &tab : comparison->tabActions()) {
        QAction *action = comparison->tabAction(std::get<2>(tab));
        if (shown || !action || !action->isVisible() || !action->isEnabled())
            continue;
        action->trigger();
        for (ViewFingerWindow *view : comparison->fingerWindows())
            if (!shown && view->isVisible()) {
                shown = view;
                fingersTab = action;
            }
    }
    QVERIFY(shown);
    walkFingerPages(shown, window.get(), walk,
                    QStringLiteral("comparison > %1").arg(fingersTab->text().remove(QLatin1Char('&'))));

    DiagramWidget *diagram = comparison->areaDiagram();
    for (const auto &tab : comparison->tabActions()) {
        QAction *action = comparison->tabAction(std::get<2>(tab));
        if (!diagram->isVisible() && action && action->isVisible() && action->isEnabled())
            action->trigger();
    }
    QVERIFY(diagram->isVisible());
    // The middle of the right circle's second sector, where the pointer names it (the circles are
    // placed as the diagram is drawn).
    diagram->repaint();
    const DiagramWidgetPrivate *d = diagram->privatePart();
    QVERIFY(d->getSelectedDiagram() >= 0);
    const int n = d->diagramData().at(d->getSelectedDiagram()).rightValues.size();
    QVERIFY(n > 1);
    const QPoint sector
        = calcPolarPoint(d->rightCenter(), DiagramGeometry::spokeAngle(1, n, false), d->radius() / 2);
    QMouseEvent move(QEvent::MouseMove, sector, diagram->mapToGlobal(sector), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(diagram, &move);
    QCOMPARE(d->hoverIndex(), 1);
    QPointer<ViewFingerWindow> finger = openedFingerWindow(
        [diagram, sector] { QTest::mouseClick(diagram, Qt::LeftButton, Qt::NoModifier, sector); });
    QVERIFY(finger);
    const auto closeFinger = qScopeGuard([&finger] { delete finger; });
    walkFingerWindow(finger, walk, QStringLiteral("comparison's finger window"));
    window.reset();
    Compare::instance()->clear();
    UserData::instance()->setLogin(QStringLiteral("alice"));
    COMPARE_NO_FAULTS(walk);
}

// The lists of the choice boxes of the log-in and settings dialogs, the device form and the script
// window, each opened on every page of its window.
void TestSmallScreenWalk::choiceListsOfDialogs()
{
    WALK_IN_LANGUAGE
    const auto listsOfEveryPage = [&walk](QWidget *window, const QString &name) {
        if (!showItself(window))
            return walk.addFault(name, QStringLiteral("not shown"));
        walk.fitToScreen(window, name);
        walkChoiceLists(window, walk, name);
        for (QTabBar *bar : window->findChildren<QTabBar *>()) {
            if (!bar->isVisibleTo(window))
                continue;
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i))
                    continue;
                bar->setCurrentIndex(i);
                walkChoiceLists(
                    window, walk,
                    QStringLiteral("%1 > %2").arg(name, bar->tabText(i).remove(QLatin1Char('&'))));
            }
        }
    };
    LoginDialog login;
    listsOfEveryPage(&login, QStringLiteral("login"));
    SettingsDialog settings;
    listsOfEveryPage(&settings, QStringLiteral("settings"));
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto closeForm = qScopeGuard([&form] { delete form; });
    listsOfEveryPage(form, QStringLiteral("device form"));
    CalcScriptWindow script({ m_scans[0], m_scans[1] });
    script.setAttribute(Qt::WA_DeleteOnClose, false);
    listsOfEveryPage(&script, QStringLiteral("script window"));
    COMPARE_NO_FAULTS(walk);
}

// As QTEST_MAIN, with the rows' languages taken from "-languages de,ru,ar" (every language without
// it): CTest runs the languages in groups side by side.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QString error;
    const QStringList languages = languagesFromArguments(argc, argv, &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    TestSmallScreenWalk test(languages);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_smallscreenwalk.moc"
