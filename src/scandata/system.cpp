/*
 * Fills a group item from the numbered entries of a list node; the setters emit only when
 * assignValue() returns true.
 */
#include "system.h"

#include "kvxnode.h"
#include "organsides.h"
#include "resultvalue.h"

System::System(QObject *parent)
    : QObject(parent)
{
}

System::System(const QString &name, double value, double balance, const QVector<int> &organs, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_value(value)
    , m_balance(balance)
    , m_organs(organs)
{
}

bool System::load(const KVXNode *node, int i)
{
    const QString index = QString::number(i);
    const QString name = OrganSides::readName(node, index);
    // Nothing is assigned yet, so a nameless item leaves the object as it was.
    if (name.isEmpty())
        return false;
    m_name = name;
    const OrganSides sides = OrganSides::read(node, index);
    m_leftValue = sides.leftValue;
    m_rightValue = sides.rightValue;
    // The setter may emit valueChanged here, before balance, pair flag and organs are updated.
    setValue(sides.value);
    m_balance = sides.balance;
    m_isPair = sides.isPair;
    // Item 3 reads "Organs3".
    m_organs = node->intArray(QStringLiteral("Organs") + index, MaxListCount);
    return true;
}

void System::setDescription(const QString &value)
{
    if (assignValue(m_description, value))
        emit descriptionChanged();
}

void System::setValue(double value)
{
    if (assignValue(m_value, value))
        emit valueChanged();
}
