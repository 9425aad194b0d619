#pragma once
// A mesh document names a procedural generator and its parameters:
//   {"generator": "lathe", "profile": [[0.5, 0], [0.6, 0.4], [0.3, 1]], "segments": 40,
//    "capBottom": true}
// Generators and their parameters (defaults in brackets):
//   lathe     profile [(r, y) points, bottom to top], segments [32], capBottom [false], capTop [false]
//   tube      path [(x, y, z) points], radius [0.1], sides [12], radii [none], caps [true]
//   box       size [1, 1, 1]
//   sphere    radius [0.5], rings [16], segments [24]
//   cylinder  radius [0.5], height [1], segments [24], caps [true]
//   disc      radius [0.5], segments [32]
//   plane     width [10], depth [10], subdivisions [1]
//   quad      width [1], height [1]
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// Reports problems through `ctx` (an unknown generator or parameter, a bad value, a mesh without
// triangles) and returns what it could build, or none when there is no generator to run.
std::shared_ptr<Mesh> ReadMeshDocument(const std::string& name, const Json& doc, LoadContext& ctx);

// The generator names, for messages and tools.
std::vector<std::string> MeshGeneratorNames();

}  // namespace engine
