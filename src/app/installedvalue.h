#pragma once

// A process-wide value that a higher layer installs once and tests replace: a reader, a sink, a
// handler. It is held by a Singleton instead of a file-level static, so it is created on first use
// from any thread and read and replaced under its own lock. `Tag` tells apart holders of the same
// value type (usually the class that uses the value).

#include "singleton.h"

#include <QMutex>

#include <utility>

template<typename Tag, typename Value> class InstalledValue : public Singleton<InstalledValue<Tag, Value>>
{
public:
    explicit InstalledValue(QObject *parent = nullptr)
        : Singleton<InstalledValue<Tag, Value>>(parent)
    {
    }

    // A copy of the value as it is now (a default-constructed Value until one is installed).
    static Value get()
    {
        InstalledValue *self = InstalledValue::instance();
        QMutexLocker locker(&self->m_mutex);
        return self->m_value;
    }

    // Installs `value` and hands back the one it replaces.
    static Value set(Value value)
    {
        InstalledValue *self = InstalledValue::instance();
        QMutexLocker locker(&self->m_mutex);
        std::swap(self->m_value, value);
        return value;
    }

    // Changes the value in place under the lock.
    template<typename Change> static void update(Change &&change)
    {
        InstalledValue *self = InstalledValue::instance();
        QMutexLocker locker(&self->m_mutex);
        change(self->m_value);
    }

private:
    QMutex m_mutex;
    Value m_value {};
};
