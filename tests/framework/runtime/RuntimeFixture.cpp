/*
 * Builds a content folder in the system's temporary directory, starts the framework on it and
 * deletes it afterwards. The constructor registers types and writes the files before it creates
 * the framework, which receives the folder's path. Table rows are not loaded until a test calls
 * LoadTables, which reads the written files back. Destruction runs the other way round, framework
 * first and files last.
 */
#include "tests/framework/runtime/RuntimeFixture.h"

#include <fstream>

#include "engine/scene/TypeRegistry.h"
#include "framework/datatable/rows/DREntity.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/UIComponent.h"

namespace runtime_test {

namespace {
// Creates missing parent folders first. The stream is a temporary that closes at the end of its
// statement, so the content is written out when this returns.
void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A 0.1 s mono 16-bit silence, enough for the sound component to play and end.
std::string SilentWav() {
    // 800 samples at 8000 per second last 0.1 s, and at 2 bytes each they take 1600 bytes.
    const std::uint32_t rate = 8000, samples = 800, bytes = samples * 2;
    std::string w = "RIFF";
    // WAV numbers are little-endian, so the lowest byte goes first: 1636 (0x664) becomes 64 06 00
    // 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 255));
    };
    auto u16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 255));
    };
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    u32(36 + bytes);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: 8000 samples of 2 bytes, one channel.
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(bytes);
    w.append(bytes, '\0');
    return w;
}
}  // namespace

RuntimeFixture::RuntimeFixture() {
    // The process id separates test processes running in parallel, and the object's address
    // separates fixtures alive together in one process.
    root = std::filesystem::temp_directory_path() /
           ("kv-runtime-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    auto& r = engine::TypeRegistry::Instance();
    framework::RegisterFrameworkTypes();
    // This name must match the component type in Counting.json below.
    r.Add<CountingForm>("CountingForm");
    Write(
        root / "templates/UI/Counting.json",
        R"({"name": "Counting", "root": {"name": "Counting", "rect": {}, "components": [{"type": "CountingForm"}]}})");
    Write(root / "templates/Entities/Crate.json", R"({"name": "Crate", "root": {"name": "Crate"}})");
    Write(root / "scenes/Yard.json", R"({"name": "Yard", "objects": [{"name": "Shed"}]})");
    Write(root / "tables/UIForm.json", R"({"rows": [{"Id": 7, "AssetName": "Counting", "UIGroupName": "Default"}]})");
    Write(root / "tables/Sound.json", R"({"rows": [{"Id": 30001, "AssetName": "hush", "Volume": 0.5}]})");
    Write(root / "tables/Entity.json", R"({"rows": [{"Id": 5, "AssetName": "Crate"}]})");
    Write(root / "sounds/hush.wav", SilentWav());
    fw = std::make_unique<framework::Framework>(world.Engine(), framework::FrameworkOptions{root.string(), ""});
    // The group has to match the UIGroupName of the form row above. It is added after the
    // framework is created, since the component is reached through it.
    framework::GameFrameworkEntry::GetComponent<framework::UIComponent>()->AddUIGroup("Default", 0);
}

RuntimeFixture::~RuntimeFixture() {
    // Released explicitly, so that the framework is gone before its content folder and before
    // `world`, which is destroyed after this body.
    fw.reset();
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(root, ec);
}

void RuntimeFixture::LoadTables() {
    auto& tables = framework::GameFrameworkEntry::GetComponent<framework::DataTableComponent>()->Tables();
    // Reads a whole file into a string; a file that cannot be opened gives an empty one.
    auto text = [&](const char* name) {
        std::ifstream in(root / "tables" / (std::string(name) + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    tables.LoadDataTable<framework::DRUIForm>(text("UIForm"));
    tables.LoadDataTable<framework::DRSound>(text("Sound"));
    tables.LoadDataTable<framework::DREntity>(text("Entity"));
}

}  // namespace runtime_test
