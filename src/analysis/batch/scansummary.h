#pragma once

// The scan summary: stress, total energy, balance figures of both organ table variants, resilience and
// energy reserve, read from the per-finger, organ and diagram files of one scan folder.

#include <QString>

// allFingers: ten files basePath + "R1.ini" ... "L5.ini"; otherwise two files "L.ini" and "R.ini".
// Returns false, writing nothing, when a finger file is missing. A calibration file that cannot be read
// leaves the calibration defaults.
bool paramCalc(const QString &basePath, const QString &outPath, bool allFingers,
               const QString &calibrationPath);
