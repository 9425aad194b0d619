// Draws the textures of the menu side forms, the HUD and the shelf into content/textures/ui/:
// soft-edged shapes and gentle gradients in the warm clay palette of the game, and one menu
// teapot per design in content/designs. Icons are white so their Image colour tints them;
// pictures and panels carry their own colours. Run from the repository:
//   build/<dir>/tools/make_ui_textures [repository root]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/RunTool.h"
#include "designs/DesignFiles.h"
#include "ui_textures/HudPictures.h"
#include "ui_textures/Icons.h"
#include "ui_textures/MenuTeapots.h"

namespace {

// The design's "menu" picture; false with the reason when it is incomplete.
bool ReadMenuTeapot(const designs::Design& design, ui_textures::MenuTeapot& out, std::string& error) {
    const nlohmann::json* p = nullptr;
    if (design.doc.contains("pictures") && design.doc["pictures"].is_object() &&
        design.doc["pictures"].contains("menu"))
        p = &design.doc["pictures"]["menu"];
    if (!p || !p->is_object() || !(*p).contains("picture") || !(*p)["picture"].is_string()) {
        error = design.file + ": pictures.menu needs a \"picture\" name";
        return false;
    }
    out.picture = (*p)["picture"].get<std::string>();
    for (const auto& [key, colour] : {std::pair{"body", &out.body}, {"lid", &out.lid}, {"spout", &out.spout}})
        if (!designs::ParseHex(p->value(key, nlohmann::json()), *colour)) {
            error = design.file + ": pictures.menu." + key + " is not a \"#RRGGBB\" colour";
            return false;
        }
    out.pattern =
        p->value("pattern", nlohmann::json("")).is_string() ? p->value("pattern", std::string()) : std::string();
    out.knob = p->value("knob", nlohmann::json("")).is_string() ? p->value("knob", std::string()) : std::string();
    return true;
}

int Run(int argc, char** argv) {
    std::vector<designs::Design> all;
    std::filesystem::path out;
    if (!designs::StartGenerator("make_ui_textures", argc, argv, "ui", all, out)) return 1;
    std::string error;
    std::vector<ui_textures::MenuTeapot> teapots(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!ReadMenuTeapot(all[i], teapots[i], error)) {
            std::fprintf(stderr, "make_ui_textures: %s\n", error.c_str());
            return 1;
        }

    ui_textures::Writer write("make_ui_textures", out);
    ui_textures::StepIcons(write);
    ui_textures::Badges(write);
    ui_textures::StepProgress(write);
    ui_textures::Bars(write);
    ui_textures::NextTab(write);
    ui_textures::KilnMask(write);
    ui_textures::Buttons(write);
    ui_textures::Backdrops(write);
    ui_textures::MenuIcons(write);
    ui_textures::Guide(write);
    for (const auto& t : teapots) ui_textures::Teapot(write, t);
    ui_textures::Panels(write);
    ui_textures::ShelfIcons(write);
    if (write.Failures() > 0) return 1;
    std::printf("wrote %s\n", out.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("make_ui_textures", [&] { return Run(argc, argv); });
}
