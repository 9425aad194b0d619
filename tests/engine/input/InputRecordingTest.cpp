/*
 * Plays a scripted pointer session through a test world while recording it, then saves and reloads
 * the recording and expects the replay to show a component the same line of text in each of 40
 * frames. Play serves both directions: without a replay it makes up the steps and events, with one
 * it takes both from the recording. The other tests hand the loader malformed text and paths that
 * are not regular files, and expect a refusal whose message names the cause.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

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
    // Must be set before the first Tick, because Update writes through it unchecked.
    std::vector<std::string>* out = nullptr;

protected:
    void Update() override {
        const Input& in = Engine::Current().GetInput();
        char line[160];
        // Comparing text means that time counts to a millisecond and positions to a tenth. The
        // final -1 stands for no touch, so GetTouch(0) is read only when there is one.
        std::snprintf(line, sizeof line, "%.3f %d%d%d %.1f,%.1f %d", Engine::Current().GetTime().time,
                      in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0), in.mousePosition().x,
                      in.mousePosition().y, in.touchCount() ? static_cast<int>(in.GetTouch(0).phase) : -1);
        out->push_back(line);
    }
};

// A replay must hold at least 40 frames, since the loop indexes it without a check; the caller
// asserts the count first.
std::vector<std::string> Play(const InputRecording* replay, InputRecording* record) {
    TestWorld world;
    std::vector<std::string> seen;
    world.Create("witness")->AddComponent<Witness>()->out = &seen;
    // Uneven steps make the time in each line depend on the recorded dt, so a replay that ran at a
    // fixed step would not match.
    const float steps[] = {1 / 60.f, 1 / 30.f, 1 / 50.f};
    for (int frame = 0; frame < 40; ++frame) {
        float dt = steps[frame % 3];
        if (replay) {
            const auto& f = replay->Frames()[static_cast<std::size_t>(frame)];
            dt = f.dt;
            for (const auto& e : f.events) world.Engine().Feed().Push(e);
        } else if (frame == 3) {
            world.PointerDown(100, 200);
        } else if (frame > 3 && frame < 20) {
            // Frame 4 moves to (130, 196) and frame 19 to (242.5, 181).
            world.PointerMove(100.0f + frame * 7.5f, 200.0f - frame);
        } else if (frame == 20) {
            world.PointerUp(250, 180);
            world.PointerDown(40, 40);  // a press and release in one frame
            world.PointerUp(40, 40);
        }
        // Events are pushed before the Tick that should deliver them, and the recording reads them
        // back after it, paired with the dt of that same frame.
        world.Engine().Tick(dt);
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
    InputRecording loaded;
    ASSERT_TRUE(InputRecording::Load(path, loaded, error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.Frames().size(), 40u);
    // Replays the loaded copy, not the one in memory, so the steps and events have to survive the
    // file.
    EXPECT_EQ(Play(&loaded, nullptr), original);
}

TEST(InputRecordingTest, ABrokenRecordingSaysWhereAndWhy) {
    const auto path = (std::filesystem::temp_directory_path() / "kv-recording-bad.jsonl").string();
    using namespace std::string_view_literals;
    const struct {
        // A view carries its length, so the case with the sv suffix keeps its NUL byte and the
        // newline after it.
        std::string_view text;
        // A fragment the error must contain. Where it starts with a number between colons, that is
        // the line at fault, counted from 1.
        const char* says;
    } cases[] = {
        {"{\"dt\": 0.016, \"events\": []}\nnot json\n", ":2: expected"},
        {"{\"dt\": 5, \"events\": []}\n", ":1: the frame step"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"tap\"}]}\n", "kind of down, move, up or key"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"x\": 1}]}\n", "needs x and y"},
        // Wrong types where numbers and booleans belong: each once threw out of the loader.
        {"{\"dt\": \"fast\", \"events\": []}\n", ":1: the frame step"},
        {"{\"dt\": null, \"events\": []}\n", ":1: the frame step"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"x\": null, \"y\": 2}]}\n", "needs x and y"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"x\": 1, \"y\": [2]}]}\n", "needs x and y"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"x\": 1e39, \"y\": 2}]}\n", "needs x and y"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"id\": \"0\", \"x\": 1, \"y\": 2}]}\n", "pointer id"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"id\": true, \"x\": 1, \"y\": 2}]}\n", "pointer id"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"id\": -1, \"x\": 1, \"y\": 2}]}\n", "pointer id"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"down\", \"id\": 1e12, \"x\": 1, \"y\": 2}]}\n", "pointer id"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"key\", \"key\": \"a\", \"pressed\": true}]}\n", "key code"},
        {"{\"dt\": 0.016, \"events\": [{\"kind\": \"key\", \"key\": 32, \"pressed\": 1}]}\n", "\"pressed\""},
        {"{\"dt\": 0.016, \"events\": []}\n{\"dt\": 0.016, \"events\": []}\0\n"sv, ":2: a NUL byte"},
        {"{\"dt\": 0.016, \"events\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
         "]]]]"
         "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
         "]]]"
         "]]]]]]]}\n",
         "levels deep"},
    };
    for (const auto& c : cases) {
        // Binary mode writes the bytes exactly as given, the NUL included.
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(c.text.data(), 1, c.text.size(), f);
        std::fclose(f);
        InputRecording out;
        // Fresh for each case, so a message left from the one before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(InputRecording::Load(path, out, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::filesystem::remove(path);
}

// A folder once read as an empty recording and a FIFO or device as an endless one.
TEST(InputRecordingTest, OnlyARegularFileIsARecording) {
    const auto folder = std::filesystem::temp_directory_path() / "kv-recording-special";
    // Clears what an interrupted run may have left, as mkfifo fails on a name that already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "a-folder");
    ASSERT_EQ(mkfifo((folder / "a-fifo").c_str(), 0600), 0);
    for (const char* name : {"a-folder", "a-fifo"}) {
        InputRecording out;
        std::string error;
        // Nothing ever writes to the FIFO, so a loader that opened it for ordinary blocking reads
        // before checking its type would hang here instead of failing.
        EXPECT_FALSE(InputRecording::Load((folder / name).string(), out, error)) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
