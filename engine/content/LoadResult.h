#pragma once
// What a content load built and what went wrong on the way. A load with errors still returns
// whatever it could build; the caller decides whether to use it.
#include <string>
#include <vector>

#include "engine/content/LoadContext.h"

namespace engine {

template <class T>
struct LoadResult {
    T value{};
    std::vector<ContentError> errors;

    bool Ok() const { return errors.empty(); }
    // Every error on its own line, ready for a log or a console.
    std::string ErrorText() const { return JoinErrors(errors); }
};

}  // namespace engine
