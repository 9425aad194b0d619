/*
 * Holds each file as a string in a map keyed by its name, so the content goes when the object
 * does. A call that fails returns false with a message in error and leaves both the map and out as
 * they were.
 */
#include "framework/storage/MemoryDataFolder.h"

namespace framework {

std::vector<std::string> MemoryDataFolder::List() const {
    std::vector<std::string> names;
    // The map iterates in key order, so the names come out sorted.
    for (const auto& [name, content] : files_) names.push_back(name);
    return names;
}

bool MemoryDataFolder::Read(const std::string& name, std::string& out, std::size_t maxBytes, std::string& error) const {
    auto it = files_.find(name);
    if (it == files_.end()) {
        error = "no file '" + name + "'";
        return false;
    }
    // The limit is inclusive: 10 bytes pass a maxBytes of 10 and fail one of 9.
    if (it->second.size() > maxBytes) {
        error = "'" + name + "' is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    out = it->second;
    return true;
}

bool MemoryDataFolder::Write(const std::string& name, std::string_view content, std::string& error) {
    if (!IsPlainName(name)) {
        error = "'" + name + "' is not a plain file name";
        return false;
    }
    // An existing file of that name is replaced whole.
    files_[name] = std::string(content);
    return true;
}

bool MemoryDataFolder::Remove(const std::string& name, std::string& error) {
    if (files_.erase(name) == 0) {
        error = "no file '" + name + "'";
        return false;
    }
    return true;
}

}  // namespace framework
