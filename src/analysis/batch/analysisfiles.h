#pragma once

// The three record files of the analysis library: the per-finger analysis file of a CalcParams record
// (with its Sector entries) and the device calibration file. The records themselves are plain structs of
// the analysis library, so their file forms live here as free functions over them. Loaders never fail:
// a missing file, section or key leaves the documented default.

#include <QString>

class CFastINI;
struct CalcParams;
struct Sector;
class TCalibrationData;

// Per-finger analysis file. saveToConfigFile returns false when the file cannot be created.
bool saveToConfigFile(const CalcParams &record, const QString &path);
void loadFromConfigFile(CalcParams &record, const QString &path);
// Same as loadFromConfigFile for a file already parsed into ini.
void loadFromConfigFile(CalcParams &record, const CFastINI &ini);

// One Sector entry, keys carrying the suffix, written into the current section / read from section.
void SaveToIni(const Sector &sector, const CFastINI &ini, const char *suffix);
void LoadFromIni(Sector &sector, const CFastINI &ini, const char *section, const char *suffix);

// Calibration file.
bool saveToConfig(const TCalibrationData &calibration, const QString &path);
void loadFromConfig(TCalibrationData &calibration, const QString &path);
void loadFromConfig(TCalibrationData &calibration, const CFastINI &ini);
