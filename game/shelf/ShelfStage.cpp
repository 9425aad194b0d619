/*
 * Builds the shelf and the large view as two separate roots in the scene, both with their own
 * camera, sun and furniture, and shows one of them at a time. Show derives the layout from the
 * screen size and the piece count; scrolling, labels, picking and building all read that layout,
 * so it has to run first, and again when the list or the screen changes. Update then adds missing
 * pieces row by row. Open swaps to the second camera with a single piece, and CloseOpened swaps
 * back.
 */
#include "game/shelf/ShelfStage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/shelf/PieceModel.h"
#include "game/shelf/PieceObject.h"

namespace Kilnvale {

namespace {

// Far from the menu, the steps, the kiln and the settlement.
const engine::Vec3 kStage{-4000.0f, 0.0f, 0.0f};
// Stands 400 units below kStage. Rows grow downward from the shelf's root, so this gap also limits
// how long the shelf can get before its rows reach the turntable.
const engine::Vec3 kViewer{-4000.0f, -400.0f, 0.0f};
// Vertical angle in degrees. Show and Open compute visible heights from the same value the cameras
// get: at distance 9, half the view is 9 * tan(15 degrees) = 2.41 units.
constexpr float kShelfFieldOfView = 30.0f;
constexpr float kCameraDistance = 9.0f;
constexpr float kPieceTurn = 65.0f;  // the spout to the side, as in the pictures

// The parent takes ownership of the new object; the returned pointer is only borrowed.
engine::GameObject* AddMeshObject(engine::GameObject& parent, engine::IAssetProvider& assets, const char* name,
                                  const char* mesh, const char* material, const engine::Vec3& position,
                                  const engine::Vec3& scale) {
    auto object = std::make_unique<engine::GameObject>(name);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    std::string error;
    object->AddComponent<engine::MeshFilter>()->sharedMesh = assets.GetMesh(mesh, error);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(assets.GetMaterial(material, error));
    renderer->dropShadow = false;
    return parent.AddChild(std::move(object));
}

// Both cameras share this lens and depth. Open later overwrites the viewer camera's far plane,
// rotation and position, so what is set here holds for that one only until then.
engine::Camera* AddCamera(engine::GameObject& parent, const char* name, const engine::Vec3& position, float pitch) {
    auto object = std::make_unique<engine::GameObject>(name);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = kShelfFieldOfView;
    camera->depth = 20.0f;  // over the menu's own camera
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 60.0f;
    camera->backgroundColor = {0.96f, 0.91f, 0.84f, 1.0f};
    camera->backgroundColorBottom = {0.86f, 0.75f, 0.62f, 1.0f};
    return parent.AddChild(std::move(object))->GetComponent<engine::Camera>();
}

void AddSun(engine::GameObject& parent, const engine::Vec3& euler, float intensity) {
    auto object = std::make_unique<engine::GameObject>("Sun");
    object->transform()->SetLocalEulerAngles(euler);
    auto* light = object->AddComponent<engine::Light>();
    light->color = {1.0f, 0.95f, 0.86f, 1.0f};
    light->intensity = intensity;
    parent.AddChild(std::move(object));
}

}  // namespace

ShelfStage::ShelfStage(engine::Scene& scene, engine::IAssetProvider& assets) : scene_(scene), assets_(assets) {
    auto root = std::make_unique<engine::GameObject>("ShelfStage");
    root->transform()->SetPosition(kStage);
    shelfCamera_ = engine::Ref<engine::Camera>(AddCamera(*root, "ShelfCamera", {0.0f, 0.0f, -kCameraDistance}, 0.0f));
    AddSun(*root, {38.0f, 28.0f, 0.0f}, 0.85f);
    // The pieces stand in the plane z = 0 and the camera looks along +z, so the wall is 0.62
    // behind them.
    AddMeshObject(*root, assets_, "Wall", "shelf/wall", "shelf_wall", {0.0f, -60.0f, 0.62f}, {1.0f, 1.0f, 1.0f});
    rows_ = engine::Ref<engine::GameObject>(root->AddChild(std::make_unique<engine::GameObject>("Rows")));

    auto viewer = std::make_unique<engine::GameObject>("Viewer");
    viewer->transform()->SetPosition(kViewer);
    viewerCamera_ = engine::Ref<engine::Camera>(AddCamera(*viewer, "ViewerCamera", {0.0f, 1.42f, -5.2f}, 9.0f));
    AddSun(*viewer, {42.0f, 24.0f, 0.0f}, 0.9f);
    AddMeshObject(*viewer, assets_, "Turntable", "shelf/turntable", "shelf_wood", {0.0f, -0.06f, 0.0f},
                  {1.0f, 1.0f, 1.0f});
    // Kept inactive until Open: its camera has the same depth as the shelf's, so the two must not
    // draw together.
    viewer->SetActive(false);

    root_ = engine::Ref<engine::GameObject>(scene_.AddRoot(std::move(root)));
    viewer_ = engine::Ref<engine::GameObject>(scene_.AddRoot(std::move(viewer)));
}

ShelfStage::~ShelfStage() {
    // At shutdown the engine may be gone before this object, and then there is nothing left to
    // call.
    if (!engine::Engine::TryCurrent()) return;
    if (root_) engine::Engine::Current().Destroy(root_.Get());
    if (viewer_) engine::Engine::Current().Destroy(viewer_.Get());
}

engine::Camera* ShelfStage::ShelfCamera() const { return shelfCamera_.Get(); }

void ShelfStage::Show(const std::vector<Piece>& pieces, int width, int height, float topInset) {
    // Keeps the address, not a copy: the caller's vector must outlive its use here, and a change
    // to it needs another Show, because built_ and tried_ are sized to it below.
    pieces_ = &pieces;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    // A square screen gives floor(5.3) = 5 columns, a 9:16 portrait one floor(2.98) = 2, raised to
    // 3, and a 16:9 one floor(9.4) = 9, cut to 6.
    columns_ = std::clamp(static_cast<int>(std::floor(aspect * 5.3f)), 3, 6);
    viewHalfHeight_ = kCameraDistance * std::tan(0.5f * kShelfFieldOfView * engine::kDeg2Rad);
    const float viewWidth = 2.0f * viewHalfHeight_ * aspect;
    cell_ = viewWidth * 0.94f / static_cast<float>(columns_);
    rowHeight_ = cell_ * 1.32f;
    // The first row starts under the title bar.
    topWorld_ = viewHalfHeight_ - 2.0f * viewHalfHeight_ * topInset;
    // Rounds up so that a part-filled last row counts: 7 pieces in 3 columns make (7 + 2) / 3 = 3
    // rows.
    rowsShown_ = (static_cast<int>(pieces.size()) + columns_ - 1) / columns_;
    const float contentHeight = static_cast<float>(rowsShown_) * rowHeight_;
    const float viewHeight = topWorld_ + viewHalfHeight_;
    // A fifth of a row is left free under the last board; the limit is zero when the rows fit the
    // screen.
    maxScroll_ = std::max(0.0f, contentHeight - viewHeight + rowHeight_ * 0.2f);
    // The old position survives a new layout, so the shelf doesn't jump to the top unless it got
    // too short.
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll_);

    // Boards are rebuilt with the layout; pieces come back as their rows show.
    if (engine::GameObject* rows = rows_.Get()) {
        // Boards and built pieces hang under the same node, so this clears both.
        for (const auto& child : rows->children()) engine::Engine::Current().Destroy(child.get());
        // An empty shelf still gets one board.
        for (int row = 0; row < std::max(rowsShown_, 1); ++row) {
            // The board sits 8% of a row above the row's lower edge. SlotCentre repeats this
            // formula to stand pieces on it, so the two must change together.
            const float y = topWorld_ - (static_cast<float>(row) + 1.0f) * rowHeight_ + rowHeight_ * 0.08f;
            AddMeshObject(*rows, assets_, "Board", "shelf/board", "shelf_wood", {0.0f, y, 0.0f},
                          {viewWidth * 0.98f, 1.0f, 1.0f});
        }
    }
    built_.assign(pieces.size(), {});
    tried_.assign(pieces.size(), false);
    PlaceCamera();
    Update();
}

void ShelfStage::PlaceCamera() {
    if (engine::Camera* camera = ShelfCamera())
        camera->transform()->SetLocalPosition({0.0f, -scroll_, -kCameraDistance});
}

void ShelfStage::Scroll(float pixels) {
    // World height of one pixel in the plane of the pieces, which makes them follow the finger
    // exactly.
    const float worldPerPixel = 2.0f * viewHalfHeight_ / static_cast<float>(height_);
    scroll_ = std::clamp(scroll_ + pixels * worldPerPixel, 0.0f, maxScroll_);
    PlaceCamera();
}

engine::Vec3 ShelfStage::SlotCentre(int index) const {
    const int row = index / columns_, column = index % columns_;
    // Columns are spread evenly about x = 0: three give -1, 0 and 1 cells, four give -1.5 to 1.5.
    const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(columns_ - 1)) * cell_;
    const float boardTop = topWorld_ - (static_cast<float>(row) + 1.0f) * rowHeight_ + rowHeight_ * 0.08f + 0.06f;
    return {x, boardTop, 0.0f};
}

// Reached only through Update, which has checked pieces_, rows_ and the index.
void ShelfStage::BuildPiece(int index) {
    const auto i = static_cast<std::size_t>(index);
    // Set before the build, so a piece whose model has no parts isn't tried again on each frame.
    tried_[i] = true;
    const Piece& piece = (*pieces_)[i];
    const PieceModel model = PieceModel::Build(piece, assets_);
    if (model.parts.empty()) return;
    std::unique_ptr<engine::GameObject> object = MakePieceObject(model, piece.id);
    // Every piece fits its slot, standing on the board.
    const engine::Vec3 size = model.bounds.Size();
    // The tighter of the two fits wins. With a cell of 1 and a row of 1.32, a 2 x 1 x 1.5 model
    // gets min(0.46, 0.82) = 0.46. The floor of 1e-4 avoids dividing by zero on a flat model.
    const float scale = std::min(cell_ * 0.92f / std::max(std::max(size.x, size.z), 1e-4f),
                                 rowHeight_ * 0.62f / std::max(size.y, 1e-4f));
    const engine::Quat turn = engine::AngleAxisDegrees(kPieceTurn, engine::kUp);
    const engine::Vec3 centre = model.bounds.Center();
    // Where scale and turn carry the model's bottom centre; subtracting it from the slot puts that
    // point on the board, whatever the mesh's own origin.
    const engine::Vec3 base = turn * (engine::Vec3(centre.x, model.bounds.min.y, centre.z) * scale);
    object->transform()->SetLocalPosition(SlotCentre(index) - base);
    object->transform()->SetLocalRotation(turn);
    object->transform()->SetLocalScale(engine::Vec3(scale));
    built_[i] = engine::Ref<engine::GameObject>(rows_->AddChild(std::move(object)));
}

void ShelfStage::Update() {
    if (!pieces_ || !rows_) return;
    // The rows in view and one more each way.
    const int first = std::max(0, static_cast<int>(std::floor((scroll_ - viewHalfHeight_) / rowHeight_)) - 1);
    // Ignores the title inset, so it errs towards one row too many rather than a gap. Pieces that
    // scroll out of view stay built until the next Show.
    const int last = static_cast<int>(std::ceil((scroll_ + 2.0f * viewHalfHeight_) / rowHeight_)) + 1;
    for (int row = first; row <= last && row < rowsShown_; ++row)
        for (int c = 0; c < columns_; ++c) {
            const int index = row * columns_ + c;
            if (index < static_cast<int>(pieces_->size()) && !tried_[static_cast<std::size_t>(index)])
                BuildPiece(index);
        }
}

bool ShelfStage::LabelPoint(int index, engine::Vec2& screen) const {
    engine::Camera* camera = ShelfCamera();
    if (!camera || index < 0) return false;
    const engine::Vec3 world = root_->transform()->TransformPoint(SlotCentre(index) - engine::Vec3(0.0f, 0.12f, 0.0f));
    const engine::Vec3 p = camera->WorldToScreenPoint(world);
    screen = {p.x, p.y};
    // The 40-pixel margin lets a label slide off the edge before it is hidden. The point is
    // written even when the answer is false.
    return p.z > 0.0f && p.y > -40.0f && p.y < static_cast<float>(height_) + 40.0f;
}

int ShelfStage::PieceAt(const engine::Vec2& screen) const {
    engine::Camera* camera = ShelfCamera();
    if (!camera || !pieces_ || IsOpen()) return -1;
    // Where the pointer's ray meets the plane of the pieces.
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::fabs(ray.direction.z) < 1e-6f) return -1;
    const engine::Vec3 local = root_->transform()->InverseTransformPoint(
        ray.origin + ray.direction * ((root_->transform()->position().z - ray.origin.z) / ray.direction.z));
    for (int i = 0; i < static_cast<int>(pieces_->size()); ++i) {
        const engine::Vec3 slot = SlotCentre(i);
        // The slot's y is the top of its board, so the tap area runs from just under that to most
        // of a row above. On a shared side edge the lower index wins.
        if (std::fabs(local.x - slot.x) <= cell_ * 0.5f && local.y >= slot.y - 0.1f &&
            local.y <= slot.y + rowHeight_ * 0.8f)
            return i;
    }
    return -1;
}

void ShelfStage::Open(const Piece& piece, float bottomInset) {
    // Comes first, so at most one piece is open, and a model without parts leaves the shelf
    // showing.
    CloseOpened();
    const PieceModel model = PieceModel::Build(piece, assets_);
    if (model.parts.empty() || !viewer_) return;
    std::unique_ptr<engine::GameObject> object = MakePieceObject(model, piece.id);
    const engine::Vec3 size = model.bounds.Size();
    // The longest side becomes 1.5 units, whatever the piece's real size.
    const float scale = 1.5f / std::max({size.x, size.y, size.z, 1e-4f});
    const engine::Vec3 centre = model.bounds.Center();
    // The pivot's origin is put under the piece's bottom centre, so Turn spins it in place instead
    // of swinging it round.
    auto pivot = std::make_unique<engine::GameObject>("Opened");
    pivot->transform()->SetLocalRotation(engine::AngleAxisDegrees(kPieceTurn, engine::kUp));
    object->transform()->SetLocalPosition(-engine::Vec3(centre.x, model.bounds.min.y, centre.z) * scale);
    object->transform()->SetLocalScale(engine::Vec3(scale));
    pivot->AddChild(std::move(object));
    opened_ = engine::Ref<engine::GameObject>(viewer_->AddChild(std::move(pivot)));
    viewer_->SetActive(true);
    // The camera fills the screen, aimed so that the piece stands in the part above the card.
    if (engine::Camera* camera = viewerCamera_.Get()) {
        constexpr float kPitch = 12.0f;
        // Chosen so that the free part is 2.3 units high: an inset of 0.46 gives 1.15 / 0.54 =
        // 2.13, and 2 * 2.13 * 0.54 = 2.3. The inset must stay below 1.
        const float halfHeight = 1.15f / (1.0f - bottomInset);
        const float distance = halfHeight / std::tan(0.5f * kShelfFieldOfView * engine::kDeg2Rad);
        const engine::Quat look = engine::EulerDegrees({kPitch, 0.0f, 0.0f});
        // In half-heights from the screen's centre, a 0.46 card covers -1 to -0.08, so the free
        // part's middle is at 0.46, and the aim drops by that much.
        const engine::Vec3 middle(0.0f, 0.5f * size.y * scale, 0.0f);
        // The screen's centre lies below the piece by the share of the screen the card takes.
        const engine::Vec3 aim = middle - (look * engine::kUp) * (halfHeight * bottomInset);
        camera->farClipPlane = distance * 3.0f;
        camera->transform()->SetLocalRotation(look);
        camera->transform()->SetLocalPosition(aim - look * engine::kForward * distance);
    }
    if (engine::Camera* camera = ShelfCamera()) camera->gameObject()->SetActive(false);
}

void ShelfStage::Turn(float degrees) {
    if (engine::GameObject* o = opened_.Get()) o->transform()->Rotate(engine::kUp, degrees, engine::Space::Self);
}

void ShelfStage::CloseOpened() {
    if (engine::GameObject* o = opened_.Get()) engine::Engine::Current().Destroy(o);
    // Cleared at once, so IsOpen answers false without waiting on the destroyed object.
    opened_ = {};
    if (viewer_) viewer_->SetActive(false);
    if (engine::Camera* camera = ShelfCamera()) camera->gameObject()->SetActive(true);
}

}  // namespace Kilnvale
