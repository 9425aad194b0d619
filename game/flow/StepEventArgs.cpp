/*
 * Fills a pooled event and writes all three fields, since a reused one may still hold an old
 * GameOver.
 */
#include "game/flow/StepEventArgs.h"

#include "framework/core/ReferencePool.h"

namespace Kilnvale {

StepEventArgs* StepEventArgs::Create(std::int32_t percent, bool done, bool gameOver) {
    auto* e = framework::ReferencePool::Acquire<StepEventArgs>();
    e->Percent = done ? 100 : percent;
    e->Done = done;
    e->GameOver = gameOver;
    return e;
}

}  // namespace Kilnvale
