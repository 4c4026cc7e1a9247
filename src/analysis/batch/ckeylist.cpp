/*
 * Keeps key and value texts as owned copies and finds them by name. add() appends without sorting
 * or looking for duplicates, so sort() has to run after the last add() and before find().
 */
#include "ckeylist.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

char *copystr(const char *text)
{
    if (!text)
        return nullptr;
    const std::size_t len = std::strlen(text);
    char *copy = new char[len + 1];
    std::memcpy(copy, text, len + 1);
    return copy;
}

std::unique_ptr<char[]> copyText(const char *text)
{
    return std::unique_ptr<char[]>(copystr(text));
}

// Two nulls compare equal, and a null against a text gives -1, so sorting and searching share one
// order even with null names.
int compareNames(const char *a, const char *b)
{
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    return std::strcmp(a, b);
}

CKeyList::CKeyList(int capacity)
    : m_capacity(std::max(capacity, 0))
{
    m_entries.reserve(std::size_t(std::min(m_capacity, 500)));
}

CKeyEntry *CKeyList::add(const char *name, const char *value)
{
    // The capacity is only a count kept beside the vector, which grows by itself. A full list of
    // 10 goes to 15.
    if (count() >= m_capacity) {
        // The growth rule count + count / 2 would keep a capacity of 0 or 1 unchanged.
        m_capacity = std::max(count() + count() / 2, count() + 1);
    }
    auto entry = std::make_unique<CKeyEntry>();
    entry->name = copyText(name);
    entry->value = copyText(value);
    m_entries.push_back(std::move(entry));
    return m_entries.back().get();
}

bool CKeyList::setCapacity(int n)
{
    if (n < count()) {
        std::fputs("Error: new size of capacity must be bigger than count of elements in array.\n", stdout);
        return false;
    }
    m_capacity = n;
    return true;
}

const CKeyEntry *CKeyList::find(const char *name) const
{
    return const_cast<CKeyList *>(this)->find(name);
}

CKeyEntry *CKeyList::find(const char *name)
{
    // lower_bound gives the first entry not smaller than name, which may be a different key, hence
    // the equality test below. Among equal keys it is the first in list order.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                               [](const std::unique_ptr<CKeyEntry> &e, const char *n) {
                                   return compareNames(e->name.get(), n) < 0;
                               });
    if (it == m_entries.end() || compareNames((*it)->name.get(), name) != 0)
        return nullptr;
    return it->get();
}

void CKeyList::sort()
{
    // Stable, so of two equal keys the one read first is found.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const std::unique_ptr<CKeyEntry> &a, const std::unique_ptr<CKeyEntry> &b) {
                         return compareNames(a->name.get(), b->name.get()) < 0;
                     });
}
