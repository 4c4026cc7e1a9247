/*
 * Stores named values and named child nodes in two lists, owns what is put into them and offers
 * typed reading on top. The typed readers look an item up, convert it and fall back to a default,
 * or to the current time for dates, when the name is missing. The Alt variants try a second name
 * first on request, and the array readers split one text value at '|'.
 */
#include "kvxnode.h"

#include <QRandomGenerator>
#include <QStringRef>

#include <vector>

// Drawn once, at the first call, and fixed for the rest of the run. Hashes made with it can be
// compared within one run, but must not be stored for another.
uint kvxNameHashSeed()
{
    static const uint seed = QRandomGenerator::system()->generate();
    return seed;
}

KVXNode::~KVXNode()
{
    // Nodes below are deleted from a list rather than by nested destructor calls, so that no depth
    // of tree can exhaust the stack while it is torn down.
    std::vector<KVXNode *> pending;
    m_children.releaseInto(pending);
    // A node's children are moved to the list before the node is deleted, so its own destructor
    // finds none and the nesting stays one call deep. Deleting it earlier would destroy the
    // children the recursive way.
    while (!pending.empty()) {
        KVXNode *node = pending.back();
        pending.pop_back();
        node->m_children.releaseInto(pending);
        delete node;
    }
}

// The alternative name wins when it is asked for and present; otherwise the ordinary name decides,
// and the result may be null.
KVXNode *KVXNode::childAlt(const QString &name, const QString &altName, bool useAlt) const
{
    if (useAlt) {
        if (KVXNode *alt = child(altName))
            return alt;
    }
    return child(name);
}

KVXNode *KVXNode::appendChild(const QString &name)
{
    return appendChild(name, new KVXNode);
}

// The node belongs to this one from here on and is deleted with it; the returned pointer is for
// filling it in.
KVXNode *KVXNode::appendChild(const QString &name, KVXNode *node)
{
    m_children.insert(name, node);
    return node;
}

// For a caller that already has the hash. It must be the hash of this very name, since it is
// passed on to the list without a check.
KVXNode *KVXNode::appendChild(const QString &name, uint nameHash)
{
    auto *node = new KVXNode;
    m_children.insert(name, nameHash, node);
    return node;
}

void KVXNode::appendValue(const QString &name, int value)
{
    m_values.insert(name, new KVXIntItem(value));
}

void KVXNode::appendValue(const QString &name, double value)
{
    m_values.insert(name, new KVXDoubleItem(value));
}

// The item is a text even if it looks like a number; once saved and read back, "12" becomes an
// integer item unless the name is a chip identifier.
void KVXNode::appendValue(const QString &name, const QString &value)
{
    m_values.insert(name, new KVXStringItem(value));
}

KVXItem *KVXNode::valueAlt(const QString &name, const QString &altName, bool useAlt) const
{
    if (useAlt) {
        if (KVXItem *alt = value(altName))
            return alt;
    }
    return value(name);
}

// The default stands for a missing value, not for an unreadable one: a text item that is not an
// integer gives 0.
int KVXNode::intValue(const QString &name, int def) const
{
    const KVXItem *item = value(name);
    return item ? item->toInt() : def;
}

// The value passes through toInt(), so the returned double is whole: a stored 2.7 comes back as 2.
double KVXNode::intValueAlt(const QString &name, const QString &altName, bool useAlt, int def) const
{
    const KVXItem *item = valueAlt(name, altName, useAlt);
    return item ? item->toInt() : def;
}

double KVXNode::doubleValue(const QString &name, double def) const
{
    const KVXItem *item = value(name);
    return item ? item->toDouble() : def;
}

double KVXNode::doubleValueAlt(const QString &name, const QString &altName, bool useAlt, double def) const
{
    const KVXItem *item = valueAlt(name, altName, useAlt);
    return item ? item->toDouble() : def;
}

// For a number read from the file this is its original spelling, not a reformatted value.
QString KVXNode::stringValue(const QString &name, const QString &def) const
{
    const KVXItem *item = value(name);
    return item ? item->toString() : def;
}

QString KVXNode::stringValueAlt(const QString &name, const QString &altName, bool useAlt,
                                const QString &def) const
{
    const KVXItem *item = valueAlt(name, altName, useAlt);
    return item ? item->toString() : def;
}

// A missing value gives today's date, whereas a present text that is not an ISO date gives an
// invalid QDate, so callers can tell the two apart.
QDate KVXNode::dateValue(const QString &name) const
{
    const KVXItem *item = value(name);
    const QString text = item ? item->toString() : QDate::currentDate().toString(Qt::ISODate);
    return QDate::fromString(text, Qt::ISODate);
}

QDateTime KVXNode::dateTimeValue(const QString &name, bool utc) const
{
    const KVXItem *item = value(name);
    const QString text = item ? item->toString() : QDateTime::currentDateTime().toString(Qt::ISODate);
    QDateTime result = QDateTime::fromString(text, Qt::ISODate);
    // This relabels the time without shifting it: a text of 14:30 without a zone becomes 14:30
    // UTC.
    if (utc)
        result.setTimeSpec(Qt::UTC);
    return result;
}

// A missing value reads as 0, so with a trueValue of 0 it counts as true.
bool KVXNode::boolValue(const QString &name, int trueValue) const
{
    return intValue(name, 0) == trueValue;
}

// Positions are kept: an empty or unreadable part becomes 0, so "1||3" gives 1, 0, 3. A missing or
// empty value is one empty part and gives a single 0. Parts beyond maxCount are ignored.
QVector<int> KVXNode::intArray(const QString &name, int maxCount) const
{
    QVector<int> result;
    if (maxCount <= 0)
        return result;
    const QString text = stringValue(name, QString());
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char('|'));
    const int count = qMin(maxCount, parts.size());
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(parts.at(i).toInt(nullptr, 10));
    return result;
}

QVector<double> KVXNode::doubleArray(const QString &name, int maxCount) const
{
    QVector<double> result;
    if (maxCount <= 0)
        return result;
    // The parts are references into this string, so it has to stay in a local variable until they
    // have been converted.
    const QString text = stringValue(name, QString());
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char('|'));
    const int count = qMin(maxCount, parts.size());
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(parts.at(i).toDouble());
    return result;
}

// maxCount limits the numbers, not the points: 4 allows two points. A last number without a
// partner is dropped, so "1|2|3" gives the single point (1, 2).
QVector<QPoint> KVXNode::pointArray(const QString &name, int maxCount) const
{
    const QVector<int> numbers = intArray(name, maxCount);
    QVector<QPoint> result;
    result.reserve(numbers.size() / 2);
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        result.append(QPoint(numbers.at(i), numbers.at(i + 1)));
    return result;
}

// Copies the whole subtree, and the caller owns the result. Items are copied with their original
// spelling, so the copy is written out like the source.
KVXNode *KVXNode::copy() const
{
    auto *node = new KVXNode;
    for (int i = 0; i < m_values.size(); ++i)
        node->m_values.insert(m_values.nameAt(i), m_values.at(i)->copy());
    for (int i = 0; i < m_children.size(); ++i)
        node->m_children.insert(m_children.nameAt(i), m_children.at(i)->copy());
    return node;
}
