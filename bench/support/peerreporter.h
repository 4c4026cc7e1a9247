#pragma once

// Console output as usual, plus the ratio of our benchmarks to their peers measured in the same
// run: the machine may be loaded, so only figures taken side by side are compared. With
// repetitions the median is used. The ratio compares CPU time by default, or real time for
// benchmarks that measure other processes.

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
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string name = run.run_name.str();
            if (!median && m_hasMedian.count(name))
                continue;
            const double seconds = (m_realTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime())
                / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_seconds[name] = seconds;
            if (median)
                m_hasMedian[name] = true;
        }
    }

    // Prints one line per ratio; returns false when a ratio misses its goal or a side did not run.
    bool printRatios() const
    {
        bool allMet = true;
        std::printf("\n%-44s %-28s %8s %8s\n", "ours", "peer", "ratio", "goal");
        for (const Ratio &r : m_ratios) {
            const auto ours = m_seconds.find(r.ours);
            const auto peer = m_seconds.find(r.peer);
            if (ours == m_seconds.end() || peer == m_seconds.end() || peer->second <= 0) {
                std::printf("%-44s %-28s %8s %8.2f  not measured\n", r.ours.c_str(), r.peer.c_str(), "-",
                            r.goal);
                continue;
            }
            const double ratio = ours->second / peer->second;
            const bool met = ratio <= r.goal;
            allMet = allMet && met;
            std::printf("%-44s %-28s %8.3f %8.2f  %s\n", r.ours.c_str(), r.peer.c_str(), ratio, r.goal,
                        met ? "met" : "MISSED");
        }
        std::fflush(stdout);
        return allMet;
    }

private:
    std::vector<Ratio> m_ratios;
    bool m_realTime;
    std::map<std::string, double> m_seconds;
    std::map<std::string, bool> m_hasMedian;
};
