// Escape and the back gesture ask to go back; a modal screen over the world keeps new presses and
// moves from the components while the UI still gets its pointer, and releases still come through.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventHandlers.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace ui_test;

// What a world component sees of the primary pointer, frame by frame.
class WorldFinger : public Component {
public:
    std::vector<char> seen;  // 'D' down, 'U' up, 'M' moved, '.' nothing
protected:
    void Update() override {
        const Input& in = Engine::Current().GetInput();
        char c = '.';
        if (in.GetMouseButtonDown(0))
            c = 'D';
        else if (in.GetMouseButtonUp(0))
            c = 'U';
        else if (in.touchCount() > 0 && in.GetTouch(0).phase == TouchPhase::Moved)
            c = 'M';
        seen.push_back(c);
    }
};

class Pressed : public Component, public IPointerDownHandler {
public:
    int downs = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

TEST(ModalInput, EscapeAndTheBackGestureBothAskToGoBack) {
    testing_support::TestWorld world;
    struct Case {
        int key;
        bool back;
    };
    for (const Case c : {Case{Keys::Escape, true}, Case{Keys::Back, true}, Case{Keys::Space, false}}) {
        world.Engine().Feed().Key(c.key, true);
        world.Advance();
        EXPECT_EQ(world.Engine().GetInput().GetBackDown(), c.back) << c.key;
        world.Engine().Feed().Key(c.key, false);
        world.Advance();
        EXPECT_FALSE(world.Engine().GetInput().GetBackDown()) << "a release is not a second back, key " << c.key;
    }
    world.Engine().Feed().Back();
    world.Advance();
    EXPECT_TRUE(world.Engine().GetInput().GetBackDown());
}

TEST(ModalInput, ABlockedWorldSeesNoPressOrMoveButTheUiDoesAndReleasesComeThrough) {
    testing_support::TestWorld world;
    GameObject* canvas = AddCanvas(world, "Canvas");
    GameObject* panel = AddBox(canvas, "Panel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    panel->AddComponent<Image>();
    auto* pressed = panel->AddComponent<Pressed>();
    auto* finger = world.Create("World")->AddComponent<WorldFinger>();

    world.PointerDown(100.0f, 100.0f);  // held from before the screen came up
    world.Advance();
    world.Engine().SetWorldInputBlocked(true);
    world.PointerMove(140.0f, 100.0f);
    world.Advance();
    world.PointerUp(140.0f, 100.0f);
    world.Advance();
    world.PointerDown(200.0f, 200.0f);
    world.Advance();
    world.PointerMove(220.0f, 200.0f);
    world.Advance();
    EXPECT_EQ(pressed->downs, 2) << "the UI under the pointer took both presses";
    EXPECT_EQ(std::string(finger->seen.begin(), finger->seen.end()), "D.U..")
        << "down, (move held back), up, (down and move held back)";

    world.Engine().SetWorldInputBlocked(false);
    world.PointerMove(240.0f, 200.0f);
    world.Advance();
    EXPECT_EQ(finger->seen.back(), 'M') << "unblocked, the world follows the finger again";
}

}  // namespace
