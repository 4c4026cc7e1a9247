#pragma once

// The device calibration a scan was computed with ("<section>/common"): the device type, the
// energy multiplier and the mean intensity of the calibration object. A missing key reads 0,
// not the values a fresh loader shows. GUI thread only.

#include "deviceinfo.h"
#include "paramsbase.h"

class CalibrationParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo *device READ device CONSTANT)
    Q_PROPERTY(double energyMultiplier READ energyMultiplier NOTIFY energyMultiplierChanged)
    Q_PROPERTY(double midIntensity READ midIntensity NOTIFY midIntensityChanged)

public:
    explicit CalibrationParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type kind) override;

    DeviceInfo *device() const { return m_device; }
    double energyMultiplier() const { return m_energyMultiplier; }
    double midIntensity() const { return m_midIntensity; }

signals:
    void energyMultiplierChanged();
    void midIntensityChanged();

private:
    DeviceInfo *m_device;
    double m_energyMultiplier = 1.0;
    double m_midIntensity = 130.0;
};
