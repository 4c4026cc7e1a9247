#pragma once

// The finger result records of a scan, in load order. Reading them from the scan file belongs to
// the finger results reader, which is not part of this library yet, so load() leaves the loader
// not loaded.

#include "fingerparam.h"
#include "paramsbase.h"

#include <QVector>

class FingerParams : public ParamsBase
{
    Q_OBJECT
public:
    explicit FingerParams(QObject *parent = nullptr)
        : ParamsBase(parent)
    {
    }
    void load(const QString &, ExperimentTypes::Type) override { setLoaded(false); }

    const QVector<FingerParam *> &fingers() const { return m_fingers; }
    // Takes ownership of the records, replacing the previous ones.
    void setFingers(const QVector<FingerParam *> &fingers)
    {
        qDeleteAll(m_fingers);
        m_fingers = fingers;
        for (FingerParam *finger : m_fingers)
            finger->setParent(this);
    }

private:
    QVector<FingerParam *> m_fingers;
};
