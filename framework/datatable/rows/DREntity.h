#pragma once
// An entity template.
#include "framework/datatable/AssetRow.h"

namespace framework {

struct DREntity : AssetRow {};

}  // namespace framework
