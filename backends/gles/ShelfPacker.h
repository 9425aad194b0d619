#pragma once
// Packs rectangles into rows ("shelves") of a square that may grow; placed rectangles never move.
#include <vector>

namespace backends {

class ShelfPacker {
public:
    explicit ShelfPacker(int size) : size_(size) {}
    // False when the rectangle does not fit at the current size.
    bool Insert(int width, int height, int& x, int& y);
    // Makes room; existing shelves stretch to the new width.
    void Grow(int newSize) { size_ = newSize > size_ ? newSize : size_; }
    int Size() const { return size_; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    int size_;
    int top_ = 0;  // first row below the last shelf
    std::vector<Shelf> shelves_;
};

}  // namespace backends
