#pragma once
// SIGTERM and SIGINT end a run the way closing the window does: the loop stops at the next frame
// and what the run owes (the recording, the summary line, the settings) is still written.
namespace app {

void CatchStopSignals();
bool StopSignalled();

}  // namespace app
