#include "funcprofiler.h"

#include <QDebug>

FuncProfiler::FuncProfiler(const QString &name)
    : m_name(name)
{
    m_timer.start();
}

FuncProfiler::~FuncProfiler()
{
    // No file, line or function in the context: the entry carries only the name and the time.
    QMessageLogger(nullptr, 0, nullptr).debug() << m_name << m_timer.elapsed();
}
