#pragma once
// The console table, then the registered ratios computed from the runs it printed.
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

struct RatioLine {
    std::string label;      // a heading when numerator is empty
    std::string numerator;  // benchmark name, or "name@counter"
    std::string denominator;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Lines whose benchmarks did not run (filtered out, skipped) are left out.
    void PrintRatios(const std::vector<RatioLine>& lines) const;
    // Seconds per iteration, or the counter's value; false when the run is unknown.
    bool Value(const std::string& key, double& value) const;

private:
    struct Measured {
        double seconds = 0.0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Measured> runs_;
};

}  // namespace bench
