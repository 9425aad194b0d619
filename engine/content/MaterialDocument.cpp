/*
 * Builds a material from JSON in two stages: the fields are read into a plain description, then
 * its values are copied onto a new Material. The shader name has to be known before the material
 * is constructed, which is why nothing is written to it directly.
 */
#include "engine/content/MaterialDocument.h"

namespace engine {

namespace {

struct MaterialDescription {
    std::string shader = "Lit";
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;

    static void Describe(FieldList<MaterialDescription>& f) {
        f.Field("shader", &MaterialDescription::shader).Field("floats", &MaterialDescription::floats);
        f.Field("colors", &MaterialDescription::colors).Field("textures", &MaterialDescription::textures);
    }
};

}  // namespace

std::shared_ptr<Material> ReadMaterialDocument(const std::string& name, const Json& doc, LoadContext& ctx) {
    MaterialDescription description;
    ReadFields(DescribedFields<MaterialDescription>(), doc, description, ctx, "material");
    auto material = std::make_shared<Material>(name, description.shader);
    for (auto& [key, value] : description.floats) material->SetFloat(key, value);
    for (auto& [key, value] : description.colors) material->SetColor(key, value);
    // A null texture is skipped, so its key is not set on the material; the rest of the material
    // is still built.
    for (auto& [key, texture] : description.textures)
        if (texture) material->SetTexture(key, texture);
    return material;
}

}  // namespace engine
