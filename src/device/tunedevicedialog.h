#pragma once

// The window of the relay's device-side peer: while it exists the local device is offered to
// remote users, and it shows the peer's events (at most 101 lines, newest last). Deleted when
// closed, which ends the peer and its connection.

#include <QDialog>
#include <memory>

class DeviceController;
class RemoteDeviceTuner;
namespace Ui {
class TuneDeviceDialog;
}

class TuneDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxLines = 100;

    explicit TuneDeviceDialog(DeviceController *controller, QWidget *parent = nullptr);
    ~TuneDeviceDialog() override;

    RemoteDeviceTuner *tuner() const { return m_tuner; }
    QStringList lines() const;

private slots:
    void textEvent(const QString &text);

private:
    std::unique_ptr<Ui::TuneDeviceDialog> m_ui;
    RemoteDeviceTuner *m_tuner;
};
