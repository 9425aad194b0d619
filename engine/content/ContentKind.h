#pragma once
// The kinds of content and where each lives under the content folder. An asset's name is its path
// inside its kind's folder without the extension: "UI/MainForm" is templates/UI/MainForm.json.
#include <array>
#include <string>
#include <vector>

namespace engine {

enum class ContentKind {
    Scene,         // scenes/*.json
    Template,      // templates/**/*.json
    Clip,          // clips/**/*.json (animation clips)
    Material,      // materials/**/*.json
    Mesh,          // meshes/**/*.json (procedural generator and parameters)
    Texture,       // textures/**/*.png|*.jpg
    Sprite,        // sprites/**/*.json (a region of a texture); a texture's name is a whole-texture sprite
    Sound,         // sounds/**/*.wav|*.ogg
    Table,         // tables/*.json (data tables)
    Config,        // config/*.json (configuration values)
    Localization,  // localization/*.json (dictionaries)
    Probe,         // configs/MeshProbes/*.json (reference probe sets)
    Font,          // fonts/*.ttf|*.ttc|*.otf
};

inline constexpr std::array<ContentKind, 13> kAllContentKinds = {
    ContentKind::Scene,        ContentKind::Template, ContentKind::Clip,  ContentKind::Material, ContentKind::Mesh,
    ContentKind::Texture,      ContentKind::Sprite,   ContentKind::Sound, ContentKind::Table,    ContentKind::Config,
    ContentKind::Localization, ContentKind::Probe,    ContentKind::Font,
};

// "scene", "template", ... as used in messages.
const char* ContentKindName(ContentKind kind);
// The folder under the content root: "scenes", "configs/MeshProbes", ...
const char* ContentKindFolder(ContentKind kind);
// File extensions with the dot, in lookup order.
const std::vector<std::string>& ContentKindExtensions(ContentKind kind);
// True for the kinds stored as JSON documents.
bool IsJsonKind(ContentKind kind);

}  // namespace engine
