// Draws the textures of the part-choice and seal forms into content/textures/comp/ and
// content/textures/seal/: the option card and its highlight, the row panel, the seal marks (icons
// and decals), the press button, its glow, the bar frame, the tip pill, the result banners and
// their words. The part icons themselves come with the teapot templates.
//
// Shapes have soft edges, lit from the upper left like the other UI textures; seal characters
// come from the whole CJK face the game's font is cut from. Run from the repository:
//   build/<dir>/tools/make_step_textures [repository root [font]]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/RunTool.h"
#include "engine/text/FontFace.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/Shapes.h"
#include "tools/paint/TextField.h"

namespace {

using namespace paint;
using Col = Rgba;

const Col kPaper = Hex(0xFBF4EA);
const Col kPaperDeep = Hex(0xF2E4D2);
const Col kCard = Hex(0xFFFDF8);
const Col kBorder = Hex(0xE0C7AC);
const Col kClay = Hex(0xC8734A);
const Col kClayLight = Hex(0xDE9466);
const Col kBrown = Hex(0x7A4A32);
const Col kWood = Hex(0xB97A52);
const Col kGold = Hex(0xE8B04A);
const Col kGoldLight = Hex(0xF4CF7A);
const Col kSealRed = Hex(0xB8362B);
const Col kSealRedDark = Hex(0x8E2620);
const Col kImprint = Hex(0x7E2A1E);
const Col kCream = Hex(0xFFF8EE);
const Col kShadow = Hex(0x4A2C1C);

using Paint = std::function<Col(float, float)>;

Paint VGrad(Col top, Col bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// A shadow below the shape that fades out over `radius`, shifted down by dy.
void Shadow(Canvas& c, const Shape& f, float radius, float alpha, float dy = 0.0f) {
    c.Each([&](float x, float y) {
        const float d = f(x, y - dy);
        if (d >= radius) return kClear;
        const float t = std::clamp(1.0f - (d + radius * 0.25f) / (radius * 1.25f), 0.0f, 1.0f);
        return WithAlpha(kShadow, alpha * t * t);
    });
}

// A band of `width` along the inside of a shape's edge.
void Edge(Canvas& c, const Shape& f, float width, const Col& colour) {
    c.Fill(Intersect(f, [f, width](float x, float y) { return -(f(x, y) + width); }), colour);
}

int failures = 0;

void Save(const Canvas& c, const std::filesystem::path& path) {
    std::string error;
    if (c.Save(path.string(), error)) return;
    std::fprintf(stderr, "make_step_textures: %s\n", error.c_str());
    ++failures;
}

// ------------------------------------------------------------------------------------------------
// Cards and panels.

void OptionCard(const std::filesystem::path& dir) {
    Canvas c(240, 240);
    Shape card = RoundBox(120, 118, 108, 108, 34);
    Shadow(c, card, 10.0f, 0.22f, 4.0f);
    c.Fill(card, VGrad(kCard, kPaper, 10, 230));
    Edge(c, card, 4.0f, (kBorder));
    Save(c, dir / "option_card.png");
}

void OptionGlow(const std::filesystem::path& dir) {
    Canvas c(300, 300);
    Shape frame = RoundBox(150, 148, 124, 124, 44);
    for (int i = 6; i >= 1; --i)
        c.Fill(Grow(frame, static_cast<float>(i) * 2.5f), (WithAlpha(kGoldLight, 0.07f)), 3.0f);
    c.Fill(Subtract(frame, Grow(frame, -9.0f)), VGrad(kGoldLight, kGold, 20, 280));
    Save(c, dir / "option_glow.png");
}

void RowPanel(const std::filesystem::path& dir) {
    Canvas c(1040, 560);
    Shape panel = RoundBox(520, 284, 504, 264, 48);
    Shadow(c, panel, 18.0f, 0.2f, 6.0f);
    c.Fill(panel, VGrad(kPaper, kPaperDeep, 20, 550));
    c.Fill(Intersect(panel, Above(128)), (WithAlpha(kPaperDeep, 0.9f)));
    c.Fill(RoundBox(520, 128, 440, 2, 1), (kBorder));
    Edge(c, panel, 4.0f, (kBorder));
    Save(c, dir / "row_panel.png");
}

void TipPill(const std::filesystem::path& dir) {
    Canvas c(640, 120);
    Shape pill = RoundBox(320, 58, 304, 46, 46);
    Shadow(c, pill, 10.0f, 0.2f, 4.0f);
    c.Fill(pill, VGrad(kCard, kPaper, 10, 110));
    Edge(c, pill, 4.0f, (kClayLight));
    Save(c, dir / "tip_pill.png");
}

// ------------------------------------------------------------------------------------------------
// Seal marks: the same design as an option icon (seal red) and as the decal pressed into the
// clay (a darker imprint).

// Seal characters have a narrow field: only their cut edge is drawn.
constexpr int kSealPadding = 14;

Shape SealMark(const engine::FontFace& font, int design, int size) {
    const float s = static_cast<float>(size) / 220.0f, cx = static_cast<float>(size) * 0.5f, cy = cx;
    auto glyphs = std::make_shared<TextField>(font, kSealPadding);
    const Shape ink = [glyphs](float x, float y) { return (*glyphs)(x, y); };
    switch (design) {
        case 0: {  // square, white character cut into red
            glyphs->Centered(U'陶', 150 * s, cx, cy);
            return Subtract(Chipped(RoundBox(cx, cy, 80 * s, 80 * s, 10 * s), 2.2f * s), Grow(ink, 1.5f * s));
        }
        case 1: {  // round, red character inside a red ring
            glyphs->Centered(U'壶', 128 * s, cx, cy + 2 * s);
            return Union({Chipped(Ring(cx, cy, 84 * s, 13 * s), 1.6f * s), Grow(ink, 1.0f * s)});
        }
        default: {  // upright, two characters cut into red
            glyphs->Centered(U'匠', 84 * s, cx, cy - 42 * s);
            glyphs->Centered(U'心', 84 * s, cx, cy + 44 * s);
            return Subtract(Chipped(RoundBox(cx, cy, 58 * s, 92 * s, 9 * s), 2.0f * s), Grow(ink, 1.2f * s));
        }
    }
}

void SealIcon(const std::filesystem::path& dir, const engine::FontFace& font, int design) {
    Canvas c(220, 220);
    c.Fill(SealMark(font, design, 220), VGrad(kSealRed, kSealRedDark, 20, 200));
    Save(c, dir / ("seal_icon_" + std::to_string(design) + ".png"));
}

void SealDecal(const std::filesystem::path& dir, const engine::FontFace& font, int design) {
    Canvas c(256, 256);
    c.Fill(SealMark(font, design, 256), WithAlpha(kImprint, 0.9f));
    Save(c, dir / ("seal_decal_" + std::to_string(design) + ".png"));
}

// ------------------------------------------------------------------------------------------------
// The press button, its glow and the bar frame.

void PressButton(const std::filesystem::path& dir, const engine::FontFace& font, bool pressed) {
    Canvas c(300, 300);
    const float cx = 150, cy = 148;
    Shape outer = Circle(cx, cy, 138);
    Shape face = Circle(cx, cy, pressed ? 108 : 112);
    Shadow(c, outer, pressed ? 6.0f : 12.0f, pressed ? 0.2f : 0.3f, pressed ? 2.0f : 6.0f);
    c.Fill(outer, VGrad(pressed ? Scaled(kWood, 0.85f) : Scaled(kWood, 1.08f), pressed ? Scaled(kBrown, 0.85f) : kBrown,
                        10, 290));
    c.Fill(Ring(cx, cy, 126, 3), (WithAlpha(kGoldLight, pressed ? 0.25f : 0.45f)));
    c.Fill(face, VGrad(pressed ? Hex(0xE6CFB6) : kCard, pressed ? Hex(0xD6BB9E) : kPaperDeep, 40, 260));
    if (pressed) c.Fill(Subtract(face, Moved(face, 0, 10)), (WithAlpha(kShadow, 0.25f)), 6.0f);
    TextField glyphs(font, kSealPadding);
    glyphs.Centered(U'印', pressed ? 88.0f : 92.0f, cx, cy);
    const float half = pressed ? 52.0f : 55.0f;
    Shape mark = Subtract(Chipped(RoundBox(cx, cy, half, half, 8), 1.5f), Grow(std::cref(glyphs), 1.2f));
    c.Fill(mark, VGrad(pressed ? kSealRedDark : kSealRed, kSealRedDark, cy - half, cy + half));
    if (!pressed) c.Fill(Intersect(Ellipse(cx, cy - 70, 80, 30), face), Col{1, 1, 1, 0.28f}, 6.0f);
    Save(c, dir / (pressed ? "press_down.png" : "press_up.png"));
}

void PressGlow(const std::filesystem::path& dir) {
    Canvas c(460, 460);
    c.Each([](float x, float y) {
        const float r = std::hypot(x - 230, y - 230);
        const float ring = std::exp(-std::pow((r - 172) / 34.0f, 2.0f));
        const float inner = std::clamp(1.0f - r / 200.0f, 0.0f, 1.0f) * 0.35f;
        return WithAlpha(Mix(kGoldLight, kCream, inner), std::clamp(ring * 0.85f + inner, 0.0f, 1.0f));
    });
    Save(c, dir / "press_glow.png");
}

// The frame around the bar: 96 x 512, the 56 x 480 fill sits inside with 16 px below it. The
// notches mark the band edges of the form's bar (330 and 440 above the empty height of 0).
void BarFrame(const std::filesystem::path& dir) {
    Canvas c(96, 512);
    Shape outer = RoundBox(48, 256, 46, 254, 40);
    Shape inner = RoundBox(48, 256, 30, 242, 26);
    Shape frame = Subtract(outer, inner);
    Shadow(c, frame, 8.0f, 0.2f, 3.0f);
    c.Fill(frame, VGrad(Scaled(kWood, 1.1f), kBrown, 0, 512));
    c.Fill(Subtract(RoundBox(44, 252, 40, 248, 36), Grow(inner, 2)), Col{1, 1, 1, 0.12f});
    const float bottom = 496;
    for (float band : {330.0f, 440.0f}) c.Fill(RoundBox(88, bottom - band, 8, 4, 2), (kGoldLight));
    Save(c, dir / "bar_frame.png");
}

// ------------------------------------------------------------------------------------------------
// The result banner: [0] a soft clay ribbon, [1] a seal-red ribbon with gold trim; and the words.

void ResultBackground(const std::filesystem::path& dir, int index) {
    Canvas c(760, 220);
    const Col main = index == 0 ? kPaper : kSealRed;
    const Col mainDark = index == 0 ? kPaperDeep : kSealRedDark;
    const Col trim = index == 0 ? kClayLight : kGold;
    const Col tail = index == 0 ? kClay : Hex(0x7A1F1A);
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = 380 + side * 300, x1 = 380 + side * 372;
        Shape t = Polygon({{x0, 86}, {x1, 86}, {x1 - side * 28, 128}, {x1, 170}, {x0, 170}});
        Shadow(c, t, 8.0f, 0.2f, 4.0f);
        c.Fill(t, VGrad(tail, Scaled(tail, 0.8f), 86, 170));
    }
    Shape ribbon = RoundBox(380, 110, 320, 76, 38);
    Shadow(c, ribbon, 14.0f, 0.28f, 6.0f);
    c.Fill(ribbon, VGrad(main, mainDark, 34, 186));
    Edge(c, ribbon, 6.0f, (trim));
    c.Fill(Subtract(Grow(ribbon, -12), Grow(ribbon, -15)), (WithAlpha(trim, 0.6f)));
    c.Fill(Intersect(Grow(ribbon, -16), Above(70)), (Col{1, 1, 1, 0.14f}));
    Save(c, dir / ("result_bg_" + std::to_string(index) + ".png"));
}

void ResultWord(const std::filesystem::path& dir, const engine::FontFace& font, const std::string& name,
                const std::string& text) {
    Canvas c(560, 150);
    TextField glyphs(font, kSealPadding);
    glyphs.Line(text, 100, 280, 74, 8);
    const Shape ink = std::cref(glyphs);
    c.Fill(Moved(Grow(ink, 8), 0, 5), (WithAlpha(kShadow, 0.35f)), 3.0f);
    c.Fill(Grow(ink, 7), (kBrown));
    c.Fill(ink, VGrad(Col{1, 1, 1, 1}, kGoldLight, 24, 126));
    Save(c, dir / ("result_word_" + name + ".png"));
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : ".";
    const std::filesystem::path comp = root / "content" / "textures" / "comp";
    const std::filesystem::path seal = root / "content" / "textures" / "seal";
    // The whole CJK face the game's font is cut from: the seal characters are drawn into pictures,
    // so the shipped subset does not carry them.
    const std::filesystem::path fontPath = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string error;
    const auto face = engine::FontFace::Load(fontPath.string(), error);
    if (!face) {
        std::fprintf(stderr, "make_step_textures: %s (package fonts-wqy-microhei)\n", error.c_str());
        return 1;
    }
    const engine::FontFace& font = *face;
    if (!std::filesystem::is_directory(root / "content")) {
        std::fprintf(stderr, "make_step_textures: no content folder in %s\n", root.string().c_str());
        return 1;
    }
    std::filesystem::create_directories(comp);
    std::filesystem::create_directories(seal);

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
    if (failures > 0) return 1;
    std::printf("wrote %s and %s\n", comp.string().c_str(), seal.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("make_step_textures", [&] { return Run(argc, argv); });
}
