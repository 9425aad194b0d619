#pragma once
// A material document: {"shader": "Lit", "floats": {"_Smoothness": 0.3},
// "colors": {"_Color": [0.8, 0.5, 0.35, 1]}, "textures": {"_MainTex": "clay"}}. Every key is
// optional; the shader defaults to "Lit". Textures are looked up by name through ctx.assets.
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/content/FieldCodec.h"

namespace engine {

// Reports problems through `ctx` and returns what it could build.
std::shared_ptr<Material> ReadMaterialDocument(const std::string& name, const Json& doc, LoadContext& ctx);

}  // namespace engine
