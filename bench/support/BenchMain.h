#pragma once
// What every benchmark program shares: one main, a hook that runs before the benchmarks, and the
// ratios printed under the table, all read from the same run.
#include <functional>
#include <string>

namespace bench {

// A start hook returns this to let the benchmarks run; any other value ends the program with it.
inline constexpr int kContinue = -1;

// Registers a hook run before the benchmarks, in registration order. It may take its own
// arguments out of argv (updating argc) before the benchmark library sees them.
struct StartHook {
    explicit StartHook(std::function<int(int& argc, char** argv)> hook);
};

// Runs once the benchmarks are done, before the program's statics go (a window, say).
void AtEnd(std::function<void()> hook);

// A line under the table: numerator / denominator of the two benchmarks' times per iteration, or
// of a counter when a name reads "BM_Name@counter". Headings group the lines that follow.
void AddRatio(std::string label, std::string numerator, std::string denominator);
void AddHeading(std::string text);

}  // namespace bench
