/*
 * Drives the UI, sound, entity and scene components through a running framework on a test world.
 * Requests return at once and finish on later updates, so the tests check the loading state,
 * advance the world and then look at the result. The fixture supplies the content: its ids, asset
 * names and volumes are the ones used here. Results are read from the components, from events and
 * from the audio and scene state of the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/runtime/EntityComponent.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FrameworkEvents.h"
#include "framework/runtime/SceneComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "framework/runtime/UIComponent.h"
#include "tests/framework/runtime/RuntimeFixture.h"

using namespace framework;
using runtime_test::CountingForm;
using runtime_test::Crate;
using runtime_test::RuntimeFixture;

namespace {

// Each test is a new object, so the fixture base gives it its own world, content folder and
// framework.
class RuntimeComponentsTest : public ::testing::Test, public RuntimeFixture {
protected:
    void SetUp() override {
        // The tables go in first, because the tests open forms and play sounds by row id.
        LoadTables();
        world.Advance();
    }
    UIComponent* ui() { return GameFrameworkEntry::GetComponent<UIComponent>(); }
    SoundComponent* sound() { return GameFrameworkEntry::GetComponent<SoundComponent>(); }
};

TEST_F(RuntimeComponentsTest, AFormHasNoSecondSerialWhileOpenOrLoadingAndIsReusedWithoutASecondInit) {
    // 7 is the row of the fixture's UIForm table that leads to the CountingForm template.
    auto first = ui()->OpenUIForm(7);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(ui()->OpenUIForm(7).has_value()) << "none while it is loading";
    EXPECT_TRUE(ui()->IsLoadingUIForm(*first));
    world.Advance();
    auto* form = dynamic_cast<CountingForm*>(ui()->GetUIForm(*first));
    ASSERT_NE(form, nullptr) << "the form opens on a later update";
    EXPECT_EQ(form->SerialId(), *first);
    EXPECT_FALSE(ui()->OpenUIForm(7).has_value()) << "none while it is open";

    ui()->CloseUIForm(*first);
    EXPECT_FALSE(ui()->HasUIForm(*first));
    // Closing through the component takes effect within the call; no update is needed between it
    // and these checks.
    EXPECT_EQ(form->closes, 1);
    auto second = ui()->OpenUIForm(7);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*second, *first);
    world.Advance(2);
    // The serial is new but the object is the same one, so code that keeps a form pointer cannot
    // tell two openings apart without the serial. One init against two opens confirms the reuse.
    EXPECT_EQ(ui()->GetUIForm(*second), form) << "the closed instance is reused";
    EXPECT_EQ(form->inits, 1);
    EXPECT_EQ(form->opens, 2);
}

TEST_F(RuntimeComponentsTest, ClosingWithTheFormsFadeWaitsAThirdOfASecond) {
    auto serial = ui()->OpenUIForm(7);
    world.Advance(2);
    auto* form = ui()->GetUIForm(*serial);
    ASSERT_NE(form, nullptr);
    // The form's own Close fades first, unlike CloseUIForm. The checks fall at about 0.2 s and 0.4
    // s, on either side of a third of a second.
    form->Close();
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(ui()->HasUIForm(*serial)) << "still fading";
    world.AdvanceSeconds(0.2f);
    EXPECT_FALSE(ui()->HasUIForm(*serial));
}

TEST_F(RuntimeComponentsTest, SoundsPlayByIdAndAnUnknownIdPlaysAndLogsNothing) {
    // Covers both refused calls and the updates after them: an unknown id is reported only by the
    // missing serial, not by the log.
    engine::LogCapture log;
    EXPECT_FALSE(sound()->PlaySound(12345).has_value());
    EXPECT_FALSE(sound()->PlayUISound(10001).has_value()) << "no UISound table row";
    world.Advance(2);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_TRUE(world.Audio().PlayedClips().empty());

    // Set before the sound starts: the row volume 0.5 times the group volume 0.5 gives the 0.25
    // expected below.
    sound()->SetVolume(SoundComponent::kSoundGroup, 0.5f);
    auto serial = sound()->PlaySound(30001);
    ASSERT_TRUE(serial.has_value());
    EXPECT_TRUE(sound()->IsLoadingSound(*serial));
    world.Advance();
    ASSERT_EQ(world.Audio().PlayedClips().size(), 1u);
    ASSERT_EQ(world.Audio().Voices().size(), 1u);
    EXPECT_FLOAT_EQ(world.Audio().Voices().begin()->second.volume, 0.25f) << "row volume times group volume";
    // Muting the group reaches a voice that is already playing; it goes silent but is not removed
    // until StopSound.
    sound()->SetMute(SoundComponent::kSoundGroup, true);
    EXPECT_FLOAT_EQ(world.Audio().Voices().begin()->second.volume, 0.0f);
    EXPECT_TRUE(sound()->StopSound(*serial));
    EXPECT_TRUE(world.Audio().Voices().empty());

    auto stoppedWhileLoading = sound()->PlaySound(30001);
    sound()->StopSound(*stoppedWhileLoading);
    world.Advance(2);
    // Still the one clip from the first sound, even after two more updates.
    EXPECT_EQ(world.Audio().PlayedClips().size(), 1u) << "a sound stopped while loading never starts";
}

TEST_F(RuntimeComponentsTest, EntitiesAndScenesLoadOnALaterUpdateAndReportByEvent) {
    auto* events = GameFrameworkEntry::GetComponent<EventComponent>();
    int shown = 0, failed = 0, loaded = 0;
    events->Subscribe(ShowEntitySuccessEventArgs::EventId(), [&](void*, GameEventArgs& e) {
        ++shown;
        // The event carries the logic type given to ShowEntity, which lets a listener tell its own
        // entities from others.
        EXPECT_EQ(static_cast<ShowEntitySuccessEventArgs&>(e).entityLogicType, std::type_index(typeid(Crate)));
    });
    events->Subscribe(ShowEntityFailureEventArgs::EventId(), [&](void*, GameEventArgs&) { ++failed; });
    events->Subscribe(LoadSceneSuccessEventArgs::EventId(), [&](void*, GameEventArgs&) { ++loaded; });

    auto* entities = GameFrameworkEntry::GetComponent<EntityComponent>();
    entities->AddEntityGroup("Things");
    entities->ShowEntity<Crate>(5, "Entities/Crate", "Things", 90);
    // The fixture writes no template of this name, so this request must end in the failure event
    // and not disturb entity 5.
    entities->ShowEntity<Crate>(6, "Entities/Missing", "Things", 90);
    EXPECT_TRUE(entities->IsLoadingEntity(5));
    GameFrameworkEntry::GetComponent<SceneComponent>()->LoadScene("Yard");
    // Events arrive during these updates, so the counters mean something only after them.
    world.Advance(3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(loaded, 1);
    auto* crate = dynamic_cast<Crate*>(entities->GetEntity(5));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->shows, 1);
    EXPECT_NE(world.Engine().Scenes().FindScene("Yard"), nullptr);

    entities->HideEntity(5);
    // The entity is checked after an update, while the unloaded scene below is gone as soon as
    // UnloadScene returns.
    world.Advance();
    EXPECT_FALSE(entities->HasEntity(5));
    GameFrameworkEntry::GetComponent<SceneComponent>()->UnloadScene("Yard");
    EXPECT_EQ(world.Engine().Scenes().FindScene("Yard"), nullptr);
}

}  // namespace
