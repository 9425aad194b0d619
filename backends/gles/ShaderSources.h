#pragma once
// GLSL ES 3.00 sources of every program the renderer uses (the same sources suit WebGL2).
namespace backends::shaders {

constexpr int kMaxLights = 8;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kOutlineVertex;
extern const char* const kFlatColorFragment;
extern const char* const kBlobShadowVertex;
extern const char* const kBlobShadowFragment;
extern const char* const kFullscreenVertex;
extern const char* const kGradientFragment;
extern const char* const kPostFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace backends::shaders
