#pragma once
// The broken fixtures (fixtures/broken) and the errors each must give, file paths relative to
// the fixture root. Shared by the loader's error tests and the content check's.
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"

namespace content_test {

struct BrokenCase {
    engine::ContentKind kind;
    const char* name;
    std::vector<std::string> errors;
    bool builds;  // whether something is still returned
};

const std::vector<BrokenCase>& BrokenCases();
inline void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

struct Loaded {
    std::vector<engine::ContentError> errors;
    bool built = false;
};
// Loads a document or asset of the kinds in the table.
Loaded Load(engine::ContentLibrary& library, engine::ContentKind kind, const std::string& name);

// Each error as text, with the library's root taken off the paths.
std::vector<std::string> Relative(const engine::ContentLibrary& library,
                                  const std::vector<engine::ContentError>& errors);

}  // namespace content_test
