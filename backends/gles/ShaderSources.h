#pragma once
// GLSL ES 3.00 sources of every program the renderer uses (the same sources suit WebGL2).
#include <string>

namespace backends::shaders {

// Lights one mesh can take; a pass may hold more, each mesh gets those that reach it.
constexpr int kMaxLights = 8;

extern const char* const kMeshVertex;
extern const char* const kDepthOnlyVertex;
extern const char* const kDepthOnlyFragment;
// The mesh surface for `lightCount` lights (0 .. kMaxLights), or unlit for a negative count.
std::string MeshFragmentSource(int lightCount, bool textured);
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
