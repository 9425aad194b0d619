/*
 * Scans the kernel's status text for two fields and turns kilobytes into megabytes (2048 becomes
 * 2); a field that is not found stays 0.
 */
#include "bench/game/ProcessMemory.h"

#include <fstream>
#include <string>

namespace benchgame {

ProcessMemory ReadProcessMemory() {
    ProcessMemory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0.0;
    while (status >> key) {
        if (key == "RssAnon:" && status >> kilobytes)
            m.anon = kilobytes / 1024.0;
        else if (key == "VmHWM:" && status >> kilobytes)
            m.peak = kilobytes / 1024.0;
        // Skips the rest of the line so the next word read is a key.
        status.ignore(1 << 12, '\n');
    }
    return m;
}

}  // namespace benchgame
