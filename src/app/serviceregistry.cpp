#include "serviceregistry.h"

#include <QMutex>

#include <climits>
#include <map>

namespace {

struct Registry
{
    QMutex mutex;
    std::map<int, std::function<void()>> releases;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

void ServiceRegistry::add(Rank rank, std::function<void()> release)
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    r.releases[rank] = std::move(release);
}

bool ServiceRegistry::contains(Rank rank)
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    return r.releases.count(rank) != 0;
}

void ServiceRegistry::releaseRange(int from, int to)
{
    Registry &r = registry();
    for (;;) {
        std::function<void()> release;
        {
            // The release runs unlocked: a service may register or log while it goes.
            QMutexLocker locker(&r.mutex);
            auto it = r.releases.lower_bound(from);
            if (it == r.releases.end() || it->first >= to)
                return;
            release = std::move(it->second);
            // A service made again while another is being released (a late log line from its
            // destructor) stays registered for the next shutdown instead of looping here.
            from = it->first + 1;
            r.releases.erase(it);
        }
        if (release)
            release();
    }
}

void ServiceRegistry::releaseAll()
{
    releaseRange(INT_MIN, INT_MAX);
}
