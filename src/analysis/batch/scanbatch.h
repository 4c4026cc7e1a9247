#pragma once

// One call from the ten finger pictures of a full scan to every scan-level result file, for the account
// server's full-scan computation. Runs on the caller's thread; several scans may run at the same time on
// different threads as long as each has its own output folder.
//
// Files in the output folder (all written by this call):
//   R1.png ... L5.png          the finger pictures (copied when they come from elsewhere)
//   R1.ini ... L5.ini          per-finger analysis files
//   calibration.ini            the device calibration used
//   chakras.ini, diagram.ini, organs.ini, lifestyle.ini, enneagram.ini
//   efield_r|f|l.png, efield_r|f|l_bw.png, efield_r|f|l.ini   energy-field pictures and figures
//   params.ini                 the scan summary
// Sex-dependent results are written for both sexes (keys with and without "W"); readers choose.

#include "tcalibrationdata.h"

#include <QString>
#include <QStringList>
#include <array>

struct FullScanRequest
{
    // Finger pictures in FingerNames order (R1 ... R5, L1 ... L5), 8-bit grey PNG.
    std::array<QString, 10> picturePaths;
    // Optional corrected ellipses ("CX;CY;AxisA;AxisB;Theta"); empty entries are fitted.
    std::array<QString, 10> ellipses;
    TCalibrationData calibration;
    // Existing folder the results go to.
    QString outputFolder;
};

struct FullScanResult
{
    bool ok = false;
    QString error; // why ok is false
    // fingerCalc result per finger: 0 ok, 1 ellipse replaced, 2 contour gap, 3 glow at the border.
    std::array<int, 10> fingerResults {};
    QStringList files; // result files written, relative to the output folder
};

class ScanBatch
{
public:
    // Analyses the ten pictures, then computes the scan-level results.
    static FullScanResult computeFullScan(const FullScanRequest &request);
    // Scan-level results only, from R1.ini ... L5.ini and R1.png ... L5.png already in folder and the
    // calibration file calibrationPath.
    static FullScanResult computeScanResults(const QString &folder, const QString &calibrationPath);
};
