// Paints the teapots' body textures (each design's "textures", by recipe) and the dug hole into
// content/textures/teapot/. A body texture wraps once round the body: u runs round it, the top
// row is the rim. Run from the repository after editing a design:
//   build/<dir>/tools/make_teapot_textures [repository root]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/RunTool.h"
#include "designs/DesignFiles.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/Noise.h"
#include "tools/paint/PictureFolder.h"

namespace {

using paint::Noise;
using Rgb = std::array<float, 3>;
// Paints one opaque picture for each texture named in the designs, plus one fixed picture with a
// soft transparent edge. Run hands each texture entry to BodyTexture, which settles the size,
// makes the canvas and passes it to the painter its recipe names. A painter checks its required
// colours, counts and lists before it touches a pixel, then works out every pixel from its u and v
// alone. Error texts gain the texture's name and then the design's file on the way up, and the
// first failure ends the run.
constexpr float kPi = 3.14159265358979f;

// On failure `out` may already hold some components, so callers must not use it unless this
// returns true. Values are not limited to a range here.
bool ReadRgb(const nlohmann::json& v, Rgb& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Scales the brightness by k and caps each channel at 1, since the callers pass factors that can
// exceed 1.
paint::Rgba Opaque(const Rgb& c, float k) {
    return {std::min(1.0f, c[0] * k), std::min(1.0f, c[1] * k), std::min(1.0f, c[2] * k), 1.0f};
}

// Meridian stripes (a watermelon's): u runs round the body, so stripes vary with x.
bool Stripes(paint::Canvas& img, const nlohmann::json& p, std::string& error) {
    Rgb light{}, dark{};
    if (!ReadRgb(p.value("light", nlohmann::json()), light) || !ReadRgb(p.value("dark", nlohmann::json()), dark) ||
        !p.value("stripes", nlohmann::json()).is_number()) {
        error = "stripes need \"light\" and \"dark\" [r, g, b] and a \"stripes\" count";
        return false;
    }
    // The count should be whole: the pattern is laid over one turn of u, and a fraction would
    // leave a jump where the picture's two ends meet.
    const float count = p["stripes"].get<float>();
    const float wobbleScale = p.value("wobble", 1.0f), baseWidth = p.value("width", 0.2f);
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / w, v = (static_cast<float>(y) + 0.5f) / h;
            // A sideways shift in u that changes with height, so the stripes waver on their way
            // from rim to foot.
            float wobble = 0.022f * std::sin(v * kPi * 5.0f + 1.3f) + 0.012f * std::sin(v * kPi * 11.0f);
            wobble = wobble * wobbleScale + 0.01f * (Noise(u * 32, v * 8, 7, 32) - 0.5f);
            const float phase = (u + wobble) * count;
            // The rounded phase doubles as the stripe's number. Example: a count of 12 at a
            // shifted u of 0.26 gives phase 3.12, stripe 3 and distance 0.12.
            const float nearest = std::nearbyint(phase);
            const float d = std::fabs(phase - nearest);  // 0 at a stripe's centre line, 0.5 between
            // Adding the stripe's number to the angle makes neighbouring stripes swell and narrow
            // at different heights.
            const float width = baseWidth + 0.05f * std::sin(v * kPi * 7.0f + nearest);
            // Blends over a distance of 0.04 centred on the stripe's edge. With width 0.2, a
            // distance of 0.12 gives full dark, 0.2 gives half and 0.22 gives the light colour.
            const float t = std::clamp((width - d) / 0.04f + 0.5f, 0.0f, 1.0f);
            const float speck = 0.9f + 0.2f * Noise(u * 64, v * 32, 3, 64);
            const Rgb c{light[0] * (1 - t) + dark[0] * t, light[1] * (1 - t) + dark[1] * t,
                        light[2] * (1 - t) + dark[2] * t};
            img.At(x, y) = Opaque(c, speck);
        }
    return true;
}

// A ground with darker blotches, a pond band with flowers near the foot (top row is the rim).
bool Blotches(paint::Canvas& img, const nlohmann::json& p, std::string& error) {
    Rgb ground{}, blotch{}, band{}, flower{};
    std::vector<std::array<float, 2>> flowers;
    const nlohmann::json f = p.value("flowers", nlohmann::json());
    bool ok = ReadRgb(p.value("ground", nlohmann::json()), ground) &&
              ReadRgb(p.value("blotch", nlohmann::json()), blotch) &&
              ReadRgb(p.value("band", nlohmann::json()), band) &&
              ReadRgb(p.value("flower", nlohmann::json()), flower) && f.is_array();
    if (ok)
        for (const auto& at : f) {
            // One malformed position rejects the whole recipe. An empty list is valid and paints
            // no flowers.
            if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
                ok = false;
                break;
            }
            flowers.push_back({at[0].get<float>(), at[1].get<float>()});
        }
    if (!ok) {
        error = "blotches need \"ground\", \"blotch\", \"band\" and \"flower\" [r, g, b] and \"flowers\" [[u, v], ...]";
        return false;
    }
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            // v is turned over compared with Stripes, so the flower positions in the design are
            // measured upwards from the foot.
            const float u = (static_cast<float>(x) + 0.5f) / w,
                        v = 1.0f - (static_cast<float>(y) + 0.5f) / h;  // v = 0 at the foot
            Rgb c = Noise(u * 18, v * 9, 11, 18) > 0.68f ? blotch : ground;
            // The band's upper edge stays between 0.25 and 0.35 of the height. The 5 and 13 waves
            // per turn must be whole numbers for the edge to meet itself at the seam.
            const float wave = 0.3f + 0.035f * std::sin(u * kPi * 2 * 5) + 0.015f * std::sin(u * kPi * 2 * 13 + 1.0f);
            // Later layers overwrite earlier ones: the band covers the blotches, and the flowers
            // below cover both. The top 0.02 of the band is darkened as a shoreline.
            if (v < wave) c = v > wave - 0.02f ? Rgb{band[0] * 0.85f, band[1] * 0.85f, band[2] * 0.85f} : band;
            for (const auto& [lu, lv] : flowers) {
                // Takes the shorter way round the body, so a flower at the seam is painted on both
                // ends. Example: u = 0.99 and a flower at 0.01 are 0.02 apart, or 0.04 after
                // doubling, which is inside the radius of 0.05.
                const float du =
                    std::min(std::fabs(u - lu), 1 - std::fabs(u - lu)) * 2.0f;  // the texture spans twice the height
                if (du * du + (v - lv) * (v - lv) < 0.05f * 0.05f) c = flower;
            }
            img.At(x, y) = Opaque(c, 0.93f + 0.12f * Noise(u * 70, v * 35, 5, 70));
        }
    return true;
}

// A dug hole: dark in the middle, a lighter crushed-clay lip, soft outer edge.
paint::Canvas Hole() {
    const int n = 64;
    paint::Canvas img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to -1 to 1, so a distance of 1 is the circle that touches
            // the picture's sides.
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float d = std::hypot(dx, dy);
            if (d > 1.0f) continue;
            if (d < 0.7f) {
                const float k = d / 0.7f;
                img.At(x, y) = {0.08f + 0.1f * k, 0.05f + 0.06f * k, 0.04f + 0.04f * k, 1.0f};
            } else {
                // k runs from 0 to 1 across the lip and the alpha falls as 1 - k * k: at distance
                // 0.85, k is 0.5 and the alpha 0.75. It reaches 0 at the circle, so no hard edge
                // shows.
                const float k = (d - 0.7f) / 0.3f;
                img.At(x, y) = {0.42f, 0.3f, 0.22f, std::max(0.0f, 1.0f - k * k)};
            }
        }
    return img;
}

// Replaces `img` with a canvas of the requested size, 256 x 128 by default, and paints it. After a
// false result its contents are not meant to be saved.
bool BodyTexture(const std::string& name, const nlohmann::json& p, paint::Canvas& img, std::string& error) {
    int w = 256, h = 128;
    if (p.contains("size")) {
        const auto& s = p["size"];
        // The kind of each value is tested before it is read as an integer; both limits, 1 and
        // 4096, are allowed.
        if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer() ||
            s[0].get<int>() < 1 || s[1].get<int>() < 1 || s[0].get<int>() > 4096 || s[1].get<int>() > 4096) {
            error = "texture '" + name + "': \"size\" is [width, height] in pixels, 1 to 4096";
            return false;
        }
        w = s[0].get<int>();
        h = s[1].get<int>();
    }
    img = paint::Canvas(w, h);
    // A missing or non-string recipe becomes an empty name, which ends in the "no recipe" error
    // below.
    const std::string recipe = p.value("recipe", nlohmann::json()).is_string() ? p["recipe"].get<std::string>() : "";
    bool ok = false;
    if (recipe == "stripes")
        ok = Stripes(img, p, error);
    else if (recipe == "blotches")
        ok = Blotches(img, p, error);
    else
        error = "no recipe '" + recipe + "' (one of stripes, blotches)";
    if (!ok) error = "texture '" + name + "': " + error;
    return ok;
}

int Run(int argc, char** argv) {
    std::vector<designs::Design> all;
    std::filesystem::path out;
    if (!designs::StartGenerator("make_teapot_textures", argc, argv, "teapot", all, out)) return 1;
    std::string error;
    paint::PictureFolder save("make_teapot_textures", out);
    for (const auto& design : all) {
        const nlohmann::json textures = design.doc.value("textures", nlohmann::json::object());
        if (!textures.is_object()) {
            std::fprintf(stderr, "make_teapot_textures: %s: \"textures\" is not an object\n", design.file.c_str());
            return 1;
        }
        // The key is also the picture's name, without the design's name in it, so names are shared
        // between designs; "hole" is used below as well. The icon tool refers to the same textures
        // as "teapot/" plus this key.
        for (const auto& [name, recipe] : textures.items()) {
            paint::Canvas img(1, 1);
            if (!BodyTexture(name, recipe, img, error)) {
                std::fprintf(stderr, "make_teapot_textures: %s: %s\n", design.file.c_str(), error.c_str());
                return 1;
            }
            if (!save(img, name)) return 1;
        }
    }
    if (!save(Hole(), "hole")) return 1;
    std::printf("wrote %s\n", out.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("make_teapot_textures", [&] { return Run(argc, argv); });
}
