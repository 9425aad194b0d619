/*
 * Tries the named variable, then HOME, then the password database, and takes the first absolute
 * path; only the last two get `underHome` appended.
 */
#include "framework/core/UserFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace framework {

namespace {
std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // Relative folders in these variables are to be ignored.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user id is no error code: getpwuid_r returns 0 and leaves `found` null.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    // Copied out because pw_dir points into `buffer`, which ends with this call.
    return found->pw_dir[0] == '/' ? std::string(found->pw_dir) : std::string();
}
}  // namespace

std::string UserFolder(const char* variable, const char* underHome) {
    if (std::string folder = AbsoluteVariable(variable); !folder.empty()) return folder;
    std::string home = AbsoluteVariable("HOME");
    if (home.empty()) home = AccountHome();
    return home.empty() ? std::string() : home + "/" + underHome;
}

}  // namespace framework
