/*
 * Gathers the environment and the program's path into a plain struct, turns that struct into an
 * ordered list of folders, and picks the first that exists. Only the first and last steps touch
 * the system, so the order can be worked out from made-up inputs.
 */
#include "engine/content/ContentRoot.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {

namespace {

// Unset and empty variables both come back as "", so later code treats them alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void AddDataFolder(std::vector<std::string>& out, const std::string& folder) {
    // The XDG rules: relative entries are invalid and ignored.
    if (folder.empty() || folder.front() != '/') return;
    out.push_back((fs::path(folder) / "kilnvale" / "content").lexically_normal().string());
}

}  // namespace

ContentRootInputs CurrentContentRootInputs() {
    ContentRootInputs inputs;
    inputs.overrideRoot = Environment("KILNVALE_CONTENT");
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, executable stays empty and its candidate is left out.
    if (!ec) inputs.executable = self.string();
    inputs.dataHome = Environment("XDG_DATA_HOME");
    inputs.home = Environment("HOME");
    inputs.dataDirs = Environment("XDG_DATA_DIRS");
    return inputs;
}

std::vector<std::string> ContentRootCandidates(const ContentRootInputs& inputs) {
    std::vector<std::string> out;
    // /opt/k/bin/kilnvale gives /opt/k/share/kilnvale/content.
    if (!inputs.executable.empty() && inputs.executable.front() == '/')
        out.push_back((fs::path(inputs.executable).parent_path() / ".." / "share" / "kilnvale" / "content")
                          .lexically_normal()
                          .string());
    // A relative data home counts as unset, so the home folder is used instead.
    if (!inputs.dataHome.empty() && inputs.dataHome.front() == '/')
        AddDataFolder(out, inputs.dataHome);
    else if (!inputs.home.empty() && inputs.home.front() == '/')
        AddDataFolder(out, inputs.home + "/.local/share");
    const std::string dirs = inputs.dataDirs.empty() ? "/usr/local/share:/usr/share" : inputs.dataDirs;
    // Splits at colons: "/a:/b" gives /a, then /b. Empty parts are dropped by AddDataFolder.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
        AddDataFolder(out, dirs.substr(start, colon - start));
        start = colon + 1;
    }
    // Added unconditionally, so the list is never empty and front() in FindContentRoot is valid.
    out.push_back("content");
    return out;
}

std::string FindContentRoot(const ContentRootInputs& inputs) {
    if (!inputs.overrideRoot.empty()) return inputs.overrideRoot;
    const std::vector<std::string> candidates = ContentRootCandidates(inputs);
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return candidates.front();
}

}  // namespace engine
