#pragma once
// This process's memory as the kernel counts it (/proc/self/status), in megabytes.
namespace benchgame {

struct ProcessMemory {
    double anon = 0.0;  // RssAnon: heap, anonymous maps, a software rasteriser's buffers and code
    double peak = 0.0;  // VmHWM: the resident peak, files mapped in included
};

ProcessMemory ReadProcessMemory();

}  // namespace benchgame
