#pragma once
// Takes the piece off the finished teapot as the settlement shows it: the thrown body, the chosen
// variants and seal, every mesh it draws with its place and settlement material, and the band's
// name and figures.
#include <optional>

#include "game/shelf/Piece.h"

namespace Kilnvale {

class StepManager;
class Teapot;

// None, with the reason logged, when the teapot has no thrown body.
std::optional<Piece> CapturePiece(const Teapot& teapot, const StepManager& step);

}  // namespace Kilnvale
