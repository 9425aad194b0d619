#pragma once
// The content check's look at the probe files: each must read as a probe set whose name is its
// file name (the store names files after their sets).
#include <vector>

#include "engine/content/ContentLibrary.h"

namespace Kilnvale {

void CheckProbeSets(engine::ContentLibrary& library, std::vector<engine::ContentError>& errors);

// Adds CheckProbeSets to the content check (under the name "probe sets").
void AddProbeSetContentCheck();

}  // namespace Kilnvale
