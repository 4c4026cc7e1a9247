#pragma once

// Process-wide services. Each service type T derives from Singleton<T> and is reached through
// T::instance(), which creates it on first use from any thread. Only the application engine
// releases services (at shutdown, in the fixed order of ServiceRegistry); a later instance()
// would create a fresh one.
//
// The pointer is atomic: the fast path is an acquire load, creation publishes with a release
// store under the per-type mutex, so a thread never sees a half-built service.

#include "serviceregistry.h"

#include <QMutex>
#include <QObject>

#include <atomic>

template<typename T> class Singleton : public QObject
{
public:
    static T *instance()
    {
        T *current = m_instance.load(std::memory_order_acquire);
        if (current)
            return current;
        QMutexLocker locker(&m_mutex);
        current = m_instance.load(std::memory_order_relaxed);
        if (!current) {
            // A throwing constructor frees the storage and stores nothing; the locker unlocks.
            current = new T(nullptr);
            m_instance.store(current, std::memory_order_release);
        }
        return current;
    }

    static bool exists() { return m_instance.load(std::memory_order_acquire) != nullptr; }

    // The instance is deleted under the lock and forgotten only afterwards: while its destructor
    // runs (storing settings, writing a last log line), instance() still answers the dying
    // service instead of building a fresh one. A destructor must not call its own free().
    static void free()
    {
        if (!m_instance.load(std::memory_order_acquire))
            return;
        QMutexLocker locker(&m_mutex);
        delete m_instance.load(std::memory_order_relaxed);
        m_instance.store(nullptr, std::memory_order_release);
    }

protected:
    explicit Singleton(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Called by a service's constructor so the engine releases it at its fixed place.
    static void registerRelease(ServiceRegistry::Rank rank)
    {
        ServiceRegistry::add(rank, &Singleton<T>::free);
    }

private:
    static inline std::atomic<T *> m_instance { nullptr };
    // QBasicMutex is constant-initialised, so instance() is safe even during static initialisation.
    static inline QBasicMutex m_mutex;
};
