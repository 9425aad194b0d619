#pragma once
// Authoring only: samples a reference object's left and right outlines into a probe set and saves
// it. Two fans of rays, one from x = -probeDist and one from x = +probeDist, each aimed along the
// opposite origin's vector; the heights of the origins follow the reference object's world x
// (from x0 - probeDist up in steps of probeInterval), which is how the built-in set was made.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/shaping/ProbeData.h"

namespace engine {
class Transform;
}

namespace Kilnvale {

class MeshProbes : public engine::Component {
public:
    float probeDist = 5.0f;
    float probeInterval = 0.005f;
    engine::Ref<engine::Transform> probeObject;  // the reference; only its world x is used
    std::string probeName = "test";              // the saved set's name and file name

    // Samples now and saves; Start does this once when the object comes alive.
    bool Author();
    // Where the last run saved, or empty when it has not saved.
    const std::string& SavedPath() const { return savedPath_; }
    // The set the last run sampled.
    const ProbeData& Authored() const { return authored_; }
    const std::vector<engine::Vec3>& ProbeLeft() const { return probeLeft; }
    const std::vector<engine::Vec3>& ProbeRight() const { return probeRight; }

    template <class B>
    static void Describe(B& t) {
        t.Field("probeDist", &MeshProbes::probeDist).Field("probeInterval", &MeshProbes::probeInterval);
        t.Field("probeObject", &MeshProbes::probeObject).Field("probeName", &MeshProbes::probeName);
    }

protected:
    // After every object of the scene woke, so the reference's collider takes rays.
    void Start() override;

private:
    std::vector<engine::Vec3> probeLeft;
    std::vector<engine::Vec3> probeRight;
    ProbeData authored_;
    std::string savedPath_;
};

}  // namespace Kilnvale
