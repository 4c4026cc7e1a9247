#pragma once

// The result record of one finger image: whole-image figures (see FingerSector), the finger
// energy and two ordered sector lists (organ sectors and statistics sectors), both owned.

#include "fingersector.h"

#include <QVector>

class FingerParam : public FingerSector
{
    Q_OBJECT
    Q_PROPERTY(double energy MEMBER m_energy)
public:
    explicit FingerParam(QObject *parent = nullptr)
        : FingerSector(parent)
    {
    }

    double energy() const { return m_energy; }
    const QVector<FingerSector *> &sectors() const { return m_sectors; }
    const QVector<FingerSector *> &statSectors() const { return m_statSectors; }

    // The finger takes ownership of the sectors.
    void addSector(FingerSector *sector, bool statistics = false)
    {
        sector->setParent(this);
        (statistics ? m_statSectors : m_sectors).append(sector);
    }

private:
    double m_energy = 0;
    QVector<FingerSector *> m_sectors;
    QVector<FingerSector *> m_statSectors;
};
