/*
 * Builds the world in which the finishing tests run and gives them the actions of a player. The
 * constructor sets up the framework on the content folder, fills the game's static component
 * pointers and then loads tables and texts through those pointers, so its order is fixed. From
 * then on a listener copies step events into a list that tests can inspect. The other methods add
 * a step manager, a teapot or a scene on demand, and tap on objects or look up sounds through the
 * same statics.
 */
#include "tests/game/finishing/FinishingWorld.h"
#include "tests/game/support/StepConfig.h"

#include "engine/content/ContentKind.h"
#include "engine/mesh/MeshGenerators.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/datatable/rows/DRUISound.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/ResourceComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/GameTypes.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/teapot/Teapot.h"

namespace finishing_testing {

FinishingWorld::FinishingWorld() {
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    framework::FrameworkOptions options;
    options.contentRoot = KILNVALE_SOURCE_DIR "/content";
    framework_ = std::make_unique<framework::Framework>(world_.Engine(), options);

    // Only the statics: a live entry would load the step configuration a second later.
    entry_ = std::make_unique<engine::GameObject>("GameEntry");
    // Sets the GameEntry statics that the lines below go through, so it must come after the
    // framework is built and before the first table is loaded.
    entry_->AddComponent<Kilnvale::GameEntry>()->InitBuiltinComponents();

    auto& tables = Kilnvale::GameEntry::DataTable->Tables();
    // The content kind travels as an int, as ReadContent declares it, and is cast back there.
    const int table = static_cast<int>(engine::ContentKind::Table);
    EXPECT_TRUE(tables.LoadDataTable<framework::DRUIForm>(ReadContent(table, "UIForm")).Ok());
    EXPECT_TRUE(tables.LoadDataTable<framework::DRSound>(ReadContent(table, "Sound")).Ok());
    EXPECT_TRUE(tables.LoadDataTable<framework::DRUISound>(ReadContent(table, "UISound")).Ok());
    const int dictionary = static_cast<int>(engine::ContentKind::Localization);
    EXPECT_TRUE(
        Kilnvale::GameEntry::Localization->Texts().AddDictionary(ReadContent(dictionary, "Default"), "Default").Ok());
    Kilnvale::GameEntry::Event->Subscribe(Kilnvale::StepEventArgs::EventId(),
                                          [this](void* sender, framework::GameEventArgs& e) {
                                              // The fields are copied out during the call, so a
                                              // report stays readable after the event object is
                                              // gone. The cast relies on the subscription being
                                              // for this event's id.
                                              auto& step = static_cast<Kilnvale::StepEventArgs&>(e);
                                              reports_.push_back({sender, step.Percent, step.Done, step.GameOver});
                                          });
}

// Takes things down in the reverse of their setup: the statics are cleared while the objects
// behind them still exist, then the entry goes, then the framework. The world is a member declared
// before both, so the engine the framework was built on outlives it.
FinishingWorld::~FinishingWorld() {
    Kilnvale::GameEntry::Reset();
    entry_.reset();
    framework_.reset();
}

// A failed read is recorded as a test failure with its error text, but the method still returns,
// so the caller goes on with whatever text it got.
std::string FinishingWorld::ReadContent(int kind, const std::string& name) const {
    std::string text, error;
    EXPECT_TRUE(
        Kilnvale::GameEntry::Resource->Library().ReadText(static_cast<engine::ContentKind>(kind), name, text, error))
        << error;
    return text;
}

Kilnvale::StepManager* FinishingWorld::LoadStepManager() { return testing_support::LoadShippedStepManager(world_); }

// The teapot has a single child, a body with a low-detail sphere and a material of its own,
// instead of the shipped model.
Kilnvale::Teapot* FinishingWorld::MakeTeapot() {
    engine::GameObject* root = world_.Create("Teapot");
    auto* teapot = root->AddComponent<Kilnvale::Teapot>();
    engine::GameObject* body = world_.Create("hushen", root);
    body->AddComponent<engine::MeshFilter>()->sharedMesh = engine::MeshGen::Sphere(0.5f, 8, 12);
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
    // The step manager receives the teapot only if it already exists, so a test that needs both
    // calls LoadStepManager first.
    if (Kilnvale::GameEntry::Step) Kilnvale::GameEntry::Step->teapot = teapot;
    return teapot;
}

void FinishingWorld::LoadScene(const std::string& name) {
    auto result = Kilnvale::GameEntry::Resource->Library().LoadScene(name);
    EXPECT_TRUE(result.Ok()) << result.ErrorText();
    // Ownership of each root moves into the test scene, which keeps the objects alive after the
    // load result is gone.
    for (auto& root : result.value) world_.TestScene().AddRoot(std::move(root));
}

namespace {
// An object without a canvas fails the test and gives the screen origin, so the tap goes on
// without following a null pointer.
engine::Vec2 ScreenCentre(engine::GameObject* object) {
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*object);
    EXPECT_NE(canvas, nullptr) << object->name() << " is not on a canvas";
    return canvas ? canvas->WorldToScreenPoint(object->transform()->position()) : engine::Vec2(0.0f);
}
}  // namespace

// The point is worked out once, so the release lands where the press did even if the object moves
// in between. The frame after the press lets the UI handle it before the release arrives, and the
// last frame lets the release take effect.
void FinishingWorld::Tap(engine::GameObject* object) {
    const engine::Vec2 at = ScreenCentre(object);
    world_.PointerDown(at.x, at.y);
    world_.Advance();
    world_.PointerUp(at.x, at.y);
    world_.Advance();
}

// Gives one entry per held sound and not per clip, so a clip held twice is listed twice and a test
// can count repeats.
std::vector<std::string> FinishingWorld::SoundsHeld() const {
    std::vector<std::string> out;
    for (const auto& [serial, sound] : Kilnvale::GameEntry::Sound->Sounds()) out.push_back(sound.asset);
    return out;
}

// The name must match in full, and with no sounds held the answer is false.
bool FinishingWorld::Holds(const std::string& clip) const {
    for (const std::string& held : SoundsHeld())
        if (held == clip) return true;
    return false;
}

}  // namespace finishing_testing
