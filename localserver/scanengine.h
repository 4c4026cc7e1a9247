#pragma once

#include "scannode.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The calibration a chip's calculations use.
struct ScanCalibration
{
    double midIntensity = 130.0;
    double energyMultiplier = 1.0;
    QString deviceType;
    double testObjectArea = 11070.0;

    // Tells calibrations apart: finger analyses made under another one are not reused.
    QString key() const
    {
        return QString::asprintf("%.9g|%.9g|%.9g|", midIntensity, energyMultiplier, testObjectArea)
            + deviceType;
    }
};

// One stored finger image of a scan.
struct FingerImage
{
    int slot = 0; // finger number (full and stress scans) or image index (one-finger scans)
    int finger = 0; // 0-4 right thumb..little, 5-9 left thumb..little
    QByteArray png;
    QString adddata; // as posted
    QString ellipseText; // a custom ellipse "cx|cy|a|b|theta", or empty
    // The engine's own analysis of this image when it was posted (empty when there is none) and
    // the key of the calibration it was made with; a calculation may reuse it.
    QByteArray analysis;
    QString analysisCalibration;
};

// The analysis of one posted finger: its quality code, the ellipse the client gets back and the
// finger node of the scan file.
struct FingerAnalysis
{
    int code = 4; // 0 ok, 1 default ellipse, 2 contour gap, 3 contour at border, 4 unreadable
    // The engine could not run (a work folder or file it could not make): the picture was not
    // judged, and the code says nothing of it.
    bool failed = false;
    double cx = 0, cy = 0, axisA = 0, axisB = 0, theta = 0;
    ScanNode node;
    QByteArray analysis; // engine-specific, kept with the image for the scan's calculation
};

// The calculations behind a scan. The server holds one engine; the one in use today is a small
// built-in calculation, and the batch calculation layer plugs in behind the same interface.
class ScanEngine
{
public:
    virtual ~ScanEngine() = default;

    virtual FingerAnalysis analyseFinger(const FingerImage &image, const ScanCalibration &calibration) = 0;

    // Builds the kind's result section ("energy" for 2, "params" for 4, "fingerlist" for 8) from
    // the analysed images; false with a reason when the images do not make a scan of that kind.
    virtual bool calculate(int exptype, const QVector<FingerImage> &images,
                           const QVector<ScanNode> &fingerNodes, const ScanCalibration &calibration,
                           ScanNode *section, QString *error)
        = 0;
};
