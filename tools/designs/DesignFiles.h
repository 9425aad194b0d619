#pragma once
// The teapot designs (content/designs/*.json) the picture generators read, in file name order.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/paint/Colour.h"

namespace designs {

struct Design {
    std::string file;
    nlohmann::json doc;
};

// False with the file and the reason when a design cannot be read.
inline bool LoadDesigns(const std::filesystem::path& contentDir, std::vector<Design>& out, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(contentDir / "designs", ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        error = "cannot list " + (contentDir / "designs").string() + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path);
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            error = path.string() + ": not a JSON object";
            return false;
        }
        out.push_back({path.string(), std::move(doc)});
    }
    return true;
}

// Where a picture generator starts: the designs under ROOT/content (ROOT is the first argument,
// else "."), then its output folder ROOT/content/textures/SUBFOLDER, made only once the designs are
// read so that a wrong root leaves no folders behind. False after one line on stderr.
inline bool StartGenerator(const char* tool, int argc, char** argv, const char* subfolder, std::vector<Design>& all,
                           std::filesystem::path& out) {
    const std::filesystem::path root = argc > 1 ? argv[1] : ".";
    std::string error;
    if (!LoadDesigns(root / "content", all, error)) {
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
        return false;
    }
    out = root / "content" / "textures" / subfolder;
    std::filesystem::create_directories(out);
    return true;
}

// "#RRGGBB" as a colour; false when the text is not one.
inline bool ParseHex(const nlohmann::json& value, paint::Rgba& out) {
    if (!value.is_string()) return false;
    const std::string s = value.get<std::string>();
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    out = paint::Hex(static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16)));
    return true;
}

}  // namespace designs
