#pragma once

// The keys of one section of an analysis INI file, in file order until sort() is called; lookups by
// binary search need the sorted order. Entries are heap objects, so an entry pointer stays valid while
// the list grows or is sorted.

#include <memory>
#include <vector>

struct CKeyEntry
{
    std::unique_ptr<char[]> name; // null for a null name
    std::unique_ptr<char[]> value; // null for a null value
};

class CKeyList
{
public:
    explicit CKeyList(int capacity);

    CKeyEntry *add(const char *name, const char *value);
    bool setCapacity(int n);
    const CKeyEntry *find(const char *name) const;
    CKeyEntry *find(const char *name);
    void sort();

    int count() const { return int(m_entries.size()); }
    int capacity() const { return m_capacity; }
    const CKeyEntry *at(int i) const { return m_entries[std::size_t(i)].get(); }

private:
    std::vector<std::unique_ptr<CKeyEntry>> m_entries;
    int m_capacity = 0;
};

// Copies a zero-terminated text into a new array (released with array delete); null for null.
char *copystr(const char *text);
std::unique_ptr<char[]> copyText(const char *text);
// strcmp() that orders a null name before every other name.
int compareNames(const char *a, const char *b);
