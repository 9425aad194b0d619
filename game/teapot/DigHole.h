#pragma once
// The hole step: a touch on a hole target of the body sends the drill there; the hole's decal grows
// while the touch is held; the step's percent is the mean completion of all holes, rounded up.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"

namespace Kilnvale {

class Hole;

class DigHole : public engine::Component {
public:
    engine::Ref<engine::GameObject> digTool;
    engine::Ref<engine::GameObject> effct;
    float digMoveTime = 1.0f;
    float digToolLeaveTime = 1.5f;

    void Init(const std::string& target);
    bool Running() const { return running; }
    const std::vector<Hole*>& Holes() const { return holeList; }
    // The percent sent by the last check.
    int LastPercent() const { return lastPercent_; }

    template <class B>
    static void Describe(B& t) {
        t.Field("digTool", &DigHole::digTool).Field("effct", &DigHole::effct);
        t.Field("digMoveTime", &DigHole::digMoveTime).Field("digToolLeaveTime", &DigHole::digToolLeaveTime);
    }

protected:
    void Update() override;

private:
    void startHole(Hole* hole);
    void stopHole();
    void checkPercent();
    engine::Transform* ToolChild(const char* name) const;

    float operationInterval = 0.25f;
    std::vector<Hole*> holeList;
    Hole* currHole = nullptr;
    engine::Ref<engine::Animation> digHoleAnim;
    bool running = false;
    std::optional<int> soundId;
    float interval = 10.0f;
    engine::Vec3 lastHolePos{0.0f};
    int lastPercent_ = 0;
};

}  // namespace Kilnvale
