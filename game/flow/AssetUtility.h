#pragma once
// Content names of the game's assets, built from their short names.
#include <string>

namespace Kilnvale::AssetUtility {

inline std::string GetConfigAsset(const std::string& name) { return name; }
inline std::string GetDataTableAsset(const std::string& name) { return name; }
inline std::string GetDictionaryAsset(const std::string& name) { return name; }
inline std::string GetFontAsset(const std::string& name) { return name; }
inline std::string GetSceneAsset(const std::string& name) { return name; }
inline std::string GetEntityAsset(const std::string& name) { return "Entities/" + name; }
inline std::string GetUIFormAsset(const std::string& name) { return "UI/" + name; }

}  // namespace Kilnvale::AssetUtility
