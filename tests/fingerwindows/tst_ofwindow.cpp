/*
 * Drives OfWindow through Qt Test: scans are loaded into it, panels, actions and buttons are
 * clicked, and widgets, written files and recorded dialog requests are compared with expected
 * values. One computed scan of five fingers and one offline scan of three images are prepared at
 * the start and shared by the tests, while the windows are built inside each test. A scripted
 * dialog handler is installed before a test and dropped after it; a test queues an answer,
 * triggers the window, then reads back what was asked. Settings and hooks are process-wide, so
 * they are reset between tests.
 */
#include "appconfig.h"
#include "contexttranslator.h"
#include "datafile.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingerpropertylist.h"
#include "fingerscans.h"
#include "fingersgridwidget.h"
#include "fingerwindowsupport.h"
#include "formhandlers.h"
#include "ofwindow.h"
#include "onefingerstatplot.h"
#include "qplotpointsarray.h"
#include "scripteddialoghandler.h"
#include "selectdirdialog.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The one-finger window with a series computed by the stand-in server: the image row and the
// embedded finger view, display choices copied onto every image and remembered, objects mode,
// the statistics plot, the parameter export and the pictures (with a hostile person's name), the
// form and the handlers it connects by name.
class TestOfWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test, and init and cleanup around each test
    // function, also around each row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();
    void seriesOfFiveImages();
    void gridKeepsItsMargins();
    void displayChoicesApplyToEveryImage();
    void objectsMode();
    void statistics();
    void offlineScanShowsOnlyTheImages();
    void parameterExport();
    void pictures();
    void saveAllStaysInsideTheFolder();
    void form();
    // Qt Test pairs a slot with the one of the same name without _data: the table is built first,
    // then the test runs once for each row.
    void formWidgets_data();
    void formWidgets();
    void formActions_data();
    void formActions();
    void formHandlers_data();
    void formHandlers();
    void formHandlersRunOnceByUse();

private:
    // Searches the whole object tree below the window. An unknown name gives null, and the callers
    // use the result without a check, so the names passed here must exist in the form.
    QAction *action(QWidget *window, const char *name)
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    QComboBox *combo(QWidget *window, const char *name)
    {
        return window->findChild<QComboBox *>(QString::fromLatin1(name));
    }
    // Sends the press and release straight to the panel's middle. Several tests rely on this in
    // windows they have not shown.
    void clickPanel(FingerPanel *panel)
    {
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->rect().center());
    }
    // The place in the row of the one panel marked as the current image, -1 without one.
    static int currentImage(const FingersGridWidget *grid)
    {
        int current = -1;
        for (int i = 0; i < grid->count(); ++i) {
            if (grid->getPanel(i)->active()) {
                // A second active panel ends the search with -2. With panels 0 and 3 both active,
                // current is 0 when i reaches 3, so a test that expects 0 or 3 also proves that no
                // other panel is marked.
                if (current >= 0)
                    return -2;
                current = i;
            }
        }
        return current;
    }
    // Queues the answer for the next folder dialog; call it before the click that opens the
    // dialog.
    void chooseFolder(const QString &folder);

    std::unique_ptr<ServerFixture> m_server;
    // Shared by all tests for the scan file, the exports and the pictures, so file names must not
    // clash between tests. The folder is deleted with the test object.
    QTemporaryDir m_dir;
    // Owned here and lent to the windows as a raw pointer, so it has to outlive every window that
    // loaded it. Tests that need to alter a scan load a copy of their own.
    std::unique_ptr<DataFile> m_scan;
    std::unique_ptr<DataFile> m_offline;
    // Null outside a test. It points to the guard, whose own arrow operator leads to the handler,
    // hence the (*m_dialogs)-> in the tests.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestOfWindow::initTestCase()
{
    // Registers the enum with Qt's meta-type system, which needs it to carry values of this type
    // through queued signals.
    qRegisterMetaType<FingerType::Type>();
    fingerscans::startServer(m_server, m_dir);
    // A failed check inside a helper returns from that helper alone, so its failure has to be
    // asked for here. Going on would dereference a server that may not have been set.
    if (QTest::currentTestFailed())
        return;
    // Loaded before any window is built: the form test expects the parameter selector to hold
    // these items straight after construction.
    FingerPropertyList::instance()->loadItems();
    const QString path = m_dir.filePath(QStringLiteral("onefinger.kvx"));
    // The result goes to a file first because a later test loads that same file again to get a
    // scan it can rename.
    QVERIFY(fingerscans::computeOneFinger(*m_server, QStringLiteral("Olivia"), 5, path));
    m_scan = std::make_unique<DataFile>();
    QVERIFY(m_scan->load(path));
    QCOMPARE(m_scan->expType(), ExperimentTypes::ONEFINGER_SCAN);
    // Later tests count on this size: they click panels by index up to 3 and expect five points in
    // the plot.
    QCOMPARE(m_scan->fingerParams(false)->fingers().size(), 5);
    m_offline
        = fingerscans::offlineScan(ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Olga"), { 3, 3, 3 });
}

void TestOfWindow::init()
{
    // The new guard is installed before the assignment drops an older one, so the reset in cleanup
    // is what keeps two guards from overlapping.
    m_dialogs = ScriptedDialogHandler::install();
    // An empty function takes out the reader that the objects mode test installs; left in place,
    // it would turn the captions of later windows into image captions.
    DataFile::setFunctionOptionReader({});
    FingerWindows::setFingerExportChooser({});
    // The window remembers its display choices under these keys. Without the removal, a run after
    // the display test would start with the new palette and contours on, and the check of the
    // defaults would fail.
    for (const char *key : { "showSectors", "showContours", "showEllipse", "showImagePalette" })
        AppConfig::instance()->remove(QStringLiteral("ofwindowfinger/") + QLatin1String(key));
}

void TestOfWindow::cleanup()
{
    // Cleanup also runs after a failed check has left a test early, so the hooks are taken out in
    // that case too.
    m_dialogs.reset();
    DataFile::setFunctionOptionReader({});
    // The chooser set by the export test holds a reference to a local list of that test, so it
    // must not stay installed once the test has returned.
    FingerWindows::setFingerExportChooser({});
}

// The images' row keeps a margin of 6 on every side, before a scan and after each load of a
// computed or an offline one (the grid lays itself out anew for each).
void TestOfWindow::gridKeepsItsMargins()
{
    OfWindow window(nullptr, nullptr);
    const QMargins six(6, 6, 6, 6);
    QCOMPARE(window.fingersGrid()->getLayout()->contentsMargins(), six);
    QVERIFY(window.loadFile(m_scan.get()));
    QCOMPARE(window.fingersGrid()->getLayout()->contentsMargins(), six);
    // Computed, offline, computed again: the order covers the change of scan kind in both
    // directions on one window.
    QVERIFY(window.loadFile(m_offline.get()));
    QCOMPARE(window.fingersGrid()->getLayout()->contentsMargins(), six);
    QVERIFY(window.loadFile(m_scan.get()));
    QCOMPARE(window.fingersGrid()->getLayout()->contentsMargins(), six);
    // The images fit the row with their margins: none is cut at the bottom.
    window.resize(1000, 700);
    window.show();
    // Positions and sizes mean something once the window is on screen and its layouts have run.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Retries while events are processed, since the row may get its height a little after the
    // window is exposed.
    QTRY_VERIFY(window.fingersGrid()->getPanel(0)->height() > 0);
    QScrollArea *scroll = window.fingersGrid()->getScroll();
    QVERIFY(scroll);
    for (FingerPanel *panel : window.fingersGrid()->getPanels()) {
        // The panel's rectangle in the coordinates of the visible area, so that it can be compared
        // with the viewport's height whatever widgets lie between the two.
        const QRect shown(panel->mapTo(scroll->viewport(), QPoint(0, 0)), panel->size());
        // QRect::bottom() is top + height - 1, hence the strict comparison. In a viewport 300
        // high, a panel at 6 with height 294 has its bottom at 299 and passes; with height 295 it
        // reaches 300 and fails.
        QVERIFY2(shown.top() >= 6 && shown.bottom() < scroll->viewport()->height(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(scroll->viewport()->height())));
    }
}

void TestOfWindow::seriesOfFiveImages()
{
    OfWindow window(nullptr, nullptr);
    QCOMPARE(window.getToolbarWidget()->objectName(), QStringLiteral("mainToolBar"));
    QVERIFY(window.loadFile(m_scan.get()));
    const QVector<FingerPanel *> &panels = window.fingersGrid()->getPanels();
    QCOMPARE(panels.size(), 5);
    // Loading makes the first image current without a click.
    QCOMPARE(currentImage(window.fingersGrid()), 0);
    QVERIFY(action(&window, "actionFingers")->isChecked());
    QCOMPARE(
        window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
        QStringLiteral("FingersTab"));
    QVERIFY(action(&window, "actionExport_to_CSV")->isVisible());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("FingerHeaderLabel"))->text(),
             QStringLiteral("Right ring finger"));
    // The template keeps %1 for the finger's name and already carries the number, which is the
    // place in the row plus one. With "Right ring" filled in, it becomes the caption checked next;
    // panel 3 later gives "finger 4".
    QCOMPARE(window.fingerView()->captionTemplate(), QStringLiteral("(%1 finger 1)"));
    QCOMPARE(window.fingerView()->caption(), QStringLiteral("(Right ring finger 1)"));
    QVERIFY(!window.fingerView()->fingerPanel()->showFingerName());
    // Defaults of the display choices: sectors on, contours off, energy palette.
    QVERIFY(panels.at(0)->showSectors());
    QVERIFY(!panels.at(0)->showContours());
    // QCOMPARE wants the same type on both sides, so the palette constant is cast to the int that
    // the getter returns.
    QCOMPARE(panels.at(0)->showImagePalette(), int(PALETTE_OLD));

    clickPanel(panels.at(3));
    QCOMPARE(currentImage(window.fingersGrid()), 3);
    QCOMPARE(window.fingerView()->captionTemplate(), QStringLiteral("(%1 finger 4)"));
    // Panel 3 belongs to record 3: the row keeps the order of the scan's finger records, and the
    // view's area figure must come from the matching one.
    const FingerParam *fourth = m_scan->fingerParams(false)->fingers().at(3);
    QCOMPARE(window.fingerView()->findChild<QLabel *>(QStringLiteral("MainAreaLabel"))->text(),
             QString::number(fourth->area()));

    // Reloading while the statistics are shown keeps the statistics page.
    action(&window, "actionStatistics")->trigger();
    // The same window and scan a second time, so what is tested is that loading leaves an already
    // chosen page alone.
    QVERIFY(window.loadFile(m_scan.get()));
    QVERIFY(action(&window, "actionStatistics")->isChecked());

    // A computed scan without finger records is refused.
    DataFile empty;
    empty.setExpType(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(!window.loadFile(&empty));
}

void TestOfWindow::displayChoicesApplyToEveryImage()
{
    {
        // This window is destroyed at the end of the block, so the window built after it has to
        // get the choices from the stored settings.
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_scan.get()));
        const QVector<FingerPanel *> &panels = window.fingersGrid()->getPanels();
        // The choice is made in the embedded view, and the window has to pass it on to the panels
        // of the row.
        window.fingerView()->actionShowNewPalette()->trigger();
        for (FingerPanel *panel : panels)
            QCOMPARE(panel->showImagePalette(), int(PALETTE_NEW));
        // The new palette is stored as 2. The fallback of -1 makes a key that was not written fail
        // the comparison.
        QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("ofwindowfinger/showImagePalette"), -1), 2);
        window.fingerView()->showContoursButton()->setChecked(true);
        for (FingerPanel *panel : panels)
            QVERIFY(panel->showContours());
        // The fallback is false, so a missing key cannot pass for a stored choice.
        QVERIFY(AppConfig::instance()->boolValue(QStringLiteral("ofwindowfinger/showContours"), false));
        // Entry 3 of the finger view's sectors highlights sector 2 on every image; entry 0 none.
        window.fingerView()->sectorsComboBox()->setCurrentIndex(3);
        // The first entry stands for no sector, so the entry's index is one more than the
        // sector's: entry 3 gives 3 - 1 = 2.
        for (FingerPanel *panel : panels)
            QCOMPARE(panel->getSelectedSectors(), QVector<int> { 2 });
        window.fingerView()->sectorsComboBox()->setCurrentIndex(0);
        for (FingerPanel *panel : panels)
            QVERIFY(panel->getSelectedSectors().isEmpty());
        // Choosing another image does not copy its filling back onto the row.
        clickPanel(panels.at(2));
        // Filling the view with another image changes its widgets, and those changes must not be
        // taken for a choice of the user and spread over the row.
        QCOMPARE(panels.at(4)->showImagePalette(), int(PALETTE_NEW));
        // Nor does it give the view the row's display: the view keeps what it shows.
        window.fingerView()->setCurrentPalette(PALETTE_GREY);
        // Set on the view's panel directly, not through the button, so that view and row differ
        // before the next click: grey without sectors in the view, new palette with sectors in the
        // row.
        window.fingerView()->fingerPanel()->setShowSectors(false);
        clickPanel(panels.at(3));
        QCOMPARE(window.fingerView()->fingerPanel()->showImagePalette(), int(PALETTE_GREY));
        // The buttons have to follow the panel: the grey palette belongs to the original image
        // action, and the sectors button is off.
        QVERIFY(window.fingerView()->actionShowOriginalImage()->isChecked());
        QVERIFY(!window.fingerView()->fingerPanel()->showSectors());
        QVERIFY(!window.fingerView()->showSectorsButton()->isChecked());
        // The other direction: the clicked panel in the row keeps the row's palette and sectors,
        // not the view's.
        QCOMPARE(panels.at(3)->showImagePalette(), int(PALETTE_NEW));
        QVERIFY(panels.at(3)->showSectors());
    }
    // The next scan opens with the remembered choices.
    OfWindow next(nullptr, nullptr);
    QVERIFY(next.loadFile(m_scan.get()));
    for (FingerPanel *panel : next.fingersGrid()->getPanels()) {
        QCOMPARE(panel->showImagePalette(), int(PALETTE_NEW));
        QVERIFY(panel->showContours());
    }
    // The finger view has display choices of its own, and its buttons say what it shows.
    FingerPanel *view = next.fingerView()->fingerPanel();
    // Button and panel are compared with each other, not with fixed values, because the view does
    // not have to open with the choices of the row.
    QCOMPARE(next.fingerView()->actionShowNewPalette()->isChecked(), view->showImagePalette() == PALETTE_NEW);
    QCOMPARE(next.fingerView()->showContoursButton()->isChecked(), view->showContours());
    QCOMPARE(next.fingerView()->showSectorsButton()->isChecked(), view->showSectors());
}

void TestOfWindow::objectsMode()
{
    // Turns on one option and hands every other query its own default back, so the rest of the
    // program behaves as without a reader.
    DataFile::setFunctionOptionReader([](const QString &function, const QString &option, bool def) {
        return function == QLatin1String("scan") && option == QLatin1String("one_finger_not_finger") ? true
                                                                                                     : def;
    });
    // Built after the reader is installed, because the action's text is already expected to be
    // "Images" before a scan is loaded.
    OfWindow window(nullptr, nullptr);
    QCOMPARE(action(&window, "actionFingers")->text(), QStringLiteral("Images"));
    QVERIFY(window.loadFile(m_scan.get()));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("FingerHeaderLabel"))->text(),
             QStringLiteral("Images"));
    clickPanel(window.fingersGrid()->getPanels().at(2));
    // The number is again the place plus one, panel 2 giving 3, but the template has no %1 here,
    // as an image in this mode has no finger name.
    QCOMPARE(window.fingerView()->captionTemplate(), QStringLiteral("Image 3"));
    const FingerParam *first = m_scan->fingerParams(false)->fingers().first();
    // In this mode the selector offers the whole image followed by the statSectorNames of the
    // first record, while the finger mode is checked against sectorNames.
    QStringList expected { QStringLiteral("Whole image") };
    expected << first->statSectorNames();
    QStringList shown;
    for (int i = 0; i < combo(&window, "StatSectorCombo")->count(); ++i)
        shown << combo(&window, "StatSectorCombo")->itemText(i);
    QCOMPARE(shown, expected);
    // One more than the sectors, for the leading entry that selects none.
    QCOMPARE(window.fingerView()->sectorsComboBox()->count(), first->statSectors().size() + 1);
}

void TestOfWindow::statistics()
{
    OfWindow window(nullptr, nullptr);
    QVERIFY(window.loadFile(m_scan.get()));
    QCOMPARE(combo(&window, "StatParamCombo")->count(), FingerPropertyList::instance()->items().size());
    QCOMPARE(combo(&window, "StatSectorCombo")->itemText(0), QStringLiteral("Whole image"));
    // The extra entry is the whole image at index 0, which moves each sector's entry up by one.
    QCOMPARE(combo(&window, "StatSectorCombo")->count(),
             m_scan->fingerParams(false)->fingers().first()->sectorNames().size() + 1);
    // The first property for the whole image, one point per image.
    QCOMPARE(window.statPlot()->series()->getPointsNumber(), 5);
    // The two selectors must not reset each other: the parameter moves to 8 while the sector stays
    // at 0, then the sector moves to 2 while the parameter stays at 8. This needs at least nine
    // properties in the list.
    combo(&window, "StatParamCombo")->setCurrentIndex(8);
    QCOMPARE(combo(&window, "StatSectorCombo")->currentIndex(), 0);
    combo(&window, "StatSectorCombo")->setCurrentIndex(2);
    QCOMPARE(combo(&window, "StatParamCombo")->currentIndex(), 8);
    // The number of points depends on the images, not on the chosen sector or parameter, so it is
    // still five.
    QCOMPARE(window.statPlot()->series()->getPointsNumber(), 5);
}

void TestOfWindow::offlineScanShowsOnlyTheImages()
{
    OfWindow window(nullptr, nullptr);
    QVERIFY(window.loadFile(m_offline.get()));
    QCOMPARE(window.fingersGrid()->getPanels().size(), 3);
    // The images of an offline scan come with the scan itself, so a panel has a picture although
    // nothing was computed.
    QVERIFY(!window.fingersGrid()->getPanels().at(0)->getOriginalImage().isNull());
    // An action's visibility is a flag of its own, so it can be checked here although the window
    // is not shown.
    QVERIFY(action(&window, "actionFingers")->isVisible());
    QVERIFY(!action(&window, "actionStatistics")->isVisible());
    QVERIFY(!action(&window, "actionExport_to_CSV")->isVisible());
    QVERIFY(action(&window, "actionFingers")->isChecked());
    // No computed record behind the images: a click leaves the finger view alone.
    clickPanel(window.fingersGrid()->getPanels().at(1));

    DataFile broken;
    broken.setExpType(ExperimentTypes::ONEFINGER_SCAN);
    broken.setIsOffline(true);
    broken.setOfflineDataString(QStringLiteral("!expdatasplitter!3!expdatasplitter_int!x"));
    // Loading succeeds here and the images page is hidden instead, whereas a computed scan without
    // finger records is refused by loadFile.
    QVERIFY(window.loadFile(&broken));
    QVERIFY(!action(&window, "actionFingers")->isVisible());
}

void TestOfWindow::parameterExport()
{
    OfWindow window(nullptr, nullptr);
    QVERIFY(window.loadFile(m_scan.get()));
    // Without the export dialog every figure of every sector is written.
    QStringList offered;
    const QString csv = m_dir.filePath(QStringLiteral("of.csv"));
    (*m_dialogs)->answerFile(csv);
    // The file dialog is asked and answered within this call, so the answer has to be queued
    // before it and the request can be read right after it.
    action(&window, "actionExport_to_CSV")->trigger();
    // The path proposed to the user, not the one answered: its name is built from the scan's
    // default name and the kind of export.
    QVERIFY((*m_dialogs)
                ->fileRequests.last()
                .startPath.endsWith(m_scan->defaultSaveFileName() + QStringLiteral(" (parameters).csv")));
    QFile all(csv);
    QVERIFY(all.open(QIODevice::ReadOnly));
    // Kept as text because the next export writes to the same path, and the two results are
    // compared further down.
    const QString everything = QString::fromUtf8(all.readAll());
    all.close();
    QVERIFY(everything.contains(QStringLiteral("Whole image")));
    QVERIFY(everything.contains(m_scan->fingerParams(false)->fingers().first()->sectorNames().first()));

    // The installed chooser sees the sector names and picks what is written.
    FingerWindows::setFingerExportChooser(
        [&offered](QWidget *, const QStringList &names, FingerWindows::FingerExportChoice *choice) {
            offered = names;
            // Sector -1 stands for the whole image: the file written with it contains "Whole
            // image" and not the first sector's name.
            choice->sectors = { -1 };
            choice->parameters = QStringList { QStringLiteral("area") };
            return true;
        });
    (*m_dialogs)->answerFile(csv);
    action(&window, "actionExport_to_CSV")->trigger();
    // The names offered leave out the whole image, which has no entry in sectorNames and is chosen
    // by -1 instead.
    QCOMPARE(offered, m_scan->fingerParams(false)->fingers().first()->sectorNames());
    QVERIFY(all.open(QIODevice::ReadOnly));
    const QString chosen = QString::fromUtf8(all.readAll());
    all.close();
    QVERIFY(chosen.contains(QStringLiteral("Whole image")));
    QVERIFY(!chosen.contains(offered.first()));
    // One parameter of one sector against all of them: the smaller size shows that the parameters
    // were cut down as well, not just the sectors.
    QVERIFY(chosen.size() < everything.size());

    // A cancelled choice asks for no file.
    FingerWindows::setFingerExportChooser(
        [](QWidget *, const QStringList &, FingerWindows::FingerExportChoice *) { return false; });
    // Earlier exports in this test have been recorded already, so the count is compared with its
    // value just before the trigger.
    const int requests = (*m_dialogs)->fileRequests.size();
    action(&window, "actionExport_to_CSV")->trigger();
    QCOMPARE((*m_dialogs)->fileRequests.size(), requests);

    // Several scans at once, as the comparison exports them.
    FingerWindows::setFingerExportChooser({});
    const QString two = m_dir.filePath(QStringLiteral("two.xlsx"));
    (*m_dialogs)->answerFile(two);
    // Static, so no window is needed. The proposed name ends in .csv but the answered one in
    // .xlsx, and the check below expects a workbook: the format follows the file the user chose.
    QVERIFY(OfWindow::exportData(nullptr, QStringLiteral("x.csv"), { m_scan.get(), m_scan.get() }, {}));
    // An .xlsx file is a zip archive, so listing its entries is enough to see that a first sheet
    // was written. The unzip tool has to be installed where the test runs.
    QVERIFY(fingerscans::runTool(QStringLiteral("unzip"), { QStringLiteral("-l"), two })
                .contains(QStringLiteral("xl/worksheets/sheet1.xml")));
}

void TestOfWindow::pictures()
{
    OfWindow window(nullptr, nullptr);
    window.resize(980, 720);
    window.show();
    QVERIFY(window.loadFile(m_scan.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    clickPanel(window.fingersGrid()->getPanels().at(1));
    // A screenshot that is saved but not compared with anything; the check covers the saving.
    QVERIFY(window.grab().save(m_dir.filePath(QStringLiteral("fingerwin-onefinger-fingers.png"))));
    const QString fingers = m_dir.filePath(QStringLiteral("of-fingers.png"));
    (*m_dialogs)->answerFile(fingers);
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAsPictureButton"))->click();
    QVERIFY((*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral(" (fingers).png")));
    // The grid's picture of the whole row of images.
    const QSize expected = window.fingersGrid()->renderToPixmap(true).size();
    // Five images of more than 300 pixels each make over 1500, wider than the 980 of the window,
    // so the saved picture has to include images that are scrolled out of view.
    QVERIFY(expected.width() > 5 * 300);
    // The file's size must equal that of the grid's own rendering, which ties the saved picture to
    // the whole row instead of the visible part.
    QCOMPARE(fingerscans::identify(fingers),
             QStringLiteral("PNG %1 %2").arg(expected.width()).arg(expected.height()));

    action(&window, "actionStatistics")->trigger();
    // Lets the page change be laid out and painted before the window is grabbed.
    QApplication::processEvents();
    QVERIFY(window.grab().save(m_dir.filePath(QStringLiteral("fingerwin-onefinger-statistics.png"))));
    const QString stat = m_dir.filePath(QStringLiteral("of-stat.png"));
    (*m_dialogs)->answerFile(stat);
    window.findChild<QToolButton *>(QStringLiteral("StatSaveAsPictureButton"))->click();
    QVERIFY((*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral(" (statistics).png")));
    QVERIFY(fingerscans::identify(stat).startsWith(QStringLiteral("PNG ")));
    // No message so far, which lets the check after the failing write expect exactly one.
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());

    // Failed writes are reported.
    (*m_dialogs)->answerFile(m_dir.filePath(QStringLiteral("missing/stat.png")));
    // The folder "missing" was not created, so the file cannot be opened for writing.
    window.findChild<QToolButton *>(QStringLiteral("StatSaveAsPictureButton"))->click();
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
}

// Works on the real dialog instead of just returning a result: the callback selects the folder in
// the tree and presses Ok, so the dialog's own handling of the choice is tested too. The folder is
// captured by value because the callback runs after this function has returned.
void TestOfWindow::chooseFolder(const QString &folder)
{
    (*m_dialogs)->answerDialog(QDialog::Accepted, [folder](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        // The cast gives null for any other kind of dialog. A failure here leaves the callback
        // alone; the test is marked as failed but the caller goes on.
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Select a directory to save the pictures"));
        // The tree works with model indexes, so the path is first turned into an index by the
        // dialog's own file system model.
        chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"))
            ->setCurrentIndex(chooser->model()->index(folder));
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
}

void TestOfWindow::saveAllStaysInsideTheFolder()
{
    // The person's name comes from the account: separators and dots must not leave the folder.
    DataFile hostile;
    // A separate copy from the saved file, so that the new name does not reach the scan shared
    // with the other tests.
    QVERIFY(hostile.load(m_dir.filePath(QStringLiteral("onefinger.kvx"))));
    hostile.setUserName(QStringLiteral("../../escaped/..\\x:y"));
    // Two levels deep on purpose. Followed literally from here, "../../escaped" goes up to
    // pictures, then to the temporary folder, and ends in its "escaped", the place checked below.
    const QString folder = m_dir.filePath(QStringLiteral("pictures/inner"));
    QVERIFY(QDir().mkpath(folder));
    OfWindow window(nullptr, nullptr);
    window.resize(900, 600);
    window.show();
    QVERIFY(window.loadFile(&hostile));
    chooseFolder(folder);
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAllPicturesButton"))->click();
    const QStringList written = QDir(folder).entryList(QDir::Files);
    // One picture of the fingers and one of the statistics.
    QCOMPARE(written.size(), 2);
    for (const QString &name : written) {
        // A backslash is an ordinary character in file names on Unix, so it could show up here if
        // the name were used unchanged.
        QVERIFY2(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')), qPrintable(name));
        QVERIFY(fingerscans::identify(QDir(folder).filePath(name)).startsWith(QStringLiteral("PNG ")));
    }
    QVERIFY(written.first().endsWith(QStringLiteral("(fingers).png"))
            || written.last().endsWith(QStringLiteral("(fingers).png")));
    QVERIFY(!QDir(m_dir.filePath(QStringLiteral("escaped"))).exists());
    // Nothing may land one level up either; the folder "inner" itself is not counted because the
    // filter takes files.
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("pictures"))).entryList(QDir::Files).size(), 0);
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());

    // One picture that cannot be written is reported and the other is still written: here a
    // folder stands where the fingers picture would go.
    const QString blocked = m_dir.filePath(QStringLiteral("pictures/blocked"));
    QVERIFY(QDir().mkpath(blocked));
    // The exact file name, with the person's name made fit for a file, is taken from the first
    // run. The listing may have either picture first, so the one that ends in "(fingers).png" is
    // picked.
    QVERIFY(QDir(blocked).mkdir(written.first().endsWith(QStringLiteral("(fingers).png")) ? written.first()
                                                                                          : written.last()));
    chooseFolder(blocked);
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAllPicturesButton"))->click();
    // The list was empty after the first run, so the one entry belongs to the blocked picture.
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().kind, MessageRequest::Warning);
    // The filter leaves out the folder that blocks the name, so what remains is the picture that
    // was written.
    const QStringList saved = QDir(blocked).entryList(QDir::Files);
    QCOMPARE(saved.size(), 1);
    QVERIFY2(saved.first().endsWith(QStringLiteral("(statistics).png")), qPrintable(saved.first()));
    QVERIFY(fingerscans::identify(QDir(blocked).filePath(saved.first())).startsWith(QStringLiteral("PNG ")));

    // A folder that cannot be written (not even by root): both pictures are reported.
    (*m_dialogs)->messageRequests.clear();
    chooseFolder(QStringLiteral("/proc"));
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAllPicturesButton"))->click();
    // Counted from the clear above. Two messages mean that the window went on to the second
    // picture after the first had failed.
    QCOMPARE((*m_dialogs)->messageRequests.size(), 2);
    for (const auto &request : (*m_dialogs)->messageRequests)
        QCOMPARE(request.kind, MessageRequest::Warning);
}

// The window's frame and pages as the form lays them out; the grid's scroll area, the finger view
// and the plot are placed by the window below the form's rows.
void TestOfWindow::form()
{
    OfWindow window(nullptr, nullptr);
    QCOMPARE(window.objectName(), QStringLiteral("OfWindow"));
    // Read before the window is shown, so this is the size the form sets, not one given by a
    // window manager.
    QCOMPARE(window.size(), QSize(858, 452));
    QCOMPARE(window.windowTitle(), QString());

    auto *frame = qobject_cast<QVBoxLayout *>(window.layout());
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(frame->spacing(), 0);
    // A default QMargins is zero on all four sides.
    QCOMPARE(frame->contentsMargins(), QMargins());
    auto *bar = qobject_cast<QToolBar *>(frame->itemAt(0)->widget());
    QVERIFY(bar);
    QCOMPARE(bar->objectName(), QStringLiteral("mainToolBar"));
    QCOMPARE(window.getToolbarWidget(), bar);
    QVERIFY(bar->autoFillBackground());
    QVERIFY(!bar->isMovable());
    QCOMPARE(bar->allowedAreas(), Qt::NoToolBarArea);
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->iconSize(), QSize(16, 16));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // Read as a dynamic property by name; if it were not set, the result would be an empty string
    // and the comparison would fail.
    QCOMPARE(bar->property("class").toString(), QStringLiteral("tabtoolbar"));
    auto *stack = qobject_cast<QStackedWidget *>(frame->itemAt(1)->widget());
    QVERIFY(stack);
    QCOMPARE(stack->objectName(), QStringLiteral("stackedWidget"));
    QCOMPARE(stack->property("class").toString(), QStringLiteral("tabarea"));
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("FingersTab"));
    QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("StatisticsTab"));
    // Until the first load switches it.
    QCOMPARE(stack->currentIndex(), 1);

    // What one page should hold: the names of its layout and of its heading row, then the widgets
    // under that row from top to bottom.
    struct Page
    {
        const char *layout;
        const char *heading;
        QVector<QWidget *> below;
    };
    // In the order of the stacked widget's pages, since the loop uses one index for both.
    const Page pages[] = {
        { "FingersTabLayout",
          "horizontalLayout",
          { window.fingersGrid()->getScroll(), window.fingerView() } },
        { "StatisticsTabLayout",
          "horizontalLayout_2",
          { window.findChild<QWidget *>(QStringLiteral("StatOptionsContainerWidget")), window.statPlot() } },
    };
    for (int i = 0; i < 2; ++i) {
        auto *layout = qobject_cast<QVBoxLayout *>(stack->widget(i)->layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QLatin1String(pages[i].layout));
        QCOMPARE(layout->spacing(), 4);
        QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
        // The heading row plus the widgets below it, 1 + 2 = 3 on both pages, so an extra item in
        // the layout is noticed too.
        QCOMPARE(layout->count(), 1 + pages[i].below.size());
        auto *heading = qobject_cast<QHBoxLayout *>(layout->itemAt(0)->layout());
        QVERIFY(heading);
        QCOMPARE(heading->objectName(), QLatin1String(pages[i].heading));
        QCOMPARE(heading->spacing(), 4);
        for (int k = 0; k < pages[i].below.size(); ++k) {
            // Checked first because a layout item that holds no widget also gives null, and two
            // nulls would compare as equal.
            QVERIFY(pages[i].below.at(k));
            QCOMPARE(layout->itemAt(1 + k)->widget(), pages[i].below.at(k));
        }
    }
    // The statistics options: the two selectors, then room to the right.
    auto *options = window.findChild<QWidget *>(QStringLiteral("StatOptionsContainerWidget"))
                        ->findChild<QHBoxLayout *>();
    QVERIFY(options);
    QCOMPARE(options->objectName(), QStringLiteral("horizontalLayout_3"));
    QCOMPARE(options->spacing(), 4);
    QCOMPARE(options->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(options->count(), 3);
    QCOMPARE(options->itemAt(0)->widget(), combo(&window, "StatSectorCombo"));
    QCOMPARE(options->itemAt(1)->widget(), combo(&window, "StatParamCombo"));
    QVERIFY(options->itemAt(2)->spacerItem());
    // A bit test, so a spacer that expands vertically as well would pass.
    QVERIFY(options->itemAt(2)->expandingDirections() & Qt::Horizontal);
    // The figures to plot are there from the start.
    QCOMPARE(combo(&window, "StatParamCombo")->count(), FingerPropertyList::instance()->items().size());
}

void TestOfWindow::formWidgets_data()
{
    // The values of a row must follow in the order in which the columns are added here.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("icon");
    const QString picture = QStringLiteral(":/images/icons/image-outline.svg");
    // Texts are expected as context, bar, text, which is how the installed translator shows the
    // context a string was looked up in. Headings have no icon or tool tip.
    QTest::newRow("Fingers heading") << "FingerHeaderLabel"
                                     << "horizontalLayout" << 0 << "OfWindow|Fingers"
                                     << ""
                                     << "";
    // The dots are expected without a context in front, unlike the tool tip beside them.
    QTest::newRow("fingers picture") << "FingersSaveAsPictureButton"
                                     << "horizontalLayout" << 1 << "..."
                                     << "OfWindow|Save as picture" << picture;
    QTest::newRow("all pictures") << "FingersSaveAllPicturesButton"
                                  << "horizontalLayout" << 2 << "..."
                                  << "OfWindow|Save all pictures"
                                  << ":/images/icons/image-multiple-outline.svg";
    QTest::newRow("Statistics heading") << "StatisticsHeaderLabel"
                                        << "horizontalLayout_2" << 0 << "OfWindow|Statistics"
                                        << ""
                                        << "";
    QTest::newRow("statistics picture") << "StatSaveAsPictureButton"
                                        << "horizontalLayout_2" << 1 << "..."
                                        << "OfWindow|Save as picture" << picture;
}

// The headings and picture buttons of both pages where the form puts them, with their texts in
// the window's own context and 24-pixel icons.
void TestOfWindow::formWidgets()
{
    QFETCH(QString, object);
    QFETCH(QString, layout);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, icon);
    // Installed before the window is built, because the texts are read straight after construction
    // and must have gone through it by then.
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removes the translator also when a failed check returns early. Being declared after the
    // translator, the guard runs before the translator is destroyed.
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    OfWindow window(nullptr, nullptr);
    auto *widget = window.findChild<QWidget *>(object);
    QVERIFY(widget);
    // The row inside the page's layout (the finger view has rows of the same names).
    QVERIFY(widget->parentWidget()->layout());
    // Starting from the layout of the widget's own parent keeps the search within this page.
    auto *row = widget->parentWidget()->layout()->findChild<QLayout *>(layout);
    QVERIFY(row);
    // The position is -1 when the widget is not in the row, which matches no row of the table.
    QCOMPARE(row->indexOf(widget), position);
    QCOMPARE(widget->toolTip(), toolTip);
    // A row of the table names either a label or a tool button, so one of the two branches applies
    // and the other is skipped.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->property("class").toString(), QStringLiteral("largetitle"));
    }
    if (auto *button = qobject_cast<QToolButton *>(widget)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->iconSize(), QSize(24, 24));
        // Icons cannot be compared directly, so both are rendered at the size in use and their
        // pixels compared.
        QCOMPARE(button->icon().pixmap(24).toImage(), QIcon(icon).pixmap(24).toImage());
    }
}

void TestOfWindow::formActions_data()
{
    // The texts are given plain here; the test puts the context in front itself.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("Fingers") << "actionFingers"
                             << "Fingers"
                             << ":/images/icons/one_finger.svg" << true;
    QTest::newRow("Statistics") << "actionStatistics"
                                << "Statistics"
                                << ":/images/icons/chart-bar.svg" << true;
    QTest::newRow("Export") << "actionExport_to_CSV"
                            << "Export"
                            << ":/images/icons/file-delimited.svg" << false;
}

// The form's actions in this order on the tool bar, with text and tool tip in the window's own
// context, icon and check box.
void TestOfWindow::formActions()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    OfWindow window(nullptr, nullptr);
    // Searched without the helper, whose name is hidden here by the fetched value. Only direct
    // children count, so an action of the same name inside the embedded finger view cannot be
    // taken by mistake.
    QAction *a = window.findChild<QAction *>(action, Qt::FindDirectChildrenOnly);
    QVERIFY(a);
    QCOMPARE(a->text(), QStringLiteral("OfWindow|") + text);
    QCOMPARE(a->toolTip(), QStringLiteral("OfWindow|") + text);
    QCOMPARE(a->icon().pixmap(16).toImage(), QIcon(icon).pixmap(16).toImage());
    QCOMPARE(a->isCheckable(), checkable);
    QStringList onBar;
    for (QAction *item : window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions())
        onBar.append(item->objectName());
    // Compares the whole list, so an additional action or a changed order on the tool bar fails as
    // well.
    QCOMPARE(onBar, QStringList({ "actionFingers", "actionStatistics", "actionExport_to_CSV" }));
}

void TestOfWindow::formHandlers_data()
{
    // Each signature becomes a row of its own, named after the handler, so a failure names the
    // slot at once.
    QTest::addColumn<QByteArray>("handler");
    // The handlers the window must have, then every other one its meta-object lists.
    for (const QByteArray &handler : byNameHandlerSignatures(
             OfWindow::staticMetaObject,
             { "on_actionFingers_triggered()", "on_actionStatistics_triggered()",
               "on_actionExport_to_CSV_triggered()", "on_FingersSaveAsPictureButton_clicked()",
               "on_StatSaveAsPictureButton_clicked()", "on_FingersSaveAllPicturesButton_clicked()" }))
        QTest::newRow(handler.constData()) << handler;
}

// Each handler of the form is a private slot that the form connects by name, once, to the form's
// own object (the embedded finger view has objects of its own).
void TestOfWindow::formHandlers()
{
    QFETCH(QByteArray, handler);
    // Created before the window, as Qt gives its warnings about slots without a matching object
    // while the window is being set up.
    ByNameWarnings warnings;
    OfWindow window(nullptr, nullptr);
    QCOMPARE(warnings.messages(), QStringList());
    // Cuts the object name out of the signature. In "on_actionFingers_triggered()" the last
    // underscore is at 16, so 16 - 3 = 13 characters from 3 on give "actionFingers". Taking the
    // last underscore keeps those inside "actionExport_to_CSV".
    const QByteArray objectName = handler.mid(3, handler.lastIndexOf('_') - 3);
    // Actions are direct children of the window, but the buttons sit inside the pages, so the
    // second search goes through all levels.
    QObject *child = window.findChild<QAction *>(QString::fromLatin1(objectName), Qt::FindDirectChildrenOnly);
    if (!child)
        child = window.findChild<QToolButton *>(QString::fromLatin1(objectName));
    // An empty text means that no fault was found; otherwise the text appears in the test's
    // output.
    QCOMPARE(byNameHandlerFault(&window, child, handler.constData(), QMetaMethod::Private), QString());
}

// Used as a user does, each page, export and picture control does its work once: one page, one
// file or folder dialog a click.
void TestOfWindow::formHandlersRunOnceByUse()
{
    OfWindow window(nullptr, nullptr);
    window.resize(858, 600);
    window.show();
    QVERIFY(window.loadFile(m_scan.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *bar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // The check returns from the lambda alone, so after a missing button the test goes on to the
    // next comparison.
    const auto click = [&window](const char *name) {
        auto *button = window.findChild<QToolButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto clickTool = [&](const char *actionName) {
        // Clicks the button the tool bar made for the action, so the way from the mouse to the
        // handler is covered, which trigger() would skip.
        QTest::mouseClick(bar->widgetForAction(action(&window, actionName)), Qt::LeftButton);
    };
    // A reference to the handler's live list, so its size grows with the clicks: 1 after the
    // fingers picture, still 1 after the folder dialog, 2 after the statistics picture, 3 after
    // the export.
    const QList<FileDialogRequest> &requests = (*m_dialogs)->fileRequests;

    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("FingersTab"));
    click("FingersSaveAsPictureButton");
    // No answer is queued in this test; the request is recorded all the same. A handler connected
    // twice would show up as 2 here.
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests.last().startPath.endsWith(QStringLiteral(" (fingers).png")));
    // The folder choice is a dialog of its own.
    click("FingersSaveAllPicturesButton");
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    // Folder dialogs are recorded in a list of their own, so the file requests have not moved.
    QCOMPARE(requests.size(), 1);

    clickTool("actionStatistics");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("StatisticsTab"));
    click("StatSaveAsPictureButton");
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests.last().startPath.endsWith(QStringLiteral(" (statistics).png")));

    clickTool("actionExport_to_CSV");
    QCOMPARE(requests.size(), 3);
    QVERIFY(requests.last().startPath.endsWith(QStringLiteral(" (parameters).csv")));
    // Still the one folder dialog from before: the export has no chooser installed and asks just
    // for a file.
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    clickTool("actionFingers");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("FingersTab"));
    // Dialogs left without an answer count as a choice not made, which must not lead to an error
    // message.
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// a class with Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestOfWindow)
#include "tst_ofwindow.moc"
