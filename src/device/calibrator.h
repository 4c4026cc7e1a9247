#pragma once

// Calibration records kept per device chip: the energy multiplier of the last calibration and its
// dates. They are class-level so that the device controller reads the multiplier without a
// calibrator object. The calibration procedure itself joins this class later.

#include <QObject>
#include <QString>

class Calibrator : public QObject
{
    Q_OBJECT

public:
    static const QString m_calibrationSection;

    static void setCalibrationDates(const QString &chipId, quint64 date, quint64 dateOffline,
                                    double multiplier);
    static double calibrationMultiplier(const QString &chipId);
    static quint64 calibrationDate(const QString &chipId);
    static quint64 calibrationDateOffline(const QString &chipId);
};
