#pragma once
#include "app/CommandLine.h"
#include "app/Session.h"

namespace app {

// What RunDesktop returns when the game asked for a fresh start of the program.
inline constexpr int kRestartExitCode = -1;

// Both return the process exit code (or kRestartExitCode).
int RunHeadless(const Options& options, Session& session);
int RunDesktop(const Options& options, Session& session);

}  // namespace app
