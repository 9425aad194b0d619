/*
 * Loads the built-in probe set from text in the program and saves authored sets as files. Save
 * checks the name and the points before it touches the disk, so a refused set leaves an older file
 * as it was.
 */
#include "game/shaping/SaveManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/AtomicFile.h"
#include "game/shaping/BuiltinProbeText.h"

namespace Kilnvale {

std::string SaveManager::SavePath = SaveManager::kDefaultSavePath;

std::string_view SaveManager::Data() { return kBuiltinProbeText; }

// If the text does not parse, the error is logged and an empty set is returned, which scores 0
// percent.
ProbeData SaveManager::Load(int, const std::string&) {
    ProbeData data;
    if (auto result = ProbeData::FromJson(Data(), data); !result)
        engine::Log::Error("The built-in probe set is broken: " + result.ErrorText());
    return data;
}

bool SaveManager::IsValidSetName(std::string_view name) {
    auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return !name.empty() && std::all_of(name.begin(), name.end(), allowed);
}

// Joins the parts without checking them, so SavePath must end in a slash and the name must have
// passed IsValidSetName. By default "test" gives content/configs/MeshProbes/test.json.
std::string SaveManager::PathFor(const std::string& name) { return SavePath + kProbeFolder + name + ".json"; }

bool SaveManager::Save(const ProbeData& data, std::string& error) {
    if (!IsValidSetName(data.name)) {
        error =
            "Cannot save the probe set \"" + data.name + "\": a set's name may hold only letters, digits, '-' and '_'.";
        engine::Log::Error(error);
        return false;
    }
    if (!data.IsFinite()) {
        error = "Cannot save the probe set \"" + data.name + "\": a probe point is not a finite number.";
        engine::Log::Error(error);
        return false;
    }
    const std::string path = PathFor(data.name);
    std::string writeError;
    if (!framework::WriteFileAtomically(path, data.ToJson(true), writeError)) {
        error = "Cannot save the probe set \"" + data.name + "\" to " + path + ": " + writeError;
        engine::Log::Error(error);
        return false;
    }
    return true;
}

// For callers that need only success or failure; the reason still reaches the log.
bool SaveManager::Save(const ProbeData& data) {
    std::string error;
    return Save(data, error);
}

}  // namespace Kilnvale
