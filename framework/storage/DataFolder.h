#pragma once
// A folder of small files the game keeps for the player (the pieces on the shelf). On the desktop
// it is a folder on disk; headless runs and tests may keep it in memory. Names are plain file
// names: anything with a path part is refused, so a name read from a file can never reach
// outside the folder.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class DataFolder {
public:
    virtual ~DataFolder() = default;

    // Every file's name, sorted; folders, links and special files are not listed.
    virtual std::vector<std::string> List() const = 0;
    // The whole file; false with `error` when it is missing, unreadable, not a plain file or
    // larger than `maxBytes` (the rest is never read).
    virtual bool Read(const std::string& name, std::string& out, std::size_t maxBytes, std::string& error) const = 0;
    // Replaces the file at once: a reader sees the old contents or the new, never a mix.
    virtual bool Write(const std::string& name, std::string_view content, std::string& error) = 0;
    virtual bool Remove(const std::string& name, std::string& error) = 0;
    // Where the files live, for log lines.
    virtual std::string Where() const = 0;

    // A non-empty name of letters, digits, '.', '-' and '_' that does not start with '.'.
    static bool IsPlainName(std::string_view name);
};

}  // namespace framework
