/*
 * Converts numbers to and from text independently of the program's locale. The formatters use
 * std::to_chars, which ignores locales and writes no terminator, so they reserve a byte and add it
 * themselves.
 */
#include "cnumberformat.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace CNumberFormat {

int formatInt(char *buf, std::size_t size, int value)
{
    if (size == 0)
        return 0;
    auto res = std::to_chars(buf, buf + size - 1, value);
    // A number that does not fit leaves an empty string and a length of 0, never a cut number.
    if (res.ec != std::errc()) {
        buf[0] = '\0';
        return 0;
    }
    *res.ptr = '\0';
    return int(res.ptr - buf);
}

int formatDouble(char *buf, std::size_t size, double value)
{
    if (size == 0)
        return 0;
    auto res = std::to_chars(buf, buf + size - 1, value, std::chars_format::fixed, 15);
    if (res.ec != std::errc()) {
        buf[0] = '\0';
        return 0;
    }
    *res.ptr = '\0';
    return int(res.ptr - buf);
}

int parseInt(const char *text)
{
    if (!text)
        return 0;
    while (isSpace(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    long long value = 0;
    while (*text >= '0' && *text <= '9') {
        // Accumulating stops once INT_MAX is passed, so long long cannot overflow while the
        // remaining digits are skipped. "99999999999" stops at 9999999999 and is clamped to
        // INT_MAX below.
        if (value <= INT_MAX)
            value = value * 10 + (*text - '0');
        ++text;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

static locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

double parseDouble(const char *text)
{
    if (!text)
        return 0.0;
    return strtod_l(text, nullptr, cLocale());
}

} // namespace CNumberFormat
