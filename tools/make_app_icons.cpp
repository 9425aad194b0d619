// Makes the application icon from the game's own art: the classic teapot of the menu
// (content/textures/ui/teapot_classic.png) on a cream disc in the colours of the menu's round
// button (content/textures/ui/btn_round.png), drawn here at full size since that button is small.
// Writes
//   desktop/icons/<N>x<N>/kilnvale.png    the desktop menu's sizes (hicolor)
//   content/textures/app/icon.png         the window's own icon
//   backends/web/page/icons/              the browser build's icons: the teapot on a paper tile
//                                         (icon-<N>), or on full paper inside the safe circle
//                                         of a maskable icon (maskable-<N>, apple-touch-icon)
// Run from the repository after either picture changes:
//   build/<dir>/tools/make_app_icons [repository root]
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/RunTool.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/Resample.h"
#include "tools/paint/Shapes.h"

namespace {

using namespace paint;

// Up to 256: the teapot picture has no more detail than that.
constexpr int kMenuSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kWindowSize = 128;
constexpr int kMaster = 1024;

// The round button's colours: rim, fill at the top and at the bottom, shadow.
const Rgba kRim = Hex(0xE0C7AC);
const Rgba kFillTop = Hex(0xFEFAF3);
const Rgba kFillBottom = Hex(0xF4E8D8);
const Rgba kShadow = Hex(0x59331F, 90.0f / 255.0f);

// The browser build's: its web app manifest names these sizes (tools/make_web_site.py).
constexpr int kWebSizes[] = {48, 72, 96, 128, 144, 192, 256, 384, 512};
constexpr int kMaskableSizes[] = {192, 512};
constexpr int kAppleTouchSize = 180;
const Rgba kTheme = Hex(0x8C4A2B);  // the clay of the teapots
const Rgba kPaper = Hex(0xF3E6D3);  // the paper of the menu

Canvas Disc() {
    Canvas icon(kMaster, kMaster);
    // The disc fills the box from kMaster / 24 to kMaster - kMaster / 24, both pixels included.
    const float centre = kMaster / 2.0f + 0.5f, radius = kMaster / 2.0f - kMaster / 24 + 0.5f;
    Canvas shadow(kMaster, kMaster);
    shadow.Fill(Circle(centre, centre + kMaster / 64, radius), kShadow);
    Composite(icon, Blur(shadow, kMaster / 80), 0, 0);
    icon.Fill(Circle(centre, centre, radius), kRim);
    icon.Fill(Circle(centre, centre, radius - kMaster / 28),
              [](float, float y) { return Mix(kFillTop, kFillBottom, y / kMaster); });
    return icon;
}

bool Master(const std::filesystem::path& root, Canvas& icon, std::string& error) {
    auto pot = LoadPicture((root / "content" / "textures" / "ui" / "teapot_classic.png").string(), error);
    if (!pot) return false;
    // The picture has empty margins around the teapot and its floor shadow; crop to what is drawn
    // so that it fills the disc.
    const Bounds drawn = DrawnBounds(*pot);
    if (drawn.Empty()) {
        error = "teapot_classic.png is empty";
        return false;
    }
    const Canvas cropped = Crop(*pot, drawn);
    // Wide rather than tall: the teapot's width sets its size, inside the rim.
    const int width = static_cast<int>(kMaster * 0.78);
    const int height = static_cast<int>(std::lround(static_cast<double>(cropped.Height()) * width / cropped.Width()));
    icon = Disc();
    // Slightly below the middle: the lid's knob needs more room than the flat base.
    Composite(icon, Resize(cropped, width, height), (kMaster - width) / 2, (kMaster - height) / 2 + kMaster / 40);
    return true;
}

// The whole teapot picture centred on the paper colour; a maskable icon keeps it inside the safe
// circle, a plain one sits on a rounded tile with a clay rim that reads on any home screen.
Canvas WebIcon(const Canvas& art, int size, bool maskable) {
    Canvas icon(size, size);
    const float half = static_cast<float>(size) / 2.0f;
    if (maskable) {
        icon.Fill(Everywhere(), kPaper);
    } else {
        const float radius = static_cast<float>(size / 5), rim = static_cast<float>(std::max(1, size / 48));
        icon.Fill(RoundBox(half, half, half, half, radius), kPaper);
        icon.Fill(Subtract(RoundBox(half, half, half - rim, half - rim, radius - rim),
                           RoundBox(half, half, half - 2 * rim, half - 2 * rim, radius - 2 * rim)),
                  kTheme);
    }
    const double box = size * (maskable ? 0.56 : 0.8);
    const double scale = box / std::max(art.Width(), art.Height());
    const int w = std::max(1, static_cast<int>(std::lround(art.Width() * scale))),
              h = std::max(1, static_cast<int>(std::lround(art.Height() * scale)));
    Composite(icon, Resize(art, w, h), (size - w) / 2, (size - h) / 2 + size / 40);
    return icon;
}

bool WebIcons(const std::filesystem::path& root, std::string& error) {
    const auto art = LoadPicture((root / "content" / "textures" / "ui" / "teapot_classic.png").string(), error);
    if (!art) return false;
    const std::filesystem::path dir = root / "backends" / "web" / "page" / "icons";
    std::filesystem::create_directories(dir);
    for (const int size : kWebSizes)
        if (!WebIcon(*art, size, false).Save((dir / ("icon-" + std::to_string(size) + ".png")).string(), error))
            return false;
    for (const int size : kMaskableSizes)
        if (!WebIcon(*art, size, true).Save((dir / ("maskable-" + std::to_string(size) + ".png")).string(), error))
            return false;
    return WebIcon(*art, kAppleTouchSize, true).Save((dir / "apple-touch-icon.png").string(), error);
}

bool Save(const Canvas& icon, int size, const std::filesystem::path& path, std::string& error) {
    std::filesystem::create_directories(path.parent_path());
    return Resize(icon, size, size).Save(path.string(), error);
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : ".";
    Canvas icon(0, 0);
    std::string error;
    bool ok = Master(root, icon, error);
    for (const int size : kMenuSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        ok = ok && Save(icon, size, root / "desktop" / "icons" / folder / "kilnvale.png", error);
    }
    ok = ok && Save(icon, kWindowSize, root / "content" / "textures" / "app" / "icon.png", error);
    ok = ok && WebIcons(root, error);
    if (!ok) {
        std::fprintf(stderr, "make_app_icons: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote the application icons\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("make_app_icons", [&] { return Run(argc, argv); });
}
