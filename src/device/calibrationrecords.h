#pragma once

// The calibration records kept per chip in the settings group "calibration": the dates of the
// last calibration (online and offline, seconds since the epoch) and the chip's energy
// multiplier, and the rest interval of the first-generation calibration. The device controller
// reads the multiplier for every analysed image; the calibrator writes them.

#include <QString>

namespace CalibrationRecords {

// The settings group.
QString section();
// The key of a record in the group; the chip id never opens a sub-group.
QString key(const QString &prefix, const QString &chipId = QString());

void setDates(const QString &chipId, quint64 date, quint64 dateOffline, double multiplier);
// 1.0 for a chip without a stored multiplier.
double multiplier(const QString &chipId);
quint64 date(const QString &chipId);
quint64 dateOffline(const QString &chipId);

} // namespace CalibrationRecords
