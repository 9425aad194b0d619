/*
 * Works out folders from environment variables, the password database and the user-dirs.dirs file.
 * Each source is used only when it yields an absolute path; otherwise the next one is tried, and
 * an empty string means that none was left. UserFolder also asks that the folder named in the
 * file, or its fallback, exists, while XdgBaseFolder and DefaultDataPath only build a path.
 */
#include "framework/storage/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace framework {

namespace {

std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // Unset, empty and relative values all count as not set, so no path depends on the working
    // folder.
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

// $HOME, else the account's own home from the password database (a service started without HOME).
std::string Home() {
    if (std::string home = AbsoluteVariable("HOME"); !home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fixed size as a fallback.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with found still null means that the user has no entry. The strings of entry
    // lie in buffer, so pw_dir is copied into a std::string before the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir[0] == '/' ? std::string(found->pw_dir) : std::string();
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// The value of XDG_<kind>_DIR in user-dirs.dirs, with $HOME expanded; empty when not set there.
std::string FromUserDirs(const std::string& kind, const std::string& home) {
    const std::string config = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    if (config.empty()) return {};
    std::ifstream file(config + "/user-dirs.dirs");
    if (!file) return {};
    const std::string key = "XDG_" + kind + "_DIR=\"";
    std::string line;
    for (int lines = 0; lines < 200 && std::getline(file, line); ++lines) {
        // The key must open the line, so commented and indented lines are passed over.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        const auto quote = value.find('"');
        if (quote == std::string::npos) return {};
        value.resize(quote);
        // With a home of /home/user, "$HOME/Pictures" becomes "/home/user" plus "/Pictures", the
        // text after the first 5 characters.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return {};
}

}  // namespace

std::string XdgBaseFolder(const char* variable, const char* homeRelative) {
    std::string folder = AbsoluteVariable(variable);
    if (!folder.empty()) return folder;
    const std::string home = Home();
    return home.empty() ? std::string() : home + "/" + homeRelative;
}

std::string DefaultDataPath() {
    const std::string folder = XdgBaseFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? std::string() : folder + "/kilnvale";
}

std::string UserFolder(const std::string& kind, const std::string& homeRelative) {
    const std::string home = Home();
    if (std::string named = FromUserDirs(kind, home); IsFolder(named)) return named;
    if (home.empty()) return {};
    const std::string fallback = home + "/" + homeRelative;
    return IsFolder(fallback) ? fallback : home;
}

}  // namespace framework
