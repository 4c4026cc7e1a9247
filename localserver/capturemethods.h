#pragma once

#include "scanengine.h"

#include <QJsonObject>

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

    // Records a full scan of a card from ten finger pictures taken at `dt` (seconds since the
    // epoch, UTC) and calculates it, as a client's capture would. Seeds the demo account. The
    // new scan's id, 0 when it could not be stored or calculated.
    qint64 addCalculatedScan(qint64 account, qint64 card, qint64 dt, const QString &chipId,
                             const QVector<FingerImage> &images);

private:
    struct OpenScan
    {
        int exptype = 0;
        int state = 0;
        QString chipId;
    };
    bool loadScan(qint64 account, qint64 scanId, OpenScan *scan);
    // Analyses and stores one image of a scan; returns the analysis.
    FingerAnalysis storeFinger(qint64 scanId, const QString &chipId, const FingerImage &image);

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
