#pragma once

// The calibration page of the new-scan screen: starts, stops and resets a calibration of the
// device (the metal cylinder on the lens) and shows its progress, images, pauses, server
// exchanges, errors and end. The calibration steps are the Calibrator's. Cancel (offered while no
// calibration runs) belongs to the owner, which ends its scan with it: the page does not connect
// that button. Its texts and its boxes' title "Experiment" are the new-scan page's own: they are
// translated in the context NewExpWidget. Its controls are the new-scan page's form (a child of
// the form's stack, made with the page); attach takes them from there by their object names and
// adds the calibration panel and the message panels.

#include <QPointer>
#include <QWidget>

class Calibrator;
class CustomMessageForm;
class DeviceController;
class FingerPanel;
class QLabel;
class QProgressBar;
class QToolButton;
class ScannerSeam;

class CalibrationPage : public QWidget
{
    Q_OBJECT

public:
    explicit CalibrationPage(QWidget *parent = nullptr);

    // Hidden (another kind's page is shown in the stack), the page asks for no height: the stack
    // takes the largest height any of its pages asks for at its width, hidden ones included.
    int heightForWidth(int width) const override;

    // Takes the page's controls (its children) and wires the page to the calibrator. The failed
    // and pause panels lie over panelOwner, centred on it (the new-scan page, which re-centres
    // them from its resize event), and the whole of panelOwner is disabled while the calibration
    // waits for the server; without one it is this page.
    void attach(DeviceController *controller, Calibrator *calibrator, ScannerSeam *scanner,
                QWidget *panelOwner = nullptr);

    FingerPanel *calibrationPanel() const { return m_panel; }
    CustomMessageForm *failedPanel() const { return m_failedPanel; }
    CustomMessageForm *pausePanel() const { return m_pausePanel; }
    QToolButton *startButton() const { return m_start; }
    QToolButton *resetButton() const { return m_reset; }
    QToolButton *stopButton() const { return m_stop; }
    QToolButton *cancelButton() const { return m_cancel; }
    QToolButton *deviceInfoButton() const { return m_deviceInfo; }
    QWidget *progressWidget() const { return m_progressWidget; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QWidget *waitPanel() const { return m_waitPanel; }

    // True while the calibration runs, so that the owner keeps the page.
    bool isExpStarted() const;
    // Offline: no device information and no cancel.
    void setOffline(bool offline);

    static QString pauseText(int seconds);

public slots:
    void calibrationWorking();
    void waitCalibration(int seconds);
    void waitingCalibrationChanged();
    void calibrationProgressChanged();
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();
    void completeCalibration(bool ok);
    void errorCalibration(const QString &error);
    void completeReset();
    void calibrationImageReceived(int id);
    // The device connection changed: Start and Reset follow it.
    void connectionChanged(bool connected);

signals:
    // A calibration ran to its end, successfully or not (canceled is always false).
    void expEnded(bool ok, bool canceled);

private:
    void showServerExchange(bool download);
    void endServerExchange();

    QPointer<DeviceController> m_controller;
    QPointer<Calibrator> m_calibrator;
    QPointer<ScannerSeam> m_scanner;
    FingerPanel *m_panel = nullptr;
    CustomMessageForm *m_failedPanel = nullptr;
    CustomMessageForm *m_pausePanel = nullptr;
    QToolButton *m_deviceInfo = nullptr;
    QToolButton *m_start = nullptr;
    QToolButton *m_reset = nullptr;
    QToolButton *m_stop = nullptr;
    QToolButton *m_cancel = nullptr;
    QWidget *m_progressWidget = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QWidget *m_waitPanel = nullptr;
    // The widget disabled during a server exchange: the owner, or this page without one.
    QPointer<QWidget> m_owner;
    // The page waits for the server's answer to the calibrator.
    bool m_serverExchange = false;
};
