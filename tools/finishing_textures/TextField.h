#pragma once
// Text as a distance field: a line of glyphs from the game's font, laid out centred on a point,
// readable as a signed distance in pixels (negative inside the letters). Fills, outlines, glows
// and shadows of words then use the same shape calls as every other picture.
//
// The including program compiles stb_truetype's implementation (static) before this header.
#include <stb_truetype.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace finishing_textures {

class Font {
public:
    bool Load(const std::string& path, std::string& error) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            error = "cannot open the font '" + path + "'";
            return false;
        }
        std::fseek(f, 0, SEEK_END);
        data_.resize(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        const bool read = std::fread(data_.data(), 1, data_.size(), f) == data_.size();
        std::fclose(f);
        const int offset = read ? stbtt_GetFontOffsetForIndex(data_.data(), 0) : -1;
        if (offset < 0 || !stbtt_InitFont(&info_, data_.data(), offset)) {
            error = "cannot read the font '" + path + "'";
            return false;
        }
        return true;
    }
    const stbtt_fontinfo& Info() const { return info_; }

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
};

class TextField {
public:
    static constexpr int kPadding = 28;  // the widest outline or glow a word gets, in pixels

    // `size` is the pixel height of the font's ascent-to-descent span; `tracking` adds pixels
    // between letters. The line is centred on (cx, cy).
    TextField(const Font& font, const std::string& text, float size, float cx, float cy, float tracking = 0.0f) {
        const stbtt_fontinfo* info = &font.Info();
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
        const float scale = size / static_cast<float>(ascent - descent);
        const std::u32string cps = engine::DecodeUtf8(text);
        float width = 0.0f;
        for (std::size_t i = 0; i < cps.size(); ++i) {
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(info, cps[i], &advance, &bearing);
            width += static_cast<float>(advance) * scale + (i + 1 < cps.size() ? tracking : 0.0f);
            if (i + 1 < cps.size()) width += static_cast<float>(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * scale;
        }
        const float baseline = cy + (static_cast<float>(ascent + descent) * 0.5f) * scale;
        float pen = cx - width * 0.5f;
        const float distanceScale = 128.0f / static_cast<float>(kPadding);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            Glyph g;
            unsigned char* bitmap = stbtt_GetCodepointSDF(info, scale, cps[i], kPadding, 128, distanceScale, &g.w, &g.h, &g.x, &g.y);
            if (bitmap) {
                g.distance.resize(static_cast<std::size_t>(g.w * g.h));
                for (int k = 0; k < g.w * g.h; ++k) g.distance[static_cast<std::size_t>(k)] = (128.0f - bitmap[k]) / distanceScale;
                stbtt_FreeSDF(bitmap, nullptr);
                g.ox = pen + static_cast<float>(g.x);
                g.oy = baseline + static_cast<float>(g.y);
                glyphs_.push_back(std::move(g));
            }
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(info, cps[i], &advance, &bearing);
            pen += static_cast<float>(advance) * scale + tracking;
            if (i + 1 < cps.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * scale;
        }
    }

    // Signed distance to the nearest letter; at most kPadding far from the outside.
    float operator()(float x, float y) const {
        float d = static_cast<float>(kPadding);
        for (const Glyph& g : glyphs_) d = std::min(d, g.Sample(x - g.ox, y - g.oy));
        return d;
    }

private:
    struct Glyph {
        int w = 0, h = 0, x = 0, y = 0;
        float ox = 0.0f, oy = 0.0f;
        std::vector<float> distance;
        float Sample(float x, float y) const {
            const float fx = x - 0.5f, fy = y - 0.5f;
            if (fx < 0.0f || fy < 0.0f || fx > static_cast<float>(w - 1) || fy > static_cast<float>(h - 1)) return static_cast<float>(kPadding);
            const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
            const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            auto at = [&](int px, int py) { return distance[static_cast<std::size_t>(py * w + px)]; };
            const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
            const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
            return top + (bottom - top) * ty;
        }
    };
    std::vector<Glyph> glyphs_;
};

}  // namespace finishing_textures
