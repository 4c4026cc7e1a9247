/*
 * Runs the new-scan page's device controls against either a simulated USB device or a scripted
 * scanner and checks what the operator would see. Each test gets a fresh controller on a fake chip
 * from init(), usually plugs in a simulated device with startDevice(), then calls makePage() to
 * build and wire a small page. Simulated-device tests must wait for the event loop, because
 * connection changes reach the controls through the controller and its scanner seam; the scripted
 * scanner emits its signal directly, so results can be checked on the next line. Device parameters
 * have to be set before startDevice(), and dialog answers before the action that opens the dialog.
 * cleanup() then takes everything down, page first.
 */
#include "calibrationpage.h"
#include "calibrationrig.h"
#include "calibrator.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "devicecontrols.h"
#include "deviceinfodialog.h"
#include "deviceservices.h"
#include "devicesimulator.h"
#include "devicetype.h"
#include "fakeftdiapi.h"
#include "fingertype.h"
#include "lumetraresources.h"
#include "scannerseam.h"
#include "scripteddialoghandler.h"
#include "selectdevicedialog.h"
#include "ui_newexpwidget.h"
#include "vorxhardwareftdi.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Stands for the scan controller where a test needs a connection or device kind the simulated
// device cannot change on the spot; records the captures asked for.
class ScriptedScanner : public ScannerSeam
{
public:
    bool connected() const override { return m_connected; }
    int deviceType() const override { return m_type; }
    // The answer rests on the numeric order of DeviceType: whatever sorts after LUMETRA2 counts as
    // family, so reordering that enum changes the result here.
    bool isZf3DeviceFamily() const override { return m_type > DeviceType::LUMETRA2; }
    int currentFinger() const override { return m_finger; }
    void setCurrentFinger(int finger) override
    {
        // Setting the same finger again stays silent, so a listener hears the signal only on a
        // real change.
        if (finger == m_finger)
            return;
        m_finger = finger;
        emit currentFingerChanged();
    }
    // Records the argument untouched and captures nothing, so a test can tell a request for a
    // named finger from one made with -1.
    void scan(int finger) override { scans.append(finger); }
    int scanKind() const override { return 0; }
    // Both values are stored before the signal goes out, because slots called directly from it
    // read connected() and deviceType() at once. The signal is sent on every call, even when
    // neither value changed.
    void setConnection(bool connected, int type)
    {
        m_connected = connected;
        m_type = type;
        emit connectedChanged();
    }
    QList<int> scans;

private:
    bool m_connected = false;
    int m_type = DeviceType::UNKNOWN;
    int m_finger = 0;
};

// The calibration page as the new-scan page's form makes it, on its own.
CalibrationPage *formCalibrationPage()
{
    QWidget form;
    Ui_NewExpWidget ui;
    ui.setupUi(&form);
    // Detaching has to come before the return: the temporary form deletes its remaining children
    // when it goes out of scope, and the page would go with them.
    ui.CalibrationPage->setParent(nullptr);
    return ui.CalibrationPage;
}

// The name is the label's object name in the form and must exist there, as the found label is used
// straight away.
QString labelText(const CustomMessageForm *form, const char *name)
{
    return form->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

// The device controls of the new-scan page: the device search, the fan, device information and
// choice, and the finger menus of the ten-finger device, on the simulated device where it can
// show the case.
class TestDeviceControls : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these slots by name: initTestCase() once before everything, init() and
    // cleanup() around each of the others, which are the tests themselves.
    void initTestCase();
    void init();
    void cleanup();
    void deviceSearch();
    void reconnectWithinTheSearchTime();
    void unpluggedDeviceStartsTheSearch();
    void fanButtons();
    void noFanNoButtons();
    void tenFingerMenus();
    void otherDevicesHaveNoMenus();
    void badFingerTypeDoesNothing();
    void selectDevice();
    void deviceInfo();

private:
    void startDevice(const std::shared_ptr<DeviceSimulator> &sim);
    void makePage(ScannerSeam *scanner);

    // One directory for the whole run, holding the settings file and the page pictures. It is
    // removed together with the test object, so copy the pictures out before then if they are
    // needed.
    QTemporaryDir m_dir;
    // Shared with the hardware object inside the controller, so a chip added or unplugged here is
    // what the controller finds.
    std::shared_ptr<FakeFtdiApi> m_api;
    CalibrationRig::ProgramController m_controller;
    // Filled only when makePage() is called without a scanner; tests with a ScriptedScanner leave
    // it empty.
    std::unique_ptr<DeviceScannerSeam> m_deviceScanner;
    std::unique_ptr<Calibrator> m_calibrator;
    std::unique_ptr<QWidget> m_page;
    // A child of m_page and deleted with it. cleanup() does not reset the pointer, so it is valid
    // only from makePage() until the page goes.
    CalibrationPage *m_calibrationPage = nullptr;
    DeviceControls *m_controls = nullptr;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestDeviceControls::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Comes before the first init() builds a controller, so that settings are kept in the
    // temporary directory from the start.
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    lumetraInitResources();
}

void TestDeviceControls::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    m_api = std::make_shared<FakeFtdiApi>();
    // The factory captures this local copy and not the member, so it holds its own share of the
    // fake chip and does not depend on the test object.
    std::shared_ptr<FakeFtdiApi> api = m_api;
    // The program's controller (the calibrator's and the device choice's) on the fake USB chip.
    m_controller = CalibrationRig::programController(
        [api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
}

// Order matters: the page's widgets were handed plain pointers to the calibrator, the scanner seam
// and the controller, so the page goes first. The seam was built on the controller and therefore
// goes before it.
void TestDeviceControls::cleanup()
{
    m_page.reset();
    m_calibrator.reset();
    m_deviceScanner.reset();
    m_controller.reset();
    m_api.reset();
    m_dialogs.reset();
}

// Plugs the simulator in under the serial SIM0001 and runs the event loop until the controller
// reports a connection, for at most 30 seconds. Tests that unplug the device use the same serial.
void TestDeviceControls::startDevice(const std::shared_ptr<DeviceSimulator> &sim)
{
    m_api->addChip("SIM0001", sim);
    QVERIFY(QTest::qWaitFor([this]() { return m_controller->connected(); }, 30000));
}

// Builds the page around the given scanner, or around the real controller when none is given. The
// controls read the connection as it stands at this moment, so a test wanting a connected start
// must connect the device or set the scripted scanner beforehand.
void TestDeviceControls::makePage(ScannerSeam *scanner)
{
    if (!scanner) {
        m_deviceScanner = std::make_unique<DeviceScannerSeam>(m_controller.get());
        scanner = m_deviceScanner.get();
    }
    m_calibrator = std::make_unique<Calibrator>();
    m_page = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(m_page.get());
    m_calibrationPage = formCalibrationPage();
    m_calibrationPage->setParent(m_page.get());
    m_calibrationPage->attach(m_controller.get(), m_calibrator.get(), scanner);
    // The page's fan and scan buttons, side by side here.
    DeviceButtons pageButtons;
    // Loops over the addresses of the struct's fields, so each field receives a button of its own.
    // The buttons are checkable because a running fan is shown as a checked button.
    for (QToolButton **fan : { &pageButtons.energyFan, &pageButtons.paramsFan, &pageButtons.oneFingerFan }) {
        *fan = new QToolButton(m_page.get());
        (*fan)->setCheckable(true);
    }
    pageButtons.energyGetData = new QToolButton(m_page.get());
    pageButtons.paramsGetData = new QToolButton(m_page.get());
    m_controls = new DeviceControls(m_controller.get(), scanner, m_page.get(), m_calibrationPage, pageButtons);
    // What the new-scan page wires to the controls (there through its handlers of the buttons).
    connect(scanner, &ScannerSeam::connectedChanged, m_controls, &DeviceControls::deviceConnected);
    // Only the fan clicks are wired here; the two scan buttons get no connection in this function,
    // so their clicks are handled by the controls themselves.
    for (QToolButton *fan :
         { m_controls->energyFanButton(), m_controls->paramsFanButton(), m_controls->oneFingerFanButton() })
        connect(fan, &QToolButton::clicked, m_controls, &DeviceControls::turnFanOn);
    connect(m_calibrationPage->deviceInfoButton(), &QToolButton::clicked, m_controls,
            &DeviceControls::showDeviceInfo);
    // The page's device choice action (part of its form).
    auto *selectDevice = new QAction(QStringLiteral("Select device"), m_page.get());
    selectDevice->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    // The shortcut works only while the page's window is active, which is why selectDevice()
    // activates the window before sending the key.
    selectDevice->setShortcutContext(Qt::WindowShortcut);
    m_page->addAction(selectDevice);
    connect(selectDevice, &QAction::triggered, m_controls, &DeviceControls::selectDevice);
    // Both menus are filled here whatever device is connected, so wiring their actions once is
    // enough; a change of device only attaches the menus to the buttons or takes them off.
    for (QMenu *menu : { m_controls->tenFingerMenu(), m_controls->ringFingerMenu() })
        for (QAction *action : menu->actions())
            connect(action, &QAction::triggered, m_controls, [this, action] { m_controls->scanSpecificFinger(action); });
    DeviceControls *controls = m_controls;
    // One loop can serve the three signals only because their member pointers have the same type;
    // a signal with another signature needs its own connect.
    for (auto signal : { &DeviceController::fanSupportedChanged, &DeviceController::fanOnChanged,
                         &DeviceController::fanTimerChanged })
        connect(m_controller.get(), signal, m_controls, [controls] { controls->updateFanButtons(); });
    auto *buttons = new QVBoxLayout;
    for (QToolButton *b :
         { m_controls->energyGetDataButton(), m_controls->paramsGetDataButton(),
           m_controls->energyFanButton(), m_controls->paramsFanButton(), m_controls->oneFingerFanButton() })
        buttons->addWidget(b);
    m_controls->energyGetDataButton()->setText(QStringLiteral("Scan"));
    m_controls->paramsGetDataButton()->setText(QStringLiteral("Stress"));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(m_calibrationPage, 1);
    m_page->resize(900, 700);
    m_page->show();
    // isVisible() is true only when the parents are shown too, so the tests' visibility checks
    // mean something only once this window is up.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// No chip is added before the page is built, so the search is expected to be running from the
// start, with the panel hidden and the calibration buttons disabled until the time is up.
void TestDeviceControls::deviceSearch()
{
    makePage(nullptr); // no device at all
    QTimer *timer = m_controls->deviceSearchTimer();
    QCOMPARE(timer->interval(), 7000);
    QVERIFY(timer->isSingleShot());
    QVERIFY(timer->isActive());
    CustomMessageForm *panel = m_controls->deviceNotFoundPanel();
    QCOMPARE(panel->messageType(), CustomMessageForm::UsbMessage);
    QCOMPARE(labelText(panel, "TopTextLabel"), QStringLiteral("Unable to find your Lumetra device!"));
    QCOMPARE(labelText(panel, "BottomTextLabel"),
             QStringLiteral("Please connect the device to your computer now."));
    QVERIFY(!panel->isVisible());
    QVERIFY(!m_calibrationPage->deviceInfoButton()->isEnabled());
    QVERIFY(!m_calibrationPage->startButton()->isEnabled());
    QVERIFY(!m_calibrationPage->resetButton()->isEnabled());

    // Ends the search at once instead of waiting the real 7000 ms; the timer must not be left
    // running afterwards.
    m_controls->expireDeviceSearchNow();
    QVERIFY(panel->isVisible());
    QVERIFY(!timer->isActive());
    m_page->grab().save(m_dir.filePath(QStringLiteral("pages-device-not-found.png")));

    // The device turns up: the panel goes, the controls come back.
    auto sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    startDevice(sim);
    // startDevice() waits only for the controller, so the panel gets some event loop time to
    // disappear before the buttons are checked.
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(m_calibrationPage->deviceInfoButton()->isEnabled());
    QVERIFY(m_calibrationPage->startButton()->isEnabled());
    QVERIFY(m_calibrationPage->resetButton()->isEnabled());
}

// Uses the scripted scanner because it can drop and restore the connection between two lines, well
// inside the seven seconds.
void TestDeviceControls::reconnectWithinTheSearchTime()
{
    ScriptedScanner scanner;
    scanner.setConnection(true, DeviceType::TOBBIN);
    makePage(&scanner);
    QTimer *timer = m_controls->deviceSearchTimer();
    QVERIFY(!timer->isActive());
    scanner.setConnection(false, DeviceType::UNKNOWN);
    QVERIFY(timer->isActive());
    scanner.setConnection(true, DeviceType::TOBBIN);
    QVERIFY(!timer->isActive());
    m_controls->expireDeviceSearchNow(); // the seven seconds are over: nothing is left to show
    QVERIFY(!m_controls->deviceNotFoundPanel()->isVisible());

    // A second loss starts a new count of its own.
    scanner.setConnection(false, DeviceType::UNKNOWN);
    QVERIFY(timer->isActive());
    // A 7000 ms count started just now has more than 6000 ms left, which allows a slow machine one
    // second. A stopped timer reports -1 and fails as well.
    QCOMPARE(timer->remainingTime() > 6000, true);
}

void TestDeviceControls::unpluggedDeviceStartsTheSearch()
{
    startDevice(std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3));
    makePage(nullptr);
    QVERIFY(!m_controls->deviceSearchTimer()->isActive());
    // The chip stays registered and only its connection drops, so the controller has to notice the
    // loss by itself; hence the long wait that follows.
    m_api->setConnected("SIM0001", false);
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->connected(), 30000);
    QVERIFY(m_controls->deviceSearchTimer()->isActive());
    QVERIFY(!m_calibrationPage->startButton()->isEnabled());
    QVERIFY(!m_calibrationPage->deviceInfoButton()->isEnabled());
}

void TestDeviceControls::fanButtons()
{
    auto sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    // Changed before the device is plugged in, so that 42 is the fan time the controller reads and
    // the number expected on the buttons below.
    for (DeviceSimulator::Param &p : sim->params)
        if (p.name == QLatin1String("fan_timeout"))
            p.value = 42;
    startDevice(sim);
    QTRY_VERIFY(m_controller->fanSupported());
    makePage(nullptr);
    const QList<QToolButton *> fans
        = { m_controls->energyFanButton(), m_controls->paramsFanButton(), m_controls->oneFingerFanButton() };
    // (Their icon and check box are the form's: tst_newexpwidget::formPages.)
    for (QToolButton *fan : fans) {
        QVERIFY(fan->isVisible());
        QVERIFY(!fan->isChecked());
        QVERIFY(fan->isEnabled());
        QCOMPARE(fan->text(), QStringLiteral("Fan"));
    }
    QCOMPARE(m_controller->fanTimer(), 42);

    // Turning the fan on from the stress page shows the count on all three; the fan cannot be
    // stopped from here.
    m_controls->paramsFanButton()->click();
    // The controller switches its state within the click, so this is checked at once, while the
    // simulated device receives fan_on later and is polled for it.
    QVERIFY(m_controller->fanOn());
    QCOMPARE(m_controller->fanTimer(), 42); // the count starts at the device's fan time
    const QString expected = QStringLiteral("Fan (42)");
    for (QToolButton *fan : fans) {
        QVERIFY(fan->isChecked());
        QVERIFY(!fan->isEnabled());
        QCOMPARE(fan->text(), expected);
    }
    QTRY_COMPARE(QVariant(sim->paramValue(QStringLiteral("fan_on"))).toInt(), 1);
    // A countdown step reaches every button.
    QSignalSpy ticks(m_controller.get(), &DeviceController::fanTimerChanged);
    QVERIFY(ticks.wait(5000));
    // The text is compared with the controller's present count, not a fixed 41, because more than
    // one step may have passed by now.
    for (QToolButton *fan : fans)
        QCOMPARE(fan->text(), QStringLiteral("Fan (%1)").arg(m_controller->fanTimer()));
    QVERIFY(m_controller->fanTimer() < 42);
    m_page->grab().save(m_dir.filePath(QStringLiteral("pages-fan-on.png")));
}

void TestDeviceControls::noFanNoButtons()
{
    auto sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen1);
    startDevice(sim);
    makePage(nullptr);
    // The page is already shown, so an invisible button here has been hidden by the controls.
    QVERIFY(!m_controller->fanSupported());
    QVERIFY(!m_controls->energyFanButton()->isVisible());
    QVERIFY(!m_controls->paramsFanButton()->isVisible());
    QVERIFY(!m_controls->oneFingerFanButton()->isVisible());
}

void TestDeviceControls::tenFingerMenus()
{
    auto sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    // The device names its own type in this parameter, and the controller turns the text into
    // DeviceType::KESTO; it has to be set before the device is plugged in.
    for (DeviceSimulator::Param &p : sim->params)
        if (p.name == QLatin1String("device_type"))
            p.value = QStringLiteral("Lumetra Kesto");
    startDevice(sim);
    QTRY_COMPARE(int(m_controller->deviceType()), int(DeviceType::KESTO));
    makePage(nullptr);

    QToolButton *energy = m_controls->energyGetDataButton();
    QToolButton *params = m_controls->paramsGetDataButton();
    QCOMPARE(energy->menu(), m_controls->tenFingerMenu());
    QCOMPARE(params->menu(), m_controls->ringFingerMenu());
    // In this mode the main part of the button still clicks and only the arrow opens the menu;
    // both ways are used below.
    QCOMPARE(energy->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(params->popupMode(), QToolButton::MenuButtonPopup);
    const QList<QAction *> ten = m_controls->tenFingerMenu()->actions();
    QCOMPARE(ten.size(), 10);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(ten[k]->text(), FingerType::name(FingerType::Type(k)));
        // The property carries the finger number that the menu action asks for, so entry k must
        // hold k: the tenth entry holds 9.
        QCOMPARE(ten[k]->property("fingertype").toInt(), k);
    }
    const QList<QAction *> ring = m_controls->ringFingerMenu()->actions();
    QCOMPARE(ring.size(), 2);
    QCOMPARE(ring[0]->text(), QStringLiteral("Left ring"));
    QCOMPARE(ring[0]->property("fingertype").toInt(), 8);
    QCOMPARE(ring[1]->text(), QStringLiteral("Right ring"));
    QCOMPARE(ring[1]->property("fingertype").toInt(), 3);

    // A menu finger becomes the current one and is captured by the device. Each capture waits
    // until the device is idle again, as the operator would.
    QSignalSpy images(m_controller.get(), &DeviceController::imageReady);
    QSignalSpy fingerChanged(m_controller.get(), &DeviceController::currentFingerChanged);
    // Waits for an idle device, notes the image count, presses, then waits for the count to rise.
    // Counting after the idle wait keeps an earlier capture's image from passing for the new one.
    // Returns false when either wait passes 30 seconds.
    const auto captureAfter = [&](const std::function<void()> &press) {
        if (!QTest::qWaitFor([this]() { return !m_controller->busy(); }, 30000))
            return false;
        const int before = images.count();
        press();
        return QTest::qWaitFor([&]() { return images.count() > before; }, 30000);
    };
    QVERIFY(captureAfter([&]() { ring[0]->trigger(); }));
    QCOMPARE(int(m_controller->currentFinger()), 8);
    QCOMPARE(fingerChanged.count(), 1);
    QVERIFY(captureAfter([&]() { ring[0]->trigger(); })); // the same finger again: no change signal
    QCOMPARE(fingerChanged.count(), 1);
    m_page->grab().save(m_dir.filePath(QStringLiteral("pages-ten-finger.png")));

    // The main parts start at the first finger of each hand.
    QVERIFY(captureAfter([&]() { energy->click(); }));
    QCOMPARE(int(m_controller->currentFinger()), int(FingerType::FINGER_1R));
    QVERIFY(captureAfter([&]() { params->click(); }));
    QCOMPARE(int(m_controller->currentFinger()), int(FingerType::FINGER_1L));
}

// Starts with the ten-finger device so that there are menus to take away; each later connection
// must then leave both buttons without a menu.
void TestDeviceControls::otherDevicesHaveNoMenus()
{
    ScriptedScanner scanner;
    scanner.setConnection(true, DeviceType::KESTO);
    makePage(&scanner);
    QVERIFY(m_controls->energyGetDataButton()->menu());
    // The menus follow the device of every new connection.
    for (const int type : { int(DeviceType::TOBBIN), int(DeviceType::LUMETRA), int(DeviceType::UNKNOWN) }) {
        // UNKNOWN stands for no device, so it is sent as a lost connection: TOBBIN gives (true,
        // TOBBIN), UNKNOWN gives (false, UNKNOWN).
        scanner.setConnection(type != DeviceType::UNKNOWN, type);
        QVERIFY(!m_controls->energyGetDataButton()->menu());
        QVERIFY(!m_controls->paramsGetDataButton()->menu());
        QCOMPARE(m_controls->energyGetDataButton()->popupMode(), QToolButton::DelayedPopup);
        QCOMPARE(m_controls->paramsGetDataButton()->popupMode(), QToolButton::DelayedPopup);
    }
    // Without the ten-finger device the main parts capture the current finger as it is.
    scanner.setConnection(true, DeviceType::TOBBIN);
    scanner.setCurrentFinger(4);
    m_controls->paramsGetDataButton()->click();
    QCOMPARE(scanner.currentFinger(), 4);
    // The button asks for -1 and not for 4: the current finger is left to the scanner, and no
    // finger is set on the way.
    QCOMPARE(scanner.scans, QList<int>({ -1 }));
}

// One action holds text that is no number, the other has no property at all. Both convert to 0,
// which is also the number of the first menu entry, so a failed conversion must not be taken for
// that finger.
void TestDeviceControls::badFingerTypeDoesNothing()
{
    ScriptedScanner scanner;
    scanner.setConnection(true, DeviceType::KESTO);
    makePage(&scanner);
    QAction bad(QStringLiteral("bad"));
    bad.setProperty("fingertype", QStringLiteral("ring"));
    QAction none(QStringLiteral("none"));
    for (QAction *action : { &bad, &none }) {
        connect(action, &QAction::triggered, m_controls, [this, action] { m_controls->scanSpecificFinger(action); });
        action->trigger();
    }
    // This is the check that tells the cases apart: the current finger starts at 0, so a wrong
    // capture of finger 0 would leave the next line passing.
    QVERIFY(scanner.scans.isEmpty());
    QCOMPARE(scanner.currentFinger(), 0);
    // A proper entry on the same page does work: finger 7 becomes the current one and is also
    // named in the scan request.
    m_controls->tenFingerMenu()->actions().at(7)->trigger();
    QCOMPARE(scanner.currentFinger(), 7);
    QCOMPARE(scanner.scans, QList<int>({ 7 }));
}

void TestDeviceControls::selectDevice()
{
    makePage(nullptr);
    // Set before the spy exists, so this change is not counted among those the dialog causes.
    m_controller->setPrefferedHardwareAndName(QStringLiteral("USB"), QStringLiteral("SIM0007"));
    QSignalSpy changed(m_controller.get(), &DeviceController::prefferedHardwareChanged);

    // Cancel: nothing changes. The dialog opened with the current choice.
    QString shownName;
    // The answer is prepared before the key press, because the dialog is opened and closed within
    // keyClick(). The callback reads the dialog's choice while it is still open.
    m_dialogs->handler->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
        QString hardware;
        static_cast<SelectDeviceDialog *>(dialog)->prefferedHardware(hardware, shownName);
    });
    m_page->activateWindow();
    m_page->setFocus();
    QTest::keyClick(m_page.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(m_dialogs->handler->dialogs.size(), 1);
    QCOMPARE(shownName, QStringLiteral("SIM0007"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_controller->prefferedHardwareName(), QStringLiteral("SIM0007"));

    // Accept with the automatic search chosen.
    m_dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        static_cast<SelectDeviceDialog *>(dialog)->setPrefferedHardware(QString(), QString());
    });
    QTest::keyClick(m_page.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(m_dialogs->handler->dialogs.size(), 2);
    // At least one, because a single accepted choice sets both hardware and name and may be
    // announced more than once.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(m_controller->prefferedHardware(), QString());
    QCOMPARE(m_controller->prefferedHardwareName(), QString());
}

void TestDeviceControls::deviceInfo()
{
    startDevice(std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3));
    makePage(nullptr);
    QString chip;
    m_dialogs->handler->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
        // A failed check in here leaves only the callback, so chip stays empty and the test fails
        // below too. That later check also proves that the callback ran.
        QVERIFY(qobject_cast<DeviceInfoDialog *>(dialog));
        QCOMPARE(dialog->parentWidget(), m_page.get());
        chip = m_controller->chipId();
    });
    QVERIFY(m_calibrationPage->deviceInfoButton()->isEnabled());
    m_calibrationPage->deviceInfoButton()->click();
    QCOMPARE(m_dialogs->handler->dialogs.size(), 1);
    QVERIFY(!chip.isEmpty());
    // Checked right after the click returns, so the dialog must be gone by then and not wait for
    // the page to be destroyed.
    QVERIFY(m_page->findChildren<DeviceInfoDialog *>().isEmpty()); // deleted after closing
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDeviceControls)
#include "tst_devicecontrols.moc"
