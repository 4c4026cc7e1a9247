/*
 * Runs the quality check as a chain of callbacks that ends in stop(). start() clears the figures
 * and starts the calibrator; imageReady() then overwrites the sector means and inner radius with
 * those of the newest analysed image, and completeCalibration() judges what the last one left. If
 * that passes and the device has the charge parameters, the chain goes on through chargeWritten()
 * and chargeReadBack(), with m_writeTimer running across both. One connection member serves both
 * steps, so a single disconnect cancels whichever is pending.
 */
#include "qccheckpage.h"
#include "ui_deviceconfigform.h"

#include "calcparams.h"
#include "calibrator.h"
#include "deviceconfigform.h"
#include "devicecontroller.h"
#include "dialogseam.h"
#include "fingerpanel.h"
#include "programcolors.h"
#include "settingswidgets.h"
#include "utilsgui.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

QcCheckPage::QcCheckPage(DeviceController *controller, Ui_DeviceConfigForm *ui, QWidget *form,
                         int writeTimeoutMs)
    : m_controller(controller)
    , ui(ui)
    , m_form(form)
    , m_calibrator(new Calibrator(form))
{
    m_calibrator->setOffline(true);
    ui->QCProgressBar->hide();
    ui->QCResultsWidget->hide();
    ui->QCStopButton->setEnabled(false);
    m_panel = new FingerPanel(form);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_panel->setText(QString());
    m_panel->setShowSectors(false);
    m_panel->setShowContours(false);
    m_panel->setShowEllipse(false);
    m_panel->setShowFingerName(false);
    ui->QCLayout->insertWidget(2, m_panel, 1);

    // The calibrator's reports reach the page through the form.
    connect(m_controller, &DeviceController::imageReady, this, &QcCheckPage::imageReady);

    // Started once per charge write and not restarted for the read-back, so the interval has to
    // cover both.
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeTimeoutMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &QcCheckPage::chargeWriteTimedOut);
}

QcCheckPage::~QcCheckPage()
{
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
    // The calibrator is the form's child, but it reports to this page and works on the form's
    // controls through it: it goes with the page, before the controls do.
    delete m_calibrator;
}

bool QcCheckPage::isRunning() const
{
    // The Stop button's enabled state is the running flag; there is no separate one. Code that
    // enables or disables the button therefore also changes what connectionChanged() and the form
    // see.
    return ui->QCStopButton->isEnabled();
}

void QcCheckPage::connectionChanged()
{
    ui->QCStartButton->setEnabled(m_controller->connected());
    if (ui->QCStopButton->isEnabled())
        stop();
    ui->QCResultsWidget->hide();
}

void QcCheckPage::imageReady()
{
    // Holding the shared pointer keeps this record alive until the function ends, even if the
    // controller moves on to a newer one.
    const std::shared_ptr<const CalcParams> record = m_controller->analysisRecord();
    if (!record)
        return;
    // The picture is shown only while the calibrator works, but the figures below are taken from
    // every image that has a record.
    if (m_calibrator->working())
        m_panel->setPicture(m_controller->imageFiltered(), record->filtered, true, true);
    // The quarters of the glow ring come from the 16 equal statistics sectors.
    QcCheck::sectorMeans(record->statSectors, m_sectorMeans);
    m_innerRadius = record->InnerContourRadius;
}

void QcCheckPage::setRow(QLabel *label, const QColor &color, RowText text)
{
    setTextColor(label, color);
    label->setText(text());
    // Inserting replaces the label's earlier entry, so a row has one current text and
    // retranslate() cannot bring back an older one.
    m_rowTexts.insert(label, std::move(text));
}

void QcCheckPage::retranslate()
{
    for (auto row = m_rowTexts.cbegin(); row != m_rowTexts.cend(); ++row)
        row.key()->setText(row.value()());
    // The value is -1 until the first countdown report, so before that there is no wait text to
    // write again.
    if (m_waitSeconds >= 0)
        ui->CalibrationMessageLabel->setText(waitText());
    // The panel shows its text until the check's first image arrives.
    if (m_started && m_panel->getOriginalImage().isNull())
        m_panel->setText(DeviceConfigForm::tr("No image"));
}

void QcCheckPage::setQcFigures(const QcCheck::SectorMeans &means, double innerRadius)
{
    // These figures last until the next analysed image or the next start() replaces them.
    m_sectorMeans = means;
    m_innerRadius = innerRadius;
}

void QcCheckPage::start()
{
    // Figures of an earlier run must not decide this one. A radius of 0 lies below the minimum of
    // 56, so a check that got no analysed image fails the radius test.
    m_sectorMeans = QcCheck::SectorMeans();
    m_innerRadius = 0.0;
    // Emitted before the Stop button changes, so a directly connected slot that calls isRunning()
    // still gets the old answer; the signal's argument is the one to use. The same holds in
    // stop().
    emit runningChanged(true);
    ui->QCProgressBar->setValue(0);
    ui->QCProgressBar->show();
    ui->QCStartButton->setEnabled(false);
    ui->QCStopButton->setEnabled(true);
    ui->QCResultsWidget->show();
    for (QLabel *label : { ui->QCCalibrationLabel, ui->QCInnerEllipseLabel, ui->QCEnergyBalanceLabel,
                           ui->QCChargeControlLabel }) {
        // The results wrap, centred between the page's stretches, which leave them only the width
        // they ask for: about forty letters a line, so short results keep to one line.
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 40);
        setRow(label, ProgramColors::PDarkGray, [] { return DeviceConfigForm::tr("In progress..."); });
    }
    // Stays set after the check ends: from now on the panel carries a text of the page, which
    // retranslate() has to renew while no image covers it.
    m_started = true;
    m_panel->setText(DeviceConfigForm::tr("No image"));
    m_panel->setPanelState(NO_STATE);
    // Comes last, so that any report the calibrator gives while starting finds the rows reset and
    // the page marked as running.
    m_calibrator->start();
}

void QcCheckPage::stop()
{
    // The pending charge step is cancelled first: after this neither a late confirmation nor the
    // timer can write to the rows of a check that has ended.
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
    emit runningChanged(false);
    ui->QCProgressBar->hide();
    ui->QCStartButton->setEnabled(true);
    ui->QCStopButton->setEnabled(false);
    if (m_calibrator->working())
        m_calibrator->stop();
    ui->CalibrationMessageLabel->hide();
}

void QcCheckPage::waitCalibration(int seconds)
{
    // Kept so that retranslate() can build the same message again between two countdown reports.
    m_waitSeconds = seconds;
    ui->CalibrationMessageLabel->setText(waitText());
}

QString QcCheckPage::waitText() const
{
    return DeviceConfigForm::tr("Please take out the metal cylinder insert, ventilate the area around the "
                                "glass electrode and put the metal cylinder insert back.")
        + QStringLiteral("\n\n")
        + DeviceConfigForm::tr("Next cycle will start in %n second(s)", "", m_waitSeconds);
}

void QcCheckPage::waitingChanged()
{
    ui->CalibrationMessageLabel->setVisible(m_calibrator->waiting());
}

void QcCheckPage::progressChanged()
{
    ui->QCProgressBar->setValue(int(m_calibrator->progress()));
}

// Writes the reason into the row but does not end the check; that is left to
// completeCalibration(false). The text is captured by value because the stored function outlives
// this call.
void QcCheckPage::calibrationError(const QString &error)
{
    // The calibrator's text, in the language it was given in.
    setRow(ui->QCCalibrationLabel, ProgramColors::PRed, [error] { return error; });
}

// Judges the figures of the last image. The radius and the balance are both judged, so that both
// rows get a result even if the first fails; the charge value is touched only when both pass.
void QcCheckPage::completeCalibration(bool ok)
{
    if (!ok) {
        stop();
        return;
    }
    setRow(ui->QCCalibrationLabel, ProgramColors::PDarkGreen, [] { return DeviceConfigForm::tr("Passed"); });
    const bool radiusOk = QcCheck::innerRadiusPasses(m_innerRadius);
    // The message cuts the fraction off: a radius of 55.9 fails and is shown as 55.
    if (radiusOk)
        setRow(ui->QCInnerEllipseLabel, ProgramColors::PDarkGreen,
               [] { return DeviceConfigForm::tr("Passed"); });
    else
        setRow(ui->QCInnerEllipseLabel, ProgramColors::PRed, [radius = static_cast<int>(m_innerRadius)] {
            return DeviceConfigForm::tr("Wrong inner radius: %1").arg(radius);
        });
    double diff = 0.0;
    switch (QcCheck::balance(m_sectorMeans, diff)) {
    case QcCheck::Balance::TopBottom:
        // The means are copied into the function, since m_sectorMeans changes with the next image
        // while this row may still be written again.
        setRow(ui->QCEnergyBalanceLabel, ProgramColors::PRed, [diff, means = m_sectorMeans] {
            return DeviceConfigForm::tr(
                       "Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)")
                .arg(static_cast<int>(diff))
                .arg(twoDecimalText(means.top), twoDecimalText(means.bottom));
        });
        break;
    case QcCheck::Balance::LeftRight:
        // With a limit of 10, a difference of 12.7 fails and is shown as 12%.
        setRow(ui->QCEnergyBalanceLabel, ProgramColors::PRed, [diff, means = m_sectorMeans] {
            return DeviceConfigForm::tr(
                       "Wrong energy balance between the left and right parts of the image %1% (%2/%3)")
                .arg(static_cast<int>(diff))
                .arg(twoDecimalText(means.left), twoDecimalText(means.right));
        });
        break;
    case QcCheck::Balance::Passed:
        setRow(ui->QCEnergyBalanceLabel, ProgramColors::PDarkGreen,
               [] { return DeviceConfigForm::tr("Passed"); });
        // The balance row stays "Passed", but a wrong radius leaves the switch for the common
        // failure end below, so nothing is written to the device.
        if (!radiusOk)
            break;
        if (m_controller->parameterExists(QStringLiteral("power12_volt"))
            && m_controller->parameterExists(QStringLiteral("fb12_volt"))) {
            // The check has passed only once the device confirms the new value; a write the
            // worker drops (or a device gone meanwhile) ends in the time-out below.
            m_chargeValue = QcCheck::chargeControlValue(
                m_controller->parameter(QStringLiteral("power12_volt")).toDouble());
            m_controller->setParameter(QStringLiteral("fb12_volt"), m_chargeValue);
            setRow(ui->QCChargeControlLabel, ProgramColors::PDarkGray,
                   [] { return DeviceConfigForm::tr("In progress..."); });
            // The connection and the timer are set up before the write, so a confirmation that
            // comes at once is not missed. An earlier connection is dropped first, as the member
            // can hold only one.
            disconnect(m_paramsSentConnection);
            m_paramsSentConnection = connect(m_controller, &DeviceController::paramsSent, this,
                                             &QcCheckPage::chargeWritten, Qt::UniqueConnection);
            m_writeTimer.start();
            m_controller->writeParameters();
        } else {
            // A device without these parameters has no charge control to set: the row says so,
            // and what was measured decides the check.
            setRow(ui->QCChargeControlLabel, ProgramColors::POrange,
                   [] { return DeviceConfigForm::tr("Parameters do not exist"); });
            finishPassedCheck();
        }
        // Must not fall through to stop(). In the write branch the check is still running and
        // waits for the device; in the other one finishPassedCheck() has already ended it, and the
        // page may be gone after its message box.
        return;
    }
    // A failed measurement leaves no charge result. The stored text goes too, or a language switch
    // would write "In progress..." back into the empty row.
    ui->QCChargeControlLabel->clear();
    m_rowTexts.remove(ui->QCChargeControlLabel);
    stop();
}

void QcCheckPage::chargeWritten()
{
    // A confirmation may belong to an earlier write (the calibrator's own), so the value counts
    // as set only when the device reads it back.
    disconnect(m_paramsSentConnection);
    // Takes over the member from the confirmation, so stop() and the time-out can cancel this step
    // in the same way.
    m_paramsSentConnection
        = connect(m_controller, &DeviceController::paramsReceived, this, &QcCheckPage::chargeReadBack);
    m_controller->readParams();
}

void QcCheckPage::chargeReadBack()
{
    // A different value ends the check at once with the time-out's message instead of waiting for
    // the timer to run down.
    if (m_controller->parameter(QStringLiteral("fb12_volt")).toInt() != m_chargeValue) {
        chargeWriteTimedOut();
        return;
    }
    // Stopped before the message box opens: the box lets events run, and the timer could otherwise
    // report a failure while the pass is being shown.
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
    setRow(ui->QCChargeControlLabel, ProgramColors::PDarkGreen,
           [value = m_chargeValue] { return DeviceConfigForm::tr("New value set: %1").arg(value); });
    finishPassedCheck();
}

void QcCheckPage::chargeWriteTimedOut()
{
    // chargeReadBack() also calls this while the timer is still running, so it is stopped here
    // before the box opens.
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
    setRow(ui->QCChargeControlLabel, ProgramColors::PRed, [value = m_chargeValue] {
        return DeviceConfigForm::tr("The new value %1 was not written to the device").arg(value);
    });
    const QPointer<QcCheckPage> alive(this);
    DialogSeam::warning(
        m_form, m_form->windowTitle(),
        DeviceConfigForm::tr("The device did not confirm the new charge control value. The QC "
                             "Check is not complete; please run it again."));
    if (alive)
        stop();
}

void QcCheckPage::finishPassedCheck()
{
    // The pointer turns null if the page is destroyed while the box is open. Until the box closes
    // the check still counts as running, because stop() follows it.
    const QPointer<QcCheckPage> alive(this);
    DialogSeam::information(m_form, m_form->windowTitle(), DeviceConfigForm::tr("QC Check passed."));
    if (alive)
        stop();
}
