#pragma once
// A music loop.
#include "framework/datatable/AssetRow.h"

namespace framework {

struct DRMusic : AssetRow {};

}  // namespace framework
