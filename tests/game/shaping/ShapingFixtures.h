#pragma once
// Shared pieces of the shaping tests: the framework's event and sound components as the game
// reaches them, a main camera, and the wheel step rig sized by WheelLayout.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace Kilnvale {
class Pottery;
class ProbesMatcher;
}  // namespace Kilnvale

namespace framework {
class EventComponent;
class SoundComponent;
}  // namespace framework

namespace shaping_test {

// The event and sound components wired into GameEntry, with the step events' percents recorded.
// `soundIds` lists the only sound ids the sound table knows (others play nothing).
class FrameworkStubs {
public:
    FrameworkStubs(testing_support::TestWorld& world, const std::vector<int>& soundIds);
    ~FrameworkStubs();
    FrameworkStubs(const FrameworkStubs&) = delete;
    FrameworkStubs& operator=(const FrameworkStubs&) = delete;

    // Delivers the queued events; returns the percents received, in order, since the last call.
    std::vector<int> TakePercents();
    framework::SoundComponent& Sound() { return *sound_; }

private:
    framework::EventComponent* events_ = nullptr;
    framework::SoundComponent* sound_ = nullptr;
    std::vector<int> percents_;
};

// Forces the step manager's operation flag for one test.
class OperableScope {
public:
    explicit OperableScope(bool operable = true);
    ~OperableScope();
    OperableScope(const OperableScope&) = delete;
    OperableScope& operator=(const OperableScope&) = delete;
};

// A main camera at `position` looking along +z.
engine::Camera* AddMainCamera(testing_support::TestWorld& world, const engine::Vec3& position);

// Wheel "zhuanpan" at the layout's axis, "GameObject" under it and the vessel "Pottery" with its
// mesh holder, renderer, collider and scorer, sized by WheelLayout and built; a camera in front.
struct WheelRig {
    explicit WheelRig(testing_support::TestWorld& world);
    engine::GameObject* wheel = nullptr;
    engine::GameObject* holder = nullptr;  // the vessel's parent, which the vessel turns
    Kilnvale::Pottery* pottery = nullptr;
    Kilnvale::ProbesMatcher* matcher = nullptr;
    engine::Camera* camera = nullptr;
    // Screen position of a point on the front of the vessel's outer wall, `side` of the axis.
    engine::Vec2 ScreenPointOnWall(float side, float worldY) const;
};

}  // namespace shaping_test
