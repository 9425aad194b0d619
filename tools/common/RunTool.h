#pragma once
// A generator's main: whatever the body throws on bad input (a JSON value of the wrong type, a
// folder that cannot be made) becomes one line naming the tool and exit status 1.
#include <cstdio>
#include <exception>

namespace tools {

template <class Body>
int RunTool(const char* name, Body body) {
    try {
        return body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
}

}  // namespace tools
