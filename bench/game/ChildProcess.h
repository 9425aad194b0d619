#pragma once
// Runs a program to its end with a changed environment and its output sent to a file, as the
// benchmark needs for each rasteriser setting (read once, when the GL driver loads).
#include <optional>
#include <string>
#include <vector>

namespace benchgame {

struct EnvChange {
    std::string name;
    std::optional<std::string> value;  // none: removed
};

// The exit code, or -1 with `error` set when the program could not be run or was killed.
int RunChild(const std::string& program, const std::vector<std::string>& args, const std::vector<EnvChange>& env,
             const std::string& outputFile, std::string& error);

}  // namespace benchgame
