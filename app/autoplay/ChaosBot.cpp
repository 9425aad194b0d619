/*
 * Wraps the scripted bot in seeded random disturbance and tracks how far the game has come. Each
 * frame first ranks the current state, then lets the mischief touch the input feed, and only then
 * gives the bot its turn, unless a pause is running. Both write into the same feed. One generator
 * drives every draw, so adding or reordering draws changes what a given seed plays.
 */
#include "app/autoplay/ChaosBot.h"

#include <array>

#include "engine/core/Engine.h"
#include "framework/localization/Language.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/FsmComponent.h"
#include "game/flow/CommonGame.h"
#include "game/flow/GameEntry.h"
#include "game/hud/LocalizedText.h"

namespace app {

namespace {
using Kilnvale::GameEntry;

// The order in which a game gets further.
constexpr std::array<const char*, 8> kProgress = {"menu",      "FlatState", "DeformState", "DigHoleState",
                                                  "CompState", "SealState", "FiringState", "SettlementState"};

std::string CurrentState() {
    if (!GameEntry::Fsm) return {};
    auto* fsm = GameEntry::Fsm->Manager().GetFsm<Kilnvale::CommonGame>("pottery");
    if (!fsm) return {};
    const std::string name = fsm->CurrentStateName();
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}
}  // namespace

ChaosBot::ChaosBot(std::uint64_t seed, AutoplayOptions options) : bot_(options), random_(seed) {}

engine::Vec2 ChaosBot::AnyPoint(const engine::Engine& engine) {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(engine.ScreenWidth()));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(engine.ScreenHeight()));
    return {x(random_), y(random_)};
}

void ChaosBot::BeforeFrame(engine::Engine& engine) {
    const std::string state = GameEntry::Step ? CurrentState() : std::string();
    const std::string where = state.empty() ? (GameEntry::Step ? "menu" : "start") : state;
    // Progress only climbs: falling back to the menu after DeformState leaves DeformState
    // recorded. States outside the list, such as NextStepState or "start", match no rank and
    // change nothing.
    for (int rank = 0; rank < static_cast<int>(kProgress.size()); ++rank)
        if (where == kProgress[static_cast<std::size_t>(rank)] && rank > reachedRank_) {
            reachedRank_ = rank;
            reached_ = where;
        }
    Mischief(engine);
    // A pause skips the bot's whole turn, so its script stands still and a finger it holds stays
    // down; mischief goes on meanwhile.
    if (pauseFrames_ > 0) {
        --pauseFrames_;
        return;
    }
    bot_.BeforeFrame(engine);
}

void ChaosBot::Mischief(engine::Engine& engine) {
    auto& feed = engine.Feed();
    // No dice are rolled while a stray finger is down, so two strays never overlap.
    if (strayId_ >= 0) {
        // The stray finger drags on towards its goal, then lifts.
        strayAt_ += (strayTo_ - strayAt_) * 0.2f;
        // With 5 frames, four moves come before the lift, which lands about 67% of the way (1 -
        // 0.8^5).
        if (--strayFrames_ > 0) {
            feed.PointerMove(strayAt_, strayId_);
        } else {
            feed.PointerUp(strayAt_, strayId_);
            strayId_ = -1;
        }
        return;
    }
    std::uniform_int_distribution<int> dice(0, 999);
    const int roll = dice(random_);
    if (roll < 12) {  // a tap anywhere, with the first finger or another
        const engine::Vec2 p = AnyPoint(engine);
        const int id = roll < 4 ? 0 : 1 + roll % 2;
        feed.PointerDown(p, id);
        feed.PointerUp(p, id);
    } else if (roll < 18) {  // a hold or a drag with a second finger
        strayId_ = 1 + roll % 3;
        strayAt_ = AnyPoint(engine);
        // Odd rolls drag; even ones hold in place, since the goal equals the start.
        strayTo_ = roll % 2 ? AnyPoint(engine) : strayAt_;
        strayFrames_ = 5 + dice(random_) % 90;
        feed.PointerDown(strayAt_, strayId_);
    } else if (roll < 21) {  // the player looks away
        pauseFrames_ = dice(random_) % 120;
    } else if (roll < 23) {  // the other language
        if (GameEntry::Localization) {
            const bool chinese = GameEntry::Localization->GetLanguage() == framework::Language::ChineseSimplified;
            GameEntry::Localization->SetLanguage(chinese ? framework::Language::English
                                                         : framework::Language::ChineseSimplified);
            Kilnvale::LocalizedText::RefreshAll();
        }
    } else if (roll == 23 && dice(random_) < 50) {  // now and then, a quit in the middle of a step
        // Takes a roll of 23 and then a second draw under 50: 1/1000 times 50/1000, about once in
        // 20,000 rolls.
        quit_ = true;
    }
}

}  // namespace app
