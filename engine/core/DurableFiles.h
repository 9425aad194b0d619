#pragma once
// Files that must outlive the program (settings, the analytics record). Where the platform keeps
// them in memory until told to store them (the browser's IndexedDB), it installs a flush here;
// whoever finishes writing such a file calls FlushDurableFiles(). Elsewhere that does nothing.
#include <functional>

namespace engine {

void SetDurableFilesFlush(std::function<void()> flush);
void FlushDurableFiles();

}  // namespace engine
