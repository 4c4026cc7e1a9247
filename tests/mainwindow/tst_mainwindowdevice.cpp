// The main window's device actions as the program wires them, on a simulated third-generation
// device that shows the calibration cylinder, with the account on the stand-in server: the
// Calibration action runs a calibration on the new-scan page and comes back when it is done or
// cancelled, Ctrl+D chooses the device while the page is shown, and the remote tuning window
// offers the page's own device (one controller for both, as a USB device opens only once), never
// while a scan uses it.

#include "appfolders.h"
#include "calibrationpage.h"
#include "calibrationrig.h"
#include "calibrator.h"
#include "deviceconfigform.h"
#include "devicecontroller.h"
#include "devicelink.h"
#include "deviceservices.h"
#include "devicesimulator.h"
#include "devicewindowstart.h"
#include "ellipsepossettings.h"
#include "fakeftdiapi.h"
#include "fingerpanel.h"
#include "fingertype.h"
#include "mainwindow.h"
#include "mainwindowadapters.h"
#include "newexperimentwindow.h"
#include "newexpwidget.h"
#include "remotedevicetuner.h"
#include "scripteddialoghandler.h"
#include "selectdevicedialog.h"
#include "serverfixture.h"
#include "serviceregistry.h"
#include "tunedevicedialog.h"
#include "ui_mainwindow.h"
#include "userdata.h"
#include "vorxhardwareftdi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <atomic>

class TestMainWindowDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void calibrationFromTheToolBar();
    void deviceChoiceOnThePage();
    void tuningWindowOnThePageDevice();
    void tuningWindowBeforeThePage();
    void loginWindowsShareTheDevice();
    void deviceStateOutlivesItsWindows();

private:
    // What the program's end does to the device: its own windows go, then the controller, which
    // stops its thread and stores its settings.
    static void shutDownDevice();
    NewExpWidget *openCalibrationPage();
    TuneDeviceDialog *openTuningWindow();
    void writeCalibrationParams(const QString &chip);

    ServerFixture m_server;
    std::shared_ptr<FakeFtdiApi> m_api;
    std::shared_ptr<DeviceSimulator> m_sim;
    // Device controllers made: each starts its device thread with one set of transports.
    std::shared_ptr<std::atomic<int>> m_controllers;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
    // Pictures of what the test shows, for a developer to look at while it runs.
    QTemporaryDir m_pictures;
};

void TestMainWindowDevice::initTestCase()
{
    devicewindowstart::startProgram(m_server);
    if (QTest::currentTestFailed())
        return;
    devicewindowstart::logInAsAlice();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_server.addCard(QStringLiteral("Device Person"), 1, QStringLiteral("1979-03-04")) > 0);
}

void TestMainWindowDevice::cleanupTestCase()
{
    DeviceController::setTransportFactory(nullptr);
    DeviceLink::uninstall();
}

void TestMainWindowDevice::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    // Power and black level from which the calibration reaches its target.
    m_sim = CalibrationRig::makeCylinderDevice(300, 140);
    m_api = std::make_shared<FakeFtdiApi>();
    m_api->addChip("SIM0001", m_sim);
    m_controllers = std::make_shared<std::atomic<int>>(0);
    MainWindowPages pages = MainWindow::defaultPages();
    std::shared_ptr<FakeFtdiApi> api = m_api;
    std::shared_ptr<std::atomic<int>> made = m_controllers;
    DeviceController::setTransportFactory([api, made]() {
        ++*made;
        return QVector<VorxHardware *> { new VorxHardwareFTDI(api) };
    });
    installDeviceTuning(pages);
    m_window = std::make_unique<MainWindow>(nullptr, pages);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindowDevice::shutDownDevice()
{
    ServiceRegistry::releaseRange(ServiceRegistry::DeviceController, ServiceRegistry::DeviceController + 1);
}

void TestMainWindowDevice::cleanup()
{
    m_window.reset();
    // The device is kept to the program's end; each function starts with its own.
    shutDownDevice();
    m_api.reset();
    m_sim.reset();
    m_dialogs.reset();
}

void TestMainWindowDevice::writeCalibrationParams(const QString &chip)
{
    // Short delays and series, sent by the server as the chip's parameter set.
    const QJsonObject params { { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } };
    QVERIFY(m_server.setCalibrationParams(chip, params));
}

// The Calibration action: no person needed, the page shows its calibration page.
NewExpWidget *TestMainWindowDevice::openCalibrationPage()
{
    const Ui_MainWindow &ui = *m_window->form();
    ui.actionCalibration->trigger();
    auto *page = m_window->getExperimentWidget();
    if (!page)
        return nullptr;
    if (m_window->currentPage() != int(MainWindow::NewExpPage) || !ui.toolBar->isHidden()
        || !ui.actionCalibration->isChecked())
        return nullptr;
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (stack->currentWidget() != page->calibrationPage() || !page->calibrationPage()->isVisible())
        return nullptr;
    return page;
}

TuneDeviceDialog *TestMainWindowDevice::openTuningWindow()
{
    m_window->form()->actionTuneDevice->trigger();
    const QList<TuneDeviceDialog *> windows = [] {
        QList<TuneDeviceDialog *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<TuneDeviceDialog *>(widget))
                found.append(dialog);
        return found;
    }();
    return windows.size() == 1 ? windows.first() : nullptr;
}

void TestMainWindowDevice::calibrationFromTheToolBar()
{
    NewExpWidget *page = openCalibrationPage();
    QVERIFY(page);
    CalibrationPage *calibration = page->calibrationPage();
    DeviceController *device = page->scanner()->device();
    QVERIFY(CalibrationRig::waitUntilReady(*device));
    writeCalibrationParams(device->chipId());
    QTRY_VERIFY_WITH_TIMEOUT(calibration->startButton()->isEnabled(), 30000);

    // Run to its end: the user is told, and the window is back on the database page.
    bool pictureTaken = false;
    connect(device, &DeviceController::imageReady, this, [&]() {
        if (pictureTaken || !page->calibrator()->working() || calibration->calibrationPanel()->isEmptyImage())
            return;
        pictureTaken = true;
        QVERIFY(m_window->grab().save(m_pictures.filePath(QStringLiteral("mainscan2-calibration.png"))));
    });
    QSignalSpy ended(page, &NewExpWidget::expEnded);
    calibration->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(page->isExpStarted(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QVERIFY(pictureTaken);
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().text, QStringLiteral("Calibration complete."));
    const Ui_MainWindow &ui = *m_window->form();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(ui.actionDatabase->isChecked());
    QVERIFY(!ui.toolBar->isHidden());
    QVERIFY(!Calibrator::needToCalibrate(false, device->chipId()));

    // Again, left with Cancel: back the same way, with the same page and device.
    QCOMPARE(openCalibrationPage(), page);
    QCOMPARE(page->scanner()->device(), device);
    calibration->cancelButton()->click();
    QCOMPARE(ended.count(), 2);
    QCOMPARE(ended.last().at(1).toBool(), true);
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
    QVERIFY(ui.actionDatabase->isChecked());
    QVERIFY(!ui.toolBar->isHidden());
    QCOMPARE(m_controllers->load(), 1);
}

void TestMainWindowDevice::deviceChoiceOnThePage()
{
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Ctrl+D belongs to the new-scan page: on the database page it opens nothing.
    QTest::keyClick(m_window.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE((*m_dialogs)->dialogs.size(), 0);

    NewExpWidget *page = openCalibrationPage();
    QVERIFY(page);
    DeviceController *device = page->scanner()->device();
    QVERIFY(CalibrationRig::waitUntilReady(*device));
    // Whatever has the keyboard focus: with no device found yet, no control of the page takes it.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    // Cancelled: nothing changes.
    const QString hardware = device->prefferedHardware();
    const QString name = device->prefferedHardwareName();
    (*m_dialogs)->answerDialog(QDialog::Rejected);
    QTest::keyClick(m_window.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    QCOMPARE(device->prefferedHardware(), hardware);
    QCOMPARE(device->prefferedHardwareName(), name);

    // The device picked from the list becomes the device of the page's controller.
    QString offered;
    (*m_dialogs)->answerDialog(QDialog::Accepted, [&offered](QDialog *dialog) {
        auto *choice = qobject_cast<SelectDeviceDialog *>(dialog);
        QVERIFY(choice);
        choice->fromListButton()->click();
        choice->typeCombo()->setCurrentIndex(0);
        offered = choice->typeCombo()->currentText();
        const int row = choice->nameCombo()->findText(QStringLiteral("SIM0001"));
        QVERIFY(row >= 0);
        choice->nameCombo()->setCurrentIndex(row);
        emit choice->nameCombo()->activated(row);
        choice->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::keyClick(m_window.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE((*m_dialogs)->dialogs.size(), 2);
    QVERIFY(!offered.isEmpty());
    QCOMPARE(device->prefferedHardware(), offered);
    QCOMPARE(device->prefferedHardwareName(), QStringLiteral("SIM0001"));
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected(), 30000);

    // Back on the database page, Ctrl+D is the page's no more.
    page->calibrationPage()->cancelButton()->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
    QTest::keyClick(m_window.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE((*m_dialogs)->dialogs.size(), 2);
    DeviceServices::setValue(QStringLiteral("device/hardware"), QString());
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QString());
}

void TestMainWindowDevice::tuningWindowOnThePageDevice()
{
    NewExpWidget *page = openCalibrationPage();
    QVERIFY(page);
    DeviceController *device = page->scanner()->device();
    QVERIFY(CalibrationRig::waitUntilReady(*device));
    writeCalibrationParams(device->chipId());
    CalibrationPage *calibration = page->calibrationPage();
    QTRY_VERIFY_WITH_TIMEOUT(calibration->startButton()->isEnabled(), 30000);

    // While the calibration works, the device is not offered.
    QSignalSpy ended(page, &NewExpWidget::expEnded);
    calibration->startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(page->isExpStarted(), 30000);
    QVERIFY(!openTuningWindow());
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().text, QStringLiteral("Please stop the experiment."));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));

    // Afterwards the window offers the page's device: no second controller is made, and the
    // device stays the page's when the window closes.
    TuneDeviceDialog *window = openTuningWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isModal());
    QTRY_VERIFY(window->lines().join('\n').contains(QStringLiteral("Device connected")));
    QCOMPARE(m_controllers->load(), 1);
    QPointer<TuneDeviceDialog> closing(window);
    window->close();
    QTRY_VERIFY(!closing);
    QVERIFY(page->scanner()->connected());
    QCOMPARE(page->scanner()->device(), device);
    QVERIFY(openCalibrationPage());
    QTRY_VERIFY_WITH_TIMEOUT(calibration->startButton()->isEnabled(), 30000);
    calibration->cancelButton()->click();
    QCOMPARE(m_controllers->load(), 1);
}

void TestMainWindowDevice::tuningWindowBeforeThePage()
{
    // Opened before any scan, the window makes the device, which stays when the window is
    // closed: the next window finds it open, without a second device thread.
    TuneDeviceDialog *window = openTuningWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->lines().join('\n').contains(QStringLiteral("Device connected")), 30000);
    QCOMPARE(m_controllers->load(), 1);
    QVERIFY(DeviceController::exists());
    QPointer<DeviceController> device = DeviceController::instance();
    QVERIFY(device);
    QPointer<TuneDeviceDialog> closing(window);
    window->close();
    QTRY_VERIFY(!closing);
    QVERIFY(device);
    QVERIFY(device->connected());
    window = openTuningWindow();
    QVERIFY(window);
    QCOMPARE(DeviceController::instance(), device.data());

    // The page made while the window is open takes the same device, which lives on with the page
    // after the window is closed.
    NewExpWidget *page = openCalibrationPage();
    QVERIFY(page);
    QCOMPARE(page->scanner()->device(), device.data());
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected(), 30000);
    closing = window;
    window->close();
    QTRY_VERIFY(!closing);
    QVERIFY(page->scanner()->connected());
    QTRY_VERIFY_WITH_TIMEOUT(page->calibrationPage()->startButton()->isEnabled(), 30000);
    page->calibrationPage()->cancelButton()->click();
    QCOMPARE(m_window->currentPage(), int(MainWindow::DatabasePage));
    QCOMPARE(m_controllers->load(), 1);
}

// The device form of the login dialog, the offline scan window and the main window's page work one
// device controller: one device thread looks for the device, and the settings changed in one
// window are not written over by another window's controller when the last of them goes.
void TestMainWindowDevice::loginWindowsShareTheDevice()
{
    // The device of the window made by init() goes as at the program's end.
    m_window.reset();
    shutDownDevice();
    DeviceServices::setValue(QStringLiteral("device/noiseLevel"), 3);
    DeviceServices::setValue(QStringLiteral("device/fixedNoiseLevel"), false);
    // The settings stay in the test's home: the noise choice made here must not reach the
    // calibrations of the other functions, also when a check fails half-way.
    const auto noiseBack = qScopeGuard([this] {
        m_window.reset();
        shutDownDevice();
        DeviceServices::setValue(QStringLiteral("device/noiseLevel"), 0);
        DeviceServices::setValue(QStringLiteral("device/fixedNoiseLevel"), false);
    });
    auto made = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<FakeFtdiApi> api = m_api;
    DeviceController::setTransportFactory([api, made]() {
        ++*made;
        return QVector<VorxHardware *> { new VorxHardwareFTDI(api) };
    });

    QPointer<QWidget> form = deviceConfigFormOnSharedDevice();
    QVERIFY(form);
    form->show();
    QDialog login;
    QPointer<QDialog> offline = offlineScanWindowOnSharedDevice(&login);
    QVERIFY(offline);
    offline->show();
    MainWindowPages pages = MainWindow::defaultPages();
    installDeviceTuning(pages);
    m_window = std::make_unique<MainWindow>(nullptr, pages);
    m_window->show();
    NewExpWidget *page = openCalibrationPage();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected(), 30000);
    QCOMPARE(made->load(), 1);
    QPointer<DeviceController> device = page->scanner()->device();
    QCOMPARE(Singleton<DeviceController>::instance(), device.data());

    // The operator sets the noise in the device form; the page's device has it at once.
    auto *fixed = form->findChild<QCheckBox *>(QStringLiteral("FixedNoiseLevelCheck"));
    auto *level = form->findChild<QSpinBox *>(QStringLiteral("NoiseLevelSpin"));
    QVERIFY(fixed && level);
    fixed->click();
    level->setValue(37);
    QCOMPARE(page->scanner()->device()->noiseLevel(), 37);
    QVERIFY(page->scanner()->device()->fixedNoiseLevel());

    // The form goes first (the login dialog keeps it past its own end), then the offline window,
    // then the main window: the device stays, open, with the operator's values, and stores
    // nothing before the program's end.
    delete form;
    QVERIFY(!form);
    delete offline;
    QVERIFY(page->scanner()->connected());
    page->calibrationPage()->cancelButton()->click();
    m_window.reset();
    QVERIFY(device);
    QVERIFY(device->connected());
    QCOMPARE(device->noiseLevel(), 37);
    QCOMPARE(DeviceServices::value(QStringLiteral("device/noiseLevel"), 0).toInt(), 3);
    QCOMPARE(made->load(), 1);

    // The next window finds the device as it was left: no second device thread, no new search.
    form = deviceConfigFormOnSharedDevice();
    QVERIFY(form);
    form->show();
    level = form->findChild<QSpinBox *>(QStringLiteral("NoiseLevelSpin"));
    QVERIFY(level);
    QCOMPARE(level->value(), 37);
    QCOMPARE(DeviceController::instance(), device.data());
    QCOMPARE(made->load(), 1);

    // A device form still open when the program ends goes at the device's rank of the shutdown,
    // then the device, which stores what the operator set.
    level->setValue(41);
    QVERIFY(ServiceRegistry::contains(ServiceRegistry::DeviceController));
    shutDownDevice();
    QVERIFY(!form);
    QVERIFY(!device);
    QVERIFY(!DeviceController::exists());
    QCOMPARE(DeviceServices::value(QStringLiteral("device/noiseLevel"), 0).toInt(), 41);
    QCOMPARE(DeviceServices::value(QStringLiteral("device/fixedNoiseLevel"), false).toBool(), true);
    QCOMPARE(made->load(), 1);
}

// What the operator set on the device (the finger, the manual ellipse, the fan and its countdown)
// is still there when the device form is opened again: the device is kept, not made anew.
void TestMainWindowDevice::deviceStateOutlivesItsWindows()
{
    m_window.reset();
    shutDownDevice();
    auto made = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<FakeFtdiApi> api = m_api;
    DeviceController::setTransportFactory([api, made]() {
        ++*made;
        return QVector<VorxHardware *> { new VorxHardwareFTDI(api) };
    });
    QPointer<QWidget> form = deviceConfigFormOnSharedDevice();
    QVERIFY(form);
    form->show();
    QPointer<DeviceController> device = DeviceController::instance();
    QVERIFY(device);
    // The placement chosen here must not reach the other functions' calibrations.
    const auto placementBack = qScopeGuard([device] {
        if (device) {
            device->turnFan(false);
            device->ellipsePosSettings()->setIsAuto(true);
        }
        shutDownDevice();
        // Also when a device gone too early stored the manual placement.
        DeviceServices::setValue(QStringLiteral("ellipsesettings/isauto"), true);
    });
    QTRY_VERIFY_WITH_TIMEOUT(device->connected(), 30000);
    QVERIFY(device->fanSupported());
    device->setCurrentFinger(FingerType::FINGER_3L);
    device->ellipsePosSettings()->setIsAuto(false);
    device->ellipsePosSettings()->ellipse()->set(150.0, 130.0, 50.0, 40.0, 1.0);
    device->turnFan(true);
    QVERIFY(device->fanOn());
    const int started = device->fanTimer();
    QVERIFY2(started > 2, qPrintable(QString::number(started)));

    // The operator closes the form; the fan keeps counting down.
    QVERIFY(form->close());
    QTRY_VERIFY(form.isNull());
    QVERIFY(device);
    QTRY_VERIFY_WITH_TIMEOUT(device->fanTimer() < started, 30000);
    QVERIFY(device->fanOn());

    form = deviceConfigFormOnSharedDevice();
    QVERIFY(form);
    form->show();
    QCOMPARE(DeviceController::instance(), device.data());
    QVERIFY(device->connected());
    QCOMPARE(device->currentFinger(), FingerType::FINGER_3L);
    QVERIFY(!device->ellipsePosSettings()->isAuto());
    QCOMPARE(device->ellipsePosSettings()->ellipse()->cx(), 150.0);
    QCOMPARE(device->ellipsePosSettings()->ellipse()->axisB(), 40.0);
    QVERIFY(device->fanOn());
    QVERIFY(device->fanTimer() > 0);
    QVERIFY(device->fanTimer() < started);
    QCOMPARE(made->load(), 1);
    QVERIFY(form->close());
    QTRY_VERIFY(form.isNull());
}

QTEST_MAIN(TestMainWindowDevice)
#include "tst_mainwindowdevice.moc"
