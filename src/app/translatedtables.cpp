/*
 * Registration edits one shared map from rank to rebuild function, and both rebuild runs walk a
 * copy of it in the ascending key order that QMap keeps. A table added or removed during a run
 * therefore counts only from the next run on.
 */
#include "translatedtables.h"

#include "installedvalue.h"

#include <QMap>

#include <algorithm>

namespace {
using TableRebuilds = InstalledValue<TranslatedTables, QMap<int, std::function<void()>>>;
} // namespace

void TranslatedTables::add(int rank, std::function<void()> rebuild)
{
    TableRebuilds::update(
        [&](QMap<int, std::function<void()>> &rebuilds) { rebuilds.insert(rank, std::move(rebuild)); });
}

void TranslatedTables::remove(int rank)
{
    TableRebuilds::update([rank](QMap<int, std::function<void()>> &rebuilds) { rebuilds.remove(rank); });
}

bool TranslatedTables::contains(int rank)
{
    return TableRebuilds::get().contains(rank);
}

void TranslatedTables::rebuild()
{
    // Copied out so a rebuild may register or remove tables without deadlocking.
    const QMap<int, std::function<void()>> copy = TableRebuilds::get();
    for (const auto &rebuildTable : qAsConst(copy)) {
        // Calling an empty std::function throws, so a rank registered without one is skipped.
        if (rebuildTable)
            rebuildTable();
    }
}

void TranslatedTables::rebuild(std::initializer_list<int> ranks)
{
    const QMap<int, std::function<void()>> copy = TableRebuilds::get();
    for (auto it = copy.cbegin(); it != copy.cend(); ++it) {
        // The map sets the order, not the list: {500, 100} runs 100 first.
        if (it.value() && std::find(ranks.begin(), ranks.end(), it.key()) != ranks.end())
            it.value()();
    }
}
