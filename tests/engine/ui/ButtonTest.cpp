#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace ui_test;
using testing_support::TestWorld;

namespace {

// Points at the running test's log, so that lambdas without captures and components can write to
// it. Writers do not check for null, so they may run only between SetUp and TearDown.
std::vector<std::string>* journal = nullptr;

class FormLogic : public Component {
public:
    void Submit(int count) { journal->push_back("Submit " + std::to_string(count)); }
    void Close() { journal->push_back("Close"); }

    template <class B>
    static void Describe(B& t) {
        t.Method("Submit", &FormLogic::Submit).Method("Close", &FormLogic::Close);
    }
};

// Like the game's sound button: a Button that adds its own listener when it wakes.
class ChimeButton : public Button {
protected:
    // Runs when the form joins the canvas: after the test has read onClick, but before it adds its
    // own listener, which makes "chime" the first listener.
    void Awake() override {
        onClick.AddListener([] { journal->push_back("chime"); });
    }
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        TypeRegistry::Instance().Add<FormLogic>("FormLogic");
        // Button is named as the base because ReadField looks up onClick on the component's own
        // type, and ChimeButton describes no fields itself.
        TypeRegistry::Instance().Add<ChimeButton, Button>("ChimeButton");
    }
    void TearDown() override { journal = nullptr; }

    // A detached form as the document loader builds one: Form (with its logic) / Ok (image, button).
    struct Form {
        // Owns the tree until a test moves it into the canvas. The button pointer owns nothing and
        // stays usable after the move, since only ownership changes hands.
        std::unique_ptr<GameObject> root;
        Button* button = nullptr;
    };
    template <class B = Button>
    Form MakeForm() {
        Form form{CreateUiObject("Form")};
        form.root->AddComponent<FormLogic>();
        Apply(Rt(form.root.get()), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto ok = CreateUiObject("Ok");
        Apply(Rt(ok.get()), {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 100}});  // screen (50..150, 50..100)
        ok->AddComponent<Image>();
        form.button = ok->AddComponent<B>();
        form.root->AddChild(std::move(ok));
        return form;
    }
    // Reads a field through the registry exactly as content does.
    std::vector<ContentError> ReadField(Component& c, const std::string& field, const Json& value,
                                        GameObject* documentRoot) {
        LoadContext ctx;
        ctx.file = "forms/test.json";
        ctx.field = field;
        ctx.documentRoot = documentRoot;
        c.Type()->FindField(field)->read(c, value, ctx);
        ctx.ResolveDeferred();
        return ctx.errors;
    }
    void Tap(float x, float y) {
        world.PointerDown(x, y);
        world.Advance();
        world.PointerUp(x, y);
        world.Advance();
    }
    Color DrawnColor() {
        auto frame = world.Engine().BuildRenderFrame();
        return frame.ui.empty() ? Color{0, 0, 0, 0} : frame.ui.front().color;
    }

    // Declared before the world so that it outlives it; the canvas comes last because its
    // initializer uses the world.
    std::vector<std::string> log;
    TestWorld world;
    GameObject* canvas = AddCanvas(world, "Canvas");
};

TEST_F(ButtonTest, ContentCallsRunFirstThenListenersInTheOrderAdded) {
    Form form = MakeForm<ChimeButton>();
    const Json onClick = Json::parse(R"([{"target": {"ref": "Form"}, "method": "Submit", "arg": 3},
                                         {"target": {"ref": "."}, "method": "Close"}])");
    EXPECT_TRUE(ReadField(*form.button, "onClick", onClick, form.root.get()).empty());
    Button* button = form.button;
    canvas->AddChild(std::move(form.root));  // wakes the button: its Awake adds "chime"
    const int later = button->onClick.AddListener([] { journal->push_back("listener"); });

    Tap(100, 75);
    EXPECT_EQ(log, (std::vector<std::string>{"Submit 3", "Close", "chime", "listener"}));

    log.clear();
    button->onClick.RemoveListener(later);
    Tap(100, 75);
    EXPECT_EQ(log, (std::vector<std::string>{"Submit 3", "Close", "chime"}));

    log.clear();
    button->onClick.RemoveAllListeners();
    Tap(100, 75);
    EXPECT_EQ(log, (std::vector<std::string>{"Submit 3", "Close"})) << "content calls belong to the content";
}

TEST_F(ButtonTest, BadCallsAreReportedAndTheRestStillRun) {
    Form form = MakeForm();
    // Calls 1 to 3 are refused while reading: an array argument, an unknown key, no target. Call 0
    // fails when its reference is resolved. Calls 4 and 5 load and fail only on the click, and
    // call 6 runs.
    const auto errors = ReadField(*form.button, "onClick", Json::parse(R"([
        {"target": {"ref": "Missing"}, "method": "Submit"},
        {"target": {"ref": "Form"}, "method": "Submit", "arg": [1]},
        {"target": {"ref": "Form"}, "method": "Submit", "when": "now"},
        {"method": "Submit"},
        {"target": {"ref": "Form"}, "method": "Submit", "arg": "three"},
        {"target": {"ref": "Form"}, "method": "Vanish"},
        {"target": {"ref": "Form"}, "method": "Submit", "arg": 7}])"),
                                  form.root.get());
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].field, "onClick[1]");
    EXPECT_EQ(errors[1].field, "onClick[2]");
    EXPECT_EQ(errors[2].field, "onClick[3]");
    EXPECT_EQ(errors[3].field, "onClick[0].target");
    EXPECT_NE(errors[3].message.find("Missing"), std::string::npos);

    Button* button = form.button;
    canvas->AddChild(std::move(form.root));
    button->onClick.AddListener([] { journal->push_back("listener"); });
    // Created just before the tap, because calls that load but cannot run are reported in the log
    // and not in the error list.
    LogCapture capture;
    Tap(100, 75);
    EXPECT_EQ(log, (std::vector<std::string>{"Submit 7", "listener"}));
    EXPECT_TRUE(capture.Contains("UI call 'Submit' on 'Form' failed")) << "a string where an int is wanted";
    EXPECT_TRUE(capture.Contains("UI call 'Vanish' on 'Form' failed"));
}

TEST_F(ButtonTest, PressTintsTheTargetAndALockedButtonNeitherTintsNorClicks) {
    Form form = MakeForm();
    Button* button = form.button;
    button->onClick.AddListener([] { journal->push_back("click"); });
    GameObject* root = canvas->AddChild(std::move(form.root));
    const Color normal = DrawnColor();
    EXPECT_EQ(normal, Color{});

    world.PointerDown(100, 75);
    world.Advance();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(DrawnColor(), button->pressedColor);
    world.PointerMove(500, 500);  // held, but off the button: no feedback
    world.Advance();
    EXPECT_EQ(DrawnColor(), normal);
    world.PointerMove(100, 75);
    world.Advance();
    EXPECT_EQ(DrawnColor(), button->pressedColor);
    // The pointer left and came back while held, yet the release over the button gives one click.
    // The pointer still rests on the button afterwards, so hovering alone adds no tint.
    world.PointerUp(100, 75);
    world.Advance();
    EXPECT_EQ(DrawnColor(), normal);
    EXPECT_EQ(log, std::vector<std::string>{"click"});

    // A colour tween writes the graphic's colour; the press tint multiplies it, never replaces it.
    button->GetComponent<Image>()->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    world.PointerDown(100, 75);
    world.Advance();
    const Color pressed = DrawnColor();
    EXPECT_FLOAT_EQ(pressed.g, 0.5f * button->pressedColor.g);
    EXPECT_EQ(button->GetComponent<Image>()->GetColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    world.PointerUp(100, 75);
    world.Advance();

    // The press above also clicked, so its entry has to go before the locked taps are checked.
    log.clear();
    CanvasGroup* group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(100, 75);
    EXPECT_TRUE(log.empty()) << "a group that is not interactable locks its buttons";
    EXPECT_FLOAT_EQ(DrawnColor().a, button->disabledColor.a);
    group->interactable = true;
    // The group is unlocked first, so the button's own flag is the only thing that can stop this
    // tap.
    button->interactable = false;
    Tap(100, 75);
    EXPECT_TRUE(log.empty());
    button->interactable = true;
    Tap(100, 75);
    EXPECT_EQ(log, std::vector<std::string>{"click"});
}

}  // namespace
