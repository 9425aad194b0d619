/*
 * Maps each content kind to its message name, folder and file extensions through one static table,
 * which the four public functions read.
 */
#include "engine/content/ContentKind.h"

namespace engine {

namespace {

struct KindInfo {
    const char* name;
    const char* folder;
    std::vector<std::string> extensions;
};

// The enum value is the row index, so rows must follow the order of ContentKind: Sound is 7 and
// picks the eighth row. A kind added to the enum needs its row at the same place.
const KindInfo& Info(ContentKind kind) {
    static const std::vector<std::string> json = {".json"};
    static const KindInfo table[] = {
        {"scene", "scenes", json},
        {"template", "templates", json},
        {"clip", "clips", json},
        {"material", "materials", json},
        {"mesh", "meshes", json},
        {"texture", "textures", {".png", ".jpg"}},
        {"sprite", "sprites", json},
        {"sound", "sounds", {".wav", ".ogg"}},
        {"table", "tables", json},
        {"config", "config", json},
        {"localization", "localization", json},
        {"probe set", "configs/MeshProbes", json},
        {"font", "fonts", {".ttf", ".ttc", ".otf"}},
    };
    return table[static_cast<int>(kind)];
}

}  // namespace

const char* ContentKindName(ContentKind kind) { return Info(kind).name; }
const char* ContentKindFolder(ContentKind kind) { return Info(kind).folder; }
const std::vector<std::string>& ContentKindExtensions(ContentKind kind) { return Info(kind).extensions; }
// Looks at the first extension only, so a row's extension list must not be empty.
bool IsJsonKind(ContentKind kind) { return Info(kind).extensions.front() == ".json"; }

}  // namespace engine
