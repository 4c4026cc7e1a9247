// The new-scan page on a simulated third-generation device that shows the calibration cylinder,
// with the account side on the stand-in server: a calibration started from the page's
// "Calibrate" link and run to its end, and the device controls following the device as it is
// unplugged and plugged in again.

#include "calibrationpage.h"
#include "calibrationrig.h"
#include "calibrator.h"
#include "contentsourcemanager.h"
#include "custommessageform.h"
#include "cylindermodel.h"
#include "devicecontroller.h"
#include "devicecontrols.h"
#include "deviceinfodialog.h"
#include "devicelink.h"
#include "devicesimulator.h"
#include "fakeftdiapi.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "fingertype.h"
#include "grabimagepreviewwidget.h"
#include "informationlabel.h"
#include "loginmanager.h"
#include "lumetraresources.h"
#include "newexpwidget.h"
#include "onefingerstatplot.h"
#include "qplotaxis.h"
#include "scripteddialoghandler.h"
#include "selectdevicedialog.h"
#include "serverfixture.h"
#include "smallscreen.h"
#include "testhttpserver.h"
#include "thememanager.h"
#include "ui_newexpwidget.h"
#include "vorxhardwareftdi.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

class TestNewExpDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pageWorksTheProgramsController();
    void calibrationFromThePage();
    void cancelOnTheCalibrationPage();
    void calibrationPanelsLieOverThePage();
    void deviceFoundAndLost();
    void scanButtonsOfTheDevice();
    void failedCaptureGivesTheButtonsBack_data();
    void failedCaptureGivesTheButtonsBack();
    void deviceHandlersRunOnce_data();
    void deviceHandlersRunOnce();
    void lostDeviceDuringCalibration();
    void pageFitsInEveryLanguage_data();
    void pageFitsInEveryLanguage();

private:
    QToolButton *button(const QString &name) const { return m_page->findChild<QToolButton *>(name); }
    void writeCalibrationParams(const QString &chip);
    // Returns once the device thread has carried out every request made before the call.
    bool deviceCaughtUp();

    QTemporaryDir m_dir;
    ServerFixture m_server;
    std::shared_ptr<FakeFtdiApi> m_api;
    std::shared_ptr<DeviceSimulator> m_sim;
    // The program's controller, on the simulated chip.
    DeviceController *m_controller = nullptr;
    std::unique_ptr<NewExpWidget> m_page;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
    qint64 m_card = 0;
};

void TestNewExpDevice::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // The device choice lists the program's controller's transports: none here.
    DeviceController::setTransportFactory([] { return QVector<VorxHardware *>(); });
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.start());
    initServerTestEnvironment(m_dir.path(), m_server.base());
    ContentSourceManager::init();
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(QStringLiteral("alice"), QStringLiteral("alice-pass"), false);
    QVERIFY(ended.wait(30000));
    QCOMPARE(ended.first().first().toString(), QString());
    DeviceLink::install();
    m_card = m_server.addCard(QStringLiteral("Device Person"), 1, QStringLiteral("1979-03-04"));
    QVERIFY(m_card > 0);
}

void TestNewExpDevice::cleanupTestCase()
{
    DeviceLink::uninstall();
}

void TestNewExpDevice::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    // Power and black level from which the calibration reaches its target.
    m_sim = CalibrationRig::makeCylinderDevice(300, 140);
    m_api = std::make_shared<FakeFtdiApi>();
    m_api->addChip("SIM0001", m_sim);
    std::shared_ptr<FakeFtdiApi> api = m_api;
    DeviceController::setTransportFactory(
        [api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    m_controller = DeviceController::instance();
    QVERIFY(CalibrationRig::waitUntilReady(*m_controller));
    writeCalibrationParams(m_controller->chipId());
    m_page = std::make_unique<NewExpWidget>(false);
    m_page->setCardId(int(m_card));
    m_page->setUserName(QStringLiteral("Device Person"));
    m_page->resize(1100, 800);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestNewExpDevice::cleanup()
{
    m_page.reset();
    m_controller = nullptr;
    DeviceController::free();
    DeviceController::setTransportFactory(nullptr);
    m_api.reset();
    m_sim.reset();
    m_dialogs.reset();
}

void TestNewExpDevice::writeCalibrationParams(const QString &chip)
{
    // Short delays and series, sent by the server as the chip's parameter set.
    const QJsonObject params { { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } };
    QVERIFY(m_server.setCalibrationParams(chip, params));
}

void TestNewExpDevice::pageWorksTheProgramsController()
{
    // The page is given no controller: it captures from the program's one, and the device state it
    // shows (connection, fan) is that controller's.
    NewExpWidget &page = *m_page;
    DeviceController *program = DeviceController::instance();
    QCOMPARE(page.scanner()->device(), program);
    QVERIFY(page.calibrationPage()->deviceInfoButton()->isEnabled());
    QVERIFY(!page.deviceSearchTimer()->isActive());
    QCOMPARE(!button(QStringLiteral("EnergyFanButton"))->isHidden(), program->fanSupported());

    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy images(program, &DeviceController::imageReady);
    QSignalSpy done(page.scanner(), &Scanner::endUploadFinger);
    button(QStringLiteral("Energy_GetDataButton"))->click();
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QCOMPARE(images.count(), 1);
    QVERIFY(!page.tenFingersGrid()->getPanel(0)->isEmptyImage());
    page.scanner()->reset();
}

void TestNewExpDevice::calibrationFromThePage()
{
    NewExpWidget &page = *m_page;
    CalibrationPage *calibration = page.calibrationPage();
    QVERIFY(calibration);
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->indexOf(calibration), 4);
    QCOMPARE(calibration->objectName(), QStringLiteral("CalibrationPage"));

    // A chip never calibrated asks for it; the link opens the calibration page.
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    page.findChild<QPlainTextEdit *>(QStringLiteral("CommentsTextEdit"))->setPlainText(QStringLiteral("x"));
    auto *warning = page.findChild<InformationLabel *>(QStringLiteral("WarningCalibrationLabel"));
    QVERIFY(page.scanner()->needToCalibrate());
    QVERIFY(warning->isVisible());
    QVERIFY(warning->text().endsWith(QStringLiteral(" <a href=\"#\">Calibrate</a>.")));
    emit warning->linkActivated(QStringLiteral("#"));
    QCOMPARE(stack->currentWidget(), calibration);
    QCOMPARE(page.scanner()->currentMode(), ExperimentTypes::CALIBRATION_SCAN);
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("ExpcommentWidget"))->isVisible());
    QVERIFY(page.findChild<QPlainTextEdit *>(QStringLiteral("CommentsTextEdit"))->toPlainText().isEmpty());
    QVERIFY(!page.capturePreview()->isVisible());

    // Idle on a connected third-generation device: Start and Reset, no Stop.
    QVERIFY(calibration->startButton()->isEnabled());
    QVERIFY(calibration->resetButton()->isEnabled());
    QVERIFY(!calibration->stopButton()->isEnabled());
    QVERIFY(calibration->deviceInfoButton()->isEnabled());
    QVERIFY(!calibration->progressWidget()->isVisible());
    QCOMPARE(page.focusWidget(), calibration->startButton());

    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    bool sawImage = false;
    bool sawProgress = false;
    bool pictureTaken = false;
    connect(m_controller, &DeviceController::imageReady, this, [&]() {
        if (!page.calibrator()->working())
            return;
        sawImage = sawImage || !calibration->calibrationPanel()->isEmptyImage();
        sawProgress = sawProgress || calibration->progressWidget()->isVisible();
        if (sawImage && !pictureTaken) {
            pictureTaken = true;
            QVERIFY(page.grab().save(m_dir.filePath(QStringLiteral("envpage-calibration.png"))));
        }
    });
    // The parameters come from the server first and the result goes back to it at the end; while
    // the server is asked the whole page is disabled: the device choice (Ctrl+D, a shortcut of
    // the whole window) opens nothing. Then the page is the operator's again.
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // Each step: its name, then page enabled, calibration page enabled, wait panel shown and the
    // number of dialogs Ctrl+D opened (at the ends: page enabled, wait panel shown).
    QStringList exchanges;
    const auto exchangeBegins = [&](const QString &name) {
        const int dialogsBefore = m_dialogs->handler->dialogs.size();
        QTest::keyClick(&page, Qt::Key_D, Qt::ControlModifier);
        exchanges << QStringLiteral("%1 %2%3%4%5")
                         .arg(name)
                         .arg(page.isEnabled())
                         .arg(calibration->isEnabled())
                         .arg(calibration->waitPanel()->isVisible())
                         .arg(m_dialogs->handler->dialogs.size() - dialogsBefore);
    };
    const auto exchangeEnds = [&](const QString &name) {
        exchanges << QStringLiteral("%1 %2%3")
                         .arg(name)
                         .arg(page.isEnabled())
                         .arg(calibration->waitPanel()->isVisible());
    };
    connect(page.calibrator(), &Calibrator::downloadParams, this, [&]() { exchangeBegins("download"); });
    connect(page.calibrator(), &Calibrator::endDownloadParams, this, [&]() { exchangeEnds("end download"); });
    connect(page.calibrator(), &Calibrator::uploadCalibration, this, [&]() { exchangeBegins("upload"); });
    connect(page.calibrator(), &Calibrator::endUploadCalibration, this,
            [&]() { exchangeEnds("end upload"); });
    // Then the calibration works with Stop as the only button.
    QStringList workingStates;
    connect(page.calibrator(), &Calibrator::workingChanged, this, [&]() {
        if (!page.calibrator()->working())
            return;
        workingStates << QStringLiteral("%1%2%3%4%5%6%7")
                             .arg(page.isExpStarted())
                             .arg(page.scanner()->expStarted())
                             .arg(calibration->stopButton()->isEnabled())
                             .arg(calibration->startButton()->isEnabled())
                             .arg(calibration->resetButton()->isEnabled())
                             .arg(calibration->cancelButton()->isEnabled())
                             .arg(calibration->progressWidget()->isVisible());
    });
    calibration->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workingStates.isEmpty(), 30000);
    QCOMPARE(workingStates.first(), QStringLiteral("1010001"));

    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QVERIFY(sawImage);
    QVERIFY(sawProgress);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(ended.first().at(1).toBool(), false);
    QVERIFY(!page.isExpStarted());
    QVERIFY(!calibration->progressWidget()->isVisible());
    QVERIFY(!calibration->failedPanel()->isVisible());
    const QList<MessageRequest> &messages = (*m_dialogs).handler->messageRequests;
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Experiment"));
    QCOMPARE(messages.first().text, QStringLiteral("Calibration complete."));
    QVERIFY(calibration->startButton()->isEnabled());
    QVERIFY(!Calibrator::needToCalibrate(false, m_controller->chipId()));
    QCOMPARE(exchanges, QStringList({ "download 0010", "end download 10", "upload 0010", "end upload 10" }));
    QVERIFY(page.isEnabled());
    QVERIFY(m_dialogs->handler->dialogs.isEmpty());
    // The same key on the enabled page opens the device choice.
    bool choiceShown = false;
    m_dialogs->handler->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
        choiceShown = qobject_cast<SelectDeviceDialog *>(dialog) != nullptr;
    });
    QTest::keyClick(&page, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(m_dialogs->handler->dialogs.size(), 1);
    QVERIFY(choiceShown);

    // The page serves the next scan; the warning follows the scan controller's verdict.
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QCOMPARE(warning->isVisible(), page.scanner()->needToCalibrate());
}

void TestNewExpDevice::cancelOnTheCalibrationPage()
{
    NewExpWidget &page = *m_page;
    page.beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    page.calibrationPage()->cancelButton()->click();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(ended.first().at(1).toBool(), true);
    QVERIFY(!page.isExpStarted());
}

// The failed and pause panels of a calibration lie over the whole page like its other panels:
// centred on it whatever the page shows above its calibration controls, and re-centred when it
// is resized. The failed panel stays until the next start or its close button.
void TestNewExpDevice::calibrationPanelsLieOverThePage()
{
    NewExpWidget &page = *m_page;
    CalibrationPage *calibration = page.calibrationPage();
    CustomMessageForm *failed = calibration->failedPanel();
    QCOMPARE(failed->parentWidget(), &page);
    QCOMPARE(calibration->pausePanel()->parentWidget(), &page);
    const auto centredOnPage = [&page](const QWidget *panel) {
        const QPoint centre = panel->mapTo(&page, panel->rect().center());
        return qAbs(centre.x() - page.width() / 2) <= 1 && qAbs(centre.y() - page.height() / 2) <= 1;
    };

    // The cylinder far off the lens centre: the calibration fails.
    CylinderModel model;
    model.centreX = 80;
    model.innerRadius = 50;
    m_sim->imageModel = model;
    page.beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
    QSignalSpy ended(&page, &NewExpWidget::expEnded);
    calibration->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(failed->isVisible());
    QVERIFY2(centredOnPage(failed),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(failed->x())
                            .arg(failed->y())
                            .arg(failed->width())
                            .arg(failed->height())));
    // On top of the page's own widgets, so that it is seen.
    QWidget *onTop = page.childAt(failed->mapTo(&page, failed->rect().center()));
    QVERIFY(onTop == failed || failed->isAncestorOf(onTop));

    // A long error above the calibration controls moves them down, not the panel.
    auto *errorLabel = page.findChild<InformationLabel *>(QStringLiteral("ErrorLabel"));
    errorLabel->setText(QStringLiteral("First line of the error.\nSecond line.\nThird line.\nFourth line."));
    errorLabel->show();
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(errorLabel->height() > 0 && stack->geometry().top() > errorLabel->geometry().bottom());
    QVERIFY(failed->isVisible());
    QVERIFY(centredOnPage(failed));
    page.resize(1300, 900);
    QTRY_COMPARE(page.size(), QSize(1300, 900));
    QVERIFY(centredOnPage(failed));
    QVERIFY(page.grab().save(m_dir.filePath(QStringLiteral("envpage-calibration-failed.png"))));

    // Another scan kind does not take the notice away; its close button does.
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(failed->isVisible());
    QVERIFY(centredOnPage(failed));
    auto *close = failed->findChild<QToolButton *>();
    QVERIFY(close);
    close->click();
    QVERIFY(!failed->isVisible());
}

void TestNewExpDevice::deviceFoundAndLost()
{
    NewExpWidget &page = *m_page;
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    DeviceControls *controls = page.deviceControls();
    QTimer *timer = page.deviceSearchTimer();
    QCOMPARE(timer, controls->deviceSearchTimer());
    QCOMPARE(timer->interval(), 7000);
    CustomMessageForm *notFound = controls->deviceNotFoundPanel();
    QCOMPARE(notFound->parentWidget(), &page);
    QVERIFY(!timer->isActive());
    QVERIFY(!notFound->isVisible());
    QVERIFY(button(QStringLiteral("Energy_GetDataButton"))->isEnabled());

    // Unplugged: the scan stops being possible and the search starts; a device back within the
    // seven seconds never shows the notice.
    m_api->setConnected("SIM0001", false);
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanner()->connected(), 30000);
    QVERIFY(timer->isActive());
    QVERIFY(!page.calibrationPage()->startButton()->isEnabled());
    QVERIFY(!page.calibrationPage()->deviceInfoButton()->isEnabled());
    QTRY_VERIFY(!button(QStringLiteral("Energy_GetDataButton"))->isEnabled());
    m_api->setConnected("SIM0001", true);
    QTRY_VERIFY_WITH_TIMEOUT(page.scanner()->connected(), 30000);
    QVERIFY(!timer->isActive());
    controls->expireDeviceSearchNow();
    QVERIFY(!notFound->isVisible());
    QVERIFY(page.calibrationPage()->startButton()->isEnabled());

    // Gone for longer: after the search time the notice shows, centred on the page, until the
    // device is back.
    m_api->setConnected("SIM0001", false);
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanner()->connected(), 30000);
    controls->expireDeviceSearchNow();
    QVERIFY(notFound->isVisible());
    // On top of the page's own widgets, so that it is seen.
    QWidget *onTop = page.childAt(notFound->geometry().center());
    QVERIFY(onTop == notFound || notFound->isAncestorOf(onTop));
    const QRect area = notFound->geometry();
    QVERIFY(qAbs(area.center().x() - page.width() / 2) <= 1);
    QVERIFY(qAbs(area.center().y() - page.height() / 2) <= 1);
    QVERIFY(page.grab().save(m_dir.filePath(QStringLiteral("envpage-device-not-found.png"))));
    m_api->setConnected("SIM0001", true);
    QTRY_VERIFY_WITH_TIMEOUT(page.scanner()->connected(), 30000);
    QVERIFY(!notFound->isVisible());
    QVERIFY(page.calibrationPage()->deviceInfoButton()->isEnabled());
    QTRY_VERIFY(button(QStringLiteral("Energy_GetDataButton"))->isEnabled());
}

void TestNewExpDevice::scanButtonsOfTheDevice()
{
    NewExpWidget &page = *m_page;
    DeviceControls *controls = page.deviceControls();
    // The page's scan buttons are the device controls' ones, styled and placed by the page; a
    // device that is not the ten-finger one gives them no menu.
    QToolButton *full = button(QStringLiteral("Energy_GetDataButton"));
    QToolButton *stress = button(QStringLiteral("Params_GetDataButton"));
    QCOMPARE(full, controls->energyGetDataButton());
    QCOMPARE(stress, controls->paramsGetDataButton());
    QCOMPARE(page.findChildren<QToolButton *>(QStringLiteral("Energy_GetDataButton")).size(), 1);
    QCOMPARE(full->text(), QStringLiteral("Scan"));
    QCOMPARE(full->property("class").toString(), QStringLiteral("btn-success btn_big"));
    QCOMPARE(full->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!full->menu());
    QCOMPARE(full->popupMode(), QToolButton::DelayedPopup);
    QCOMPARE(page.findChildren<QToolButton *>(QStringLiteral("EnergyFanButton")).size(), 1);
    QCOMPARE(page.findChild<QToolButton *>(QStringLiteral("EnergyFanButton")), controls->energyFanButton());
    // Each capture page carries its fan button in its title row, shown while the device has a fan.
    const QList<QPair<QToolButton *, QString>> fans = { { controls->energyFanButton(), "EnergyPage" },
                                                        { controls->paramsFanButton(), "ParamsPage" },
                                                        { controls->oneFingerFanButton(), "OneFingerPage" } };
    for (const auto &fan : fans) {
        QCOMPARE(fan.first->parentWidget()->objectName(), fan.second);
        QCOMPARE(!fan.first->isHidden(), m_controller->fanSupported());
        QCOMPARE(fan.first->text(), QStringLiteral("Fan"));
    }
    QCOMPARE(full->parentWidget()->objectName(), QStringLiteral("EnergyPage"));
    QCOMPARE(stress->parentWidget()->objectName(), QStringLiteral("ParamsPage"));
    QCOMPARE(page.findChildren<QAction *>(QStringLiteral("actionSelectDevice")).size(), 1);
    QAction *selectDevice = page.form()->actionSelectDevice;
    QVERIFY(page.actions().contains(selectDevice));
    QCOMPARE(selectDevice->text(), QStringLiteral("Select device"));
    QCOMPARE(selectDevice->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(selectDevice->parent(), &page);

    // One click captures once, through the scan controller.
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QSignalSpy uploads(page.scanner(), &Scanner::startUploadFinger);
    QSignalSpy done(page.scanner(), &Scanner::endUploadFinger);
    stress->click();
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QCOMPARE(uploads.count(), 1);
    QVERIFY(page.grab().save(m_dir.filePath(QStringLiteral("envpage-stress.png"))));
    page.scanner()->reset();

    // An action of the finger menus (the ten-finger device's) captures its finger through the page.
    page.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    uploads.clear();
    done.clear();
    controls->tenFingerMenu()->actions().at(FingerType::FINGER_3R)->trigger();
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QCOMPARE(uploads.count(), 1);
    QCOMPARE(uploads.first().at(0).toInt(), int(FingerType::FINGER_3R));
    page.scanner()->reset();
}

void TestNewExpDevice::failedCaptureGivesTheButtonsBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("device error") << "error";
    QTest::newRow("no answer") << "silent";
}

// A capture the device cannot deliver ends without an image: the page offers Scan and Reset
// again, and the next capture is taken as usual.
void TestNewExpDevice::failedCaptureGivesTheButtonsBack()
{
    QFETCH(QString, fault);
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    page.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QToolButton *scan = button(QStringLiteral("Params_GetDataButton"));
    QToolButton *reset = button(QStringLiteral("Params_ResetButton"));
    auto *wait = page.findChild<QWidget *>(QStringLiteral("Params_WaitPanel"));
    FingerPanel *first = page.twoFingersGrid()->getPanel(0);
    QSignalSpy uploads(s, &Scanner::startUploadFinger);
    if (fault == QLatin1String("error"))
        m_sim->faults().zeroImageCountScans = 1000; // every scan answers with no image
    else
        m_sim->faults().silent = true;
    QVERIFY(scan->isEnabled());
    scan->click();
    QVERIFY(m_controller->busy());
    QVERIFY(!scan->isEnabled());
    QVERIFY(!reset->isEnabled());
    QVERIFY(wait->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->busy(), 60000);
    m_sim->faults() = DeviceSimulator::Faults();
    QVERIFY(m_controller->connected());
    QVERIFY(uploads.isEmpty());
    QVERIFY(first->isEmptyImage());
    QVERIFY(!s->scanning());
    QVERIFY(scan->isEnabled());
    QVERIFY(reset->isEnabled());
    QVERIFY(!wait->isVisible());

    QSignalSpy done(s, &Scanner::endUploadFinger);
    scan->click();
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QCOMPARE(uploads.count(), 1);
    QVERIFY(!first->isEmptyImage());
    QVERIFY(reset->isEnabled());
    reset->click();
    QVERIFY(first->isEmptyImage());
}

bool TestNewExpDevice::deviceCaughtUp()
{
    // A request posted to the device thread runs at the start of one of its turns; a parameter
    // read is answered at the end of a turn. The turn after a read's answer takes every request
    // posted before that read was asked for, so two reads in a row bound them all.
    for (int i = 0; i < 2; ++i) {
        QSignalSpy read(m_controller, &DeviceController::paramsReceived);
        m_controller->readParams();
        if (!read.wait(30000) && read.isEmpty())
            return false;
    }
    return true;
}

void TestNewExpDevice::deviceHandlersRunOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("EnergyFanButton") << int(ExperimentTypes::FULL_SCAN) << "EnergyFanButton";
    QTest::newRow("ParamsFanButton") << int(ExperimentTypes::STRESSTEST_SCAN) << "ParamsFanButton";
    QTest::newRow("OneFingerFanButton") << int(ExperimentTypes::ONEFINGER_SCAN) << "OneFingerFanButton";
    QTest::newRow("DeviceInfoButton") << int(ExperimentTypes::CALIBRATION_SCAN) << "DeviceInfoButton";
    QTest::newRow("Ctrl+D") << int(ExperimentTypes::FULL_SCAN) << QString();
}

// The page's handlers of the fan buttons, the device information button and the device choice
// (Ctrl+D) are reached by a click or key: the fan is switched on with one write to the device
// (the device skips a write of an unchanged value, so a second run of the handler would not
// show here: formHandlers in tst_newexpwidget checks that each is connected once), and the
// dialogs open once.
void TestNewExpDevice::deviceHandlersRunOnce()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    NewExpWidget &page = *m_page;
    page.beginNewExperiment(ExperimentTypes::Type(kind));
    const auto fanWrites = [this]() {
        int count = 0;
        for (const QByteArray &command : m_sim->commands())
            count += command.contains("fan_on");
        return count;
    };
    if (name.isEmpty()) {
        bool choiceShown = false;
        m_dialogs->handler->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
            choiceShown = qobject_cast<SelectDeviceDialog *>(dialog) && dialog->parentWidget() == &page;
        });
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::keyClick(&page, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_dialogs->handler->dialogs.size(), 1);
        QVERIFY(choiceShown);
        return;
    }
    QToolButton *clicked = button(name);
    QVERIFY(clicked);
    if (name.contains(QLatin1String("Fan")))
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->fanSupported(), 30000);
    QVERIFY(clicked->isVisible());
    QVERIFY(clicked->isEnabled());
    QVERIFY(deviceCaughtUp());
    m_sim->clearCommands();
    bool infoShown = false;
    m_dialogs->handler->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
        infoShown = qobject_cast<DeviceInfoDialog *>(dialog) && dialog->parentWidget() == &page;
    });
    QTest::mouseClick(clicked, Qt::LeftButton);
    if (name.contains(QLatin1String("Fan"))) {
        QVERIFY(m_controller->fanOn());
        QVERIFY(deviceCaughtUp());
        QCOMPARE(m_sim->paramValue(QStringLiteral("fan_on")).toInt(), 1);
        QCOMPARE(fanWrites(), 1);
        QVERIFY(m_dialogs->handler->dialogs.isEmpty());
        // The page follows the running fan: its buttons are pressed, closed to clicks and count
        // the fan's time down.
        QTRY_VERIFY(clicked->isChecked());
        QVERIFY(!clicked->isEnabled());
        QVERIFY2(clicked->text().startsWith(QLatin1String("Fan (")), qPrintable(clicked->text()));
    } else {
        QCOMPARE(m_dialogs->handler->dialogs.size(), 1);
        QVERIFY(infoShown);
        QVERIFY(deviceCaughtUp());
        QCOMPARE(fanWrites(), 0);
    }
}

namespace {

// How many marks of the plot's value axis have a label beside them on the screen: ink (pixels
// apart from the row's most common colour, the background) in the middle of the text line at
// each mark, left of the plot area.
int valueLabelsDrawn(QPlotWidget *plot)
{
    const QImage image = plot->grab().toImage();
    const QRect area = plot->plotArea();
    const int n = plot->getYAxis()->getMarksNumber();
    const int quarter = area.height() / (n - 1) / 4;
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
        const int y = area.top() + (n - 1 - i) * area.height() / (n - 1);
        bool ink = false;
        for (int row = std::max(0, y - quarter); row <= std::min(image.height() - 1, y + quarter); ++row) {
            QHash<QRgb, int> counts;
            for (int x = 0; x < area.left() - 1; ++x)
                ++counts[image.pixel(x, row)];
            QRgb background = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(background))
                    background = it.key();
            for (int x = 0; x < area.left() - 1; ++x)
                ink = ink || std::abs(qGray(image.pixel(x, row)) - qGray(background)) > 80;
        }
        drawn += ink ? 1 : 0;
    }
    return drawn;
}

} // namespace

void TestNewExpDevice::pageFitsInEveryLanguage_data()
{
    SmallScreen::addLanguageRows();
}

// In every language the page fits the main window maximised on a 1000 x 700 screen with a panel,
// below the main window's tool bar, with the device's controls (the fan buttons, the device
// information) and the calibration notice shown, on every page of its stack: the page asks for no
// more than that (a hidden page does not count), no control lies beyond its edges or shows less
// than its whole text, and the one-image page's chart stands whole, its axis shown, and keeps its
// value scale once it shows values.
void TestNewExpDevice::pageFitsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    const auto restore = qScopeGuard([&translator, sheet = qApp->styleSheet(), palette = qApp->palette()] {
        QCoreApplication::removeTranslator(&translator);
        qApp->setStyleSheet(sheet);
        QApplication::setPalette(palette);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    QVERIFY(QCoreApplication::installTranslator(&translator));
    if (language == QLatin1String("ar"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The theme's style sheet and palette, as the program applies them.
    ThemeManager::instance()->init();
    ThemeManager::instance()->setTheme(theme == QLatin1String("dark"));
    // The page as a user opens it with the language chosen.
    m_page.reset();
    m_page = std::make_unique<NewExpWidget>(false);
    NewExpWidget &page = *m_page;
    page.setCardId(int(m_card));
    page.setUserName(QStringLiteral("Device Person"));
    page.setScanNames(QStringLiteral("Device Person"));
    // The main window's frame round the page: its tool bar of words under 24-pixel icons in 8
    // points, after the 32-pixel logo; maximised, the window has the screen less the panel and
    // its title bar.
    QMainWindow host;
    const auto giveBack = qScopeGuard([&page] { page.setParent(nullptr); });
    auto *bar = new QToolBar(&host);
    QFont barFont = bar->font();
    barFont.setPointSize(8);
    bar->setFont(barFont);
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    auto *logo = new QLabel(bar);
    logo->setFixedSize(103, 32);
    bar->addWidget(logo);
    for (const char *icon : { "database", "history", "inbox", "compare" })
        bar->addAction(QIcon(QStringLiteral(":/images/icons/%1.svg").arg(QLatin1String(icon))),
                       QLatin1String(icon));
    host.addToolBar(Qt::TopToolBarArea, bar);
    host.setCentralWidget(&page);
    host.resize(SmallScreen::maximised());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_COMPARE(host.size(), SmallScreen::maximised());
    const QSize pageSize = page.size();
    QVERIFY2(pageSize.height() <= SmallScreen::maximised().height() - 32,
             qPrintable(QString::number(pageSize.height())));
    // The calibration notice above the page, as a device not yet calibrated shows it.
    auto *notice = page.findChild<InformationLabel *>(QStringLiteral("WarningCalibrationLabel"));
    QVERIFY(notice);
    notice->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->fanSupported() && m_controller->connected(), 30000);
    QVERIFY(button(QStringLiteral("EnergyFanButton"))->isVisibleTo(&page));
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");

    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    const ExperimentTypes::Type kinds[]
        = { ExperimentTypes::ENVIRONMENT_SCAN, ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN,
            ExperimentTypes::ONEFINGER_SCAN, ExperimentTypes::CALIBRATION_SCAN };
    QStringList shown;
    for (ExperimentTypes::Type kind : kinds) {
        page.beginNewExperiment(kind);
        QApplication::processEvents();
        QWidget *current = stack->currentWidget();
        const QString name = current->objectName();
        shown << name;
        QVERIFY2(page.minimumSizeHint().width() <= pageSize.width(),
                 qPrintable(QStringLiteral("%1 asks for %2").arg(name).arg(page.minimumSizeHint().width())));
        QTRY_COMPARE(page.size(), pageSize);
        // A series' wait, counted down from its longest.
        for (QLabel *wait :
             current->findChildren<QLabel *>(QRegularExpression(QStringLiteral("_WaitLabel$"))))
            wait->setText(NewExpWidget::tr("Please wait %1 seconds...").arg(180));
        QApplication::processEvents();
        if (!shots.isEmpty())
            page.grab().save(QDir(shots).filePath(QStringLiteral("newexp-%1-%2-%3.png").arg(language, theme, name)));

        int checked = 0;
        for (QWidget *w : current->findChildren<QWidget *>()) {
            if (!w->isVisible() || !SmallScreen::isTextControl(w))
                continue;
            const QString fault = SmallScreen::controlFault(w, &page, name);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            ++checked;
        }
        QVERIFY2(checked >= 3, qPrintable(name));

        if (kind == ExperimentTypes::ONEFINGER_SCAN) {
            // The pictures keep their size and the results below them scroll where the page is
            // short: scrolled to the chart, it stands whole, no widget between it and the page (a
            // scroll area's view) cuts off its bottom, where its axis is.
            OneFingerStatPlot *plot = page.oneImageStatPlot();
            QVERIFY(plot->isVisible());
            QVERIFY2(plot->height() >= plot->minimumHeight(), qPrintable(QString::number(plot->height())));
            auto *results = current->findChild<QScrollArea *>(QStringLiteral("OneFingerResultsScroll"));
            QVERIFY(results);
            results->ensureWidgetVisible(plot, 0, 0);
            QApplication::processEvents();
            for (QWidget *w = plot; w != &page; w = w->parentWidget()) {
                QWidget *parent = w->parentWidget();
                const QRect inParent(plot->mapTo(parent, QPoint(0, 0)), plot->size());
                QVERIFY2(parent->rect().contains(inParent),
                         qPrintable(QStringLiteral("%1 (%2 high) cuts the chart at %3")
                                        .arg(parent->objectName())
                                        .arg(parent->height())
                                        .arg(inParent.bottom())));
            }
            // After a capture its value scale stands beside it: every mark of the value axis has
            // its label.
            plot->setValues({ 3.25, 5.5, 7.75 }, QStringLiteral("energyI"));
            QApplication::processEvents();
            const int labels = valueLabelsDrawn(plot);
            QVERIFY2(labels == plot->getYAxis()->getMarksNumber(),
                     qPrintable(QStringLiteral("%1 of %2 value labels on a chart %3 high")
                                    .arg(labels)
                                    .arg(plot->getYAxis()->getMarksNumber())
                                    .arg(plot->height())));
        }
    }
    QCOMPARE(shown, QStringList({ QStringLiteral("EnergyStatePage"), QStringLiteral("EnergyPage"),
                                  QStringLiteral("ParamsPage"), QStringLiteral("OneFingerPage"),
                                  QStringLiteral("CalibrationPage") }));
}

// A device lost while a calibration runs ends the run, and neither Start nor Reset comes back
// until the device does: pressed, they could only fail without a word.
void TestNewExpDevice::lostDeviceDuringCalibration()
{
    NewExpWidget &page = *m_page;
    page.beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
    CalibrationPage *calibration = page.calibrationPage();
    QTRY_VERIFY_WITH_TIMEOUT(calibration->startButton()->isEnabled(), 30000);
    calibration->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(page.calibrator()->working(), 30000);
    m_api->setConnected("SIM0001", false);
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanner()->connected(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!page.calibrator()->working(), 30000);
    QVERIFY(!calibration->stopButton()->isEnabled());
    QVERIFY(!calibration->startButton()->isEnabled());
    QVERIFY(!calibration->resetButton()->isEnabled());
    m_api->setConnected("SIM0001", true);
    QTRY_VERIFY_WITH_TIMEOUT(calibration->startButton()->isEnabled(), 30000);
}

QTEST_MAIN(TestNewExpDevice)
#include "tst_newexpdevice.moc"
