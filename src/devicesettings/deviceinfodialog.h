#pragma once

// What the account server knows about the connected capture device: first start, last capture,
// last calibration and how many scans and captures were made with it. One "dev_getDeviceInfo"
// request, sent 100 ms after opening; the chip id and serial number come from the caller.
// Closing the dialog before the answer destroys the request's content source with it.

#include <QDialog>

class ContentSource;
class InformationLabel;
class QJsonRpcMessage;
class QLabel;
class Ui_DeviceInfoDialog;

class DeviceInfoDialog : public QDialog
{
    Q_OBJECT

public:
    DeviceInfoDialog(const QString &chipId, const QString &serialNumber, QWidget *parent = nullptr);
    ~DeviceInfoDialog() override;

    InformationLabel *loadingLabel() const;
    InformationLabel *errorLabel() const;
    QLabel *valueLabel(const QString &objectName) const;

private slots:
    void readDeviceResponse(const QJsonRpcMessage &response);
    void sendRequest();

private:
    void showError(const QString &logLine);

    Ui_DeviceInfoDialog *ui;
    ContentSource *m_source = nullptr;
    QString m_chipId;
};
