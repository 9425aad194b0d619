#pragma once
#include "app/CommandLine.h"

namespace app {

// kilnvale --export-piece ID --format glb|stl|png --out FILE: the process exit code.
int ExportPiece(const Options& options);

}  // namespace app
