#pragma once

// Every goal a benchmark program checks is also written, one line each, to the file named by the
// environment variable LUMETRA_BENCH_VERDICTS when it is set: what was measured, the figure, the
// goal and "met" or "missed", separated by tabs. scripts/bench gathers them from all programs into
// one table at its end.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Verdicts {

inline void record(const std::string &what, const std::string &measured, const std::string &goal, bool met)
{
    const char *path = std::getenv("LUMETRA_BENCH_VERDICTS");
    if (!path || !*path)
        return;
    if (std::FILE *file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\t%s\t%s\t%s\n", what.c_str(), measured.c_str(), goal.c_str(),
                     met ? "met" : "missed");
        std::fclose(file);
    }
}

// A figure as text with the given printf format, for record().
inline std::string figure(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A goal or figure that was not measured (the benchmark did not run or failed).
inline void recordNotMeasured(const std::string &what, const std::string &goal)
{
    record(what, "not measured", goal, false);
}

} // namespace Verdicts
