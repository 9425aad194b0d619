/*
 * Starts GLFW once for the process under a mutex, keeps the text of its latest error, and turns
 * SIGTERM and SIGINT into a flag that GlfwWindow::PollEvents checks. A start that fails leaves
 * gStarted false, so the next call tries again.
 */
#include "backends/glfw/GlfwLibrary.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <signal.h>

#include <csignal>
#include <mutex>

namespace backends {
namespace {

std::mutex gMutex;
bool gStarted = false;
std::string gLastError;
volatile std::sig_atomic_t gTerminate = 0;

// Runs in signal context, where locking or allocating is not allowed, so it does nothing but set a
// sig_atomic_t flag.
void OnTerminate(int) { gTerminate = 1; }

// Only signals left at their default: one the caller ignores (nohup) stays ignored.
void CatchTermination(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction catcher {};
    catcher.sa_handler = OnTerminate;
    sigemptyset(&catcher.sa_mask);
    sigaction(signal, &catcher, nullptr);
}

void OnGlfwError(int code, const char* description) {
    gLastError =
        std::string(description ? description : "unknown error") + " (GLFW error " + std::to_string(code) + ")";
}

}  // namespace

bool GlfwLibrary::Start(std::string& why) {
    std::lock_guard lock(gMutex);
    if (gStarted) return true;
    // Installed before glfwInit, so that a failure inside it already leaves its reason in
    // gLastError.
    glfwSetErrorCallback(OnGlfwError);
    gLastError.clear();
    if (!glfwInit()) {
        why = gLastError.empty() ? "GLFW could not start" : gLastError;
        return false;
    }
    gStarted = true;
    CatchTermination(SIGTERM);
    CatchTermination(SIGINT);
    return true;
}

bool GlfwLibrary::TerminationRequested() { return gTerminate != 0; }

std::string GlfwLibrary::LastError() { return gLastError.empty() ? "unknown GLFW error" : gLastError; }

}  // namespace backends
