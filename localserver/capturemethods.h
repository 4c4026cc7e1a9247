#pragma once

#include "scanengine.h"

#include <QJsonObject>
#include <QStringList>

class RpcCall;
class RpcDispatcher;
class ServerCore;

// Making scans: start, posted fingers (analysed at once), removal and re-analysis of images,
// the calculation of the whole scan, comments, and uploads of scans made offline.
class CaptureMethods
{
public:
    explicit CaptureMethods(ServerCore &core);
    void registerWith(RpcDispatcher &dispatcher);

    // Calculates a scan from its stored images and stores the result; 0 or the refusal code.
    int calculate(qint64 scanId);

    // A full scan analysed and calculated as a client's capture would be, not yet stored. Seeds
    // the demo account: the calculation takes seconds, and the store's write lock is not held
    // meanwhile.
    struct PreparedScan
    {
        QString chipId;
        // The images kept (an unreadable one is left out, as a posted one is), with their analysis.
        QVector<FingerImage> images;
        QVector<FingerAnalysis> analyses;
        QStringList calibrationKeys;
        QString result;
    };
    // False when the ten finger pictures do not make a scan that can be calculated.
    bool prepareFullScan(const QString &chipId, const QVector<FingerImage> &images, PreparedScan *scan);
    // Records a prepared scan of a card taken at `dt` (seconds since the epoch, UTC); the new
    // scan's id, 0 when a statement failed (the store's error tells which).
    qint64 addPreparedScan(qint64 account, qint64 card, qint64 dt, const PreparedScan &scan);

private:
    struct OpenScan
    {
        int exptype = 0;
        int state = 0;
        QString chipId;
    };
    bool loadScan(qint64 account, qint64 scanId, OpenScan *scan);
    // Analyses one image of a scan with its device's calibration, whose key it gives.
    FingerAnalysis analyseFinger(const QString &chipId, const FingerImage &image, QString *calibrationKey);
    // Stores an analysed image in place of the scan's image in its slot (removes that one where the
    // picture is unreadable); false when the statement failed.
    bool writeFinger(qint64 scanId, const FingerImage &image, const FingerAnalysis &analysis,
                     const QString &calibrationKey);
    // Analyses and stores one image of a scan; returns the analysis.
    FingerAnalysis storeFinger(qint64 scanId, const QString &chipId, const FingerImage &image);
    // Whether the images of `fingers` (`count` of them) make a scan of kind `exptype` that can be
    // calculated: all ten fingers of a full scan, the two of a quick one, any for a single finger.
    static bool isComplete(int exptype, const QSet<int> &fingers, int count);
    // The scan's results calculated with the calibration of its first image's device, as the
    // "result" node's XML; false when the calculation failed (`xml` untouched). `read` false when
    // the calibration could not be read, and nothing was calculated.
    bool calculateResult(int exptype, const QString &chipId, const QVector<FingerImage> &images,
                         const QVector<ScanNode> &nodes, QString *xml, bool *read);

    QJsonObject startExperiment(RpcCall &call);
    QJsonObject postNewFinger(RpcCall &call);
    int removeFinger(RpcCall &call);
    int recalcFingers(RpcCall &call);
    int calcExp(RpcCall &call);
    int updateComments(RpcCall &call);
    int uploadExperiment(RpcCall &call);
    qint64 cardForUpload(RpcCall &call, const QJsonObject &fields);

    ServerCore &m_core;
};
