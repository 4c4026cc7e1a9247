/*
 * Stores and reads the calibration dates and the energy multiplier of a chip. Writer and readers
 * build their keys through key(), so a changed prefix has to change in both places or stored
 * records are no longer found. Dates that were never stored read as 0.
 */
#include "calibrationrecords.h"

#include "deviceservices.h"

#include <QVariant>

namespace CalibrationRecords {

QString section()
{
    return QStringLiteral("calibration");
}

QString key(const QString &prefix, const QString &chipId)
{
    // A chip id comes from a device or the relay: it must never open a settings sub-group.
    return section() + QLatin1Char('/') + prefix + DeviceServices::keySafe(chipId);
}

void setDates(const QString &chipId, quint64 date, quint64 dateOffline, double multiplier)
{
    DeviceServices::setValue(key(QStringLiteral("date_"), chipId), static_cast<qlonglong>(date));
    DeviceServices::setValue(key(QStringLiteral("dateOffline_"), chipId),
                             static_cast<qlonglong>(dateOffline));
    DeviceServices::setValue(key(QStringLiteral("multiplier_"), chipId), multiplier);
}

double multiplier(const QString &chipId)
{
    bool ok = false;
    const double m = DeviceServices::value(key(QStringLiteral("multiplier_"), chipId), 1.0).toDouble(&ok);
    return ok ? m : 1.0;
}

quint64 date(const QString &chipId)
{
    return DeviceServices::value(key(QStringLiteral("date_"), chipId), 0).toULongLong();
}

quint64 dateOffline(const QString &chipId)
{
    return DeviceServices::value(key(QStringLiteral("dateOffline_"), chipId), 0).toULongLong();
}

} // namespace CalibrationRecords
