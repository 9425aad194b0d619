#pragma once
// The shelf as the player sees it: a wooden shelf against a plaster wall, far from every other
// scene, with the kept pieces standing in rows, newest at the top left. The camera scrolls down
// the rows; a piece is built only once its row comes into view, so a full shelf opens quickly.
// An opened piece stands alone on a turntable in front of a second camera.
#include <memory>
#include <vector>

#include "engine/content/LoadContext.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/shelf/Piece.h"

namespace Kilnvale {

class ShelfStage {
public:
    ShelfStage(engine::Scene& scene, engine::IAssetProvider& assets);
    ~ShelfStage();
    ShelfStage(const ShelfStage&) = delete;
    ShelfStage& operator=(const ShelfStage&) = delete;

    // Lays the pieces out for a screen of that size; `topInset` of it is kept for the title bar.
    void Show(const std::vector<Piece>& pieces, int width, int height, float topInset);
    // Moves the view by a drag of that many pixels (up drags the shelf up, showing later rows).
    void Scroll(float pixels);
    // Builds the pieces of the rows in view; call once a frame.
    void Update();

    // The piece under a screen point, -1 for none.
    int PieceAt(const engine::Vec2& screen) const;
    // Where a piece's label goes on screen, and whether its slot is in view.
    bool LabelPoint(int index, engine::Vec2& screen) const;
    int Columns() const { return columns_; }

    // The large view: the piece alone, filling the part of the screen above `bottomInset`.
    void Open(const Piece& piece, float bottomInset);
    void Turn(float degrees);
    void CloseOpened();
    bool IsOpen() const { return opened_.Get() != nullptr; }

private:
    engine::Vec3 SlotCentre(int index) const;
    void BuildPiece(int index);
    void PlaceCamera();
    engine::Camera* ShelfCamera() const;

    engine::Scene& scene_;
    engine::IAssetProvider& assets_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> rows_;
    engine::Ref<engine::GameObject> viewer_;
    engine::Ref<engine::GameObject> opened_;
    engine::Ref<engine::Camera> shelfCamera_;
    engine::Ref<engine::Camera> viewerCamera_;
    const std::vector<Piece>* pieces_ = nullptr;
    std::vector<engine::Ref<engine::GameObject>> built_;
    std::vector<bool> tried_;
    int columns_ = 3;
    int rowsShown_ = 0;
    float cell_ = 1.0f;  // slot width
    float rowHeight_ = 1.3f;
    float scroll_ = 0.0f;  // world units down from the top row
    float maxScroll_ = 0.0f;
    float viewHalfHeight_ = 1.0f;
    float topWorld_ = 0.0f;  // the top of the first row, in stage units
    int width_ = 1;
    int height_ = 1;
};

}  // namespace Kilnvale
