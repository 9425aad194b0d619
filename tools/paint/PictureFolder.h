#pragma once
// Writes a generator's pictures by name into one folder, says which could not be written and
// counts them, so the generator can go on and fail at the end.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "tools/paint/Canvas.h"

namespace paint {

class PictureFolder {
public:
    PictureFolder(std::string tool, std::filesystem::path dir) : tool_(std::move(tool)), dir_(std::move(dir)) {}
    // True when `name`.png was written.
    bool operator()(const Canvas& c, const std::string& name) {
        std::string error;
        if (c.Save((dir_ / (name + ".png")).string(), error)) return true;
        std::fprintf(stderr, "%s: %s\n", tool_.c_str(), error.c_str());
        ++failures_;
        return false;
    }
    int Failures() const { return failures_; }

private:
    std::string tool_;
    std::filesystem::path dir_;
    int failures_ = 0;
};

}  // namespace paint
