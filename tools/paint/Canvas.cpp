/*
 * Blends paint into a float picture, spreads edge colour into its transparent pixels and turns the
 * result into 8-bit RGBA for a PNG. Fill, Each and Glow all paint through Blend, so later shapes
 * lie over earlier ones. BleedEdges changes the colour of zero-alpha pixels but not their alpha,
 * so it has to run after the last shape and before Save.
 */
#include "tools/paint/Canvas.h"

#include <fstream>
#include <iterator>

#include "engine/assets/ImageCodec.h"

namespace paint {

namespace {
// True when `path` is a picture of exactly these pixels (a file that cannot be read is not).
bool FileHasPixels(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto old = engine::DecodeImage(path, bytes, error);
    return old && old->Width() == width && old->Height() == height && old->Pixels() == rgba;
}
}  // namespace

// Sizes are clamped before they are multiplied, or a negative one would turn into a huge pixel
// count. pixels_ reads width_ and height_, so it must stay declared after them.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kClear) {}

void Canvas::Blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = c.a * std::clamp(coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    Rgba& d = At(x, y);
    // Half-covered white over opaque black gives sa 0.5, keep 0.5, oa 1 and grey 0.5. Over a clear
    // pixel keep is 0, so the paint keeps its full colour at alpha 0.5.
    const float keep = d.a * (1.0f - sa);
    const float oa = sa + keep;
    d.r = (c.r * sa + d.r * keep) / oa;
    d.g = (c.g * sa + d.g * keep) / oa;
    d.b = (c.b * sa + d.b * keep) / oa;
    d.a = oa;
}

void Canvas::BleedEdges() {
    for (int pass = 0; pass < 4; ++pass)
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                Rgba& p = At(x, y);
                if (p.a > 0.0f) continue;
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width_ || ny[k] >= height_) continue;
                    const Rgba& q = At(nx[k], ny[k]);
                    // Non-black colour under zero alpha marks a pixel filled earlier, which lets
                    // the next pass reach one pixel further out.
                    if (q.a > 0.0f || (q.r + q.g + q.b) > 0.0f) {
                        p.r = q.r;
                        p.g = q.g;
                        p.b = q.b;
                        break;
                    }
                }
            }
}

std::vector<std::uint8_t> Canvas::Bytes() const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    const auto byte = [](float v) {
        // Blending does not limit channels, so they are clamped here; 0.5 becomes 127.5 and rounds
        // to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& p = pixels_[i];
        rgba[i * 4 + 0] = byte(p.r);
        rgba[i * 4 + 1] = byte(p.g);
        rgba[i * 4 + 2] = byte(p.b);
        rgba[i * 4 + 3] = byte(p.a);
    }
    return rgba;
}

bool Canvas::Save(const std::string& path, std::string& error) const {
    const std::vector<std::uint8_t> rgba = Bytes();
    // Painting again leaves a picture whose pixels have not changed as it is: another encoder's
    // bytes for the same pixels are no change worth a commit.
    if (FileHasPixels(path, width_, height_, rgba)) return true;
    return engine::EncodePng(path, width_, height_, rgba, error);
}

}  // namespace paint
