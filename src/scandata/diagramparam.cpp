/*
 * Reads one numbered entry from a side's node, where the index is appended to each key, so entry 3
 * uses "Name3", "Value3" and "Sector3".
 */
#include "diagramparam.h"

#include "kvxnode.h"

#include <QCoreApplication>

DiagramParam::DiagramParam(QObject *parent)
    : QObject(parent)
{
}

bool DiagramParam::load(const KVXNode *side, int i, bool female)
{
    const QString index = QString::number(i);
    const QString stored = side->stringValueAlt(QStringLiteral("Name") + index,
                                                QStringLiteral("NameW") + index, female, QString());
    // Returns before any field is written, so a nameless entry leaves the object as it was.
    if (stored.isEmpty())
        return false;
    m_value = side->doubleValue(QStringLiteral("Value") + index, 0);
    m_valueI = side->doubleValue(QStringLiteral("ValueI") + index, 0);
    m_finger = static_cast<FingerType::Type>(side->intValue(QStringLiteral("Finger") + index, 0));
    m_sector = side->intValue(QStringLiteral("Sector") + index, 0);
    // Translated once, here: a later language switch does not alter m_name until the entry is
    // loaded again.
    m_name = QCoreApplication::translate("Diagram names", stored.toUtf8().constData());
    return true;
}
