#pragma once
// A step's progress report to the step manager: the new percent, or done, or game over.
#include <cstdint>

#include "framework/event/EventIdOf.h"
#include "framework/event/GameEventArgs.h"

namespace Kilnvale {

class StepEventArgs : public framework::GameEventArgs {
public:
    static int EventId() { return framework::EventIdOf<StepEventArgs>(); }
    int Id() const override { return EventId(); }

    std::int32_t Percent = 0;
    bool Done = false;
    bool GameOver = false;

    static StepEventArgs* Create(std::int32_t percent, bool done) { return Create(percent, done, false); }
    // Done forces the percent to 100.
    static StepEventArgs* Create(std::int32_t percent, bool done, bool gameOver);

    // The pool takes it back: percent and done reset, game over left as it was.
    void Clear() override {
        Percent = 0;
        Done = false;
    }
};

}  // namespace Kilnvale
