/*
 * Holds a finger and a sector index as two independent properties, each signalling only when its
 * value really changes.
 */
#include "fingersectorpair.h"

FingerSectorPair::FingerSectorPair(QObject *parent)
    : QObject(parent)
{
}

void FingerSectorPair::setFinger(FingerType::Type value)
{
    if (m_finger == value)
        return;
    m_finger = value;
    emit fingerChanged();
}

void FingerSectorPair::setSector(int value)
{
    if (m_sector == value)
        return;
    m_sector = value;
    emit sectorChanged();
}
