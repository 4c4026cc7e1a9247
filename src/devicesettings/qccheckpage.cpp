#include "qccheckpage.h"

#include "calcparams.h"
#include "calibrator.h"
#include "deviceconfigform.h"
#include "devicecontroller.h"
#include "dialogseam.h"
#include "fingerpanel.h"
#include "programcolors.h"
#include "settingswidgets.h"
#include "utilsgui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

QcCheckPage::QcCheckPage(DeviceController *controller, int writeTimeoutMs, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_calibrator(new Calibrator(controller, this))
{
    m_calibrator->setOffline(true);
    setObjectName(QStringLiteral("QCTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("QCLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget_2"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_startButton = new QPushButton(DeviceConfigForm::tr("Start"), row);
    m_startButton->setObjectName(QStringLiteral("QCStartButton"));
    m_stopButton = new QPushButton(DeviceConfigForm::tr("Stop"), row);
    m_stopButton->setObjectName(QStringLiteral("QCStopButton"));
    rowLayout->addWidget(m_startButton);
    rowLayout->addStretch();
    rowLayout->addWidget(m_stopButton);
    layout->addWidget(row);
    m_calibrationMessage = new QLabel(this);
    m_calibrationMessage->setObjectName(QStringLiteral("CalibrationMessageLabel"));
    m_calibrationMessage->setWordWrap(true);
    layout->addWidget(m_calibrationMessage);
    m_panel = new FingerPanel(this);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_panel->setText(QString());
    m_panel->setShowSectors(false);
    m_panel->setShowContours(false);
    m_panel->setShowEllipse(false);
    m_panel->setShowFingerName(false);
    layout->addWidget(m_panel, 1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("QCProgressBar"));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    layout->addWidget(m_progress);
    m_results = new QWidget(this);
    m_results->setObjectName(QStringLiteral("QCResultsWidget"));
    auto *resultsLayout = new QHBoxLayout(m_results);
    resultsLayout->addStretch();
    auto *group = new QGroupBox(DeviceConfigForm::tr("Results"), m_results);
    group->setObjectName(QStringLiteral("groupBox_5"));
    auto *form = new QFormLayout(group);
    form->setSpacing(8);
    m_calibrationLabel
        = settingsValueRow(form, DeviceConfigForm::tr("Calibration"), QStringLiteral("QCCalibrationLabel"));
    m_innerEllipseLabel = settingsValueRow(form, DeviceConfigForm::tr("Inner ellipse"),
                                           QStringLiteral("QCInnerEllipseLabel"));
    m_energyBalanceLabel = settingsValueRow(form, DeviceConfigForm::tr("Energy balance"),
                                            QStringLiteral("QCEnergyBalanceLabel"));
    m_chargeControlLabel = settingsValueRow(form, DeviceConfigForm::tr("Charge control"),
                                            QStringLiteral("QCChargeControlLabel"));
    resultsLayout->addWidget(group);
    resultsLayout->addStretch();
    layout->addWidget(m_results);
    layout->addStretch();

    connect(m_startButton, &QPushButton::clicked, this, &QcCheckPage::on_QCStartButton_clicked);
    connect(m_stopButton, &QPushButton::clicked, this, &QcCheckPage::on_QCStopButton_clicked);
    connect(m_controller, &DeviceController::imageReady, this, &QcCheckPage::imageReady);
    connect(m_calibrator, &Calibrator::wait, this, &QcCheckPage::waitCalibration);
    connect(m_calibrator, &Calibrator::waitingChanged, this,
            [this] { m_calibrationMessage->setVisible(m_calibrator->waiting()); });
    connect(m_calibrator, &Calibrator::progressChanged, this,
            [this] { m_progress->setValue(int(m_calibrator->progress())); });
    connect(m_calibrator, &Calibrator::complete, this, &QcCheckPage::completeCalibration);
    connect(m_calibrator, &Calibrator::error, this,
            [this](const QString &error) { setRow(m_calibrationLabel, ProgramColors::PRed, error); });

    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeTimeoutMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &QcCheckPage::chargeWriteTimedOut);

    m_progress->hide();
    m_results->hide();
    m_stopButton->setEnabled(false);
    m_calibrationMessage->setVisible(m_calibrator->waiting());
}

QcCheckPage::~QcCheckPage()
{
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
}

bool QcCheckPage::isRunning() const
{
    return m_stopButton->isEnabled();
}

void QcCheckPage::connectionChanged()
{
    m_startButton->setEnabled(m_controller->connected());
    if (m_stopButton->isEnabled())
        on_QCStopButton_clicked();
    m_results->hide();
}

void QcCheckPage::imageReady()
{
    const std::shared_ptr<const CalcParams> record = m_controller->analysisRecord();
    if (!record)
        return;
    if (m_calibrator->working())
        m_panel->setPicture(m_controller->imageFiltered(), record->filtered, true, true);
    // The quarters of the glow ring come from the 16 equal statistics sectors.
    QcCheck::sectorMeans(record->statSectors, m_sectorMeans);
    m_innerRadius = record->InnerContourRadius;
}

void QcCheckPage::setRow(QLabel *label, const QColor &color, const QString &text)
{
    setTextColor(label, color);
    label->setText(text);
}

void QcCheckPage::setQcFigures(const QcCheck::SectorMeans &means, double innerRadius)
{
    m_sectorMeans = means;
    m_innerRadius = innerRadius;
}

void QcCheckPage::on_QCStartButton_clicked()
{
    m_sectorMeans = QcCheck::SectorMeans();
    m_innerRadius = 0.0;
    emit runningChanged(true);
    m_progress->setValue(0);
    m_progress->show();
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    m_results->show();
    for (QLabel *label :
         { m_calibrationLabel, m_innerEllipseLabel, m_energyBalanceLabel, m_chargeControlLabel })
        setRow(label, ProgramColors::PDarkGray, DeviceConfigForm::tr("In progress..."));
    m_panel->setText(DeviceConfigForm::tr("No image"));
    m_calibrator->start();
}

void QcCheckPage::on_QCStopButton_clicked()
{
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
    emit runningChanged(false);
    m_progress->hide();
    m_startButton->setEnabled(true);
    m_stopButton->setEnabled(false);
    if (m_calibrator->working())
        m_calibrator->stop();
    m_calibrationMessage->hide();
}

void QcCheckPage::waitCalibration(int seconds)
{
    m_calibrationMessage->setText(
        DeviceConfigForm::tr("Please take out the metal cylinder insert, ventilate the area around the "
                             "glass electrode and put the metal cylinder insert back.")
        + QStringLiteral("\n\n")
        + DeviceConfigForm::tr("Next cycle will start in %n second(s)", "", seconds));
}

void QcCheckPage::completeCalibration(bool ok)
{
    if (!ok) {
        on_QCStopButton_clicked();
        return;
    }
    setRow(m_calibrationLabel, ProgramColors::PDarkGreen, DeviceConfigForm::tr("Passed"));
    const bool radiusOk = QcCheck::innerRadiusPasses(m_innerRadius);
    if (radiusOk)
        setRow(m_innerEllipseLabel, ProgramColors::PDarkGreen, DeviceConfigForm::tr("Passed"));
    else
        setRow(m_innerEllipseLabel, ProgramColors::PRed,
               DeviceConfigForm::tr("Wrong inner radius: %1").arg(static_cast<int>(m_innerRadius)));
    double diff = 0.0;
    switch (QcCheck::balance(m_sectorMeans, diff)) {
    case QcCheck::Balance::TopBottom:
        setRow(m_energyBalanceLabel, ProgramColors::PRed,
               DeviceConfigForm::tr(
                   "Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)")
                   .arg(static_cast<int>(diff))
                   .arg(twoDecimalText(m_sectorMeans.top), twoDecimalText(m_sectorMeans.bottom)));
        break;
    case QcCheck::Balance::LeftRight:
        setRow(m_energyBalanceLabel, ProgramColors::PRed,
               DeviceConfigForm::tr(
                   "Wrong energy balance between the left and right parts of the image %1% (%2/%3)")
                   .arg(static_cast<int>(diff))
                   .arg(twoDecimalText(m_sectorMeans.left), twoDecimalText(m_sectorMeans.right)));
        break;
    case QcCheck::Balance::Passed:
        setRow(m_energyBalanceLabel, ProgramColors::PDarkGreen, DeviceConfigForm::tr("Passed"));
        if (!radiusOk)
            break;
        if (m_controller->parameterExists(QStringLiteral("power12_volt"))
            && m_controller->parameterExists(QStringLiteral("fb12_volt"))) {
            // The check has passed only once the device confirms the new value; a write the
            // worker drops (or a device gone meanwhile) ends in the time-out below.
            m_chargeValue = QcCheck::chargeControlValue(
                m_controller->parameter(QStringLiteral("power12_volt")).toDouble());
            m_controller->setParameter(QStringLiteral("fb12_volt"), m_chargeValue);
            setRow(m_chargeControlLabel, ProgramColors::PDarkGray, DeviceConfigForm::tr("In progress..."));
            disconnect(m_paramsSentConnection);
            m_paramsSentConnection = connect(m_controller, &DeviceController::paramsSent, this,
                                             &QcCheckPage::chargeWritten, Qt::UniqueConnection);
            m_writeTimer.start();
            m_controller->writeParameters();
        } else {
            // A device without these parameters has no charge control to set: the row says so,
            // and what was measured decides the check.
            setRow(m_chargeControlLabel, ProgramColors::POrange,
                   DeviceConfigForm::tr("Parameters do not exist"));
            finishPassedCheck();
        }
        return;
    }
    m_chargeControlLabel->clear();
    on_QCStopButton_clicked();
}

void QcCheckPage::chargeWritten()
{
    // A confirmation may belong to an earlier write (the calibrator's own), so the value counts
    // as set only when the device reads it back.
    disconnect(m_paramsSentConnection);
    m_paramsSentConnection
        = connect(m_controller, &DeviceController::paramsReceived, this, &QcCheckPage::chargeReadBack);
    m_controller->readParams();
}

void QcCheckPage::chargeReadBack()
{
    if (m_controller->parameter(QStringLiteral("fb12_volt")).toInt() != m_chargeValue) {
        chargeWriteTimedOut();
        return;
    }
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
    setRow(m_chargeControlLabel, ProgramColors::PDarkGreen,
           DeviceConfigForm::tr("New value set: %1").arg(m_chargeValue));
    finishPassedCheck();
}

void QcCheckPage::chargeWriteTimedOut()
{
    m_writeTimer.stop();
    disconnect(m_paramsSentConnection);
    setRow(m_chargeControlLabel, ProgramColors::PRed,
           DeviceConfigForm::tr("The new value %1 was not written to the device").arg(m_chargeValue));
    DialogSeam::warning(
        window(), window()->windowTitle(),
        DeviceConfigForm::tr("The device did not confirm the new charge control value. The QC "
                             "Check is not complete; please run it again."));
    on_QCStopButton_clicked();
}

void QcCheckPage::finishPassedCheck()
{
    DialogSeam::information(window(), window()->windowTitle(), DeviceConfigForm::tr("QC Check passed."));
    on_QCStopButton_clicked();
}
