#pragma once

#include <QObject>

// The scan kinds as stored in scan files ("current_mode") and sent to the account server.
class ExperimentTypes
{
    Q_GADGET
public:
    enum Type : int
    {
        UNKNOWN_SCAN = -1,
        KALVEP_SCAN = 0,
        ENVIRONMENT_SCAN = 1,
        FULL_SCAN = 2,
        CALIBRATION_SCAN = 3,
        STRESSTEST_SCAN = 4,
        BA_SCAN = 5,
        MEDITATION_SCAN = 6,
        ONEFINGER_SCAN = 8,
    };
    Q_ENUM(Type)
};
