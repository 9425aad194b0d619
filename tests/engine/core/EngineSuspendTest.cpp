// The engine toward the backends it runs on: a suspended engine stands still and is silent, and an
// engine that goes leaves nothing of itself in them.
#include <gtest/gtest.h>

#include <vector>

#include "backends/null/NullAudio.h"
#include "backends/null/NullRenderer.h"
#include "engine/core/Engine.h"

namespace {

// Notes how many frames had been drawn at each release of unused resources, so that a test can
// check when it happened and not only how often.
class CountingRenderer : public backends::NullRenderer {
public:
    void ReleaseCachedResources() override { ++releases; }
    void ReleaseUnusedResources() override { unusedReleasedAfter.push_back(FramesRendered()); }
    int releases = 0;
    std::vector<int> unusedReleasedAfter;  // frames rendered by then
};

class CountingAudio : public backends::NullAudio {
public:
    void ReleaseCachedResources() override { ++releases; }
    int releases = 0;
};

TEST(EngineSuspendTest, SuspendedTicksPassNoTimeDrawNothingAndPauseTheSound) {
    backends::NullAudio audio;
    backends::NullRenderer renderer;
    // The backends are declared before the engine and so outlive it; the engine keeps pointers to
    // them and still calls them while it is destroyed.
    engine::Engine engine({&renderer, &audio});
    engine.Tick(0.5f);
    engine.Suspend();
    EXPECT_TRUE(audio.Paused());
    engine.Tick(0.5f);
    engine.Tick(0.5f);
    // Of three ticks only the first counted: the clock shows 0.5 and not 1.5. The tick after
    // resuming adds its own half second to reach 1.0, so the suspended time is not made up for.
    EXPECT_FLOAT_EQ(engine.GetTime().time, 0.5f);
    EXPECT_EQ(engine.GetTime().frameCount, 1);
    EXPECT_EQ(renderer.FramesRendered(), 1);
    engine.Redraw();
    EXPECT_EQ(renderer.FramesRendered(), 2) << "a repaint draws without advancing";
    engine.Resume();
    EXPECT_FALSE(audio.Paused());
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(engine.GetTime().time, 1.0f);
}

TEST(EngineSuspendTest, AnEngineThatGoesReleasesWhatTheBackendsKeptOfIt) {
    CountingAudio audio;
    CountingRenderer renderer;
    {
        // The inner scope ends the engine while both backends live on, so their counters can be
        // read after its destructor has run.
        engine::Engine engine({&renderer, &audio});
        engine.Tick(0.1f);
        EXPECT_EQ(renderer.releases, 0);
    }
    EXPECT_EQ(renderer.releases, 1);
    EXPECT_EQ(audio.releases, 1);
}

// Changing scenes shows no frame of the gap: neither the empty world between two scenes nor a new
// scene whose objects have not started yet.
TEST(EngineSuspendTest, ATickThatChangesTheScenesKeepsTheLastPicture) {
    CountingRenderer renderer;
    engine::Engine engine({&renderer, nullptr});
    engine::Scene* first = engine.Scenes().CreateScene("First");
    engine.Tick(0.1f);
    EXPECT_EQ(renderer.FramesRendered(), 1) << "the first picture is drawn whatever the scenes do";
    EXPECT_TRUE(engine.DrewLastTick());
    engine.Tick(0.1f);
    EXPECT_EQ(renderer.FramesRendered(), 2);
    engine.Scenes().UnloadScene(first);
    // This tick finds an empty world and the next a scene that was only just created, so neither
    // draws and the count stays at 2.
    engine.Tick(0.1f);
    engine.Scenes().CreateScene("Second");
    engine.Tick(0.1f);
    EXPECT_EQ(renderer.FramesRendered(), 2);
    EXPECT_FALSE(engine.DrewLastTick());
    engine.Tick(0.1f);
    EXPECT_EQ(renderer.FramesRendered(), 3) << "the new scene is drawn once it has run a frame";
    EXPECT_TRUE(engine.DrewLastTick());
    // The first entry belongs to the first scene's first picture, the second to the new scene's,
    // which was frame 3. The two ticks without a picture released nothing.
    EXPECT_EQ(renderer.unusedReleasedAfter, (std::vector<int>{1, 3}))
        << "what the old scene showed goes once the new one is drawn, and only then";
    // A tick with no change of scenes draws frame 4 and adds no release.
    engine.Tick(0.1f);
    EXPECT_EQ(renderer.unusedReleasedAfter.size(), 2u);

    // The second engine shares the renderer, whose count stands at 4. Told that a picture is
    // already shown, it does not draw on its first tick as the first engine did, so the count
    // stays at 4.
    engine::Engine restarted({&renderer, nullptr, 540, 960, 0.0f, false, /*pictureShown=*/true});
    restarted.Scenes().CreateScene("Menu");
    restarted.Tick(0.1f);
    EXPECT_EQ(renderer.FramesRendered(), 4) << "a restart keeps the last game's picture until it has a scene";
}

}  // namespace
