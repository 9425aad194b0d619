#pragma once
// How the C library's allocator hands memory back. The software rasteriser's threads each get an
// allocation arena of their own by default, and a game's freed pictures and meshes stay spread over
// them: after a few games in one process most of what was freed is still resident. Fewer arenas and
// a lower trim threshold give it back. Call once, before any thread starts; a no-op where the
// allocator is not glibc's (the browser, the sanitizers' own).
namespace engine {

void TuneAllocator();

}  // namespace engine
