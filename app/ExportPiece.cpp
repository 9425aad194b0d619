/*
 * Writes one kept piece from the shelf on disk to a model or picture file, without starting a
 * game. The shelf is loaded and searched first, then the piece is turned into bytes in memory, and
 * only then is the output file written, so a failed export leaves no file behind. Each failure
 * prints one line to stderr and returns 1.
 */
#include "app/ExportPiece.h"

#include <cstdio>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "framework/core/AtomicFile.h"
#include "framework/storage/DiskDataFolder.h"
#include "framework/storage/UserFolders.h"
#include "game/shelf/PieceExporter.h"
#include "game/shelf/Shelf.h"
#ifdef KILNVALE_HAS_DESKTOP
#include "backends/desktop/DesktopPlatform.h"
#endif

namespace app {

int ExportPiece(const Options& options) {
    using Kilnvale::ExportFormat;
    // Dereferenced without a test: ParseCommandLine() has already limited the format to glb, stl
    // or png, and requires one with --export-piece.
    const ExportFormat format = *Kilnvale::PieceExporter::ParseFormat(options.exportFormat);
    const std::string data = options.dataDir.empty() ? framework::DefaultDataPath() : options.dataDir;
    if (data.empty()) {
        std::fprintf(stderr, "kilnvale: no home folder, so no shelf to export from (use --data DIR)\n");
        return 1;
    }
    framework::DiskDataFolder folder(data + "/shelf");
    Kilnvale::Shelf shelf(folder);
    shelf.Load();
    const Kilnvale::Piece* piece = shelf.Find(options.exportPiece);
    if (!piece) {
        std::fprintf(stderr, "kilnvale: no piece '%s' on the shelf in '%s' (%zu pieces there)\n",
                     options.exportPiece.c_str(), folder.Where().c_str(), shelf.Pieces().size());
        return 1;
    }
    engine::ContentLibrary content(options.contentDir.empty() ? engine::ContentLibrary::DefaultRoot()
                                                              : options.contentDir);
    // Stays null for glb and stl, and for every format in a build without KILNVALE_HAS_DESKTOP.
    engine::IRenderer* renderer = nullptr;
#ifdef KILNVALE_HAS_DESKTOP
    // Declared outside the branch so that the window lives until the export is done; renderer
    // points into it.
    std::unique_ptr<backends::DesktopPlatform> platform;
    if (format == ExportFormat::Png) {
        // An unseen window gives the renderer its context; it needs a display all the same.
        backends::DesktopOptions hidden;
        hidden.visible = false;
        hidden.audio = false;
        hidden.width = 64;
        hidden.height = 64;
        std::string error;
        platform = backends::OpenDesktop(hidden, error);
        if (!platform) {
            std::fprintf(stderr, "kilnvale: cannot draw a picture here: %s (glb and stl need no display)\n",
                         error.c_str());
            return 1;
        }
        renderer = &platform->Renderer();
    }
#endif
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!Kilnvale::PieceExporter::Export(*piece, format, content, renderer, bytes, error)) {
        std::fprintf(stderr, "kilnvale: cannot export piece '%s': %s\n", piece->id.c_str(), error.c_str());
        return 1;
    }
    // A view, not a copy: bytes must stay alive and unchanged until the file is written.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!framework::WriteFileAtomically(options.exportOut, text, error)) {
        std::fprintf(stderr, "kilnvale: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote '%s' (%s, %zu bytes%s)\n", options.exportOut.c_str(), options.exportFormat.c_str(), bytes.size(),
                format == ExportFormat::Png ? "" : ", millimetres");
    return 0;
}

}  // namespace app
