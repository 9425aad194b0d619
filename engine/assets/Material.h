#pragma once
// Materials are data: a shader name and named properties. A renderer shares its material until the
// game asks for its own instance, which is then a copy only that renderer uses.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string name, std::string shader = "Lit")
        : name_(std::move(name)), shader_(std::move(shader)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Lit" (default), "Unlit", "Transparent", "Additive", "Outline", "ImageEffect"...
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    bool HasFloat(const std::string& key) const { return floats_.count(key) != 0; }
    void SetColor(const std::string& key, const Color& value) { colors_[key] = value; }
    Color GetColor(const std::string& key, const Color& fallback = {}) const;
    void SetTexture(const std::string& key, std::shared_ptr<Texture> value) { textures_[key] = std::move(value); }
    std::shared_ptr<Texture> GetTexture(const std::string& key) const;

    // Shorthands for the properties every shader reads.
    Color MainColor() const { return GetColor("_Color", Color{}); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    bool IsTransparent() const;

    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, Color>& Colors() const { return colors_; }
    const std::map<std::string, std::shared_ptr<Texture>>& Textures() const { return textures_; }

private:
    std::string name_;
    std::string shader_ = "Lit";
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
