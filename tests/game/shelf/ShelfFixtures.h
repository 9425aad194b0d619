#pragma once
// Small pieces for the shelf tests: an open thick-walled body like a thrown one, and shapes that
// name the shipped content.
#include <string>

#include "engine/content/ContentLibrary.h"
#include "game/shelf/Piece.h"

namespace shelf_testing {

Kilnvale::Piece SamplePiece(std::int64_t created = 1700000000, const std::string& name = "传世紫砂壶");
engine::ContentLibrary& Content();

}  // namespace shelf_testing
