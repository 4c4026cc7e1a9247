/*
 * Relays a device controller's state and commands to the scan pages; the controller is held
 * through a weak pointer, so after its deletion the getters fall back to fixed values and the
 * commands do nothing.
 */
#include "scannerseam.h"

#include "devicecontroller.h"
#include "devicetype.h"

DeviceScannerSeam::DeviceScannerSeam(DeviceController *controller, QObject *parent)
    : ScannerSeam(parent)
    , m_controller(controller)
{
    connect(controller, &DeviceController::connectedChanged, this, &ScannerSeam::connectedChanged);
    connect(controller, &DeviceController::currentFingerChanged, this, &ScannerSeam::currentFingerChanged);
}

bool DeviceScannerSeam::connected() const
{
    return m_controller && m_controller->connected();
}

int DeviceScannerSeam::deviceType() const
{
    return m_controller ? m_controller->deviceType() : int(DeviceType::UNKNOWN);
}

bool DeviceScannerSeam::isZf3DeviceFamily() const
{
    return m_controller && m_controller->isZf3DeviceFamily();
}

int DeviceScannerSeam::currentFinger() const
{
    return m_controller ? m_controller->currentFinger() : 0;
}

void DeviceScannerSeam::setCurrentFinger(int finger)
{
    if (m_controller)
        m_controller->setCurrentFinger(FingerType::Type(finger));
}

void DeviceScannerSeam::scan(int finger)
{
    // Any negative number, not just -1, picks the controller's current finger; 0 and above go
    // through as they are.
    if (m_controller)
        m_controller->getImage(0, finger < 0 ? m_controller->currentFinger() : finger);
}
