#pragma once

// One entry in the program log from the account server client. Callers pass texts that are
// already redacted (TrafficRedaction); nothing here looks at their content.

#include <QString>

void serverLog(const QString &text);
