#pragma once

// Interrupts a script engine whose run passes a time limit. The engine runs scripts on the GUI
// thread and cannot look at a timer meanwhile, so the watchdog waits on a thread of its own and
// interrupts the engine from there (the engine allows that from any thread). One run at a time:
// start() before the run, finish() after it, both on the engine's thread.

#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

class ScriptWatchdog
{
public:
    explicit ScriptWatchdog(QJSEngine *engine);
    ~ScriptWatchdog();

    ScriptWatchdog(const ScriptWatchdog &) = delete;
    ScriptWatchdog &operator=(const ScriptWatchdog &) = delete;

    // A limit of 0 or less lets the run go on as long as it takes.
    void start(int limitMs);
    // True when the run was interrupted; the engine is then ready for the next run again.
    bool finish();

private:
    QJSEngine *m_engine;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
};
