#pragma once
// Outcome of loading content text: ok, or the message that says what is wrong and where. Loaders
// return it instead of throwing; the caller adds the file name and logs it.
#include <string>
#include <utility>

namespace framework {

struct LoadResult {
    bool ok = true;
    std::string error;

    static LoadResult Success() { return {}; }
    static LoadResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace framework
