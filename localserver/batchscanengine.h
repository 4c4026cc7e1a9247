#pragma once

#include "scanengine.h"

#include <QString>

// The scan calculations of the batch analysis layer: each posted finger through the finger batch
// analysis, and whole scans through the scan-level calculation, in a private work folder per call.
// The result files are turned into scan file nodes (sections become nodes, keys become values).
class BatchScanEngine : public ScanEngine
{
public:
    FingerAnalysis analyseFinger(const FingerImage &image, const ScanCalibration &calibration) override;
    bool calculate(int exptype, const QVector<FingerImage> &images, const QVector<ScanNode> &fingerNodes,
                   const ScanCalibration &calibration, ScanNode *section, QString *error) override;

    // Reads an analysis INI file into child nodes of parent, one per section; quoted values lose
    // their quotes. False when the file cannot be read.
    static bool readIni(const QString &path, ScanNode *parent);
};
