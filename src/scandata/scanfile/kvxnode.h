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
#include <vector>

// The seed of KVXOrderedMap's name hashes: one per process, drawn at random, so that no file can
// be made of names that all land in one slot.
uint kvxNameHashSeed();

template<typename T> class KVXOrderedMap
{
public:
    KVXOrderedMap() = default;
    KVXOrderedMap(const KVXOrderedMap &) = delete;
    KVXOrderedMap &operator=(const KVXOrderedMap &) = delete;
    ~KVXOrderedMap() { clear(); }

    // The hash insert() and value() go by; a reader that meets one name many times takes it once.
    static uint hashOf(const QString &name) { return qHash(name, kvxNameHashSeed()); }

    T *value(const QString &name) const
    {
        const int i = indexOf(name, hashOf(name));
        return i < 0 ? nullptr : m_entries[std::size_t(i)].item;
    }
    void insert(const QString &name, T *item) { insert(name, hashOf(name), item); }
    // The same with the name's hashOf() already known.
    void insert(const QString &name, uint hash, T *item)
    {
        const int i = indexOf(name, hash);
        if (i >= 0) {
            Entry &entry = m_entries[std::size_t(i)];
            if (entry.item != item)
                delete entry.item;
            entry.item = item;
            return;
        }
        if (m_entries.empty())
            m_entries.reserve(8);
        m_entries.push_back({ name, item, hash });
        if (!m_slots.empty() || m_entries.size() > kScanUpTo)
            addToIndex(int(m_entries.size()) - 1);
    }
    // Hands the owned items to the caller and empties the map.
    template<typename Container> void releaseInto(Container &out)
    {
        for (Entry &entry : m_entries)
            out.push_back(entry.item);
        m_entries.clear();
        m_slots.clear();
    }
    void clear()
    {
        for (Entry &entry : m_entries)
            delete entry.item;
        m_entries.clear();
        m_slots.clear();
    }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const QString &nameAt(int i) const { return m_entries.at(std::size_t(i)).name; }
    T *at(int i) const { return m_entries.at(std::size_t(i)).item; }

private:
    struct Entry
    {
        QString name;
        T *item;
        uint hash;
    };

    // Up to this many entries a lookup compares the stored hashes one by one; beyond, an index of
    // open slots (entry numbers plus one, at most half of them used) finds them.
    static constexpr std::size_t kScanUpTo = 16;

    int indexOf(const QString &name, uint hash) const
    {
        if (m_slots.empty()) {
            for (std::size_t i = 0; i < m_entries.size(); ++i) {
                if (m_entries[i].hash == hash && m_entries[i].name == name)
                    return int(i);
            }
            return -1;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const int n = m_slots[slot];
            if (n == 0)
                return -1;
            const Entry &entry = m_entries[std::size_t(n - 1)];
            if (entry.hash == hash && entry.name == name)
                return n - 1;
        }
    }
    void addToIndex(int entry)
    {
        if (m_slots.size() < 2 * m_entries.size()) {
            std::size_t size = 64;
            while (size < 2 * m_entries.size())
                size *= 2;
            m_slots.assign(size, 0);
            for (std::size_t i = 0; i < m_entries.size(); ++i)
                place(int(i));
            return;
        }
        place(entry);
    }
    void place(int entry)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = m_entries[std::size_t(entry)].hash & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = entry + 1;
    }

    std::vector<Entry> m_entries;
    std::vector<int> m_slots;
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
    // The same two with the name's KVXOrderedMap::hashOf() already known (the reader's way).
    KVXNode *appendChild(const QString &name, uint nameHash);
    void appendValue(const QString &name, uint nameHash, KVXItem *item)
    {
        m_values.insert(name, nameHash, item);
    }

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
