/*
 * Keeps a list of pieces in memory in step with one file per piece in the folder. Keep, SetStarred
 * and Remove go to the folder first and touch the list only when that succeeded, so a failed write
 * or removal leaves the list as it was. The list stays sorted newest first, which Trim relies on.
 * Load, Keep and Remove move or drop elements, so a pointer from Find must not be held across
 * them.
 */
#include "game/shelf/Shelf.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Log.h"
#include "game/shelf/PieceFile.h"

namespace Kilnvale {

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void Shelf::Load() {
    pieces_.clear();
    for (const std::string& name : folder_.List()) {
        // Temporary files of a write in progress, and whatever else shares the folder.
        if (!EndsWith(name, PieceFile::kSuffix)) continue;
        std::string text, error;
        Piece piece;
        if (!folder_.Read(name, text, PieceFile::kMaxFileBytes, error) || !PieceFile::Decode(text, piece, error)) {
            engine::Log::Warning(fmt::format("shelf: skipped '{}' in '{}': {}", name, folder_.Where(), error));
            continue;
        }
        // Write and Remove derive the file name from the id, so a piece loaded under another name
        // would later be saved to or deleted from the wrong file.
        if (PieceFile::FileName(piece.id) != name) {
            engine::Log::Warning(fmt::format("shelf: skipped '{}' in '{}': its id '{}' does not match the file name",
                                             name, folder_.Where(), piece.id));
            continue;
        }
        pieces_.push_back(std::move(piece));
    }
    Sort();
}

void Shelf::Sort() {
    std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
        // Ids break the tie between pieces of the same second: one ending in "-2" sorts before the
        // plain stamp.
        return a.created != b.created ? a.created > b.created : a.id > b.id;
    });
}

const Piece* Shelf::Find(const std::string& id) const {
    for (const Piece& p : pieces_)
        if (p.id == id) return &p;
    return nullptr;
}

// The id is the UTC time, so 86400 gives "19700102-000000"; if that is taken, "-2", "-3" and so on
// are tried. The folder is asked as well as the list, so that a file Load skipped is not
// overwritten.
std::string Shelf::FreshId(std::int64_t created) const {
    const std::time_t t = static_cast<std::time_t>(created);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string id = stamp;
    std::vector<std::string> names = folder_.List();
    auto taken = [&](const std::string& candidate) {
        return Find(candidate) || std::find(names.begin(), names.end(), PieceFile::FileName(candidate)) != names.end();
    };
    for (int n = 2; taken(id); ++n) id = fmt::format("{}-{}", stamp, n);
    return id;
}

bool Shelf::Write(const Piece& piece) {
    std::string error;
    if (folder_.Write(PieceFile::FileName(piece.id), PieceFile::Encode(piece), error)) return true;
    engine::Log::Error(fmt::format("shelf: cannot keep piece '{}': {}", piece.id, error));
    return false;
}

std::string Shelf::Keep(Piece piece) {
    if (piece.created <= 0) piece.created = static_cast<std::int64_t>(std::time(nullptr));
    // Replaces whatever id the caller's piece had.
    piece.id = FreshId(piece.created);
    if (!Write(piece)) return {};
    const std::string id = piece.id;
    engine::Log::Info(fmt::format("shelf: kept piece '{}' ({}) in '{}'", id, piece.name, folder_.Where()));
    pieces_.push_back(std::move(piece));
    Sort();
    // Comes after Sort, since Trim searches from the end. The new piece is named because an old
    // date can make it the oldest itself.
    Trim(id);
    lastKept_ = id;
    return id;
}

void Shelf::Trim(const std::string& keep) {
    while (pieces_.size() > cap_) {
        // Newest first: the last unstarred piece is the oldest one.
        auto oldest =
            std::find_if(pieces_.rbegin(), pieces_.rend(), [&](const Piece& p) { return !p.starred && p.id != keep; });
        // The shelf then stays over its cap rather than lose a starred piece or the one just kept.
        if (oldest == pieces_.rend()) {
            engine::Log::Info(
                fmt::format("shelf: {} pieces, more than {}, but every other piece is starred", pieces_.size(), cap_));
            return;
        }
        // Copied, since Remove erases the piece that holds it.
        const std::string id = oldest->id;
        engine::Log::Info(fmt::format("shelf: full ({} pieces); removing the oldest unstarred piece '{}'", cap_, id));
        // After a failed removal the same piece would be picked again without end.
        if (!Remove(id)) return;
    }
}

bool Shelf::SetStarred(const std::string& id, bool starred) {
    auto it = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.id == id; });
    if (it == pieces_.end()) return false;
    Piece changed = *it;
    changed.starred = starred;
    if (!Write(changed)) return false;
    it->starred = starred;
    return true;
}

bool Shelf::Remove(const std::string& id) {
    auto it = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.id == id; });
    if (it == pieces_.end()) return false;
    std::string error;
    if (!folder_.Remove(PieceFile::FileName(id), error)) {
        engine::Log::Error(fmt::format("shelf: cannot remove piece '{}': {}", id, error));
        return false;
    }
    pieces_.erase(it);
    return true;
}

}  // namespace Kilnvale
