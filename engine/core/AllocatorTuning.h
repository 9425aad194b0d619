#pragma once
// How the C library's allocator hands memory back. The software rasteriser's threads each get an
// allocation arena of their own by default, and a game's freed pictures and meshes stay spread over
// them: after a few games in one process most of what was freed is still resident. Two arenas keep
// it together, large buffers are mapped on their own, and what a scene leaves behind is given back
// when the scene goes, not during play. No-ops where the allocator is not glibc's (the browser, the
// sanitizers' own).
namespace engine {

// Call once, before any thread starts.
void TuneAllocator();
// Gives the freed memory of every arena back to the system; for moments when a frame may be slow
// anyway (a scene change, the end of a game).
void ReturnFreedMemory();

}  // namespace engine
