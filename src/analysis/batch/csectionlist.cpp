/*
 * Holds the sections of an INI file in name order, each with its own key list. Sections are sorted
 * from the moment they are added, so find() works during parsing; their keys are not, and need the
 * closing sort().
 */
#include "csectionlist.h"

#include <algorithm>
#include <cstdio>

namespace {
bool lessEntry(const std::unique_ptr<CSectionEntry> &a, const std::unique_ptr<CSectionEntry> &b)
{
    return compareNames(a->name.get(), b->name.get()) < 0;
}
} // namespace

CSectionList::CSectionList(int capacity)
    : m_capacity(std::max(capacity, 0))
{
    m_entries.reserve(std::size_t(std::min(m_capacity, 100)));
}

CSectionEntry *CSectionList::add(const char *name)
{
    if (count() >= m_capacity)
        m_capacity = std::max(count() + count() / 2, count() + 1);
    auto entry = std::make_unique<CSectionEntry>();
    entry->name = copyText(name);
    entry->keys = std::make_unique<CKeyList>(500);
    // Taken before the move below empties entry. The pointer stays valid because the vector moves
    // its owning pointers and not the sections themselves.
    CSectionEntry *raw = entry.get();
    // Inserting behind every equal or smaller name keeps the list sorted without a full re-sort.
    auto pos = std::upper_bound(m_entries.begin(), m_entries.end(), entry, lessEntry);
    m_entries.insert(pos, std::move(entry));
    return raw;
}

bool CSectionList::setCapacity(int n)
{
    if (n < count()) {
        std::fputs("Error: new size of capacity must be bigger than count of elements in array.\n", stdout);
        return false;
    }
    m_capacity = n;
    return true;
}

const CSectionEntry *CSectionList::find(const char *name) const
{
    return const_cast<CSectionList *>(this)->find(name);
}

CSectionEntry *CSectionList::find(const char *name)
{
    // Finds the first section not below name, then checks that it really matches. Nothing is
    // changed, which is why the const overload may share this code.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                               [](const std::unique_ptr<CSectionEntry> &e, const char *n) {
                                   return compareNames(e->name.get(), n) < 0;
                               });
    if (it == m_entries.end() || compareNames((*it)->name.get(), name) != 0)
        return nullptr;
    return it->get();
}

void CSectionList::qSort()
{
    std::stable_sort(m_entries.begin(), m_entries.end(), lessEntry);
}

void CSectionList::sort()
{
    // Sections added through add() are already in order, and the stable sort leaves them so. The
    // real work is the loop below, without which key lookups would search unsorted lists.
    qSort();
    for (auto &e : m_entries)
        e->keys->sort();
}
