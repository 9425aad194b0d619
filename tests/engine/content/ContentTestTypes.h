/*
 * Gives the content tests two component types and the path to their fixture folders. One type
 * holds references in the forms a document can fill, the other copies its fields when it wakes, so
 * a test can tell what was set by then. Fixture documents refer to the types by name, so
 * RegisterContentTestTypes has to run before such a document is loaded.
 */
#pragma once
// Components and folders the content tests share.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
// Test output shows errors as their text.
inline void PrintTo(const ContentError& error, std::ostream* out) { *out << error.ToString(); }
}  // namespace engine

namespace content_test {

// Holds references of every kind the loader resolves.
class TestLink : public engine::Component {
public:
    float speed = 0.0f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::optional<engine::Ref<engine::GameObject>> maybeTarget;

    // A template, so that the one list of fields serves whatever builder is passed in. The names
    // are the keys used in documents and in error texts such as 'TestLink.target'.
    template <class B>
    static void Describe(B& t) {
        t.Field("speed", &TestLink::speed).Field("target", &TestLink::target);
        t.Field("camera", &TestLink::camera).Field("targets", &TestLink::targets);
        t.Field("maybeTarget", &TestLink::maybeTarget);
    }
};

// Remembers what its fields held when it woke.
class TestAwakeRecorder : public engine::Component {
public:
    float speed = 0.0f;
    engine::Ref<engine::GameObject> target;

    int awakeCount = 0;
    int enableCount = 0;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default speed of
    // 0.
    float speedAtAwake = -1.0f;
    engine::GameObject* targetAtAwake = nullptr;

    template <class B>
    static void Describe(B& t) {
        t.Field("speed", &TestAwakeRecorder::speed).Field("target", &TestAwakeRecorder::target);
    }

protected:
    // Copies the values at this moment; a field filled in later would show here as 0 or null.
    void Awake() override {
        ++awakeCount;
        speedAtAwake = speed;
        targetAtAwake = target.Get();
    }
    void OnEnable() override { ++enableCount; }
};

// Runs before each test of several fixtures, so the same names are added to the one shared
// registry again and again within a process.
inline void RegisterContentTestTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Add<TestLink>("TestLink");
    registry.Add<TestAwakeRecorder>("TestAwakeRecorder");
}

// Built from the source folder fixed at compile time, so it does not depend on the directory the
// tests are run from.
inline std::string FixtureRoot(const std::string& which) {
    return std::string(KILNVALE_SOURCE_DIR) + "/tests/engine/content/fixtures/" + which;
}

}  // namespace content_test
