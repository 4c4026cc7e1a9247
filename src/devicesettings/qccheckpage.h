#pragma once

// The factory quality check on the last page of the device form: it drives the page's controls,
// runs the calibrator, shows the images it takes and its progress, and then judges the last image seen
// (calibration, inner ellipse, energy balance) and, when all of that passed, sets and reads back the charge
// control value of the device. Where the device has that value, the check passes only once it is confirmed; a
// device without it passes on what was measured, its charge row marked. While the check runs the device form
// locks its device controls.
//
// Lifetime: owned by the form, which destroys it before its controls; the calibrator is the page's
// own. A message box of the check may see the form (and the page) destroyed under it: nothing of the
// page is touched after one that did.
//
// Threads: GUI thread only.

#include "qccheck.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>

class Calibrator;
class DeviceController;
class FingerPanel;
class QLabel;
class QWidget;
class Ui_DeviceConfigForm;

class QcCheckPage : public QObject
{
    Q_OBJECT

public:
    // Works on the page "QCTab" of the form `ui` that `form` has set up; places its finger panel
    // after the instruction label. The form owns the page and destroys it before the controls.
    QcCheckPage(DeviceController *controller, Ui_DeviceConfigForm *ui, QWidget *form, int writeTimeoutMs);
    ~QcCheckPage() override;

    FingerPanel *panel() const { return m_panel; }
    Calibrator *calibrator() const { return m_calibrator; }
    void setWriteTimeout(int ms) { m_writeTimer.setInterval(ms); }
    bool isRunning() const;

    // What the form hands on of the calibrator's reports: the countdown between two cycles, the
    // start or end of a wait, the progress, the end of the calibration and an error.
    void waitCalibration(int seconds);
    void waitingChanged();
    void progressChanged();
    void completeCalibration(bool ok);
    void calibrationError(const QString &error);

    // The sector bookkeeping, reachable for tests.
    void setQcFigures(const QcCheck::SectorMeans &means, double innerRadius);

    // The device came or went: a running check stops.
    void connectionChanged();

    // Start and Stop of the page.
    void start();
    void stop();

    // Writes the texts the page set itself again in the current language.
    void retranslate();

signals:
    void runningChanged(bool running);

private:
    void imageReady();
    // A row keeps how its text is made, so that a language switch can write it again.
    using RowText = std::function<QString()>;
    void setRow(QLabel *label, const QColor &color, RowText text);
    QString waitText() const;
    void chargeWritten();
    void chargeReadBack();
    void chargeWriteTimedOut();
    void finishPassedCheck();

    DeviceController *m_controller;
    Ui_DeviceConfigForm *ui;
    QWidget *m_form;
    Calibrator *m_calibrator;
    FingerPanel *m_panel = nullptr;

    QcCheck::SectorMeans m_sectorMeans;
    double m_innerRadius = 0.0;
    // A passed check waits here for the device to confirm the charge control value.
    QTimer m_writeTimer;
    int m_chargeValue = 0;
    QMetaObject::Connection m_paramsSentConnection;
    QHash<QLabel *, RowText> m_rowTexts;
    int m_waitSeconds = -1;
    bool m_started = false;
};
