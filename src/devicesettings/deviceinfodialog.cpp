/*
 * Asks the server once about a capture device and fills the dialog's labels from the reply. The
 * constructor shows the chip id and serial number at once, then a delayed sendRequest() puts up
 * the loading label and sends the chip id through the content source. The source's ready signal
 * leads to readDeviceResponse(), which either fills the value labels or hands a log line to
 * showError().
 */
#include "deviceinfodialog.h"
#include "ui_deviceinfodialog.h"

#include "contentsource.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "informationlabel.h"
#include "qjsonrpcmessage.h"
#include "utils.h"
#include "utilsgui.h"

#include <QJsonObject>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {

// A time or count of the reply; missing, and anything no 64-bit whole number can hold (a text,
// 1e300, infinity), reads as 0.
qint64 deviceInfoNumber(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble(0);
    // Converting a double outside the 64-bit range is undefined in C++, so the limit sits just
    // below 2^63, about 9.223e18. Within it the cast drops the fraction: 12.9 gives 12.
    if (!std::isfinite(value) || std::abs(value) >= 9.2e18)
        return 0;
    return static_cast<qint64>(value);
}

} // namespace

DeviceInfoDialog::DeviceInfoDialog(const QString &chipId, const QString &serialNumber, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DeviceInfoDialog)
    , m_chipId(chipId)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The window follows its layout's size hint, so showing or hiding a label resizes it;
    // readDeviceResponse() centres it again for that reason.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);

    ui->ErrorLabel->hide();
    ui->ErrorLabel->setStyle(InformationLabel::ErrorStyle);
    ui->ChipIDLabel->setText(chipId);
    ui->SerialLabel->setText(serialNumber);

    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &DeviceInfoDialog::readDeviceResponse);
    // Bound to the source: a dialog closed within the delay sends nothing.
    QTimer::singleShot(100, m_source, [this] { sendRequest(); });
}

DeviceInfoDialog::~DeviceInfoDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

InformationLabel *DeviceInfoDialog::loadingLabel() const
{
    return ui->LoadingLabel;
}

InformationLabel *DeviceInfoDialog::errorLabel() const
{
    return ui->ErrorLabel;
}

QLabel *DeviceInfoDialog::valueLabel(const QString &objectName) const
{
    // Null when the grid holds no label of that name.
    return ui->GridWidget->findChild<QLabel *>(objectName);
}

void DeviceInfoDialog::sendRequest()
{
    ui->LoadingLabel->show();
    ui->ErrorLabel->hide();
    m_source->sendRequest(QStringLiteral("dev_getDeviceInfo"), { { QStringLiteral("chipid"), m_chipId } });
}

void DeviceInfoDialog::showError(const QString &logLine)
{
    // The details go to the log only; the label appears with the text it already has.
    DebugLogger::instance()->write(logLine);
    ui->ErrorLabel->show();
}

void DeviceInfoDialog::readDeviceResponse(const QJsonRpcMessage &response)
{
    ui->LoadingLabel->hide();
    if (response.type() == QJsonRpcMessage::Response) {
        const QJsonValue result = response.result();
        const QJsonObject answer = result.toObject();
        // A missing code is success; one that is no whole number (0.5, "0") is no answer.
        const QJsonValue codeValue = answer.value(QStringLiteral("errorcode"));
        const std::optional<int> code
            = codeValue.isUndefined() ? std::optional<int>(0) : ContentSource::resultCode(codeValue);
        const qint64 errorCode = code.value_or(-1);
        // toObject() turns a null or text result into an empty object, whose missing code would
        // count as success, so the result's own type is checked too. The -1 above is never logged,
        // since a code without a value ends here.
        if (!result.isObject() || !code) {
            // A reply that is no record at all is not "no record of the device".
            showError(QStringLiteral("Err: %1 (%2) errcode: %3")
                          .arg(tr("Invalid return value"))
                          .arg(response.errorCode())
                          .arg(QStringLiteral("none")));
        } else if (errorCode != 0) {
            showError(QStringLiteral("Err: %1 (%2) errcode: %3")
                          .arg(response.errorMessage())
                          .arg(response.errorCode())
                          .arg(errorCode));
        } else {
            const QJsonObject info = answer.value(QStringLiteral("deviceinfo")).toObject();
            // Without a positive first start the labels keep their initial texts, and no error is
            // shown.
            if (deviceInfoNumber(info, "firststart") > 0) {
                const auto showTime = [&info](const char *key, QLabel *label) {
                    const qint64 seconds = deviceInfoNumber(info, key);
                    // A time of 0 means none was given: its label stays as it was.
                    if (seconds != 0)
                        label->setText(formatExpTimes(seconds, 0, false));
                };
                showTime("firststart", ui->InitDateLabel);
                showTime("laststart", ui->LastCaptureLabel);
                showTime("lastcalibration", ui->LastCalLabel);
                ui->ExpCountLabel->setText(QString::number(deviceInfoNumber(info, "expcount")));
                ui->ScansCountLabel->setText(QString::number(deviceInfoNumber(info, "scancount")));
            }
        }
    } else {
        showError(QStringLiteral("Err: %1 (%2)").arg(response.errorMessage()).arg(response.errorCode()));
    }
    centerWindowOnDesktop(this);
}
