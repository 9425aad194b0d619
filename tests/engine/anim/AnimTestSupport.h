#pragma once
// Shared pieces of the animation tests: clips from JSON text and a world to play them in.
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "tests/engine/anim/TestTint.h"
#include "tests/support/TestWorld.h"

namespace anim_test {

using AnimWorld = testing_support::TestWorld;

// A clip that must parse; the test fails (and gets an empty clip) when it does not.
inline std::shared_ptr<engine::AnimationClip> ParseClip(const std::string& json) {
    engine::LoadContext ctx;
    ctx.file = "test clip";
    auto clip = engine::AnimationClip::FromJson(engine::Json::parse(json), ctx);
    if (!clip) {
        ADD_FAILURE() << engine::JoinErrors(ctx.errors);
        return std::make_shared<engine::AnimationClip>();
    }
    return clip;
}

}  // namespace anim_test
