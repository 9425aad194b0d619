/*
 * Converts a piece to bytes in the requested format and passes finished bytes to a replaceable
 * delivery function. Export builds a drawable model and hands it to the encoder for the format;
 * FileName makes a name from the piece's title and date; Deliver calls whichever function is
 * installed. The chosen folder and the delivery function are process-wide state held in
 * function-local statics, so SetFolder and SetDelivery affect later deliveries only. The folder
 * matters only to the built-in DeliverToFolder.
 */
#include "game/shelf/PieceExporter.h"

#include <fmt/format.h>

#include <ctime>
#include <filesystem>

#include "framework/core/AtomicFile.h"
#include "framework/storage/UserFolders.h"
#include "game/shelf/GlbExport.h"
#include "game/shelf/PieceModel.h"
#include "game/shelf/PiecePicture.h"
#include "game/shelf/StlExport.h"

namespace Kilnvale {

namespace {

std::string& ChosenFolder() {
    static std::string folder;
    return folder;
}

// Writes into the chosen folder, else the player's pictures or documents; never over a file.
bool DeliverToFolder(const std::string& fileName, const std::vector<std::uint8_t>& bytes, ExportFormat format,
                     std::string& where, std::string& error) {
    namespace fs = std::filesystem;
    std::string folder = ChosenFolder();
    if (folder.empty())
        folder = format == ExportFormat::Png ? framework::UserFolder("PICTURES", "Pictures")
                                             : framework::UserFolder("DOCUMENTS", "Documents");
    // With neither a chosen folder nor a user folder, the file goes into the current directory.
    const fs::path base = fs::path(folder.empty() ? "." : folder);
    const fs::path name(fileName);
    fs::path target = base / name;
    // Tries "pot.glb", then "pot-2.glb", "pot-3.glb" and so on. symlink_status looks at a link
    // itself, so a link whose target is gone still counts as a taken name.
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
        target = base / (name.stem().string() + "-" + std::to_string(n) + name.extension().string());
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!framework::WriteFileAtomically(target.string(), content, error)) return false;
    where = target.string();
    return true;
}

// Starts out as DeliverToFolder, so Deliver works before SetDelivery has been called.
PieceExporter::Delivery& CurrentDelivery() {
    static PieceExporter::Delivery delivery = DeliverToFolder;
    return delivery;
}

// Keeps letters of any script, digits, '-' and '_'; a run of anything else becomes one '-'.
std::string SafePart(const std::string& text, std::size_t maxBytes) {
    // "a / b" becomes "a-b". The limit is in bytes and a character goes in whole or not at all, so
    // 60 bytes hold 20 Chinese characters of three bytes each. Leading separators are never added
    // and trailing ones are trimmed.
    std::string out;
    bool dash = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence; 0 marks a byte that cannot start
        // one.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        // Multi-byte sequences are kept without checking what they stand for. A '-' in the text is
        // handled as a separator, so runs of it collapse too.
        const bool keep = valid && (length > 1 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                                    (c >= 'A' && c <= 'Z') || c == '_');
        if (keep && out.size() + length <= maxBytes) {
            out.append(text, i, length);
            dash = false;
        } else if (!keep && !dash && !out.empty()) {
            out += '-';
            dash = true;
        }
        // After a bad byte only that byte is skipped, so reading picks up again at the next valid
        // character.
        i += valid ? length : 1;
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

}  // namespace

std::optional<ExportFormat> PieceExporter::ParseFormat(const std::string& name) {
    if (name == "glb") return ExportFormat::Glb;
    if (name == "stl") return ExportFormat::Stl;
    if (name == "png") return ExportFormat::Png;
    return std::nullopt;
}

const char* PieceExporter::Extension(ExportFormat format) {
    switch (format) {
        case ExportFormat::Glb: return "glb";
        case ExportFormat::Stl: return "stl";
        case ExportFormat::Png: return "png";
    }
    return "bin";
}

bool PieceExporter::Export(const Piece& piece, ExportFormat format, engine::IAssetProvider& assets,
                           engine::IRenderer* renderer, std::vector<std::uint8_t>& out, std::string& error) {
    // Building can leave out every shape, so the check is on the built model and not on
    // piece.shapes.
    const PieceModel model = PieceModel::Build(piece, assets);
    if (model.parts.empty()) {
        error = "piece '" + piece.id + "' has nothing this game can draw";
        return false;
    }
    switch (format) {
        case ExportFormat::Glb: return ExportGlb(model, piece.name, out, error);
        case ExportFormat::Stl: {
            const StlSolid solid = MakePrintableSolid(model);
            if (solid.triangles.empty()) {
                error = "piece '" + piece.id + "' gives no printable solid";
                return false;
            }
            out = EncodeStl(solid, piece.id);
            return true;
        }
        case ExportFormat::Png:
            if (!renderer) {
                error = "there is no renderer here (a picture needs a display)";
                return false;
            }
            return RenderPiecePicture(*renderer, model, kPictureSize, out, error);
    }
    return false;
}

std::string PieceExporter::FileName(const Piece& piece, ExportFormat format) {
    const std::time_t t = static_cast<std::time_t>(piece.created);
    std::tm local{};
    // The date is the player's local one: a piece made at 23:30 UTC carries the next day's date in
    // a zone eight hours ahead.
    localtime_r(&t, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::string name = SafePart(piece.name, 60);
    if (name.empty()) name = "kilnvale-piece";
    return fmt::format("{}-{}.{}", name, date, Extension(format));
}

void PieceExporter::SetDelivery(Delivery delivery) {
    // Passing an empty function puts the folder delivery back.
    CurrentDelivery() = delivery ? std::move(delivery) : DeliverToFolder;
}

bool PieceExporter::Deliver(const std::string& fileName, const std::vector<std::uint8_t>& bytes, ExportFormat format,
                            std::string& where, std::string& error) {
    return CurrentDelivery()(fileName, bytes, format, where, error);
}

void PieceExporter::SetFolder(std::string folder) { ChosenFolder() = std::move(folder); }

}  // namespace Kilnvale
