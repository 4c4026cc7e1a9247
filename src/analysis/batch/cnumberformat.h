#pragma once

// Number text of the analysis INI files. Files are exchanged between machines, so numbers are always
// written and read in the C locale ('.' as decimal point), whatever setlocale() the program made.

#include <cstddef>

namespace CNumberFormat {

// "%d" of an int into buf; returns the number of characters written (no terminator counted).
int formatInt(char *buf, std::size_t size, int value);
// "%.15f" of a double into buf (fixed notation, 15 decimals); returns the characters written.
int formatDouble(char *buf, std::size_t size, double value);
// atoi(): leading white space, optional sign, decimal digits; 0 when nothing is read. Values outside the
// int range are clamped instead of overflowing.
int parseInt(const char *text);
// atof() in the C locale: leading white space, then the longest prefix that is a number; 0 otherwise.
double parseDouble(const char *text);
// isspace() of the C locale.
inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace CNumberFormat
