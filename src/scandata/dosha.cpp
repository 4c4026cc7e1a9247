/*
 * Extends the base item's loading with the dosha's own figures and moves its value onto the
 * deviation scale.
 */
#include "dosha.h"

#include "kvxnode.h"

Dosha::Dosha(QObject *parent)
    : System(parent)
{
}

Dosha::Dosha(const QString &name, double value, double dev, QObject *parent)
    : System(name, value, 0, {}, parent)
    , m_dev(dev)
{
}

bool Dosha::load(const KVXNode *node, int i)
{
    if (!System::load(node, i))
        return false;
    const QString index = QString::number(i);
    // Must follow System::load(), which supplies the value: 5.8 becomes 0.8. The constructor for
    // doshas filled in code applies no such shift.
    setValue(value() - 5);
    m_dev = node->doubleValue(QStringLiteral("dev") + index, 0);
    m_perc = node->doubleValue(QStringLiteral("perc") + index, 0);
    return true;
}
