#pragma once

// A whole number from outside JSON. JSON numbers arrive as doubles; casting one that is not finite
// or lies beyond qint64 is undefined behaviour, so every integer a peer sends passes here first.

#include <QJsonValue>

// True when value is a number without a fraction within +-9e15 (exact in a double); then *out
// holds it. Anything else leaves *out alone.
bool jsonInteger(const QJsonValue &value, qint64 *out);
