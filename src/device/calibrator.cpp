/*
 * Stores and reads calibration dates and energy multipliers per chip as static functions over the
 * settings. The keys are the same as in CalibrationRecords, so what setCalibrationDates writes is
 * what the device controller applies to its next image; a changed prefix or section must change in
 * both.
 */
#include "calibrator.h"

#include "deviceservices.h"

// Set up during static initialisation, so key() must not be used by static objects of other source
// files, whose order is unspecified.
const QString Calibrator::m_calibrationSection = QStringLiteral("calibration");

namespace {
QString key(const QString &prefix, const QString &chipId)
{
    // A chip id comes from a device or the relay: it must never open a settings sub-group.
    return Calibrator::m_calibrationSection + QLatin1Char('/') + prefix + DeviceServices::keySafe(chipId);
}
} // namespace

void Calibrator::setCalibrationDates(const QString &chipId, quint64 date, quint64 dateOffline,
                                     double multiplier)
{
    DeviceServices::setValue(key(QStringLiteral("date_"), chipId), static_cast<qlonglong>(date));
    DeviceServices::setValue(key(QStringLiteral("dateOffline_"), chipId),
                             static_cast<qlonglong>(dateOffline));
    DeviceServices::setValue(key(QStringLiteral("multiplier_"), chipId), multiplier);
}

double Calibrator::calibrationMultiplier(const QString &chipId)
{
    bool ok = false;
    const double m = DeviceServices::value(key(QStringLiteral("multiplier_"), chipId), 1.0).toDouble(&ok);
    return ok ? m : 1.0;
}

quint64 Calibrator::calibrationDate(const QString &chipId)
{
    return DeviceServices::value(key(QStringLiteral("date_"), chipId), 0).toULongLong();
}

quint64 Calibrator::calibrationDateOffline(const QString &chipId)
{
    return DeviceServices::value(key(QStringLiteral("dateOffline_"), chipId), 0).toULongLong();
}
