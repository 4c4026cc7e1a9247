#pragma once

// Starts Google Benchmark for comparisons with a peer on a loaded machine: every benchmark runs
// nine times, the runs of all benchmarks in random order, and only the aggregates are reported
// (PeerReporter compares the medians). So a change of the machine's load during one run falls on
// both sides alike and does not decide a ratio. Options given on the command line come later and
// win over these.

#include <benchmark/benchmark.h>

#include <vector>

inline void initializeInRandomOrder(int &argc, char **&argv)
{
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.2";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    // Google Benchmark keeps pointers into the arguments; they live as long as the program.
    static std::vector<char *> args;
    args = { argv[0], repetitions, interleaving, minTime, aggregatesOnly };
    args.insert(args.end(), argv + 1, argv + argc);
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
}
