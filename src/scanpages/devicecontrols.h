#pragma once

// The device controls of the new-scan page: the device-not-found panel shown when no device turns
// up within seven seconds, the fan buttons, the device information and device choice, and the
// finger menus of the scan buttons for the ten-finger device. The fan and scan buttons are the
// page's (its form's); the scan controller is reached through ScannerSeam.
//
// The page wires the controls: it connects the scan controller's connection changes, the device
// controller's fan state, the finger menus' actions, the fan buttons, the calibration page's
// device information button and the device choice action to its own handlers, which call
// deviceConnected, updateFanButtons, scanSpecificFinger, turnFanOn, showDeviceInfo and
// selectDevice. The controls connect only what is theirs alone: the scan buttons and the
// device-search timer.

#include <QObject>
#include <QPointer>

class CalibrationPage;
class CustomMessageForm;
class DeviceController;
class QAction;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;
class ScannerSeam;

// The page's buttons the controls drive: the fan buttons of the full-scan, stress and one-image
// pages and the scan buttons of the full-scan and stress pages.
struct DeviceButtons
{
    QToolButton *energyFan = nullptr;
    QToolButton *paramsFan = nullptr;
    QToolButton *oneFingerFan = nullptr;
    QToolButton *energyGetData = nullptr;
    QToolButton *paramsGetData = nullptr;
};

class DeviceControls : public QObject
{
    Q_OBJECT

public:
    static constexpr int DeviceSearchInterval = 7000;

    DeviceControls(DeviceController *controller, ScannerSeam *scanner, QWidget *page,
                   CalibrationPage *calibrationPage, const DeviceButtons &buttons);

    CustomMessageForm *deviceNotFoundPanel() const { return m_notFound; }
    QTimer *deviceSearchTimer() const { return m_searchTimer; }
    QMenu *tenFingerMenu() const { return m_tenFingerMenu; }
    QMenu *ringFingerMenu() const { return m_ringFingerMenu; }
    QToolButton *energyFanButton() const { return m_fanButtons[0]; }
    QToolButton *paramsFanButton() const { return m_fanButtons[1]; }
    QToolButton *oneFingerFanButton() const { return m_fanButtons[2]; }
    QToolButton *energyGetDataButton() const { return m_energyGetData; }
    QToolButton *paramsGetDataButton() const { return m_paramsGetData; }

    // Test hook: runs the device-search timeout now when the search is still running (as the
    // timer would after its seven seconds), nothing otherwise.
    void expireDeviceSearchNow();

    // The page's slots hand these on: the fan buttons follow the device controller's fan state,
    // and a finger menu's action (its "fingertype" property) captures that finger.
    void updateFanButtons();
    void scanSpecificFinger(const QObject *action);

public slots:
    void deviceConnected();
    // A fan button: the fan runs for the device's fan time.
    void turnFanOn();
    // The device information dialog, modal over the page.
    void showDeviceInfo();
    // The device choice dialog, modal over the page; an accepted choice goes to the controller.
    void selectDevice();

private:
    void scanButtonClicked(int tenFingerStart);
    void showDeviceNotFound();

    QPointer<DeviceController> m_controller;
    QPointer<ScannerSeam> m_scanner;
    QWidget *m_page = nullptr;
    QPointer<CalibrationPage> m_calibrationPage;
    CustomMessageForm *m_notFound = nullptr;
    QTimer *m_searchTimer = nullptr;
    QMenu *m_tenFingerMenu = nullptr;
    QMenu *m_ringFingerMenu = nullptr;
    QToolButton *m_fanButtons[3] = {};
    QToolButton *m_energyGetData = nullptr;
    QToolButton *m_paramsGetData = nullptr;
};
