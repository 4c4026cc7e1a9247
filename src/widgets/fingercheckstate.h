#pragma once

// The verdict on one captured finger image, as the scan controller publishes it and a finger
// panel shows it: no verdict, accepted with a doubt, accepted.

#include <QMetaType>

enum FingerCheckState
{
    NO_STATE = 0,
    IMG_WARNING = 1,
    IMG_OK = 2
};

Q_DECLARE_METATYPE(FingerCheckState)
