#include "backends/glfw/GlfwLibrary.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <mutex>

namespace backends {
namespace {

std::mutex gMutex;
bool gStarted = false;
std::string gLastError;

void OnGlfwError(int code, const char* description) {
    gLastError = std::string(description ? description : "unknown error") + " (GLFW error " + std::to_string(code) + ")";
}

}  // namespace

bool GlfwLibrary::Start(std::string& why) {
    std::lock_guard lock(gMutex);
    if (gStarted) return true;
    glfwSetErrorCallback(OnGlfwError);
    gLastError.clear();
    if (!glfwInit()) {
        why = gLastError.empty() ? "GLFW could not start" : gLastError;
        return false;
    }
    gStarted = true;
    return true;
}

std::string GlfwLibrary::LastError() { return gLastError.empty() ? "unknown GLFW error" : gLastError; }

}  // namespace backends
