#pragma once
// PNG/JPG decoding into textures and PNG writing for screenshots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// The size an image file claims, after the checks a decode makes first; false with a one-line
// reason when the bytes are not an image or are one too large to decode.
bool ReadImageSize(const std::string& name, const std::vector<std::uint8_t>& bytes, int& width, int& height,
                   std::string& error);

// Decodes PNG, JPG (and whatever else stb_image reads) into RGBA8, row 0 at the top.
// Returns nullptr and fills `error` with a one-line reason when the bytes are not an image.
std::shared_ptr<Texture> DecodeImage(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                     std::string& error);

// Writes tightly packed RGBA8 rows (row 0 at the top) as a PNG file.
bool EncodePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
               std::string& error);

// The same PNG in memory, for files that are written through a data folder or downloaded.
bool EncodePngBytes(int width, int height, const std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& png,
                    std::string& error);

}  // namespace engine
