#pragma once
// Where the game's content is when the command line does not say. The binary looks beside
// itself first (../share/kilnvale/content: an installed prefix, and the build tree, which mirrors
// it), then in the XDG data folders, then in the working folder (the browser's virtual disk).
#include <string>
#include <vector>

namespace engine {

struct ContentRootInputs {
    std::string overrideRoot;  // $KILNVALE_CONTENT: taken as it is
    std::string executable;    // this program's own path; empty when unknown
    std::string dataHome;      // $XDG_DATA_HOME
    std::string home;          // $HOME
    std::string dataDirs;      // $XDG_DATA_DIRS
};

// The environment and /proc/self/exe of this process.
ContentRootInputs CurrentContentRootInputs();

// Every folder to try, in order, without looking at the disk.
std::vector<std::string> ContentRootCandidates(const ContentRootInputs& inputs);

// The override when set; else the first candidate that is a folder; else the first candidate, so
// that what goes missing is named where it was expected.
std::string FindContentRoot(const ContentRootInputs& inputs);

}  // namespace engine
