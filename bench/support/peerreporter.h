#pragma once

// Console output as usual, plus the ratio of our benchmarks to their peers measured in the same
// run: the machine may be loaded, so only figures taken side by side are compared. With
// repetitions the median is used. The ratio compares CPU time by default, or real time for
// benchmarks that measure other processes. Each ratio and limit is also recorded as a verdict
// (verdicts.h).

#include "verdicts.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class PeerReporter : public benchmark::ConsoleReporter
{
public:
    struct Ratio
    {
        std::string ours;
        std::string peer;
        double goal; // the ratio must not exceed this
        std::string note = {}; // what each side does, printed under the ratio
    };

    explicit PeerReporter(std::vector<Ratio> ratios, bool realTime = false)
        : m_ratios(std::move(ratios))
        , m_realTime(realTime)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A run that ended with an error has no figure: its goals read "not measured".
            if ((run.run_type == Run::RT_Aggregate && !median) || run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (!median && m_hasMedian.count(name))
                continue;
            const double seconds = (m_realTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime())
                / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_seconds[name] = seconds;
            // Limits go by the benchmark's own name (without its options).
            m_realSeconds[run.run_name.function_name]
                = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_cpuSeconds[run.run_name.function_name]
                = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                m_hasMedian[name] = true;
        }
    }

    // A goal on one benchmark's own time (seconds), printed with the ratios: its CPU time, or its
    // wall time for benchmarks that wait for other processes.
    // `summary` names the goal in the gathered verdicts (the benchmark's name when empty).
    void addLimit(std::string name, double goalSeconds, std::string note = {}, bool wallTime = false,
                  std::string summary = {})
    {
        m_limits.push_back({ std::move(name), goalSeconds, std::move(note), wallTime, std::move(summary) });
    }

    // Prints one line per ratio and limit; returns false when one misses its goal or did not run.
    bool printRatios() const
    {
        bool allMet = true;
        for (const Limit &l : m_limits) {
            const std::map<std::string, double> &times = l.wallTime ? m_realSeconds : m_cpuSeconds;
            const auto it = times.find(l.name);
            const std::string what = l.summary.empty() ? l.name : l.summary;
            // Goals under 10 ms are shown to the microsecond.
            const char *ms = l.goal < 0.01 ? "%.3f ms" : "%.1f ms";
            const std::string goal = "<= " + Verdicts::figure(ms, l.goal * 1e3);
            if (it == times.end()) {
                std::printf("%-44s %8s ms  goal %8.3f ms  not measured\n", l.name.c_str(), "-", l.goal * 1e3);
                Verdicts::recordNotMeasured(what, goal);
                allMet = false;
                continue;
            }
            const bool met = it->second <= l.goal;
            allMet = allMet && met;
            Verdicts::record(what, Verdicts::figure(ms, it->second * 1e3), goal, met);
            std::printf("%-44s %8.3f ms  goal %8.3f ms  %s\n", l.name.c_str(), it->second * 1e3, l.goal * 1e3,
                        met ? "met" : "MISSED");
            if (!l.note.empty())
                std::printf("    %s\n", l.note.c_str());
        }
        if (m_ratios.empty()) {
            std::fflush(stdout);
            return allMet;
        }
        std::printf("\n%-44s %-28s %8s %8s\n", "ours", "peer", "ratio", "goal");
        for (const Ratio &r : m_ratios) {
            const auto ours = m_seconds.find(r.ours);
            const auto peer = m_seconds.find(r.peer);
            const std::string what = r.ours + " vs " + r.peer;
            const std::string goal = Verdicts::figure("<= %.2f x", r.goal);
            if (ours == m_seconds.end() || peer == m_seconds.end() || peer->second <= 0) {
                std::printf("%-44s %-28s %8s %8.2f  not measured\n", r.ours.c_str(), r.peer.c_str(), "-",
                            r.goal);
                Verdicts::recordNotMeasured(what, goal);
                continue;
            }
            const double ratio = ours->second / peer->second;
            const bool met = ratio <= r.goal;
            allMet = allMet && met;
            Verdicts::record(what, Verdicts::figure("%.3f x", ratio), goal, met);
            std::printf("%-44s %-28s %8.3f %8.2f  %s\n", r.ours.c_str(), r.peer.c_str(), ratio, r.goal,
                        met ? "met" : "MISSED");
            if (!r.note.empty())
                std::printf("    %s\n", r.note.c_str());
        }
        std::fflush(stdout);
        return allMet;
    }

private:
    struct Limit
    {
        std::string name;
        double goal;
        std::string note;
        bool wallTime;
        std::string summary;
    };

    std::vector<Ratio> m_ratios;
    std::vector<Limit> m_limits;
    bool m_realTime;
    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_realSeconds;
    std::map<std::string, double> m_cpuSeconds;
    std::map<std::string, bool> m_hasMedian;
};
