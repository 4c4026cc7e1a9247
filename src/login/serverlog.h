#pragma once

// One entry in the program log from the account server client. Callers pass texts that are
// already redacted (TrafficRedaction); nothing here looks at their content.

#include <QString>

void serverLog(const QString &text);

// A JSON-RPC message in the program log: the direction word ("sending:", "received:"), a blank
// and the indented document, as one entry. The log viewer folds entries of that shape into one
// clickable line.
void serverLogMessage(const QString &direction, const QString &indentedJson);
