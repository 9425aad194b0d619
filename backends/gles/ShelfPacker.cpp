#include "backends/gles/ShelfPacker.h"

namespace backends {

bool ShelfPacker::Insert(int width, int height, int& x, int& y) {
    if (width <= 0 || height <= 0 || width > size_ || height > size_) return false;
    // The lowest shelf tall enough that wastes at most a third of its height.
    Shelf* best = nullptr;
    for (auto& shelf : shelves_) {
        if (shelf.height < height || shelf.used + width > size_ || height * 3 < shelf.height * 2) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        if (top_ + height > size_) return false;
        shelves_.push_back({top_, height, 0});
        top_ += height;
        best = &shelves_.back();
    }
    x = best->used;
    y = best->y;
    best->used += width;
    return true;
}

}  // namespace backends
