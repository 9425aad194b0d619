#pragma once
// Every piece the player has kept, one file each in a data folder, newest first. A file that is
// not a piece this game can read is skipped with a warning and left where it is. The shelf holds
// at most `cap` pieces: keeping one more removes the oldest piece that is not starred.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/storage/DataFolder.h"
#include "game/shelf/Piece.h"

namespace Kilnvale {

class Shelf {
public:
    static constexpr std::size_t kDefaultCap = 200;

    explicit Shelf(framework::DataFolder& folder, std::size_t cap = kDefaultCap) : folder_(folder), cap_(cap) {}

    // The shelf in use by the running game, none outside a game.
    static Shelf* Current() { return current_; }
    static void SetCurrent(Shelf* shelf) { current_ = shelf; }

    // Reads the folder afresh.
    void Load();
    const std::vector<Piece>& Pieces() const { return pieces_; }
    const Piece* Find(const std::string& id) const;
    framework::DataFolder& Folder() const { return folder_; }
    std::size_t Cap() const { return cap_; }

    // Writes the piece under a fresh id made from its date (now when it has none) and returns the
    // id; empty, with an error logged, when it could not be written. Then trims to the cap.
    std::string Keep(Piece piece);
    bool SetStarred(const std::string& id, bool starred);
    bool Remove(const std::string& id);
    // The id of the piece kept last by this shelf, empty before the first.
    const std::string& LastKept() const { return lastKept_; }

private:
    bool Write(const Piece& piece);
    void Trim(const std::string& keep);
    void Sort();
    std::string FreshId(std::int64_t created) const;

    framework::DataFolder& folder_;
    std::size_t cap_;
    std::vector<Piece> pieces_;
    std::string lastKept_;
    static inline Shelf* current_ = nullptr;
};

}  // namespace Kilnvale
