/*
 * Gives fuzz targets a folder named after the process id, so that parallel runs don't overwrite
 * each other's input files.
 */
#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fuzz {

const std::string& Folder() {
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("kilnvale-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/" + name;
    // The stream is a temporary, closed at the end of this statement, so the file is written out
    // before a reader gets the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void ClearFolder() {
    std::error_code ec;
    // Only the entries go: Folder() creates the folder once and would not make it again.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace fuzz
