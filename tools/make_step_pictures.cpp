// Draws the wheel step's target pictures (the outline a throw should match, one card per design
// in the colours its "target" picture gives) and the touch hint icon into content/textures/steps.
// Hard-edged on purpose: the card is read as a silhouette. Run from the repository:
//   build/<dir>/tools/make_step_pictures [repository root]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/RunTool.h"
#include "designs/DesignFiles.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/PictureFolder.h"

namespace {

using Profile = std::vector<std::pair<double, double>>;  // (height, x), sorted by height

// The target outline the wheel scores against, left and right of the axis at x = 2.668.
const Profile kLeft = {{0.0817, 2.5664}, {0.0941, 2.5446}, {0.1065, 2.5301}, {0.1190, 2.5227},
                       {0.1315, 2.5199}, {0.1440, 2.5209}, {0.1566, 2.5253}, {0.1692, 2.5331},
                       {0.1819, 2.5446}, {0.1947, 2.5572}, {0.2072, 2.5583}};
// This side spans heights 0.0761 to 0.2130, a little more than the left side's 0.0817 to 0.2072.
// Target draws the full span of this one, and RadiusAt fills in the left side's missing ends.
const Profile kRight = {{0.0761, 2.7560}, {0.0831, 2.7723}, {0.0902, 2.7848}, {0.0973, 2.7947}, {0.1044, 2.8031},
                        {0.1115, 2.8086}, {0.1186, 2.8128}, {0.1257, 2.8148}, {0.1329, 2.8157}, {0.1401, 2.8155},
                        {0.1473, 2.8138}, {0.1546, 2.8114}, {0.1618, 2.8075}, {0.1691, 2.8025}, {0.1765, 2.7968},
                        {0.1839, 2.7888}, {0.1913, 2.7813}, {0.1987, 2.7765}, {0.2059, 2.7763}, {0.2130, 2.7790}};
constexpr double kAxis = 2.668;

using Bytes = std::array<int, 4>;

paint::Rgba FromBytes(const Bytes& c) {
    return {static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f, static_cast<float>(c[2]) / 255.0f,
            static_cast<float>(c[3]) / 255.0f};
}

// Distance from the axis to the outline at height y, the same for either side because of fabs.
// Beyond the ends of the profile the end radius holds: at 0.0761 the left side gives 2.668 -
// 2.5664 = 0.1016. The profile must not be empty.
double RadiusAt(const Profile& pts, double y) {
    if (y <= pts.front().first) return std::fabs(pts.front().second - kAxis);
    if (y >= pts.back().first) return std::fabs(pts.back().second - kAxis);
    // Finds the first point at or above y and interpolates from the one before. Height 0.1003 on
    // the left lies midway between 0.0941 and 0.1065, so x is 2.53735 and the radius 0.13065.
    // Since y is above the previous point here, y1 - y0 cannot be zero.
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (y <= pts[i].first) {
            const auto [y0, x0] = pts[i - 1];
            const auto [y1, x1] = pts[i];
            return std::fabs(x0 + (x1 - x0) * (y - y0) / (y1 - y0) - kAxis);
        }
    return std::fabs(pts.back().second - kAxis);
}

paint::Canvas Target(const Bytes& body, const Bytes& rim, const Bytes& card) {
    paint::Canvas c(256, 256);
    // The ends of kRight, repeated by hand; they must follow that table if it changes. At 633.3
    // pixels per unit the body is about 87 rows high, rows 85 to 171.
    const double y0 = 0.0761, y1 = 0.2130;
    const double scale = 190 / 0.30;  // pixels per world unit: the widest body fits the card
    for (int j = 0; j < 256; ++j) {
        // Rows count downwards while heights grow upwards, hence the minus; row 128 is the middle
        // height, 0.14455.
        const double wy = (y0 + y1) / 2 - (j - 128) / scale;
        for (int i = 0; i < 256; ++i) {
            // A card with soft rounded corners.
            const double dx = std::max(0.0, std::fabs(i - 127.5) - 110), dy = std::max(0.0, std::fabs(j - 127.5) - 110);
            // Rounds the corners with radius 16 around an inner box. Pixel (7, 7) is 14.8 from
            // that box and is painted; (5, 5) is 17.7 away and keeps the new canvas's value, as do
            // the outer two rows and columns.
            if (std::hypot(dx, dy) >= 16) continue;
            Bytes col = card;
            if (y0 <= wy && wy <= y1) {
                const double wx = (i - 128) / scale;
                // Horizontal distance to the outline, negative inside the body.
                const double d = std::fabs(wx) - RadiusAt(wx < 0 ? kLeft : kRight, wy);
                if (d < 0) col = body;
                // Tested after the body so that the rim covers its edge, 1.6 pixels to either
                // side. On row 128 the right outline lies 92.75 pixels from the centre, so columns
                // 220 to 222 become rim. The flat top and bottom get no line of their own.
                if (std::fabs(d) < 1.6 / scale) col = rim;
            }
            c.At(i, j) = FromBytes(col);
        }
    }
    return c;
}

paint::Canvas TouchIcon() {
    paint::Canvas c(128, 128);
    for (int j = 0; j < 128; ++j)
        for (int i = 0; i < 128; ++i) {
            // The centre falls between pixels 63 and 64, which keeps the icon symmetric.
            const double d = std::hypot(i - 63.5, j - 63.5);
            int a = 0;
            if (d < 22)
                a = 235;
            else if (34 < d && d < 42)
                a = static_cast<int>(200 * (1 - std::fabs(d - 38) / 4));
            else if (50 < d && d < 56)
                a = static_cast<int>(110 * (1 - std::fabs(d - 53) / 3));
            // Each ring fades from its middle radius to nothing at both edges: at d = 36 the inner
            // one has alpha 100, half its peak. Gaps keep the same colour with alpha 0, so
            // smoothing when scaled brings in no foreign tint.
            c.At(i, j) = FromBytes({255, 248, 236, std::max(0, a)});
        }
    return c;
}

// Accepts exactly four whole numbers from 0 to 255; 255.0 is refused, being a float in JSON. On
// false, out may already hold the first few values.
bool ReadBytes(const nlohmann::json& v, Bytes& out) {
    if (!v.is_array() || v.size() != 4) return false;
    for (std::size_t k = 0; k < 4; ++k) {
        if (!v[k].is_number_integer() || v[k].get<int>() < 0 || v[k].get<int>() > 255) return false;
        out[k] = v[k].get<int>();
    }
    return true;
}

int Run(int argc, char** argv) {
    std::vector<designs::Design> all;
    std::filesystem::path out;
    if (!designs::StartGenerator("make_step_pictures", argc, argv, "steps", all, out)) return 1;
    const Bytes card = {250, 240, 226, 230};
    paint::PictureFolder save("make_step_pictures", out);
    for (const auto& design : all) {
        // The design is const, and looking up a missing key with [] on const JSON is undefined, so
        // contains comes first. A missing entry becomes null and fails the check below.
        const nlohmann::json target = design.doc.contains("pictures")
                                          ? design.doc["pictures"].value("target", nlohmann::json())
                                          : nlohmann::json();
        Bytes body{}, rim{};
        // is_object must come first, because value() throws on anything that is not an object.
        if (!target.is_object() || !target.value("picture", nlohmann::json()).is_string() ||
            !ReadBytes(target.value("body", nlohmann::json()), body) ||
            !ReadBytes(target.value("rim", nlohmann::json()), rim)) {
            std::fprintf(stderr,
                         "make_step_pictures: %s: pictures.target needs a \"picture\" name and \"body\" and \"rim\" as "
                         "[r, g, b, a] bytes\n",
                         design.file.c_str());
            // One bad design ends the run, leaving later designs and the touch hint undrawn.
            return 1;
        }
        save(Target(body, rim, card), target["picture"].get<std::string>());
    }
    save(TouchIcon(), "touch_hint");
    // Save failures are counted along the way and looked at once here, after every picture has
    // been tried.
    if (save.Failures() > 0) return 1;
    std::printf("wrote %s\n", out.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("make_step_pictures", [&] { return Run(argc, argv); });
}
