#pragma once
// A test world for tweens: frames of a quarter second (exact in binary, so times add up without
// rounding), a few objects, and a journal of what happened when.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/tween/TweenManager.h"
#include "tests/engine/anim/TestTint.h"
#include "tests/support/TestWorld.h"

namespace tween_test {

constexpr float kFrame = 0.25f;

using anim_test::Tint;

class TweenWorld {
public:
    engine::TweenManager& Tweens() { return world.Engine().Tweens(); }
    float Now() { return world.Engine().GetTime().time; }
    void Frames(int n) { world.Advance(n, kFrame); }
    engine::Transform* Object(const std::string& name) { return world.Create(name)->transform(); }
    // Records "what@time" when called.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(fmt::format("{}@{}", what, Now())); };
    }

    testing_support::TestWorld world;
    std::vector<std::string> journal;
};

}  // namespace tween_test
