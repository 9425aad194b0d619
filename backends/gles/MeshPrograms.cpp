/*
 * Builds the mesh shader variants and hands them out by light count and texturing. Create compiles
 * the common variants up front through Build, and Get returns a stored variant or compiles a
 * missing one on first request through the same Build. Both paths fill one array indexed by Slot,
 * so a variant is linked once and its uniform locations stay beside it.
 */
#include "backends/gles/MeshPrograms.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace backends {

std::unique_ptr<MeshPrograms> MeshPrograms::Create(std::string& error) {
    std::unique_ptr<MeshPrograms> p(new MeshPrograms());
    // Counts -1 to 4, each with and without a texture, make 12 programs; one failure abandons the
    // whole set.
    for (int lights = -1; lights <= kPreparedLights; ++lights)
        for (bool textured : {false, true})
            if (!p->Build(lights, textured, error)) return nullptr;
    return p;
}

bool MeshPrograms::Build(int lightCount, bool textured, std::string& error) {
    const std::string name =
        (lightCount < 0 ? std::string("mesh unlit") : "mesh " + std::to_string(lightCount) + " lights") +
        (textured ? " textured" : "");
    const std::string fragment = shaders::MeshFragmentSource(lightCount, textured);
    // Slot(-1, false) is 0 and Slot(8, true) is 19, the last of the 20 entries.
    MeshProgram& m = programs_[static_cast<std::size_t>(Slot(lightCount, textured))];
    m.program = ShaderProgram::Build(name, shaders::kMeshVertex, fragment.c_str(), error);
    if (!m.program) return false;
    ShaderProgram& s = *m.program;
    m.world = s.Uniform("u_World");
    m.normalMatrix = s.Uniform("u_NormalMatrix");
    m.viewProjection = s.Uniform("u_ViewProjection");
    m.color = s.Uniform("u_Color");
    m.emission = s.Uniform("u_Emission");
    m.surface = s.Uniform("u_Surface");
    m.cameraPosition = s.Uniform("u_CameraPosition");
    m.ambient = s.Uniform("u_Ambient");
    m.lightPosition = s.Uniform("u_LightPosition");
    m.lightFalloff = s.Uniform("u_LightFalloff");
    m.lightCone = s.Uniform("u_LightCone");
    m.lightColor = s.Uniform("u_LightColor");
    m.mainTex = s.Uniform("u_MainTex");
    // glUniform1i writes to the program in use, so Use comes first. The sampler value stays with
    // the program, and untextured variants have location -1, which GL ignores.
    s.Use();
    glUniform1i(m.mainTex, 0);
    ++built_;
    return true;
}

MeshProgram* MeshPrograms::Get(int lightCount, bool textured) {
    // A request for 11 lights gets the 8-light program, so the caller must not upload more than
    // kMaxLights.
    lightCount = std::min(lightCount, shaders::kMaxLights);
    const auto slot = static_cast<std::size_t>(Slot(lightCount, textured));
    MeshProgram& m = programs_[slot];
    if (!m.program && !failed_[slot]) {
        std::string error;
        if (!Build(lightCount, textured, error)) {
            // Remembered so that later draws neither recompile the broken variant nor log it
            // again.
            failed_[slot] = true;
            engine::Log::Error("renderer: " + error);
        }
    }
    return m.program ? &m : nullptr;
}

}  // namespace backends
