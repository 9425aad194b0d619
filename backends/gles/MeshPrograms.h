#pragma once
// The mesh surface programs: unlit, and lit for each light count, each with and without a texture.
// Counts up to kPreparedLights are built with the renderer (a frame never waits for them); more
// lights on one mesh, which no scene of ours has, build when first drawn.
#include <array>
#include <memory>
#include <string>

#include "backends/gles/ShaderProgram.h"
#include "backends/gles/ShaderSources.h"

namespace backends {

struct MeshProgram {
    std::unique_ptr<ShaderProgram> program;
    GLint world = -1, normalMatrix = -1, viewProjection = -1, color = -1, emission = -1, surface = -1,
          cameraPosition = -1, ambient = -1, lightPosition = -1, lightFalloff = -1, lightCone = -1, lightColor = -1,
          mainTex = -1;
    std::uint64_t passStamp = 0;  // the pass whose camera and ambient it holds
};

class MeshPrograms {
public:
    static constexpr int kPreparedLights = 4;

    // nullptr with the compiler's message when a prepared program does not build.
    static std::unique_ptr<MeshPrograms> Create(std::string& error);

    // lightCount < 0: unlit. nullptr only if a program built late fails (logged once).
    MeshProgram* Get(int lightCount, bool textured);
    int Built() const { return built_; }

private:
    MeshPrograms() = default;
    bool Build(int lightCount, bool textured, std::string& error);
    static int Slot(int lightCount, bool textured) { return (lightCount + 1) * 2 + (textured ? 1 : 0); }

    std::array<MeshProgram, (shaders::kMaxLights + 2) * 2> programs_;
    std::array<bool, (shaders::kMaxLights + 2) * 2> failed_{};
    int built_ = 0;
};

}  // namespace backends
