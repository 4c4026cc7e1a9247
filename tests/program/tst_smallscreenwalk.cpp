// Every window, dialog, tab and page a user reaches, in every language, on the smallest screen the
// program is made for (1000 x 700): each shown at the size it takes by itself (the main window
// maximised), every tab clicked, and each page checked by one walk (screenwalk.h): its controls
// inside the screen and reachable, no text cut or over another, and right to left no Latin run
// out of its order and no arrow pointing the other way.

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
#include "debuglogger.h"
#include "deviceconfigform.h"
#include "deviceparameterseditor.h"
#include "editdocumentwindow.h"
#include "ellipsepositionwidget.h"
#include "energywindow.h"
#include "environmentfixture.h"
#include "explistview.h"
#include "fingerparams.h"
#include "fingerscans.h"
#include "itemorderlist.h"
#include "itemorderlistcontrol.h"
#include "logindialog.h"
#include "lumetraresources.h"
#include "mainwindow.h"
#include "programlook.h"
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
#include "ui_mainwindow.h"
#include "userdata.h"
#include "viewexpwidget.h"
#include "viewfingerwindow.h"
#include "viewlogswindow.h"
#include "vorxhardwareemulator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Shown at the size it takes by itself.
bool showItself(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// Shown at its own size, made to fit the screen as a window manager does, and walked.
void walkItself(QWidget *window, SmallScreen::ScreenWalk &walk, const QString &name)
{
    if (!showItself(window))
        return walk.addFault(name, QStringLiteral("not shown"));
    walk.fitToScreen(window, name);
    walk.walk(window, name);
}

// The program's windows are made after the language is chosen, as after a log-in.
#define SHOWN_LANGUAGE                                                                                       \
    QFETCH(QString, language);                                                                               \
    QFETCH(bool, dark);                                                                                      \
    const SmallScreen::ProgramLook shownLanguage(language, dark);                                            \
    QVERIFY2(shownLanguage.isLoaded(), qPrintable(language));                                                \
    SmallScreen::ScreenWalk walk(QString::fromLatin1(QTest::currentDataTag()));                              \
    bool faultsCompared = false;                                                                             \
    const auto tellFaults = qScopeGuard([&walk, &faultsCompared] {                                           \
        if (QTest::currentTestFailed() && !faultsCompared && !walk.faults().isEmpty())                       \
            fprintf(stderr, "faults before the failure:\n%s\n",                                              \
                    qPrintable(walk.faults().join(QLatin1Char('\n'))));                                      \
    });

// Faults seen and not yet mended, each with what is wrong. A row whose every fault is one of these is
// an expected failure, told as such in the output; any other fault fails it, and a row without
// faults passes, so an entry goes once its fault is mended.
struct OpenFault
{
    const char *seen;
    const char *why;
};
constexpr std::array<OpenFault, 0> openFaults {};

// The reason that makes a row an expected failure: every fault of the walk is an open one.
inline QByteArray openFaultsOnly(const QStringList &faults)
{
    if (faults.isEmpty())
        return {};
    QStringList why;
    for (const QString &fault : faults) {
        const OpenFault *open = nullptr;
        for (const OpenFault &entry : openFaults)
            if (fault.contains(QLatin1String(entry.seen)))
                open = &entry;
        if (!open)
            return {};
        if (!why.contains(QLatin1String(open->why)))
            why << QLatin1String(open->why);
    }
    return why.join(QStringLiteral("; ")).toUtf8();
}

#define COMPARE_NO_FAULTS(walk)                                                                              \
    {                                                                                                        \
        faultsCompared = true;                                                                               \
        const QByteArray openOnly = openFaultsOnly((walk).faults());                                         \
        if (!openOnly.isEmpty())                                                                             \
            QEXPECT_FAIL("", openOnly.constData(), Continue);                                                \
        QVERIFY2((walk).faults().isEmpty(),                                                                  \
                 qPrintable(QStringLiteral("\n") + (walk).faults().join(QLatin1Char('\n'))));                \
    }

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

// The rows of the windows that take long to open (a computed report, the main window's pages, a
// comparison of two scans, the script window): the languages with the longest words and another
// script (German, Russian, French, Greek) and right to left (Arabic), to keep the program within a
// few minutes on two cores. The dialogs run in every row of SmallScreen::addLanguageRows().
void addLongWordedLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    for (const char *language : { "de", "ru", "fr", "el", "ar" })
        QTest::newRow(language) << QString::fromLatin1(language) << false;
}

} // namespace

class TestSmallScreenWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loginDialog_data() { SmallScreen::addLanguageRows(); }
    void loginDialog();
    void settingsDialog_data() { SmallScreen::addLanguageRows(); }
    void settingsDialog();
    void captureSettings_data() { SmallScreen::addLanguageRows(); }
    void captureSettings();
    void logViewerAndDeviceForm_data() { SmallScreen::addLanguageRows(); }
    void logViewerAndDeviceForm();
    void reportOptionsAndWindow_data() { addLongWordedLanguageRows(); }
    void reportOptionsAndWindow();
    void mainWindowPages_data() { addLongWordedLanguageRows(); }
    void mainWindowPages();
    void comparisonPages_data() { addLongWordedLanguageRows(); }
    void comparisonPages();
    void resultWindowsAndPrintPreview_data() { addLongWordedLanguageRows(); }
    void resultWindowsAndPrintPreview();
    void scriptWindow_data() { addLongWordedLanguageRows(); }
    void scriptWindow();

private:
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QString m_scans[2];
    // The scans each shown in a result window of their own kind: a full scan, a stress test, a
    // one-finger series and an environment recording.
    QStringList m_kinds;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestSmallScreenWalk::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    QVERIFY(m_server->start());
    connectClientToStandIn(*m_server, m_dir);
    UserData::instance()->setLogin(QStringLiteral("alice"));
    m_scans[0] = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris Ivanov"), 0);
    m_scans[1] = m_server->saveFullScan(m_dir.path(), QStringLiteral("Anna Berg"), 1);
    QVERIFY(!m_scans[0].isEmpty() && !m_scans[1].isEmpty());
    m_kinds << m_scans[0] << m_dir.filePath(QStringLiteral("stress.kvx"))
            << m_dir.filePath(QStringLiteral("onefinger.kvx"))
            << m_dir.filePath(QStringLiteral("environment.kvx"));
    QVERIFY(fingerscans::computeStressTest(*m_server, QStringLiteral("Stan Weber"), m_kinds.at(1)));
    QVERIFY(fingerscans::computeOneFinger(*m_server, QStringLiteral("Olivia Roth"), 3, m_kinds.at(2)));
    QVERIFY(EnvironmentRecording().write(m_kinds.at(3)));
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
    SHOWN_LANGUAGE
    LoginDialog dialog;
    walkItself(&dialog, walk, QStringLiteral("login"));
    COMPARE_NO_FAULTS(walk);
}

void TestSmallScreenWalk::settingsDialog()
{
    SHOWN_LANGUAGE
    SettingsDialog dialog;
    walkItself(&dialog, walk, QStringLiteral("settings"));
    COMPARE_NO_FAULTS(walk);
}

// After an image of the emulator, as the dialog sizes itself after each one.
void TestSmallScreenWalk::captureSettings()
{
    SHOWN_LANGUAGE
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
    SHOWN_LANGUAGE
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
    SHOWN_LANGUAGE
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
    SHOWN_LANGUAGE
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

// Two full scans compared through the compare panel of the maximised main window, and each tab of
// the comparison.
void TestSmallScreenWalk::comparisonPages()
{
    SHOWN_LANGUAGE
    std::unique_ptr<MainWindow> window = mainWindow();
    const Ui_MainWindow &ui = *window->form();
    Compare::instance()->clear();
    for (int i = 0; i < 2; ++i)
        QVERIFY(
            comparescans::addToComparison(i + 1, ExperimentTypes::FULL_SCAN,
                                          i ? QStringLiteral("Anna Berg") : QStringLiteral("Boris Ivanov"), i,
                                          m_scans[i], 1700000000 + 86400 * i));
    ui.actionDatabase->trigger();
    QAbstractButton *compare = comparePanelButton(window.get());
    if (!compare || !compare->isVisible())
        ui.actionCompare->trigger();
    compare = comparePanelButton(window.get());
    QVERIFY(compare && compare->isVisible());
    QTRY_VERIFY(compare->isEnabled());
    CardListWidget *cards = nullptr;
    for (CardListWidget *list : window->findChildren<CardListWidget *>())
        if (list->isVisible())
            cards = list;
    QVERIFY(cards);
    const int cardsWidth = cards->width();
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(window->currentPage(), int(MainWindow::ComparePage));
    CompareWindow *comparison = window->getCompareWindow();
    comparison->waitUntilLoaded();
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
    SHOWN_LANGUAGE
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
    SHOWN_LANGUAGE
    CalcScriptWindow window({ m_scans[0], m_scans[1] });
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    walkItself(&window, walk, QStringLiteral("script window"));
    COMPARE_NO_FAULTS(walk);
}

QTEST_MAIN(TestSmallScreenWalk)
#include "tst_smallscreenwalk.moc"
