#pragma once

// Diagram results of a scan. Its reader is not part of this library yet.

#include "paramsbase.h"

class DiagramParams : public ParamsBase
{
    Q_OBJECT
public:
    explicit DiagramParams(QObject *parent = nullptr)
        : ParamsBase(parent)
    {
    }
    void load(const QString &, ExperimentTypes::Type) override { setLoaded(false); }
};
