#pragma once
// A picture of a kept piece as it stood on the settlement: turned three-quarters, in the warm
// settlement light over its paper backdrop. Drawn by whatever renderer the caller has; one that
// keeps no pixels (headless) cannot make pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "game/shelf/PieceModel.h"

namespace Kilnvale {

// One pass that frames the piece in a width x height picture; `turn` degrees about its axis.
engine::RenderFrame PiecePictureFrame(const PieceModel& model, int width, int height, float turn = 65.0f);

// A PNG of `size` x `size` pixels; false with the reason when the renderer gives no pixels.
bool RenderPiecePicture(engine::IRenderer& renderer, const PieceModel& model, int size, std::vector<std::uint8_t>& png,
                        std::string& error);

}  // namespace Kilnvale
