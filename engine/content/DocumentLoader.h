#pragma once
// Scene and template documents into object trees; content/README.md describes the format.
//
// Trees are built detached (in no scene), so no component hook runs while fields are set.
// Attaching a tree to a scene or a live parent wakes its components (Awake, OnEnable) with every
// field and reference already in place. Bad content never throws: every problem comes back as a
// ContentError, and the result holds whatever could be built.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/content/LoadResult.h"

namespace engine {

class GameObject;

// {"name": "...", "root": <object>}: one detached tree. References are relative to the root.
LoadResult<std::unique_ptr<GameObject>> InstantiateTemplate(const Json& doc, const std::string& file,
                                                            IAssetProvider& assets);

// {"name": "...", "objects": [<object>, ...]}: the detached roots in document order. A reference's
// first path element names a root.
LoadResult<std::vector<std::unique_ptr<GameObject>>> LoadSceneDocument(const Json& doc, const std::string& file,
                                                                       IAssetProvider& assets);

}  // namespace engine
