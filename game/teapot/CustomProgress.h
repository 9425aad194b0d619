#pragma once
// The press timing bar: while running it grows at the speed of the band it is in, and calls its
// callback once when full. Switching it off grades the height reached: low up to midDist above
// the empty height, mid up to highDist, high beyond. Heights are UI units, speeds units a second.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Kilnvale {

class CustomProgress : public engine::Component {
public:
    using ProgressDone = std::function<void()>;

    float lowSpeed = 200.0f;
    float midSpeed = 200.0f;
    float highSpeed = 200.0f;
    float midDist = 330.0f;
    float highDist = 440.0f;
    engine::Ref<engine::RectTransform> transformHit;
    float startHeight = 0.0f;

    void ProgressOn(ProgressDone cb);
    // Stops and returns the grade of the current height (Constant::Result).
    std::int32_t ProgressOff();
    void ProgressReset();

    float Height() const;
    float EndHeight() const { return endHeight; }
    bool Running() const { return running; }

    template <class B>
    static void Describe(B& t) {
        t.Field("lowSpeed", &CustomProgress::lowSpeed)
            .Field("midSpeed", &CustomProgress::midSpeed)
            .Field("highSpeed", &CustomProgress::highSpeed)
            .Field("midDist", &CustomProgress::midDist)
            .Field("highDist", &CustomProgress::highDist)
            .Field("transformHit", &CustomProgress::transformHit)
            .Field("startHeight", &CustomProgress::startHeight);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetHeight(float height);

    float endHeight = 0.0f;
    bool running = false;
    ProgressDone callback;
};

}  // namespace Kilnvale
