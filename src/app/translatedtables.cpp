#include "translatedtables.h"

#include <QMap>
#include <QMutex>

namespace {
struct Registry
{
    QMutex mutex;
    QMap<int, std::function<void()>> rebuilds;
};

Registry &registry()
{
    static Registry r;
    return r;
}
} // namespace

void TranslatedTables::add(int rank, std::function<void()> rebuild)
{
    QMutexLocker locker(&registry().mutex);
    registry().rebuilds.insert(rank, std::move(rebuild));
}

void TranslatedTables::remove(int rank)
{
    QMutexLocker locker(&registry().mutex);
    registry().rebuilds.remove(rank);
}

bool TranslatedTables::contains(int rank)
{
    QMutexLocker locker(&registry().mutex);
    return registry().rebuilds.contains(rank);
}

void TranslatedTables::rebuild()
{
    // Copied out so a rebuild may register or remove tables without deadlocking.
    QMap<int, std::function<void()>> copy;
    {
        QMutexLocker locker(&registry().mutex);
        copy = registry().rebuilds;
    }
    for (const auto &rebuildTable : qAsConst(copy)) {
        if (rebuildTable)
            rebuildTable();
    }
}
