#pragma once
// A sprite document cuts a region out of a texture: {"texture": "icons", "rect": [x, y, w, h]} in
// pixels of that texture, origin bottom-left. Without "rect" the sprite is the whole texture.
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/content/FieldCodec.h"

namespace engine {

// Reports problems through `ctx` and returns what it could build.
std::shared_ptr<Sprite> ReadSpriteDocument(const std::string& name, const Json& doc, LoadContext& ctx);

}  // namespace engine
