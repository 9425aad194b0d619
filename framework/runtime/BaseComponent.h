#pragma once
// Game speed, build information, and shutting the application down.
#include <string>

#include "framework/runtime/FrameworkComponent.h"

namespace framework {

enum class ShutdownType { None, Restart, Quit };

class BaseComponent : public FrameworkComponent {
public:
    float GameSpeed() const;
    void SetGameSpeed(float speed);
    void ResetNormalGameSpeed() { SetGameSpeed(1.0f); }

    std::string buildVersion = KILNVALE_VERSION;

    // Asks the application to end (or restart); the main loop acts on it after the frame.
    static void Shutdown(ShutdownType type);
    static ShutdownType RequestedShutdown();
    static void ClearShutdownRequest();
};

}  // namespace framework
