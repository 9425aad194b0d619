/*
 * Builds, by hand and without the whole game, the surroundings that the part-choice and seal forms
 * work in, and gives tests the means to act on them and observe them. The constructor goes from
 * framework to statics, tables, step manager and event subscription, and then to the scene, whose
 * teapot is handed to the step manager last. Tests enter a step, open a form, tap its UI objects,
 * and read the outcome from the recorded step events, the audio log and the camera's playing clip.
 */
#include "tests/game/teapot/AssemblyFormWorld.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/datatable/rows/DRUISound.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/ResourceComponent.h"
#include "game/GameTypes.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/teapot/Seal.h"
#include "game/teapot/Teapot.h"
#include "game/teapot/TeapotConfig.h"
#include "game/teapot/TeapotPart.h"

namespace assembly_testing {

namespace {

// A clip with a name and a length of one second but no curves: it can be played and asked about,
// and moves nothing.
std::shared_ptr<engine::AnimationClip> StubClip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    return clip;
}

// Three separate one-pixel textures, four bytes of 255 each, named by index: "lid_" gives lid_0,
// lid_1 and lid_2. Being distinct objects, they let a test tell by pointer which icon an option
// shows.
std::vector<std::shared_ptr<engine::Texture>> Icons(const std::string& prefix) {
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(
            std::make_shared<engine::Texture>(prefix + std::to_string(i), 1, 1, std::vector<std::uint8_t>(4, 255)));
    return out;
}

// The parent owns the new object; the returned pointer is for adding to it.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return parent->AddChild(std::make_unique<engine::GameObject>(name));
}

}  // namespace

AssemblyFormWorld::AssemblyFormWorld() {
    Kilnvale::RegisterGameTypes(engine::TypeRegistry::Instance());
    framework_ = std::make_unique<framework::Framework>(
        world_.Engine(), framework::FrameworkOptions{KILNVALE_SOURCE_DIR "/content", ""});
    // Only the statics: a live entry would load the step configuration a second later.
    entry_ = std::make_unique<engine::GameObject>("GameEntry");
    entry_->AddComponent<Kilnvale::GameEntry>()->InitBuiltinComponents();

    // The checks here are EXPECT, since gtest's ASSERT macros return from the function and cannot
    // be used in a constructor. A failed load is reported and construction goes on.
    auto& tables = Kilnvale::GameEntry::DataTable->Tables();
    EXPECT_TRUE(tables.LoadDataTable<framework::DRUIForm>(ReadContent(engine::ContentKind::Table, "UIForm")).Ok());
    EXPECT_TRUE(tables.LoadDataTable<framework::DRSound>(ReadContent(engine::ContentKind::Table, "Sound")).Ok());
    EXPECT_TRUE(tables.LoadDataTable<framework::DRUISound>(ReadContent(engine::ContentKind::Table, "UISound")).Ok());
    EXPECT_TRUE(Kilnvale::GameEntry::Localization->Texts()
                    .AddDictionary(ReadContent(engine::ContentKind::Localization, "Default"), "Default")
                    .Ok());

    engine::Json document;
    std::string error;
    EXPECT_TRUE(Kilnvale::GameEntry::Resource->Library().ReadDocument(engine::ContentKind::Template, "Entities/Step",
                                                                      document, error))
        << error;
    std::unique_ptr<engine::GameObject> stepObject =
        Kilnvale::GameEntry::Resource->Instantiate(framework::TemplateAsset{"Entities/Step", document, ""});
    // The component pointer is taken before the object moves into the scene, which owns it from
    // then on. Without an instance step_ stays null, and EnterStep reports that.
    if (stepObject) {
        step_ = stepObject->GetComponent<Kilnvale::StepManager>();
        world_.TestScene().AddRoot(std::move(stepObject));
    }
    Kilnvale::GameEntry::Step = step_;
    // Events are copied into events_ as (percent, done) pairs on delivery, so tests can check them
    // later with TakeStepEvents. The cast relies on the subscription being for this event id
    // alone.
    Kilnvale::GameEntry::Event->Subscribe(Kilnvale::StepEventArgs::EventId(),
                                          [this](void*, framework::GameEventArgs& e) {
                                              auto& args = static_cast<Kilnvale::StepEventArgs&>(e);
                                              events_.emplace_back(args.Percent, args.Done);
                                          });
    BuildMainScene();
}

// Teardown runs against construction: the statics are reset first, then the entry object goes,
// then the framework. world_ is declared before them and so outlives them, which matters because
// the framework was built on its engine.
AssemblyFormWorld::~AssemblyFormWorld() {
    Kilnvale::GameEntry::Reset();
    entry_.reset();
    framework_.reset();
}

// A failed read fails the test but still returns whatever text there is, so the caller's own check
// on the parsed table may fail as well.
std::string AssemblyFormWorld::ReadContent(engine::ContentKind kind, const std::string& name) const {
    std::string text, error;
    EXPECT_TRUE(Kilnvale::GameEntry::Resource->Library().ReadText(kind, name, text, error)) << error;
    return text;
}

void AssemblyFormWorld::BuildMainScene() {
    engine::Scene* main = world_.Engine().Scenes().CreateScene("Main");
    auto camera = std::make_unique<engine::GameObject>("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    cameraAnim_ = camera->AddComponent<engine::Animation>();
    cameraAnim_->playAutomatically = false;
    // These names are repeated in CameraClip. A clip added here but not there would play while
    // CameraClip returns "".
    for (const char* clip : {"stepgruop", "stepgruopclick", "stepgruop1", "stepgruop1click", "stepgruop2",
                             "stepgruop2click", "stepgruop3", "stepseal", "stepseal2"})
        cameraAnim_->AddClip(StubClip(clip));
    main->AddRoot(std::move(camera));

    auto steps = std::make_unique<engine::GameObject>("Steps");
    // Both step roots get a camera and an "Objects" node; the stamp goes under the seal step's
    // alone.
    for (const char* name : {Kilnvale::Constant::Step::StepComp, Kilnvale::Constant::Step::StepSeal}) {
        engine::GameObject* root = Child(steps.get(), name);
        Child(root, "Camera")->AddComponent<engine::Camera>();
        engine::GameObject* objects = Child(root, "Objects");
        if (std::string(name) == Kilnvale::Constant::Step::StepSeal) {
            // Hidden in the scene, as shipped: the form shows it at the confirmation.
            engine::GameObject* seal = Child(objects, "seal");
            seal->transform()->SetPosition({0.001f, 0.0583f, 0.034f});
            seal->SetActive(false);
            stamp_ = seal->AddComponent<Kilnvale::Seal>();
        }
    }
    main->AddRoot(std::move(steps));
    BuildTeapot(*main);
}

// The teapot's objects are created first, then it is initialised, then linked to the step manager,
// so OnInit runs with every variant already in place.
void AssemblyFormWorld::BuildTeapot(engine::Scene& scene) {
    auto root = std::make_unique<engine::GameObject>("Teapot");
    auto* anim = root->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    for (const char* clip : {"step4start01", "step5start01"}) anim->AddClip(StubClip(clip));
    auto* config = root->AddComponent<Kilnvale::TeapotConfig>();
    config->textureHuba = Icons("handle_");
    config->textureHuzui = Icons("spout_");
    config->textureHugai = Icons("lid_");
    teapot_ = root->AddComponent<Kilnvale::Teapot>();
    Child(root.get(), "hushen");
    Child(Child(root.get(), "hudi"), "yinzhang1")->AddComponent<engine::MeshRenderer>();
    Child(root.get(), "decal");
    // Variant 0 has the bare part name and the others add their index: bashou, bashou1, bashou2.
    // That makes nine parts in all.
    for (const char* part : {"hugaizi", "bashou", "huzui"})
        for (int i = 0; i < 3; ++i)
            Child(root.get(), i == 0 ? part : part + std::to_string(i))->AddComponent<Kilnvale::TeapotPart>();
    scene.AddRoot(std::move(root));
    framework::UserData none;
    teapot_->OnInit(none);
    // The manager is null if the step template could not be instantiated; the teapot is still
    // usable then.
    if (step_) step_->teapot = engine::Ref<Kilnvale::Teapot>(teapot_);
}

// A failed ASSERT leaves just this helper, not the test that called it.
void AssemblyFormWorld::EnterStep(const std::string& stepName) {
    ASSERT_NE(step_, nullptr);
    step_->Load(stepName);
    world_.Advance();
}

// Updates the pool first so that events still waiting there reach the subscriber, then empties
// events_ by the swap. A second call straight after returns nothing unless new events came in.
std::vector<std::pair<int, bool>> AssemblyFormWorld::TakeStepEvents() {
    Kilnvale::GameEntry::Event->UpdatePool();
    std::vector<std::pair<int, bool>> out;
    out.swap(events_);
    return out;
}

// Counts from the start of the world, not from the last call, so a test compares it with an
// earlier count.
int AssemblyFormWorld::Played(const std::string& soundAsset) {
    const auto& played = world_.Audio().PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), soundAsset));
}

// Returns the first playing clip in list order, should several be playing.
std::string AssemblyFormWorld::CameraClip() const {
    for (const char* clip : {"stepgruop", "stepgruopclick", "stepgruop1", "stepgruop1click", "stepgruop2",
                             "stepgruop2click", "stepgruop3", "stepseal", "stepseal2"})
        if (cameraAnim_->IsPlaying(clip)) return clip;
    return "";
}

// Opposite corners average to the centre: (10, 20) and (30, 60) give (20, 40). An object without a
// RectTransform or a root canvas yields (-1, -1).
engine::Vec2 AssemblyFormWorld::ScreenCenter(const engine::GameObject& object) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
    const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object);
    if (!rect || !canvas) return {-1.0f, -1.0f};
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    return canvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
}

// Press and release fall in separate frames. The point is worked out once, so the release lands
// where the press did even if the object moves in between.
void AssemblyFormWorld::Tap(const engine::GameObject& object) {
    const engine::Vec2 at = ScreenCenter(object);
    world_.PointerDown(at.x, at.y);
    world_.Advance();
    world_.PointerUp(at.x, at.y);
    world_.Advance();
}

}  // namespace assembly_testing
