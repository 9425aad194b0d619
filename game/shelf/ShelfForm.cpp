/*
 * Runs the shelf screen: an overview of all pieces with a name label under each, and a detail
 * panel for one opened piece that can be starred, deleted or exported. The shelf holds the data,
 * the stage draws the pieces, and label i, stage index i and the shelf's piece i belong together.
 * The opened piece is remembered by its id and looked up when needed, because the shelf's list can
 * change. Rebuild lays everything out again and ends in WriteTexts, which ends in ShowDetail.
 */
#include "game/shelf/ShelfForm.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/Localization.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/ResourceComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/finishing/NumberText.h"
#include "game/finishing/SettlementLedger.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/hud/DialogParams.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/MenuForm.h"
#include "game/shelf/PieceExporter.h"
#include "game/shelf/Shelf.h"
#include "game/shelf/ShelfStage.h"

namespace Kilnvale {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

// Written as the settlement writes it, in the reader's way.
std::string Money(float value, bool plain) {
    // Without localization the bare number is shown and `plain` has no effect.
    if (!GameEntry::Localization) return NumberText::General(value);
    framework::Localization& texts = GameEntry::Localization->Texts();
    return SettlementLedger::Money(value, plain, texts.GetLanguage(), texts);
}

framework::Language ReaderLanguage() {
    return GameEntry::Localization ? GameEntry::Localization->Texts().GetLanguage()
                                   : framework::Language::ChineseSimplified;
}

// The piece's name as the reader's language writes it.
const std::string& ReaderName(const Piece& piece) {
    return framework::ForReader(piece.name, piece.nameIn, ReaderLanguage());
}

// Local time, while the shelf makes ids from UTC, so the hour or even the day shown can differ
// from the one in the piece's id.
std::string LocalDate(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Screen pixels per canvas unit; 1 when no scaler stands above the form.
float CanvasScale(const engine::GameObject& form, int width, int height) {
    const auto* scaler = form.GetComponentInParent<engine::CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(width, height) : 1.0f;
}

}  // namespace

// Defined here, where ShelfStage.h is included, because destroying the stage needs its complete
// type.
ShelfForm::ShelfForm() = default;
ShelfForm::~ShelfForm() = default;

// Falls back to the key itself, so a text is still shown without localization.
std::string ShelfForm::Localized(const char* key) const {
    return GameEntry::Localization ? GameEntry::Localization->GetString(key) : std::string(key);
}

int ShelfForm::PieceCount() const { return Shelf::Current() ? static_cast<int>(Shelf::Current()->Pieces().size()) : 0; }

// Null when nothing is opened or the piece has left the shelf. The pointer leads into the shelf's
// list, so fetch it anew after a change to the shelf.
const Piece* ShelfForm::OpenedPiece() const {
    return Shelf::Current() && !openedId_.empty() ? Shelf::Current()->Find(openedId_) : nullptr;
}

void ShelfForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    // The menu steps aside while the shelf is up, and comes back when it closes.
    if (auto* menu = framework::UserDataAs<MenuForm>(userData)) {
        // Held as a Ref, so that OnClose can tell whether the menu still exists.
        hiddenMenu_ = engine::Ref<engine::GameObject>(menu->gameObject());
        menu->gameObject()->SetActive(false);
    }
    // Must come before Rebuild, which counts the pieces and makes their labels.
    if (Shelf* shelf = Shelf::Current()) shelf->Load();
    engine::Engine& engine = engine::Engine::Current();
    // Without an active scene or the resource component there is no stage; the texts still work,
    // while dragging, clicking and label placement do nothing.
    if (engine::Scene* scene = engine.Scenes().ActiveScene(); scene && GameEntry::Resource)
        stage_ = std::make_unique<ShelfStage>(*scene, GameEntry::Resource->Library());
    openedId_.clear();
    // The prototype only lends its size, font size, colour and parent to the labels, so it is not
    // shown itself.
    if (engine::Text* p = labelPrototype.Get()) p->gameObject()->SetActive(false);
    Rebuild();
}

// Undoes OnOpen: drops the stage, destroys the label objects this form added and brings the menu
// back. The menu reference is cleared so that a later opening without a menu does not wake the old
// one.
void ShelfForm::OnClose(bool isShutdown, framework::UserData& userData) {
    stage_.reset();
    for (auto& label : labels_)
        if (label) engine::Engine::Current().Destroy(label->gameObject());
    labels_.clear();
    if (engine::GameObject* menu = hiddenMenu_.Get()) menu->SetActive(true);
    hiddenMenu_ = {};
    framework::UIFormLogic::OnClose(isShutdown, userData);
}

// Called on opening, on a change of screen size and after starring or deleting. It leaves
// openedId_ alone, so callers decide whether a piece stays open.
void ShelfForm::Rebuild() {
    const int count = PieceCount();
    if (emptyNote) emptyNote->SetActive(count == 0);
    engine::Engine& engine = engine::Engine::Current();
    screenWidth_ = engine.ScreenWidth();
    screenHeight_ = engine.ScreenHeight();
    if (stage_ && Shelf::Current()) stage_->Show(Shelf::Current()->Pieces(), screenWidth_, screenHeight_, kTopInset);
    // One name label per piece, placed under it each frame.
    engine::Text* prototype = labelPrototype.Get();
    // Labels are added but not removed here: when five pieces become four, the fifth label stays
    // and WriteTexts switches it off.
    while (prototype && static_cast<int>(labels_.size()) < count) {
        auto object = engine::CreateUiObject("PieceLabel");
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        const auto* from = static_cast<const engine::RectTransform*>(prototype->transform());
        // Anchored to the parent's lower left corner, so the position set in PlaceLabels counts
        // from there; the pivot at the top centre makes the name hang below its point.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetSizeDelta(from->sizeDelta());
        rect->SetPivot({0.5f, 1.0f});
        auto* text = object->AddComponent<engine::Text>();
        text->fontSize = prototype->fontSize;
        text->color = prototype->color;
        text->raycastTarget = false;
        text->alignment = engine::TextAlign::UpperCenter;
        labels_.emplace_back(text);
        prototype->transform()->parent()->gameObject()->AddChild(std::move(object));
    }
    WriteTexts();
}

void ShelfForm::WriteTexts() {
    // Remembered so that OnUpdate notices when the reader's language has changed.
    written_ = ReaderLanguage();
    const int count = PieceCount();
    // The pattern comes from the language texts and is known only at run time, hence fmt::runtime.
    // An empty shelf shows no count.
    SetText(countText, count == 0 ? std::string() : fmt::format(fmt::runtime(Localized("Shelf.Count")), count));
    const std::vector<Piece>* pieces = Shelf::Current() ? &Shelf::Current()->Pieces() : nullptr;
    for (int i = 0; i < static_cast<int>(labels_.size()); ++i) {
        engine::Text* text = labels_[static_cast<std::size_t>(i)].Get();
        if (!text) continue;
        const bool used = pieces && i < count;
        text->gameObject()->SetActive(used);
        if (used) {
            const Piece& p = (*pieces)[static_cast<std::size_t>(i)];
            text->text = (p.starred ? "★ " : "") + ReaderName(p);
        }
    }
    ShowDetail();
}

// Runs each frame, because scrolling moves the pieces under their labels. Labels are hidden while
// a piece is open, when the stage has no point for them, and in the strip at the top: with an
// inset of 0.1 and a height of 1000, from y = 900 up.
void ShelfForm::PlaceLabels() {
    if (!stage_) return;
    const float scale = CanvasScale(*gameObject(), screenWidth_, screenHeight_);
    const bool open = !openedId_.empty();
    for (int i = 0; i < static_cast<int>(labels_.size()) && i < PieceCount(); ++i) {
        engine::Text* text = labels_[static_cast<std::size_t>(i)].Get();
        if (!text) continue;
        engine::Vec2 at;
        const bool shown = !open && stage_->LabelPoint(i, at) && at.y < screenHeight_ * (1.0f - kTopInset);
        text->gameObject()->SetActive(shown);
        // From screen pixels to canvas units: 300 pixels at a scale of 1.5 become 200 units.
        if (shown) static_cast<engine::RectTransform*>(text->transform())->SetAnchoredPosition(at / scale);
    }
}

// The order matters: a new screen size is handled first, then a new language, then the stage
// moves, and the labels are placed last so that they follow this frame's positions.
void ShelfForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    framework::UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    engine::Engine& engine = engine::Engine::Current();
    if (engine.ScreenWidth() != screenWidth_ || engine.ScreenHeight() != screenHeight_) {
        const std::string opened = openedId_;
        Rebuild();
        // Rebuild has shown the whole shelf on the stage again, so the opened piece must be opened
        // there once more, if the shelf still has it.
        if (!opened.empty() && stage_ && Shelf::Current() && Shelf::Current()->Find(opened)) {
            openedId_ = opened;
            stage_->Open(*Shelf::Current()->Find(opened), kDetailInset);
            ShowDetail();
        }
    }
    // A language switch rewrites the names and the money at once.
    if (ReaderLanguage() != written_) WriteTexts();
    if (stage_) stage_->Update();
    PlaceLabels();
}

// One gesture, two meanings: up and down scrolls the overview, sideways turns the opened piece. A
// drag of 40 to the right calls Turn(-20).
void ShelfForm::OnSurfaceDrag(const engine::Vec2& delta) {
    if (!stage_) return;
    if (openedId_.empty())
        stage_->Scroll(delta.y);
    else
        stage_->Turn(-delta.x * 0.5f);
}

void ShelfForm::OnSurfaceClick(const engine::Vec2& position) {
    // While a piece is open, clicks on the surface do not pick another one.
    if (!stage_ || !openedId_.empty()) return;
    const int index = stage_->PieceAt(position);
    if (index >= 0) OpenPiece(index);
}

// The index is a place in the shelf's current list; what is kept is the id, which stays right when
// the order changes. The message is emptied because it may speak of the export of another piece.
void ShelfForm::OpenPiece(int index) {
    if (!Shelf::Current() || index < 0 || index >= PieceCount()) return;
    const Piece& piece = Shelf::Current()->Pieces()[static_cast<std::size_t>(index)];
    openedId_ = piece.id;
    if (stage_) stage_->Open(piece, kDetailInset);
    SetText(message, "");
    ShowDetail();
}

void ShelfForm::ShowDetail() {
    const Piece* piece = OpenedPiece();
    if (detail) detail->SetActive(piece != nullptr);
    if (!piece) return;
    SetText(detailName, ReaderName(*piece));
    SetText(detailDate, LocalDate(piece->created));
    SetText(detailCost, Money(piece->cost, false));
    SetText(detailPrice, Money(piece->price, false));
    SetText(detailRevenue, Money(piece->Revenue(), true));
    // A value outside the list gives no sprite instead of reading past its end.
    auto pick = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
    };
    if (engine::Image* grade = detailGrade.Get()) grade->sprite = pick(gradeSprites, static_cast<int>(piece->result));
    if (engine::Image* badge = detailBadge.Get()) badge->sprite = pick(badgeSprites, static_cast<int>(piece->evaluate));
    if (LocalizedText* star = starLabel.Get()) star->SetKey(piece->starred ? "Shelf.Starred" : "Shelf.Star");
}

// Goes back one step at a time: from the opened piece to the overview, and from there out of the
// form.
void ShelfForm::OnBackButtonClick() {
    if (!openedId_.empty()) {
        openedId_.clear();
        if (stage_) stage_->CloseOpened();
        ShowDetail();
        return;
    }
    Close();
}

void ShelfForm::OnStarButtonClick() {
    const Piece* piece = OpenedPiece();
    if (!piece || !Shelf::Current()) return;
    // The result is not needed: the shelf changes its piece only after the file was written, so
    // after a failure the texts below show the old star again.
    Shelf::Current()->SetStarred(piece->id, !piece->starred);
    const std::string opened = openedId_;
    Rebuild();
    openedId_ = opened;
    ShowDetail();
}

void ShelfForm::OnDeleteButtonClick() {
    if (!OpenedPiece() || !GameEntry::UI) return;
    DialogParams params;
    params.Mode = 2;
    params.Title = Localized("Shelf.DeleteTitle");
    params.Message = Localized("Shelf.DeleteMessage");
    const std::string id = openedId_;
    engine::Ref<ShelfForm> self(this);
    // The answer comes later, when the form may be gone or another piece open. The Ref and the
    // copied id make sure that only the piece the player was asked about is deleted.
    params.OnClickConfirm = [self, id](framework::UserData&) {
        if (ShelfForm* form = self.Get(); form && form->openedId_ == id) form->DeleteOpened();
    };
    GameEntry::UI->OpenUIForm(static_cast<int>(UIFormId::DialogForm), std::move(params));
}

void ShelfForm::DeleteOpened() {
    // Remove is given openedId_ itself, so the id may be cleared only afterwards. If the removal
    // fails, the piece is still on the shelf and Rebuild shows it again.
    if (Shelf::Current()) Shelf::Current()->Remove(openedId_);
    openedId_.clear();
    if (stage_) stage_->CloseOpened();
    Rebuild();
}

void ShelfForm::OnExportGlbClick() { Export(static_cast<int>(ExportFormat::Glb)); }
void ShelfForm::OnExportStlClick() { Export(static_cast<int>(ExportFormat::Stl)); }
void ShelfForm::OnExportPngClick() { Export(static_cast<int>(ExportFormat::Png)); }

void ShelfForm::Export(int which) {
    const Piece* piece = OpenedPiece();
    if (!piece || !GameEntry::Resource) return;
    const auto format = static_cast<ExportFormat>(which);
    std::vector<std::uint8_t> bytes;
    std::string error, where;
    // Deliver runs only if Export succeeded, so `error` comes from the step that failed. The log
    // gets that reason; the player sees the place or a general failure text.
    const bool ok = PieceExporter::Export(*piece, format, GameEntry::Resource->Library(),
                                          engine::Engine::Current().Renderer(), bytes, error) &&
                    PieceExporter::Deliver(PieceExporter::FileName(*piece, format), bytes, format, where, error);
    if (ok)
        engine::Log::Info(fmt::format("shelf: exported piece '{}' to '{}'", piece->id, where));
    else
        engine::Log::Warning(fmt::format("shelf: cannot export piece '{}': {}", piece->id, error));
    SetText(message, ok ? fmt::format(fmt::runtime(Localized("Shelf.Saved")), where) : Localized("Shelf.SaveFailed"));
}

}  // namespace Kilnvale
