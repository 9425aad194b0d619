// Draws the kiln and settlement pictures into content/textures/kiln and content/textures/settlement.
//   make_finishing_textures [CONTENT_DIR]   (default: content)
// Words are drawn with the game's own font (content/fonts/MainFont.ttf).
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/RunTool.h"
#include "finishing_textures/KilnPictures.h"
#include "finishing_textures/SettlementPictures.h"

namespace ft = finishing_textures;

namespace {

// Saves one finished picture and reports the outcome itself: the path on stdout, or the error on
// stderr. A failure comes back as false rather than ending the run, so the caller decides whether
// to go on with its other pictures.
bool Write(const ft::Canvas& canvas, const std::filesystem::path& path) {
    // BleedEdges changes the canvas it is called on, so it works on a copy and the caller's
    // picture stays as drawn.
    ft::Canvas copy = canvas;
    copy.BleedEdges();
    std::string error;
    if (!copy.Save(path.string(), error)) {
        std::fprintf(stderr, "make_finishing_textures: %s\n", error.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.string().c_str());
    return true;
}

// Draws the kiln set into dir, which must already exist, and returns true when every picture was
// saved.
bool MakeKiln(const engine::FontFace& font, const std::filesystem::path& dir) {
    bool ok = Write(ft::StartButton(), dir / "start_button.png");
    // Write stands to the left of && so that it runs even after an earlier failure; with ok first,
    // one bad file would skip the rest. The && ok then keeps a past failure: if flame.png fails
    // and ring.png succeeds, ok stays false.
    ok = Write(ft::Flame(), dir / "flame.png") && ok;
    ok = Write(ft::Ring(), dir / "ring.png") && ok;
    ok = Write(ft::RingPlate(), dir / "ring_plate.png") && ok;
    ok = Write(ft::TipPanel(), dir / "tip_panel.png") && ok;
    // Background 0 goes with the good result, background 1 with the perfect and the cracked ones.
    ok = Write(ft::ResultBanner(ft::Hex(0xf4b04a), ft::Hex(0xd8752a), ft::Hex(0xa9531d), ft::Hex(0xfff1c4)),
               dir / "result_bg_0.png") &&
         ok;
    // The same banner drawing as background 0 with four other colours, so a change to ResultBanner
    // alters both files.
    ok = Write(ft::ResultBanner(ft::Hex(0xc7402d), ft::Hex(0x861d18), ft::Hex(0x5e1411), ft::Hex(0xf6cd72)),
               dir / "result_bg_1.png") &&
         ok;
    const ft::WordStyle gold{
        ft::Hex(0xfff6c2), ft::Hex(0xffbf2e), ft::Hex(0x5a2106), 7.0f, ft::Hex(0x000000, 0.45f), 6.0f, 6.0f, 1.5f};
    const ft::WordStyle cream{
        ft::Hex(0xffffff), ft::Hex(0xffdca6), ft::Hex(0x6b2c0c), 7.0f, ft::Hex(0x000000, 0.45f), 6.0f, 6.0f, 1.5f};
    const ft::WordStyle ash{
        ft::Hex(0xefebe7), ft::Hex(0x9e958e), ft::Hex(0x241e1b), 7.0f, ft::Hex(0x000000, 0.5f), 6.0f, 6.0f, 1.5f};
    // Hex's second argument is the opacity, so Hex(0, 0) gives this style a fully transparent
    // colour where the three large styles have a half-transparent black.
    const ft::WordStyle small{ft::Hex(0xfff4dc), ft::Hex(0xfff4dc), ft::Hex(0x3d1a08), 3.0f, ft::Hex(0, 0), 0, 1, 0.6f};
    // Result, title, grade and badge words are the game's text in the reader's language, drawn
    // over these pictures; the pictures keep their shapes and colours.
    ok = Write(ft::ResultWord(font, "", "", gold, small), dir / "result_word_0.png") && ok;
    // The three result words differ in their large style alone; the strings and the small style
    // are the same for each.
    ok = Write(ft::ResultWord(font, "", "", cream, small), dir / "result_word_1.png") && ok;
    ok = Write(ft::ResultWord(font, "", "", ash, small), dir / "result_word_2.png") && ok;
    ok = Write(ft::BoomFlash(), dir / "boom_flash.png") && ok;
    ok = Write(ft::BoomRays(), dir / "boom_rays.png") && ok;
    ok = Write(ft::Bricks(), dir / "bricks.png") && ok;
    ok = Write(ft::EmberBed(), dir / "ember_bed.png") && ok;
    return ok;
}

// Works like MakeKiln: each picture is attempted whatever happened before it, and one failure
// makes the result false.
bool MakeSettlement(const engine::FontFace& font, const std::filesystem::path& dir) {
    ft::FrameLook plain{ft::Hex(0xf8eedc), ft::Hex(0xe6cca6), ft::Hex(0xa2673a), ft::Hex(0xf2d59e), 0.05f, 3, false};
    ft::FrameLook spoiled{ft::Hex(0xdcd6cf), ft::Hex(0xa89c92), ft::Hex(0x5a514b), ft::Hex(0xa59c95), 0.09f, 11, true};
    bool ok = Write(ft::Frame(plain), dir / "frame_bg.png");
    ok = Write(ft::Frame(spoiled), dir / "failed_bg.png") && ok;

    const ft::WordStyle ink{
        ft::Hex(0x7a3d1c), ft::Hex(0x4d2410), ft::Hex(0xf4d49a), 3.0f, ft::Hex(0x5a2e14, 0.25f), 5.0f, 6.0f, 1.5f};
    const ft::WordStyle inkSmall{ft::Hex(0x9a6644), ft::Hex(0x9a6644), ft::Hex(0, 0), 0.0f, ft::Hex(0, 0), 0, 1, 0.4f};
    ok = Write(ft::Title(font, "", "", ink, inkSmall, ft::Hex(0xc49164)), dir / "title.png") && ok;
    const ft::WordStyle ashInk{
        ft::Hex(0x5b534e), ft::Hex(0x2f2926), ft::Hex(0xe9e4de), 3.0f, ft::Hex(0x000000, 0.25f), 5.0f, 6.0f, 1.5f};
    const ft::WordStyle ashSmall{ft::Hex(0x6f6660), ft::Hex(0x6f6660), ft::Hex(0, 0), 0.0f, ft::Hex(0, 0), 0, 1, 0.4f};
    ok = Write(ft::Title(font, "", "", ashInk, ashSmall, ft::Hex(0x8d837c)), dir / "failed_title.png") && ok;
    // Takes the same arguments as failed_title.png above, so a new look for one must be repeated
    // here if the two are to stay alike.
    ok = Write(ft::Title(font, "", "", ashInk, ashSmall, ft::Hex(0x8d837c)), dir / "reject_title.png") && ok;

    // Grades by TeapotResult: FeiPin, PuTong, JingPin, JiPin, ChuanQi.
    struct Grade {
        unsigned top, bottom, dark;
    };
    // The row number becomes the file number, so rows must keep the order of the grades listed
    // above. Inserting or moving a row gives later grades another grade's colours.
    const Grade grades[] = {{0x9a908a, 0x6c635e, 0x3a3330},
                            {0xc08a5a, 0x94602f, 0x4a2a10},
                            {0x6cb487, 0x3f8a5e, 0x1d4a30},
                            {0x6f8fd6, 0x4560a8, 0x1f2d5c},
                            {0xffd25e, 0xe0961c, 0x6a3a05}};
    // The count is written out and must match the rows of grades: a larger one reads past the
    // table, a smaller one leaves plaques undrawn.
    for (int i = 0; i < 5; ++i) {
        const Grade& g = grades[i];
        // The table holds plain 0xRRGGBB numbers, turned into colours here. The last argument is
        // true for grade 4 alone, the top grade.
        ok = Write(ft::GradePlaque(font, "", "", ft::Hex(g.top), ft::Hex(g.bottom), ft::Hex(g.dark), i == 4),
                   dir / ("grade_" + std::to_string(i) + ".png")) &&
             ok;
    }
    // Badges by TeapotEvaluate: XueKui, kuiBen, XiaoZuan, XueZuan; losses in grey ink, profits in red.
    const unsigned badgeInks[] = {0x434b5c, 0x6e6a66, 0xc43a2a, 0xa8151a};
    // As with the grades, the index picks both ink and file name. The last argument runs from 50
    // to 53, so each seal gets its own number: badge_2.png is drawn with 0xc43a2a and 52.
    for (int i = 0; i < 4; ++i)
        ok = Write(ft::Seal(font, "", "", ft::Hex(badgeInks[i]), 50 + i),
                   dir / ("badge_" + std::to_string(i) + ".png")) &&
             ok;
    ok = Write(ft::Ledger(), dir / "ledger.png") && ok;
    ok = Write(ft::NameRibbon(), dir / "name_ribbon.png") && ok;
    return ok;
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    const std::filesystem::path content = argc > 1 ? argv[1] : "content";
    std::string error;
    // The font is loaded before any folder is made, so a wrong content folder ends the run without
    // leaving new directories behind.
    const auto font = engine::FontFace::Load((content / "fonts" / "MainFont.ttf").string(), error);
    if (!font) {
        std::fprintf(stderr, "make_finishing_textures: %s\n", error.c_str());
        return 1;
    }
    const auto kiln = content / "textures" / "kiln";
    const auto settlement = content / "textures" / "settlement";
    // Creates missing parents too and accepts a folder that is already there. This overload throws
    // on failure instead of returning an error code.
    std::filesystem::create_directories(kiln);
    std::filesystem::create_directories(settlement);
    // Here && does stop early: if any kiln picture failed, the settlement pictures are not drawn
    // in this run.
    const bool ok = MakeKiln(*font, kiln) && MakeSettlement(*font, settlement);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("make_finishing_textures", [&] { return Run(argc, argv); });
}
