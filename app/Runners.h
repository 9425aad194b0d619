#pragma once
#include "app/CommandLine.h"
#include "app/Session.h"

namespace app {

// Each opens its platform, loops GameRun::Frame() and returns the process exit code.
int RunHeadless(const Options& options, Session& session);
int RunDesktop(const Options& options, Session& session);

}  // namespace app
