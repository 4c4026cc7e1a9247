/*
 * Runs a one-shot timer thread per limited run, which either times out and interrupts the engine
 * or is woken by finish().
 */
#include "scriptwatchdog.h"

#include <QJSEngine>

#include <chrono>

ScriptWatchdog::ScriptWatchdog(QJSEngine *engine)
    : m_engine(engine)
{
}

ScriptWatchdog::~ScriptWatchdog()
{
    finish();
}

void ScriptWatchdog::start(int limitMs)
{
    finish();
    m_done = false;
    m_fired = false;
    if (limitMs <= 0)
        return;
    m_thread = std::thread([this, limitMs] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_wake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_done; })) {
            m_fired = true;
            m_engine->setInterrupted(true);
        }
    });
}

bool ScriptWatchdog::finish()
{
    if (!m_thread.joinable())
        return false;
    {
        // Set under the mutex, so the waiter cannot miss the change between its check and its
        // sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    // After the join, m_fired can be read without the lock.
    m_thread.join();
    if (m_fired)
        m_engine->setInterrupted(false);
    const bool fired = m_fired;
    m_fired = false;
    return fired;
}
