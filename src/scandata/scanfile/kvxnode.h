#pragma once

// One node of the scan file tree: named typed values and named child nodes, both owned.
// Lookups are hash lookups; entries also keep the order in which they were first stored, so a
// file that is read and written again keeps its line order. A replaced entry keeps its place.
// The const getters never change the node, so several threads may read one tree at once as long
// as nobody changes it meanwhile.

#include "kvxitem.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QVector>

#include <utility>

template<typename T> class KVXOrderedMap
{
public:
    KVXOrderedMap() = default;
    KVXOrderedMap(const KVXOrderedMap &) = delete;
    KVXOrderedMap &operator=(const KVXOrderedMap &) = delete;
    ~KVXOrderedMap() { clear(); }

    T *value(const QString &name) const
    {
        const auto it = m_index.constFind(name);
        return it == m_index.constEnd() ? nullptr : m_entries.at(it.value()).second;
    }
    void insert(const QString &name, T *item)
    {
        const auto it = m_index.constFind(name);
        if (it != m_index.constEnd()) {
            auto &entry = m_entries[it.value()];
            if (entry.second != item)
                delete entry.second;
            entry.second = item;
            return;
        }
        m_index.insert(name, m_entries.size());
        m_entries.append({ name, item });
    }
    // Hands the owned items to the caller and empties the map.
    template<typename Container> void releaseInto(Container &out)
    {
        for (auto &entry : m_entries)
            out.push_back(entry.second);
        m_entries.clear();
        m_index.clear();
    }
    void clear()
    {
        for (auto &entry : m_entries)
            delete entry.second;
        m_entries.clear();
        m_index.clear();
    }
    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QString &nameAt(int i) const { return m_entries.at(i).first; }
    T *at(int i) const { return m_entries.at(i).second; }

private:
    QHash<QString, int> m_index;
    QVector<std::pair<QString, T *>> m_entries;
};

class KVXNode
{
public:
    KVXNode() = default;
    ~KVXNode();
    KVXNode(const KVXNode &) = delete;
    KVXNode &operator=(const KVXNode &) = delete;

    const KVXOrderedMap<KVXNode> &children() const { return m_children; }
    const KVXOrderedMap<KVXItem> &values() const { return m_values; }

    KVXNode *child(const QString &name) const { return m_children.value(name); }
    KVXNode *childAlt(const QString &name, const QString &altName, bool useAlt) const;
    KVXNode *appendChild(const QString &name);
    KVXNode *appendChild(const QString &name, KVXNode *node);

    void appendValue(const QString &name, KVXItem *item) { m_values.insert(name, item); }
    void appendValue(const QString &name, int value);
    void appendValue(const QString &name, double value);
    void appendValue(const QString &name, const QString &value);
    // Without this a string literal would pick the bool-like int overload's neighbour.
    void appendValue(const QString &name, const char *value) { appendValue(name, QString::fromUtf8(value)); }

    KVXItem *value(const QString &name) const { return m_values.value(name); }
    KVXItem *valueAlt(const QString &name, const QString &altName, bool useAlt) const;

    int intValue(const QString &name, int def) const;
    double intValueAlt(const QString &name, const QString &altName, bool useAlt, int def) const;
    double doubleValue(const QString &name, double def) const;
    double doubleValueAlt(const QString &name, const QString &altName, bool useAlt, double def) const;
    QString stringValue(const QString &name, const QString &def) const;
    QString stringValueAlt(const QString &name, const QString &altName, bool useAlt,
                           const QString &def) const;
    QDate dateValue(const QString &name) const;
    QDateTime dateTimeValue(const QString &name, bool utc) const;
    bool boolValue(const QString &name, int trueValue) const;
    QVector<int> intArray(const QString &name, int maxCount) const;
    QVector<double> doubleArray(const QString &name, int maxCount) const;
    QVector<QPoint> pointArray(const QString &name, int maxCount) const;

    KVXNode *copy() const;

private:
    KVXOrderedMap<KVXNode> m_children;
    KVXOrderedMap<KVXItem> m_values;
};
