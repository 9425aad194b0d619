#pragma once
// The framework's built-in data: what build this is. Game code hangs its start-up routines on it.
#include <string>

#include "framework/runtime/FrameworkComponent.h"

namespace framework {

class BuiltinDataComponent : public FrameworkComponent {
public:
    std::string gameVersion = KILNVALE_VERSION;
    std::string platform = "desktop";
};

}  // namespace framework
