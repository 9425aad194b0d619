/*
 * Keeps one table of recipes that ties an asset name to a synthesis function, a length and an
 * ending, and turns a recipe into a WAV file. WriteSound drives the path: RenderPcm calls the
 * recipe's function and finishes its floats into 16-bit samples, EncodeWav wraps them, WriteBytes
 * stores them. The table is the only shared state and is never modified.
 */
#pragma once
// Every sound of the game, by the asset name its sound table uses, and how each is finished and
// written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sounds/AboutMusic.h"
#include "tools/sounds/ClaySounds.h"
#include "tools/sounds/CueSounds.h"
#include "tools/sounds/KilnSounds.h"
#include "tools/sounds/Measure.h"
#include "tools/sounds/MenuMusic.h"
#include "tools/sounds/Mix.h"
#include "tools/sounds/UiSounds.h"
#include "tools/sounds/WavWriter.h"
#include "tools/sounds/WorkshopMusic.h"

namespace sounds {

enum class SoundGroup { Sound, UISound, Music };

// The table fills these fields by position, so reordering them means reordering the entries too.
struct SoundRecipe {
    const char* name;
    SoundGroup group;
    double seconds;
    bool loop;
    double fadeOut;  // one-shots end on a ramp this long; loops have none, they are seamless
    Signal (*render)(double seconds);
};

inline const std::vector<SoundRecipe>& Catalogue() {
    using G = SoundGroup;
    static const std::vector<SoundRecipe> recipes = {
        {"mud_strike", G::Sound, 0.35, false, 0.03, MudStrike},
        {"wheel_hum", G::Sound, 2.0, true, 0.0, WheelHum},
        {"wet_drag", G::Sound, 1.5, true, 0.0, WetDrag},
        {"drill", G::Sound, 1.0, true, 0.0, Drill},
        {"cut", G::Sound, 0.4, false, 0.03, Cut},
        {"part_click", G::Sound, 0.25, false, 0.03, PartClick},
        {"lid_click", G::Sound, 0.4, false, 0.05, LidClick},
        {"seal_press", G::Sound, 1.2, true, 0.0, SealPress},
        {"kiln_roar", G::Sound, 3.0, true, 0.0, KilnRoar},
        {"kiln_fire", G::Sound, 2.0, true, 0.0, KilnFire},
        {"clay_down", G::Sound, 0.3, false, 0.03, ClayDown},
        {"whoosh", G::Sound, 0.5, false, 0.03, Whoosh},
        {"fall", G::Sound, 0.5, false, 0.03, Fall},
        {"seal_release", G::Sound, 0.3, false, 0.03, SealRelease},
        {"kiln_burst", G::Sound, 1.2, false, 0.15, KilnBurst},
        {"countdown", G::Sound, 1.5, false, 0.05, Countdown},
        {"ui_click", G::UISound, 0.08, false, 0.015, UiClick},
        {"ui_sparkle", G::UISound, 1.0, false, 0.1, UiSparkle},
        {"ui_reward", G::UISound, 1.5, false, 0.2, UiReward},
        {"ui_choose", G::UISound, 0.15, false, 0.02, UiChoose},
        {"music_menu", G::Music, 16.0, true, 0.0, MenuMusic},
        {"music_workshop", G::Music, 16.0, true, 0.0, WorkshopMusic},
        {"music_about", G::Music, 12.0, true, 0.0, AboutMusic},
    };
    return recipes;
}

// Matches the exact name and gives nullptr when there is none. The pointer refers to the static
// table, so it stays valid and must not be deleted.
inline const SoundRecipe* FindRecipe(std::string_view name) {
    for (const SoundRecipe& recipe : Catalogue())
        if (name == recipe.name) return &recipe;
    return nullptr;
}

// Applies to music as well, after its own mastering, so it should stay equal to kMusicPeakDecibels
// or tunes will be rescaled here.
constexpr double kPeakDecibels = -3.0;

// Renders, ramps the ends of a one-shot (a loop is left as made: it is seamless by construction),
// brings the peak to -3 dBFS and quantises to 16 bits.
inline std::vector<std::int16_t> RenderPcm(const SoundRecipe& recipe) {
    Signal signal = recipe.render(recipe.seconds);
    // Cuts or zero-pads to the exact length before fading, so the closing ramp lands on the final
    // samples: 0.4 s gives 8820.
    signal.resize(Samples(recipe.seconds), 0.0f);
    if (!recipe.loop) Fade(signal, 0.0015, recipe.fadeOut);
    // Follows the fade, so the peak is that of the finished sound.
    NormalizePeak(signal, kPeakDecibels);
    return Quantize(signal);
}

struct WrittenSound {
    std::filesystem::path path;
    std::size_t bytes = 0;
    SoundStats stats;
};

// On failure returns false with the path already set, but bytes and stats left as the caller
// passed them.
inline bool WriteSound(const SoundRecipe& recipe, const std::filesystem::path& folder, WrittenSound& written,
                       std::string& error) {
    const std::vector<std::int16_t> pcm = RenderPcm(recipe);
    const std::vector<std::uint8_t> bytes = EncodeWav(pcm);
    written.path = folder / (std::string(recipe.name) + ".wav");
    if (!WriteBytes(written.path, bytes, error)) return false;
    written.bytes = bytes.size();
    // Measured from the quantised samples, so the stats describe what was written.
    written.stats = Measure(pcm);
    return true;
}

}  // namespace sounds
