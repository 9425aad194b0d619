#pragma once
// Helpers of the fuzz targets: some readers take a path, so the input goes to a file of this
// process's own first.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder of this process under the temporary folder, made on first use.
const std::string& Folder();
// Writes the input to Folder()/name and returns the path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);
// Empties Folder() (a reader may have set a damaged file aside).
void ClearFolder();

}  // namespace fuzz
