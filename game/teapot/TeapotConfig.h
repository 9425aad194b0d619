#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/content/FieldCodec.h"
#include "engine/scene/Component.h"

namespace Kilnvale {

// Option icons of the teapot's variants; icon i belongs to variant i.
class TeapotConfig : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Texture>> textureHugai;
    std::vector<std::shared_ptr<engine::Texture>> textureHuzui;
    std::vector<std::shared_ptr<engine::Texture>> textureHuba;

    template <class B>
    static void Describe(B& t) {
        t.Field("textureHugai", &TeapotConfig::textureHugai)
            .Field("textureHuzui", &TeapotConfig::textureHuzui)
            .Field("textureHuba", &TeapotConfig::textureHuba);
    }
};

}  // namespace Kilnvale
