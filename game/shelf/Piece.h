#pragma once
// One kept piece: what came out of the kiln and what the settlement said of it. The thrown body is
// kept whole; every other mesh is a content mesh named with its place on the piece, so that a
// piece stays small and is drawn with the materials the settlement gave it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/flow/Constant.h"

namespace Kilnvale {

struct PieceBody {
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec3> normals;  // empty, or one per vertex
    std::vector<engine::Vec2> uvs;      // empty, or one per vertex
    std::vector<std::int32_t> triangles;
};

// One drawn mesh of the piece.
struct PieceShape {
    std::string path;          // the object inside the teapot ("hugaizi1/leaf"), for reading the file
    std::string mesh;          // a content mesh; empty for the thrown body
    std::string material;      // a content material
    engine::Mat4 local{1.0f};  // placement relative to the piece's root
};

struct Piece {
    std::string id;            // also the file name, without ".json"
    std::int64_t created = 0;  // seconds since 1970, UTC
    bool starred = false;
    std::int32_t level = 0;
    // The chosen variant of each part (lid "hugaizi", handle "bashou", spout "huzui"); -1 none.
    std::int32_t lid = -1;
    std::int32_t handle = -1;
    std::int32_t spout = -1;
    std::string seal;  // the seal's material, empty when none was pressed
    TeapotResult result = TeapotResult::FeiPin;
    TeapotEvaluate evaluate = TeapotEvaluate::XueKui;
    std::int32_t firing = 0;  // Constant::Result code of the firing, 0 when unknown
    std::optional<std::int32_t> wheelPercent;
    std::string name;                           // as the settlement gave it, in Chinese
    std::map<std::string, std::string> nameIn;  // for other readers, by language name ("English")
    float cost = 0.0f;                          // units of ten thousand, as the settlement shows them
    float price = 0.0f;
    PieceBody body;
    std::vector<PieceShape> shapes;

    float Revenue() const { return price - cost; }
};

}  // namespace Kilnvale
