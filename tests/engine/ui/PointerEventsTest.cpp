#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventHandlers.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace ui_test;
using testing_support::TestWorld;

namespace {

std::vector<std::string>* pointerJournal = nullptr;

// Writes every pointer event it receives as "object:Event".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData& e) override {
        // Written before the check below, so the log keeps its "Down" even when that check fails.
        Note("Down");
        EXPECT_EQ(e.pointerPress.Get(), gameObject()) << "the pressed object is known to its own down handler";
    }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }

private:
    void Note(const char* what) { pointerJournal->push_back(name() + ":" + what); }
};

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Vec2 travelled{0.0f};
    void OnBeginDrag(PointerEventData&) override { pointerJournal->push_back(name() + ":BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        travelled += e.delta;
        pointerJournal->push_back(name() + ":Drag");
    }
    void OnEndDrag(PointerEventData&) override { pointerJournal->push_back(name() + ":EndDrag"); }
};

class UiPointerTest : public ::testing::Test {
protected:
    void SetUp() override { pointerJournal = &log; }
    void TearDown() override { pointerJournal = nullptr; }

    // A raycast-target image; boxes are in canvas units, the screen is half that.
    static GameObject* Box(GameObject* parent, const std::string& name, Vec2 corner, Vec2 size) {
        GameObject* o = AddBox(parent, name, corner, size);
        o->AddComponent<Image>();
        return o;
    }
    GameObject* Hit(float x, float y) { return world.Engine().Ui().RaycastUi({x, y}); }
    // The release point is passed separately and no move is sent in between, so the pointer can
    // jump from one object to another within a tap.
    void Tap(Vec2 down, Vec2 up) {
        world.PointerDown(down.x, down.y);
        world.Advance();
        world.PointerUp(up.x, up.y);
        world.Advance();
    }
    std::vector<std::string> Without(const char* event) const {
        std::vector<std::string> out;
        for (auto& s : log)
            if (s.find(event) == std::string::npos) out.push_back(s);
        return out;
    }

    // Declared before the world so that it outlives it; the canvas needs the world and so comes
    // after it.
    std::vector<std::string> log;
    TestWorld world;
    GameObject* canvas = AddCanvas(world, "Canvas");
};

TEST_F(UiPointerTest, RaycastFindsTheTopmostTargetThatCanBeHit) {
    GameObject* back = Box(canvas, "Back", {0, 0}, {1080, 1920});
    GameObject* front = Box(canvas, "Front", {100, 100}, {400, 400});  // screen (50..250, 50..250)
    GameObject* label = Box(front, "Label", {0, 0}, {100, 100});       // child of front, drawn over it
    label->GetComponent<Image>()->raycastTarget = false;

    EXPECT_EQ(Hit(100, 100), front) << "later siblings are on top";
    EXPECT_EQ(Hit(55, 55), front) << "a label that is not a raycast target lets the hit through";
    EXPECT_EQ(Hit(400, 400), back);

    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    CanvasGroup* group = front->AddComponent<CanvasGroup>();
    const Case skipped[] = {
        {"inactive", [&] { front->SetActive(false); }, [&] { front->SetActive(true); }},
        {"not a raycast target", [&] { front->GetComponent<Image>()->raycastTarget = false; },
         [&] { front->GetComponent<Image>()->raycastTarget = true; }},
        {"disabled graphic", [&] { front->GetComponent<Image>()->SetEnabled(false); },
         [&] { front->GetComponent<Image>()->SetEnabled(true); }},
        {"group does not block", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }},
        {"group fully transparent", [&] { group->alpha = 0.0f; }, [&] { group->alpha = 1.0f; }},
    };
    for (const auto& c : skipped) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(Hit(100, 100), back);
        c.undo();
        EXPECT_EQ(Hit(100, 100), front);
    }
    group->alpha = 0.2f;
    EXPECT_EQ(Hit(100, 100), front) << "a faint group still blocks";

    // Canvases stack by sorting order, whatever their scene order.
    GameObject* overlay = AddCanvas(world, "Overlay", 5);
    GameObject* popup = Box(overlay, "Popup", {0, 0}, {400, 400});
    GameObject* under = AddCanvas(world, "Under", -1);
    Box(under, "Hidden", {0, 0}, {1080, 1920});
    EXPECT_EQ(Hit(100, 100), popup);
    overlay->GetComponent<Canvas>()->sortingOrder = -2;
    EXPECT_EQ(Hit(100, 100), front);

    world.TestScene().DestroyAll();
    EXPECT_FALSE(world.Engine().Ui().IsPointerOverUi({100, 100}));
}

TEST_F(UiPointerTest, RotatedElementsAreHitWhereTheyShow) {
    // A 400 x 40 bar turned upright about its centre at canvas (540, 960), screen (270, 480).
    GameObject* bar = Box(canvas, "Bar", {340, 940}, {400, 40});
    // The box starts with its pivot in the bottom-left corner. Moving the pivot to the middle and
    // then placing it at the bar's centre makes the turn happen about that centre.
    Rt(bar)->SetPivot({0.5f, 0.5f});
    Rt(bar)->SetAnchoredPosition({540, 960});
    Rt(bar)->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // Upright, the bar covers canvas (520..560, 760..1160), which is screen (260..280, 380..580).
    // The second point, canvas (720, 960), lies inside the unturned bar only.
    EXPECT_EQ(Hit(270, 570), bar) << "along its turned length";
    EXPECT_EQ(Hit(360, 480), nullptr) << "where it would have been unturned";
}

TEST_F(UiPointerTest, EventsBubbleUpAndTheUpGoesToThePressedObject) {
    GameObject* button = Box(canvas, "Button", {100, 100}, {200, 200});  // screen (50..150, 50..150)
    button->AddComponent<PointerRecorder>();
    Box(button, "Icon", {50, 50}, {100, 100});  // screen (75..125) from the button's corner: (75..125)
    GameObject* other = Box(canvas, "Other", {600, 100}, {200, 200});  // screen (300..400, 50..150)
    other->AddComponent<PointerRecorder>();

    world.PointerDown(100, 100);  // on the icon, which has no handler of its own
    world.Advance();
    world.PointerMove(350, 100);
    world.Advance();
    world.PointerUp(350, 100);
    world.Advance();
    // The move fires Exit and Enter because hover follows the pointer, but the Up still goes to
    // the button that was pressed and Other receives none.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:Enter", "Button:Down", "Button:Exit", "Other:Enter", "Button:Up"}))
        << "no click: the release was over another object";

    // The pointer still rests over Other from the release above, which is why the next log begins
    // with its Exit.
    log.clear();
    world.PointerMove(60, 60);  // onto the button's own area
    world.Advance();
    world.PointerMove(100, 100);  // onto its icon: still inside the button, no exit
    world.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"Other:Exit", "Button:Enter"}));
}

TEST_F(UiPointerTest, ClickNeedsTheReleaseOverThePressedObject) {
    GameObject* a = Box(canvas, "A", {100, 100}, {200, 200});
    a->AddComponent<PointerRecorder>();
    GameObject* b = Box(canvas, "B", {600, 100}, {200, 200});
    b->AddComponent<PointerRecorder>();

    Tap({100, 100}, {100, 100});
    EXPECT_EQ(Without("Enter"), (std::vector<std::string>{"A:Down", "A:Up", "A:Click"}));

    log.clear();
    // About 36 pixels of travel, more than the 30 that start a drag in the drag test below, but
    // neither A nor its canvas has a drag handler to take the press away.
    Tap({100, 100}, {120, 130});  // wandering inside A still clicks
    EXPECT_EQ(Without("Enter"), (std::vector<std::string>{"A:Down", "A:Up", "A:Click"}));

    log.clear();
    Tap({350, 100}, {100, 100});
    // Leaving B and entering A both log entries, and "E" filters out the two kinds at once.
    EXPECT_EQ(Without("E"), (std::vector<std::string>{"B:Down", "B:Up"})) << "pressed on B, released on A";

    log.clear();
    Tap({500, 900}, {100, 100});
    EXPECT_EQ(Without("E"), std::vector<std::string>{}) << "a press on nothing clicks nothing";

    // Pressed, then the pressed object goes away before the release.
    log.clear();
    world.PointerDown(100, 100);
    world.Advance();
    world.Engine().Destroy(a);
    // Lets a frame pass between the destruction and the release, so that the Up finds its pressed
    // object gone. Neither Up nor Click may then be logged for A.
    world.Advance();
    world.PointerUp(100, 100);
    world.Advance();
    EXPECT_EQ(Without("E"), (std::vector<std::string>{"A:Down"}));
}

TEST_F(UiPointerTest, DragStartsPastTheThresholdAndTakesThePressAway) {
    GameObject* list = Box(canvas, "List", {0, 0}, {1080, 1000});
    auto* drag = list->AddComponent<DragRecorder>();
    GameObject* item = Box(list, "Item", {100, 100}, {400, 200});  // screen (50..250, 50..150)
    item->AddComponent<PointerRecorder>();

    world.PointerDown(100, 100);
    world.Advance();
    world.PointerMove(104, 100);  // under the threshold: still a tap
    world.Advance();
    EXPECT_EQ(Without("Enter"), (std::vector<std::string>{"Item:Down"}));

    world.PointerMove(130, 100);
    world.Advance();
    world.PointerMove(140, 100);
    world.Advance();
    world.PointerUp(140, 100);
    world.Advance();
    EXPECT_EQ(Without("Enter"), (std::vector<std::string>{"Item:Down", "List:BeginDrag", "Item:Up", "List:Drag",
                                                          "List:Drag", "List:EndDrag"}))
        << "the item is released when the list takes the drag, and never clicks";
    EXPECT_NEAR(drag->travelled.x, 36.0f, 1e-4f) << "deltas after the press add up to the travel since it";

    // A drag that ends over the pressed item still does not click it.
    log.clear();
    world.PointerDown(100, 100);
    world.Advance();
    world.PointerMove(200, 100);
    world.Advance();
    world.PointerMove(100, 100);
    world.Advance();
    world.PointerUp(100, 100);
    world.Advance();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Item:Click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "List:EndDrag"), 1);
}

}  // namespace
