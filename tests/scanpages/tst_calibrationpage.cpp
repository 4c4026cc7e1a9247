#include "calibrationpage.h"
#include "calibrationrig.h"
#include "calibrator.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "deviceservices.h"
#include "experimenttypes.h"
#include "fingerpanel.h"
#include "lumetraresources.h"
#include "overlaywidget.h"
#include "progressindicator.h"
#include "scannerseam.h"
#include "scripteddialoghandler.h"
#include "ui_newexpwidget.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The account side of a calibration: the chip's parameter set and the answer to the upload,
// given from the event loop as a server's would be.
struct PageBackend : CalibrationBackend
{
    struct State
    {
        bool paramsOk = true;
        int uploadCode = 0;
        QVariantMap params { { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } };
    };
    explicit PageBackend(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {
    }
    void getCalibrationParams(const QString &, ParamsHandler done) override
    {
        const std::shared_ptr<State> state = m_state;
        later([state, done]() { done(state->paramsOk, state->params); });
    }
    void setCalibration(const QJsonObject &, UploadHandler done) override
    {
        const std::shared_ptr<State> state = m_state;
        later([state, done]() { done(state->uploadCode); });
    }
    void cancel() override { m_context.reset(); }
    bool saveOfflineCalibration(const QString &, const QString &, QString &fileName) override
    {
        fileName = QStringLiteral("off_0.kvx");
        return true;
    }
    void later(std::function<void()> answer)
    {
        m_context = std::make_unique<QObject>();
        QTimer::singleShot(0, m_context.get(), answer);
    }
    std::shared_ptr<State> m_state;
    std::unique_ptr<QObject> m_context;
};

} // namespace

// The calibration page driven by the real calibrator on the simulated third-generation device
// with the test cylinder: buttons, progress, images, server exchanges, success, failure, reset.
class TestCalibrationPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void successfulCalibration();
    void failedCalibration();
    void stopEndsWithoutABox();
    void serverExchangeStaysInItsStep_data();
    void serverExchangeStaysInItsStep();
    void pauseText();
    void imagesOutsideACalibrationAreIgnored();
    void resetAndConnection();
    void cancel();
    void connectionDuringARun();
    void focusAndBusyIndicator();

private:
    void startDevice(DeviceSimulator::Generation generation = DeviceSimulator::Gen3);
    void makePage();

    QTemporaryDir m_dir;
    std::shared_ptr<PageBackend::State> m_backend;
    std::shared_ptr<DeviceSimulator> m_sim;
    CalibrationRig::ProgramController m_controller;
    std::unique_ptr<Calibrator> m_calibrator;
    std::unique_ptr<DeviceScannerSeam> m_scanner;
    std::unique_ptr<CalibrationPage> m_page;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestCalibrationPage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    lumetraInitResources();
}

void TestCalibrationPage::init()
{
    m_backend = std::make_shared<PageBackend::State>();
    m_dialogs = ScriptedDialogHandler::install();
}

void TestCalibrationPage::cleanup()
{
    m_page.reset();
    m_calibrator.reset();
    m_scanner.reset();
    m_controller.reset();
    m_sim.reset();
    m_dialogs.reset();
}

void TestCalibrationPage::startDevice(DeviceSimulator::Generation generation)
{
    if (generation == DeviceSimulator::Gen3) {
        m_sim = CalibrationRig::makeCylinderDevice(330, 140);
    } else {
        m_sim = std::make_shared<DeviceSimulator>(generation);
    }
    m_controller = CalibrationRig::makeController(m_sim);
    QVERIFY(QTest::qWaitFor([this]() { return m_controller->connected(); }, 30000));
    if (generation == DeviceSimulator::Gen3)
        QVERIFY(CalibrationRig::waitUntilReady(*m_controller));
}

void TestCalibrationPage::makePage()
{
    m_calibrator = std::make_unique<Calibrator>();
    m_calibrator->setBackend(std::make_unique<PageBackend>(m_backend));
    m_scanner = std::make_unique<DeviceScannerSeam>(m_controller.get());
    m_scanner->setScanKind(ExperimentTypes::CALIBRATION_SCAN);
    // The page as the new-scan page's form makes it, on its own.
    {
        QWidget form;
        Ui_NewExpWidget ui;
        ui.setupUi(&form);
        ui.CalibrationPage->setParent(nullptr);
        m_page.reset(ui.CalibrationPage);
    }
    m_page->attach(m_controller.get(), m_calibrator.get(), m_scanner.get());
    m_page->resize(600, 800);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestCalibrationPage::successfulCalibration()
{
    startDevice();
    makePage();
    QVERIFY(m_page->startButton()->isEnabled());
    QVERIFY(m_page->resetButton()->isEnabled()); // third generation
    QVERIFY(!m_page->stopButton()->isEnabled());
    QVERIFY(!m_page->progressWidget()->isVisible());
    QCOMPARE(
        m_page->findChild<QLabel *>(QStringLiteral("Calibration_InfoLabel"))->text(),
        QStringLiteral("Insert the metal cylinder to the lens window of the device and click <b>Start</b>. "
                       "Before calibration clean glass surfaces with dry cloth."));

    QSignalSpy ended(m_page.get(), &CalibrationPage::expEnded);
    QSignalSpy uploads(m_calibrator.get(), &Calibrator::uploadCalibration);
    QSignalSpy downloads(m_calibrator.get(), &Calibrator::downloadParams);
    // While the server is asked, the page is disabled and the panel shows the exchange.
    bool disabledDuringUpload = false;
    bool overlayDuringUpload = false;
    connect(m_calibrator.get(), &Calibrator::uploadCalibration, this, [&]() {
        disabledDuringUpload = !m_page->isEnabled() && m_page->waitPanel()->isVisible();
        overlayDuringUpload = m_page->calibrationPanel()->uploadOverlay()
            && m_page->calibrationPanel()->uploadOverlay()->isVisible();
    });
    bool shownWhileWorking = false;
    int imagesWhileWorking = 0;
    connect(m_controller.get(), &DeviceController::imageReady, this, [&]() {
        if (m_calibrator->working() && !m_page->calibrationPanel()->isEmptyImage()
            && ++imagesWhileWorking == 1)
            m_page->grab().save(m_dir.filePath(QStringLiteral("pages-calibration-running.png")));
    });
    connect(m_calibrator.get(), &Calibrator::workingChanged, this, [&]() {
        if (m_calibrator->working())
            shownWhileWorking = m_page->progressWidget()->isVisible() && m_page->stopButton()->isEnabled()
                && !m_page->startButton()->isEnabled() && !m_page->resetButton()->isEnabled()
                && !m_page->cancelButton()->isEnabled() && m_page->isExpStarted()
                && m_page->calibrationPanel()->noImageText() == QLatin1String("No image")
                && m_page->calibrationPanel()->isEmptyImage() && !m_page->failedPanel()->isVisible();
    });
    // A start hides the panel of an earlier failure.
    m_page->errorCalibration(QStringLiteral("Earlier failure."));
    QVERIFY(m_page->failedPanel()->isVisible());

    m_page->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
    QVERIFY(shownWhileWorking);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toBool(), false);
    QVERIFY(downloads.count() >= 1);
    QCOMPARE(uploads.count(), 1);
    QVERIFY(disabledDuringUpload);
    QVERIFY(overlayDuringUpload);
    QVERIFY(imagesWhileWorking > 0);
    QVERIFY(m_page->isEnabled());
    QVERIFY(!m_page->waitPanel()->isVisible());
    QVERIFY(!m_page->progressWidget()->isVisible());
    QVERIFY(!m_page->failedPanel()->isVisible());
    QVERIFY(!m_page->calibrationPanel()->isEmptyImage());
    QVERIFY(m_page->startButton()->isEnabled());
    QVERIFY(!m_page->stopButton()->isEnabled());
    QCOMPARE(m_page->progressBar()->value(), 100);
    QCOMPARE(m_dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(m_dialogs->handler->messageRequests.first().title, QStringLiteral("Experiment"));
    QCOMPARE(m_dialogs->handler->messageRequests.first().text, QStringLiteral("Calibration complete."));
    m_page->grab().save(m_dir.filePath(QStringLiteral("pages-calibration-done.png")));
}

void TestCalibrationPage::failedCalibration()
{
    startDevice();
    CylinderModel model;
    model.centreX = 80;
    model.innerRadius = 50;
    m_sim->imageModel = model;
    makePage();
    QSignalSpy ended(m_page.get(), &CalibrationPage::expEnded);
    m_page->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(ended.first().at(1).toBool(), false);
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty()); // no box for a failure
    QVERIFY(m_page->failedPanel()->isVisible());
    QCOMPARE(m_page->failedPanel()->messageType(), CustomMessageForm::AlertMessage);
    const QStringList texts = [this]() {
        QStringList list;
        for (const QLabel *label : m_page->failedPanel()->findChildren<QLabel *>())
            list << label->text();
        return list;
    }();
    QVERIFY2(texts.contains(QStringLiteral("Calibration failed!")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("Wrong position of titanium cylinder.")),
             qPrintable(texts.join('|')));
    QVERIFY(!m_page->progressWidget()->isVisible());
    m_page->grab().save(m_dir.filePath(QStringLiteral("pages-calibration-failed.png")));
}

// Stop ends the run as a failed one: no box, the page is the operator's again.
void TestCalibrationPage::stopEndsWithoutABox()
{
    startDevice();
    makePage();
    QSignalSpy ended(m_page.get(), &CalibrationPage::expEnded);
    QSignalSpy complete(m_calibrator.get(), &Calibrator::complete);
    QTest::mouseClick(m_page->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_calibrator->working() && m_page->isEnabled() && m_page->stopButton()->isEnabled(), 30000);
    QTest::mouseClick(m_page->stopButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    QCOMPARE(ended.first(), QVariantList({ false, false }));
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first().first().toBool(), false);
    QVERIFY(!m_calibrator->working());
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    QVERIFY(m_page->startButton()->isEnabled());
    QVERIFY(!m_page->stopButton()->isEnabled());
    QVERIFY(!m_page->progressWidget()->isVisible());
}

void TestCalibrationPage::serverExchangeStaysInItsStep_data()
{
    QTest::addColumn<bool>("deviceBusy");
    QTest::newRow("device idle") << false;
    // The server answers while the device still ends a series set going before the start, as
    // after a failed run or under load: the run can measure only once the series has ended.
    QTest::newRow("answer before the device is free") << true;
}

void TestCalibrationPage::serverExchangeStaysInItsStep()
{
    QFETCH(bool, deviceBusy);
    startDevice();
    makePage();
    // The page's part of the step (disable, wait panel, overlay) runs before this receiver; a
    // second click queued before the first runs only once the step has returned.
    bool stepReturned = false;
    connect(m_calibrator.get(), &Calibrator::downloadParams, this, [&]() { stepReturned = true; });
    QToolButton *start = m_page->startButton();
    int secondClicks = 0;
    bool secondClickInsideStep = false;
    QObject context;
    QMetaObject::invokeMethod(
        &context,
        [&]() {
            ++secondClicks;
            secondClickInsideStep = !stepReturned;
            start->click();
        },
        Qt::QueuedConnection);
    QSignalSpy downloads(m_calibrator.get(), &Calibrator::downloadParams);
    QSignalSpy answered(m_calibrator.get(), &Calibrator::endDownloadParams);
    // The end of the exchange hands the page over to the running calibration: on the next turn
    // of the event loop the run works and only Stop is usable, whatever came first.
    bool checkedAfterAnswer = false;
    bool handedToTheRun = false;
    connect(
        m_calibrator.get(), &Calibrator::endDownloadParams, this,
        [&]() {
            checkedAfterAnswer = true;
            handedToTheRun = m_calibrator->working() && m_page->isEnabled()
                && !m_page->waitPanel()->isVisible() && m_page->stopButton()->isEnabled()
                && !m_page->startButton()->isEnabled() && !m_page->cancelButton()->isEnabled()
                && m_page->progressWidget()->isVisible();
        },
        Qt::QueuedConnection);
    QSignalSpy serieEnded(m_controller.get(), &DeviceController::endSerie);
    if (deviceBusy)
        m_controller->startSerie(100, 4, 0, 0, 1);
    start->click();
    QVERIFY(stepReturned);
    QCOMPARE(secondClicks, 0);
    QVERIFY(!m_page->isEnabled());
    QVERIFY(m_page->waitPanel()->isVisible());
    QVERIFY(m_page->calibrationPanel()->uploadOverlay()
            && m_page->calibrationPanel()->uploadOverlay()->isVisible());

    QTRY_COMPARE(secondClicks, 1);
    QVERIFY(!secondClickInsideStep);
    QCOMPARE(downloads.count(), 1); // the second click started nothing
    QTRY_VERIFY_WITH_TIMEOUT(checkedAfterAnswer, 30000);
    QCOMPARE(answered.count(), 1);
    QVERIFY(handedToTheRun);
    if (deviceBusy)
        QVERIFY(!serieEnded.isEmpty()); // the answer did wait for the device

    // A run stopped while the server is asked hands the page back to the operator.
    QSignalSpy ended(m_page.get(), &CalibrationPage::expEnded);
    m_calibrator->stop();
    QTRY_VERIFY(!ended.isEmpty());
    start->click();
    QVERIFY(!m_page->isEnabled());
    m_calibrator->stop();
    QVERIFY(m_page->isEnabled());
    QVERIFY(!m_page->waitPanel()->isVisible());
    QVERIFY(!m_page->calibrationPanel()->uploadOverlay()
            || !m_page->calibrationPanel()->uploadOverlay()->isVisible());
    QVERIFY(m_page->startButton()->isEnabled());
}

void TestCalibrationPage::pauseText()
{
    DeviceServices::setValue(QStringLiteral("calibration/interval"), 45);
    startDevice();
    makePage();
    DeviceServices::setValue(QStringLiteral("calibration/interval"), 30);
    const auto topText = [this]() {
        return m_page->pausePanel()->findChild<QLabel *>(QStringLiteral("TopTextLabel"))->text();
    };
    const QString head
        = QStringLiteral("Please take out the metal cylinder insert, ventilate the area around the "
                         "glass electrode and put the metal cylinder insert back.\n\n");
    QCOMPARE(m_page->pausePanel()->messageType(), CustomMessageForm::WaitMessage);
    QCOMPARE(topText(), head + QStringLiteral("Next cycle will start in 45 second(s)"));
    emit m_calibrator->wait(1);
    QCOMPARE(topText(), head + QStringLiteral("Next cycle will start in 1 second(s)"));
    QVERIFY(!m_page->pausePanel()->isVisible());
    m_page->pausePanel()->show();
    m_page->grab().save(m_dir.filePath(QStringLiteral("pages-calibration-pause.png")));
}

void TestCalibrationPage::imagesOutsideACalibrationAreIgnored()
{
    startDevice();
    makePage();
    QSignalSpy images(m_controller.get(), &DeviceController::imageReady);
    m_controller->getImage(0, 0);
    QVERIFY(images.wait(30000));
    QVERIFY(m_page->calibrationPanel()->isEmptyImage());
}

void TestCalibrationPage::resetAndConnection()
{
    // First-generation device: no reset.
    startDevice(DeviceSimulator::Gen1);
    makePage();
    QVERIFY(!m_controller->isZf3DeviceFamily());
    QVERIFY(m_page->startButton()->isEnabled());
    QVERIFY(!m_page->resetButton()->isEnabled());
    m_page->connectionChanged(true);
    QVERIFY(!m_page->resetButton()->isEnabled());
    m_page->connectionChanged(false);
    QVERIFY(!m_page->startButton()->isEnabled());
    cleanup();
    init();

    // Third generation: reset writes the fixed set and reports it.
    startDevice();
    makePage();
    m_page->connectionChanged(false);
    QVERIFY(!m_page->startButton()->isEnabled());
    QVERIFY(!m_page->resetButton()->isEnabled());
    m_page->connectionChanged(true);
    QVERIFY(m_page->resetButton()->isEnabled());
    QSignalSpy reset(m_calibrator.get(), &Calibrator::endReset);
    m_page->resetButton()->click();
    QVERIFY(reset.wait(30000));
    QCOMPARE(m_dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(m_dialogs->handler->messageRequests.first().text, QStringLiteral("The device has been reset."));
    QCOMPARE(m_dialogs->handler->messageRequests.first().title, QStringLiteral("Experiment"));
}

// A connection gives Start, and Reset for a third-generation device, whatever the page shows;
// a lost one takes both. In the program a run never hears of a connection (a lost device ends the
// run before it is found again); should it, a Start pressed then begins the run afresh, which one
// Stop ends with one end.
void TestCalibrationPage::connectionDuringARun()
{
    startDevice();
    makePage();
    QSignalSpy ended(m_page.get(), &CalibrationPage::expEnded);
    m_page->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_calibrator->working(), 60000);
    QVERIFY(!m_page->startButton()->isEnabled());
    QVERIFY(!m_page->resetButton()->isEnabled());
    m_page->connectionChanged(true);
    QVERIFY(m_page->startButton()->isEnabled());
    QVERIFY(m_page->resetButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_page->stopButton()->isEnabled(), 30000);
    m_page->startButton()->click();
    QVERIFY(m_calibrator->working());
    QVERIFY(m_page->isExpStarted());
    QVERIFY(ended.isEmpty());
    QCOMPARE(m_page->progressBar()->value(), 0);
    // The run ends as the operator's Stop ends it, once; then both are the operator's again.
    QTRY_VERIFY_WITH_TIMEOUT(m_page->stopButton()->isEnabled(), 30000);
    m_page->stopButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    QCOMPARE(ended.first(), QVariantList({ false, false }));
    QVERIFY(!m_calibrator->working());
    QVERIFY(!m_page->progressWidget()->isVisible());
    QVERIFY(m_page->startButton()->isEnabled());
    QVERIFY(m_page->resetButton()->isEnabled());
    QTest::qWait(200);
    QCOMPARE(ended.count(), 1);
    m_page->connectionChanged(false);
    QVERIFY(!m_page->startButton()->isEnabled());
    QVERIFY(!m_page->resetButton()->isEnabled());
}

void TestCalibrationPage::cancel()
{
    startDevice();
    makePage();
    // Cancel ends the owner's scan (the new-scan page connects it): the page itself reports only
    // the end of a calibration, so the owner never hears of one cancel twice.
    QSignalSpy ended(m_page.get(), &CalibrationPage::expEnded);
    QVERIFY(m_page->cancelButton()->isEnabled());
    m_page->cancelButton()->click();
    QCOMPARE(ended.count(), 0);
    m_page->setOffline(true);
    QVERIFY(!m_page->cancelButton()->isVisible());
    QVERIFY(!m_page->deviceInfoButton()->isVisible());
    m_page->setOffline(false);
    QVERIFY(m_page->cancelButton()->isVisible());
}

// Only Start takes the keyboard focus; the wait panel turns a busy spinner.
void TestCalibrationPage::focusAndBusyIndicator()
{
    startDevice();
    makePage();
    QCOMPARE(m_page->startButton()->focusPolicy(), Qt::StrongFocus);
    for (const char *name : { "Calibration_ResetButton", "Calibration_StopButton", "Calibration_CancelButton",
                              "DeviceInfoButton" }) {
        auto *button = m_page->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    auto *busy = m_page->findChild<ProgressIndicator *>(QStringLiteral("Calibration_WaitProgress"));
    QVERIFY(busy);
    QCOMPARE(busy->parentWidget(), m_page->waitPanel());
    QVERIFY(m_page->findChild<QProgressBar *>(QStringLiteral("Calibration_WaitProgress")) == nullptr);
}

QTEST_MAIN(TestCalibrationPage)
#include "tst_calibrationpage.moc"
