/*
 * Copies the calibration values of one section into notifying properties, emitting a change signal
 * only where assignValue() reports a change.
 */
#include "calibrationparams.h"

#include "kvxnode.h"
#include "resultvalue.h"

CalibrationParams::CalibrationParams(QObject *parent)
    : ParamsBase(parent)
    , m_device(new DeviceInfo(this))
{
}

void CalibrationParams::load(const QString &path, ExperimentTypes::Type)
{
    const KVXNode *common = node(path + QStringLiteral("/common"));
    // Without the node the earlier values stay as they were; only the loaded state changes.
    if (!common) {
        setLoaded(false);
        return;
    }
    m_device->setTypeName(common->stringValue(QStringLiteral("DeviceType"), QString()));
    if (assignValue(m_energyMultiplier, common->doubleValue(QStringLiteral("EnergyMultiplier"), 0)))
        emit energyMultiplierChanged();
    if (assignValue(m_midIntensity, common->doubleValue(QStringLiteral("MidIntensity"), 0)))
        emit midIntensityChanged();
    // Comes last, so whoever reacts to the loaded state finds the new values in place.
    setLoaded(true);
}
