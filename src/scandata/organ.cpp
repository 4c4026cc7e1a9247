/*
 * Fills an organ from the numbered entries of a scan node and exposes its finger sectors to QML.
 * load() takes the name and side values through OrganSides, then rebuilds the sector entries,
 * which are children of the organ. The QML list holds no copy: its callbacks read the organ's
 * current vector at each access.
 */
#include "organ.h"

#include "kvxnode.h"
#include "organsides.h"

namespace {

// Enough for every finger sector of both hands several times over.
constexpr int kMaxSectorNumbers = 2000;

int pairCount(QQmlListProperty<FingerSectorPair> *list)
{
    return static_cast<const Organ *>(list->object)->fingersSectors().size();
}

FingerSectorPair *pairAt(QQmlListProperty<FingerSectorPair> *list, int index)
{
    const QVector<FingerSectorPair *> &pairs = static_cast<const Organ *>(list->object)->fingersSectors();
    return index >= 0 && index < pairs.size() ? pairs.at(index) : nullptr;
}

} // namespace

Organ::Organ(QObject *parent)
    : QObject(parent)
{
}

// The side values stay 0 and isPair stays false: only the mean and balance are given here.
Organ::Organ(const QString &name, double value, double balance, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_showInOrgans(true)
    , m_value(value)
    , m_balance(balance)
{
}

bool Organ::load(const KVXNode *node, int i)
{
    const QString index = QString::number(i);
    const QString name = OrganSides::readName(node, index);
    if (name.isEmpty())
        return false;
    m_name = name;
    const OrganSides sides = OrganSides::read(node, index);
    m_leftValue = sides.leftValue;
    m_rightValue = sides.rightValue;
    m_value = sides.value;
    m_balance = sides.balance;
    m_isPair = sides.isPair;
    // Without a stored flag the organ is hidden, unlike one filled in code.
    m_showInOrgans = node->intValue(QStringLiteral("ShowInOrgans") + index, 0) != 0;

    // Being children, the old entries would otherwise live as long as the organ and pile up with
    // each load.
    qDeleteAll(m_fingersSectors);
    m_fingersSectors.clear();
    const QVector<QPoint> pairs
        = node->pointArray(QStringLiteral("FingersSectors") + index, kMaxSectorNumbers);
    for (const QPoint &pair : pairs) {
        auto *entry = new FingerSectorPair(this);
        entry->setFinger(static_cast<FingerType::Type>(pair.x()));
        entry->setSector(pair.y());
        m_fingersSectors.append(entry);
    }
    emit fingersSectorsChanged();
    return true;
}

QQmlListProperty<FingerSectorPair> Organ::fingersSectorsProperty()
{
    // With only count and at callbacks, QML can read the list but not append to it or clear it.
    return QQmlListProperty<FingerSectorPair>(this, nullptr, &pairCount, &pairAt);
}
