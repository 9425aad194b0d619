#pragma once
// A kept piece as a printable solid: body, bottom, lid and parts are merged into one closed,
// consistently oriented surface (every edge shared by exactly two triangles) and written as binary
// STL in millimetres with z up, as slicers expect.
//
// The shapes of a piece overlap and some are open (the thrown body has no floor, leaves are thin
// sheets), so they are not joined triangle by triangle: the piece is sampled on a grid (inside any
// closed shape, or near any surface, which gives sheets a printable thickness), the samples are
// smoothed, and the surface is taken from the grid by marching tetrahedra.
#include <cstdint>
#include <string>
#include <vector>

#include "game/shelf/PieceModel.h"

namespace Kilnvale {

struct StlOptions {
    int maxCells = 128;      // grid cells along the piece's longest side
    float minCellMm = 0.5f;  // never finer than this
};

struct StlSolid {
    std::vector<engine::Vec3> vertices;  // millimetres, z up
    std::vector<std::uint32_t> triangles;
    engine::Vec3 size{0.0f};  // of the solid, millimetres
};

StlSolid MakePrintableSolid(const PieceModel& model, const StlOptions& options = {});
// Binary STL; the 80-byte header names the piece and states the units and the size.
std::vector<std::uint8_t> EncodeStl(const StlSolid& solid, const std::string& title);

}  // namespace Kilnvale
