// make_sounds: synthesises every sound and music loop of the game into WAV files.
//
//   make_sounds [--out DIR] [NAME...]
//
// DIR defaults to content/sounds under the working folder; NAMEs pick sounds by asset name (all of
// them when none is given). One line per file: its size, length, peak and RMS, and for loops the
// seam: the step from the last sample to the first against the largest step of the loop's last
// 50 ms, and the level of its last and first 50 ms.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/sounds/SoundCatalog.h"

namespace {

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: make_sounds [--out DIR] [NAME...]\n  writes 16-bit mono %d Hz WAV files, by default into "
                 "content/sounds\n",
                 sounds::kSampleRate);
}

void PrintWritten(const sounds::SoundRecipe& recipe, const sounds::WrittenSound& written) {
    const sounds::SoundStats& s = written.stats;
    std::printf("%-34s %8zu bytes  %6.3f s  peak %5.1f dBFS  rms %5.1f dBFS", written.path.string().c_str(),
                written.bytes, s.seconds, s.peakDb, s.rmsDb);
    if (recipe.loop)
        std::printf("  loop: seam step %.4f (tail steps up to %.4f), last/first 50 ms %5.1f / %5.1f dB", s.seamStep,
                    s.tailStep, s.tailRmsDb, s.headRmsDb);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = "content/sounds";
    std::vector<const sounds::SoundRecipe*> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        }
        if (arg == "--out") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "make_sounds: --out needs a folder\n");
                return 2;
            }
            folder = argv[++i];
        } else if (arg.starts_with("-")) {
            std::fprintf(stderr, "make_sounds: unknown option '%s'\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        } else if (const sounds::SoundRecipe* recipe = sounds::FindRecipe(arg)) {
            chosen.push_back(recipe);
        } else {
            std::fprintf(stderr, "make_sounds: no sound is called '%s'\n", argv[i]);
            return 2;
        }
    }
    if (chosen.empty())
        for (const sounds::SoundRecipe& recipe : sounds::Catalogue()) chosen.push_back(&recipe);

    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", folder.string().c_str(), made.message().c_str());
        return 1;
    }
    std::size_t total = 0;
    for (const sounds::SoundRecipe* recipe : chosen) {
        sounds::WrittenSound written;
        std::string error;
        if (!sounds::WriteSound(*recipe, folder, written, error)) {
            std::fprintf(stderr, "make_sounds: %s\n", error.c_str());
            return 1;
        }
        PrintWritten(*recipe, written);
        total += written.bytes;
    }
    std::printf("%zu files, %.2f MB\n", chosen.size(), static_cast<double>(total) / (1024.0 * 1024.0));
    return 0;
}
