#pragma once
// tinygltf as this game uses it: no image codecs of its own (pieces carry no textures) and no
// files read behind our back.
// JSON first: tinygltf would otherwise read it with hidden visibility.
#include <nlohmann/json.hpp>

#define TINYGLTF_NO_STB_IMAGE
// JSON first: tinygltf would otherwise read it with hidden visibility.
#include <nlohmann/json.hpp>

#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>
