#pragma once
// A kept piece as scene objects: one child per shape with its mesh, material and placement, under
// a root whose origin is the piece's own.
#include <memory>

#include "engine/scene/GameObject.h"
#include "game/shelf/PieceModel.h"

namespace Kilnvale {

std::unique_ptr<engine::GameObject> MakePieceObject(const PieceModel& model, const std::string& name);

}  // namespace Kilnvale
