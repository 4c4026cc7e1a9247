#include "calibrationpage.h"

#include "calcparams.h"
#include "calibrator.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "dialogseam.h"
#include "experimenttypes.h"
#include "fingercheckstate.h"
#include "fingerpanel.h"
#include "scannerseam.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

CalibrationPage::CalibrationPage(QWidget *parent)
    : QWidget(parent)
{
}

int CalibrationPage::heightForWidth(int width) const
{
    return isHidden() ? -1 : QWidget::heightForWidth(width);
}

void CalibrationPage::attach(DeviceController *controller, Calibrator *calibrator, ScannerSeam *scanner,
                             QWidget *panelOwner)
{
    m_controller = controller;
    m_calibrator = calibrator;
    m_scanner = scanner;
    m_deviceInfo = findChild<QToolButton *>(QStringLiteral("DeviceInfoButton"));
    m_start = findChild<QToolButton *>(QStringLiteral("Calibration_StartButton"));
    m_reset = findChild<QToolButton *>(QStringLiteral("Calibration_ResetButton"));
    m_stop = findChild<QToolButton *>(QStringLiteral("Calibration_StopButton"));
    m_cancel = findChild<QToolButton *>(QStringLiteral("Calibration_CancelButton"));
    m_progressWidget = findChild<QWidget *>(QStringLiteral("CalibrationProgressWidget"));
    m_progressBar = findChild<QProgressBar *>(QStringLiteral("CalibrationProgressBar"));
    m_waitPanel = findChild<QWidget *>(QStringLiteral("Calibration_WaitPanel"));

    // The last image of the calibration, between the caption and the progress.
    auto *layout = qobject_cast<QVBoxLayout *>(this->layout());
    m_panel = new FingerPanel(this);
    m_panel->setObjectName(QStringLiteral("CalibrationPanel"));
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_panel->setNoImageText(QString());
    m_panel->setNoImageFile(QString());
    m_panel->setShowSectors(false);
    m_panel->setShowContours(false);
    m_panel->setShowEllipse(false);
    m_panel->setShowFingerName(false);
    layout->insertWidget(layout->indexOf(m_progressWidget), m_panel, 1);
    m_progressWidget->hide();
    m_waitPanel->hide();

    // The panels lie over the whole owner, not over this page alone: centred there whatever the
    // owner shows above or below the page.
    QWidget *owner = panelOwner ? panelOwner : this;
    m_owner = owner;
    m_failedPanel = new CustomMessageForm(
        CustomMessageForm::AlertMessage, QCoreApplication::translate("NewExpWidget", "Calibration failed!"),
        QCoreApplication::translate(
            "NewExpWidget",
            "Please check the position of the metal cylinder and both contact ends of the calibration wire "
            "and "
            "try again. If this message will appear again - please contact your dealer."),
        owner);
    m_failedPanel->hide();
    // The calibrator keeps its rest between cycles in whole seconds (setting "interval" of the
    // group "calibration"), the unit the countdown uses too.
    const int interval = calibrator ? calibrator->calibrationInterval() : 0;
    m_pausePanel
        = new CustomMessageForm(CustomMessageForm::WaitMessage, pauseText(interval), QString(), owner);
    m_pausePanel->hide();

    if (calibrator) {
        connect(m_start, &QToolButton::clicked, calibrator, &Calibrator::start);
        connect(m_reset, &QToolButton::clicked, calibrator, &Calibrator::reset);
        connect(m_stop, &QToolButton::clicked, calibrator, &Calibrator::stop);
        connect(calibrator, &Calibrator::workingChanged, this, &CalibrationPage::calibrationWorking);
        connect(calibrator, &Calibrator::wait, this, &CalibrationPage::waitCalibration);
        connect(calibrator, &Calibrator::waitingChanged, this, &CalibrationPage::waitingCalibrationChanged);
        connect(calibrator, &Calibrator::progressChanged, this, &CalibrationPage::calibrationProgressChanged);
        connect(calibrator, &Calibrator::uploadCalibration, this, &CalibrationPage::uploadCalibration);
        connect(calibrator, &Calibrator::endUploadCalibration, this, &CalibrationPage::endUploadCalibration);
        connect(calibrator, &Calibrator::downloadParams, this, &CalibrationPage::downloadParams);
        connect(calibrator, &Calibrator::endDownloadParams, this, &CalibrationPage::endDownloadParams);
        connect(calibrator, &Calibrator::complete, this, &CalibrationPage::completeCalibration);
        connect(calibrator, &Calibrator::error, this, &CalibrationPage::errorCalibration);
        connect(calibrator, &Calibrator::endReset, this, &CalibrationPage::completeReset);
    }
    if (controller)
        connect(controller, &DeviceController::imageReady, this, &CalibrationPage::calibrationImageReceived);
    calibrationWorking();
}

QString CalibrationPage::pauseText(int seconds)
{
    return QCoreApplication::translate(
               "NewExpWidget",
               "Please take out the metal cylinder insert, ventilate the area around the glass electrode and "
               "put "
               "the metal cylinder insert back.")
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("NewExpWidget", "Next cycle will start in %n second(s)", nullptr,
                                      seconds);
}

bool CalibrationPage::isExpStarted() const
{
    return m_calibrator && m_calibrator->working();
}

void CalibrationPage::setOffline(bool offline)
{
    m_deviceInfo->setVisible(!offline);
    m_cancel->setVisible(!offline);
}

void CalibrationPage::calibrationWorking()
{
    const bool working = isExpStarted();
    // A run that ends because the device went (the calibrator stops at once) gives neither Start
    // nor Reset back: both wait for the device.
    const bool connected = !m_scanner || m_scanner->connected();
    m_start->setEnabled(!working && connected);
    m_cancel->setEnabled(!working);
    m_stop->setEnabled(working);
    if (!working) {
        m_reset->setEnabled(connected && m_scanner && m_scanner->isZf3DeviceFamily());
        if (m_scanner && m_scanner->scanKind() == ExperimentTypes::CALIBRATION_SCAN)
            m_start->setFocus();
        return;
    }
    m_reset->setEnabled(false);
    m_failedPanel->hide();
    m_pausePanel->hide();
    m_progressBar->setValue(0);
    m_progressWidget->show();
    m_panel->setText(QCoreApplication::translate("NewExpWidget", "No image"));
    m_panel->setPanelState(NO_STATE);
}

void CalibrationPage::waitCalibration(int seconds)
{
    m_pausePanel->setTopText(pauseText(seconds));
}

void CalibrationPage::waitingCalibrationChanged()
{
    const bool waiting = m_calibrator && m_calibrator->waiting();
    // The owner's widgets may have been made after the panel: it goes on top of them.
    if (waiting)
        m_pausePanel->raise();
    m_pausePanel->setVisible(waiting);
}

void CalibrationPage::calibrationProgressChanged()
{
    if (m_calibrator)
        m_progressBar->setValue(int(m_calibrator->progress()));
}

// The exchange is one step of the calibrator: it announces the request, sends it and returns to
// the event loop, which paints the waiting page; the answer (or the end of the run) closes it.
// Meanwhile the whole owner takes no input: neither its shortcuts (the device choice) nor its
// other controls reach the device or the scan while the server is asked.
void CalibrationPage::showServerExchange(bool download)
{
    m_serverExchange = true;
    if (m_owner)
        m_owner->setEnabled(false);
    m_waitPanel->show();
    m_panel->ShowUploadOverlay(true, download);
}

void CalibrationPage::endServerExchange()
{
    m_serverExchange = false;
    m_waitPanel->hide();
    m_panel->ShowUploadOverlay(false, false);
    if (m_owner)
        m_owner->setEnabled(true);
}

void CalibrationPage::uploadCalibration()
{
    showServerExchange(false);
}

void CalibrationPage::endUploadCalibration()
{
    endServerExchange();
}

void CalibrationPage::downloadParams()
{
    showServerExchange(true);
}

void CalibrationPage::endDownloadParams()
{
    endServerExchange();
}

void CalibrationPage::completeCalibration(bool ok)
{
    // A run stopped while the server was asked gets no answer: the page is the operator's again.
    if (m_serverExchange)
        endServerExchange();
    m_progressWidget->hide();
    m_pausePanel->hide();
    if (ok)
        DialogSeam::information(this, QCoreApplication::translate("NewExpWidget", "Experiment"),
                                QCoreApplication::translate("NewExpWidget", "Calibration complete."));
    emit expEnded(ok, false);
}

void CalibrationPage::errorCalibration(const QString &error)
{
    m_failedPanel->setBottomText(error);
    m_failedPanel->raise();
    m_failedPanel->show();
}

void CalibrationPage::completeReset()
{
    DialogSeam::information(this, QCoreApplication::translate("NewExpWidget", "Experiment"),
                            QCoreApplication::translate("NewExpWidget", "The device has been reset."));
}

void CalibrationPage::calibrationImageReceived(int)
{
    if (!isExpStarted() || !m_controller)
        return;
    std::array<int, 256> histogram {};
    if (const std::shared_ptr<const CalcParams> record = m_controller->analysisRecord())
        histogram = record->filtered;
    m_panel->setPicture(m_controller->imageFiltered(), histogram, true, true);
}

void CalibrationPage::connectionChanged(bool connected)
{
    // A connection gives Start, and for a third-generation device Reset; a lost device takes both
    // (the run it ends does not give them back). Both begin their run afresh, ending the one under
    // way.
    m_start->setEnabled(connected);
    m_reset->setEnabled(connected && m_scanner && m_scanner->isZf3DeviceFamily());
}
