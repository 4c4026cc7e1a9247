#include "translatedtables.h"

#include <QMap>
#include <QMutex>

namespace {
struct TableRegistry
{
    QMutex mutex;
    QMap<int, std::function<void()>> rebuilds;
};

TableRegistry &tableRegistry()
{
    static TableRegistry r;
    return r;
}
} // namespace

void TranslatedTables::add(int rank, std::function<void()> rebuild)
{
    QMutexLocker locker(&tableRegistry().mutex);
    tableRegistry().rebuilds.insert(rank, std::move(rebuild));
}

void TranslatedTables::remove(int rank)
{
    QMutexLocker locker(&tableRegistry().mutex);
    tableRegistry().rebuilds.remove(rank);
}

bool TranslatedTables::contains(int rank)
{
    QMutexLocker locker(&tableRegistry().mutex);
    return tableRegistry().rebuilds.contains(rank);
}

void TranslatedTables::rebuild()
{
    // Copied out so a rebuild may register or remove tables without deadlocking.
    QMap<int, std::function<void()>> copy;
    {
        QMutexLocker locker(&tableRegistry().mutex);
        copy = tableRegistry().rebuilds;
    }
    for (const auto &rebuildTable : qAsConst(copy)) {
        if (rebuildTable)
            rebuildTable();
    }
}
