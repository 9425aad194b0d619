#pragma once
// The file of one kept piece: a JSON document with a format name and a version, described in
// game/shelf/PIECE_FORMAT.md. Reading checks every field and every limit, so that a damaged,
// foreign or hostile file is refused with one line that says why.
#include <string>

#include "game/shelf/Piece.h"

namespace Kilnvale {

class PieceFile {
public:
    static constexpr const char* kFormat = "kilnvale-piece";
    static constexpr int kVersion = 1;
    static constexpr const char* kSuffix = ".json";
    // Larger files are not read at all.
    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    static constexpr std::size_t kMaxVertices = 262144;
    static constexpr std::size_t kMaxTriangles = 524288;
    static constexpr std::size_t kMaxShapes = 512;
    static constexpr std::size_t kMaxText = 256;
    static constexpr std::size_t kMaxNames = 16;  // names for other readers

    static std::string FileName(const std::string& id) { return id + kSuffix; }
    // Letters, digits and '-', at most 64: safe as a file name and in a command line.
    static bool IsValidId(const std::string& id);

    static std::string Encode(const Piece& piece);
    // False with `error` when the text is not a piece this version can read.
    static bool Decode(const std::string& text, Piece& piece, std::string& error);
};

}  // namespace Kilnvale
