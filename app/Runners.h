#pragma once
#include <memory>

#include "app/CommandLine.h"
#include "app/Session.h"

namespace app {

// Each opens its platform, loops GameRun::Frame() and returns the process exit code.
int RunHeadless(const Options& options, Session& session);
int RunDesktop(const Options& options, Session& session);
// The browser's frames come from the page: this starts the run and returns at once, handing the
// session to it for as long as the page lives.
int RunWeb(const Options& options, std::unique_ptr<Session> session);

}  // namespace app
