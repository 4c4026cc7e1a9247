/*
 * Drives a ParametersWindow from outside: a test builds the window without a parent, hands it a
 * scan through loadFile, works its actions, buttons or finger panels, and then reads the state
 * back from child widgets found by object name. The scans are prepared once in initTestCase and
 * shared by the tests, while a scripted dialog handler is installed afresh for each test and
 * records the file and message dialogs the window asks for. Finger views opened by clicks are
 * found among the application's top-level widgets, and cleanup deletes the ones still open. The
 * palette setting lives in the application-wide AppConfig, so tests that depend on it set it
 * before building a window.
 */
#include "analysisparams.h"
#include "appconfig.h"
#include "contexttranslator.h"
#include "datafile.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingerpropertylist.h"
#include "fingerresultwindows.h"
#include "fingerscans.h"
#include "fingersgridwidget.h"
#include "formhandlers.h"
#include "parameterswindow.h"
#include "scripteddialoghandler.h"
#include "sebcontainerwidget.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The stress-test window with scans computed by the stand-in server and an offline scan: its form,
// pages by what the scan holds, the remembered palette, opening a finger, the table export and
// pictures, and the handlers the form connects by name.
class TestParametersWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the other slots, and init and cleanup around each
    // test function, or around each data row when the function has a data table.
    void initTestCase();
    void init();
    void cleanup();
    void computedScanShowsBothPages();
    void onlyStressAndEnergyBars();
    void offlineScanShowsOnlyTheFingers();
    void paletteIsRemembered();
    void fingerClickOpensTheFingerView();
    // Qt Test pairs a slot with the table of the same name plus _data and runs the slot once per
    // row, so the two names have to change together.
    void eachClickOpensAFingerView_data();
    void eachClickOpensAFingerView();
    void tableExportHasTwoRows();
    void pictures();
    void form();
    void formWidgets_data();
    void formWidgets();
    void formActions_data();
    void formActions();
    void formHandlers();
    void formHandlersRunOnceByUse();

private:
    // Searches the whole child tree and gives null when no action has that name. The tests use the
    // result at once, so a name passed here must exist in the form.
    QAction *action(QWidget *window, const char *name)
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    // The finger views that exist at this moment, shown or not. A view that was closed but is not
    // yet deleted still counts, so tests wait for the deletion before they count again.
    QList<ViewFingerWindow *> fingerWindows() const;

    // Filled in initTestCase and kept for the whole run. The tests pass raw pointers to these
    // scans into windows that are locals of a test, so the scans outlive the windows that load
    // them.
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<DataFile> m_scan;
    std::unique_ptr<DataFile> m_second;
    std::unique_ptr<DataFile> m_offline;
    // Exists only between init and cleanup. The guard is itself dereferenced to reach the handler,
    // hence the (*m_dialogs)-> form in the tests.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestParametersWindow::initTestCase()
{
    // Makes the enum known to the meta-object system by name, which Qt needs to carry the value in
    // a QVariant or in a queued signal.
    qRegisterMetaType<FingerType::Type>();
    fingerscans::startServer(m_server, m_dir);
    // A failed check inside a helper returns only from the helper, so the failure has to be asked
    // for here. Without this return the scans below would be computed against a server that did
    // not start.
    if (QTest::currentTestFailed())
        return;
    FingerPropertyList::instance()->loadItems();
    const QString first = m_dir.filePath(QStringLiteral("stress1.kvx"));
    const QString second = m_dir.filePath(QStringLiteral("stress2.kvx"));
    // The result goes through a file: the helper writes it, and a fresh DataFile loads it below,
    // so the windows are given what a saved scan holds.
    QVERIFY(fingerscans::computeStressTest(*m_server, QStringLiteral("Stella"), first));
    QVERIFY(fingerscans::computeStressTest(*m_server, QStringLiteral("Sam"), second));
    m_scan = std::make_unique<DataFile>();
    QVERIFY(m_scan->load(first));
    QCOMPARE(m_scan->expType(), ExperimentTypes::STRESSTEST_SCAN);
    // A second computed scan of the same kind, so that a test can change the scan in an open
    // window and see what the window keeps.
    m_second = std::make_unique<DataFile>();
    QVERIFY(m_second->load(second));
    m_offline = fingerscans::offlineScan(ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Olga"), { 8, 3 });
    m_offline->setCreated(QDateTime(QDate(2024, 3, 4), QTime(5, 6), Qt::UTC));
}

void TestParametersWindow::init()
{
    // A new handler for each test makes the recorded requests start from none. The tests rely on
    // that when they read the first request or compare the number of requests with 1, 2 or 3.
    m_dialogs = ScriptedDialogHandler::install();
}

void TestParametersWindow::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so a finger view left behind by an early
    // return is not counted by the next test.
    m_dialogs.reset();
    for (ViewFingerWindow *window : fingerWindows())
        delete window;
}

QList<ViewFingerWindow *> TestParametersWindow::fingerWindows() const
{
    // The list is a snapshot of plain pointers and owns nothing. Cleanup can therefore delete the
    // windows while it walks the list, although each deletion changes the set of top-level
    // widgets.
    QList<ViewFingerWindow *> list;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            list.append(window);
    }
    return list;
}

void TestParametersWindow::computedScanShowsBothPages()
{
    // The viewer's factory gets this window for stress tests, the one-finger window for series and
    // the meditation window for meditations.
    QWidget viewer;
    for (const auto kind : { ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN,
                             ExperimentTypes::MEDITATION_SCAN, ExperimentTypes::FULL_SCAN }) {
        // The full scan is the kind without such a window: the factory returns null, and the
        // comparison below reads false against false for it and true against true for the other
        // three.
        std::unique_ptr<ExpWindow> made(createFingerResultWindow(kind, &viewer));
        QCOMPARE(made != nullptr, kind != ExperimentTypes::FULL_SCAN);
        if (made) {
            // The viewer is only the host and not the QObject parent, so the unique_ptr is the one
            // owner and deletes the window at the end of the pass.
            QVERIFY(!made->parent());
            QCOMPARE(made->hostWidget(), &viewer);
        }
    }

    ParametersWindow window(nullptr, nullptr);
    QCOMPARE(window.getToolbarWidget()->objectName(), QStringLiteral("mainToolBar"));
    QVERIFY(window.loadFile(m_scan.get()));
    QVERIFY(action(&window, "actionParameters")->isVisible());
    QVERIFY(action(&window, "actionFingers")->isVisible());
    QVERIFY(action(&window, "actionExport_to_CSV")->isVisible());
    // The first load opens the first page in the action order: the parameters.
    QVERIFY(action(&window, "actionParameters")->isChecked());
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("AnalysisTab"));
    // isHidden and not isVisible: this window is never shown, and the children of an unshown
    // window report themselves as not visible even when nothing has hidden them.
    QVERIFY(!stack->isHidden());
    // Only the stress and energy bars are shown.
    QVERIFY(window.analysisBars()->isVisibleWidget(0));
    QVERIFY(window.analysisBars()->isVisibleWidget(1));
    for (int bar = 2; bar < 5; ++bar)
        QVERIFY(!window.analysisBars()->isVisibleWidget(bar));
    // Both ring fingers, left first, with their pictures.
    const QVector<FingerPanel *> &panels = window.fingersGrid()->getPanels();
    // The order matters to the other tests, which take index 0 as the left ring finger and index 1
    // as the right one.
    QCOMPARE(panels.size(), 2);
    QCOMPARE(panels.at(0)->finger(), FingerType::FINGER_4L);
    QCOMPARE(panels.at(1)->finger(), FingerType::FINGER_4R);
    QVERIFY(!panels.at(0)->getOriginalImage().isNull());

    // A later scan keeps the page the user chose.
    action(&window, "actionFingers")->trigger();
    QVERIFY(window.loadFile(m_second.get()));
    // This scan has results as well, so its Parameters page could be opened. Staying on Fingers
    // comes from the earlier choice and not from the lack of another page.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("FingersTab"));
    QVERIFY(action(&window, "actionFingers")->isChecked());
}

void TestParametersWindow::onlyStressAndEnergyBars()
{
    // A stress test whose results carry a left-right domination, a resilience and a reserve: the
    // column of bars shows those of a full scan once they hold a value, this window never does.
    DataFile scan;
    // Built by hand and not computed, so that it can carry values for the bars with index 2 to 4.
    // It is declared before the window and so is destroyed after it.
    scan.setExpType(ExperimentTypes::STRESSTEST_SCAN);
    AnalysisParams::Values values;
    values.stress = 3.5;
    values.energy = 55;
    values.leftBalanceEnergyDomination = 12;
    values.rightBalanceEnergyDomination = 30;
    values.resilience = 60;
    values.energyReserve = 40;
    scan.analysisParams()->setValues(values);
    // Marks the values as present results. The check below that the Parameters action is visible
    // makes sure the window took them as such, since the bar checks would say little about a scan
    // it regarded as empty.
    scan.analysisParams()->setLoaded(true);
    ParametersWindow window(nullptr, nullptr);
    QVERIFY(window.loadFile(&scan));
    QVERIFY(action(&window, "actionParameters")->isVisible());
    QVERIFY(window.analysisBars()->isVisibleWidget(0));
    QVERIFY(window.analysisBars()->isVisibleWidget(1));
    for (int bar = 2; bar < 5; ++bar)
        QVERIFY2(!window.analysisBars()->isVisibleWidget(bar), qPrintable(QString::number(bar)));
    // Twice: a second scan in the same window keeps the column as it is.
    QVERIFY(window.loadFile(&scan));
    for (int bar = 2; bar < 5; ++bar)
        QVERIFY(!window.analysisBars()->isVisibleWidget(bar));
}

void TestParametersWindow::offlineScanShowsOnlyTheFingers()
{
    ParametersWindow window(nullptr, nullptr);
    QVERIFY(window.loadFile(m_offline.get()));
    // An offline scan brings pictures but no results, so what depends on results, the Parameters
    // page and the export, is withdrawn while the Fingers page stays.
    QVERIFY(!action(&window, "actionParameters")->isVisible());
    QVERIFY(action(&window, "actionFingers")->isVisible());
    QVERIFY(!action(&window, "actionExport_to_CSV")->isVisible());
    QVERIFY(!window.fingersGrid()->getPanels().at(0)->getOriginalImage().isNull());
    // No computed record: a click opens nothing.
    emit window.fingersGrid()->getPanels().at(0)->clicked(FingerType::FINGER_4L);
    QVERIFY(fingerWindows().isEmpty());
    // After the offline scan the next computed one stays on the Fingers page.
    QVERIFY(window.loadFile(m_scan.get()));
    // In a new window the same scan opens the Parameters page, as computedScanShowsBothPages
    // checks. Here the page is kept because the offline scan had already opened Fingers.
    QVERIFY(action(&window, "actionFingers")->isChecked());

    // A scan with neither results nor offline data hides the page stack.
    DataFile empty;
    empty.setExpType(ExperimentTypes::STRESSTEST_SCAN);
    ParametersWindow bare(nullptr, nullptr);
    // Loading still succeeds for a scan with nothing to show. The window answers with hidden
    // actions and a hidden stack and does not report a failure.
    QVERIFY(bare.loadFile(&empty));
    QVERIFY(!action(&bare, "actionParameters")->isVisible());
    QVERIFY(!action(&bare, "actionFingers")->isVisible());
    QVERIFY(!action(&bare, "actionExport_to_CSV")->isVisible());
    QVERIFY(bare.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isHidden());
}

void TestParametersWindow::paletteIsRemembered()
{
    // Starts from a missing key, which must give the contrast palette. An earlier run or test may
    // have left a value in the shared configuration.
    AppConfig::instance()->remove(QStringLiteral("viewParams/palette"));
    {
        // The inner block ends the window's life in the middle of the test: its destructor writes
        // the setting, and the lines after the block read it.
        ParametersWindow window(nullptr, nullptr);
        QVERIFY(action(&window, "actionShowNewPalette")->isChecked());
        // The panels exist and carry the palette before any scan is loaded, so the palette has to
        // be applied when the window is built.
        QCOMPARE(window.fingersGrid()->getPanels().at(0)->showImagePalette(), int(PALETTE_NEW));
        QVERIFY(window.loadFile(m_scan.get()));
        action(&window, "actionShowOldPalette")->trigger();
        for (FingerPanel *panel : window.fingersGrid()->getPanels())
            QCOMPARE(panel->showImagePalette(), int(PALETTE_OLD));
        // Remembered only when the window goes.
        QVERIFY(!AppConfig::instance()->contains(QStringLiteral("viewParams/palette")));
    }
    // The stored number follows the order of the palette buttons: 0 is the original grey image, 1
    // the energy palette and 2 the contrast palette. The fallback of -1 tells a missing key from a
    // stored 0.
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("viewParams/palette"), -1), 1);
    ParametersWindow again(nullptr, nullptr);
    QVERIFY(action(&again, "actionShowOldPalette")->isChecked());
    AppConfig::instance()->setValue(QStringLiteral("viewParams/palette"), 0);
    // The setting is read when a window is built. The window above is still open with the old
    // palette when the value changes to 0, and only this new one is expected to show grey.
    ParametersWindow grey(nullptr, nullptr);
    QVERIFY(action(&grey, "actionShowOriginalImage")->isChecked());
    QCOMPARE(grey.fingersGrid()->getPanels().at(1)->showImagePalette(), int(PALETTE_GREY));
}

void TestParametersWindow::fingerClickOpensTheFingerView()
{
    // 2 selects the contrast palette, which the opened finger view must take over, as the check of
    // its actionShowNewPalette below expects.
    AppConfig::instance()->setValue(QStringLiteral("viewParams/palette"), 2);
    ParametersWindow window(nullptr, nullptr);
    QVERIFY(window.loadFile(m_scan.get()));
    FingerPanel *right = window.fingersGrid()->getPanels().at(1);
    // The click is sent to the panel itself, so the window need not be shown.
    // eachClickOpensAFingerView takes the longer way through the native window.
    QTest::mouseClick(right, Qt::LeftButton, Qt::NoModifier, right->rect().center());
    const QList<ViewFingerWindow *> opened = fingerWindows();
    QCOMPARE(opened.size(), 1);
    ViewFingerWindow *view = opened.first();
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4R);
    QCOMPARE(view->windowTitle(), record->name());
    QVERIFY(view->actionShowNewPalette()->isChecked());
    QCOMPARE(view->sectorsComboBox()->currentIndex(), 0);
    // The caption joins the scan's default file name and the finger's name in brackets with no
    // space between them.
    QCOMPARE(view->caption(), m_scan->defaultSaveFileName() + QStringLiteral("(Right ring finger)"));
}

void TestParametersWindow::eachClickOpensAFingerView_data()
{
    // The column holds an index into the grid's panels, and the test reaches the opposite finger
    // as 1 minus this value.
    QTest::addColumn<int>("panel");
    QTest::newRow("left ring") << 0;
    QTest::newRow("right ring") << 1;
}

void TestParametersWindow::eachClickOpensAFingerView()
{
    QFETCH(int, panel);
    ParametersWindow window(nullptr, nullptr);
    window.resize(858, 452);
    QVERIFY(window.loadFile(m_scan.get()));
    action(&window, "actionFingers")->trigger();
    window.show();
    // The clicks below go to windowHandle(), which exists only once the window has a native
    // counterpart, and the layout has to be in place for the panel's centre to be the right point.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QVector<FingerPanel *> panels = window.fingersGrid()->getPanels();
    // Paints one panel into an image of fixed size. A new QImage has undefined pixels, so it is
    // filled with white first; otherwise two pictures of the same panel could differ where the
    // panel paints nothing.
    const auto picture = [&panels](int index) {
        QImage image(200, 260, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        panels.at(index)->paintTo(painter, image.rect(), false);
        return image;
    };
    // Taken before the first click and compared at the end, to show that opening and closing
    // finger views leaves both panels' pictures unchanged.
    const QImage left = picture(0);
    const QImage right = picture(1);

    // Through the window, as a user's click comes. Each click opens a new window of its own.
    FingerPanel *clicked = panels.at(panel);
    // An event for the native window needs a position in the window's coordinates, so the panel's
    // centre is mapped up through its parents.
    const QPoint centre = clicked->mapTo(&window, clicked->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(fingerWindows().size(), 1);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    // The first view is still open, so the count goes from 1 to 2. A second click neither reuses
    // nor replaces the view of the same finger.
    QCOMPARE(fingerWindows().size(), 2);
    // QPointer turns null when its object is deleted, which lets the loop below watch views that
    // are deleted on closing. A plain pointer would be left dangling.
    QList<QPointer<ViewFingerWindow>> views;
    for (ViewFingerWindow *view : fingerWindows()) {
        QVERIFY(view->isWindow());
        QCOMPARE(view->fingerPanel()->finger(), clicked->finger());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        views.append(view);
    }
    for (const QPointer<ViewFingerWindow> &view : views) {
        QVERIFY(view->close());
        // The view may be deleted only after control returns to the event loop, so the check is
        // repeated while events are processed and does not look just once.
        QTRY_VERIFY(view.isNull());
    }
    QApplication::processEvents();

    // A double click opens one.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(fingerWindows().size(), 1);
    QCOMPARE(fingerWindows().first()->fingerPanel()->finger(), clicked->finger());
    QPointer<ViewFingerWindow> doubleClicked = fingerWindows().first();
    QVERIFY(doubleClicked->close());
    QTRY_VERIFY(doubleClicked.isNull());

    // Both ring pictures are still there, as they were.
    QVERIFY(!panels.at(0)->isEmptyImage());
    QVERIFY(!panels.at(1)->isEmptyImage());
    QCOMPARE(picture(0), left);
    QCOMPARE(picture(1), right);
    const QImage shown = window.grab().toImage();
    // Pictures for looking at are written only when the environment variable names a folder. The
    // row's tag is part of the file name, so the two rows do not overwrite each other, and the
    // result of saving does not affect the test.
    if (qEnvironmentVariableIsSet("LUMETRA_PICTURES"))
        shown.save(qEnvironmentVariable("LUMETRA_PICTURES")
                   + QStringLiteral("/stress-after-finger-view-%1.png").arg(QTest::currentDataTag()));

    // The other finger opens a window of its own.
    FingerPanel *other = panels.at(1 - panel);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      other->mapTo(&window, other->rect().center()));
    // The earlier views are deleted by now, so a count of 1 is the new view alone. It stays open,
    // and cleanup deletes it.
    QCOMPARE(fingerWindows().size(), 1);
    QCOMPARE(fingerWindows().first()->fingerPanel()->finger(), other->finger());
}

void TestParametersWindow::tableExportHasTwoRows()
{
    ParametersWindow window(nullptr, nullptr);
    QVERIFY(window.loadFile(m_scan.get()));
    // The answer has to be handed to the dialog handler before the action is triggered, because
    // the export asks for its file name while trigger() is running.
    const QString csv = m_dir.filePath(QStringLiteral("stress.csv"));
    (*m_dialogs)->answerFile(csv);
    action(&window, "actionExport_to_CSV")->trigger();
    QVERIFY((*m_dialogs)
                ->fileRequests.first()
                .startPath.endsWith(m_scan->defaultSaveFileName() + QStringLiteral(" (parameters).csv")));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Empty parts are skipped so that the line break at the end of the file does not count as a
    // row. What remains is the header and one row for the scan.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("\"Energy L\";\"Energy R\";\"Form factor L\"")));
    // The value is looked for as text with two decimals and a point: a stress of 3.5 would have to
    // appear as 3.50. Its column is not checked.
    QVERIFY(lines.at(1).contains(QString::number(m_scan->analysisParams(false)->stress(), 'f', 2)));

    // A file that cannot be written is reported.
    (*m_dialogs)->answerFile(m_dir.filePath(QStringLiteral("missing/stress.xlsx")));
    action(&window, "actionExport_to_CSV")->trigger();
    // The count covers the whole test, so it also shows that the successful export before it
    // raised no message.
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().kind, MessageRequest::Warning);
}

void TestParametersWindow::pictures()
{
    ParametersWindow window(nullptr, nullptr);
    window.resize(858, 452);
    window.show();
    QVERIFY(window.loadFile(m_scan.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString bars = m_dir.filePath(QStringLiteral("bars.png"));
    (*m_dialogs)->answerFile(bars);
    window.findChild<QToolButton *>(QStringLiteral("AnalysisSaveAsPictureButton"))->click();
    QVERIFY(
        (*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral(" (energy scan analysis).png")));
    // The helper describes a picture as format, width and height. The space after 700 ends the
    // width, so 7000 would not match, and the height is left open.
    QVERIFY(fingerscans::identify(bars).startsWith(QStringLiteral("PNG 700 ")));
    QVERIFY(window.grab().save(m_dir.filePath(QStringLiteral("fingerwin-stress-parameters.png"))));

    action(&window, "actionFingers")->trigger();
    // Lets the events caused by the page change be handled before the page is used and grabbed.
    QApplication::processEvents();
    const QString fingers = m_dir.filePath(QStringLiteral("fingers.png"));
    (*m_dialogs)->answerFile(fingers);
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAsPictureButton"))->click();
    QVERIFY((*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral(" (fingers).png")));
    // The grid's own picture of both fingers at their captured size, not a screen grab.
    const QSize expected = window.fingersGrid()->renderToPixmap(false).size();
    const QVector<FingerPanel *> panels = window.fingersGrid()->getPanels();
    // The two pictures stand side by side with a gap of 10 pixels: captured widths of 300 and 320
    // would give 630.
    QCOMPARE(expected.width(),
             panels.at(0)->getOriginalImage().width() + 10 + panels.at(1)->getOriginalImage().width());
    QCOMPARE(fingerscans::identify(fingers),
             QStringLiteral("PNG %1 %2").arg(expected.width()).arg(expected.height()));
    QVERIFY(window.grab().save(m_dir.filePath(QStringLiteral("fingerwin-stress-fingers.png"))));

    // A picture that cannot be written is reported; a cancelled dialog says nothing.
    (*m_dialogs)->answerFile(m_dir.filePath(QStringLiteral("missing/fingers.png")));
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAsPictureButton"))->click();
    // The one prepared answer was used up by the click before, so this second dialog comes back as
    // cancelled. Two clicks and a single message show that only the failed write is reported.
    window.findChild<QToolButton *>(QStringLiteral("FingersSaveAsPictureButton"))->click();
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
}

// The window's frame and pages as the form lays them out.
void TestParametersWindow::form()
{
    ParametersWindow window(nullptr, nullptr);
    QCOMPARE(window.objectName(), QStringLiteral("ParametersWindow"));
    QCOMPARE(window.size(), QSize(858, 452));
    QCOMPARE(window.windowTitle(), QString());

    auto *frame = qobject_cast<QVBoxLayout *>(window.layout());
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(frame->spacing(), 0);
    QCOMPARE(frame->contentsMargins(), QMargins());
    auto *bar = qobject_cast<QToolBar *>(frame->itemAt(0)->widget());
    QVERIFY(bar);
    QCOMPARE(bar->objectName(), QStringLiteral("mainToolBar"));
    QCOMPARE(window.getToolbarWidget(), bar);
    QVERIFY(bar->autoFillBackground());
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->iconSize(), QSize(16, 16));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(bar->property("class").toString(), QStringLiteral("tabtoolbar"));
    auto *stack = qobject_cast<QStackedWidget *>(frame->itemAt(1)->widget());
    QVERIFY(stack);
    QCOMPARE(stack->objectName(), QStringLiteral("stackedWidget"));
    QCOMPARE(stack->property("class").toString(), QStringLiteral("tabarea"));
    QCOMPARE(stack->count(), 2);
    // The pages lie in the stack in the opposite order to their actions on the tool bar, where
    // Parameters comes first. An index of one must not be used for the other.
    QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("FingersTab"));
    QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("AnalysisTab"));
    // Before a scan is loaded the form shows the Fingers page. It is loadFile that moves a new
    // window to Parameters when the scan has results.
    QCOMPARE(stack->currentIndex(), 0);

    // Each page: its layout, the top row and below it the grid or the bars.
    struct Page
    {
        const char *layout;
        const char *top;
        // Three columns on the Fingers page for the heading, the palette switch and the picture
        // button; two on the analysis page, which has no palette switch.
        int topColumns;
        QWidget *content;
    };
    const Page pages[] = { { "FingersTabLayout", "FingersTopLayout", 3, window.fingersGrid() },
                           { "AnalysisTabLayout", "AnalysisTopLayout", 2, window.analysisBars() } };
    for (int i = 0; i < 2; ++i) {
        auto *layout = qobject_cast<QVBoxLayout *>(stack->widget(i)->layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QLatin1String(pages[i].layout));
        QCOMPARE(layout->spacing(), 4);
        QCOMPARE(layout->contentsMargins(), QMargins(8, 4, 8, 8));
        QCOMPARE(layout->count(), 2);
        auto *top = qobject_cast<QGridLayout *>(layout->itemAt(0)->layout());
        QVERIFY(top);
        QCOMPARE(top->objectName(), QLatin1String(pages[i].top));
        QCOMPARE(top->spacing(), 4);
        QCOMPARE(top->columnCount(), pages[i].topColumns);
        // Column 0 holds the heading on both pages, and its stretch lets it take up spare width in
        // the row.
        QCOMPARE(top->columnStretch(0), 20);
        QCOMPARE(layout->itemAt(1)->widget(), pages[i].content);
    }
    // The palette switch: three joined buttons.
    QWidget *paletteSwitch = window.findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(paletteSwitch);
    auto *switchLayout = qobject_cast<QHBoxLayout *>(paletteSwitch->layout());
    QVERIFY(switchLayout);
    QCOMPARE(switchLayout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(switchLayout->spacing(), 0);
    QCOMPARE(switchLayout->contentsMargins(), QMargins());
    // Only the stress and energy bars.
    for (int index = 0; index < 5; ++index)
        QCOMPARE(window.analysisBars()->isVisibleWidget(index), index < 2);
}

void TestParametersWindow::formWidgets_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("layout");
    // The column number when the layout is a grid, and the index of the item when it is a box
    // layout.
    QTest::addColumn<int>("position");
    // Compared only for labels and for buttons without a default action. The empty texts of the
    // palette buttons therefore say nothing about what those buttons hold.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("styleClass");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("defaultAction");
    const QString picture = QStringLiteral(":/images/icons/image-outline.svg");
    QTest::newRow("Fingers heading") << "label_4"
                                     << "FingersTopLayout" << 0 << "ParametersWindow|Fingers"
                                     << ""
                                     << "largetitle"
                                     << ""
                                     << "";
    QTest::newRow("palette switch") << "widget"
                                    << "FingersTopLayout" << 1 << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "";
    // The three dots are expected bare, while the tool tip carries the context and a bar in front,
    // which is how the translator used by the test marks a text it has handled.
    QTest::newRow("fingers picture") << "FingersSaveAsPictureButton"
                                     << "FingersTopLayout" << 2 << "..."
                                     << "ParametersWindow|Save as picture"
                                     << "" << picture << "";
    QTest::newRow("original image") << "ShowOriginalImageButton"
                                    << "horizontalLayout" << 0 << ""
                                    << "ParametersWindow|Show original image"
                                    << "noright_border"
                                    << ":/images/icons/finger-gray.svg"
                                    << "actionShowOriginalImage";
    QTest::newRow("energy palette") << "ShowOldPaletteButton"
                                    << "horizontalLayout" << 1 << ""
                                    << "ParametersWindow|Energy palette"
                                    << "noradius_border"
                                    << ":/images/icons/one_finger.svg"
                                    << "actionShowOldPalette";
    QTest::newRow("contrast palette") << "ShowNewPaletteButton"
                                      << "horizontalLayout" << 2 << ""
                                      << "ParametersWindow|Contrast palette"
                                      << "noleft_border"
                                      << ":/images/icons/one_finger_newp.svg"
                                      << "actionShowNewPalette";
    QTest::newRow("analysis heading") << "ParamsHeaderLabel"
                                      << "AnalysisTopLayout" << 0 << "ParametersWindow|Energy Scan Analysis"
                                      << ""
                                      << "largetitle"
                                      << ""
                                      << "";
    QTest::newRow("analysis picture") << "AnalysisSaveAsPictureButton"
                                      << "AnalysisTopLayout" << 1 << "..."
                                      << "ParametersWindow|Save as picture"
                                      << "" << picture << "";
}

// Each object of the pages' top rows where the form puts it, with its texts in the window's own
// context; the buttons' icons are 16 pixels, the palette buttons show the palette actions.
void TestParametersWindow::formWidgets()
{
    QFETCH(QString, object);
    QFETCH(QString, layout);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, styleClass);
    QFETCH(QString, icon);
    QFETCH(QString, defaultAction);
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Declared after the translator and before the window, so the window goes first, then the
    // translator is taken out, then it is destroyed. This also happens when a failed check returns
    // early, so the next row starts without it.
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Built only after the translator is installed, so that the texts set during construction pass
    // through it.
    ParametersWindow window(nullptr, nullptr);

    auto *widget = window.findChild<QWidget *>(object);
    QVERIFY(widget);
    auto *container = window.findChild<QLayout *>(layout);
    QVERIFY(container);
    // indexOf gives -1 for a widget that is not directly in this layout, so the check below also
    // catches a widget placed in a different row.
    const int index = container->indexOf(widget);
    QVERIFY(index >= 0);
    if (auto *grid = qobject_cast<QGridLayout *>(container)) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // The index in a grid only follows the order in which items were added, so row and column
        // have to be asked for separately.
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 0);
        QCOMPARE(column, position);
    } else {
        QCOMPARE(index, position);
    }
    // A widget without the class property gives an invalid QVariant, whose string is empty, and so
    // matches the empty entries of the table.
    QCOMPARE(widget->property("class").toString(), styleClass);
    QCOMPARE(widget->toolTip(), toolTip);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    auto *button = qobject_cast<QToolButton *>(widget);
    if (!button)
        return;
    QCOMPARE(button->iconSize(), QSize(16, 16));
    // QIcon offers no comparison, so both icons are rendered at 16 pixels and their images
    // compared.
    QCOMPARE(button->icon().pixmap(16).toImage(), QIcon(icon).pixmap(16).toImage());
    // A button with a default action takes its text, icon and tool tip from that action, so its
    // own text is checked only when there is none.
    if (defaultAction.isEmpty()) {
        QCOMPARE(button->text(), text);
        QVERIFY(!button->defaultAction());
    } else {
        QVERIFY(button->defaultAction());
        QCOMPARE(button->defaultAction()->objectName(), defaultAction);
        QVERIFY(button->isCheckable());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
}

void TestParametersWindow::formActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    // The index among the tool bar's actions. -1 stands for an action that is not on the bar,
    // which is what indexOf returns for it.
    QTest::addColumn<int>("toolBarPlace");
    QTest::newRow("Parameters") << "actionParameters"
                                << "Parameters"
                                << ":/images/icons/fingers.svg" << true << 0;
    QTest::newRow("Fingers") << "actionFingers"
                             << "Fingers"
                             << ":/images/icons/one_finger.svg" << true << 1;
    QTest::newRow("Export") << "actionExport_to_CSV"
                            << "Export"
                            << ":/images/icons/file-delimited.svg" << false << 2;
    QTest::newRow("original image") << "actionShowOriginalImage"
                                    << "Show original image"
                                    << ":/images/icons/finger-gray.svg" << true << -1;
    QTest::newRow("energy palette") << "actionShowOldPalette"
                                    << "Energy palette"
                                    << ":/images/icons/one_finger.svg" << true << -1;
    QTest::newRow("contrast palette") << "actionShowNewPalette"
                                      << "Contrast palette"
                                      << ":/images/icons/one_finger_newp.svg" << true << -1;
}

// The form's actions: text and tool tip in the window's own context, icon, check box and place on
// the tool bar (the three page actions only, in this order).
void TestParametersWindow::formActions()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);
    QFETCH(int, toolBarPlace);
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    ParametersWindow window(nullptr, nullptr);
    // The fetched string named action hides the class's helper of the same name in this function,
    // so the search is written out. It is limited to direct children, which also requires the
    // window itself to be the action's parent.
    QAction *a = window.findChild<QAction *>(action, Qt::FindDirectChildrenOnly);
    QVERIFY(a);
    QCOMPARE(a->text(), QStringLiteral("ParametersWindow|") + text);
    // QAction falls back to its text when no tool tip is set, so an action with a text alone
    // satisfies this as well.
    QCOMPARE(a->toolTip(), QStringLiteral("ParametersWindow|") + text);
    QCOMPARE(a->icon().pixmap(16).toImage(), QIcon(icon).pixmap(16).toImage());
    QCOMPARE(a->isCheckable(), checkable);
    const QList<QAction *> onBar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions();
    QCOMPARE(onBar.size(), 3);
    QCOMPARE(onBar.indexOf(a), toolBarPlace);
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestParametersWindow::formHandlers()
{
    // Has to exist before the window is built: the connections by name are made during
    // construction, and a warning given then would otherwise be missed.
    ByNameWarnings warnings;
    ParametersWindow window(nullptr, nullptr);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The helper returns a description of what is wrong, or an empty string. Comparing it with
    // QString() puts that description into the failure message.
    QCOMPARE(byNameHandlerFaults(
                 &window,
                 { "on_actionParameters_triggered()", "on_actionFingers_triggered()",
                   "on_actionExport_to_CSV_triggered()", "on_AnalysisSaveAsPictureButton_clicked()",
                   "on_FingersSaveAsPictureButton_clicked()", "on_actionShowOriginalImage_triggered()",
                   "on_actionShowOldPalette_triggered()", "on_actionShowNewPalette_triggered()" }),
             QString());
    // The finger panels' clicks reach their own private slot.
    QCOMPARE(signalHandlerFault(&window, "fingerPanelClicked(FingerType::Type)", QMetaMethod::Private,
                                window.fingersGrid()->getPanels().at(0), "clicked(FingerType::Type)"),
             QString());
}

// Used as a user does, each page, palette, export and picture control does its work once: one
// page, one palette, one file dialog a click.
void TestParametersWindow::formHandlersRunOnceByUse()
{
    // Starting from the contrast palette makes each of the three palette clicks below a real
    // change: contrast to grey, grey to energy, energy back to contrast.
    AppConfig::instance()->setValue(QStringLiteral("viewParams/palette"), 2);
    ParametersWindow window(nullptr, nullptr);
    window.show();
    QVERIFY(window.loadFile(m_scan.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *bar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    const auto click = [&window](const char *name) {
        auto *button = window.findChild<QToolButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto clickTool = [&](const char *actionName) {
        // The tool bar creates a button for each of its actions, and widgetForAction finds it. The
        // action must be on the bar, which holds for the three page actions and not for the
        // palette ones.
        QTest::mouseClick(bar->widgetForAction(action(&window, actionName)), Qt::LeftButton);
    };

    // Loading the computed scan has opened Parameters, so this click really changes the page. It
    // also brings up the page that holds the palette and picture buttons used next.
    clickTool("actionFingers");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("FingersTab"));
    const struct
    {
        const char *button;
        int palette;
    } palettes[] = { { "ShowOriginalImageButton", PALETTE_GREY },
                     { "ShowOldPaletteButton", PALETTE_OLD },
                     { "ShowNewPaletteButton", PALETTE_NEW } };
    for (const auto &entry : palettes) {
        click(entry.button);
        for (FingerPanel *panel : window.fingersGrid()->getPanels())
            QCOMPARE(panel->showImagePalette(), entry.palette);
    }
    click("FingersSaveAsPictureButton");
    // The count grows by one with each control over the whole test. A handler connected twice
    // would ask twice and give 2 here already.
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
    QVERIFY((*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral(" (fingers).png")));

    clickTool("actionParameters");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("AnalysisTab"));
    click("AnalysisSaveAsPictureButton");
    QCOMPARE((*m_dialogs)->fileRequests.size(), 2);
    QVERIFY(
        (*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral(" (energy scan analysis).png")));

    clickTool("actionExport_to_CSV");
    QCOMPARE((*m_dialogs)->fileRequests.size(), 3);
    QVERIFY((*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral(" (parameters).csv")));
    // No file name was prepared in this test, so the three dialogs come back as cancelled. Nothing
    // is written, and a cancelled dialog must not lead to a message.
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// declared in this source file and not in a header, so the generated meta-object code is included
// after it.
QTEST_MAIN(TestParametersWindow)
#include "tst_parameterswindow.moc"
