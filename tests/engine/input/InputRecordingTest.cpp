/*
 * Checks that recorded input can stand in for live input. Play runs a world for 40 frames, fed
 * either by a fixed script or by a recording, while a Witness component writes one line of text
 * for each frame. The first test records the scripted run, takes the recording through a file and
 * expects the replay to give the same lines. The second feeds malformed files to the loader and
 * looks for the reason in its message.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/input/InputRecording.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Writes down what the game saw each frame: the pointer, the button edges and touch phases.
class Witness : public Component {
public:
    // Not owned, and used unchecked in Update, so Play sets it before the first Tick.
    std::vector<std::string>* out = nullptr;

protected:
    void Update() override {
        const Input& in = Engine::Current().GetInput();
        char line[160];
        // Text with fixed decimals makes two runs comparable as plain strings. The three digits
        // are pressed, held and released for button 0; the last number is the touch phase, or -1
        // when there is no touch.
        std::snprintf(line, sizeof line, "%.3f %d%d%d %.1f,%.1f %d", Engine::Current().GetTime().time, in.GetMouseButtonDown(0),
                      in.GetMouseButton(0), in.GetMouseButtonUp(0), in.mousePosition().x, in.mousePosition().y,
                      in.touchCount() ? static_cast<int>(in.GetTouch(0).phase) : -1);
        out->push_back(line);
    }
};

// Either pointer may be null: replay replaces the script as the source of events and frame steps,
// and record collects what was played.
std::vector<std::string> Play(const InputRecording* replay, InputRecording* record) {
    TestWorld world;
    std::vector<std::string> seen;
    world.Create("witness")->AddComponent<Witness>()->out = &seen;
    // Uneven steps, so that a replay matches only if the recording kept the length of each frame;
    // equal steps would hide a lost one.
    const float steps[] = {1 / 60.f, 1 / 30.f, 1 / 50.f};
    for (int frame = 0; frame < 40; ++frame) {
        float dt = steps[frame % 3];
        if (replay) {
            // Indexed without a check, so a recording must hold at least 40 frames; the test
            // asserts that before it replays one.
            const auto& f = replay->Frames()[static_cast<std::size_t>(frame)];
            dt = f.dt;
            // Pushed before Tick, at the point where the script places its events, so that both
            // runs see them in the same frame.
            for (const auto& e : f.events) world.Engine().Feed().Push(e);
        } else if (frame == 3) {
            world.PointerDown(100, 200);
        } else if (frame > 3 && frame < 20) {
            // Frame 4 moves to (130, 196) and frame 19 to (242.5, 181), so the position changes
            // every frame.
            world.PointerMove(100.0f + frame * 7.5f, 200.0f - frame);
        } else if (frame == 20) {
            world.PointerUp(250, 180);
            world.PointerDown(40, 40);  // a press and release in one frame
            world.PointerUp(40, 40);
        }
        world.Engine().Tick(dt);
        // Taken after the Tick, when the input holds the events of the frame just played. Frames
        // without events are added too, to keep their steps.
        if (record) record->Add(dt, world.Engine().GetInput().FrameEvents());
    }
    return seen;
}

TEST(InputRecordingTest, AReplayedRecordingGivesTheGameTheSameFrames) {
    InputRecording recorded;
    const auto original = Play(nullptr, &recorded);
    const auto path = (std::filesystem::temp_directory_path() / "kv-recording-test.jsonl").string();
    std::string error;
    ASSERT_TRUE(recorded.Save(path, error)) << error;
    // A separate object, so what is replayed can come only from the file.
    InputRecording loaded;
    ASSERT_TRUE(InputRecording::Load(path, loaded, error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.Frames().size(), 40u);
    EXPECT_EQ(Play(&loaded, nullptr), original);
}

TEST(InputRecordingTest, ABrokenRecordingSaysWhereAndWhy) {
    const auto path = (std::filesystem::temp_directory_path() / "kv-recording-bad.jsonl").string();
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"dt\": 0.016, \"events\": []}\nnot json\n", ":2: expected"},
        {"{\"dt\": 5, \"events\": []}\n", "frame step out of range"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"tap\"}]}\n", "kind of down, move, up or key"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"x\": 1}]}\n", "needs x and y"},
    };
    for (const auto& c : cases) {
        // Mode "w" empties the file, so all cases can share one path.
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(c.text, f);
        // Closing writes out the buffered text; until then Load could find the file empty.
        std::fclose(f);
        InputRecording out;
        std::string error;
        EXPECT_FALSE(InputRecording::Load(path, out, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::filesystem::remove(path);
}

}  // namespace
