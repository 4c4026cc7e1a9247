#pragma once

// What the pages of the new-scan screen need from the scan controller: the connection, the device
// kind, the finger to capture and a capture. The new-scan page puts its scan controller behind it
// (ScannerSeamAdapter); DeviceScannerSeam answers straight from the device controller where no
// scan controller runs.

#include <QObject>
#include <QPointer>

class DeviceController;

class ScannerSeam : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool connected() const = 0;
    virtual int deviceType() const = 0;
    virtual bool isZf3DeviceFamily() const = 0;
    virtual int currentFinger() const = 0;
    // Emits currentFingerChanged only when the finger differs.
    virtual void setCurrentFinger(int finger) = 0;
    // Captures the finger, -1 for the current one.
    virtual void scan(int finger) = 0;
    // The kind of the scan in progress (ExperimentTypes::Type).
    virtual int scanKind() const = 0;

signals:
    void connectedChanged();
    void currentFingerChanged();
};

class DeviceScannerSeam : public ScannerSeam
{
    Q_OBJECT

public:
    explicit DeviceScannerSeam(DeviceController *controller, QObject *parent = nullptr);

    bool connected() const override;
    int deviceType() const override;
    bool isZf3DeviceFamily() const override;
    int currentFinger() const override;
    void setCurrentFinger(int finger) override;
    void scan(int finger) override;
    int scanKind() const override { return m_kind; }
    void setScanKind(int kind) { m_kind = kind; }

private:
    QPointer<DeviceController> m_controller;
    int m_kind = 0;
};
