#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/content/DocumentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using anim_test::ParseClip;

namespace {

constexpr float kFrame = 0.25f;
// Points at the running test's log. It is a global because sinks are also created by type name
// from content, where no test code hands them a pointer.
std::vector<std::string>* journal = nullptr;

// Receives animation events by name.
class EventSink : public Component {
public:
    void OnHit() { Note("hit"); }
    void OnCount(int n) { Note("count " + std::to_string(n)); }
    // The next three handlers change the animation from inside its own event dispatch. Each notes
    // its call first, so the journal shows that it ran even when its object is gone afterwards.
    void StopAnimation() {
        Note("stop");
        GetComponent<Animation>()->Stop();
    }
    void PlayOther() {
        Note("play other");
        GetComponent<Animation>()->Play("other");
    }
    void DestroySelf() {
        Note("destroy");
        // This deletes the object that owns this very component, so nothing in the handler may
        // touch a member after the call.
        Engine::Current().DestroyImmediate(gameObject());
    }

    // Binds the names that a clip's events use to the methods. An event whose function is not
    // listed here, such as "Missing", finds no method on the sink.
    template <class B>
    static void Describe(B& t) {
        t.Method("OnHit", &EventSink::OnHit).Method("OnCount", &EventSink::OnCount);
        t.Method("StopAnimation", &EventSink::StopAnimation).Method("PlayOther", &EventSink::PlayOther);
        t.Method("DestroySelf", &EventSink::DestroySelf);
    }

private:
    void Note(const std::string& what) {
        journal->push_back(fmt::format("{}@{}", what, Engine::Current().GetTime().time));
    }
};

// Common ground for the playback tests: a world, the journal, and helpers that build an animated
// object or a one-event clip.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        // Registration under this name is what lets the content test write "type": "EventSink" in
        // its template.
        TypeRegistry::Instance().Add<EventSink>("EventSink");
    }
    void TearDown() override { journal = nullptr; }

    // An object with an event sink and an animation holding `clips` (the first is the default).
    Animation* Animated(const std::string& name, std::vector<std::shared_ptr<AnimationClip>> clips,
                        bool playAutomatically = false) {
        GameObject* object = world.Create(name);
        object->SetActive(false);  // fields first, hooks after, as content loading does
        object->AddComponent<EventSink>();
        auto* animation = object->AddComponent<Animation>();
        // The default clip is taken before the vector is moved from on the next line; swapping the
        // two would read front() of a moved-from vector. The list must not be empty.
        animation->clip = clips.front();
        animation->clips = std::move(clips);
        animation->playAutomatically = playAutomatically;
        // Activation comes last so that a clip played automatically on enabling finds its fields
        // already set.
        object->SetActive(true);
        return animation;
    }
    // Builds a one-second clip with one event. The clip always calls itself "events", which is the
    // name to pass to Play.
    static std::shared_ptr<AnimationClip> EventClip(const std::string& wrap, float eventTime,
                                                    const char* function = "OnHit") {
        return ParseClip(fmt::format(R"({{"name": "events", "length": 1, "wrapMode": "{}",
                                         "events": [{{"time": {}, "function": "{}"}}]}})",
                                     wrap, eventTime, function));
    }
    // Declared before the world, so it is destroyed after it.
    std::vector<std::string> log;
    anim_test::AnimWorld world;
};

// Follows one clip frame by frame: an event on the first instant, one with an integer argument,
// one that names no method, and one on the very end.
TEST_F(AnimationTest, EventsCallNamedMethodsAtTheirTimesAndAOnceClipStopsAtItsEnd) {
    LogCapture capture;
    auto clip = ParseClip(R"({"name": "drop", "length": 1, "curves": [
        {"property": "localPosition.y", "keys": [[0, 2], [1, 0]]}], "events": [
        {"time": 0, "function": "OnHit"}, {"time": 0.5, "function": "OnCount", "int": 7},
        {"time": 0.75, "function": "Missing"}, {"time": 1, "function": "OnHit"}]})");
    Animation* animation = Animated("clod", {clip}, true);
    EXPECT_TRUE(animation->IsPlaying("drop")) << "played automatically when enabled";

    world.Advance(2, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"hit@0.25", "count 7@0.5"})) << "the event at 0 fires on the first frame";
    // Two frames bring the clip to 0.5 s, halfway from 2 down to 0.
    EXPECT_EQ(animation->transform()->localPosition().y, 1.0f);
    world.Advance(1, kFrame);
    // An unknown method is reported in the log and does not end playback, as the event at 1 still
    // fires one frame later.
    EXPECT_TRUE(capture.Contains("Animation event 'Missing'"));
    EXPECT_TRUE(capture.Contains("no component of 'clod' has a method 'Missing'"));
    world.Advance(1, kFrame);
    EXPECT_EQ(log.back(), "hit@1");
    EXPECT_FALSE(animation->isPlaying()) << "a Once clip stops after its end frame";
    EXPECT_EQ(animation->transform()->localPosition().y, 0.0f);
    world.Advance(4, kFrame);
    // Three entries remain: two hits and one count. The missing method left none, and four further
    // frames replayed nothing.
    EXPECT_EQ(log.size(), 3u);
}

// One row: a wrap mode, the event's time in a one-second clip, the frame length and frame count to
// play, and the calls expected over frame times frames seconds.
struct LoopCase {
    const char* wrap;
    float eventTime;
    float frame;
    int frames;
    int expectedCalls;
};

// AnimationTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AnimationLoopTest : public AnimationTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(AnimationLoopTest, EventsFireOncePerPass) {
    const LoopCase& c = GetParam();
    Animation* animation = Animated("looper", {EventClip(c.wrap, c.eventTime)});
    animation->Play("events");
    world.Advance(c.frames, c.frame);
    EXPECT_EQ(static_cast<int>(log.size()), c.expectedCalls) << ::testing::PrintToString(log);
}

// Twelve quarter-second frames play 3 s, and the final instant counts, which is why an event at 0
// is called four times. Two frames of 2.5 s play 5 s and must find 0.5, 1.5, 2.5, 3.5 and 4.5, two
// or three of them inside one frame.
INSTANTIATE_TEST_SUITE_P(
    Animation, AnimationLoopTest,
    ::testing::Values(LoopCase{"Loop", 0.5f, kFrame, 12, 3},          // 0.5, 1.5, 2.5
                      LoopCase{"Loop", 0.0f, kFrame, 12, 4},          // 0, 1, 2, 3
                      LoopCase{"Loop", 1.0f, kFrame, 12, 3},          // 1, 2, 3
                      LoopCase{"Loop", 0.5f, 2.5f, 2, 5},             // long frames cross several passes
                      LoopCase{"PingPong", 0.25f, kFrame, 8, 2},      // 0.25 forwards, 1.75 backwards
                      LoopCase{"PingPong", 1.0f, kFrame, 12, 2},      // the turn at 1 fires once; then 3
                      LoopCase{"ClampForever", 1.0f, kFrame, 12, 1},  // held, not repeated
                      LoopCase{"Once", 1.0f, 4.0f, 3, 1}));           // one long frame still reaches the end

TEST_F(AnimationTest, HandlersMayStopReplaceOrDestroyTheAnimation) {
    // Every clip has a second event at the same time as the first. Its OnHit is the probe: a "hit"
    // in the journal would mean that dispatch went on after the handler had changed the animation.
    auto stopper = ParseClip(R"({"name": "stopper", "length": 1, "events": [
        {"time": 0.25, "function": "StopAnimation"}, {"time": 0.25, "function": "OnHit"}]})");
    auto replacer = ParseClip(R"({"name": "replacer", "length": 1, "events": [
        {"time": 0.25, "function": "PlayOther"}, {"time": 0.25, "function": "OnHit"}]})");
    auto other =
        ParseClip(R"({"name": "other", "length": 1, "events": [{"time": 0, "function": "OnCount", "int": 2}]})");
    auto destroyer = ParseClip(R"({"name": "destroyer", "length": 1, "wrapMode": "Loop", "events": [
        {"time": 0.25, "function": "DestroySelf"}, {"time": 0.25, "function": "OnHit"}]})");
    Animation* stopped = Animated("stopped", {stopper});
    Animation* replaced = Animated("replaced", {replacer, other});
    // Held through a Ref because its object is deleted during the test; a Ref turns false then,
    // while a plain pointer would dangle.
    Ref<Animation> destroyed(Animated("destroyed", {destroyer}));
    for (Animation* a : {stopped, replaced, destroyed.Get()}) a->Play();
    // Taken once everything plays, so the later difference of one comes from the destroyed
    // animation alone; the stopped one stays registered.
    const std::size_t registered = world.Engine().Animations().Count();

    world.Advance(1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"stop@0.25", "play other@0.25", "destroy@0.25"}))
        << "no event of a play that was stopped, replaced or destroyed fires after the handler";
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_TRUE(replaced->IsPlaying("other"));
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(world.Engine().Animations().Count(), registered - 1);
    world.Advance(1, kFrame);
    // The handler started "other" at 0.25, yet its event at time 0 is noted at 0.5.
    EXPECT_EQ(log.back(), "count 2@0.5") << "the new clip plays from the next frame";
}

// Walks one animation through a chain of states, each step relying on the one before: default
// play, switch with a speed, replay, a failed play, disabling, and stopping by name.
TEST_F(AnimationTest, PlayStopAndSpeedsPerClip) {
    LogCapture capture;
    auto a = ParseClip(
        R"({"name": "a", "length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]})");
    auto b = ParseClip(R"({"name": "b", "length": 4, "wrapMode": "Loop"})");
    Animation* animation = Animated("rig", {a, b});
    EXPECT_FALSE(animation->isPlaying()) << "not played automatically when told so";
    EXPECT_EQ(animation->DefaultClip(), a);
    EXPECT_EQ(animation->GetClip("b"), b);

    EXPECT_TRUE(animation->Play());
    world.Advance(1, kFrame);
    EXPECT_EQ(animation->transform()->localPosition().x, 0.25f);

    animation->SetSpeed("b", 2.0f);
    EXPECT_TRUE(animation->Play("b"));
    EXPECT_FALSE(animation->IsPlaying("a")) << "one clip at a time";
    world.Advance(1, kFrame);
    // At speed 2 a frame of 0.25 s moves the clip by 0.5 s.
    EXPECT_EQ(animation->Time(), 0.5f);
    EXPECT_TRUE(animation->Play("b"));
    world.Advance(1, kFrame);
    // Without the restart the time would be 1.0, as clip "b" is 4 s long and would not have
    // wrapped yet.
    EXPECT_EQ(animation->Time(), 0.5f) << "a replay starts from 0 and keeps the clip's speed";
    EXPECT_EQ(animation->GetSpeed("a"), 1.0f);

    EXPECT_FALSE(animation->Play("nope"));
    EXPECT_TRUE(capture.Contains("no clip named 'nope'"));
    // Asking for an unknown name returns false and leaves the current clip running.
    EXPECT_TRUE(animation->IsPlaying("b"));

    animation->SetEnabled(false);
    world.Advance(1, kFrame);
    EXPECT_EQ(animation->Time(), 0.5f) << "a disabled animation does not advance";
    animation->SetEnabled(true);
    animation->Stop("a");
    EXPECT_TRUE(animation->IsPlaying("b")) << "stopping a clip that does not play changes nothing";
    animation->Stop("b");
    EXPECT_FALSE(animation->isPlaying());
}

// Serves clips by name to the document loader.
class ClipShelf : public IAssetProvider {
public:
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    // On a miss the reason goes into error and the result is null; on a hit error is left as it
    // was.
    std::shared_ptr<AnimationClip> GetAnimationClip(const std::string& name, std::string& error) override {
        if (auto it = clips.find(name); it != clips.end()) return it->second;
        error = "no clip '" + name + "'";
        return nullptr;
    }
    // The remaining lookups exist because the interface demands them. The template below names
    // clips alone, so they return null without a reason.
    std::shared_ptr<Texture> GetTexture(const std::string&, std::string&) override { return nullptr; }
    std::shared_ptr<Sprite> GetSprite(const std::string&, std::string&) override { return nullptr; }
    std::shared_ptr<Material> GetMaterial(const std::string&, std::string&) override { return nullptr; }
    std::shared_ptr<Mesh> GetMesh(const std::string&, std::string&) override { return nullptr; }
    std::shared_ptr<AudioClip> GetAudioClip(const std::string&, std::string&) override { return nullptr; }
};

// Loads a template and checks that its clip names were resolved through the shelf to the very same
// clip objects, since shared pointers compare by address.
TEST_F(AnimationTest, ContentNamesTheDefaultClipTheOthersAndAutoplay) {
    ClipShelf shelf;
    // The shelf's key differs from the clip's own name, "events", so the template's names must be
    // looked up by key.
    shelf.clips["wave"] = EventClip("Once", 0.0f);
    shelf.clips["spin"] = EventClip("Loop", 0.5f);
    auto result = InstantiateTemplate(Json::parse(R"({"name": "Rig", "root": {"name": "Rig", "components": [
        {"type": "EventSink"},
        {"type": "Animation", "clip": "wave", "clips": ["wave", "spin"], "playAutomatically": false}]}})"),
                                      "templates/Rig.json", shelf);
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    auto* animation = result.value->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->clip, shelf.clips["wave"]);
    EXPECT_EQ(animation->clips,
              (std::vector<std::shared_ptr<AnimationClip>>{shelf.clips["wave"], shelf.clips["spin"]}));
    EXPECT_FALSE(animation->playAutomatically);
}

}  // namespace
