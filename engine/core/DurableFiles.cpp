/*
 * Keeps one replaceable callback, created on first use, and runs it on request if one is set.
 */
#include "engine/core/DurableFiles.h"

#include <utility>

namespace engine {
namespace {
std::function<void()>& Flush() {
    static std::function<void()> flush;
    return flush;
}
}  // namespace

void SetDurableFilesFlush(std::function<void()> flush) { Flush() = std::move(flush); }

void FlushDurableFiles() {
    if (Flush()) Flush()();
}

}  // namespace engine
