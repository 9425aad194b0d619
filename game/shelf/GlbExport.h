#pragma once
// A kept piece as a binary glTF 2.0 file (.glb): one node per shape, one material per settlement
// material with its colour and gloss, in metres at print scale, y up and mirrored into glTF's
// right-handed axes.
#include <cstdint>
#include <string>
#include <vector>

#include "game/shelf/PieceModel.h"

namespace Kilnvale {

bool ExportGlb(const PieceModel& model, const std::string& title, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace Kilnvale
