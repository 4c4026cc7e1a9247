#include "deviceinfodialog.h"

#include "contentsource.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "informationlabel.h"
#include "qjsonrpcmessage.h"
#include "utils.h"
#include "utilsgui.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// A time or count of the reply; missing, and anything no 64-bit whole number can hold (a text,
// 1e300, infinity), reads as 0.
qint64 deviceInfoNumber(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble(0);
    if (!std::isfinite(value) || std::abs(value) >= 9.2e18)
        return 0;
    return static_cast<qint64>(value);
}

} // namespace

DeviceInfoDialog::DeviceInfoDialog(const QString &chipId, const QString &serialNumber, QWidget *parent)
    : QDialog(parent)
    , m_chipId(chipId)
{
    setObjectName(QStringLiteral("DeviceInfoDialog"));
    setWindowTitle(tr("Device info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_loadingLabel = new InformationLabel(this);
    m_loadingLabel->setObjectName(QStringLiteral("LoadingLabel"));
    m_loadingLabel->setText(tr("Loading device info..."));
    layout->addWidget(m_loadingLabel);
    m_errorLabel = new InformationLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    m_errorLabel->setText(tr("Error loading data"));
    layout->addWidget(m_errorLabel);

    m_gridWidget = new QWidget(this);
    m_gridWidget->setObjectName(QStringLiteral("GridWidget"));
    auto *form = new QFormLayout(m_gridWidget);
    form->setObjectName(QStringLiteral("formLayout"));
    layout->addWidget(m_gridWidget);
    addRow(tr("Chip ID"), QStringLiteral("ChipIDLabel"));
    addRow(tr("Initiation date"), QStringLiteral("InitDateLabel"));
    addRow(tr("Last capture date"), QStringLiteral("LastCaptureLabel"));
    addRow(tr("Last calibration date"), QStringLiteral("LastCalLabel"));
    addRow(tr("Total amount of scans"), QStringLiteral("ExpCountLabel"));
    addRow(tr("Total amount of captures"), QStringLiteral("ScansCountLabel"));
    addRow(tr("Serial number"), QStringLiteral("SerialLabel"));

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttonBox);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);

    m_errorLabel->hide();
    m_errorLabel->setStyle(InformationLabel::ErrorStyle);
    valueLabel(QStringLiteral("ChipIDLabel"))->setText(chipId);
    valueLabel(QStringLiteral("SerialLabel"))->setText(serialNumber);

    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &DeviceInfoDialog::readDeviceResponse);
    // Bound to the source: a dialog closed within the delay sends nothing.
    QTimer::singleShot(100, m_source, [this] { sendRequest(); });
}

QLabel *DeviceInfoDialog::addRow(const QString &title, const QString &objectName)
{
    auto *value = new QLabel(tr("Unknown"), m_gridWidget);
    value->setObjectName(objectName);
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    static_cast<QFormLayout *>(m_gridWidget->layout())->addRow(title, value);
    return value;
}

QLabel *DeviceInfoDialog::valueLabel(const QString &objectName) const
{
    return m_gridWidget->findChild<QLabel *>(objectName);
}

void DeviceInfoDialog::sendRequest()
{
    m_loadingLabel->show();
    m_errorLabel->hide();
    m_source->sendRequest(QStringLiteral("dev_getDeviceInfo"), { { QStringLiteral("chipid"), m_chipId } });
}

void DeviceInfoDialog::showError(const QString &logLine)
{
    DebugLogger::instance()->write(logLine);
    m_errorLabel->show();
}

void DeviceInfoDialog::readDeviceResponse(const QJsonRpcMessage &response)
{
    m_loadingLabel->hide();
    if (response.type() == QJsonRpcMessage::Response) {
        const QJsonValue result = response.result();
        const QJsonObject answer = result.toObject();
        // A missing code is success; one that is no whole number (0.5, "0") is no answer.
        const QJsonValue codeValue = answer.value(QStringLiteral("errorcode"));
        const std::optional<int> code
            = codeValue.isUndefined() ? std::optional<int>(0) : ContentSource::resultCode(codeValue);
        const qint64 errorCode = code.value_or(-1);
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
            if (deviceInfoNumber(info, "firststart") > 0) {
                const auto showTime = [this, &info](const char *key, const char *label) {
                    const qint64 seconds = deviceInfoNumber(info, key);
                    if (seconds != 0)
                        valueLabel(QLatin1String(label))->setText(formatExpTimes(seconds, 0, false));
                };
                showTime("firststart", "InitDateLabel");
                showTime("laststart", "LastCaptureLabel");
                showTime("lastcalibration", "LastCalLabel");
                valueLabel(QStringLiteral("ExpCountLabel"))
                    ->setText(QString::number(deviceInfoNumber(info, "expcount")));
                valueLabel(QStringLiteral("ScansCountLabel"))
                    ->setText(QString::number(deviceInfoNumber(info, "scancount")));
            }
        }
    } else {
        showError(QStringLiteral("Err: %1 (%2)").arg(response.errorMessage()).arg(response.errorCode()));
    }
    centerWindowOnDesktop(this);
}
