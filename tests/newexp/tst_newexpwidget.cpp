// The new-scan page against the emulated device and the stand-in server: the full scan from the
// first capture to Analyze, its prompts, keyboard and per-finger states; the stress and
// one-image pages; the calculation failure, the cancel, the offline variant, editing a captured
// finger and importing a folder of finger images. Modal boxes are answered through the dialog
// seam.

#include "appconfig.h"
#include "calibrationpage.h"
#include "capturerig.h"
#include "capturesettingsdialog.h"
#include "custommessageform.h"
#include "deviceworker.h"
#include "editimagewindow.h"
#include "environmentview.h"
#include "experimenttempfile.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "formhandlers.h"
#include "grabimagepreviewwidget.h"
#include "graphsform.h"
#include "imageareawidget.h"
#include "informationlabel.h"
#include "lineplotwidget.h"
#include "lumetraresources.h"
#include "multiplotwidget.h"
#include "newexpwidget.h"
#include "overlaywidget.h"
#include "scripteddialoghandler.h"
#include "selectdirdialog.h"
#include "ui_newexpwidget.h"
#include "userdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include <atomic>

class TestNewExpWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullScanEndToEnd();
    void keyboard_data();
    void keyboard();
    void spaceWithoutCanScanIsConsumed();
    void calculationErrorKeepsTheScan();
    void refusedRecordingSaysWhy();
    void keptRecordingToldOnceAfterAReset_data();
    void keptRecordingToldOnceAfterAReset();
    void cancelEndsTheScan();
    void cancelWithImagesAsksNothing_data();
    void cancelWithImagesAsksNothing();
    void cancelWhileAStepIsUnderWay_data();
    void cancelWhileAStepIsUnderWay();
    void oneImageCancelWhileAStepIsUnderWay_data();
    void oneImageCancelWhileAStepIsUnderWay();
    void kindWithoutPageOnlyClearsTheComment();
    void stressScan();
    void energyWaitShowsItsSeconds();
    void oneImageSeries();
    void oneImageUploadErrorRemovesThePanel();
    void offlinePageHidesCancelAndImport();
    void editingAFinger();
    void importingAFolder();
    void cancelWhileAnImportOpensTheScan();
    void scanDuringAnImportTakesNoImage_data();
    void scanDuringAnImportTakesNoImage();
    void importedFileKeepsItsFinger_data();
    void importedFileKeepsItsFinger();
    void cleanDuringACaptureMixesNothing_data();
    void cleanDuringACaptureMixesNothing();
    void importAfterCancellingACapture_data();
    void importAfterCancellingACapture();
    void environmentRecording();
    void previewLiesOverThePageCentred_data();
    void previewLiesOverThePageCentred();
    void environmentRefresh_data();
    void environmentRefresh();
    void environmentTimerText_data();
    void environmentTimerText();
    void environmentWaitEndWithoutValues();
    void environmentSettings();
    void offlineEnvironmentPage();
    void pageTextsTranslated_data();
    void pageTextsTranslated();
    void pageOwnTexts_data();
    void pageOwnTexts();
    void messageBoxesTakeThePageTitle();
    void environmentPlotChoiceIsKept();
    void environmentPlotsTakeTheirSettings();
    void form_data();
    void form();
    void formPages_data();
    void formPages();
    void formHandlers_data();
    void formHandlers();
    void namedSlots_data();
    void namedSlots();
    void buttonsReachTheirHandlersOnce_data();
    void buttonsReachTheirHandlersOnce();
    // Last: it replaces the account's options.
    void namesShownAsText_data();
    void namesShownAsText();

private:
    QToolButton *button(const QString &name) const { return m_page->findChild<QToolButton *>(name); }
    QString label(const QString &name) const { return m_page->findChild<QLabel *>(name)->text(); }
    bool sendKey(QObject *to, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        return QApplication::sendEvent(to, &press);
    }
    // Clicks "Scan" (or presses Space) and waits until the image is on the page.
    bool captureBy(QToolButton *scan)
    {
        QSignalSpy received(m_page->scanner(), &Scanner::endUploadFinger);
        scan->click();
        return received.wait(60000) || !received.isEmpty();
    }
    void grab(const QString &name)
    {
        QApplication::processEvents();
        const QPixmap picture = m_page->grab();
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("newexp-%1.png").arg(name))));
        // LUMETRA_TEST_SHOTS names a folder that keeps the pictures for a look after the run.
        const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
        if (!shots.isEmpty())
            QVERIFY(picture.save(QDir(shots).filePath(QStringLiteral("newexp-%1.png").arg(name))));
    }
    QString writeBitmaps(const QStringList &names);
    // Writes the files in sizes of their own, none the device's, so that every image tells where
    // it comes from; the sizes by file.
    QString writeSizedBitmaps(const QStringList &names, QList<QSize> &sizes);
    // The next folder chooser picks the folder.
    static void chooseFolder(ScriptedDialogHandler &dialogs, const QString &folder);
    // Keeps the device thread from capturing until the returned function is called (null when the
    // device thread did not stop).
    std::function<void()> holdDevice();
    // Lets the timers of zero the last event queued run: an import ends in one such step after
    // its last image has come back.
    void settle()
    {
        bool settled = false;
        QObject context;
        QTimer::singleShot(0, &context, [&settled]() { settled = true; });
        QTRY_VERIFY(settled);
    }
    // The number of the scan the stand-in server opened last.
    int newestScanId()
    {
        ServerDatabase &db = m_rig.server().server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT MAX(id) FROM scans");
        return st->next() ? int(st->integer(0)) : -1;
    }

    QTemporaryDir m_dir;
    CaptureRig m_rig;
    std::unique_ptr<NewExpWidget> m_page;
    qint64 m_card = 0;
    int m_folders = 0;
};

void TestNewExpWidget::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_rig.start(m_dir.path()));
    m_card = m_rig.server().addCard(QStringLiteral("Page Person"), 0, QStringLiteral("1980-01-02"));
    QVERIFY(m_card > 0);
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    for (const QString &name : cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files))
        QVERIFY(cache.remove(name));
}

void TestNewExpWidget::init()
{
    m_page = std::make_unique<NewExpWidget>(false);
    m_page->setCardId(int(m_card));
    m_page->setUserName(QStringLiteral("Page Person"));
    m_page->setUserBirthday(QDate(1980, 1, 2));
    m_page->setScanNames(QStringLiteral("Page Person"));
    m_page->resize(1280, 900);
    m_page->show();
}

void TestNewExpWidget::cleanup()
{
    m_rig.clearFaults();
    m_rig.stopSeries();
    m_page.reset();
}

void TestNewExpWidget::fullScanEndToEnd()
{
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("EnergyPage"));
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("ExpcommentWidget"))->isVisible());
    QCOMPARE(label(QStringLiteral("EnergyLabel")), QStringLiteral("Full Scan"));
    QCOMPARE(label(QStringLiteral("FullScanUserNameLabel")), QStringLiteral("Page Person"));
    // The prompt names the current finger by its long name.
    QCOMPARE(label(QStringLiteral("Energy_InfoLabel")),
             QStringLiteral("Place your <b>Right thumb finger</b> on the device lens and either press the "
                            "spacebar or click on <b>Scan</b>."));
    QVERIFY(button(QStringLiteral("Energy_GetDataButton"))->isEnabled());
    QVERIFY(!button(QStringLiteral("Energy_NextButton"))->isEnabled());
    QVERIFY(!button(QStringLiteral("Energy_EllipseUpButton"))->isEnabled());
    QCOMPARE(page.focusWidget(), button(QStringLiteral("Energy_GetDataButton")));
    FingersGridWidget *grid = page.tenFingersGrid();
    QCOMPARE(grid->count(), 10);
    QVERIFY(grid->getPanel(0)->active());

    // A note typed during the scan goes with it, without its surrounding blanks.
    page.findChild<QPlainTextEdit *>(QStringLiteral("CommentsTextEdit"))
        ->setPlainText(QStringLiteral("  calm  "));
    QCOMPARE(s->comments(), QStringLiteral("calm"));

    QMap<int, int> published;
    connect(s, &Scanner::panelStateChanged, this,
            [&published](int index, Scanner::FingerCheckState state) { published[index] = int(state); });
    for (int finger = 0; finger < 10; ++finger) {
        QCOMPARE(int(s->currentFinger()), finger);
        QVERIFY(grid->getPanel(finger)->active());
        QVERIFY(grid->getPanel(finger)->isEmptyImage());
        if (finger == 1)
            QCOMPARE(label(QStringLiteral("Energy_InfoLabel")),
                     QStringLiteral("Place your <b>Right fore finger</b> on the device lens and either press "
                                    "the spacebar or click on <b>Scan</b>."));
        // Half by the button, half by the space bar on the page.
        if (finger % 2 == 0) {
            QVERIFY(captureBy(button(QStringLiteral("Energy_GetDataButton"))));
        } else {
            QSignalSpy received(s, &Scanner::endUploadFinger);
            QVERIFY(sendKey(&page, Qt::Key_Space));
            QVERIFY(received.wait(60000) || !received.isEmpty());
        }
        FingerPanel *panel = grid->getPanel(finger);
        QVERIFY2(!panel->isEmptyImage(), qPrintable(s->errorString()));
        QVERIFY(panel->panelState() != NO_STATE);
        QVERIFY(panel->isEditButtonShown());
        QVERIFY(panel->ellipse().axisA > 0);
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("Energy_WaitPanel"))->isVisible());
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("ErrorLabel"))->isVisible());
        if (finger == 4)
            grab(QStringLiteral("full-mid"));
    }
    QVERIFY(s->canAnalyze());
    QVERIFY(button(QStringLiteral("Energy_NextButton"))->isEnabled());
    QVERIFY(button(QStringLiteral("Energy_EllipseUpButton"))->isEnabled());
    QCOMPARE(label(QStringLiteral("Energy_InfoLabel")),
             QStringLiteral("Scan complete. Please click <b>Analyze</b> to submit."));
    // The last verdict published for each finger (the placement check's included) is on its panel.
    QCOMPARE(published.size(), 10);
    for (int finger = 0; finger < 10; ++finger)
        QCOMPARE(int(grid->getPanel(finger)->panelState()), published.value(finger));
    auto *fingerErrors = page.findChild<QLabel *>(QStringLiteral("EnergyErrorFingersLabel"));
    QCOMPARE(fingerErrors->isVisible(), s->isErrorFingers());
    if (s->isErrorFingers())
        QCOMPARE(fingerErrors->text(), s->errorFingersString());
    grab(QStringLiteral("full-done"));

    // A panel click makes its finger the current one; the prompt follows.
    QTest::mouseClick(grid->getPanel(7), Qt::LeftButton, {}, QPoint(20, 40));
    QCOMPARE(int(s->currentFinger()), 7);
    QVERIFY(grid->getPanel(7)->active());
    QVERIFY(label(QStringLiteral("Energy_InfoLabel")).contains(QStringLiteral("<b>Left middle finger</b>")));

    QSignalSpy begun(s, &Scanner::beginCalculate);
    bool resultsShownDuringCalc = false;
    connect(s, &Scanner::beginCalculate, this, [&]() {
        resultsShownDuringCalc
            = page.resultsPanel()->isVisible() && !button(QStringLiteral("Energy_NextButton"))->isEnabled();
    });
    button(QStringLiteral("Energy_NextButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QVERIFY(resultsShownDuringCalc);
    QVERIFY(!page.resultsPanel()->isVisible());
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toBool(), false);
    QVERIFY(!page.isExpStarted());
    bool found = false;
    for (const QJsonValue &scan : m_rig.scansOf(m_card)) {
        const QJsonObject o = scan.toObject();
        if (o.value(QStringLiteral("id")).toInt() == s->expId()) {
            found = true;
            QCOMPARE(o.value(QStringLiteral("exptype")).toInt(), 2);
            QCOMPARE(o.value(QStringLiteral("comments")).toString(), QStringLiteral("calm"));
        }
    }
    QVERIFY(found);

    // The page serves the next scan: empty panels, the first finger, a cleared note.
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(page.findChild<QPlainTextEdit *>(QStringLiteral("CommentsTextEdit"))->toPlainText().isEmpty());
    QVERIFY(grid->getPanel(0)->active());
    QCOMPARE(int(grid->getPanel(3)->panelState()), int(NO_STATE));
    QVERIFY(!grid->getPanel(3)->isEditButtonShown());
}

void TestNewExpWidget::keyboard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("consumed");
    const int full = ExperimentTypes::FULL_SCAN;
    const int stress = ExperimentTypes::STRESSTEST_SCAN;
    QTest::newRow("4 right") << full << 4 << int(Qt::Key_Right) << 5 << true;
    QTest::newRow("4 down") << full << 4 << int(Qt::Key_Down) << 9 << true;
    QTest::newRow("5 down") << full << 5 << int(Qt::Key_Down) << 5 << true;
    QTest::newRow("5 up") << full << 5 << int(Qt::Key_Up) << 0 << true;
    QTest::newRow("0 left") << full << 0 << int(Qt::Key_Left) << 0 << true;
    QTest::newRow("0 home") << full << 0 << int(Qt::Key_Home) << 0 << true;
    QTest::newRow("6 home") << full << 6 << int(Qt::Key_Home) << 0 << true;
    QTest::newRow("2 end") << full << 2 << int(Qt::Key_End) << 9 << true;
    QTest::newRow("9 right") << full << 9 << int(Qt::Key_Right) << 9 << true;
    QTest::newRow("3 up") << full << 3 << int(Qt::Key_Up) << 3 << true;
    QTest::newRow("full other key") << full << 3 << int(Qt::Key_A) << 3 << false;
    QTest::newRow("stress 3 left") << stress << 3 << int(Qt::Key_Left) << 8 << true;
    QTest::newRow("stress 8 left") << stress << 8 << int(Qt::Key_Left) << 8 << true;
    QTest::newRow("stress 8 right") << stress << 8 << int(Qt::Key_Right) << 3 << true;
    QTest::newRow("stress 3 right") << stress << 3 << int(Qt::Key_Right) << 3 << true;
    QTest::newRow("stress home") << stress << 3 << int(Qt::Key_Home) << 3 << true;
    QTest::newRow("stress down") << stress << 3 << int(Qt::Key_Down) << 3 << true;
    QTest::newRow("stress other key") << stress << 3 << int(Qt::Key_B) << 3 << false;
}

void TestNewExpWidget::keyboard()
{
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(bool, consumed);
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    s->setCurrentFinger(FingerType::Type(start));
    QSignalSpy changes(s, &Scanner::currentFingerChanged);
    // The page watches itself and both scan buttons.
    const QString scanName = kind == ExperimentTypes::FULL_SCAN ? QStringLiteral("Energy_GetDataButton")
                                                                : QStringLiteral("Params_GetDataButton");
    for (QObject *target : { static_cast<QObject *>(&page), static_cast<QObject *>(button(scanName)) }) {
        s->setCurrentFinger(FingerType::Type(start));
        changes.clear();
        const bool result = sendKey(target, key);
        if (consumed)
            QVERIFY(result);
        QCOMPARE(int(s->currentFinger()), expected);
        QCOMPARE(changes.count(), expected == start ? 0 : 1);
    }
    if (kind == ExperimentTypes::STRESSTEST_SCAN)
        QVERIFY(page.twoFingersGrid()->getPanel(expected == 8 ? 0 : 1)->active());
    else
        QVERIFY(page.tenFingersGrid()->getPanel(expected)->active());
}

void TestNewExpWidget::spaceWithoutCanScanIsConsumed()
{
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    s->setCanScan(false);
    QVERIFY(!button(QStringLiteral("Params_GetDataButton"))->isEnabled());
    QSignalSpy images(m_rig.device.get(), &DeviceController::imageReady);
    QVERIFY(sendKey(&page, Qt::Key_Space));
    QVERIFY(!s->scanning());
    QTest::qWait(0);
    QVERIFY(images.isEmpty());
    s->setCanScan(true);
    QVERIFY(button(QStringLiteral("Params_GetDataButton"))->isEnabled());
}

void TestNewExpWidget::calculationErrorKeepsTheScan()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(captureBy(button(QStringLiteral("Params_GetDataButton"))));
    QVERIFY(captureBy(button(QStringLiteral("Params_GetDataButton"))));
    QVERIFY(button(QStringLiteral("Params_NextButton"))->isEnabled());
    Fault fault;
    fault.result = 1;
    m_rig.setFault(QStringLiteral("exp_calcExp"), fault);
    button(QStringLiteral("Params_NextButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT((*dialogs).handler->messageRequests.size(), 1, 60000);
    const MessageRequest box = (*dialogs).handler->messageRequests.first();
    QCOMPARE(box.kind, MessageRequest::Critical);
    QCOMPARE(box.title, QStringLiteral("Experiment"));
    QCOMPARE(box.text, QStringLiteral("Error calculating data. Please try again."));
    QVERIFY(ended.isEmpty());
    QVERIFY(!page.resultsPanel()->isVisible());
    QVERIFY(button(QStringLiteral("Params_NextButton"))->isEnabled());

    // Another Analyze once the server answers again ends the scan.
    m_rig.clearFaults();
    button(QStringLiteral("Params_NextButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.first().at(0).toBool(), true);
}

// Stop on a recording the server does not take: the operator reads why, and that the recording is
// kept, rather than a calculation error to try again.
void TestNewExpWidget::refusedRecordingSaysWhy()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    EnvironmentView *view = page.environmentView();
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    const auto removeKept = [&cache]() {
        for (const QString &name : cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files))
            cache.remove(name);
    };
    removeKept();
    const auto cleanKept = qScopeGuard(removeKept);
    Fault refused;
    refused.result = 2;
    m_rig.setFault(QStringLiteral("exp_uploadExperiment"), refused);
    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s->setCaptureDelayTime(100);
    s->captureTimes()->setNumSkipTime(300);
    const auto slower = qScopeGuard([s]() { s->setCaptureDelayTime(1000); });
    view->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(s->sampleCount() >= 3, 30000);
    (*dialogs).handler->answerMessage(QMessageBox::Yes);
    view->stopButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT((*dialogs).handler->messageRequests.size(), 2, 60000);
    const MessageRequest box = (*dialogs).handler->messageRequests.last();
    QCOMPARE(box.kind, MessageRequest::Critical);
    QCOMPARE(box.title, QStringLiteral("Experiment"));
    QCOMPARE(
        box.text,
        QStringLiteral("The server did not take the recording: Incorrect password, please try again. The "
                       "recording is kept as an offline scan and can be uploaded later."));
    QCOMPARE(cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files).size(), 1);
    QVERIFY(!page.isExpStarted());
}

void TestNewExpWidget::keptRecordingToldOnceAfterAReset_data()
{
    QTest::addColumn<bool>("refused");
    // What the operator does while the recording is uploaded: nothing, the calibration warning's
    // link (its page shows), or that link and the calibration's Cancel (the page is left).
    QTest::addColumn<QString>("during");
    QTest::newRow("refused, calibration started") << true << "calibrate";
    QTest::newRow("refused, calibration started and cancelled") << true << "leave";
    QTest::newRow("refused, nothing done") << true << "";
    QTest::newRow("taken, calibration started") << false << "calibrate";
}

// A recording the server does not take while the operator has moved on (the calibration
// warning's link stays live during the upload): it is kept as an offline scan, and the operator
// reads so once, on the page shown, or over the window where the page has been left. The
// calibration shows no error of its own, and the next scan no longer the word.
void TestNewExpWidget::keptRecordingToldOnceAfterAReset()
{
    QFETCH(bool, refused);
    QFETCH(QString, during);
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    EnvironmentView *view = page.environmentView();
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    const auto removeKept = [&cache]() {
        for (const QString &name : cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files))
            cache.remove(name);
    };
    removeKept();
    const auto cleanKept = qScopeGuard(removeKept);
    Fault upload;
    upload.delayMs = 1500;
    if (refused)
        upload.result = 5;
    m_rig.setFault(QStringLiteral("exp_uploadExperiment"), upload);
    // The main window shows another of its pages once the new-scan page has ended.
    connect(&page, &NewExpWidget::expEnded, &page, &QWidget::hide);
    auto *line = page.findChild<InformationLabel *>(QStringLiteral("ErrorLabel"));
    auto *warning = page.findChild<InformationLabel *>(QStringLiteral("WarningCalibrationLabel"));
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(line && warning && stack);

    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s->setCaptureDelayTime(100);
    s->captureTimes()->setNumSkipTime(300);
    const auto slower = qScopeGuard([s]() { s->setCaptureDelayTime(1000); });
    QObject context;
    bool done = false;
    // Nothing runs the event loop between the start of the calculation and the upload's wait for
    // its answer: the clicks come from inside that wait.
    connect(s, &Scanner::beginCalculate, &context, [&]() {
        QTimer::singleShot(0, &context, [&]() {
            if (!during.isEmpty())
                emit warning->linkActivated(QStringLiteral("#"));
            if (during == QLatin1String("leave"))
                page.findChild<CalibrationPage *>()->cancelButton()->click();
            done = true;
        });
    });
    view->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(s->sampleCount() >= 3, 30000);
    (*dialogs).handler->answerMessage(QMessageBox::Yes);
    view->stopButton()->click();
    // The test goes on once the calculation, and with it the upload, has returned.
    QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
    QCOMPARE(cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files).size(), refused ? 1 : 0);

    const QString kept = QStringLiteral(
        "The server did not take the last recording: Experiment data was wrong and can not be "
        "calculated. It is kept as an offline scan and can be uploaded later.");
    // Everything the operator was told: the page's line (as shown) and the boxes.
    QStringList told;
    if (line->isVisible())
        told << line->text();
    for (const MessageRequest &box : qAsConst((*dialogs).handler->messageRequests))
        if (box.kind != MessageRequest::Question)
            told << box.text;
    if (!refused) {
        QCOMPARE(told, QStringList());
        return;
    }
    if (during.isEmpty()) {
        // Not reset: the refusal is the recording's own error (its box, the page's error line).
        QVERIFY(!told.isEmpty());
        for (const QString &text : qAsConst(told))
            QVERIFY2(text.startsWith(QStringLiteral("The server did not take the recording: ")),
                     qPrintable(text));
        return;
    }
    QCOMPARE(told, QStringList { kept });
    if (during == QLatin1String("calibrate")) {
        // On the calibration page, in the line above it, as a notice rather than the
        // calibration's error.
        QVERIFY(page.isVisible());
        QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(page.findChild<CalibrationPage *>()));
        QCOMPARE(line->messageStyle(), InformationLabel::AlertStyle);
        QVERIFY(!s->isError());
        grab(QStringLiteral("kept-after-reset"));
        // The next scan's page no longer says it.
        page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        QVERIFY(!line->isVisible());
    } else {
        QVERIFY(!page.isVisible());
        QCOMPARE((*dialogs).handler->messageRequests.last().kind, MessageRequest::Warning);
    }
}

void TestNewExpWidget::cancelEndsTheScan()
{
    NewExpWidget &page = *m_page;
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    for (auto kind :
         { ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN }) {
        page.beginNewExperiment(kind);
        const QString name = kind == ExperimentTypes::FULL_SCAN ? QStringLiteral("Energy_CancelButton")
            : kind == ExperimentTypes::STRESSTEST_SCAN          ? QStringLiteral("Params_CancelButton")
                                                                : QStringLiteral("OneFinger_CancelButton");
        QVERIFY(button(name)->isVisible());
        button(name)->click();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.takeFirst(), QVariantList({ false, true }));
    }
    // "Stop" only resets.
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(captureBy(button(QStringLiteral("Energy_GetDataButton"))));
    QVERIFY(page.isExpStarted());
    QCOMPARE(int(page.scanner()->currentFinger()), 1);
    QVERIFY(button(QStringLiteral("EnergyResetButton"))->isEnabled());
    button(QStringLiteral("EnergyResetButton"))->click();
    QVERIFY(ended.isEmpty());
    QVERIFY(!page.isExpStarted());
    QCOMPARE(int(page.scanner()->currentFinger()), 0);
    QVERIFY(page.tenFingersGrid()->getPanel(0)->active());
}

void TestNewExpWidget::cancelWithImagesAsksNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN) << "Energy_GetDataButton"
                               << "Energy_CancelButton";
    QTest::newRow("stress") << int(ExperimentTypes::STRESSTEST_SCAN) << "Params_GetDataButton"
                            << "Params_CancelButton";
    QTest::newRow("one image") << int(ExperimentTypes::ONEFINGER_SCAN) << "OneFinger_GetDataButton"
                               << "OneFinger_CancelButton";
}

// Cancel on every scan page resets and leaves at once, captured images or not.
void TestNewExpWidget::cancelWithImagesAsksNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, scan);
    QFETCH(QString, cancel);
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerMessage(QMessageBox::No); // were it asked, the scan would stay
    NewExpWidget &page = *m_page;
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    page.beginNewExperiment(static_cast<ExperimentTypes::Type>(kind));
    QVERIFY(captureBy(button(scan)));
    QVERIFY(page.isExpStarted());
    QCOMPARE(page.scanner()->fingerCache()->count(), 1);
    QTest::mouseClick(button(cancel), Qt::LeftButton);
    QVERIFY((*dialogs)->messageRequests.isEmpty());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first(), QVariantList({ false, true }));
    QVERIFY(!page.isExpStarted());
}

void TestNewExpWidget::cancelWhileAStepIsUnderWay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fingersBefore"); // captured before the slow call
    QTest::addColumn<QString>("method"); // the call the stand-in answers late; none: the capture
    QTest::addColumn<QString>("click"); // the button that starts the step
    QTest::newRow("capturing the tenth finger") << int(ExperimentTypes::FULL_SCAN) << 9 << ""
                                                << "Energy_GetDataButton";
    QTest::newRow("opening the scan") << int(ExperimentTypes::STRESSTEST_SCAN) << 0 << "exp_startExperiment"
                                      << "Params_GetDataButton";
    QTest::newRow("uploading the tenth finger") << int(ExperimentTypes::FULL_SCAN) << 9 << "exp_postNewFinger"
                                                << "Energy_GetDataButton";
    QTest::newRow("uploading the last stress finger")
        << int(ExperimentTypes::STRESSTEST_SCAN) << 1 << "exp_postNewFinger"
        << "Params_GetDataButton";
    QTest::newRow("calculating") << int(ExperimentTypes::STRESSTEST_SCAN) << 2 << "exp_calcExp"
                                 << "Params_NextButton";
}

// Cancel stays available while the device captures or the server is asked something; the image
// or answer that comes after it belongs to the scan given up and changes nothing on the page,
// which serves the next scan.
void TestNewExpWidget::cancelWhileAStepIsUnderWay()
{
    QFETCH(int, kind);
    QFETCH(int, fingersBefore);
    QFETCH(QString, method);
    QFETCH(QString, click);
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    const bool full = kind == ExperimentTypes::FULL_SCAN;
    const QString prefix = full ? QStringLiteral("Energy") : QStringLiteral("Params");
    QToolButton *scan = button(prefix + QStringLiteral("_GetDataButton"));
    QToolButton *cancel = button(prefix + QStringLiteral("_CancelButton"));
    QToolButton *analyze = button(prefix + QStringLiteral("_NextButton"));
    FingersGridWidget *grid = full ? page.tenFingersGrid() : page.twoFingersGrid();
    page.beginNewExperiment(static_cast<ExperimentTypes::Type>(kind));
    page.findChild<QPlainTextEdit *>(QStringLiteral("CommentsTextEdit"))
        ->setPlainText(QStringLiteral("gone"));
    for (int finger = 0; finger < fingersBefore; ++finger)
        QVERIFY2(captureBy(scan), qPrintable(s->errorString()));
    RequestLog &requests = m_rig.server().server().core().requests();
    const int calcsBefore = requests.calls(QStringLiteral("exp_calcExp")).size();

    if (!method.isEmpty()) {
        Fault slow;
        slow.delayMs = 2000;
        m_rig.setFault(method, slow);
    }
    // The operator clicks Cancel once the step is under way: at once after Scan while the device
    // captures, from inside a server call while it waits for the answer.
    bool cancelled = false;
    bool cancelEnabled = false;
    const auto clickNow = [&]() {
        cancelEnabled = cancel->isEnabled();
        cancel->click();
    };
    auto clickCancel = [&]() {
        if (cancelled)
            return;
        cancelled = true;
        if (method.isEmpty())
            clickNow();
        else
            QTimer::singleShot(0, this, clickNow);
    };
    QMetaObject::Connection trigger;
    if (method.isEmpty())
        trigger = connect(button(click), &QToolButton::clicked, this, clickCancel);
    else if (method == QLatin1String("exp_startExperiment"))
        trigger = connect(s, &Scanner::scanningChanged, this, clickCancel);
    else if (method == QLatin1String("exp_postNewFinger"))
        trigger = connect(s, &Scanner::startUploadFinger, this, clickCancel);
    else
        trigger = connect(s, &Scanner::beginCalculate, this, clickCancel);
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    QSignalSpy received(s, &Scanner::imageReceived);
    QSignalSpy uploads(s, &Scanner::startUploadFinger);
    QSignalSpy states(s, &Scanner::panelStateChanged);
    QSignalSpy calculated(s, &Scanner::endCalculate);
    QVERIFY(button(click)->isEnabled());
    button(click)->click();
    // The cancel is clicked inside the call, so the wait ends only once the late answer is in; a
    // capture's image reaches the page before the device reports itself idle.
    QTRY_VERIFY_WITH_TIMEOUT(cancelled && !ended.isEmpty() && !m_rig.device->busy(), 60000);
    disconnect(trigger);
    QVERIFY(cancelEnabled);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first(), QVariantList({ false, true }));
    QVERIFY(received.isEmpty());
    QCOMPARE(uploads.count(), method == QLatin1String("exp_postNewFinger") ? 1 : 0);
    QVERIFY(states.isEmpty());
    QVERIFY(calculated.isEmpty());
    QVERIFY((*dialogs)->messageRequests.isEmpty());
    // The server did open the scan given up. Cancelled while it was being opened, its number is not
    // the page's: the newest scan on the server is that one.
    const bool opening = method == QLatin1String("exp_startExperiment");
    const int cancelledScan = opening ? newestScanId() : s->expId();
    QVERIFY(cancelledScan > 0);
    if (opening)
        QVERIFY(s->expId() != cancelledScan);

    // The page holds the scan prepared by the cancel, and nothing of the one given up.
    QVERIFY(!page.isExpStarted());
    QVERIFY(!s->scanning());
    QVERIFY(!s->isError());
    QVERIFY(!s->canAnalyze());
    QVERIFY(!analyze->isEnabled());
    QVERIFY(scan->isEnabled());
    QVERIFY(button(full ? QStringLiteral("EnergyResetButton") : QStringLiteral("Params_ResetButton"))
                ->isEnabled());
    QVERIFY(!page.resultsPanel()->isVisible());
    QCOMPARE(int(s->currentFinger()), full ? 0 : 8);
    for (int panel = 0; panel < grid->count(); ++panel) {
        QVERIFY(grid->getPanel(panel)->isEmptyImage());
        QCOMPARE(int(grid->getPanel(panel)->panelState()), int(NO_STATE));
        // An upload the cancel cut short shows no longer under way.
        const OverlayWidget *overlay = grid->getPanel(panel)->uploadOverlay();
        QVERIFY2(!overlay || overlay->isHidden(), qPrintable(QStringLiteral("panel %1").arg(panel)));
    }
    // Only a calculation the operator asked for was sent, and its note did not follow.
    const int calcsNow = requests.calls(QStringLiteral("exp_calcExp")).size();
    QCOMPARE(calcsNow, calcsBefore + (method == QLatin1String("exp_calcExp") ? 1 : 0));
    for (const QJsonObject &call : requests.calls(QStringLiteral("exp_updateExpComments")))
        QVERIFY(call.value(QStringLiteral("expid")).toVariant().toInt() != cancelledScan);

    // The next capture opens a scan of its own.
    m_rig.clearFaults();
    QVERIFY2(captureBy(scan), qPrintable(s->errorString()));
    QVERIFY(page.isExpStarted());
    QVERIFY(s->expId() > 0);
    QVERIFY(s->expId() != cancelledScan);
    QCOMPARE(s->fingerCache()->count(), 1);
    QVERIFY(!grid->getPanel(0)->isEmptyImage());
}

void TestNewExpWidget::oneImageCancelWhileAStepIsUnderWay_data()
{
    QTest::addColumn<QString>("method"); // the call the stand-in answers late
    QTest::addColumn<int>("images"); // captured before it
    QTest::addColumn<int>("code"); // the late answer's code (0: done)
    QTest::newRow("removing an image") << "exp_removeFinger" << 5 << 0;
    QTest::newRow("recalculating") << "exp_recalcFingers" << 1 << 0;
    QTest::newRow("recalculating, refused") << "exp_recalcFingers" << 1 << 1;
}

// The one-image page's own server steps, removing an image and recalculating the images as
// another finger, leave Cancel available; the answer that comes after it belongs to the scan given
// up and changes nothing of the scan prepared by the cancel: no image count, no readiness, no
// notice and no error box.
void TestNewExpWidget::oneImageCancelWhileAStepIsUnderWay()
{
    QFETCH(QString, method);
    QFETCH(int, images);
    QFETCH(int, code);
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    QToolButton *scan = button(QStringLiteral("OneFinger_GetDataButton"));
    QToolButton *cancel = button(QStringLiteral("OneFinger_CancelButton"));
    QToolButton *analyze = button(QStringLiteral("OneFinger_NextButton"));
    auto *fingers = page.findChild<QComboBox *>(QStringLiteral("OneFingerSelectFingerCombo"));
    FingersGridWidget *grid = page.oneImageGrid();
    page.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
    for (int image = 0; image < images; ++image)
        QVERIFY2(captureBy(scan), qPrintable(s->errorString()));
    QCOMPARE(grid->count(), images);
    const bool removing = method == QLatin1String("exp_removeFinger");
    // Five images: one fewer still makes the scan ready, which the scan given up must not pass on.
    QCOMPARE(s->canAnalyze(), images >= s->captureTimes()->oneFingerMinImages());
    if (removing)
        QVERIFY(images - 1 >= s->captureTimes()->oneFingerMinImages());

    Fault slow;
    slow.delayMs = 2000;
    if (code != 0)
        slow.result = code;
    m_rig.setFault(method, slow);
    // The operator clicks Cancel once the stand-in has the request, while the page waits for its
    // answer.
    RequestLog &requests = m_rig.server().server().core().requests();
    const int callsBefore = requests.calls(method).size();
    bool cancelled = false;
    bool cancelEnabled = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&]() {
        if (cancelled || requests.calls(method).size() == callsBefore)
            return;
        cancelled = true;
        watch.stop();
        cancelEnabled = cancel->isEnabled();
        cancel->click();
    });
    watch.start();
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    QSignalSpy recalculated(s, &Scanner::endRecalcFingers);
    const int asked = (*dialogs)->messageRequests.size();
    (*dialogs)->answerMessage(QMessageBox::Yes);
    if (removing) {
        FingerPanel *panel = grid->getPanel(1);
        emit panel->removeButtonClicked(panel->finger());
    } else {
        fingers->setCurrentIndex(3);
    }
    // The step returns only once the late answer is in.
    QTRY_VERIFY_WITH_TIMEOUT(cancelled && !ended.isEmpty(), 60000);
    QVERIFY(cancelEnabled);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first(), QVariantList({ false, true }));
    // The step's question was the only box: no error for the scan given up.
    QCOMPARE((*dialogs)->messageRequests.size(), asked + 1);
    QCOMPARE((*dialogs)->messageRequests.last().text,
             removing ? QStringLiteral("Remove finger image?")
                      : QStringLiteral("Change current finger and recalculate?"));
    QVERIFY(recalculated.isEmpty());

    // The page holds the scan prepared by the cancel, and nothing of the one given up.
    QVERIFY(!page.isExpStarted());
    QVERIFY(!s->canAnalyze());
    QVERIFY(!analyze->isEnabled());
    QVERIFY(scan->isEnabled());
    QCOMPARE(grid->count(), 0);
    QVERIFY(!page.recalcPanel()->isVisible());
    QVERIFY(fingers->isEnabled());
    QCOMPARE(int(s->currentFinger()), int(FingerType::FINGER_1R));

    // The next capture opens a scan of its own, with one image and not yet ready.
    m_rig.clearFaults();
    const int cancelledScan = s->expId();
    QVERIFY2(captureBy(scan), qPrintable(s->errorString()));
    QVERIFY(page.isExpStarted());
    QVERIFY(s->expId() > 0);
    QVERIFY(s->expId() != cancelledScan);
    QCOMPARE(s->fingerCache()->count(), 1);
    QCOMPARE(grid->count(), 1);
    QVERIFY(!s->canAnalyze());
    QVERIFY(!analyze->isEnabled());
}

void TestNewExpWidget::previewLiesOverThePageCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QSize>("resized");
    QTest::addColumn<QRect>("expectedResized");
    // 370 x 285 fitted into the page less 40 pixels each way, at most 500 wide, centred.
    QTest::newRow("1000 x 800, then 1600 x 1000")
        << QSize(1000, 800) << QRect(250, 208, 500, 384) << QSize(1600, 1000) << QRect(550, 307, 500, 385);
    QTest::newRow("1600 x 1000, then 1000 x 800")
        << QSize(1600, 1000) << QRect(550, 307, 500, 385) << QSize(1000, 800) << QRect(250, 208, 500, 384);
}

// While a recording shows its first images in the capture preview, the preview lies over the
// page, centred on it and over the graphs, and follows the page's size; when the preview goes,
// it shows "No image" again.
void TestNewExpWidget::previewLiesOverThePageCentred()
{
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    QFETCH(QSize, resized);
    QFETCH(QRect, expectedResized);
    NewExpWidget &page = *m_page;
    page.resize(size);
    QTRY_COMPARE(page.size(), size);
    Scanner *s = page.scanner();
    EnvironmentView *view = page.environmentView();
    MultiPlotWidget *plots = view->plots();
    GrabImagePreviewWidget *preview = page.capturePreview();
    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    QTRY_VERIFY(plots->height() > 0);
    // The preview lasts for the first 1000 images, long enough to look at it on a loaded machine.
    // The capture times are stored: they go back however the function ends.
    const auto timesBack
        = qScopeGuard([s, delay = s->captureDelayTime(), skip = s->captureTimes()->numSkipTime(),
                       previews = s->captureTimes()->numSkipPreviewPointsEnvironment()] {
              s->setCaptureDelayTime(delay);
              s->captureTimes()->setNumSkipTime(skip);
              s->captureTimes()->setNumSkipPreviewPointsEnvironment(previews);
          });
    s->setCaptureDelayTime(100);
    s->captureTimes()->setNumSkipTime(200000);
    s->captureTimes()->setNumSkipPreviewPointsEnvironment(1000);
    view->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(preview->isVisible() && !preview->previewPanel()->isEmptyImage(), 60000);
    // A free child of the page, outside its layouts.
    QCOMPARE(preview->parentWidget(), static_cast<QWidget *>(&page));
    QCOMPARE(page.layout()->indexOf(preview), -1);
    QCOMPARE(preview->geometry(), expected);
    // Over the graphs: what a user sees at the middle of the page is the preview.
    const QRect plotsInPage(plots->mapTo(&page, QPoint(0, 0)), plots->size());
    QVERIFY(plotsInPage.intersects(expected));
    QWidget *atCentre = page.childAt(expected.center());
    QVERIFY(atCentre == preview || preview->isAncestorOf(atCentre));
    grab(QStringLiteral("environment-preview-%1x%2").arg(size.width()).arg(size.height()));

    // The page resized: the preview is centred again.
    page.resize(resized);
    QTRY_COMPARE(page.size(), resized);
    QTRY_COMPARE(preview->geometry(), expectedResized);

    // Stopped before its first sample, the recording ends; the preview goes and shows "No image"
    // when it comes again.
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerMessage(QMessageBox::Yes);
    view->stopButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!s->expStarted() && !s->canStop(), 30000);
    QVERIFY(!preview->isVisible());
    QVERIFY(preview->previewPanel()->isEmptyImage());
}

void TestNewExpWidget::kindWithoutPageOnlyClearsTheComment()
{
    NewExpWidget &page = *m_page;
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    auto *edit = page.findChild<QPlainTextEdit *>(QStringLiteral("CommentsTextEdit"));
    edit->setPlainText(QStringLiteral("note"));
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    page.beginNewExperiment(ExperimentTypes::BA_SCAN);
    QVERIFY(edit->toPlainText().isEmpty());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("ParamsPage"));
    QCOMPARE(page.scanner()->currentMode(), ExperimentTypes::STRESSTEST_SCAN);
}

void TestNewExpWidget::stressScan()
{
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
             QStringLiteral("ParamsPage"));
    QCOMPARE(label(QStringLiteral("StressTestLabel")), QStringLiteral("Stress Scan"));
    FingersGridWidget *grid = page.twoFingersGrid();
    QCOMPARE(grid->count(), 2);
    QCOMPARE(grid->getPanel(0)->finger(), FingerType::FINGER_4L);
    QVERIFY(grid->getPanel(0)->active());
    QVERIFY(label(QStringLiteral("Params_InfoLabel")).contains(QStringLiteral("<b>Left ring finger</b>")));
    QVERIFY(captureBy(button(QStringLiteral("Params_GetDataButton"))));
    QVERIFY(!grid->getPanel(0)->isEmptyImage());
    QVERIFY(grid->getPanel(1)->active());
    QVERIFY(label(QStringLiteral("Params_InfoLabel")).contains(QStringLiteral("<b>Right ring finger</b>")));
    QVERIFY(!button(QStringLiteral("Params_NextButton"))->isEnabled());
    QVERIFY(captureBy(button(QStringLiteral("Params_GetDataButton"))));
    QVERIFY(!grid->getPanel(1)->isEmptyImage());
    for (int i = 0; i < 2; ++i)
        QCOMPARE(int(grid->getPanel(i)->panelState()), int(s->fingerState(i)));
    QCOMPARE(label(QStringLiteral("Params_InfoLabel")),
             QStringLiteral("Scan complete. Please click <b>Analyze</b> to submit."));
    grab(QStringLiteral("stress-done"));
    // The ten-finger panels stay untouched by a stress scan.
    QVERIFY(page.tenFingersGrid()->getPanel(0)->isEmptyImage());
    button(QStringLiteral("Params_NextButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.first(), QVariantList({ true, false }));
}

void TestNewExpWidget::energyWaitShowsItsSeconds()
{
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    // Long enough to outlast the capture and its upload on a loaded machine.
    s->captureTimes()->setEnergyWaitTime(5000);
    auto *waitPanel = page.findChild<QWidget *>(QStringLiteral("Params_WaitPanel"));
    QVERIFY(!waitPanel->isVisible());
    // While the device captures, the wait panel says so.
    bool shownWhileScanning = false;
    connect(s, &Scanner::scanningChanged, this, [&]() {
        if (s->scanning())
            shownWhileScanning
                = waitPanel->isVisible() && label(QStringLiteral("Params_WaitLabel")) == "Please wait...";
    });
    QVERIFY(captureBy(button(QStringLiteral("Params_GetDataButton"))));
    QVERIFY(shownWhileScanning);
    QVERIFY(s->isWaiting());
    QVERIFY(waitPanel->isVisible());
    QVERIFY(!button(QStringLiteral("Params_GetDataButton"))->isEnabled());
    QCOMPARE(label(QStringLiteral("Params_WaitLabel")),
             QStringLiteral("Please wait %1 seconds...").arg(s->waitSeconds()));
    QTRY_VERIFY_WITH_TIMEOUT(!s->isWaiting(), 30000);
    QVERIFY(!waitPanel->isVisible());
    QVERIFY(button(QStringLiteral("Params_GetDataButton"))->isEnabled());
    s->captureTimes()->setEnergyWaitTime(0);
}

void TestNewExpWidget::oneImageSeries()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
    auto *sectors = page.findChild<QComboBox *>(QStringLiteral("OneFingerSelectSectorCombo"));
    QCOMPARE(sectors->count(), 17);
    QCOMPARE(sectors->itemText(0), QStringLiteral("Whole image"));
    QCOMPARE(sectors->itemText(16), QStringLiteral("Sector 16"));
    QCOMPARE(page.sectorSeries().size(), 17);
    const QString placing = QStringLiteral(
        "Place item on the device lens and either press the spacebar or click on <b>Scan</b>.");
    QCOMPARE(label(QStringLiteral("OneFinger_InfoLabel")), placing);
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("OneFingerSelectFingerWidget"))->isVisible());

    // One image by "Scan", then a timed series of four. The prompt stays the placing prompt,
    // also once Analyze can be pressed.
    QSignalSpy verdicts(s, &Scanner::panelStateChanged);
    QVERIFY(captureBy(button(QStringLiteral("OneFinger_GetDataButton"))));
    FingersGridWidget *grid = page.oneImageGrid();
    QCOMPARE(grid->count(), 1);
    QCOMPARE(label(QStringLiteral("OneFinger_InfoLabel")), placing);
    QVERIFY(button(QStringLiteral("OneFinger_NextButton"))->toolTip().isEmpty());
    page.findChild<QDoubleSpinBox *>(QStringLiteral("OneFinger_IntervalEdit"))->setValue(0.2);
    page.findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit"))->setValue(4);
    QSignalSpy serieEnded(m_rig.device.get(), &DeviceController::endSerie);
    button(QStringLiteral("OneFinger_ScanSerieButton"))->click();
    QVERIFY(s->canStop());
    QVERIFY(button(QStringLiteral("OneFinger_StopSerieButton"))->isVisible());
    QVERIFY(!button(QStringLiteral("OneFinger_GetDataButton"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!serieEnded.isEmpty() && !s->canStop(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(grid->count(), 5, 30000);
    QVERIFY(!button(QStringLiteral("OneFinger_StopSerieButton"))->isVisible());
    QVERIFY(button(QStringLiteral("OneFinger_NextButton"))->isEnabled());
    QCOMPARE(label(QStringLiteral("OneFinger_InfoLabel")), placing);
    QVERIFY(button(QStringLiteral("OneFinger_NextButton"))->toolTip().isEmpty());
    for (int i = 0; i < 5; ++i) {
        FingerPanel *panel = grid->getPanel(i);
        QCOMPARE(panel->overrideFingerName(), QStringLiteral("Image %1").arg(i + 1));
        QVERIFY(!panel->isEmptyImage());
        QVERIFY(panel->isEditButtonShown());
        QVERIFY(panel->getUseStatSectors());
        // The upload verdicts are marked on the finger pages only; an image panel shows none.
        QCOMPARE(int(panel->panelState()), int(NO_STATE));
    }
    QCOMPARE(verdicts.count(), 5);
    QCOMPARE(page.sectorSeries().at(0).size(), 5);
    QCOMPARE(page.sectorSeries().at(5).size(), 5);
    for (double v : page.sectorSeries().at(0))
        QCOMPARE(v, std::round(v * 100) / 100);

    // Entry 5 selects sector 4 on every panel; entry 0 none.
    sectors->setCurrentIndex(5);
    for (FingerPanel *panel : grid->getPanels())
        QCOMPARE(panel->getSelectedSectors(), QVector<int>({ 4 }));
    sectors->setCurrentIndex(0);
    for (FingerPanel *panel : grid->getPanels())
        QVERIFY(panel->getSelectedSectors().isEmpty());
    grab(QStringLiteral("oneimage-done"));

    // Removing an image asks first; No keeps it.
    (*dialogs).handler->answerMessage(QMessageBox::No);
    emit grid->getPanel(1)->removeButtonClicked(grid->getPanel(1)->finger());
    QCOMPARE(grid->count(), 5);
    QCOMPARE((*dialogs).handler->messageRequests.last().text, QStringLiteral("Remove finger image?"));
    (*dialogs).handler->answerMessage(QMessageBox::Yes);
    emit grid->getPanel(1)->removeButtonClicked(grid->getPanel(1)->finger());
    QCOMPARE(grid->count(), 4);
    QCOMPARE(s->fingerCache()->count(), 4);

    // A finger change with images asks; No puts the box back, which chooses the kept finger again:
    // nothing more is asked, and its sector list is built anew.
    auto *fingers = page.findChild<QComboBox *>(QStringLiteral("OneFingerSelectFingerCombo"));
    sectors->setCurrentIndex(5);
    const int askedBefore = (*dialogs).handler->messageRequests.size();
    (*dialogs).handler->answerMessage(QMessageBox::No);
    fingers->setCurrentIndex(3);
    QCOMPARE(fingers->currentIndex(), int(s->currentFinger()));
    QCOMPARE((*dialogs).handler->messageRequests.size(), askedBefore + 1);
    QCOMPARE((*dialogs).handler->messageRequests.last().text,
             QStringLiteral("Change current finger and recalculate?"));
    QCOMPARE(sectors->count(), 17);
    QCOMPARE(sectors->currentIndex(), 0);
    for (FingerPanel *panel : grid->getPanels())
        QVERIFY(panel->getSelectedSectors().isEmpty());
    // Yes recalculates every image as that finger.
    (*dialogs).handler->answerMessage(QMessageBox::Yes);
    QSignalSpy recalculated(s, &Scanner::endRecalcFingers);
    fingers->setCurrentIndex(3);
    QTRY_COMPARE_WITH_TIMEOUT(recalculated.count(), 1, 60000);
    QCOMPARE(recalculated.first().first().toBool(), false);
    QCOMPARE(int(s->currentFinger()), 3);
    QVERIFY(!page.recalcPanel()->isVisible());
    QVERIFY(fingers->isEnabled());
    for (FingerPanel *panel : grid->getPanels())
        QCOMPARE(panel->finger(), FingerType::Type(3));

    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    button(QStringLiteral("OneFinger_NextButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(grid->count(), 0);
}

void TestNewExpWidget::oneImageUploadErrorRemovesThePanel()
{
    NewExpWidget &page = *m_page;
    page.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(captureBy(button(QStringLiteral("OneFinger_GetDataButton")))); // opens the scan
    QCOMPARE(page.oneImageGrid()->count(), 1);
    Fault drop;
    drop.drop = true;
    m_rig.setFault(QStringLiteral("exp_postNewFinger"), drop);
    QVERIFY(captureBy(button(QStringLiteral("OneFinger_GetDataButton"))));
    QCOMPARE(page.oneImageGrid()->count(), 1);
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("ErrorLabel"))->isVisible());
    QCOMPARE(page.findChild<InformationLabel *>(QStringLiteral("ErrorLabel"))->text(),
             page.scanner()->errorString());
}

void TestNewExpWidget::offlinePageHidesCancelAndImport()
{
    NewExpWidget page(true);
    page.resize(1000, 700);
    page.show();
    QVERIFY(page.scanner()->offline());
    for (auto kind :
         { ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN }) {
        page.beginNewExperiment(kind);
        for (const char *name : { "Energy_CancelButton", "Params_CancelButton", "OneFinger_CancelButton",
                                  "EnergyImportButton", "ParamsImportButton", "OneFingerImportButton" })
            QVERIFY2(page.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
    }
    for (FingersGridWidget *grid : page.findChildren<FingersGridWidget *>())
        QVERIFY(grid->isOffline());
}

void TestNewExpWidget::editingAFinger()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(captureBy(button(QStringLiteral("Energy_GetDataButton"))));
    FingerPanel *panel = page.tenFingersGrid()->getPanel(0);

    // A rejected editor changes nothing.
    QSignalSpy uploads(s, &Scanner::startUploadFinger);
    emit panel->editButtonClicked(FingerType::FINGER_1R);
    QCOMPARE((*dialogs).handler->dialogs.size(), 1);
    QTest::qWait(0);
    QVERIFY(uploads.isEmpty());

    // An accepted one sends the edited picture again under the same index.
    QImage painted = s->fingerImage(0);
    QVERIFY(!painted.isNull());
    QSize editedSize;
    (*dialogs).handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *editor = qobject_cast<EditImageWindow *>(dialog);
        QVERIFY(editor);
        editedSize = editor->imageArea->getIndexedImage().size();
    });
    QSignalSpy received(s, &Scanner::imageReceived);
    emit panel->editButtonClicked(FingerType::FINGER_1R);
    QVERIFY(received.wait(60000));
    QCOMPARE(received.first().first().toInt(), 0);
    QCOMPARE(editedSize, painted.size());
    QVERIFY(!panel->isEmptyImage());
    QCOMPARE(s->fingerCache()->count(), 1);
}

QString TestNewExpWidget::writeBitmaps(const QStringList &names)
{
    const QString folder = m_dir.filePath(QStringLiteral("bitmaps%1").arg(m_folders++));
    QDir().mkpath(folder);
    int seed = 0;
    for (const QString &name : names) {
        QImage image;
        image.loadFromData(ServerFixture::fingerPng(seed++), "PNG");
        image.save(folder + QLatin1Char('/') + name, "BMP");
    }
    return folder;
}

QString TestNewExpWidget::writeSizedBitmaps(const QStringList &names, QList<QSize> &sizes)
{
    const QString folder = m_dir.filePath(QStringLiteral("bitmaps%1").arg(m_folders++));
    QDir().mkpath(folder);
    sizes.clear();
    for (int i = 0; i < names.size(); ++i) {
        sizes.append(QSize(320 - 12 * i, 240 - 8 * i));
        QImage image;
        image.loadFromData(ServerFixture::fingerPng(i), "PNG");
        image.scaled(sizes.last())
            .convertToFormat(QImage::Format_Grayscale8)
            .save(folder + QLatin1Char('/') + names.at(i), "BMP");
    }
    return folder;
}

void TestNewExpWidget::chooseFolder(ScriptedDialogHandler &dialogs, const QString &folder)
{
    dialogs.answerDialog(QDialog::Accepted, [folder](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        QVERIFY(chooser);
        chooser->model()->setRootPath(QString());
        chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"))
            ->setCurrentIndex(chooser->model()->index(folder));
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
}

std::function<void()> TestNewExpWidget::holdDevice()
{
    struct Hold
    {
        QSemaphore released;
        std::atomic<bool> holding { false };
    };
    const auto hold = std::make_shared<Hold>();
    m_rig.device->worker()->post([hold](VorxDevice *, VorxHardware *) {
        hold->holding = true;
        hold->released.tryAcquire(1, 30000);
    });
    const std::function<void()> release = [hold]() { hold->released.release(); };
    if (QTest::qWaitFor([&hold]() { return hold->holding.load(); }, 30000))
        return release;
    release();
    return nullptr;
}

void TestNewExpWidget::importingAFolder()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    // A cancelled chooser imports nothing.
    button(QStringLiteral("ParamsImportButton"))->click();
    QCOMPARE((*dialogs).handler->dialogs.size(), 1);
    QVERIFY(s->importQueue().isEmpty());

    const QString folder = writeBitmaps({ "4R.bmp", "4L.bmp" });
    QString title;
    (*dialogs).handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        QVERIFY(chooser);
        title = chooser->windowTitle();
        chooser->model()->setRootPath(QString());
        const QModelIndex index = chooser->model()->index(folder);
        QVERIFY(index.isValid());
        chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"))->setCurrentIndex(index);
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    QSignalSpy received(s, &Scanner::imageReceived);
    button(QStringLiteral("ParamsImportButton"))->click();
    QCOMPARE(title, QStringLiteral("Select directory containing finger images"));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 120000);
    QVERIFY(!page.twoFingersGrid()->getPanel(0)->isEmptyImage());
    QVERIFY(!page.twoFingersGrid()->getPanel(1)->isEmptyImage());
    QTRY_VERIFY(button(QStringLiteral("Params_NextButton"))->isEnabled());
}

// Cancel while the server opens the scan for an import: the import ends with the scan given up,
// and nothing of the folder reaches the page.
void TestNewExpWidget::cancelWhileAnImportOpensTheScan()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    const QString folder = writeBitmaps({ "4R.bmp", "4L.bmp" });
    (*dialogs).handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        QVERIFY(chooser);
        chooser->model()->setRootPath(QString());
        chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"))
            ->setCurrentIndex(chooser->model()->index(folder));
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    RequestLog &requests = m_rig.server().server().core().requests();
    const int openingsBefore = requests.calls(QStringLiteral("exp_startExperiment")).size();
    Fault slow;
    slow.delayMs = 2000;
    m_rig.setFault(QStringLiteral("exp_startExperiment"), slow);
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    QSignalSpy uploads(s, &Scanner::startUploadFinger);
    QSignalSpy received(s, &Scanner::imageReceived);
    button(QStringLiteral("ParamsImportButton"))->click();
    QCOMPARE(s->importQueue().size(), 2);
    // The import opens the scan from the event loop, before this click comes: it comes while the
    // server is asked, and the wait ends once the answer is in.
    QTimer::singleShot(0, this, [this]() { button(QStringLiteral("Params_CancelButton"))->click(); });
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
    QCOMPARE(requests.calls(QStringLiteral("exp_startExperiment")).size(), openingsBefore + 1);
    QCOMPARE(ended.first(), QVariantList({ false, true }));
    QVERIFY(s->importQueue().isEmpty());
    QVERIFY(!page.isExpStarted());
    QVERIFY(button(QStringLiteral("Params_GetDataButton"))->isEnabled());
    QVERIFY(uploads.isEmpty());
    QVERIFY(received.isEmpty());
    QVERIFY(page.twoFingersGrid()->getPanel(0)->isEmptyImage());
    QVERIFY(page.twoFingersGrid()->getPanel(1)->isEmptyImage());
}

void TestNewExpWidget::scanDuringAnImportTakesNoImage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("import");
    QTest::addColumn<QString>("scan");
    QTest::addColumn<bool>("underAnalysis"); // the next file is being analysed at the click
    const QStringList fingers { "1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp" };
    const QStringList images { "a.bmp", "b.bmp", "c.bmp", "d.bmp" };
    for (const bool under : { false, true }) {
        const char *moment = under ? "a file under analysis" : "between two files";
        QTest::addRow("full scan, Scan, %s", moment)
            << int(ExperimentTypes::FULL_SCAN) << fingers << "EnergyImportButton"
            << "Energy_GetDataButton" << under;
        QTest::addRow("one image, Scan, %s", moment)
            << int(ExperimentTypes::ONEFINGER_SCAN) << images << "OneFingerImportButton"
            << "OneFinger_GetDataButton" << under;
        QTest::addRow("one image, Scan series, %s", moment)
            << int(ExperimentTypes::ONEFINGER_SCAN) << images << "OneFingerImportButton"
            << "OneFinger_ScanSerieButton" << under;
    }
}

// The operator clicks a scan button the page offers while a folder is imported: the click takes
// nothing, every image of the scan is one of the files, in its place, and the same click captures
// once the import is over.
void TestNewExpWidget::scanDuringAnImportTakesNoImage()
{
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    QFETCH(QString, import);
    QFETCH(QString, scan);
    QFETCH(bool, underAnalysis);
    // Files of sizes of their own, none the device's: every image tells where it comes from.
    DeviceController *device = m_rig.device.get();
    const QString folder = m_dir.filePath(QStringLiteral("bitmaps%1").arg(m_folders++));
    QDir().mkpath(folder);
    QList<QSize> sizes;
    for (int i = 0; i < files.size(); ++i) {
        sizes.append(QSize(320 - 20 * i, 240 - 14 * i));
        QImage image;
        image.loadFromData(ServerFixture::fingerPng(i), "PNG");
        QVERIFY(image.scaled(sizes.last())
                    .convertToFormat(QImage::Format_Grayscale8)
                    .save(folder + QLatin1Char('/') + files.at(i), "BMP"));
    }
    QVERIFY(!sizes.contains(device->imageSize()));

    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    s->captureTimes()->setEnergyWaitTime(0);
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    page.findChild<QDoubleSpinBox *>(QStringLiteral("OneFinger_IntervalEdit"))->setValue(0.2);
    page.findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit"))->setValue(2);
    (*dialogs).handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        QVERIFY(chooser);
        chooser->model()->setRootPath(QString());
        chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"))
            ->setCurrentIndex(chooser->model()->index(folder));
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    RequestLog &requests = m_rig.server().server().core().requests();
    requests.clear();
    QSignalSpy analysed(device, &DeviceController::imageReady);

    // Once the first file is on the page the operator clicks, from the event loop as a click
    // comes: either before the next file goes out, or once it has gone to the analysis.
    QObject context;
    int queued = 0;
    int sentAtClick = -1;
    int analysedAtClick = -1;
    bool offered = false;
    bool scanningAfterClick = true;
    const auto click = [&]() {
        sentAtClick = queued - s->importQueue().size();
        analysedAtClick = analysed.count();
        offered = s->canScan() && button(scan)->isEnabled();
        button(scan)->click();
        scanningAfterClick = s->scanning() || s->isSerie();
    };
    connect(s, &Scanner::imageReceived, &context, [&](int index) {
        if (index != 0 || sentAtClick >= 0)
            return;
        if (underAnalysis)
            QTimer::singleShot(0, &context, [&]() { QTimer::singleShot(0, &context, click); });
        else
            QTimer::singleShot(0, &context, click);
    });
    button(import)->click();
    queued = s->importQueue().size();
    QCOMPARE(queued, files.size());
    QTRY_VERIFY_WITH_TIMEOUT(sentAtClick >= 0 && s->importQueue().isEmpty() && analysed.count() >= queued
                                 && !s->scanning() && !s->isSerie() && !device->busy(),
                             60000);
    settle();

    // The page offers the capture meanwhile; the click starts none while the import runs.
    QVERIFY(offered);
    QCOMPARE(sentAtClick - analysedAtClick, underAnalysis ? 1 : 0);
    QVERIFY(!scanningAfterClick);
    QCOMPARE(analysed.count(), queued);
    QCOMPARE(requests.calls(QStringLiteral("exp_postNewFinger")).size(), queued);
    QList<int> indexes;
    for (int i = 0; i < queued; ++i)
        indexes.append(i);
    QCOMPARE(s->fingerCache()->indexes(), indexes);
    for (int i = 0; i < queued; ++i)
        QCOMPARE(s->fingerImage(i).size(), sizes.at(i));

    // Once the import is over the same click captures, after the files.
    QVERIFY(button(scan)->isEnabled());
    QSignalSpy uploaded(s, &Scanner::endUploadFinger);
    button(scan)->click();
    QVERIFY(uploaded.wait(60000) || !uploaded.isEmpty());
    QCOMPARE(uploaded.first().first().toInt(), queued);
    QCOMPARE(s->fingerImage(queued).size(), device->imageSize());
    m_rig.stopSeries();
}

void TestNewExpWidget::importedFileKeepsItsFinger_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("places"); // the grid position of each file
    QTest::addColumn<QString>("choice"); // "panel", "key" or "edit"
    QTest::addColumn<int>("target"); // the panel clicked or edited, or the key pressed
    QTest::addColumn<int>("chosen"); // the current finger right after the choice
    const int full = ExperimentTypes::FULL_SCAN;
    const int stress = ExperimentTypes::STRESSTEST_SCAN;
    const QStringList three { "1R.bmp", "2R.bmp", "3R.bmp" };
    const QStringList ring { "4L.bmp", "4R.bmp" };
    QTest::newRow("full scan, click on another panel")
        << full << three << QList<int> { 0, 1, 2 } << "panel" << 7 << 7;
    QTest::newRow("full scan, Right")
        << full << three << QList<int> { 0, 1, 2 } << "key" << int(Qt::Key_Right) << 2;
    QTest::newRow("full scan, End") << full << three << QList<int> { 0, 1, 2 } << "key" << int(Qt::Key_End)
                                    << 9;
    QTest::newRow("full scan, edit of the first finger")
        << full << three << QList<int> { 0, 1, 2 } << "edit" << 0 << 0;
    QTest::newRow("stress, click on the left ring finger")
        << stress << ring << QList<int> { 0, 1 } << "panel" << 0 << int(FingerType::FINGER_4L);
    QTest::newRow("stress, Left") << stress << ring << QList<int> { 0, 1 } << "key" << int(Qt::Key_Left)
                                  << int(FingerType::FINGER_4L);
}

// The operator chooses another finger (a click on a panel, a key, an accepted edit) while an
// imported file is being analysed: the file still lands under the finger it was imported for,
// on the page, in the cache and on the server, and an edited image under its own finger.
void TestNewExpWidget::importedFileKeepsItsFinger()
{
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, places);
    QFETCH(QString, choice);
    QFETCH(int, target);
    QFETCH(int, chosen);
    const bool stress = kind == ExperimentTypes::STRESSTEST_SCAN;
    const bool edit = choice == QLatin1String("edit");
    // Files of sizes of their own, none the device's: every image tells where it comes from.
    DeviceController *device = m_rig.device.get();
    const QString folder = m_dir.filePath(QStringLiteral("bitmaps%1").arg(m_folders++));
    QDir().mkpath(folder);
    QMap<int, QSize> sizeAt; // by grid position
    QMap<int, FingerType::Type> fingerAt;
    for (int i = 0; i < files.size(); ++i) {
        const QSize size(320 - 20 * i, 240 - 14 * i);
        sizeAt.insert(places.at(i), size);
        QImage image;
        image.loadFromData(ServerFixture::fingerPng(i), "PNG");
        QVERIFY(image.scaled(size)
                    .convertToFormat(QImage::Format_Grayscale8)
                    .save(folder + QLatin1Char('/') + files.at(i), "BMP"));
    }
    QVERIFY(!sizeAt.values().contains(device->imageSize()));

    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    s->captureTimes()->setEnergyWaitTime(0);
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    FingersGridWidget *grid = stress ? page.twoFingersGrid() : page.tenFingersGrid();
    for (int i = 0; i < files.size(); ++i)
        fingerAt.insert(places.at(i), grid->getPanel(places.at(i))->finger());
    (*dialogs).handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        QVERIFY(chooser);
        chooser->model()->setRootPath(QString());
        chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"))
            ->setCurrentIndex(chooser->model()->index(folder));
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    // The editor is accepted as it opens: the image goes back unchanged.
    if (edit)
        (*dialogs).handler->answerDialog(
            QDialog::Accepted, [](QDialog *dialog) { QVERIFY(qobject_cast<EditImageWindow *>(dialog)); });
    RequestLog &requests = m_rig.server().server().core().requests();
    requests.clear();
    QSignalSpy analysed(device, &DeviceController::imageReady);

    // Once the first file is on the page, and the second has gone to the analysis, the operator
    // chooses, from the event loop as a click comes.
    QObject context;
    int queued = 0;
    int sentAtChoice = -1;
    int analysedAtChoice = -1;
    int current = -1;
    const auto choose = [&]() {
        sentAtChoice = queued - s->importQueue().size();
        analysedAtChoice = analysed.count();
        FingerPanel *panel = grid->getPanel(target);
        if (choice == QLatin1String("panel")) {
            QTest::mouseClick(panel, Qt::LeftButton);
        } else if (choice == QLatin1String("key")) {
            sendKey(&page, target);
        } else {
            QToolButton *editButton = nullptr;
            for (QToolButton *b : panel->findChildren<QToolButton *>())
                editButton = b->toolTip() == QLatin1String("Edit image") ? b : editButton;
            QVERIFY(editButton && editButton->isVisible());
            editButton->click();
        }
        current = int(s->currentFinger());
    };
    connect(s, &Scanner::imageReceived, &context, [&]() {
        if (sentAtChoice >= 0)
            return;
        sentAtChoice = 0;
        QTimer::singleShot(0, &context, [&]() { QTimer::singleShot(0, &context, choose); });
    });
    button(stress ? QStringLiteral("ParamsImportButton") : QStringLiteral("EnergyImportButton"))->click();
    queued = s->importQueue().size();
    QCOMPARE(queued, files.size());
    const int images = queued + (edit ? 1 : 0);
    QTRY_VERIFY_WITH_TIMEOUT(current >= 0 && s->importQueue().isEmpty() && analysed.count() >= images
                                 && s->canScan() && !device->busy(),
                             60000);
    settle();

    // The choice came while the second file was being analysed, and took.
    QCOMPARE(sentAtChoice - analysedAtChoice, 1);
    QCOMPARE(analysedAtChoice, 1);
    QCOMPARE(current, chosen);
    QCOMPARE(analysed.count(), images);

    // Each file under its finger, and nothing anywhere else.
    QCOMPARE(s->fingerCache()->indexes(), places);
    for (int place : places) {
        QCOMPARE(s->fingerImage(place).size(), sizeAt.value(place));
        FingerType::Type cached = FingerType::FINGER_1R;
        QVERIFY(s->fingerCache()->getFingerType(place, cached));
        QCOMPARE(cached, fingerAt.value(place));
    }
    for (int p = 0; p < grid->count(); ++p)
        QCOMPARE(grid->getPanel(p)->isEmptyImage(), !places.contains(p));
    // The server got every image under the finger whose image it is.
    const auto posts = requests.calls(QStringLiteral("exp_postNewFinger"));
    QCOMPARE(posts.size(), images);
    for (const QJsonObject &post : posts) {
        const auto finger = FingerType::Type(post.value(QStringLiteral("expfinger")).toInt());
        const int place = fingerAt.key(finger, -1);
        QVERIFY2(place >= 0, qPrintable(QString::number(int(finger))));
        QImage picture;
        QVERIFY(picture.loadFromData(
            QByteArray::fromBase64(post.value(QStringLiteral("exppic")).toString().toLatin1()), "PNG"));
        QCOMPARE(picture.size(), sizeAt.value(place));
    }
}

void TestNewExpWidget::cleanDuringACaptureMixesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("scan");
    QTest::addColumn<int>("captures"); // images the capture brings
    QTest::newRow("full scan, Scan to take the last finger again")
        << int(ExperimentTypes::FULL_SCAN) << QStringList { "1R.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp",
                                                            "1L.bmp", "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp" }
        << "Energy"
        << "Energy_GetDataButton" << 1;
    QTest::newRow("one image, Scan series")
        << int(ExperimentTypes::ONEFINGER_SCAN) << QStringList { "a.bmp", "b.bmp", "c.bmp" } << "OneFinger"
        << "OneFinger_ScanSerieButton" << 2;
}

// The operator clicks Clean, which the page still offers, while a capture is under way: the click
// cleans nothing and the capture's images land where a capture puts them, every other image stays
// its own. Once the capture is over the same click cleans every image in its place.
void TestNewExpWidget::cleanDuringACaptureMixesNothing()
{
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    QFETCH(QString, prefix);
    QFETCH(QString, scan);
    QFETCH(int, captures);
    const bool full = kind == ExperimentTypes::FULL_SCAN;
    DeviceController *device = m_rig.device.get();
    QList<QSize> sizes;
    const QString folder = writeSizedBitmaps(files, sizes);
    QVERIFY(!sizes.contains(device->imageSize()));
    const bool autoClean = device->autoClean();
    device->setAutoClean(false);
    const auto restore = qScopeGuard([device, autoClean]() { device->setAutoClean(autoClean); });

    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    s->captureTimes()->setEnergyWaitTime(0);
    s->captureTimes()->setOneFingerMinImages(files.size());
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    page.findChild<QDoubleSpinBox *>(QStringLiteral("OneFinger_IntervalEdit"))->setValue(0.2);
    page.findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit"))->setValue(captures);
    chooseFolder(*(*dialogs).handler, folder);
    QToolButton *clean = button(prefix + QStringLiteral("_CleanButton"));
    button(prefix + QStringLiteral("ImportButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(s->importQueue().isEmpty() && s->fingerCache()->count() == files.size()
                                 && s->canAnalyze() && clean->isEnabled() && !device->busy(),
                             60000);
    // The import ends once its last image is handled, a step later: a click before would be
    // refused as one during the import.
    settle();
    RequestLog &requests = m_rig.server().server().core().requests();
    requests.clear();
    QSignalSpy analysed(device, &DeviceController::imageReady);

    // The device captures only once both clicks are made, as a capture that takes its time.
    const std::function<void()> release = holdDevice();
    QVERIFY(release);
    const auto letGo = qScopeGuard([&release]() { release(); }); // also when a check fails
    button(scan)->click();
    QVERIFY(s->scanning() || s->isSerie());
    const bool offered = clean->isEnabled();
    clean->click();
    const bool passStarted = !s->importQueue().isEmpty() || device->manualClean();
    release();
    QTRY_VERIFY_WITH_TIMEOUT(analysed.count() >= captures && !s->scanning() && !s->isSerie()
                                 && !device->busy() && s->importQueue().isEmpty() && !device->manualClean()
                                 && s->canScan(),
                             60000);
    settle();

    QVERIFY(offered);
    // A full scan takes the capture as the current finger, the last; a one-image scan adds it.
    QList<QSize> expected = sizes;
    if (full)
        expected.last() = device->imageSize();
    else
        for (int i = 0; i < captures; ++i)
            expected.append(device->imageSize());
    QList<int> indexes;
    for (int i = 0; i < expected.size(); ++i)
        indexes.append(i);
    QCOMPARE(s->fingerCache()->indexes(), indexes);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(s->fingerImage(i).size(), expected.at(i));
    const auto posts = requests.calls(QStringLiteral("exp_postNewFinger"));
    QCOMPARE(posts.size(), captures);
    for (const QJsonObject &post : posts) {
        QImage picture;
        QVERIFY(picture.loadFromData(
            QByteArray::fromBase64(post.value(QStringLiteral("exppic")).toString().toLatin1()), "PNG"));
        QCOMPARE(picture.size(), device->imageSize());
    }
    // The click re-analysed nothing.
    QVERIFY(!passStarted);
    QCOMPARE(analysed.count(), captures);

    // Once the capture is over the same click cleans every image, each in its own place.
    QVERIFY(clean->isEnabled());
    clean->click();
    QVERIFY(device->manualClean());
    QTRY_VERIFY_WITH_TIMEOUT(analysed.count() == captures + expected.size() && s->importQueue().isEmpty()
                                 && !device->manualClean() && s->canScan(),
                             60000);
    QCOMPARE(s->fingerCache()->indexes(), indexes);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(s->fingerImage(i).size(), expected.at(i));
}

void TestNewExpWidget::importAfterCancellingACapture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN)
                               << QStringList { "1R.bmp", "2R.bmp", "3R.bmp" } << "Energy";
    QTest::newRow("one image") << int(ExperimentTypes::ONEFINGER_SCAN)
                               << QStringList { "a.bmp", "b.bmp", "c.bmp" } << "OneFinger";
}

// Scan, Cancel while the device still captures, the same scan again and Import at once: the
// cancelled capture's image is no image of the new scan, and every file lands in its own place.
void TestNewExpWidget::importAfterCancellingACapture()
{
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    QFETCH(QString, prefix);
    DeviceController *device = m_rig.device.get();
    QList<QSize> sizes;
    const QString folder = writeSizedBitmaps(files, sizes);
    QVERIFY(!sizes.contains(device->imageSize()));

    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    s->captureTimes()->setEnergyWaitTime(0);
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    RequestLog &requests = m_rig.server().server().core().requests();
    QSignalSpy analysed(device, &DeviceController::imageReady);

    // The device captures only once the import has begun.
    const std::function<void()> release = holdDevice();
    QVERIFY(release);
    const auto letGo = qScopeGuard([&release]() { release(); }); // also when a check fails
    button(prefix + QStringLiteral("_GetDataButton"))->click();
    QVERIFY(s->scanning());
    button(prefix + QStringLiteral("_CancelButton"))->click();
    requests.clear();
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    chooseFolder(*(*dialogs).handler, folder);
    button(prefix + QStringLiteral("ImportButton"))->click();
    QCOMPARE(s->importQueue().size(), files.size());
    release();
    QTRY_VERIFY_WITH_TIMEOUT(analysed.count() >= files.size() + 1 && s->importQueue().isEmpty()
                                 && !device->busy() && s->canScan(),
                             60000);
    settle();

    QCOMPARE(analysed.count(), files.size() + 1);
    QList<int> indexes;
    for (int i = 0; i < files.size(); ++i)
        indexes.append(i);
    QCOMPARE(s->fingerCache()->indexes(), indexes);
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(s->fingerImage(i).size(), sizes.at(i));
    // The server got the files only, each once.
    const auto posts = requests.calls(QStringLiteral("exp_postNewFinger"));
    QCOMPARE(posts.size(), files.size());
    for (int i = 0; i < posts.size(); ++i) {
        QCOMPARE(posts.at(i).value(QStringLiteral("expid")).toVariant().toInt(), s->expId());
        QImage picture;
        QVERIFY(picture.loadFromData(
            QByteArray::fromBase64(posts.at(i).value(QStringLiteral("exppic")).toString().toLatin1()),
            "PNG"));
        QCOMPARE(picture.size(), sizes.at(i));
    }
}

// The labels of the first data set of a plot, by sample index.
static QMap<int, QString> plotLabels(const MultiPlotWidget *plots, int plot)
{
    QMap<int, QString> labels;
    const LinePlotWidget *line = plots->plotInfo(plot).plot;
    for (int i = 0; i < plots->getMaxValuesCount(); ++i)
        if (!line->getLabelFromSelected(i).isEmpty())
            labels.insert(i, line->getLabelFromSelected(i));
    return labels;
}

void TestNewExpWidget::environmentRecording()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    EnvironmentView *view = page.environmentView();
    MultiPlotWidget *plots = view->plots();
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    QSignalSpy samples(&page, &NewExpWidget::environmentValuesReceived);
    // The first images of a recording also show in the capture preview.
    QList<bool> previewShown;
    connect(&page, &NewExpWidget::environmentValuesReceived, this,
            [&]() { previewShown.append(page.capturePreview()->isVisible()); });
    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentWidget(), view);
    QCOMPARE(view->objectName(), QStringLiteral("EnergyStatePage"));
    QCOMPARE(label(QStringLiteral("SattrelLabel")), QStringLiteral("Environment"));
    QCOMPARE(label(QStringLiteral("EnvironmentUserNameLabel")), QStringLiteral("Page Person"));
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("ExpcommentWidget"))->isVisible());

    // Idle: only Start, the settings, the plot choice and Cancel; the measured plots are shown.
    QVERIFY(view->startButton()->isEnabled());
    QCOMPARE(page.focusWidget(), view->startButton());
    QVERIFY(!view->stopButton()->isEnabled());
    QVERIFY(!view->addLabelButton()->isEnabled());
    QVERIFY(!view->fullScreenButton()->isEnabled());
    QVERIFY(!view->timerLabel()->isVisible());
    QVERIFY(!view->waitLabel()->isVisible());
    QCOMPARE(view->viewButton()->menu(), plots->getSelectPlotsMenu());
    QCOMPARE(view->viewButton()->popupMode(), QToolButton::InstantPopup);
    QVERIFY(QFile::exists(QStringLiteral(":/images/icons/chart-multiple.svg")));
    QVERIFY(plots->plotInfo(0).plot->isVisible());
    QVERIFY(plots->plotInfo(1).plot->isVisible());
    QVERIFY(!plots->plotInfo(2).plot->isVisible());

    // Ten images a second, of which the first two seconds are the waiting time.
    s->setCaptureDelayTime(100);
    s->captureTimes()->setNumSkipTime(2000);
    QCOMPARE(s->captureDelayTime(), 100);
    const int before = m_rig.scansOf(m_card).size();
    int whileWaiting = 0;
    connect(&page, &NewExpWidget::environmentValuesReceived, this, [&]() { whileWaiting += s->isWaiting(); });
    QVERIFY(button(QStringLiteral("StartEStateButton"))->isEnabled());
    button(QStringLiteral("StartEStateButton"))->click();
    QVERIFY(s->expStarted());
    QVERIFY(page.isExpStarted());
    QVERIFY(s->isWaiting());
    QVERIFY(view->waitLabel()->isVisible());
    QVERIFY(view->timerLabel()->isVisible());
    QCOMPARE(view->timerLabel()->text(),
             QStringLiteral("<font size=\"+3\" color=\"#d31145\">00:00:02</font>"));
    QVERIFY(view->stopButton()->isEnabled());
    QVERIFY(!view->startButton()->isEnabled());
    QVERIFY(!view->settingsButton()->isEnabled());
    QVERIFY(!view->cancelButton()->isEnabled());
    QVERIFY(!view->addLabelButton()->isEnabled());

    // Images of the waiting time are plotted too; the end of the waiting puts "Start" on the
    // last of them.
    QTRY_VERIFY_WITH_TIMEOUT(!s->isWaiting(), 30000);
    QVERIFY(!view->waitLabel()->isVisible());
    QVERIFY(whileWaiting > 0);
    const QMap<int, QString> started = plotLabels(plots, 0);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first(), QStringLiteral("Start"));
    QCOMPARE(started.firstKey(), whileWaiting - 1);
    QCOMPARE(plotLabels(plots, 1), started);
    QTRY_VERIFY_WITH_TIMEOUT(view->addLabelButton()->isEnabled(), 30000);
    QVERIFY(view->fullScreenButton()->isEnabled());
    QVERIFY(view->timerLabel()->text().contains(QStringLiteral("#00a14b")));

    // The full-screen graphs take every following sample.
    view->fullScreenButton()->click();
    GraphsForm *graphs = view->graphsForm();
    QVERIFY(graphs);
    QVERIFY(graphs->isFullScreen());
    QVERIFY(!graphs->parentWidget());
    QVERIFY(graphs->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(graphs->plots()->getMaxValuesCount(), plots->getMaxValuesCount());
    const int atOpen = plots->getMaxValuesCount();
    QTRY_VERIFY_WITH_TIMEOUT(plots->getMaxValuesCount() >= atOpen + 5, 30000);
    QCOMPARE(graphs->plots()->getMaxValuesCount(), plots->getMaxValuesCount());

    // Labels: an entered text goes to the plots and the recording; an empty one adds nothing.
    const auto enter = [](const QString &text) {
        return [text](QDialog *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), QStringLiteral("Label"));
            QCOMPARE(input->labelText(), QStringLiteral("Please enter label"));
            QCOMPARE(input->textValue(), QString());
            input->setTextValue(text);
        };
    };
    (*dialogs).handler->answerDialog(QDialog::Accepted, enter(QStringLiteral(" Window open ")));
    view->addLabelButton()->click();
    const int labelledAt = plots->getMaxValuesCount() - 1;
    QCOMPARE(plotLabels(plots, 0).value(labelledAt), QStringLiteral(" Window open "));
    // The open full-screen graphs take the label too.
    QCOMPARE(plotLabels(graphs->plots(), 0), plotLabels(plots, 0));
    QCOMPARE(plotLabels(graphs->plots(), 1), plotLabels(plots, 0));
    QVERIFY(s->environmentData().contains(QStringLiteral("; Window open ")));
    (*dialogs).handler->answerDialog(QDialog::Accepted, enter(QString()));
    view->addLabelButton()->click();
    (*dialogs).handler->answerDialog(QDialog::Rejected, enter(QStringLiteral("never")));
    view->addLabelButton()->click();
    QCOMPARE(plotLabels(plots, 0).size(), 2);
    QVERIFY(!s->environmentData().contains(QStringLiteral("never")));
    grab(QStringLiteral("environment-recording"));
    QVERIFY(view->grab().save(m_dir.filePath(QStringLiteral("envpage-recording.png"))));
    QVERIFY(graphs->grab().save(m_dir.filePath(QStringLiteral("envpage-fullscreen.png"))));

    // Back closes the full-screen graphs; the page records on.
    graphs->backButton()->click();
    QTRY_VERIFY(!view->graphsForm());

    // Stop asks first: No keeps recording, Yes ends it, and the recording is calculated.
    (*dialogs).handler->answerMessage(QMessageBox::No);
    view->stopButton()->click();
    QCOMPARE((*dialogs).handler->messageRequests.last().title, QStringLiteral("Experiment"));
    QCOMPARE((*dialogs).handler->messageRequests.last().text, QStringLiteral("Stop experiment ?"));
    QVERIFY(m_rig.device->isSerie());
    const int atStop = plots->getMaxValuesCount();
    (*dialogs).handler->answerMessage(QMessageBox::Yes);
    view->stopButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toBool(), false);
    QVERIFY(!page.isExpStarted());
    QCOMPARE(m_rig.scansOf(m_card).size(), before + 1);
    QVERIFY(plots->getMaxValuesCount() >= atStop);

    // One emitted sample per plotted value; at 100 ms the plots redraw on every fifth value.
    QCOMPARE(samples.size(), plots->getMaxValuesCount());
    for (int i = 0; i < samples.size(); ++i) {
        QCOMPARE(samples.at(i).at(3).toBool(), i % 5 == 0);
        if (i > 0)
            QVERIFY(samples.at(i).at(2).toUInt() >= samples.at(i - 1).at(2).toUInt());
    }
    QVERIFY(samples.first().at(0).toInt() > 0);
    QVERIFY(previewShown.first());
    QVERIFY(!previewShown.last());

    // The plots keep their values until the next recording begins.
    const int kept = plots->getMaxValuesCount();
    QVERIFY(kept > 0);
    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(plots->getMaxValuesCount(), 0);
    QVERIFY(!view->addLabelButton()->isEnabled());
    QVERIFY(!view->fullScreenButton()->isEnabled());
    s->setCaptureDelayTime(1000);
}

void TestNewExpWidget::environmentRefresh_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<bool>>("refresh"); // for value counts 0 to 10
    const QList<bool> always = QVector<bool>(11, true).toList();
    QTest::newRow("100 ms") << 100 << QList<bool> { true,  false, false, false, false, true,
                                                    false, false, false, false, true };
    QTest::newRow("250 ms") << 250 << QList<bool> { true, false, true, false, true, false,
                                                    true, false, true, false, true };
    QTest::newRow("499 ms") << 499 << always;
    QTest::newRow("500 ms") << 500 << always;
    QTest::newRow("1000 ms") << 1000 << always;
    QTest::newRow("0 ms") << 0 << always;
    QTest::newRow("1 ms") << 1 << QList<bool> { true,  false, false, false, false, false,
                                                false, false, false, false, false };
}

void TestNewExpWidget::environmentRefresh()
{
    QFETCH(int, interval);
    QFETCH(QList<bool>, refresh);
    for (int count = 0; count < refresh.size(); ++count)
        QVERIFY2(EnvironmentView::refreshFor(count, interval) == refresh.at(count),
                 qPrintable(QString::number(count)));
    QCOMPARE(EnvironmentView::refreshFor(500, 1), true);
}

void TestNewExpWidget::environmentTimerText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("countdown") << 15 << "<font size=\"+3\" color=\"#d31145\">00:00:15</font>";
    QTest::newRow("elapsed") << -75 << "<font size=\"+3\" color=\"#00a14b\">00:01:15</font>";
    QTest::newRow("zero") << 0 << "<font size=\"+3\" color=\"#00a14b\">00:00:00</font>";
    QTest::newRow("hours") << -3725 << "<font size=\"+3\" color=\"#00a14b\">01:02:05</font>";
}

void TestNewExpWidget::environmentTimerText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(EnvironmentView::timerText(seconds), text);
}

void TestNewExpWidget::environmentWaitEndWithoutValues()
{
    NewExpWidget &page = *m_page;
    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    EnvironmentView *view = page.environmentView();
    QVERIFY(!page.scanner()->isWaiting());
    QCOMPARE(page.scanner()->waitSeconds(), 0);
    view->waitingChanged();
    QCOMPARE(view->plots()->getMaxValuesCount(), 0);
    QCOMPARE(view->plots()->getNumLabelsFromSelected(), 0);
}

void TestNewExpWidget::environmentSettings()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s->setCaptureDelayTime(1000);
    s->setRecordVideo(false);
    // The operator changes the interval and the video box and closes the dialog with its
    // window button: the page's scan takes both.
    (*dialogs).handler->useDialog([](QDialog *dialog) {
        auto *settings = qobject_cast<CaptureSettingsDialog *>(dialog);
        QVERIFY(settings);
        QCOMPARE(settings->FPSIndex(), 0);
        auto *intervals = dialog->findChild<QComboBox *>(QStringLiteral("FPSComboBox"));
        QTest::keyClick(intervals, Qt::Key_Down);
        QTest::keyClick(intervals, Qt::Key_Down);
        auto *video = dialog->findChild<QCheckBox *>(QStringLiteral("RecordVideoCheck"));
        QTest::mouseClick(video, Qt::LeftButton, {}, QPoint(2, video->height() / 2));
        QVERIFY(dialog->close());
    });
    button(QStringLiteral("EnergyStateSettingsButton"))->click();
    QCOMPARE((*dialogs).handler->dialogs.size(), 1);
    QCOMPARE(s->captureDelayTime(), 3000);
    QVERIFY(s->recordVideo());
    s->setRecordVideo(false);
    s->setCaptureDelayTime(1000);
}

void TestNewExpWidget::offlineEnvironmentPage()
{
    NewExpWidget page(true);
    page.resize(1000, 700);
    page.show();
    page.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    EnvironmentView *view = page.environmentView();
    QVERIFY(view->isVisible());
    QVERIFY(view->plots()->isHidden());
    QVERIFY(!view->viewButton());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("selectGraphsBtn")));
    QVERIFY(view->offlineNotice()->isVisible());
    QVERIFY(view->offlineNotice()->text().contains(
        QStringLiteral("Calculation and visualization not available in offline mode. Conduct Sattrel scan "
                       "offline and log into the Lumetra software to view results.")));
    for (const char *name : { "SattrelImportButton", "EState_OnlyGraphsButton", "EState_CancelButton",
                              "DeviceInfoButton", "Calibration_CancelButton" })
        QVERIFY2(page.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
    QVERIFY(view->grab().save(m_dir.filePath(QStringLiteral("envpage-offline.png"))));
}

void TestNewExpWidget::pageTextsTranslated_data()
{
    // The environment, calibration and device texts are the page's own: one translation each, in
    // the page's context, whichever part of the page shows them. Where the page shows the text as
    // soon as it is built, the object that shows it.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shownBy");
    QTest::newRow("environment wait")
        << QStringLiteral("<b>Please wait. Background evaluation.</b>") << QStringLiteral("EStateWaitLabel");
    QTest::newRow("environment offline notice")
        << QStringLiteral("Calculation and visualization not available in offline mode. Conduct Sattrel scan "
                          "offline and log into the %1 software to view results.")
        << QStringLiteral("EnvironmentOfflineNotice");
    QTest::newRow("environment stop question") << QStringLiteral("Stop experiment ?") << QString();
    QTest::newRow("environment label title") << QStringLiteral("Label") << QString();
    QTest::newRow("environment label prompt") << QStringLiteral("Please enter label") << QString();
    QTest::newRow("environment start label") << QStringLiteral("Start") << QString();
    QTest::newRow("calibration failed") << QStringLiteral("Calibration failed!") << QString();
    QTest::newRow("calibration failed hint") << QStringLiteral(
        "Please check the position of the metal cylinder and both contact ends of the "
        "calibration wire and try again. If this message will appear again - please contact "
        "your dealer.") << QString();
    QTest::newRow("calibration pause")
        << QStringLiteral("Please take out the metal cylinder insert, ventilate the area around the glass "
                          "electrode and put the metal cylinder insert back.")
        << QString();
    QTest::newRow("calibration next cycle")
        << QStringLiteral("Next cycle will start in %n second(s)") << QString();
    QTest::newRow("calibration complete") << QStringLiteral("Calibration complete.") << QString();
    QTest::newRow("device reset") << QStringLiteral("The device has been reset.") << QString();
    QTest::newRow("calibration no image") << QStringLiteral("No image") << QString();
    QTest::newRow("device not found") << QStringLiteral("Unable to find your %1 device!") << QString();
    QTest::newRow("device connect") << QStringLiteral("Please connect the device to your computer now.")
                                    << QString();
    QTest::newRow("fan") << QStringLiteral("Fan") << QStringLiteral("EnergyFanButton");
    QTest::newRow("fan time") << QStringLiteral("Fan (%1)") << QString();
    QTest::newRow("select device") << QStringLiteral("Select device") << QStringLiteral("actionSelectDevice");
    QTest::newRow("environment add label")
        << QStringLiteral("Add label") << QStringLiteral("AddLabelEStateButton");
    QTest::newRow("environment full screen")
        << QStringLiteral("Full screen") << QStringLiteral("EState_OnlyGraphsButton");
    QTest::newRow("environment view") << QStringLiteral("View") << QString();
    QTest::newRow("environment stop before the first sample") << QStringLiteral(
        "Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?")
                                                              << QString();
    QTest::newRow("calibration title") << QStringLiteral("Calibration") << QStringLiteral("label_12");
    QTest::newRow("calibration device info") << QStringLiteral("Device info") << QString();
    QTest::newRow("calibration prompt") << QStringLiteral(
        "Insert the metal cylinder to the lens window of the device and click <b>Start</b>. "
        "Before calibration clean glass surfaces with dry cloth.")
                                        << QStringLiteral("Calibration_InfoLabel");
    QTest::newRow("calibration preview caption")
        << QStringLiteral("Image preview") << QStringLiteral("CalibrationImagePreviewLabel");
}

void TestNewExpWidget::pageTextsTranslated()
{
    QFETCH(QString, source);
    QFETCH(QString, shownBy);
    lumetraInitResources();
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/lang/lumetra_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&russian));
    const auto removeTranslator = qScopeGuard([&russian]() { QCoreApplication::removeTranslator(&russian); });
    const QByteArray text = source.toUtf8();
    const bool plural = source.contains(QLatin1String("%n"));
    const QString translated
        = QCoreApplication::translate("NewExpWidget", text.constData(), nullptr, plural ? 5 : -1);
    QVERIFY2(!translated.isEmpty()
                 && translated != QCoreApplication::translate("", text.constData(), nullptr, plural ? 5 : -1),
             qPrintable(source));
    QVERIFY2(!russian.translate("NewExpWidget", text.constData(), nullptr, plural ? 5 : -1).isEmpty(),
             qPrintable(source));
    if (shownBy.isEmpty())
        return;
    // The offline page, as the operator opens it with Russian chosen: it also shows the offline notice.
    NewExpWidget page(true);
    QObject *shower = page.findChild<QObject *>(shownBy);
    QVERIFY2(shower, qPrintable(shownBy));
    const QString shown = shower->property("text").toString();
    const QString expected
        = translated.contains(QLatin1String("%1")) ? translated.arg(QStringLiteral("Lumetra")) : translated;
    QVERIFY2(shown.contains(expected), qPrintable(shown));
}

namespace {

// Gives every text as its translation context and source, so that a test sees in which context
// the program looked a text up.
class ContextMarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
};

} // namespace

void TestNewExpWidget::pageOwnTexts_data()
{
    // The texts of the environment and calibration pages are the new-scan page's, whichever class
    // builds the page: the object, its property and the source text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("source");
    const struct
    {
        const char *name;
        const char *property;
        const char *source;
    } rows[] = {
        { "NewExpWidget", "windowTitle", "Experiment" },
        { "SattrelImportButton", "text", "Import" },
        { "SattrelImportButton", "toolTip", "Import" },
        { "StartEStateButton", "text", "Start" },
        { "StopEStateButton", "text", "Stop" },
        { "EnergyStateSettingsButton", "text", "Settings..." },
        { "EnergyStateSettingsButton", "toolTip", "Settings..." },
        { "selectGraphsBtn", "text", "View" },
        { "AddLabelEStateButton", "text", "Add label" },
        { "EState_OnlyGraphsButton", "text", "Full screen" },
        { "EState_CancelButton", "text", "Cancel" },
        { "label_12", "text", "Calibration" },
        { "DeviceInfoButton", "toolTip", "Device info" },
        { "Calibration_InfoLabel", "text",
          "Insert the metal cylinder to the lens window of the device and click <b>Start</b>. Before "
          "calibration clean glass surfaces with dry cloth." },
        { "Calibration_StartButton", "text", "Start" },
        { "Calibration_ResetButton", "text", "Reset" },
        { "Calibration_StopButton", "text", "Stop" },
        { "Calibration_CancelButton", "text", "Cancel" },
        { "CalibrationImagePreviewLabel", "text", "Image preview" },
        { "Calibration_WaitLabel", "text", "Please wait..." },
        { "label_25", "text", "Please wait..." },
        { "label", "text", "Add a note" },
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.name, row.property)
            << QString::fromLatin1(row.name) << QByteArray(row.property) << QString::fromUtf8(row.source);
}

void TestNewExpWidget::pageOwnTexts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, source);
    ContextMarkingTranslator marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    const auto removeMarker = qScopeGuard([&marker]() { QCoreApplication::removeTranslator(&marker); });
    NewExpWidget page(false);
    QObject *shower = name == page.objectName() ? &page : page.findChild<QObject *>(name);
    QVERIFY2(shower, qPrintable(name));
    QCOMPARE(shower->property(property.constData()).toString(), QStringLiteral("NewExpWidget|") + source);
}

// The page's question and message boxes, whichever page asks, carry the page's title.
void TestNewExpWidget::messageBoxesTakeThePageTitle()
{
    ContextMarkingTranslator marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    const auto removeMarker = qScopeGuard([&marker]() { QCoreApplication::removeTranslator(&marker); });
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget page(false);
    QCOMPARE(page.windowTitle(), QStringLiteral("NewExpWidget|Experiment"));
    page.environmentView()->askToStopRecording(); // answered No
    QVERIFY(QMetaObject::invokeMethod(page.calibrationPage(), "completeCalibration", Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(page.calibrationPage(), "completeReset"));
    QVERIFY(QMetaObject::invokeMethod(&page, "endCalculate", Q_ARG(bool, true)));
    QStringList texts;
    for (const MessageRequest &request : (*dialogs)->messageRequests) {
        texts << request.text;
        QCOMPARE(request.title, page.windowTitle());
    }
    QCOMPARE(texts.size(), 4);
    QVERIFY2(texts.at(1).endsWith(QLatin1String("Calibration complete.")), qPrintable(texts.join('\n')));
}

void TestNewExpWidget::environmentPlotChoiceIsKept()
{
    // The plots chosen under "View" are kept in the settings when the page goes, for the next one.
    const auto choose = [](NewExpWidget &page, bool energy) {
        for (QAction *action : page.environmentView()->viewButton()->menu()->actions())
            if (action->data().toInt() == 2 && action->isChecked() != energy)
                action->trigger();
    };
    choose(*m_page, true);
    QVERIFY(!m_page->environmentView()->plots()->plotInfo(2).plot->isHidden());
    m_page.reset();
    auto page = std::make_unique<NewExpWidget>(false);
    QVERIFY(!page->environmentView()->plots()->plotInfo(2).plot->isHidden());
    QVERIFY(page->environmentView()->plots()->plotInfo(3).plot->isHidden());
    choose(*page, false);
    page.reset();
    page = std::make_unique<NewExpWidget>(false);
    QVERIFY(page->environmentView()->plots()->plotInfo(2).plot->isHidden());
}

// The page's own display choices (whole pixels, five graduations, seconds) give way to the plot
// settings it loads: the stored ones, else the settings' defaults.
void TestNewExpWidget::environmentPlotsTakeTheirSettings()
{
    m_page.reset(); // stores its plots' settings
    AppConfig *config = AppConfig::instance();
    config->remove(EnvironmentView::PlotSettingsGroup);
    auto page = std::make_unique<NewExpWidget>(false);
    MultiPlotWidget *plots = page->environmentView()->plots();
    QCOMPARE(plots->getPrecission(), 2);
    QCOMPARE(plots->getGraduation(), 10);
    QVERIFY(!plots->getShowSeconds());
    page.reset();

    config->setValue(EnvironmentView::PlotSettingsGroup + QStringLiteral("/Precission"), 1);
    config->setValue(EnvironmentView::PlotSettingsGroup + QStringLiteral("/Graduation"), 7);
    config->setValue(EnvironmentView::PlotSettingsGroup + QStringLiteral("/ShowSeconds"), true);
    page = std::make_unique<NewExpWidget>(false);
    plots = page->environmentView()->plots();
    QCOMPARE(plots->getPrecission(), 1);
    QCOMPARE(plots->getGraduation(), 7);
    QVERIFY(plots->getShowSeconds());
    page.reset();
    config->remove(EnvironmentView::PlotSettingsGroup);
}

void TestNewExpWidget::form_data()
{
    // The page's frame, top to bottom: the object, its class, its text as the form gives it, and
    // its place in the page's column (-1: in the note below the pages).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::newRow("error") << "ErrorLabel"
                           << "InformationLabel"
                           << "Error TextLabel" << 0;
    QTest::newRow("calibration warning")
        << "WarningCalibrationLabel"
        << "InformationLabel"
        << "Calibration data doesn't exist or is obsolete. Please proceed to calibration." << 1;
    QTest::newRow("pages") << "stackedWidget"
                           << "QStackedWidget" << QString() << 2;
    QTest::newRow("note") << "ExpcommentWidget"
                          << "QWidget" << QString() << 3;
    QTest::newRow("note caption") << "label"
                                  << "QLabel"
                                  << "Add a note" << -1;
    QTest::newRow("note text") << "CommentsTextEdit"
                               << "QPlainTextEdit" << QString() << -1;
}

// The page is the generated form "NewExpWidget" with its pages in the stack.
void TestNewExpWidget::form()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(int, row);

    QWidget host;
    Ui_NewExpWidget ui;
    ui.setupUi(&host);
    QCOMPARE(host.objectName(), QStringLiteral("NewExpWidget"));
    QCOMPARE(host.windowTitle(), QStringLiteral("Experiment"));
    auto *column = qobject_cast<QVBoxLayout *>(host.layout());
    QVERIFY(column);
    QCOMPARE(column->spacing(), 0);
    QCOMPARE(column->count(), 4);
    auto *widget = host.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    if (!text.isEmpty())
        QCOMPARE(widget->property("text").toString(), text);
    if (row >= 0)
        QCOMPARE(column->indexOf(widget), row);
    else
        QCOMPARE(widget->parentWidget(), ui.ExpcommentWidget);
    QCOMPARE(ui.ErrorLabel->openExternalLinks(), true);
    QCOMPARE(ui.WarningCalibrationLabel->textFormat(), Qt::RichText);
    QCOMPARE(ui.ExpcommentWidget->maximumHeight(), 100);
    QCOMPARE(ui.CommentsTextEdit->maximumHeight(), 70);
    QCOMPARE(ui.label->property("class").toString(), QStringLiteral("subtitle"));
    QCOMPARE(ui.stackedWidget->count(), 5);

    // The page holds that form: the same object, in the same place, and the stack gets the pages.
    NewExpWidget &page = *m_page;
    Ui_NewExpWidget *form = page.form();
    QVERIFY(form);
    auto *shown = page.findChild<QWidget *>(name);
    QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), className);
    if (row >= 0)
        QCOMPARE(page.layout()->indexOf(shown), row);
    else
        QCOMPARE(shown->parentWidget(), form->ExpcommentWidget);
    QStringList pages;
    for (int i = 0; i < form->stackedWidget->count(); ++i)
        pages << form->stackedWidget->widget(i)->objectName();
    QCOMPARE(
        pages,
        QStringList({ "EnergyStatePage", "EnergyPage", "ParamsPage", "OneFingerPage", "CalibrationPage" }));
    QCOMPARE(form->stackedWidget->currentWidget()->objectName(), QStringLiteral("EnergyPage"));
    QVERIFY(form->ErrorLabel->isHidden());
    QVERIFY(form->ExpcommentWidget->isHidden());
    QVERIFY(form->WarningCalibrationLabel->text().endsWith(QLatin1String(" <a href=\"#\">Calibrate</a>.")));
}

void TestNewExpWidget::formPages_data()
{
    // The controls of the stack's pages in the form: the object, its class, its text (or, where
    // it has no text of its own, its tool tip), its style class, its keyboard focus (-1: the
    // class's own) and the page it sits on.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("styleClass");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("page");
    const int none = Qt::NoFocus;
    const int strong = Qt::StrongFocus;
    const int tab = Qt::TabFocus;
    const struct
    {
        const char *name;
        const char *className;
        const char *text;
        const char *toolTip;
        const char *styleClass;
        int focus;
        const char *page;
    } rows[] = {
        // The environment recording.
        { "SattrelLabel", "QLabel", "", "", "largetitle", -1, "EnergyStatePage" },
        { "EnvironmentUserNameLabel", "QLabel", "", "", "title", -1, "EnergyStatePage" },
        { "SattrelImportButton", "QToolButton", "Import", "Import", "", none, "EnergyStatePage" },
        { "StartEStateButton", "QToolButton", "Start", "", "btn-success btn_big", strong, "EnergyStatePage" },
        { "StopEStateButton", "QToolButton", "Stop", "", "btn-warning btn_big", none, "EnergyStatePage" },
        { "EnergyStateSettingsButton", "QToolButton", "Settings...", "Settings...", "btn_big", none,
          "EnergyStatePage" },
        { "AddLabelEStateButton", "QToolButton", "Add label", "", "btn-primary btn_big", none,
          "EnergyStatePage" },
        { "EState_OnlyGraphsButton", "QToolButton", "Full screen", "", "btn_big", none, "EnergyStatePage" },
        { "EState_CancelButton", "QToolButton", "Cancel", "", "btn-danger btn_big", none, "EnergyStatePage" },
        { "EStateWaitLabel", "QLabel", "<b>Please wait. Background evaluation.</b>", "", "", -1,
          "EnergyStatePage" },
        { "ViewEStateTimerLabel", "QLabel", "<font size=\"+3\" color=\"red\">00:00:00</font>", "", "", -1,
          "EnergyStatePage" },
        // The full scan.
        { "EnergyLabel", "QLabel", "", "", "largetitle", -1, "EnergyPage" },
        { "FullScanUserNameLabel", "QLabel", "", "", "title", -1, "EnergyPage" },
        { "EnergyFanButton", "QToolButton", "Fan", "", "", tab, "EnergyPage" },
        { "EnergyImportButton", "QToolButton", "Import", "Import", "", none, "EnergyPage" },
        { "Energy_InfoLabel", "QLabel",
          "Apply your <b>right thumb (1R)</b> finger to the electrode.<br /><br />After that press "
          "<b>SCAN</b> "
          "button.",
          "", "", -1, "EnergyPage" },
        { "EnergyErrorFingersLabel", "QLabel", "TextLabel", "", "text-danger", -1, "EnergyPage" },
        { "Energy_GetDataButton", "QToolButton", "Scan", "", "btn-success btn_big", strong, "EnergyPage" },
        { "Energy_WaitPanel", "QWidget", "", "", "", -1, "EnergyPage" },
        { "Energy_WaitProgress", "ProgressIndicator", "", "", "", -1, "EnergyPage" },
        { "Energy_WaitLabel", "QLabel", "Please wait...", "", "", -1, "EnergyPage" },
        { "Energy_AutoCleanCheck", "QCheckBox", "Auto clean", "", "", none, "EnergyPage" },
        { "Energy_CleanButton", "QToolButton", "Clean", "", "btn_big", none, "EnergyPage" },
        { "Energy_EllipseUpButton", "QToolButton", "Ellipse up", "Ellipse up", "btn_big", none,
          "EnergyPage" },
        { "Energy_NextButton", "QToolButton", "Analyze", "", "btn-info btn_big", none, "EnergyPage" },
        { "EnergyResetButton", "QToolButton", "Stop", "", "btn-warning btn_big", none, "EnergyPage" },
        { "Energy_CancelButton", "QToolButton", "Cancel", "", "btn-danger btn_big", none, "EnergyPage" },
        // The stress scan.
        { "StressTestLabel", "QLabel", "", "", "largetitle", -1, "ParamsPage" },
        { "StressTestScanUserNameLabel", "QLabel", "", "", "title", -1, "ParamsPage" },
        { "ParamsFanButton", "QToolButton", "Fan", "", "", tab, "ParamsPage" },
        { "ParamsImportButton", "QToolButton", "Import", "Import", "", none, "ParamsPage" },
        { "Params_InfoLabel", "QLabel",
          "Place your <b>right thumb</b> on the device lens and either press the spacebar or click on "
          "<b>Scan</b>.",
          "", "", -1, "ParamsPage" },
        { "ParamsErrorFingersLabel", "QLabel", "TextLabel", "", "text-danger", -1, "ParamsPage" },
        { "Params_GetDataButton", "QToolButton", "Scan", "", "btn-success btn_big", strong, "ParamsPage" },
        { "Params_WaitLabel", "QLabel", "Please wait...", "", "", -1, "ParamsPage" },
        { "Params_AutoCleanCheck", "QCheckBox", "Auto clean", "", "", none, "ParamsPage" },
        { "Params_CleanButton", "QToolButton", "Clean", "", "btn_big", none, "ParamsPage" },
        { "Params_EllipseUpButton", "QToolButton", "Ellipse up", "Ellipse up", "btn_big", none,
          "ParamsPage" },
        { "Params_NextButton", "QToolButton", "Analyze", "", "btn-info btn_big", none, "ParamsPage" },
        { "Params_ResetButton", "QToolButton", "Stop", "", "btn-warning btn_big", none, "ParamsPage" },
        { "Params_CancelButton", "QToolButton", "Cancel", "", "btn-danger btn_big", none, "ParamsPage" },
        // The one-image scan.
        { "OneFingerLabel", "QLabel", "", "", "largetitle", -1, "OneFingerPage" },
        { "OneFingerUserNameLabel", "QLabel", "", "", "title", -1, "OneFingerPage" },
        { "OneFingerFanButton", "QToolButton", "Fan", "", "", tab, "OneFingerPage" },
        { "OneFingerImportButton", "QToolButton", "Import", "Import", "", none, "OneFingerPage" },
        { "OneFingerSelectFingerWidget", "QWidget", "", "", "", -1, "OneFingerPage" },
        { "OneFingerInfo1Label", "QLabel", "Please select finger to scan", "", "", -1, "OneFingerPage" },
        { "OneFingerSelectFingerCombo", "QComboBox", "", "", "", -1, "OneFingerPage" },
        { "OneFinger_InfoLabel", "QLabel", "", "", "", -1, "OneFingerPage" },
        { "OneFinger_GetDataButton", "QToolButton", "Scan", "", "btn-success btn_big", strong,
          "OneFingerPage" },
        { "OneFinger_ScanSerieButton", "QToolButton", "Scan serie", "", "btn-success btn_big", none,
          "OneFingerPage" },
        { "OneFinger_StopSerieButton", "QToolButton", "Stop", "", "btn-warning btn_big", none,
          "OneFingerPage" },
        { "OneFinger_SeriePanel", "QWidget", "", "", "", -1, "OneFingerPage" },
        { "label_2", "QLabel", "Images", "", "", -1, "OneFingerPage" },
        { "OneFinger_ImageNumLabel", "QLabel", "1/", "", "", -1, "OneFingerPage" },
        { "OneFinger_NumImagesEdit", "QSpinBox", "", "", "", -1, "OneFingerPage" },
        { "label_3", "QLabel", "Interval", "", "", -1, "OneFingerPage" },
        { "OneFinger_IntervalEdit", "QDoubleSpinBox", "", "", "", -1, "OneFingerPage" },
        { "OneFinger_WaitProgress", "ProgressIndicator", "", "", "", -1, "OneFingerPage" },
        { "OneFinger_WaitLabel", "QLabel", "Please wait...", "", "", -1, "OneFingerPage" },
        { "OneFinger_AutoCleanCheck", "QCheckBox", "Auto clean", "", "", none, "OneFingerPage" },
        { "OneFinger_CleanButton", "QToolButton", "Clean", "", "btn_big", none, "OneFingerPage" },
        { "OneFinger_NextButton", "QToolButton", "Analyze", "", "btn-info btn_big", none, "OneFingerPage" },
        { "OneFingerSettingsButton", "QToolButton", "Settings...", "Settings...", "btn_big", none,
          "OneFingerPage" },
        { "OneFinger_ResetButton", "QToolButton", "Reset", "", "btn-warning btn_big", none, "OneFingerPage" },
        { "OneFinger_CancelButton", "QToolButton", "Cancel", "", "btn-danger btn_big", none,
          "OneFingerPage" },
        { "OneFingerSelectSectorCombo", "QComboBox", "", "", "", -1, "OneFingerPage" },
        // The calibration.
        { "label_12", "QLabel", "Calibration", "", "largetitle", -1, "CalibrationPage" },
        { "DeviceInfoButton", "QToolButton", "...", "Device info", "", none, "CalibrationPage" },
        { "Calibration_InfoLabel", "QLabel",
          "Insert the metal cylinder to the lens window of the device and click <b>Start</b>. Before "
          "calibration clean glass surfaces with dry cloth.",
          "", "", -1, "CalibrationPage" },
        { "Calibration_StartButton", "QToolButton", "Start", "", "btn-success btn_big", strong,
          "CalibrationPage" },
        { "Calibration_ResetButton", "QToolButton", "Reset", "", "btn-warning btn_big", none,
          "CalibrationPage" },
        { "Calibration_StopButton", "QToolButton", "Stop", "", "btn-warning btn_big", none,
          "CalibrationPage" },
        { "Calibration_CancelButton", "QToolButton", "Cancel", "", "btn-danger btn_big", none,
          "CalibrationPage" },
        { "CalibrationImagePreviewLabel", "QLabel", "Image preview", "", "largetitle", -1,
          "CalibrationPage" },
        { "CalibrationProgressWidget", "QWidget", "", "", "", -1, "CalibrationPage" },
        { "Calibration_WaitLabel", "QLabel", "Please wait...", "", "", -1, "CalibrationPage" },
        { "CalibrationProgressBar", "QProgressBar", "", "", "", -1, "CalibrationPage" },
        { "Calibration_WaitPanel", "QWidget", "", "", "", -1, "CalibrationPage" },
        { "Calibration_WaitProgress", "ProgressIndicator", "", "", "", -1, "CalibrationPage" },
        { "label_25", "QLabel", "Please wait...", "", "", -1, "CalibrationPage" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.className)
                                << QString::fromLatin1(row.text) << QString::fromLatin1(row.toolTip)
                                << QString::fromLatin1(row.styleClass) << row.focus
                                << QString::fromLatin1(row.page);
}

// The pages of the stack are the form's, in the order of the scan kinds, each with its controls;
// the pages add only what they make themselves (grids, plots, the calibration panel).
void TestNewExpWidget::formPages()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, styleClass);
    QFETCH(int, focus);
    QFETCH(QString, page);

    QWidget host;
    Ui_NewExpWidget ui;
    ui.setupUi(&host);
    QStringList pages;
    QStringList pageClasses;
    for (int i = 0; i < ui.stackedWidget->count(); ++i) {
        pages << ui.stackedWidget->widget(i)->objectName();
        pageClasses << QString::fromLatin1(ui.stackedWidget->widget(i)->metaObject()->className());
    }
    QCOMPARE(
        pages,
        QStringList({ "EnergyStatePage", "EnergyPage", "ParamsPage", "OneFingerPage", "CalibrationPage" }));
    QCOMPARE(pageClasses,
             QStringList({ "EnvironmentView", "FingerScanPage", "FingerScanPage", "OneImagePage",
                           "CalibrationPage" }));

    const QList<QWidget *> found = host.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QWidget *on = widget;
    while (on && on->parentWidget() != ui.stackedWidget)
        on = on->parentWidget();
    QVERIFY(on);
    QCOMPARE(on->objectName(), page);
    if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->toolTip(), toolTip);
    QCOMPARE(widget->property("class").toString(), styleClass);
    if (focus >= 0)
        QCOMPARE(int(widget->focusPolicy()), focus);
    // Only the prompts and the finger errors wrap.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->wordWrap(),
                 name.endsWith(QLatin1String("_InfoLabel"))
                     || name.endsWith(QLatin1String("ErrorFingersLabel")));

    // Buttons by role.
    if (name.endsWith(QLatin1String("FanButton"))) {
        auto *fan = qobject_cast<QToolButton *>(widget);
        QVERIFY(fan->isCheckable());
        QCOMPARE(fan->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(!fan->icon().isNull());
    }
    if (name.endsWith(QLatin1String("EllipseUpButton"))) {
        QCOMPARE(widget->minimumSize(), QSize(32, 32));
        QCOMPARE(widget->maximumSize(), QSize(32, 32));
        QCOMPARE(widget->styleSheet(), QStringLiteral("padding: 0"));
    }
    if (name.endsWith(QLatin1String("ImportButton")) || name == QLatin1String("DeviceInfoButton"))
        QVERIFY(!qobject_cast<QToolButton *>(widget)->icon().isNull());
    if (name == QLatin1String("OneFinger_NumImagesEdit")) {
        auto *count = qobject_cast<QSpinBox *>(widget);
        QCOMPARE(count->minimum(), 1);
        QCOMPARE(count->maximum(), 1000);
        QCOMPARE(count->value(), 1);
    }
    if (name == QLatin1String("OneFinger_IntervalEdit")) {
        auto *interval = qobject_cast<QDoubleSpinBox *>(widget);
        QCOMPARE(interval->minimum(), 0.1);
        QCOMPARE(interval->maximum(), 100.0);
        QCOMPARE(interval->value(), 5.0);
        QCOMPARE(interval->suffix(), QStringLiteral(" seconds"));
    }
    if (name == QLatin1String("CalibrationProgressBar")) {
        auto *bar = qobject_cast<QProgressBar *>(widget);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->format(), QStringLiteral("%p%"));
        QVERIFY(!bar->isTextVisible());
    }
    if (name == QLatin1String("Energy_WaitProgress") || name == QLatin1String("OneFinger_WaitProgress"))
        QCOMPARE(widget->minimumWidth(), 24);

    // The page holds that same control, once: no page makes another of that name.
    QCOMPARE(m_page->findChildren<QWidget *>(name).size(), 1);
    QCOMPARE(QString::fromLatin1(m_page->findChild<QWidget *>(name)->metaObject()->className()), className);
}

void TestNewExpWidget::formHandlers_data()
{
    QTest::addColumn<bool>("offline");
    QTest::newRow("online") << false;
    QTest::newRow("offline") << true;
}

// The handlers of the pages' buttons are the page's private slots, connected by the buttons' names
// and by nothing else, online and offline (where some of the buttons are hidden). They are read
// from the page's meta-object; these are the ones the page must have.
void TestNewExpWidget::formHandlers()
{
    QFETCH(bool, offline);
    m_page.reset();
    ByNameWarnings warnings;
    NewExpWidget page(offline);
    // Every handler found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    const QString faults = byNameHandlerFaults(
        &page,
        { "on_StartEStateButton_clicked()", "on_StopEStateButton_clicked()",
          "on_AddLabelEStateButton_clicked()", "on_EnergyStateSettingsButton_clicked()",
          "on_EState_OnlyGraphsButton_clicked()", "on_OneFinger_ScanSerieButton_clicked()",
          "on_OneFingerSelectFingerCombo_currentIndexChanged(int)", "on_EnergyFanButton_clicked()",
          "on_ParamsFanButton_clicked()", "on_OneFingerFanButton_clicked()", "on_DeviceInfoButton_clicked()",
          "on_actionSelectDevice_triggered()" });
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestNewExpWidget::namedSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    static const char *const names[] = {
        // The scan controller's signals.
        "deviceConnected()",
        "isError()",
        "isErrorFingers()",
        "canScan()",
        "canStop()",
        "canReset()",
        "canAnalyze()",
        "needToCalibrate()",
        "prepare()",
        "scanning()",
        "serieChanged()",
        "serieCounterChanged()",
        "waiting()",
        "waitSeconds()",
        "onPreview()",
        "currentFingerChanged()",
        "startUploadFinger(int)",
        "endUploadFinger(int,bool)",
        "panelStateChanged(int,Scanner::FingerCheckState)",
        "beginCalculate()",
        "endCalculate(bool)",
        "recordingKeptAfterReset(QString)",
        "beginRecalcFingers()",
        "endRecalcFingers(bool)",
        "imageReceived(int)",
        "autoCleanChanged()",
        "autoCleanEnabledChanged()",
        "cleanImagesEnabledChanged()",
        // The grids' panels, the Cancel buttons and the sector box.
        "setCurrentFinger(FingerType::Type)",
        "onEditFingerClicked(FingerType::Type)",
        "onRemoveFingerClicked(FingerType::Type)",
        "onCancelButtonClicked()",
        "oneFingerStatComboSelected(int)",
        // The device controls.
        "updateFanButtons()",
        "scanSpecificFinger()",
    };
    for (const char *slot : names)
        QTest::addRow("%s", slot) << QByteArray(slot);
}

// What the page follows and handles, it follows in private slots of these names (the behaviour
// behind them is what the other tests drive).
void TestNewExpWidget::namedSlots()
{
    QFETCH(QByteArray, slot);
    const QMetaObject &meta = NewExpWidget::staticMetaObject;
    const int index = meta.indexOfSlot(QMetaObject::normalizedSignature(slot.constData()).constData());
    QVERIFY2(index >= 0, slot.constData());
    QCOMPARE(meta.method(index).access(), QMetaMethod::Private);
}

namespace {

// What one click (or a key) does, counted so that a handler run twice shows.
enum class ClickEffect
{
    Dialog, // a dialog opened
    Message, // a message box asked
    Ended, // the page's scan ended (expEnded)
    Prepared, // the scan controller prepared a new scan
    // Only reached: a second run would change nothing one could count.
    GraphsWindow, // the full-screen graphs are open
    SerieStarted, // the device runs a series
};

} // namespace

void TestNewExpWidget::buttonsReachTheirHandlersOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("recording"); // an environment recording runs, past its waiting time
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("effect");
    const int env = ExperimentTypes::ENVIRONMENT_SCAN;
    const int one = ExperimentTypes::ONEFINGER_SCAN;
    const struct
    {
        int kind;
        bool recording;
        const char *name;
        ClickEffect effect;
    } rows[] = {
        { env, false, "StartEStateButton", ClickEffect::Prepared },
        { env, true, "StopEStateButton", ClickEffect::Message },
        { env, true, "AddLabelEStateButton", ClickEffect::Dialog },
        { env, false, "EnergyStateSettingsButton", ClickEffect::Dialog },
        { env, true, "EState_OnlyGraphsButton", ClickEffect::GraphsWindow },
        { env, false, "EState_CancelButton", ClickEffect::Ended },
        { ExperimentTypes::FULL_SCAN, false, "Energy_CancelButton", ClickEffect::Ended },
        { ExperimentTypes::STRESSTEST_SCAN, false, "Params_CancelButton", ClickEffect::Ended },
        { one, false, "OneFinger_CancelButton", ClickEffect::Ended },
        { one, false, "OneFingerSettingsButton", ClickEffect::Dialog },
        { one, false, "OneFinger_ScanSerieButton", ClickEffect::SerieStarted },
        { ExperimentTypes::CALIBRATION_SCAN, false, "Calibration_CancelButton", ClickEffect::Ended },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.kind << row.recording << QString::fromLatin1(row.name)
                                << int(row.effect);
}

// A click on each button with a handler runs that handler once: no page connects the button
// beside the handler the new-scan page has for it.
void TestNewExpWidget::buttonsReachTheirHandlersOnce()
{
    QFETCH(int, kind);
    QFETCH(bool, recording);
    QFETCH(QString, name);
    QFETCH(int, effect);
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    if (recording) {
        s->setCaptureDelayTime(200);
        s->captureTimes()->setNumSkipTime(0);
        button(QStringLiteral("StartEStateButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!s->isWaiting() && page.environmentView()->addLabelButton()->isEnabled(),
                                 30000);
    }
    // A series long enough to be still running when it is looked at.
    page.findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit"))->setValue(100);
    QToolButton *clicked = button(name);
    QVERIFY(clicked);
    QVERIFY(clicked->isVisible());
    QVERIFY(clicked->isEnabled());
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    QSignalSpy prepared(s, &Scanner::prepare);
    QTest::mouseClick(clicked, Qt::LeftButton);

    int count = 0;
    switch (ClickEffect(effect)) {
    case ClickEffect::Dialog:
        count = (*dialogs)->dialogs.size();
        break;
    case ClickEffect::Message:
        count = (*dialogs)->messageRequests.size();
        break;
    case ClickEffect::Ended:
        count = ended.count();
        break;
    case ClickEffect::Prepared:
        count = prepared.count();
        break;
    case ClickEffect::GraphsWindow: {
        GraphsForm *graphs = page.environmentView()->graphsForm();
        QVERIFY(graphs);
        count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += qobject_cast<GraphsForm *>(window) && window->isVisible();
        graphs->close();
        break;
    }
    case ClickEffect::SerieStarted:
        QTRY_VERIFY_WITH_TIMEOUT(m_rig.device->isSerie(), 30000);
        count = 1;
        break;
    }
    QCOMPARE(count, 1);
}

void TestNewExpWidget::namesShownAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
}

// The kinds' names are the account's options and the names the cards': shown as they are.
void TestNewExpWidget::namesShownAsText()
{
    QFETCH(QString, text);
    QJsonObject names;
    for (const char *option : { "full_scan_name", "stress_test_name", "one_finger_name", "environment_name" })
        names.insert(QLatin1String(option), text);
    UserData::instance()->load(QJsonObject { { "functions", QJsonObject { { "scan", names } } } });
    NewExpWidget page(false);
    page.setScanNames(text);
    for (const char *name :
         { "SattrelLabel", "EnergyLabel", "StressTestLabel", "OneFingerLabel", "EnvironmentUserNameLabel",
           "FullScanUserNameLabel", "StressTestScanUserNameLabel", "OneFingerUserNameLabel" }) {
        auto *label = page.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        QTextDocument shown;
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            shown.setHtml(label->text());
        else
            shown.setPlainText(label->text());
        QCOMPARE(shown.toPlainText(), text);
    }
}

QTEST_MAIN(TestNewExpWidget)
#include "tst_newexpwidget.moc"
