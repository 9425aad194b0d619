#pragma once
// Turns a kept piece into a file for sharing or printing, and hands it over: on the desktop into
// the player's pictures or documents folder (or a chosen one), in a browser build as a download
// (the platform installs its own delivery).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/LoadContext.h"
#include "engine/render/RenderFrame.h"
#include "game/shelf/Piece.h"

namespace Kilnvale {

enum class ExportFormat { Glb, Stl, Png };

class PieceExporter {
public:
    static constexpr int kPictureSize = 1024;

    static std::optional<ExportFormat> ParseFormat(const std::string& name);
    static const char* Extension(ExportFormat format);

    // The file's bytes; a picture needs a renderer that keeps pixels.
    static bool Export(const Piece& piece, ExportFormat format, engine::IAssetProvider& assets,
                       engine::IRenderer* renderer, std::vector<std::uint8_t>& out, std::string& error);

    // "传世紫砂壶-2024-01-31.glb": the piece's name and date with anything unsafe in a file name
    // replaced by '-'.
    static std::string FileName(const Piece& piece, ExportFormat format);

    // Hands the file over and says where it went. Replaceable by the platform.
    using Delivery = std::function<bool(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                                        ExportFormat format, std::string& where, std::string& error)>;
    static void SetDelivery(Delivery delivery);
    static bool Deliver(const std::string& fileName, const std::vector<std::uint8_t>& bytes, ExportFormat format,
                        std::string& where, std::string& error);
    // The desktop delivery's folder; empty: pictures for PNG, documents for models.
    static void SetFolder(std::string folder);
};

}  // namespace Kilnvale
