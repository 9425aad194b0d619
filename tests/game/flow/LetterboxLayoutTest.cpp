// The portrait layout stays whole in windows of any shape: the title, the start control and the
// continue control lie inside the centred 9:16 screen on the window and never on one another.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/runtime/SceneComponent.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/MainForm.h"
#include "game/hud/MenuForm.h"
#include "game/teapot/DigHole.h"
#include "tests/game/support/GameWorld.h"

using namespace Kilnvale;
using testing_support::GameWorld;

namespace {

// One window and the screen expected on it, written out by hand so that the engine's own
// calculation is tested and not repeated.
struct WindowSize {
    int width, height;
    engine::ScreenView screen;  // where the game's screen sits on it
};

// The rectangle an element covers on the window, in window pixels.
engine::Rect OnWindow(engine::GameObject& object, const engine::ScreenView& view) {
    // Corners 0 and 2 are diagonal opposites, which is enough for an unrotated element. Each goes
    // from world to the canvas's screen and from there, shifted and scaled by the view, to window
    // pixels. The cast is unchecked, so the object must be a UI element with a RectTransform.
    engine::Vec3 corners[4];
    static_cast<engine::RectTransform*>(object.transform())->GetWorldCorners(corners);
    const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object);
    const engine::Vec2 a = view.ToSurface(canvas->WorldToScreenPoint(corners[0]));
    const engine::Vec2 b = view.ToSurface(canvas->WorldToScreenPoint(corners[2]));
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Half a pixel of slack on each side absorbs rounding: a 700 high window has an exact screen width
// of 393.75, but the view holds 394.
bool Inside(const engine::Rect& r, const engine::ScreenView& v) {
    return r.x >= v.x - 0.5f && r.y >= v.y - 0.5f && r.xMax() <= v.x + v.width + 0.5f &&
           r.yMax() <= v.y + v.height + 0.5f;
}

// The comparisons are strict, so elements that merely touch are apart: one ending at x = 100 and
// another starting at 100 do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Splits the path at its first slash: "MainForm/StepBar" looks for an object named MainForm and
// then for StepBar below it. Scene roots come first, open forms second, and a match on the first
// name without the child does not end the search. The path needs a slash, since without one the
// object would be searched for a child of its own name.
engine::GameObject* Find(GameWorld& game, const std::string& path) {
    for (engine::Scene* scene : game.Engine().Scenes().Scenes())
        for (auto& root : scene->roots())
            if (root->name() == path.substr(0, path.find('/')))
                if (engine::Transform* t = root->transform()->Find(path.substr(path.find('/') + 1)))
                    return t->gameObject();
    if (GameEntry::UI)
        for (auto* form : GameEntry::UI->GetAllLoadedUIForms())
            if (form->gameObject()->name() == path.substr(0, path.find('/')))
                if (engine::Transform* t = form->transform()->Find(path.substr(path.find('/') + 1)))
                    return t->gameObject();
    return nullptr;
}

class LetterboxLayoutTest : public ::testing::TestWithParam<WindowSize> {
protected:
    void ExpectWholeAndApart(const std::vector<std::string>& paths, const std::string& where) {
        const WindowSize& w = GetParam();
        // Comes first because everything below is measured against the expected view; if the
        // engine used another one, the rectangles would mean nothing.
        ASSERT_EQ(game.Engine().View(), w.screen);
        std::vector<engine::Rect> rects;
        for (const std::string& path : paths) {
            engine::GameObject* object = Find(game, path);
            ASSERT_NE(object, nullptr) << where << ": no " << path;
            rects.push_back(OnWindow(*object, w.screen));
            EXPECT_TRUE(Inside(rects.back(), w.screen))
                << where << ": " << path << " leaves the screen at " << rects.back().x << "," << rects.back().y << " "
                << rects.back().width << "x" << rects.back().height;
        }
        // Starting j at i + 1 takes each pair once and never an element with itself: four controls
        // give six pairs. The indexes of both lists agree because a missing element has already
        // ended the helper.
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j])) << where << ": " << paths[i] << " covers " << paths[j];
    }
    // Waits for the operation delay before it fires, so it cannot serve the kiln step, which has
    // none. One frame after the submit must be enough for the state to change, as the assertion
    // after the first call shows.
    void FinishStep(int percent, bool done) {
        ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->Opration; }, 5.0f));
        game.FireStep(percent, done);
        ASSERT_TRUE(game.AdvanceUntil([] { return MainForm::GetInstance()->CanNext(); }, 4.0f));
        MainForm::GetInstance()->Submit();
        game.Advance();
    }

    GameWorld game;
};

TEST_P(LetterboxLayoutTest, MenuWheelAndSettlementStayWholeInsideTheScreen) {
    // Set before the first frame, so the menu is laid out for this window from the beginning.
    game.Engine().SetScreenSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(game.AdvanceUntil(
        [] { return GameEntry::UI && GameEntry::UI->GetUIForm("UI/MenuForm") && GameEntry::Step; }, 5.0f));
    ExpectWholeAndApart({"MenuForm/Title", "MenuForm/StartButton", "MenuForm/LevelCard", "MenuForm/QuitButton"},
                        "menu");

    dynamic_cast<MenuForm*>(GameEntry::UI->GetUIForm("UI/MenuForm"))->OnStartButtonClick();
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CurrentGameState() == "FlatState"; }, 5.0f));
    FinishStep(100, true);
    ASSERT_EQ(game.CurrentGameState(), "DeformState");
    // The wheel layout is measured only once the step accepts operation.
    ASSERT_TRUE(game.AdvanceUntil([] { return GameEntry::Step->Opration; }, 5.0f));
    ExpectWholeAndApart({"MainForm/StepBar", "MainForm/PercentGroup"}, "wheel");

    // These four calls finish the wheel, the drill, the parts and the seal in turn. The drill is
    // silenced in between, as its own reports would compete with the fired percent.
    FinishStep(100, false);
    if (auto* dig = GameEntry::Step->CurrentStepRoot()->gameObject()->GetComponent<DigHole>()) dig->SetEnabled(false);
    FinishStep(100, true);
    FinishStep(100, true);
    FinishStep(100, true);
    ASSERT_TRUE(game.AdvanceUntil(
        [&] { return game.CurrentGameState() == "FiringState" && !GameEntry::Step->currStepName.empty(); }, 8.0f));
    // Time for the kiln's scene to take over before its step is reported as done; the settlement
    // then follows without a submit.
    game.AdvanceSeconds(5.0f);
    game.FireStep(100, true);
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return Find(game, "SettlementCanvas/Layout/ContinueButton") != nullptr; }, 6.0f));
    game.AdvanceSeconds(1.5f);
    ExpectWholeAndApart(
        {"SettlementCanvas/Layout/Title", "SettlementCanvas/Layout/Ledger", "SettlementCanvas/Layout/ContinueButton"},
        "settlement");
}

// The screen is 9:16 and centred. A 540x960 window fits exactly. At 900x700 the width is 700 * 9 /
// 16, rounded to 394, and the left edge is (900 - 394) / 2 = 253. At 1280x1024 the width is 576
// and the edge 352.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxLayoutTest,
                         ::testing::Values(WindowSize{540, 960, {0, 0, 540, 960}},
                                           WindowSize{900, 700, {253, 0, 394, 700}},
                                           WindowSize{1280, 1024, {352, 0, 576, 1024}}),
                         [](const auto& size) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // plain "900x700" form.
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
