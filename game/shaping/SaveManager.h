#pragma once
// Reads and writes probe sets. Every level is scored against the built-in set; files are written
// by the authoring run, at SavePath + "MeshProbes/" + name + ".json".
#include <string>
#include <string_view>

#include "game/shaping/ProbeData.h"

namespace Kilnvale {

class SaveManager {
public:
    SaveManager() = delete;

    // Folder under which probe files go, relative to the working folder; tests and the authoring
    // tool point it elsewhere.
    static std::string SavePath;
    static constexpr const char* kDefaultSavePath = "content/configs/";
    static constexpr const char* kProbeFolder = "MeshProbes/";

    // The built-in probe set's JSON text.
    static std::string_view Data();

    // The built-in set, whatever the level index and name ask for (no file is read).
    static ProbeData Load(int index, const std::string& name);

    // Names of letters, digits, '-' and '_' only, so no name reaches outside the probe folder.
    static bool IsValidSetName(std::string_view name);
    // SavePath + "MeshProbes/" + name + ".json".
    static std::string PathFor(const std::string& name);
    // Writes the set atomically (a temporary file, then a rename), replacing an older file of the
    // same name. False, with the reason in `error` and in the log, for a bad name or a failed write.
    static bool Save(const ProbeData& data, std::string& error);
    static bool Save(const ProbeData& data);
};

}  // namespace Kilnvale
