#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kilnvale {

// Names the clay-shaping components for content: the wheel vessel, its scorer and authoring, the
// clay lump and its tool, and the two step forms; also adds the probe files' content check.
void RegisterShapingTypes(engine::TypeRegistry& r);

}  // namespace Kilnvale
