#include "serverlog.h"

#include "debuglogger.h"

void serverLog(const QString &text)
{
    DebugLogger::instance()->write(text);
}
