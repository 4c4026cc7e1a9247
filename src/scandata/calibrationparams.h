#pragma once

// Device calibration stored with a scan. Its reader is not part of this library yet.

#include "paramsbase.h"

class CalibrationParams : public ParamsBase
{
    Q_OBJECT
public:
    explicit CalibrationParams(QObject *parent = nullptr)
        : ParamsBase(parent)
    {
    }
    void load(const QString &, ExperimentTypes::Type) override { setLoaded(false); }
};
