#pragma once

// The factory quality check page of the device form: it runs the calibrator, shows the images it
// takes and its progress, and then judges the last image seen (calibration, inner ellipse, energy
// balance) and, when all of that passed, sets and reads back the charge control value of the
// device. Where the device has that value, the check passes only once it is confirmed; a device
// without it passes on what was measured, its charge row marked. While the check runs the device
// form locks its device controls.
//
// Threads: GUI thread only.

#include "qccheck.h"

#include <QTimer>
#include <QWidget>

class Calibrator;
class DeviceController;
class FingerPanel;
class QLabel;
class QProgressBar;
class QPushButton;

class QcCheckPage : public QWidget
{
    Q_OBJECT

public:
    QcCheckPage(DeviceController *controller, int writeTimeoutMs, QWidget *parent = nullptr);
    ~QcCheckPage() override;

    FingerPanel *panel() const { return m_panel; }
    Calibrator *calibrator() const { return m_calibrator; }
    void setWriteTimeout(int ms) { m_writeTimer.setInterval(ms); }
    bool isRunning() const;

    // The judging of a finished calibration and the sector bookkeeping, reachable for tests.
    void completeCalibration(bool ok);
    void setQcFigures(const QcCheck::SectorMeans &means, double innerRadius);

    // The device came or went: a running check stops.
    void connectionChanged();

signals:
    void runningChanged(bool running);

private:
    void on_QCStartButton_clicked();
    void on_QCStopButton_clicked();
    void imageReady();
    void waitCalibration(int seconds);
    void setRow(QLabel *label, const QColor &color, const QString &text);
    void chargeWritten();
    void chargeReadBack();
    void chargeWriteTimedOut();
    void finishPassedCheck();

    DeviceController *m_controller;
    Calibrator *m_calibrator;
    FingerPanel *m_panel = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QLabel *m_calibrationMessage = nullptr;
    QProgressBar *m_progress = nullptr;
    QWidget *m_results = nullptr;
    QLabel *m_calibrationLabel = nullptr;
    QLabel *m_innerEllipseLabel = nullptr;
    QLabel *m_energyBalanceLabel = nullptr;
    QLabel *m_chargeControlLabel = nullptr;

    QcCheck::SectorMeans m_sectorMeans;
    double m_innerRadius = 0.0;
    // A passed check waits here for the device to confirm the charge control value.
    QTimer m_writeTimer;
    int m_chargeValue = 0;
    QMetaObject::Connection m_paramsSentConnection;
};
