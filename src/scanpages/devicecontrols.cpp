/*
 * Keeps the new-scan page's device widgets in step with the device. The constructor builds the
 * panel, timer and menus, then runs deviceConnected and updateFanButtons once to show the present
 * state; later calls of these two read the scanner and the controller afresh. Captures go out
 * through ScannerSeam, fan and device-choice commands through DeviceController, and both guarded
 * pointers are tested before use.
 */
#include "devicecontrols.h"

#include "calibrationpage.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "deviceinfodialog.h"
#include "devicetype.h"
#include "dialogseam.h"
#include "fingertype.h"
#include "scannerseam.h"
#include "selectdevicedialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <memory>

namespace {

// The finger number travels in the action's "fingertype" property, which scanSpecificFinger reads
// back; the two names must stay equal.
QAction *fingerAction(QMenu *menu, const QString &text, int finger)
{
    QAction *action = menu->addAction(text);
    action->setProperty("fingertype", finger);
    return action;
}

} // namespace

// The five buttons must be non-null, since they are used unchecked. The page is the parent of this
// object, the panel, the timer and both menus, and so deletes them.
DeviceControls::DeviceControls(DeviceController *controller, ScannerSeam *scanner, QWidget *page,
                               CalibrationPage *calibrationPage, const DeviceButtons &buttons)
    : QObject(page)
    , m_controller(controller)
    , m_scanner(scanner)
    , m_page(page)
    , m_calibrationPage(calibrationPage)
{
    m_notFound = new CustomMessageForm(
        CustomMessageForm::UsbMessage,
        QCoreApplication::translate("NewExpWidget", "Unable to find your %1 device!")
            .arg(QStringLiteral("Lumetra")),
        QCoreApplication::translate("NewExpWidget", "Please connect the device to your computer now."), page);
    m_notFound->hide();

    m_searchTimer = new QTimer(page);
    m_searchTimer->setInterval(DeviceSearchInterval);
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer, &QTimer::timeout, this, &DeviceControls::showDeviceNotFound);

    m_tenFingerMenu = new QMenu(page);
    // Counts through the enumerators, so the values from FINGER_1R to FINGER_5L must stay
    // consecutive.
    for (int k = FingerType::FINGER_1R; k <= FingerType::FINGER_5L; ++k)
        fingerAction(m_tenFingerMenu, FingerType::name(FingerType::Type(k)), k);
    m_ringFingerMenu = new QMenu(page);
    fingerAction(m_ringFingerMenu, QCoreApplication::translate("FingerType", "Left ring"),
                 FingerType::FINGER_4L);
    fingerAction(m_ringFingerMenu, QCoreApplication::translate("FingerType", "Right ring"),
                 FingerType::FINGER_4R);

    m_fanButtons[0] = buttons.energyFan;
    m_fanButtons[1] = buttons.paramsFan;
    m_fanButtons[2] = buttons.oneFingerFan;
    m_energyGetData = buttons.energyGetData;
    m_paramsGetData = buttons.paramsGetData;
    connect(m_energyGetData, &QToolButton::clicked, this,
            [this]() { scanButtonClicked(FingerType::FINGER_1R); });
    connect(m_paramsGetData, &QToolButton::clicked, this,
            [this]() { scanButtonClicked(FingerType::FINGER_1L); });

    // Comes last because both calls use the widgets set above; with no device yet, this one starts
    // the first search.
    deviceConnected();
    updateFanButtons();
}

void DeviceControls::expireDeviceSearchNow()
{
    if (!m_searchTimer->isActive())
        return;
    m_searchTimer->stop();
    showDeviceNotFound();
}

void DeviceControls::showDeviceNotFound()
{
    // The page's own widgets may have been made after the panel: it goes on top of them.
    m_notFound->raise();
    m_notFound->show();
}

// Handles a lost connection as well as a gained one: the state is read from the scanner, not
// passed in.
void DeviceControls::deviceConnected()
{
    const bool connected = m_scanner && m_scanner->connected();
    if (connected) {
        m_searchTimer->stop();
        m_notFound->hide();
    } else {
        // Restarts the full interval when a search is already running, so repeated calls without a
        // device put the panel off.
        m_searchTimer->start();
    }
    if (m_calibrationPage) {
        m_calibrationPage->deviceInfoButton()->setEnabled(connected);
        m_calibrationPage->connectionChanged(connected);
    }
    const bool tenFinger = m_scanner && m_scanner->deviceType() == DeviceType::KESTO;
    // setMenu leaves ownership with the page, so a null pointer only detaches the menu, which can
    // be attached again later.
    m_energyGetData->setMenu(tenFinger ? m_tenFingerMenu : nullptr);
    m_paramsGetData->setMenu(tenFinger ? m_ringFingerMenu : nullptr);
    // With a menu, the arrow opens it while the button's body still emits clicked, so
    // scanButtonClicked serves both modes.
    const QToolButton::ToolButtonPopupMode mode
        = tenFinger ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup;
    m_energyGetData->setPopupMode(mode);
    m_paramsGetData->setPopupMode(mode);
}

void DeviceControls::updateFanButtons()
{
    const bool supported = m_controller && m_controller->fanSupported();
    if (!supported) {
        for (QToolButton *button : m_fanButtons)
            button->hide();
        return;
    }
    const bool on = m_controller->fanOn();
    const QString text = on
        ? QCoreApplication::translate("NewExpWidget", "Fan (%1)").arg(m_controller->fanTimer())
        : QCoreApplication::translate("NewExpWidget", "Fan");
    for (QToolButton *button : m_fanButtons) {
        button->show();
        button->setChecked(on);
        // While the fan runs the button takes no click; it is enabled again when a later call
        // finds the fan off.
        button->setEnabled(!on);
        button->setText(text);
    }
}

void DeviceControls::scanSpecificFinger(const QObject *action)
{
    if (!action || !m_scanner)
        return;
    bool ok = false;
    // A missing or non-numeric property leaves ok false, and such an action starts no scan.
    const int finger = action->property("fingertype").toInt(&ok);
    if (!ok)
        return;
    if (m_scanner->currentFinger() != finger)
        m_scanner->setCurrentFinger(finger);
    m_scanner->scan(finger);
}

void DeviceControls::scanButtonClicked(int tenFingerStart)
{
    if (!m_scanner)
        return;
    // Only the ten-finger device jumps to a fixed finger, FINGER_1R from the full-scan button and
    // FINGER_1L from the stress button; for other types the current finger is left as it is.
    if (m_scanner->deviceType() == DeviceType::KESTO && m_scanner->currentFinger() != tenFingerStart)
        m_scanner->setCurrentFinger(tenFingerStart);
    m_scanner->scan(-1);
}

void DeviceControls::turnFanOn()
{
    if (m_controller)
        m_controller->turnFan(true);
}

void DeviceControls::showDeviceInfo()
{
    if (!m_controller)
        return;
    auto dialog
        = std::make_unique<DeviceInfoDialog>(m_controller->chipId(), m_controller->serialNumber(), m_page);
    DialogSeam::exec(dialog.get());
}

void DeviceControls::selectDevice()
{
    if (!m_controller)
        return;
    auto dialog = std::make_unique<SelectDeviceDialog>(m_page);
    dialog->setPrefferedHardware(m_controller->prefferedHardware(), m_controller->prefferedHardwareName());
    // A dismissed dialog leaves the controller's preferred hardware unchanged.
    if (DialogSeam::exec(dialog.get()) != QDialog::Accepted)
        return;
    QString hardware;
    QString name;
    dialog->prefferedHardware(hardware, name);
    m_controller->setPrefferedHardwareAndName(hardware, name);
}
