/*
 * Fills the settlement screen from one result band and reveals its label and seal on timers. Start
 * leads to Open, which picks the band, keeps it in shown_ and has Show set the pictures and then
 * the texts. Update compares the current language with written_ and rewrites only the texts when
 * they differ. Without a band the pictures and texts stay as the scene has them, but the timed
 * reveals still run.
 */
#include "game/finishing/SettlementForm.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/CommonUtility.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"

namespace Kilnvale {

void SettlementForm::Start() { Open(); }

void SettlementForm::Open() {
    if (engine::GameObject* seal = resultSeal.Get()) seal->SetActive(false);
    if (engine::GameObject* label = resultLabel.Get()) label->SetActive(false);
    auto& timers = engine::Engine::Current().Timers();
    // Scheduled before the band is looked up, so a missing band does not stop the reveals. The
    // label comes at 1.0 s and the seal 0.3 s after it.
    timers.Schedule(
        this, kLabelDelay, [this] { StartSettlement(); }, "StartSettlement");
    timers.Schedule(
        this, kSealDelay, [this] { StartSeal(); }, "StartSeal");
    // Must be set before Show, whose texts come from Ledger, and Ledger reads shown_. This is a
    // borrowed pointer into the step manager's data, so the band has to outlive its use here.
    shown_ = ResultBand();
    if (shown_) Show(*shown_);
    if (GameEntry::Sound) GameEntry::Sound->PlayUISound(Constant::UISound::aushow);
}

const LevelResultConfig* SettlementForm::ResultBand() {
    StepManager* step = GameEntry::Step;
    if (!step) {
        engine::Log::Error("settlement: there is no step manager; the screen shows no result");
        return nullptr;
    }
    if (step->levelResultConfig) return step->levelResultConfig;
    // A level may be missing as well as its band; both cases end in the error below.
    const LevelResultConfig* reject = step->levelConfig ? step->levelConfig->GetResult(TeapotResult::FeiPin) : nullptr;
    if (reject) {
        engine::Log::Warning("settlement: no result band was chosen; the level's FeiPin band is shown");
        return reject;
    }
    engine::Log::Error(
        "content error: no result band was chosen and the level has no FeiPin band; the screen shows no result");
    return nullptr;
}

void SettlementForm::Show(const LevelResultConfig& band) {
    // The piece is found by exact name among the direct children of showParent. Without a match
    // nothing is switched on, and pieces already active are not switched off.
    if (band.showTeapotPrefab)
        if (engine::Transform* parent = showParent.Get())
            if (auto* piece = CommonUtility::FindChild<engine::Transform>(parent, *band.showTeapotPrefab))
                piece->gameObject()->SetActive(true);
    // Only a reject replaces the background and title; every other grade keeps the textures the
    // scene came with.
    if (band.result == TeapotResult::FeiPin) {
        if (engine::RawImage* bg = bgImage.Get()) bg->texture = failedBg;
        // A reject from the wheel says so; only a spoiled firing blames the kiln.
        const bool kilnToBlame = !rejectTitle || (GameEntry::Step && GameEntry::Step->FiringSpoiled());
        if (engine::RawImage* title = titleImage.Get()) title->texture = kilnToBlame ? failedTitle : rejectTitle;
    }
    // The grade's number is the list index, so JingPin (2) takes the third sprite. A missing entry
    // leaves the current picture in place.
    if (engine::Image* image = resultImg.Get())
        if (auto sprite = Entry(resultTexture, static_cast<int>(band.result), "resultTexture"))
            image->sprite = std::move(sprite);
    if (engine::Image* image = evaluateImg.Get())
        if (auto sprite = Entry(evaluateTexture, static_cast<int>(band.evualuate), "evaluateTexture"))
            image->sprite = std::move(sprite);

    WriteTexts();
}

// Worked out afresh on each call, so it can be asked for a language other than the one on screen.
std::optional<SettlementLedger> SettlementForm::Ledger(framework::Language language) const {
    if (!shown_ || !GameEntry::Localization) return std::nullopt;
    return SettlementLedger::For(*shown_, language, GameEntry::Localization->Texts());
}

engine::Color SettlementForm::RevenueColor(float revenue, framework::Language language) const {
    // Exact zero, negative zero included, is neither gain nor loss and has one colour for all
    // readers.
    if (revenue == 0.0f) return zeroColor;
    const bool gain = revenue > 0.0f;
    if (language == framework::Language::ChineseSimplified) return gain ? addColor : decColor;
    return gain ? decColor : addColor;
}

void SettlementForm::WriteTexts() {
    if (!GameEntry::Localization) return;
    // Noted before anything is written; if it kept the old language, Update would rewrite the
    // texts every frame.
    written_ = GameEntry::Localization->GetLanguage();
    const std::optional<SettlementLedger> ledger = Ledger(written_);
    if (!ledger) return;
    // A band without a name leaves the text already in the label.
    if (ledger->name)
        if (engine::Text* name = teapotName.Get()) name->text = *ledger->name;
    // The colour follows the number, not the written text, whose sign and layout depend on the
    // dictionary.
    if (engine::Text* text = revenueText.Get()) text->color = RevenueColor(ledger->revenueValue, written_);
    if (engine::Text* text = costText.Get()) text->text = ledger->cost;
    if (engine::Text* text = revenueText.Get()) text->text = ledger->revenue;
    if (engine::Text* text = priceText.Get()) text->text = ledger->price;
}

// Polls once a frame. It also fills in texts that could not be written at Open for lack of
// localization, since written_ is then still Unspecified.
void SettlementForm::Update() {
    if (shown_ && GameEntry::Localization && GameEntry::Localization->GetLanguage() != written_) WriteTexts();
}

void SettlementForm::StartSettlement() { Reveal(resultLabel); }

void SettlementForm::StartSeal() { Reveal(resultSeal); }

// Only raises the step event; what follows is up to its listeners. Without an event component the
// press has no effect.
void SettlementForm::Submit() {
    if (GameEntry::Event) GameEntry::Event->Fire(this, StepEventArgs::Create(100, true, true));
}

// An object without an Animation simply appears; an unset reference is skipped.
void SettlementForm::Reveal(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    if (!o) return;
    o->SetActive(true);
    if (auto* anim = o->GetComponent<engine::Animation>()) anim->Play();
}

// The index comes from an enum while the list comes from content, which may be shorter: with four
// sprites, ChuanQi (4) is logged and yields null, which Show takes as "keep the picture".
std::shared_ptr<engine::Sprite> SettlementForm::Entry(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                                      int index, const char* field) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)];
    engine::Log::Error(std::string("content error: SettlementForm.") + field + " has no entry " +
                       std::to_string(index));
    return nullptr;
}

}  // namespace Kilnvale
