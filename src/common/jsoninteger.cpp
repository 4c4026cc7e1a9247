/*
 * Accepts a JSON number as an integer only if the conversion loses nothing.
 */
#include "jsoninteger.h"

#include <cmath>
#include <limits>

bool jsonInteger(const QJsonValue &value, qint64 *out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15)
        return false;
    *out = qint64(d);
    return true;
}

std::optional<int> jsonIntValue(const QJsonValue &value)
{
    // The range is tested on the 64-bit number, before the cast: 2147483648 gives nothing instead
    // of wrapping round.
    qint64 number = 0;
    if (!jsonInteger(value, &number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}
