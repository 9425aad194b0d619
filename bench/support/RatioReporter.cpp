/*
 * Stores one measurement per benchmark name while the console table is printed, then divides pairs
 * of them. ReportRuns fills runs_, which Value looks up for PrintRatios, so ratios must be printed
 * after the benchmarks have run.
 */
#include "bench/support/RatioReporter.h"

#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // The name as the benchmarks are registered, without what the library appends to it.
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        Measured m;
        if (run.run_type == Run::RT_Iteration) {
            // With repetitions the median below replaces the first repetition.
            if (run.iterations <= 0 || runs_.count(name)) continue;
            // The accumulated time covers all iterations: 2 s over 1000 iterations gives 0.002 s.
            m.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        } else if (run.aggregate_name == "median") {
            // The adjusted time is in the run's own unit, so it is scaled back to seconds: 5 ms /
            // 1000 = 0.005.
            m.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        } else {
            continue;
        }
        for (const auto& [key, counter] : run.counters) m.counters[key] = counter.value;
        runs_[name] = m;
    }
}

bool RatioReporter::Value(const std::string& key, double& value) const {
    const auto at = key.find('@');
    // "BM_A/200@bytes" looks up "BM_A/200", then its counter "bytes". Without an "@", substr up to
    // npos takes the whole key.
    const auto it = runs_.find(key.substr(0, at));
    if (it == runs_.end()) return false;
    if (at == std::string::npos) {
        value = it->second.seconds;
        return true;
    }
    const auto counter = it->second.counters.find(key.substr(at + 1));
    if (counter == it->second.counters.end()) return false;
    value = counter->second;
    return true;
}

void RatioReporter::PrintRatios(const std::vector<RatioLine>& lines) const {
    if (lines.empty()) return;
    std::printf("\nRatios (same run):\n");
    for (const RatioLine& line : lines) {
        if (line.numerator.empty()) {
            std::printf(" %s\n", line.label.c_str());
            continue;
        }
        double n = 0.0, d = 0.0;
        // The last test also prevents a division by zero.
        if (!Value(line.numerator, n) || !Value(line.denominator, d) || d <= 0.0) continue;
        std::printf("  %-56s %8.2f\n", line.label.c_str(), n / d);
    }
    std::fflush(stdout);
}

}  // namespace bench
