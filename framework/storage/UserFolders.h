#pragma once
// Where the player's files go on the desktop, after the XDG base and user folder conventions.
#include <string>

namespace framework {

// $variable when it holds an absolute path, else home/homeRelative, the home being $HOME or the
// account's own; empty when there is no home either: such files then stay in memory, never in the
// working folder.
std::string XdgBaseFolder(const char* variable, const char* homeRelative);

// $XDG_DATA_HOME/kilnvale, else ~/.local/share/kilnvale; empty without a home.
std::string DefaultDataPath();

// A user folder named in user-dirs.dirs (kind "PICTURES", "DOCUMENTS"), else ~/homeRelative when
// it exists, else the home folder, else "" (the working folder).
std::string UserFolder(const std::string& kind, const std::string& homeRelative);

}  // namespace framework
