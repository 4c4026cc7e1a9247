/*
 * Writes the two trace lines of a scope through DebugLogger.
 */
#include "funclogger.h"

#include "debuglogger.h"

FuncLogger::FuncLogger(const QString &name)
    : m_name(name)
{
    const int depth = m_indent.fetch_add(1);
    DebugLogger::instance()->write(QString(2 * depth, QLatin1Char(' ')) + QStringLiteral("> ") + m_name);
}

FuncLogger::~FuncLogger()
{
    // fetch_sub returns the old depth, so 1 gives 0, the indent of the entry line.
    const int depth = m_indent.fetch_sub(1) - 1;
    DebugLogger::instance()->write(QString(2 * depth, QLatin1Char(' ')) + QStringLiteral("< ") + m_name);
}
