/*
 * Builds a sprite from JSON: the texture and optional rectangle are read into a description,
 * checked, and copied to a new Sprite. Failed checks add errors to the context but don't stop the
 * build, so the returned sprite can lack a texture or hold a rejected rectangle.
 */
#include "engine/content/SpriteDocument.h"

#include <fmt/format.h>

namespace engine {

namespace {

struct SpriteDescription {
    std::shared_ptr<Texture> texture;
    // Optional, so that a missing rect can be told apart from one given as zeros, which is an
    // error.
    std::optional<Vec4> rect;
    static void Describe(FieldList<SpriteDescription>& f) {
        f.Field("texture", &SpriteDescription::texture).Field("rect", &SpriteDescription::rect);
    }
};

}  // namespace

std::shared_ptr<Sprite> ReadSpriteDocument(const std::string& name, const Json& doc, LoadContext& ctx) {
    SpriteDescription description;
    ReadFields(DescribedFields<SpriteDescription>(), doc, description, ctx, "sprite");
    const std::string outerField = ctx.field;
    // Covers just the absent key. A "texture" that is present but yielded nothing is not reported
    // here, nor is a document that isn't an object.
    if (!description.texture && doc.is_object() && !doc.contains("texture")) {
        ctx.field = "texture";
        ctx.Error("a sprite needs a \"texture\"");
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = description.texture;
    if (description.rect) {
        const Vec4& r = *description.rect;
        sprite->rect = {r.x, r.y, r.z, r.w};
        const Texture* t = description.texture.get();
        ctx.field = "rect";
        // The size check needs no texture; the bounds check does. Touching the edge is allowed: in
        // a 64 pixel wide texture, x 48 with width 16 ends at 64 and passes, while x 50 ends at 66
        // and is reported.
        if (r.z <= 0.0f || r.w <= 0.0f)
            ctx.Error("a sprite's rect needs a width and height above zero");
        else if (t && (r.x < 0.0f || r.y < 0.0f || r.x + r.z > static_cast<float>(t->Width()) ||
                       r.y + r.w > static_cast<float>(t->Height())))
            ctx.Error(fmt::format("rect ({}, {}, {}, {}) lies outside the {}x{} texture", r.x, r.y, r.z, r.w,
                                  t->Width(), t->Height()));
    }
    ctx.field = outerField;
    return sprite;
}

}  // namespace engine
