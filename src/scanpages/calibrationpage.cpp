#include "calibrationpage.h"

#include "calcparams.h"
#include "calibrator.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "dialogseam.h"
#include "experimenttypes.h"
#include "fingercheckstate.h"
#include "fingerpanel.h"
#include "progressindicator.h"
#include "scannerseam.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *calibrationButton(QWidget *parent, const char *name, const QString &text, const char *cssClass)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setProperty("class", QLatin1String(cssClass));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QLabel *pleaseWaitLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(QCoreApplication::translate("NewExpWidget", "Please wait..."), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

CalibrationPage::CalibrationPage(DeviceController *controller, Calibrator *calibrator, ScannerSeam *scanner,
                                 QWidget *parent, QWidget *panelOwner)
    : QWidget(parent)
    , m_controller(controller)
    , m_calibrator(calibrator)
    , m_scanner(scanner)
{
    setObjectName(QStringLiteral("CalibrationPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);

    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(QCoreApplication::translate("NewExpWidget", "Calibration"), this);
    title->setObjectName(QStringLiteral("label_12"));
    title->setProperty("class", QStringLiteral("largetitle"));
    titleRow->addWidget(title, 1);
    m_deviceInfo = new QToolButton(this);
    m_deviceInfo->setObjectName(QStringLiteral("DeviceInfoButton"));
    m_deviceInfo->setText(QStringLiteral("..."));
    m_deviceInfo->setToolTip(QCoreApplication::translate("NewExpWidget", "Device info"));
    m_deviceInfo->setIcon(QIcon(QStringLiteral(":/images/icons/information.svg")));
    m_deviceInfo->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(m_deviceInfo);
    layout->addLayout(titleRow);

    auto *info = new QLabel(
        QCoreApplication::translate("NewExpWidget",
                                    "Insert the metal cylinder to the lens window of the device and click "
                                    "<b>Start</b>. Before calibration clean glass surfaces with dry cloth."),
        this);
    info->setObjectName(QStringLiteral("Calibration_InfoLabel"));
    info->setWordWrap(true);
    layout->addWidget(info);

    auto *buttons = new QHBoxLayout;
    m_start = calibrationButton(this, "Calibration_StartButton",
                                QCoreApplication::translate("NewExpWidget", "Start"), "btn-success btn_big");
    m_start->setFocusPolicy(Qt::StrongFocus);
    m_reset = calibrationButton(this, "Calibration_ResetButton",
                                QCoreApplication::translate("NewExpWidget", "Reset"), "btn-warning btn_big");
    m_stop = calibrationButton(this, "Calibration_StopButton",
                               QCoreApplication::translate("NewExpWidget", "Stop"), "btn-warning btn_big");
    m_cancel = calibrationButton(this, "Calibration_CancelButton",
                                 QCoreApplication::translate("NewExpWidget", "Cancel"), "btn-danger btn_big");
    // Only Start takes the keyboard: Space, meant for it, never stops or cancels a calibration.
    for (QToolButton *b : { m_reset, m_stop, m_cancel })
        b->setFocusPolicy(Qt::NoFocus);
    for (QToolButton *b : { m_start, m_reset, m_stop, m_cancel })
        buttons->addWidget(b);
    layout->addLayout(buttons);

    auto *caption = new QLabel(QCoreApplication::translate("NewExpWidget", "Image preview"), this);
    caption->setObjectName(QStringLiteral("CalibrationImagePreviewLabel"));
    caption->setProperty("class", QStringLiteral("largetitle"));
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);

    m_panel = new FingerPanel(this);
    m_panel->setObjectName(QStringLiteral("CalibrationPanel"));
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_panel->setNoImageText(QString());
    m_panel->setNoImageFile(QString());
    m_panel->setShowSectors(false);
    m_panel->setShowContours(false);
    m_panel->setShowEllipse(false);
    m_panel->setShowFingerName(false);
    layout->addWidget(m_panel, 1);

    m_progressWidget = new QWidget(this);
    m_progressWidget->setObjectName(QStringLiteral("CalibrationProgressWidget"));
    auto *progressLayout = new QVBoxLayout(m_progressWidget);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addWidget(pleaseWaitLabel(m_progressWidget, "Calibration_WaitLabel"));
    m_progressBar = new QProgressBar(m_progressWidget);
    m_progressBar->setObjectName(QStringLiteral("CalibrationProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setFormat(QStringLiteral("%p%"));
    m_progressBar->setTextVisible(false);
    progressLayout->addWidget(m_progressBar);
    m_progressWidget->hide();
    layout->addWidget(m_progressWidget);

    m_waitPanel = new QWidget(this);
    m_waitPanel->setObjectName(QStringLiteral("Calibration_WaitPanel"));
    auto *waitLayout = new QHBoxLayout(m_waitPanel);
    waitLayout->setContentsMargins(0, 0, 0, 0);
    // The spinner turns whenever the panel is shown.
    auto *busy = new ProgressIndicator(m_waitPanel);
    busy->setObjectName(QStringLiteral("Calibration_WaitProgress"));
    waitLayout->addWidget(busy);
    waitLayout->addWidget(pleaseWaitLabel(m_waitPanel, "label_25"), 1);
    m_waitPanel->hide();
    layout->addWidget(m_waitPanel);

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
    m_start->setEnabled(!working);
    m_cancel->setEnabled(!working);
    m_stop->setEnabled(working);
    if (!working) {
        m_reset->setEnabled(m_scanner && m_scanner->isZf3DeviceFamily());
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
    m_start->setEnabled(connected && !isExpStarted());
    m_reset->setEnabled(connected && !isExpStarted() && m_scanner && m_scanner->isZf3DeviceFamily());
}
