// Settings files as the game loads them at start; a damaged one is set aside, so the folder is
// emptied after each input.
#include "framework/settings/Settings.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    framework::Settings settings(fuzz::WriteInput("settings.json", data, size));
    settings.Load();
    for (const std::string& key : settings.GetAllSettingNames()) {
        settings.GetBool(key);
        settings.GetInt(key);
        settings.GetFloat(key);
        settings.GetString(key);
    }
    fuzz::ClearFolder();
    return 0;
}
