#pragma once

// The sections of an analysis INI file, kept sorted by name at all times so that every lookup is a
// binary search. Each section owns the list of its keys.

#include "ckeylist.h"

#include <memory>
#include <vector>

struct CSectionEntry
{
    std::unique_ptr<char[]> name;
    std::unique_ptr<CKeyList> keys;
};

class CSectionList
{
public:
    explicit CSectionList(int capacity);

    CSectionEntry *add(const char *name);
    bool setCapacity(int n);
    const CSectionEntry *find(const char *name) const;
    CSectionEntry *find(const char *name);
    // Sorts the sections only (they are kept sorted anyway).
    void qSort();
    // Sorts the sections and then the keys of every section.
    void sort();

    int count() const { return int(m_entries.size()); }
    int capacity() const { return m_capacity; }
    const CSectionEntry *at(int i) const { return m_entries[std::size_t(i)].get(); }

private:
    std::vector<std::unique_ptr<CSectionEntry>> m_entries;
    int m_capacity = 0;
};
