#include "app/autoplay/AutoplayBot.h"

#include <cmath>

#include "app/autoplay/ScreenPoints.h"
#include "engine/core/Engine.h"
#include "framework/core/TypeName.h"
#include "framework/runtime/FsmComponent.h"
#include "framework/runtime/ProcedureComponent.h"
#include "game/finishing/CustomScaleButton.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/MainForm.h"
#include "game/shaping/ClodTool.h"
#include "game/shaping/Pottery.h"
#include "game/shaping/ProbesMatcher.h"
#include "game/shaping/WheelLayout.h"
#include "game/teapot/CompForm.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/Hole.h"
#include "game/teapot/SealForm.h"
#include "game/teapot/Teapot.h"

namespace app {

namespace {
using engine::Vec2;
using engine::Vec3;
using Kilnvale::GameEntry;

std::string Short(const std::string& name) {
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string Procedure() {
    auto* p = GameEntry::Procedure ? GameEntry::Procedure->CurrentProcedure() : nullptr;
    return p ? Short(framework::TypeName(typeid(*p))) : std::string();
}

std::string GameState() {
    if (!GameEntry::Fsm) return {};
    auto* fsm = GameEntry::Fsm->Manager().GetFsm<Kilnvale::CommonGame>("pottery");
    return fsm ? Short(fsm->CurrentStateName()) : std::string();
}

TouchScript::Where At(Vec2 p) {
    return [p] { return p; };
}
}  // namespace

const char* AutoplayBot::FiringName() const {
    switch (options_.firing) {
        case AutoplayOptions::Firing::Low: return "low";
        case AutoplayOptions::Firing::Mid: return "mid";
        case AutoplayOptions::Firing::High: return "high";
    }
    return "low";
}

void AutoplayBot::BeforeFrame(engine::Engine& engine) {
    dt_ = engine.GetTime().deltaTime > 0.0f ? engine.GetTime().deltaTime : dt_;
    if (script_.Empty()) Decide();
    script_.Play(engine.Feed(), dt_);
}

bool AutoplayBot::TapUi(const std::string& path, float settle) {
    Vec2 p;
    if (!ScreenPoints::OfUi(path, p)) return false;
    script_.Tap(At(p));
    script_.Wait(settle);
    return true;
}

void AutoplayBot::Decide() {
    // Agree to the privacy window first, wherever it shows.
    if (TapUi("PrivacyForm/Panel/AgreeButton")) return;
    const std::string procedure = Procedure();
    if (procedure == "ProcedureMenu") {
        if (!GameEntry::Step || !ScreenPoints::FindActive("MenuForm/StartButton")) return script_.Wait(0.1f);
        if (const int levels = GameEntry::Step->LevelCount(); options_.level >= levels) {
            failure_ = "--level " + std::to_string(options_.level) + ": no such level (" +
                       (levels > 0 ? "the levels are 0 to " + std::to_string(levels - 1)
                                   : std::string("the content has none")) +
                       ")";
            return;
        }
        if (GameEntry::Step->level != options_.level) {
            if (!TapUi("MenuForm/LevelCard/SwitchButton")) script_.Wait(0.1f);
            return;
        }
        if (!TapUi("MenuForm/StartButton", 0.5f)) script_.Wait(0.1f);
        return;
    }
    if (procedure != "ProcedureMain" || !GameEntry::Step) return script_.Wait(0.1f);
    const std::string state = GameState();
    const std::string stepName = GameEntry::Step->currStepName;
    if (stepName != lastState_) {
        lastState_ = stepName;
        flatStrikes_ = 0;
        throwing_ = false;
        throwFrames_ = 0;
        sealChosen_ = false;
        sealTries_ = 0;
        firingStarted_ = false;
    }
    // The wheel is done when the throw is, not when the next button first shows.
    if (stepName == "StepDeform" && throwFrames_ < 1000 && GameEntry::Step->Opration) return Throw();
    if (state == "NextStepState") {
        Kilnvale::MainForm* hud = Kilnvale::MainForm::GetInstance();
        if (hud && hud->CanNext()) {
            script_.Wait(0.6f);  // the button slides in
            script_.Then([this] { TapUi("MainForm/NextButton", 0.4f); });
            return;
        }
        return script_.Wait(0.1f);
    }
    if (!GameEntry::Step->Opration && state != "FiringState" && state != "SettlementState") return script_.Wait(0.1f);
    if (state == "FlatState") return Flatten();
    if (state == "DeformState") return Throw();
    if (state == "DigHoleState") return DigHoles();
    if (state == "CompState") return ChooseParts();
    if (state == "SealState") return PressSeal();
    if (state == "FiringState") return Fire();
    if (state == "SettlementState") {
        script_.Wait(1.6f);  // the label and the seal come in first
        script_.Then([this] { TapUi("SettlementCanvas/Layout/ContinueButton", 1.0f); });
        return;
    }
    script_.Wait(0.1f);
}

// Press on the lump where the tool should strike and hold still there; the tool goes to the finger
// and strikes until the finger lifts. The places cover the lump from one end to the other.
void AutoplayBot::Flatten() {
    engine::Transform* root = GameEntry::Step->CurrentStepRoot();
    auto* tool = root ? root->gameObject()->GetComponentInChildren<Kilnvale::ClodTool>() : nullptr;
    engine::Transform* clod = root ? root->Find("Objects/clod") : nullptr;
    if (!tool || !tool->IsEnabled() || !clod) return script_.Wait(0.1f);
    static const float places[] = {0.0f, -0.05f, -0.1f, -0.14f, 0.05f, 0.1f, 0.14f};
    constexpr int kPlaces = static_cast<int>(sizeof(places) / sizeof(places[0]));
    const float x = places[flatStrikes_ % kPlaces];
    Vec2 at;
    if (!ScreenPoints::OfWorld(clod->position() + Vec3(x, 0.06f, 0.1f), at)) return script_.Wait(0.1f);
    script_.Press(At(at));
    script_.Wait(1.3f);  // the tool comes over, then three strikes at one place
    script_.Release(nullptr);
    script_.Wait(0.1f);
    ++flatStrikes_;
}

// One widening drag at the height that fills the target outline; the skill decides when to let go.
void AutoplayBot::Throw() {
    Kilnvale::Pottery* pottery = GameEntry::Step->GetPottery();
    auto* matcher = pottery ? pottery->gameObject()->GetComponent<Kilnvale::ProbesMatcher>() : nullptr;
    if (!pottery || !matcher || !pottery->GetMesh()) return script_.Wait(0.1f);
    const int target = options_.skill == AutoplayOptions::Skill::Best   ? 100
                       : options_.skill == AutoplayOptions::Skill::Good ? 85
                                                                        : 12;
    if (throwing_) {
        // Keep dragging outwards a little each frame until the outline is reached.
        if (matcher->LastPercent() >= target || throwFrames_ > 140) {
            script_.Release(nullptr);
            script_.Wait(0.3f);
            throwing_ = false;
            throwFrames_ = 1000;  // done with this wheel
            return;
        }
        ++throwFrames_;
        Vec2 from;
        const float a = 0.5f;
        const Vec3 onWall{Kilnvale::WheelLayout::kAxisX + std::sin(a) * 0.1f, Kilnvale::WheelLayout::kTargetTouchY,
                          -std::cos(a) * 0.1f};
        if (!ScreenPoints::OfWorld(onWall, from)) return script_.Wait(0.05f);
        script_.MoveTo(At({from.x + 30.0f + throwFrames_ * 2.0f, from.y}), 0.0f);
        return;
    }
    if (throwFrames_ >= 1000) return script_.Wait(0.2f);
    Vec2 touch;
    const float a = 0.5f;  // a little right of the front, so the drag outwards is clearly sideways
    const Vec3 onWall{Kilnvale::WheelLayout::kAxisX + std::sin(a) * 0.1f, Kilnvale::WheelLayout::kTargetTouchY,
                      -std::cos(a) * 0.1f};
    if (!ScreenPoints::OfWorld(onWall, touch)) return script_.Wait(0.1f);
    script_.Press(At(touch));
    throwing_ = true;
    throwFrames_ = 0;
}

// Press and hold on each unstarted hole until its decal is full, with a pause between holes.
void AutoplayBot::DigHoles() {
    engine::Transform* root = GameEntry::Step->CurrentStepRoot();
    auto* dig = root ? root->gameObject()->GetComponent<Kilnvale::DigHole>() : nullptr;
    if (!dig || !dig->Running()) return script_.Wait(0.2f);
    for (Kilnvale::Hole* hole : dig->Holes()) {
        if (hole->isHold) continue;
        Vec2 p;
        if (!ScreenPoints::OfWorld(hole->HolePos(), p)) continue;
        script_.Press(At(p));
        script_.Wait(2.5f);
        script_.Release(nullptr);
        script_.Wait(0.4f);
        return;
    }
    script_.Wait(0.2f);
}

// Handle, spout and lid: pick the level's own variant (the one its settlement colours dress), then
// confirm it.
void AutoplayBot::ChooseParts() {
    engine::GameObject* object = ScreenPoints::FindActive("CompForm");
    auto* form = object ? object->GetComponent<Kilnvale::CompForm>() : nullptr;
    if (!form || form->Step() > 3) return script_.Wait(0.2f);
    const int pick = options_.level == 1 ? 2 : options_.level == 2 ? 1 : 0;
    const std::string option = "CompForm/Dock/Selector/Option" + std::to_string(pick);
    if (TapUi(option + "/Confirm", 1.4f)) return;
    if (!TapUi(option + "/Card", 0.9f)) script_.Wait(0.2f);
}

// Choose the first seal, confirm, then hold the press for the skill's time: long for the best,
// in the middle band for a good player, and a too-short try first for a poor one.
void AutoplayBot::PressSeal() {
    engine::GameObject* object = ScreenPoints::FindActive("SealForm");
    auto* form = object ? object->GetComponent<Kilnvale::SealForm>() : nullptr;
    if (!form) return script_.Wait(0.2f);
    if (!sealChosen_) {
        if (TapUi("SealForm/Dock/Selector/Option0/Confirm", 1.2f)) {
            sealChosen_ = true;
            return;
        }
        if (!TapUi("SealForm/Dock/Selector/Option0/Card", 0.8f)) script_.Wait(0.2f);
        return;
    }
    if (!form->PressStage()) return script_.Wait(0.2f);
    Vec2 button;
    if (!ScreenPoints::OfUi("SealForm/PressButton", button)) return script_.Wait(0.2f);
    float hold = options_.skill == AutoplayOptions::Skill::Best ? 2.6f : 2.0f;
    if (options_.skill == AutoplayOptions::Skill::Poor && sealTries_++ == 0) hold = 1.0f;
    script_.Press(At(button));
    script_.Wait(hold);
    script_.Release(nullptr);
    script_.Wait(0.6f);
}

// Start the kiln, wait for the ring, and press it at the moment the firing option asks for: while it
// is large (low), in the middle band (mid), or never, letting it run out (high, which spoils it).
void AutoplayBot::Fire() {
    engine::GameObject* ring = ScreenPoints::FindActive("FiringForm/ScaleButton");
    auto* scale = ring ? ring->GetComponent<Kilnvale::CustomScaleButton>() : nullptr;
    if (!firingStarted_) {
        if (TapUi("FiringForm/StartBtn", 0.5f))
            firingStarted_ = true;
        else
            script_.Wait(0.2f);
        return;
    }
    if (!scale || !scale->running || !scale->hit) return script_.Wait(1.0f / 60.0f);
    const float s = scale->hit->transform()->localScale().x;
    const bool now = options_.firing == AutoplayOptions::Firing::Low   ? s < 0.95f
                     : options_.firing == AutoplayOptions::Firing::Mid ? s < 0.72f
                                                                       : false;
    if (now) {
        TapUi("FiringForm/ScaleButton", 0.5f);
        return;
    }
    script_.Wait(1.0f / 60.0f);
}

}  // namespace app
