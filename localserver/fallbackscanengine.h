#pragma once

#include "scanengine.h"

// A small built-in calculation: the ellipse from the image moments of the glow, simple
// intensity statistics, and a full scan tree with every section the client reads (female "W"
// keys included), its values derived from the finger statistics. It stands in until the batch
// calculation layer is wired behind ScanEngine.
class FallbackScanEngine : public ScanEngine
{
public:
    FingerAnalysis analyseFinger(const FingerImage &image, const ScanCalibration &calibration) override;
    bool calculate(int exptype, const QVector<FingerImage> &images, const QVector<ScanNode> &fingerNodes,
                   const ScanCalibration &calibration, ScanNode *section, QString *error) override;

    static QString fingerName(int finger); // "R1".."R5", "L1".."L5"

private:
    void buildFullScan(const QVector<FingerImage> &images, const QVector<ScanNode> &fingerNodes,
                       const ScanCalibration &calibration, ScanNode *energy);
};
