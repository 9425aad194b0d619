// Draws the textures of the part-choice and seal forms into content/textures/comp/ and
// content/textures/seal/: the option card and its highlight, the row panel, the seal marks (icons
// and decals), the press button, its glow, the bar frame, the tip pill, the result banners and
// their words. The part icons themselves come with the teapot templates.
//
// Shapes are signed distance fields with soft edges, lit from the upper left like the other UI
// textures; words and seal characters come from the game's CJK font. Run from the repository:
//   build/<dir>/tools/make_step_textures [repository root [font]]
// This tool has its own copy of the font rasteriser; it never links the desktop backend's.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.h"
#include "engine/text/Utf8.h"

namespace {

// ------------------------------------------------------------------------------------------------
// Colours: straight alpha, 0..1.

struct Col {
    float r = 0, g = 0, b = 0, a = 0;
};

Col Hex(const char* s, float a = 1.0f) {
    unsigned v = 0;
    std::sscanf(s + (s[0] == '#' ? 1 : 0), "%x", &v);
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, a};
}

Col Mix(const Col& x, const Col& y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Col Scaled(const Col& c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
Col WithAlpha(const Col& c, float a) { return {c.r, c.g, c.b, a}; }

const Col kPaper = Hex("#FBF4EA");
const Col kPaperDeep = Hex("#F2E4D2");
const Col kCard = Hex("#FFFDF8");
const Col kBorder = Hex("#E0C7AC");
const Col kClay = Hex("#C8734A");
const Col kClayLight = Hex("#DE9466");
const Col kClayDark = Hex("#9E5434");
const Col kBrown = Hex("#7A4A32");
const Col kWood = Hex("#B97A52");
const Col kGold = Hex("#E8B04A");
const Col kGoldLight = Hex("#F4CF7A");
const Col kSealRed = Hex("#B8362B");
const Col kSealRedDark = Hex("#8E2620");
const Col kImprint = Hex("#7E2A1E");
const Col kCream = Hex("#FFF8EE");

// ------------------------------------------------------------------------------------------------
// Signed distances in pixels (negative inside), image coordinates with y down.

using Sdf = std::function<float(float, float)>;
using Paint = std::function<Col(float, float)>;

float Len(float x, float y) { return std::sqrt(x * x + y * y); }

Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return Len(x - cx, y - cy) - r; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return (Len((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry); };
}

Sdf RBox(float cx, float cy, float hw, float hh, float r) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
        return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float dd = dx * dx + dy * dy;
    const float t = dd > 0 ? std::clamp((px * dx + py * dy) / dd, 0.0f, 1.0f) : 0.0f;
    return Len(px - dx * t, py - dy * t);
}

Sdf Ring(float cx, float cy, float r, float thickness) {
    return [=](float x, float y) { return std::fabs(Len(x - cx, y - cy) - r) - thickness * 0.5f; };
}

Sdf Polygon(std::vector<std::pair<float, float>> pts) {
    return [pts](float x, float y) {
        float d = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            d = std::min(d, SegmentDistance(x, y, xj, yj, xi, yi));
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf Union(std::vector<Sdf> fs) {
    return [fs](float x, float y) {
        float d = 1e9f;
        for (const auto& f : fs) d = std::min(d, f(x, y));
        return d;
    };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Grow(Sdf f, float by) {
    return [f, by](float x, float y) { return f(x, y) - by; };
}
Sdf Moved(Sdf f, float dx, float dy) {
    return [f, dx, dy](float x, float y) { return f(x - dx, y - dy); };
}
// Everything above (y less than) a line.
Sdf Above(float lineY) {
    return [lineY](float, float y) { return y - lineY; };
}
// Cheap value noise, for the chipped edges of stone seals.
float Hash(int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}
float Noise(float x, float y) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * sx;
    const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}
Sdf Chipped(Sdf f, float amount) {
    return [f, amount](float x, float y) { return f(x, y) + amount * (Noise(x * 0.09f, y * 0.09f) - 0.5f) * 2.0f; };
}

// ------------------------------------------------------------------------------------------------
// Paints.

Paint Solid(Col c) {
    return [c](float, float) { return c; };
}
Paint VGrad(Col top, Col bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}
// ------------------------------------------------------------------------------------------------
// A small raster, premultiplied internally.

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h)) {}
    int W() const { return w_; }
    int H() const { return h_; }

    void Fill(const Sdf& f, const Paint& paint, float soft = 1.0f) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const float fx = x + 0.5f, fy = y + 0.5f;
                const float cover = std::clamp(0.5f - f(fx, fy) / soft, 0.0f, 1.0f);
                if (cover > 0) Blend(x, y, paint(fx, fy), cover);
            }
    }
    void Shadow(const Sdf& f, float radius, float alpha, float dy = 0.0f) {
        const Col dark = WithAlpha(Hex("#4A2C1C"), 1.0f);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const float d = f(x + 0.5f, y + 0.5f - dy);
                if (d >= radius) continue;
                const float t = std::clamp(1.0f - (d + radius * 0.25f) / (radius * 1.25f), 0.0f, 1.0f);
                Blend(x, y, dark, alpha * t * t);
            }
    }
    // Blends a colour onto every pixel (its alpha is the coverage).
    void Each(const Paint& paint) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) Blend(x, y, paint(x + 0.5f, y + 0.5f), 1.0f);
    }
    // A stroke along the inside of a shape's edge.
    void Edge(const Sdf& f, float width, const Paint& paint) { Fill(Intersect(f, [f, width](float x, float y) { return -(f(x, y) + width); }), paint); }

    bool Save(const std::filesystem::path& path) const {
        std::vector<std::uint8_t> rgba(px_.size() * 4);
        for (std::size_t i = 0; i < px_.size(); ++i) {
            const Col& p = px_[i];
            const float a = p.a;
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            rgba[i * 4 + 0] = byte(a > 0 ? p.r / a : 0);
            rgba[i * 4 + 1] = byte(a > 0 ? p.g / a : 0);
            rgba[i * 4 + 2] = byte(a > 0 ? p.b / a : 0);
            rgba[i * 4 + 3] = byte(a);
        }
        std::string error;
        if (!engine::EncodePng(path.string(), w_, h_, rgba, error)) {
            std::fprintf(stderr, "%s: %s\n", path.string().c_str(), error.c_str());
            return false;
        }
        return true;
    }

private:
    void Blend(int x, int y, const Col& c, float cover) {
        Col& d = px_[static_cast<std::size_t>(y * w_ + x)];
        const float a = c.a * cover;
        d.r = c.r * a + d.r * (1 - a);
        d.g = c.g * a + d.g * (1 - a);
        d.b = c.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
    }

    int w_, h_;
    std::vector<Col> px_;
};

// ------------------------------------------------------------------------------------------------
// Glyphs as distance fields.

class Font {
public:
    bool Load(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), {});
        if (data_.empty()) return false;
        const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
        return offset >= 0 && stbtt_InitFont(&info_, data_.data(), offset) != 0;
    }
    const stbtt_fontinfo& Info() const { return info_; }

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
};

// Distances to glyph outlines placed on a canvas-sized grid.
class GlyphField {
public:
    static constexpr int kPad = 14;
    GlyphField(const Font& font, int w, int h) : font_(font), w_(w), h_(h), d_(static_cast<std::size_t>(w * h), kPad) {}

    // A glyph with its ink box centred on (cx, cy), `px` pixels for the em.
    void Centered(int codepoint, float px, float cx, float cy) {
        const float scale = stbtt_ScaleForPixelHeight(&font_.Info(), px);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(&font_.Info(), codepoint, scale, scale, &x0, &y0, &x1, &y1);
        Stamp(codepoint, scale, cx - (x0 + x1) * 0.5f, cy - (y0 + y1) * 0.5f);
    }
    // A line of text centred on cx, its ink centred on cy; `tracking` adds space between glyphs.
    void Line(const std::string& text, float px, float cx, float cy, float tracking = 0.0f) {
        const std::u32string cps = engine::DecodeUtf8(text);
        const float scale = stbtt_ScaleForPixelHeight(&font_.Info(), px);
        float width = 0, top = 1e9f, bottom = -1e9f;
        for (std::size_t i = 0; i < cps.size(); ++i) {
            int advance, lsb, x0, y0, x1, y1;
            stbtt_GetCodepointHMetrics(&font_.Info(), cps[i], &advance, &lsb);
            stbtt_GetCodepointBitmapBox(&font_.Info(), cps[i], scale, scale, &x0, &y0, &x1, &y1);
            top = std::min(top, static_cast<float>(y0));
            bottom = std::max(bottom, static_cast<float>(y1));
            width += advance * scale + (i + 1 < cps.size() ? tracking : 0.0f);
        }
        float pen = cx - width * 0.5f;
        const float baseline = cy - (top + bottom) * 0.5f;
        for (const char32_t c : cps) {
            const int cp = static_cast<int>(c);
            int advance, lsb;
            stbtt_GetCodepointHMetrics(&font_.Info(), cp, &advance, &lsb);
            Stamp(cp, scale, pen, baseline);
            pen += advance * scale + tracking;
        }
    }
    Sdf Field() const {
        return [this](float x, float y) {
            const float fx = std::clamp(x - 0.5f, 0.0f, w_ - 1.001f), fy = std::clamp(y - 0.5f, 0.0f, h_ - 1.001f);
            const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            const float tx = fx - ix, ty = fy - iy;
            const auto at = [this](int i, int j) { return d_[static_cast<std::size_t>(std::min(j, h_ - 1) * w_ + std::min(i, w_ - 1))]; };
            const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
            const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
            return top + (bottom - top) * ty;
        };
    }

private:
    void Stamp(int codepoint, float scale, float originX, float baselineY) {
        const float distScale = 128.0f / kPad;
        int w, h, xoff, yoff;
        unsigned char* sdf = stbtt_GetCodepointSDF(&font_.Info(), scale, codepoint, kPad, 128, distScale, &w, &h, &xoff, &yoff);
        if (!sdf) return;
        const int left = static_cast<int>(std::lround(originX)) + xoff, topRow = static_cast<int>(std::lround(baselineY)) + yoff;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const int x = left + i, y = topRow + j;
                if (x < 0 || y < 0 || x >= w_ || y >= h_) continue;
                const float d = (128.0f - sdf[j * w + i]) / distScale;
                float& cell = d_[static_cast<std::size_t>(y * w_ + x)];
                cell = std::min(cell, d);
            }
        stbtt_FreeSDF(sdf, nullptr);
    }

    const Font& font_;
    int w_, h_;
    std::vector<float> d_;
};

// ------------------------------------------------------------------------------------------------
// Cards and panels.

void OptionCard(const std::filesystem::path& dir) {
    Canvas c(240, 240);
    Sdf card = RBox(120, 118, 108, 108, 34);
    c.Shadow(card, 10.0f, 0.22f, 4.0f);
    c.Fill(card, VGrad(kCard, kPaper, 10, 230));
    c.Edge(card, 4.0f, Solid(kBorder));
    c.Save(dir / "option_card.png");
}

void OptionGlow(const std::filesystem::path& dir) {
    Canvas c(300, 300);
    Sdf frame = RBox(150, 148, 124, 124, 44);
    for (int i = 6; i >= 1; --i) c.Fill(Grow(frame, static_cast<float>(i) * 2.5f), Solid(WithAlpha(kGoldLight, 0.07f)), 3.0f);
    c.Fill(Subtract(frame, Grow(frame, -9.0f)), VGrad(kGoldLight, kGold, 20, 280));
    c.Save(dir / "option_glow.png");
}

void RowPanel(const std::filesystem::path& dir) {
    Canvas c(1040, 560);
    Sdf panel = RBox(520, 284, 504, 264, 48);
    c.Shadow(panel, 18.0f, 0.2f, 6.0f);
    c.Fill(panel, VGrad(kPaper, kPaperDeep, 20, 550));
    c.Fill(Intersect(panel, Above(128)), Solid(WithAlpha(kPaperDeep, 0.9f)));
    c.Fill(RBox(520, 128, 440, 2, 1), Solid(kBorder));
    c.Edge(panel, 4.0f, Solid(kBorder));
    c.Save(dir / "row_panel.png");
}

void TipPill(const std::filesystem::path& dir) {
    Canvas c(640, 120);
    Sdf pill = RBox(320, 58, 304, 46, 46);
    c.Shadow(pill, 10.0f, 0.2f, 4.0f);
    c.Fill(pill, VGrad(kCard, kPaper, 10, 110));
    c.Edge(pill, 4.0f, Solid(kClayLight));
    c.Save(dir / "tip_pill.png");
}

// ------------------------------------------------------------------------------------------------
// Seal marks: the same design as an option icon (seal red) and as the decal pressed into the
// clay (a darker imprint).

Sdf SealMark(const Font& font, int design, int size, std::unique_ptr<GlyphField>& glyphs) {
    const float s = size / 220.0f, cx = size * 0.5f, cy = size * 0.5f;
    glyphs = std::make_unique<GlyphField>(font, size, size);
    switch (design) {
        case 0: {  // square, white character cut into red
            glyphs->Centered(static_cast<int>(U'陶'), 150 * s, cx, cy);
            return Subtract(Chipped(RBox(cx, cy, 80 * s, 80 * s, 10 * s), 2.2f * s), Grow(glyphs->Field(), 1.5f * s));
        }
        case 1: {  // round, red character inside a red ring
            glyphs->Centered(static_cast<int>(U'壶'), 128 * s, cx, cy + 2 * s);
            return Union({Chipped(Ring(cx, cy, 84 * s, 13 * s), 1.6f * s), Grow(glyphs->Field(), 1.0f * s)});
        }
        default: {  // upright, two characters cut into red
            glyphs->Centered(static_cast<int>(U'匠'), 84 * s, cx, cy - 42 * s);
            glyphs->Centered(static_cast<int>(U'心'), 84 * s, cx, cy + 44 * s);
            return Subtract(Chipped(RBox(cx, cy, 58 * s, 92 * s, 9 * s), 2.0f * s), Grow(glyphs->Field(), 1.2f * s));
        }
    }
}

void SealIcon(const std::filesystem::path& dir, const Font& font, int design) {
    std::unique_ptr<GlyphField> glyphs;
    Sdf mark = SealMark(font, design, 220, glyphs);
    Canvas c(220, 220);
    c.Fill(mark, VGrad(kSealRed, kSealRedDark, 20, 200));
    c.Save(dir / ("seal_icon_" + std::to_string(design) + ".png"));
}

void SealDecal(const std::filesystem::path& dir, const Font& font, int design) {
    std::unique_ptr<GlyphField> glyphs;
    Sdf mark = SealMark(font, design, 256, glyphs);
    Canvas c(256, 256);
    c.Fill(mark, Solid(WithAlpha(kImprint, 0.9f)));
    c.Save(dir / ("seal_decal_" + std::to_string(design) + ".png"));
}

// ------------------------------------------------------------------------------------------------
// The press button, its glow and the bar frame.

void PressButton(const std::filesystem::path& dir, const Font& font, bool pressed) {
    Canvas c(300, 300);
    const float cx = 150, cy = 148;
    Sdf outer = Circle(cx, cy, 138);
    Sdf face = Circle(cx, cy, pressed ? 108 : 112);
    c.Shadow(outer, pressed ? 6.0f : 12.0f, pressed ? 0.2f : 0.3f, pressed ? 2.0f : 6.0f);
    c.Fill(outer, VGrad(pressed ? Scaled(kWood, 0.85f) : Scaled(kWood, 1.08f), pressed ? Scaled(kBrown, 0.85f) : kBrown, 10, 290));
    c.Fill(Ring(cx, cy, 126, 3), Solid(WithAlpha(kGoldLight, pressed ? 0.25f : 0.45f)));
    c.Fill(face, VGrad(pressed ? Hex("#E6CFB6") : kCard, pressed ? Hex("#D6BB9E") : kPaperDeep, 40, 260));
    if (pressed) c.Fill(Subtract(face, Moved(face, 0, 10)), Solid(WithAlpha(Hex("#4A2C1C"), 0.25f)), 6.0f);
    GlyphField glyphs(font, 300, 300);
    glyphs.Centered(static_cast<int>(U'印'), pressed ? 88.0f : 92.0f, cx, cy);
    const float half = pressed ? 52.0f : 55.0f;
    Sdf mark = Subtract(Chipped(RBox(cx, cy, half, half, 8), 1.5f), Grow(glyphs.Field(), 1.2f));
    c.Fill(mark, VGrad(pressed ? kSealRedDark : kSealRed, kSealRedDark, cy - half, cy + half));
    if (!pressed) c.Fill(Intersect(Ellipse(cx, cy - 70, 80, 30), face), Solid(Col{1, 1, 1, 0.28f}), 6.0f);
    c.Save(dir / (pressed ? "press_down.png" : "press_up.png"));
}

void PressGlow(const std::filesystem::path& dir) {
    Canvas c(460, 460);
    c.Each([](float x, float y) {
        const float r = Len(x - 230, y - 230);
        const float ring = std::exp(-std::pow((r - 172) / 34.0f, 2.0f));
        const float inner = std::clamp(1.0f - r / 200.0f, 0.0f, 1.0f) * 0.35f;
        return WithAlpha(Mix(kGoldLight, kCream, inner), std::clamp(ring * 0.85f + inner, 0.0f, 1.0f));
    });
    c.Save(dir / "press_glow.png");
}

// The frame around the bar: 96 x 512, the 56 x 480 fill sits inside with 16 px below it. The
// notches mark the band edges of the form's bar (330 and 440 above the empty height of 0).
void BarFrame(const std::filesystem::path& dir) {
    Canvas c(96, 512);
    Sdf outer = RBox(48, 256, 46, 254, 40);
    Sdf inner = RBox(48, 256, 30, 242, 26);
    Sdf frame = Subtract(outer, inner);
    c.Shadow(frame, 8.0f, 0.2f, 3.0f);
    c.Fill(frame, VGrad(Scaled(kWood, 1.1f), kBrown, 0, 512));
    c.Fill(Subtract(RBox(44, 252, 40, 248, 36), Grow(inner, 2)), Solid(Col{1, 1, 1, 0.12f}));
    const float bottom = 496;
    for (float band : {330.0f, 440.0f}) c.Fill(RBox(88, bottom - band, 8, 4, 2), Solid(kGoldLight));
    c.Save(dir / "bar_frame.png");
}

// ------------------------------------------------------------------------------------------------
// The result banner: [0] a soft clay ribbon, [1] a seal-red ribbon with gold trim; and the words.

void ResultBackground(const std::filesystem::path& dir, int index) {
    Canvas c(760, 220);
    const Col main = index == 0 ? kPaper : kSealRed;
    const Col mainDark = index == 0 ? kPaperDeep : kSealRedDark;
    const Col trim = index == 0 ? kClayLight : kGold;
    const Col tail = index == 0 ? kClay : Hex("#7A1F1A");
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = 380 + side * 300, x1 = 380 + side * 372;
        Sdf t = Polygon({{x0, 86}, {x1, 86}, {x1 - side * 28, 128}, {x1, 170}, {x0, 170}});
        c.Shadow(t, 8.0f, 0.2f, 4.0f);
        c.Fill(t, VGrad(tail, Scaled(tail, 0.8f), 86, 170));
    }
    Sdf ribbon = RBox(380, 110, 320, 76, 38);
    c.Shadow(ribbon, 14.0f, 0.28f, 6.0f);
    c.Fill(ribbon, VGrad(main, mainDark, 34, 186));
    c.Edge(ribbon, 6.0f, Solid(trim));
    c.Fill(Subtract(Grow(ribbon, -12), Grow(ribbon, -15)), Solid(WithAlpha(trim, 0.6f)));
    c.Fill(Intersect(Grow(ribbon, -16), Above(70)), Solid(Col{1, 1, 1, 0.14f}));
    c.Save(dir / ("result_bg_" + std::to_string(index) + ".png"));
}

void ResultWord(const std::filesystem::path& dir, const Font& font, const std::string& name, const std::string& text) {
    Canvas c(560, 150);
    GlyphField glyphs(font, 560, 150);
    glyphs.Line(text, 100, 280, 74, 8);
    Sdf ink = glyphs.Field();
    c.Fill(Moved(Grow(ink, 8), 0, 5), Solid(WithAlpha(Hex("#4A2C1C"), 0.35f)), 3.0f);
    c.Fill(Grow(ink, 7), Solid(kBrown));
    c.Fill(ink, VGrad(Col{1, 1, 1, 1}, kGoldLight, 24, 126));
    c.Save(dir / ("result_word_" + name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : ".";
    const std::filesystem::path comp = root / "content" / "textures" / "comp";
    const std::filesystem::path seal = root / "content" / "textures" / "seal";
    std::filesystem::create_directories(comp);
    std::filesystem::create_directories(seal);
    // The whole CJK face the game's font is cut from: the seal characters are drawn into pictures,
    // so the shipped subset does not carry them.
    const std::filesystem::path fontPath = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    Font font;
    if (!font.Load(fontPath)) {
        std::fprintf(stderr, "cannot read the font %s (package fonts-wqy-microhei)\n", fontPath.string().c_str());
        return 1;
    }

    OptionCard(comp);
    OptionGlow(comp);
    RowPanel(comp);

    for (int d = 0; d < 3; ++d) {
        SealIcon(seal, font, d);
        SealDecal(seal, font, d);
    }
    PressButton(seal, font, false);
    PressButton(seal, font, true);
    PressGlow(seal);
    BarFrame(seal);
    TipPill(seal);
    ResultBackground(seal, 0);
    ResultBackground(seal, 1);
    // The words themselves are the game's text, in the reader's language, over these pictures.
    ResultWord(seal, font, "low", "");
    ResultWord(seal, font, "mid", "");
    ResultWord(seal, font, "high", "");
    std::printf("wrote %s and %s\n", comp.string().c_str(), seal.string().c_str());
    return 0;
}
