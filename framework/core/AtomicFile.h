#pragma once
#include <string>
#include <string_view>

namespace framework {

// Replaces the file at `path` with `content` so that a crash at any moment leaves either the old
// file or the complete new one: the text goes to a temporary file in the same folder, is synced to
// disk and then renamed over the target. Missing folders are created. A symbolic link is followed
// and its target replaced, so the link stays; anything that is not a regular file (a device, a
// FIFO, a folder) is refused, since the rename would put a file in its place. On failure returns
// false, fills `error` and leaves the old file untouched.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

// The file a write to `path` replaces: `path` with its symbolic links followed. Empty, with
// `error` filled, when that is something other than a regular file or a missing one.
std::string AtomicWriteTarget(const std::string& path, std::string& error);

// Removes the temporary files that writes to `path` left behind when they were killed halfway;
// only those older than a minute, so that a write under way in another process is left alone.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace framework
