/*
 * Fills one sector from the keys that begin with "sec" and its index, such as "sec3_angle1" for j
 * = 3, reading 0 for a missing key, and builds its display name.
 */
#include "aurasector.h"

#include "kvxnode.h"

AuraSector::AuraSector(QObject *parent)
    : QObject(parent)
{
}

void AuraSector::load(const KVXNode *sectors, int j)
{
    const QString prefix = QStringLiteral("sec") + QString::number(j);
    m_startAngle = sectors->doubleValue(prefix + QStringLiteral("_angle1"), 0);
    m_endAngle = sectors->doubleValue(prefix + QStringLiteral("_angle2"), 0);
    m_finger = static_cast<FingerType::Type>(sectors->intValue(prefix + QStringLiteral("_finger"), 0));
    m_sector = sectors->intValue(prefix + QStringLiteral("_finger_sec"), 0);
    // The stored index counts from 0 but is shown from 1: a stored 2 reads "(sector: 3)".
    m_name = tr("%1 (sector: %2)").arg(FingerType::name(m_finger)).arg(m_sector + 1);
}
