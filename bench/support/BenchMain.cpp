/*
 * Holds the lists that hooks and ratio lines register into, and the main that works through them:
 * start hooks, benchmarks, ratios, end hooks.
 */
#include "bench/support/BenchMain.h"

#include <vector>

#include "bench/support/RatioReporter.h"

namespace bench {
namespace {

// A function-local static is built on first use, so a StartHook constructed during another source
// file's static initialisation finds the list ready.
std::vector<std::function<int(int&, char**)>>& Hooks() {
    static std::vector<std::function<int(int&, char**)>> hooks;
    return hooks;
}

std::vector<std::function<void()>>& EndHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::vector<RatioLine>& Lines() {
    static std::vector<RatioLine> lines;
    return lines;
}

}  // namespace

StartHook::StartHook(std::function<int(int&, char**)> hook) { Hooks().push_back(std::move(hook)); }

void AtEnd(std::function<void()> hook) { EndHooks().push_back(std::move(hook)); }

void AddRatio(std::string label, std::string numerator, std::string denominator) {
    Lines().push_back({std::move(label), std::move(numerator), std::move(denominator)});
}

// The empty numerator is what marks a line as a heading.
void AddHeading(std::string text) { Lines().push_back({std::move(text), {}, {}}); }

}  // namespace bench

int main(int argc, char** argv) {
    for (const auto& hook : bench::Hooks())
        if (const int code = hook(argc, argv); code != bench::kContinue) return code;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(bench::Lines());
    benchmark::Shutdown();
    for (const auto& hook : bench::EndHooks()) hook();
    return 0;
}
