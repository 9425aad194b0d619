#pragma once
#include <string>
#include <string_view>

namespace framework {

// Replaces the file at `path` with `content` so that a crash at any moment leaves either the old
// file or the complete new one: the text goes to a temporary file in the same folder, is synced to
// disk and then renamed over the target. Missing folders are created. On failure returns false,
// fills `error` and leaves the old file untouched.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace framework
