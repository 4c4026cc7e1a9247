/*
 * Runs the start-up installation of the result windows once, writes three scan files into a
 * temporary directory and then drives viewers, the comparison and the main window as a user would.
 * The tests share those files and the program's single objects (settings, property list, window
 * factory, comparison), so a test that changes such an object has to clear or restore it. Dialogs
 * are answered by a scripted handler: a test queues its answer first, triggers the export or the
 * settings, and then reads from the handler which dialogs and file names were asked for. A fresh
 * handler for each test function keeps these counts apart.
 */
#include "appconfig.h"
#include "appenginewidgets.h"
#include "comparescans.h"
#include "comparewindow.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "environmentfixture.h"
#include "expwindow.h"
#include "expwindowfactory.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingerscans.h"
#include "fingerwindowsupport.h"
#include "itemorderlist.h"
#include "mainwindow.h"
#include "mainwindowadapters.h"
#include "multiplotwidget.h"
#include "networkmanager.h"
#include "recordingwindow.h"
#include "resultwindows.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "ui_mainwindow.h"
#include "videolistwindow.h"
#include "viewexpwidget.h"
#include "viewfingerwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QtTest>

#include <memory>

// What the program installs at start-up: a viewer opens environment, stress-test and one-finger
// scans in their own result windows, and a finger-parameter export asks the export dialog.
class TestResultWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void viewerOpensEachKindInItsWindow_data();
    void viewerOpensEachKindInItsWindow();
    void exportAsksTheDialog();
    void comparisonExportAsksTheDialog();
    void comparisonExportOfFingersTakesEverything();
    void everyKindWithAWindowIsRegistered();
    void mainWindowGetsTheRealPages();
    void mainWindowListsTheRecordedVideos();
    void settingsReachOpenResultWindows();
    void accountAddressFromTheClient();

private:
    // Made in initTestCase and never reset by hand, so it goes with the test object, after
    // cleanupTestCase has run.
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    // The three paths are empty until initTestCase has written the files; later tests read the
    // files or copy them.
    QString m_environment;
    QString m_stressTest;
    QString m_oneFinger;
    // The handler is reached through the guard, hence (*m_dialogs)->. It is null outside the span
    // from init to cleanup, so initTestCase can't script an answer.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

// The order matters: settings first, then the objects that live for the whole run, then the
// server, then the scans computed with it. A check that fails here keeps QtTest from running any
// test function.
void TestResultWindows::initTestCase()
{
    // Every path below is built from this directory, so it is checked before the first use.
    QVERIFY(m_dir.isValid());
    // The directory is new and holds no config.ini yet, so the run picks up no stored settings
    // from it.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    AppEngineWidgets::instance();
    // The comparison reads its scans from the download cache.
    ContentSourceManager::init();
    // The export tests take their figures from this list by position and need more than two
    // entries in it.
    FingerPropertyList::instance()->loadItems();
    // Done once for all tests: the viewer and factory tests look up their window creators without
    // registering anything themselves.
    installResultWindows();

    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    m_stressTest = m_dir.filePath(QStringLiteral("stress.kvx"));
    // Both computed scans take the running server, so they follow the check of start(). The
    // environment file below is written without it.
    QVERIFY(fingerscans::computeStressTest(*m_server, QStringLiteral("Stan"), m_stressTest));
    m_oneFinger = m_dir.filePath(QStringLiteral("onefinger.kvx"));
    // The 3 returns in the comparison tests: they expect three images, and 3 images x 2 chosen
    // sectors = 6 rows.
    QVERIFY(fingerscans::computeOneFinger(*m_server, QStringLiteral("Olivia"), 3, m_oneFinger));
    m_environment = m_dir.filePath(QStringLiteral("environment.kvx"));
    QVERIFY(EnvironmentRecording().write(m_environment));
}

void TestResultWindows::cleanupTestCase()
{
    // Pairs with the instance() call in initTestCase. It runs while the application object still
    // exists, which a destructor of a static object could not count on.
    AppEngineWidgets::free();
}

void TestResultWindows::init()
{
    // QtTest calls this before each test function and each data row, so dialogs and fileRequests
    // are counted from zero. The right side is evaluated before the old guard would be released,
    // so cleanup must have emptied m_dialogs by then.
    m_dialogs = ScriptedDialogHandler::install();
}

void TestResultWindows::cleanup()
{
    // QtTest calls cleanup after a failed test too, so a scripted answer left unused can't reach
    // the next test.
    m_dialogs.reset();
}

// QtTest calls this after initTestCase, so the paths are already filled. The kind travels as an
// int and is cast back in the test; the window is given by its class name.
void TestResultWindows::viewerOpensEachKindInItsWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("window");
    QTest::newRow("environment") << m_environment << int(ExperimentTypes::ENVIRONMENT_SCAN)
                                 << QStringLiteral("MonWindow");
    QTest::newRow("stress test") << m_stressTest << int(ExperimentTypes::STRESSTEST_SCAN)
                                 << QStringLiteral("ParametersWindow");
    QTest::newRow("one finger") << m_oneFinger << int(ExperimentTypes::ONEFINGER_SCAN)
                                << QStringLiteral("OfWindow");
}

void TestResultWindows::viewerOpensEachKindInItsWindow()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QString, window);
    const auto type = ExperimentTypes::Type(kind);
    // Asked before the file is loaded, so that a kind without a creator fails here and not as a
    // missing window further down.
    QVERIFY(ExpWindowFactory::defaultFactory()->hasCreator(type));

    ViewExpWidget viewer;
    QVERIFY2(viewer.loadFile(file), qPrintable(viewer.errorString()));
    QCOMPARE(viewer.document()->expType(), type);
    ExpWindow *shown = viewer.shownWindow();
    QVERIFY(shown);
    // The name comes from the meta-object, so the test needs no header of the window's class, and
    // a window of a derived class with its own Q_OBJECT would not pass.
    QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), window);
    QCOMPARE(shown->hostWidget(), &viewer);
    QCOMPARE(shown->document(), viewer.document());
    QCOMPARE(viewer.currentToolBar(), shown->getToolbarWidget());

    // A later scan of the kind goes to the same window.
    const QString copy = m_dir.filePath(QStringLiteral("copy-%1.kvx").arg(kind));
    // QFile::copy refuses to overwrite, so an older copy has to go first. The result is ignored
    // because normally there is none.
    QFile::remove(copy);
    QVERIFY(QFile::copy(file, copy));
    QVERIFY2(viewer.loadFile(copy), qPrintable(viewer.errorString()));
    // The same pointer shows that the window was reused. The next line shows that it moved on to
    // the new document, since viewer.document() is read again after the second load.
    QCOMPARE(viewer.shownWindow(), shown);
    QCOMPARE(shown->document(), viewer.document());
}

void TestResultWindows::exportAsksTheDialog()
{
    // Three names make four rows in the dialog: row 0 is the whole image and row n is sector n.
    const QStringList sectors { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") };
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->items();
    QVERIFY(properties.size() > 2);

    // Whole image and sector 2, the second figure only.
    (*m_dialogs)->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        auto *sectorList = dialog->findChild<QListWidget *>(QStringLiteral("SectorsList"));
        auto *paramList = dialog->findChild<QListWidget *>(QStringLiteral("ParamsList"));
        // A check that fails inside the lambda leaves only the lambda. The failure is recorded,
        // but the test function goes on after the dialog.
        QVERIFY(sectorList && paramList);
        QCOMPARE(sectorList->count(), 4);
        // Each row is set, checked or not, so the result doesn't depend on what the dialog ticks
        // when it opens.
        for (int row = 0; row < sectorList->count(); ++row)
            sectorList->item(row)->setCheckState(row == 0 || row == 2 ? Qt::Checked : Qt::Unchecked);
        for (int row = 0; row < paramList->count(); ++row)
            paramList->item(row)->setCheckState(row == 1 ? Qt::Checked : Qt::Unchecked);
    });
    FingerWindows::FingerExportChoice choice;
    QVERIFY(FingerWindows::chooseFingerExport(nullptr, sectors, &choice));
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    // A sector is told as its row less one: row 0 gives -1, the whole image, and row 2 gives 1,
    // the zero-based index of sector "2".
    QCOMPARE(choice.sectors, (QVector<int> { -1, 1 }));
    QCOMPARE(choice.parameters, QStringList { properties.at(1)->propertyName() });

    // Cancelled: no export.
    (*m_dialogs)->answerDialog(QDialog::Rejected);
    QVERIFY(!FingerWindows::chooseFingerExport(nullptr, sectors, &choice));
    QCOMPARE((*m_dialogs)->dialogs.size(), 2);

    // Without sector names nothing is asked, and nothing is left out.
    (*m_dialogs)->answerDialog(QDialog::Rejected);
    QVERIFY(FingerWindows::chooseFingerExport(nullptr, {}, &choice));
    QCOMPARE((*m_dialogs)->dialogs.size(), 2);
    // The same object held { -1, 1 } and one figure after the first call, so the empty lists also
    // show that old picks are not carried over.
    QVERIFY(choice.sectors.isEmpty());
    QVERIFY(choice.parameters.isEmpty());
}

namespace {

// The account photographs objects with its one-finger scans while this lives.
struct ObjectsMode
{
    ObjectsMode()
    {
        // The reader serves the whole process, so it changes this single option and hands back the
        // caller's default for the others.
        DataFile::setFunctionOptionReader([](const QString &function, const QString &option, bool def) {
            return function == QLatin1String("scan") && option == QLatin1String("one_finger_not_finger")
                ? true
                : def;
        });
    }
    // Runs on an early return from a failed check as well. It sets an empty reader, not the one
    // before, so two of these must not be nested.
    ~ObjectsMode() { DataFile::setFunctionOptionReader({}); }
};

} // namespace

void TestResultWindows::comparisonExportAsksTheDialog()
{
    // Objects: the dialog offers the images' statistics sectors.
    const ObjectsMode objects;
    // The objects mode is declared ahead of the window and so outlasts it: it holds while the scan
    // is added, loaded and exported.
    QVERIFY(comparescans::addToComparison(771, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Olivia"), 1,
                                          m_oneFinger, 1700000771));
    CompareWindow window;
    window.compare(ExperimentTypes::ONEFINGER_SCAN);
    // The scans are read only after this wait; the row count below rests on exactly one scan with
    // its three images.
    window.waitUntilLoaded();
    QCOMPARE(window.scans().size(), 1);
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->items();
    QVERIFY(properties.size() > 2);

    // The operator keeps the whole image and the second sector, and the second figure only.
    int ended = -1;
    (*m_dialogs)->useDialog([&ended](QDialog *dialog) {
        auto *sectorList = dialog->findChild<QListWidget *>(QStringLiteral("SectorsList"));
        auto *paramList = dialog->findChild<QListWidget *>(QStringLiteral("ParamsList"));
        QVERIFY(sectorList && paramList);
        QVERIFY(sectorList->count() > 3);
        // Both lists are emptied first, so that what is selected afterwards comes from the clicks
        // alone.
        for (const char *name : { "UnselectAllSectorsButton", "UnselectAllParamsButton" }) {
            auto *unselect = dialog->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(unselect, name);
            QTest::mouseClick(unselect, Qt::LeftButton);
        }
        // visualItemRect is in the coordinates of the viewport, so the click goes there and not to
        // the list itself. The row has to be scrolled into view for its centre to be hit.
        const auto clickRow = [](QListWidget *list, int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        };
        clickRow(sectorList, 0);
        clickRow(sectorList, 2);
        clickRow(paramList, 1);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // A dialog still open after the click on OK leaves -1, so Accepted further down proves
        // that it closed as well.
        ended = dialog->isVisible() ? -1 : dialog->result();
    });
    const QString csv = m_dir.filePath(QStringLiteral("comparison.csv"));
    (*m_dialogs)->answerFile(csv);
    // Both answers are queued before this call, which returns with the dialog and the file request
    // dealt with; the counts can be read at once.
    window.exportAction()->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    QCOMPARE(ended, int(QDialog::Accepted));
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
    QVERIFY((*m_dialogs)->fileRequests.first().startPath.contains(QStringLiteral("Compare parameters")));
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(table.readAll());
    // One column, the chosen figure; for each of the three images the whole image and the second
    // sector only.
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The file is read as bytes, so a carriage return would stay at the line's end and spoil the
    // comparison of whole lines.
    for (QString &line : lines)
        line = line.trimmed();
    // indexOf matches the whole line: a second figure's column would make the header differ and
    // give -1.
    const int header = lines.indexOf(
        QStringLiteral("\"Image\";\"Sector\";\"%1\"").arg(properties.at(1)->propertyDescription()));
    QVERIFY2(header >= 0, qPrintable(text));
    const QStringList sectorNames = CompareWindow::oneFingerExportSectorNames(window.scans(), true);
    // With true the export offers the statistics sectors. The fingers test passes false and gets
    // an empty list.
    QCOMPARE(sectorNames, window.scans().first()->fingerParams(false)->fingers().first()->statSectorNames());
    QVERIFY(sectorNames.size() > 2);
    // Takes everything after the header, so six rows also means that no further table follows.
    const QStringList rows = lines.mid(header + 1);
    QCOMPARE(rows.size(), 6);
    for (int i = 0; i < rows.size(); ++i) {
        // Even rows are the whole image and odd rows the second sector: row 3 belongs to the
        // second image and must name sectorNames.at(1), which was row 2 of the dialog.
        const QString sector = i % 2 == 0 ? QStringLiteral("Whole image") : sectorNames.at(1);
        QCOMPARE(rows.at(i).section(QLatin1Char(';'), 1, 1), QStringLiteral("\"%1\"").arg(sector));
        // Two separators make three fields: image, sector and the one chosen figure.
        QCOMPARE(rows.at(i).count(QLatin1Char(';')), 2);
    }

    // Cancelled: no file is asked for.
    (*m_dialogs)->useDialog([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    // Escape rejects a QDialog. The dialog count goes to 2 while the file requests stay at 1.
    window.exportAction()->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), 2);
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
}

void TestResultWindows::comparisonExportOfFingersTakesEverything()
{
    // Fingers: no sector list is offered, so nothing is asked and every figure of every sector
    // of every image is written.
    Compare::instance()->clear();
    QVERIFY(comparescans::addToComparison(772, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Olivia"), 1,
                                          m_oneFinger, 1700000772));
    CompareWindow window;
    window.compare(ExperimentTypes::ONEFINGER_SCAN);
    window.waitUntilLoaded();
    // The scan added by the test before would make this 2 if the comparison had not been cleared.
    QCOMPARE(window.scans().size(), 1);
    // An empty sector list is the case in which chooseFingerExport agrees without asking, as
    // exportAsksTheDialog shows.
    QVERIFY(CompareWindow::oneFingerExportSectorNames(window.scans(), false).isEmpty());
    const QString csv = m_dir.filePath(QStringLiteral("comparison-fingers.csv"));
    (*m_dialogs)->answerFile(csv);
    window.exportAction()->trigger();
    QVERIFY((*m_dialogs)->dialogs.isEmpty());
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(table.readAll());
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    const QVector<FingerParam *> &images = window.scans().first()->fingerParams(false)->fingers();
    QCOMPARE(images.size(), 3);
    const QStringList sectorNames = images.first()->sectorNames();
    QVERIFY(sectorNames.size() > 2);
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->items();
    // Here each figure has a table of its own, with its own header line, where the objects export
    // had a single table.
    for (const FingerProperty *property : properties) {
        const int header = lines.indexOf(
            QStringLiteral("\"Finger\";\"Sector\";\"%1\"").arg(property->propertyDescription()));
        QVERIFY2(header >= 0, qPrintable(property->propertyDescription() + QLatin1Char('\n') + text));
        // Per image the whole image, then each sector.
        for (int i = 0; i < images.size(); ++i)
            for (int k = -1; k < sectorNames.size(); ++k) {
                // Each image takes sectorNames.size() + 1 rows. With 8 sectors, the second image
                // (i = 1) starts at header + 1 + 9, and k = -1 adds 0, so its whole-image row is
                // header + 10. value() gives an empty text past the end, which fails the
                // comparison instead of reading out of range.
                const QString row = lines.value(header + 1 + i * (sectorNames.size() + 1) + k + 1);
                const QString sector = k < 0 ? QStringLiteral("Whole image") : sectorNames.at(k);
                QCOMPARE(row.section(QLatin1Char(';'), 1, 1), QStringLiteral("\"%1\"").arg(sector));
            }
    }
}

// Creates each window straight from the factory, without a scan, to show that a kind is not only
// registered but can be built for a viewer.
void TestResultWindows::everyKindWithAWindowIsRegistered()
{
    for (const ExperimentTypes::Type kind :
         { ExperimentTypes::ENVIRONMENT_SCAN, ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN,
           ExperimentTypes::BA_SCAN, ExperimentTypes::MEDITATION_SCAN, ExperimentTypes::ONEFINGER_SCAN }) {
        QVERIFY2(ExpWindowFactory::defaultFactory()->hasCreator(kind),
                 qPrintable(QString::number(int(kind))));
        ViewExpWidget viewer;
        ExpWindow *window = ExpWindowFactory::defaultFactory()->createWindow(kind, &viewer);
        QVERIFY(window);
        QCOMPARE(window->hostWidget(), &viewer);
        // The test deletes the window itself, while the viewer that hosts it is still alive.
        delete window;
    }
}

void TestResultWindows::mainWindowGetsTheRealPages()
{
    // As the program builds them: the hooks filled, and the main window's own comparison window.
    MainWindowPages pages = MainWindow::defaultPages();
    installPageAdapters(pages);
    // The hooks are called or passed on below, and calling an empty one would not end in a plain
    // test failure.
    QVERIFY(pages.openScanFile && pages.hiddenFullScanWindow && pages.tuneDeviceWindow);
    // The crash copy at start (run in the main window's session test).
    QVERIFY(pages.uploadCrashCopy);
    MainWindow window(nullptr, pages);
    CompareWindow *compareWindow = window.getCompareWindow();
    QVERIFY(compareWindow);
    // The settings run sees the comparison's tabs.
    TabbedResultWindow *tabs = window.compareWindowTabs();
    QVERIFY(tabs);
    // Equal counts alone would also hold for two empty lists, so the tabs are checked not to be
    // empty as well.
    QCOMPARE(tabs->tabActions().size(), compareWindow->tabActions().size());
    QVERIFY(!tabs->tabActions().isEmpty());
    // The comparison's Fingers tab holds the finger views installed at start-up.
    QCOMPARE(compareWindow->fingerWindows().size(), 10);
    // last() needs a list that isn't empty, which the count before it ensures.
    QVERIFY(qobject_cast<ViewFingerWindow *>(compareWindow->fingerWindows().last()));
    // The test owns this window. It is declared after the main window and therefore destroyed
    // before it.
    const std::unique_ptr<TabbedResultWindow> fullScan = pages.hiddenFullScanWindow();
    QVERIFY(fullScan);
    const QList<TabActionInfo> fullTabs = fullScan->tabActions();
    // all_of is true for an empty list, so the check of the keys would say nothing without this
    // one.
    QVERIFY(!fullTabs.isEmpty());
    QVERIFY(std::all_of(fullTabs.cbegin(), fullTabs.cend(),
                        [](const TabActionInfo &tab) { return !tab.key.isEmpty(); }));
    // A file that is not a scan opens nothing.
    QVERIFY(!pages.openScanFile(m_dir.filePath(QStringLiteral("missing.kvx"))));
}

void TestResultWindows::mainWindowListsTheRecordedVideos()
{
    MainWindow window(nullptr, MainWindow::defaultPages());
    VideoListWindow *videos = window.videoList();
    QVERIFY(videos);

    // A video recorded meanwhile shows when the user opens the Video page.
    QVERIFY(QDir().mkpath(videos->videoFolder()));
    // The file is made after the list window, so it can appear only if the list notices new files
    // or reads the folder again.
    QFile video(QDir(videos->videoFolder()).filePath(QStringLiteral("recorded.mov")));
    QVERIFY(video.open(QIODevice::WriteOnly));
    video.write("not really a movie");
    // Closing writes out the buffered bytes before the page is opened.
    video.close();
    window.form()->actionVideo->trigger();
    QCOMPARE(window.currentPage(), int(MainWindow::VideoPage));
    // QFileSystemModel reads folders in the background, so the check is repeated for up to 20
    // seconds. Exactly one row means that the folder holds nothing but this video.
    QTRY_VERIFY_WITH_TIMEOUT(videos->model()->index(video.fileName()).isValid()
                                 && videos->model()->rowCount(videos->model()->index(videos->videoFolder()))
                                     == 1,
                             20000);
    QVERIFY(video.remove());
}

namespace {

// The keys of a full-scan results window's tab actions in tool-bar order, the hidden ones left out.
QStringList shownTabKeys(const QWidget &window)
{
    QStringList keys;
    const QToolBar *bar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    // A telling entry instead of an empty list: the caller's check for more than two keys fails
    // and prints it.
    if (!bar)
        return { QStringLiteral("no tool bar") };
    for (const QAction *action : bar->actions()) {
        // An action without the property, such as a separator, gives an empty text and is passed
        // over.
        const QString key = action->property("key").toString();
        if (!key.isEmpty() && action->isVisible())
            keys << key;
    }
    return keys;
}

} // namespace

// A full scan and a meditation open in viewers of their own, as the main window opens them; the
// user changes the tab order, the chakra view and the plot font in the settings: both windows
// take the new settings at once.
void TestResultWindows::settingsReachOpenResultWindows()
{
    AppConfig *config = AppConfig::instance();
    // Sets out from known values that differ from what the dialog will choose: no stored tab
    // order, the chakra view off its centers, and font size 8 against 17.
    config->setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"), {});
    config->setValue(QStringLiteral("chakrawidget/onlyCenters"), false);
    config->setValue(QStringLiteral("plots/FontSize"), 8);

    MainWindowPages pages = MainWindow::defaultPages();
    installPageAdapters(pages);
    MainWindow window(nullptr, pages);

    ViewExpWidget fullScanViewer;
    // Declared after its viewer, so the window is destroyed before the widget that hosts it.
    std::unique_ptr<ExpWindow> fullScan(
        ExpWindowFactory::defaultFactory()->createWindow(ExperimentTypes::FULL_SCAN, &fullScanViewer));
    QVERIFY(fullScan);
    fullScan->show();
    ViewExpWidget meditationViewer;
    std::unique_ptr<ExpWindow> meditation(ExpWindowFactory::defaultFactory()->createWindow(
        ExperimentTypes::MEDITATION_SCAN, &meditationViewer));
    auto *recording = qobject_cast<RecordingWindow *>(meditation.get());
    QVERIFY(recording && recording->plots);
    meditation->show();

    const QStringList before = shownTabKeys(*fullScan);
    // Two keys are named in the dialog, and at least one more must remain to show what happens to
    // tabs that are not named.
    QVERIFY2(before.size() > 2, qPrintable(before.join(QLatin1Char(' '))));
    auto *chakras = fullScan->findChild<QAction *>(QStringLiteral("actionChakras"));
    QVERIFY(chakras);
    QCOMPARE(chakras->text(), QStringLiteral("Chakras"));
    // With the text check above, this shows that the new values seen later come from the settings
    // dialog.
    QVERIFY(recording->plots->getFontSize() != 17);

    // The second tab first, the first one hidden; nervous centers; a larger plot font.
    (*m_dialogs)->answerDialog(QDialog::Accepted, [&before](QDialog *dialog) {
        dialog->findChild<ItemOrderList *>(QStringLiteral("FullScanTabs"))
            ->setOrderAndVisible({ { before.at(1), true }, { before.at(0), false } });
        dialog->findChild<QRadioButton *>(QStringLiteral("EnergyCentersRadio"))->setChecked(true);
        dialog->findChild<QSpinBox *>(QStringLiteral("FontSizeSpinBox"))->setValue(17);
    });
    window.form()->actionSettings->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);

    // With tabs a, b, c, d the dialog puts b first and hides a. mid(2) gives c, d and the prepend
    // makes b, c, d: tabs not named in the dialog stay visible, in their old order, behind the
    // named one.
    QStringList expected = before.mid(2);
    expected.prepend(before.at(1));
    QCOMPARE(shownTabKeys(*fullScan), expected);
    QCOMPARE(chakras->text(), QStringLiteral("Nervous centers"));
    QCOMPARE(recording->plots->getFontSize(), 17);

    // The settings object outlives this test, so windows built later would start with the changed
    // tabs and centers.
    config->setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"), {});
    config->setValue(QStringLiteral("chakrawidget/onlyCenters"), false);
}

// The engine's account-page address is the one the account server's client builds.
void TestResultWindows::accountAddressFromTheClient()
{
    installAccountAddress();
    // Sets the country before the address is read, so that both sides are built for the same one.
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    const QString address = NetworkManager::instance()->remoteHostAccountsAjax();
    // Guards the comparisons below, which two empty texts would pass.
    QVERIFY(address.endsWith(QStringLiteral("/accounts/ajax.php")));
    QCOMPARE(AppEngineWidgets::instance()->remoteHostUrlAccountsAjax(), address);
    // Reads the address by the property's name as well; an unknown name would give an empty text
    // and fail.
    QCOMPARE(AppEngineWidgets::instance()->property("remoteHostUrlAccountsAjax").toString(), address);
}

// Makes the application object that the widgets need and runs the private slots in the order they
// are declared. The class with Q_OBJECT sits in this source file, so its moc output has to be
// included at the end.
QTEST_MAIN(TestResultWindows)
#include "tst_resultwindows.moc"
