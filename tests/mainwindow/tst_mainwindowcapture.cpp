// Capture flows as a new user meets them in the program's main window, on the device emulator with
// the account on the stand-in server: a calibration that ends and says how, a one-image scan
// across an upload the server never answered, what Analyze still needs, leaving a scan with
// captures, an environment recording stopped before its first sample, captures while the server
// does not answer, and the window that cannot be left while a scan runs.

#include "appconfig.h"
#include "appfolders.h"
#include "calibrationpage.h"
#include "calibrator.h"
#include "capturetimes.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "devicelink.h"
#include "deviceservices.h"
#include "devicewindowstart.h"
#include "environmentview.h"
#include "experimentpropertyitem.h"
#include "experimentpropertymodel.h"
#include "faultinjector.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "jsontableview.h"
#include "jsontablewidget.h"
#include "mainwindow.h"
#include "mainwindowadapters.h"
#include "newexpwidget.h"
#include "offlinefingercache.h"
#include "overlaywidget.h"
#include "qplotmultipointsarray.h"
#include "scanner.h"
#include "scannode.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "serviceregistry.h"
#include "trackerwidget.h"
#include "ui_mainwindow.h"
#include "vorxhardwareemulator.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

class TestMainWindowCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void calibrationWithTheEmulator();
    void calibrationStoppedByTheUser();
    void oneImageScanAcrossAFailedUpload();
    void oneImageAnalyzeWaitsForItsImages();
    void cancelDiscardsCapturesAtOnce();
    void environmentStoppedBeforeItsFirstSample();
    void capturesWhileTheServerIsGone();
    void leavingRefusedWhileAScanRuns();
    void trackerShowsTheCardsScansAsStored_data();
    void trackerShowsTheCardsScansAsStored();

private:
    NewExpWidget *openCalibrationPage();
    NewExpWidget *openScanPage(QAction *action, ExperimentTypes::Type kind);
    bool selectCard();
    // One click on the one-image page's Scan button, until its upload has ended.
    bool captureOneImage(NewExpWidget *page);
    QList<int> serverSlots(int expId);
    QList<int> panelKeys(NewExpWidget *page) const;
    QString errorBanner(NewExpWidget *page) const;
    // A click on the button of a page or scan action in the window's tool bar.
    bool clickToolBar(QAction *action);
    // A full scan on the page: ten captures, then Analyze, until the page has ended the scan.
    int fullScan(NewExpWidget *page);
    // With LUMETRA_TEST_SHOTS naming a folder, the window's picture goes there for a look.
    void shot(const QString &name) const;
    FaultInjector &faults() { return m_server.server().core().faults(); }

    ServerFixture m_server;
    qint64 m_cardId = 0;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestMainWindowCapture::initTestCase()
{
    devicewindowstart::startProgram(m_server);
    if (QTest::currentTestFailed())
        return;
    // The device chosen on this computer (in the program's settings, which the link made the
    // device layer's): the emulator.
    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QStringLiteral("Emulator"));
    devicewindowstart::logInAsAlice();
    if (QTest::currentTestFailed())
        return;
    m_cardId = m_server.addCard(QStringLiteral("Capture Person"), 1, QStringLiteral("1979-03-04"));
    QVERIFY(m_cardId > 0);
}

void TestMainWindowCapture::cleanupTestCase()
{
    DeviceLink::uninstall();
}

void TestMainWindowCapture::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    faults().clear();
    MainWindowPages pages = MainWindow::defaultPages();
    DeviceController::setTransportFactory(
        [] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
    m_window = std::make_unique<MainWindow>(nullptr, pages);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindowCapture::cleanup()
{
    faults().clear();
    if (auto *page = m_window->getExperimentWidget()) {
        // Whatever a failed case left running ends before the window goes.
        page->scanner()->stopSerie();
        page->calibrator()->stop();
    }
    m_window.reset();
    // The device is kept to the program's end; each function starts with its own.
    ServiceRegistry::releaseRange(ServiceRegistry::DeviceController, ServiceRegistry::DeviceController + 1);
    m_dialogs.reset();
}

NewExpWidget *TestMainWindowCapture::openCalibrationPage()
{
    m_window->form()->actionCalibration->trigger();
    auto *page = m_window->getExperimentWidget();
    if (!page || m_window->currentPage() != int(MainWindow::NewExpPage))
        return nullptr;
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    return stack->currentWidget() == page->calibrationPage() ? page : nullptr;
}

bool TestMainWindowCapture::selectCard()
{
    CardListWidget *cards = m_window->cardList();
    if (!QTest::qWaitFor(
            [cards] { return !cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0; }, 30000))
        return false;
    cards->findCard(int(m_cardId));
    return QTest::qWaitFor(
        [this, cards] {
            const int row = cards->cardsTable->currentRow();
            return row >= 0 && cards->cardsModel->getIdByRow(row) == m_cardId;
        },
        30000);
}

NewExpWidget *TestMainWindowCapture::openScanPage(QAction *action, ExperimentTypes::Type kind)
{
    if (!selectCard())
        return nullptr;
    action->trigger();
    auto *page = m_window->getExperimentWidget();
    if (!page || m_window->currentPage() != int(MainWindow::NewExpPage)
        || page->scanner()->currentMode() != kind || page->scanner()->cardId() != m_cardId)
        return nullptr;
    if (!QTest::qWaitFor([page] { return page->scanner()->connected() && page->scanner()->canScan(); },
                         30000))
        return nullptr;
    return page;
}

bool TestMainWindowCapture::captureOneImage(NewExpWidget *page)
{
    auto *scan = page->findChild<QToolButton *>(QStringLiteral("OneFinger_GetDataButton"));
    if (!QTest::qWaitFor([scan] { return scan->isEnabled(); }, 30000))
        return false;
    QSignalSpy uploaded(page->scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(scan, Qt::LeftButton);
    return QTest::qWaitFor([&uploaded] { return !uploaded.isEmpty(); }, 60000)
        && QTest::qWaitFor([page] { return !page->scanner()->scanning(); }, 30000);
}

QList<int> TestMainWindowCapture::serverSlots(int expId)
{
    QList<int> stored;
    ServerDatabase &db = m_server.server().core().db();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare("SELECT slot FROM images WHERE scan = ? ORDER BY slot");
    st->bind(1, expId);
    while (st->next())
        stored.append(int(st->integer(0)));
    return stored;
}

QList<int> TestMainWindowCapture::panelKeys(NewExpWidget *page) const
{
    QList<int> keys;
    for (FingerPanel *panel : page->oneImageGrid()->getPanels())
        keys.append(page->oneImageGrid()->indexOf(panel));
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString TestMainWindowCapture::errorBanner(NewExpWidget *page) const
{
    auto *label = page->findChild<QLabel *>(QStringLiteral("ErrorLabel"));
    return label && label->isVisible() ? label->text() : QString();
}

bool TestMainWindowCapture::clickToolBar(QAction *action)
{
    QWidget *button = m_window->form()->toolBar->widgetForAction(action);
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

int TestMainWindowCapture::fullScan(NewExpWidget *page)
{
    Scanner *scanner = page->scanner();
    auto *scan = page->findChild<QToolButton *>(QStringLiteral("Energy_GetDataButton"));
    auto *analyze = page->findChild<QToolButton *>(QStringLiteral("Energy_NextButton"));
    if (!scan || !analyze)
        return -1;
    for (int finger = 0; finger < 10; ++finger) {
        if (!QTest::qWaitFor([scan] { return scan->isEnabled(); }, 30000))
            return -1;
        QSignalSpy received(scanner, &Scanner::endUploadFinger);
        QTest::mouseClick(scan, Qt::LeftButton);
        if (!QTest::qWaitFor([&received] { return !received.isEmpty(); }, 60000)
            || page->tenFingersGrid()->getPanel(finger)->isEmptyImage())
            return -1;
    }
    if (!QTest::qWaitFor([scanner, analyze] { return scanner->canAnalyze() && analyze->isEnabled(); }, 30000))
        return -1;
    QSignalSpy ended(page, &NewExpWidget::expEnded);
    QTest::mouseClick(analyze, Qt::LeftButton);
    if (!QTest::qWaitFor([&ended] { return !ended.isEmpty(); }, 120000) || !ended.first().at(0).toBool())
        return -1;
    return scanner->expId();
}

void TestMainWindowCapture::shot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!folder.isEmpty())
        m_window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The emulator has no power or black level to correct: the calibration ends after its first check
// as a device whose power can move no further, and the scan pages still ask for a calibration.
void TestMainWindowCapture::calibrationWithTheEmulator()
{
    NewExpWidget *page = openCalibrationPage();
    QVERIFY(page);
    CalibrationPage *calibration = page->calibrationPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected() && calibration->startButton()->isEnabled(), 30000);
    const QString chip = page->scanner()->device()->chipId();
    QCOMPARE(chip, VorxHardwareEmulator::chipIdentifier);

    QSignalSpy ended(page, &NewExpWidget::expEnded);
    connect(page->calibrator(), &Calibrator::uploadCalibration, this,
            [this] { shot(QStringLiteral("calibration-uploading")); });
    connect(page->calibrator(), &Calibrator::complete, this,
            [this] { shot(QStringLiteral("calibration-complete")); });
    QTest::mouseClick(calibration->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->calibrator()->working(), 30000);
    // The emulator has no power to correct: the first correction it does not take ends the run
    // as a power that can move no further, with the cable text on the page and no box.
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(!page->calibrator()->working());
    QVERIFY(calibration->failedPanel()->isVisible());
    QStringList texts;
    for (const QLabel *label : calibration->failedPanel()->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY2(texts.join(QLatin1Char('|'))
                 .contains(QStringLiteral("check the connection of the calibration cable")),
             qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    shot(QStringLiteral("calibration-failed"));
    QCOMPARE(m_window->currentPage(), int(MainWindow::NewExpPage));
    QVERIFY(Calibrator::needToCalibrate(false, chip));
    calibration->cancelButton()->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));

    // The full scan still warns of the missing calibration.
    QVERIFY(openScanPage(m_window->form()->actionNewEnergyField, ExperimentTypes::FULL_SCAN));
    QVERIFY(page->scanner()->needToCalibrate());
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("WarningCalibrationLabel"))->isVisible());
    page->findChild<QToolButton *>(QStringLiteral("Energy_CancelButton"))->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
}

// Stop in a running calibration ends it without a box; the page stays for another try.
void TestMainWindowCapture::calibrationStoppedByTheUser()
{
    NewExpWidget *page = openCalibrationPage();
    QVERIFY(page);
    CalibrationPage *calibration = page->calibrationPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected() && calibration->startButton()->isEnabled(), 30000);
    QSignalSpy ended(page, &NewExpWidget::expEnded);
    QTest::mouseClick(calibration->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->calibrator()->working() && calibration->stopButton()->isEnabled(), 30000);
    QTest::mouseClick(calibration->stopButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(!page->calibrator()->working());
    QVERIFY((*m_dialogs)->messageRequests.isEmpty()); // Stop ends the run without a box
    // The page stays for another try.
    QCOMPARE(m_window->currentPage(), int(MainWindow::NewExpPage));
    QVERIFY(calibration->startButton()->isEnabled());
    calibration->cancelButton()->click();
}

// Capture, an upload the server never answers, capture, capture, remove: panels, the controller's
// images and the server's images stay one set, every new image is shown, and Remove takes the
// image of its own panel.
void TestMainWindowCapture::oneImageScanAcrossAFailedUpload()
{
    NewExpWidget *page
        = openScanPage(m_window->form()->actionNewOneFingerScan, ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(page);
    Scanner *scanner = page->scanner();
    FingersGridWidget *grid = page->oneImageGrid();
    const auto cacheKeys = [scanner] { return scanner->fingerCache()->indexes(); };

    QVERIFY(captureOneImage(page));
    const int expId = scanner->expId();
    QVERIFY(expId > 0);
    QCOMPARE(panelKeys(page), QList<int>({ 0 }));

    Fault drop;
    drop.drop = true;
    faults().setFault(QStringLiteral("exp_postNewFinger"), drop);
    QVERIFY(captureOneImage(page));
    faults().clear();
    // The image the server never got is no image of the scan: no panel, no record.
    QCOMPARE(panelKeys(page), QList<int>({ 0 }));
    QCOMPARE(cacheKeys(), QList<int>({ 0 }));
    QCOMPARE(errorBanner(page),
             QStringLiteral("Error connect to server.\nPlease check internet connection."));
    shot(QStringLiteral("oneimage-failed-upload"));

    QVERIFY(captureOneImage(page));
    // The server answered again: the banner goes.
    QCOMPARE(errorBanner(page), QString());
    QVERIFY(captureOneImage(page));
    QCOMPARE(panelKeys(page), QList<int>({ 0, 1, 2 }));
    QCOMPARE(cacheKeys(), QList<int>({ 0, 1, 2 }));
    QCOMPARE(serverSlots(expId), QList<int>({ 0, 1, 2 }));
    shot(QStringLiteral("oneimage-after-failed-upload"));
    // Every panel shows its image, none waits for an upload.
    for (FingerPanel *panel : grid->getPanels()) {
        QVERIFY(!panel->isEmptyImage());
        QVERIFY(!panel->uploadOverlay() || !panel->uploadOverlay()->isVisible());
        QCOMPARE(panel->overrideFingerName(), QStringLiteral("Image %1").arg(grid->indexOf(panel) + 1));
    }

    // Remove on the last panel takes that image, here and on the server.
    FingerPanel *last = grid->findPanelByIndex(2);
    QVERIFY(last);
    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    QVERIFY(last->removeButton() && last->removeButton()->isVisible());
    QTest::mouseClick(last->removeButton(), Qt::LeftButton);
    QCOMPARE((*m_dialogs)->messageRequests.last().text, QStringLiteral("Remove finger image?"));
    QCOMPARE(panelKeys(page), QList<int>({ 0, 1 }));
    QCOMPARE(cacheKeys(), QList<int>({ 0, 1 }));
    QCOMPARE(serverSlots(expId), QList<int>({ 0, 1 }));

    page->findChild<QToolButton *>(QStringLiteral("OneFinger_CancelButton"))->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
}

// Analyze waits for the number of images the capture settings ask for; the prompt stays the
// page's placing prompt throughout, and Analyze carries no tool tip.
void TestMainWindowCapture::oneImageAnalyzeWaitsForItsImages()
{
    NewExpWidget *page
        = openScanPage(m_window->form()->actionNewOneFingerScan, ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(page);
    page->scanner()->captureTimes()->setOneFingerMinImages(3);
    auto *prompt = page->findChild<QLabel *>(QStringLiteral("OneFinger_InfoLabel"));
    auto *analyze = page->findChild<QToolButton *>(QStringLiteral("OneFinger_NextButton"));
    const QString placing = QStringLiteral(
        "Place item on the device lens and either press the spacebar or click on <b>Scan</b>.");
    QCOMPARE(prompt->text(), placing);

    for (int image = 1; image <= 3; ++image) {
        QVERIFY(captureOneImage(page));
        QCOMPARE(analyze->isEnabled(), image == 3);
        QCOMPARE(prompt->text(), placing);
        QVERIFY(analyze->toolTip().isEmpty());
    }

    page->findChild<QToolButton *>(QStringLiteral("OneFinger_CancelButton"))->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
}

// Cancel leaves the scan at once, captured images or not, as on the other scan pages.
void TestMainWindowCapture::cancelDiscardsCapturesAtOnce()
{
    NewExpWidget *page
        = openScanPage(m_window->form()->actionNewOneFingerScan, ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(page);
    auto *cancel = page->findChild<QToolButton *>(QStringLiteral("OneFinger_CancelButton"));
    QVERIFY(captureOneImage(page));
    QVERIFY(captureOneImage(page));
    const int asked = (*m_dialogs)->messageRequests.size();

    (*m_dialogs)->answerMessage(QMessageBox::No); // were it asked, the scan would stay
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE((*m_dialogs)->messageRequests.size(), asked);
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(!page->scanner()->expStarted());

    page = openScanPage(m_window->form()->actionNewParameters, ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(page);
    page->findChild<QToolButton *>(QStringLiteral("Params_CancelButton"))->click();
    QCOMPARE((*m_dialogs)->messageRequests.size(), asked);
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
}

// A recording stopped before its first sample keeps nothing: the question says so beforehand and
// the page afterwards.
void TestMainWindowCapture::environmentStoppedBeforeItsFirstSample()
{
    NewExpWidget *page = openScanPage(m_window->form()->actionNewEnv, ExperimentTypes::ENVIRONMENT_SCAN);
    QVERIFY(page);
    Scanner *scanner = page->scanner();
    EnvironmentView *view = page->environmentView();
    QTRY_VERIFY_WITH_TIMEOUT(view->startButton()->isEnabled(), 30000);
    QTest::mouseClick(view->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(scanner->expStarted() && scanner->isWaiting(), 30000);
    QVERIFY(!view->addLabelButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(scanner->receivedImageCount() >= 1, 30000);
    QCOMPARE(scanner->sampleCount(), 0);

    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    QTest::mouseClick(view->stopButton(), Qt::LeftButton);
    QCOMPARE((*m_dialogs)->messageRequests.last().title, QStringLiteral("Experiment"));
    QCOMPARE((*m_dialogs)->messageRequests.last().text,
             QStringLiteral(
                 "Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?"));
    QTRY_VERIFY_WITH_TIMEOUT(!scanner->expStarted() && !scanner->canStop(), 30000);
    QCOMPARE(scanner->environmentData(), QString());
    QCOMPARE(errorBanner(page),
             QStringLiteral("Nothing was recorded: the recording ended before its first sample, while the "
                            "background was still being evaluated."));
    // Start again: the notice goes with the new recording.
    QTRY_VERIFY_WITH_TIMEOUT(view->startButton()->isEnabled(), 30000);
    QTest::mouseClick(view->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(scanner->expStarted(), 30000);
    QCOMPARE(errorBanner(page), QString());
    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    QTest::mouseClick(view->stopButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!scanner->expStarted() && view->cancelButton()->isEnabled(), 30000);
    view->cancelButton()->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
}

// With the server silent a capture says so on the page; the notice goes once the server answers
// again.
void TestMainWindowCapture::capturesWhileTheServerIsGone()
{
    NewExpWidget *page
        = openScanPage(m_window->form()->actionNewOneFingerScan, ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(page);
    Scanner *scanner = page->scanner();
    auto *scan = page->findChild<QToolButton *>(QStringLiteral("OneFinger_GetDataButton"));

    Fault drop;
    drop.drop = true;
    faults().setFault(QStringLiteral("*"), drop);
    QTest::mouseClick(scan, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(scan->isEnabled(), 30000);
    QVERIFY(!scanner->expStarted());
    QCOMPARE(page->oneImageGrid()->count(), 0);
    QCOMPARE(errorBanner(page), QStringLiteral("Please check internet connection."));

    // The server is back: the next capture goes through and the notice is gone.
    faults().clear();
    QVERIFY(captureOneImage(page));
    QVERIFY(scanner->expStarted());
    QCOMPARE(page->oneImageGrid()->count(), 1);
    QCOMPARE(errorBanner(page), QString());

    // Gone again between two captures: the capture is not part of the scan, and the page says so.
    faults().setFault(QStringLiteral("*"), drop);
    QVERIFY(captureOneImage(page));
    QCOMPARE(page->oneImageGrid()->count(), 1);
    QCOMPARE(errorBanner(page),
             QStringLiteral("Error connect to server.\nPlease check internet connection."));
    faults().clear();
    QVERIFY(captureOneImage(page));
    QCOMPARE(page->oneImageGrid()->count(), 2);
    QCOMPARE(errorBanner(page), QString());

    page->findChild<QToolButton *>(QStringLiteral("OneFinger_CancelButton"))->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
}

QTEST_MAIN(TestMainWindowCapture)
// While a scan runs the window cannot be left: closing, log-out and installing an update are
// refused with a message, and the device is not handed to a remote user. Once the scan is left,
// log-out ends the loop with 1000 and closing stores the geometry.
void TestMainWindowCapture::leavingRefusedWhileAScanRuns()
{
    int tuneWindows = 0;
    QPointer<QWidget> tuneWindow;
    MainWindowPages pages = MainWindow::defaultPages();
    pages.tuneDeviceWindow = [&tuneWindows, &tuneWindow]() -> QWidget * {
        ++tuneWindows;
        return tuneWindow = new QWidget;
    };
    m_window = std::make_unique<MainWindow>(nullptr, pages);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    MainWindow *window = m_window.get();
    NewExpWidget *page
        = openScanPage(window->form()->actionNewOneFingerScan, ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(page);
    QVERIFY(captureOneImage(page));
    QVERIFY(page->isExpStarted());
    ScriptedDialogHandler &dialogs = *m_dialogs->handler;
    const int asked = dialogs.messageRequests.size();
    const int shown = dialogs.dialogs.size();

    // Closing is refused and nothing is stored.
    AppConfig::instance()->remove(QStringLiteral("main/geometry"));
    QVERIFY(!window->close());
    QCOMPARE(dialogs.messageRequests.size(), asked + 1);
    QCOMPARE(dialogs.messageRequests.last().text, QStringLiteral("Please stop the experiment."));
    QVERIFY(!AppConfig::instance()->contains(QStringLiteral("main/geometry")));

    // Log-out runs the same guard: the loop goes on and ends with the later exit code.
    QTimer::singleShot(0, window, [window] { window->form()->actionLog_out->trigger(); });
    QTimer::singleShot(0, [] { QCoreApplication::exit(5); });
    QCOMPARE(QApplication::exec(), 5);
    QCOMPARE(dialogs.messageRequests.size(), asked + 2);

    // So does installing an update the user agreed to.
    dialogs.answerDialog(QMessageBox::Yes);
    window->updateAvailable(QStringLiteral("7.0.0.0"));
    QCOMPARE(dialogs.dialogs.size(), shown + 1);
    QCOMPARE(dialogs.messageRequests.size(), asked + 3);
    QCOMPARE(dialogs.messageRequests.last().text, QStringLiteral("Please stop the experiment."));

    // The device is not handed to a remote user while a scan uses it.
    window->form()->actionTuneDevice->trigger();
    QCOMPARE(tuneWindows, 0);
    QCOMPARE(dialogs.messageRequests.size(), asked + 4);
    QCOMPARE(dialogs.messageRequests.last().text, QStringLiteral("Please stop the experiment."));

    // The user leaves the scan; now log-out ends the loop with 1000 and closing stores the geometry.
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("OneFinger_CancelButton")),
                      Qt::LeftButton);
    QVERIFY(!page->isExpStarted());
    QTimer::singleShot(0, window, [window] { window->form()->actionLog_out->trigger(); });
    QCOMPARE(QApplication::exec(), int(MainWindowBase::LogoutResult));
    QVERIFY(!AppConfig::instance()->contains(QStringLiteral("main/geometry")));
    QTimer::singleShot(0, window, [window] { window->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(AppConfig::instance()->contains(QStringLiteral("main/geometry")));
    QVERIFY(AppConfig::instance()->contains(QStringLiteral("main/cardsSplitter")));
    window->form()->actionTuneDevice->trigger();
    QCOMPARE(tuneWindows, 1);
    QCOMPARE(dialogs.messageRequests.size(), asked + 4);
    QVERIFY(tuneWindow && tuneWindow->isVisible());
    tuneWindow->close();
    QTRY_VERIFY(!tuneWindow);
}

void TestMainWindowCapture::trackerShowsTheCardsScansAsStored_data()
{
    QTest::addColumn<QString>("way");
    // A full scan made for the tracker's card from the tracker page, which the window returns to.
    QTest::newRow("back from a scan") << QStringLiteral("scan");
    // A scan of the card stored from elsewhere (another computer of the account), then the
    // refresh button of the tracker's card list.
    QTest::newRow("refresh") << QStringLiteral("refresh");
    // The same, then another page and the tracker again.
    QTest::newRow("page shown again") << QStringLiteral("page");
}

// The tracker shows the chosen card's scans as the server holds them whenever its page comes back
// and after its card list's refresh, not as they were when the card was first chosen.
void TestMainWindowCapture::trackerShowsTheCardsScansAsStored()
{
    QFETCH(QString, way);
    const Ui_MainWindow &ui = *m_window->form();
    QVERIFY(clickToolBar(ui.actionTracker));
    QCOMPARE(m_window->currentPage(), int(MainWindow::TrackerPage));

    // The user picks the card in the tracker's card list.
    CardListWidget *cards = m_window->trackerCardList();
    QTRY_VERIFY_WITH_TIMEOUT(!cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0
                                 && cards->cardsModel->getRowById(int(m_cardId)) >= 0,
                             30000);
    JSONTableView *table = cards->cardsTable;
    int column = 0;
    while (column < cards->cardsModel->columnCount() && table->isColumnHidden(column))
        ++column;
    const QModelIndex cell = cards->cardsModel->index(cards->cardsModel->getRowById(int(m_cardId)), column);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
    TrackerWidget *tracker = m_window->tracker();
    ExperimentPropertyModel *shown = tracker->model();
    QTRY_VERIFY_WITH_TIMEOUT(shown->cardId() == int(m_cardId) && !shown->loading(), 30000);
    QVERIFY2(!shown->isError(), qPrintable(shown->errorString()));
    const int before = shown->getCount();

    int added = -1;
    if (way == QLatin1String("scan")) {
        QVERIFY(clickToolBar(ui.actionNewEnergyField));
        NewExpWidget *page = m_window->getExperimentWidget();
        QVERIFY(page);
        QCOMPARE(m_window->currentPage(), int(MainWindow::NewExpPage));
        QCOMPARE(page->scanner()->currentMode(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(page->scanner()->cardId(), int(m_cardId));
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected() && page->scanner()->canScan(), 30000);
        added = fullScan(page);
        QVERIFY2(added > 0, qPrintable(page->scanner()->errorString()));
        QCOMPARE(m_window->currentPage(), int(MainWindow::TrackerPage));
    } else {
        ScanNode root(QStringLiteral("lumetra"));
        ScanNode &common = root.child(QStringLiteral("params")).child(QStringLiteral("common"));
        common.setValue(QStringLiteral("Energy"), 71.5);
        common.setValue(QStringLiteral("Stress"), 3.5);
        StoredScan stored;
        stored.card = m_cardId;
        stored.kind = int(ExperimentTypes::FULL_SCAN);
        stored.dt = QDateTime::currentSecsSinceEpoch();
        stored.result = root.toXml();
        added = int(m_server.insertScan(stored));
        QVERIFY(added > 0);
        if (way == QLatin1String("refresh")) {
            QAction *refresh = cards->cardsTableWidget->refreshAction();
            QWidget *button = nullptr;
            for (QWidget *widget : refresh->associatedWidgets())
                if (qobject_cast<QToolButton *>(widget))
                    button = widget;
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QVERIFY(clickToolBar(ui.actionDatabase));
            QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
            QVERIFY(clickToolBar(ui.actionTracker));
            QCOMPARE(m_window->currentPage(), int(MainWindow::TrackerPage));
        }
    }

    const auto holdsAdded = [shown, added] {
        for (int i = 0; i < shown->getCount(); ++i)
            if (shown->get(i)->id() == added)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!shown->loading() && holdsAdded(), 30000);
    QVERIFY2(!shown->isError(), qPrintable(shown->errorString()));
    QCOMPARE(shown->cardId(), int(m_cardId));
    QCOMPARE(shown->getCount(), before + 1);
    // Drawn: a point of the day's chart is the new scan's.
    int drawn = 0;
    bool found = false;
    for (const PlotMultiPointsValue &point : tracker->series()->points())
        for (const PlotValue &value : point.values) {
            ++drawn;
            found = found || value.data.value(QStringLiteral("id")).toInt() == added;
        }
    QVERIFY(found);
    QCOMPARE(drawn, before + 1);
    QVERIFY(!tracker->loadingOverlay()->isVisible());
    shot(QStringLiteral("tracker-")
         + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
}

#include "tst_mainwindowcapture.moc"
