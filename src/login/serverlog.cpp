#include "serverlog.h"

#include "debuglogger.h"

void serverLog(const QString &text)
{
    DebugLogger::instance()->write(text);
}

void serverLogMessage(const QString &direction, const QString &indentedJson)
{
    // The stream's own spacing puts one blank after each part: "sending: " + " " + "{...}" + " ".
    DebugLogger::Helper().noquote() << direction << indentedJson;
}
