#pragma once
#include <string>

namespace framework {

// Where a kind of per-user file lives, by the XDG rules: $`variable` when it is an absolute path,
// else the home folder followed by `underHome` (".config", ".local/share"). The home folder is
// $HOME when absolute, else the account's own from the password database. Empty when there is no
// home either: such files are then kept in memory, never in the working folder.
std::string UserFolder(const char* variable, const char* underHome);

}  // namespace framework
