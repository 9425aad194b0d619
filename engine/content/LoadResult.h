#pragma once
// What a load built and what went wrong on the way: the one result of every reader of content
// (documents, tables, configuration, dictionaries, probe sets). A load with errors still returns
// whatever it could build; the caller decides whether to use it. Loads that build nothing but a
// verdict use LoadResult<>.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content/LoadContext.h"

namespace engine {

template <class T = std::monostate>
struct LoadResult {
    T value{};
    std::vector<ContentError> errors;

    bool Ok() const { return errors.empty(); }
    explicit operator bool() const { return Ok(); }
    // Every error on its own line, ready for a log or a console.
    std::string ErrorText() const { return JoinErrors(errors); }

    static LoadResult Success() { return {}; }
    // One problem with no place of its own: the message says where, or the caller adds it.
    static LoadResult Failure(std::string message) {
        LoadResult result;
        result.errors.push_back({{}, {}, {}, std::move(message)});
        return result;
    }
};

}  // namespace engine
