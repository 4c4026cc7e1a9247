#pragma once

// A whole number from outside JSON. JSON numbers arrive as doubles; casting one that is not finite
// or lies beyond qint64 is undefined behaviour, so every integer a peer sends passes here first.

#include <QJsonValue>

#include <optional>

// True when value is a number without a fraction within +-9e15 (exact in a double); then *out
// holds it. Anything else leaves *out alone.
bool jsonInteger(const QJsonValue &value, qint64 *out);
// The same within int range: nothing for a value that is no whole number or lies beyond an int
// (a code of 0.5, "7", null or 1e10 is no code at all, never a truncated or default one).
std::optional<int> jsonIntValue(const QJsonValue &value);
