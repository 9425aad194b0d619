/*
 * Keeps the restart request as one process-wide flag, logging only the first request until Clear
 * resets it.
 */
#include "game/flow/ApplicationRestart.h"

#include "engine/core/Log.h"

namespace Kilnvale {

namespace {
bool requested = false;
}

void ApplicationRestart::Request() {
    if (!requested) engine::Log::Info("restart game");
    requested = true;
}

bool ApplicationRestart::Requested() { return requested; }

void ApplicationRestart::Clear() { requested = false; }

}  // namespace Kilnvale
