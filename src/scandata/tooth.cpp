/*
 * Adds the tooth's own numbered entries to what System::load() reads from the same node.
 */
#include "tooth.h"

#include "kvxnode.h"
#include "resultvalue.h"

Tooth::Tooth(QObject *parent)
    : System(parent)
{
}

Tooth::Tooth(int index, const QString &name, double value, QObject *parent)
    : System(name, value, 0, {}, parent)
    , m_index(index)
{
}

bool Tooth::load(const KVXNode *node, int i)
{
    // A nameless item stops here, with the tooth's fields unchanged.
    if (!System::load(node, i))
        return false;
    const QString index = QString::number(i);
    // For i = 2 this reads "index2", with 0 as the default.
    m_index = node->intValue(QStringLiteral("index") + index, 0);
    setMeridians(node->intArray(QStringLiteral("meridians") + index, MaxListCount));
    m_vertebra = node->intArray(QStringLiteral("vertebra") + index, MaxListCount);
    return true;
}

void Tooth::setMeridians(const QVector<int> &value)
{
    if (assignValue(m_meridians, value))
        emit meridiansChanged();
}
