/*
 * Draw turns the items into one vertex list and a list of batches, then uploads the vertices
 * together and issues one draw call per batch. AddImage and AddText append vertices in item order,
 * and BatchFor opens a new batch when the texture or atlas page changes, so a batch is an unbroken
 * run of vertices and later items cover earlier ones. The texture cache is held by reference and
 * must outlive the drawer, and a GL context must be current from Create to destruction.
 */
#include "backends/gles/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "backends/gles/ColorBytes.h"
#include "backends/gles/ShaderSources.h"
#include "backends/gles/UiFill.h"
#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace backends {
namespace {

// The item's rectangle as an origin and two edge vectors (corners: bottom-left, top-left, top-right, bottom-right).
struct ItemFrame {
    // Points into the item, so the frame must not outlive it.
    const engine::Vec2* corners;
    engine::Vec2 origin, xEdge, yEdge;
    explicit ItemFrame(const engine::UiDrawItem& item)
        : corners(item.corners),
          origin(item.corners[0]),
          xEdge(item.corners[3] - item.corners[0]),
          yEdge(item.corners[1] - item.corners[0]) {}
    // (s, t) in the unit square, bilinear so that skewed corners still map exactly.
    engine::Vec2 AtUnit(engine::Vec2 st) const {
        // Mixes along the bottom and top edges by x, then between them by y: (0, 0) gives
        // corners[0] and (1, 1) gives corners[2].
        return glm::mix(glm::mix(corners[0], corners[3], st.x), glm::mix(corners[1], corners[2], st.x), st.y);
    }
};

}  // namespace

std::unique_ptr<UiDrawer> UiDrawer::Create(TextureCache& textures, std::string fontPath, std::string& error) {
    std::unique_ptr<UiDrawer> d(new UiDrawer(textures, std::move(fontPath)));
    d->program_ = ShaderProgram::Build("ui", shaders::kUiVertex, shaders::kUiFragment, error);
    // The drawer is destroyed here with both GL names still 0, which the delete calls ignore.
    if (!d->program_) return nullptr;
    d->invHalfScreen_ = d->program_->Uniform("u_InvHalfScreen");
    d->uvScale_ = d->program_->Uniform("u_UvScale");
    d->texture_ = d->program_->Uniform("u_Texture");
    glGenVertexArrays(1, &d->vertexArray_);
    glGenBuffers(1, &d->vertexBuffer_);
    glBindVertexArray(d->vertexArray_);
    // Must be bound before the pointer calls, because each of them records the buffer bound at
    // that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, d->vertexBuffer_);
    for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Normalised: bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, alphaOnly)));
    glBindVertexArray(0);
    return d;
}

UiDrawer::~UiDrawer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

const engine::FontFace* UiDrawer::Font() {
    // A failed load is remembered, so the file is not tried and the error not logged again for
    // each text item.
    if (!font_ && !fontFailed_) {
        std::string error;
        font_ = engine::FontFace::Load(engine::FontFace::ResolvePath(fontPath_), error);
        if (!font_) {
            fontFailed_ = true;
            engine::Log::Error("UI text is not drawn: " + error);
        }
    }
    return font_.get();
}

// Looks at the last batch only, because joining an earlier one would change the drawing order. The
// caller must append its vertices straight away and add them to count; the reference holds until
// the next call, which may reallocate the list.
UiDrawer::Batch& UiDrawer::BatchFor(GLuint texture, int atlasPage) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().atlasPage != atlasPage)
        batches_.push_back({texture, atlasPage, vertices_.size(), 0});
    return batches_.back();
}

void UiDrawer::AddImage(const engine::UiDrawItem& item, std::uint64_t frame) {
    const std::vector<engine::Vec2> unit =
        FillTriangles(item.fill, item.fillAmount, item.fillOrigin, item.fillClockwise);
    if (unit.empty() || item.color.a <= 0.0f) return;
    const std::uint8_t rgba[4] = {ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b),
                                  ToByte(item.color.a)};
    const ItemFrame frameOfItem(item);
    Batch* batch = nullptr;
    float alphaOnly = 0.0f;
    // The middle of the white block, in atlas pixels. Since the vertices share this one point, the
    // whole quad samples the same spot.
    const engine::Vec2 whiteTexel{GlyphAtlas::kWhiteBlock * 0.5f};
    if (item.texture) {
        // May upload and so change the bound texture, which is harmless because Draw binds again
        // for each batch.
        batch = &BatchFor(textures_.Get(item.texture, frame), 0);
    } else {
        batch = &BatchFor(0, 0);  // the atlas page's white block
        // Set per vertex, as for glyphs, so plain quads and text can share a batch.
        alphaOnly = 1.0f;
    }
    for (const engine::Vec2& st : unit) {
        const engine::Vec2 p = frameOfItem.AtUnit(st);
        const engine::Vec2 uv = item.texture
                                    ? engine::Vec2(item.uv.x + st.x * item.uv.width, item.uv.y + st.y * item.uv.height)
                                    : whiteTexel;
        vertices_.push_back({{p.x, p.y}, {uv.x, uv.y}, {rgba[0], rgba[1], rgba[2], rgba[3]}, alphaOnly});
    }
    batch->count += unit.size();
}

void UiDrawer::AddText(const engine::UiDrawItem& item) {
    if (item.text.empty() || item.color.a <= 0.0f || item.fontSize <= 0.0f) return;
    const engine::FontFace* font = Font();
    if (!font) return;
    const ItemFrame f(item);
    // Edge lengths rather than coordinate differences, so a rotated box lays out its text at its
    // true size.
    const float boxWidth = glm::length(f.xEdge), boxHeight = glm::length(f.yEdge);
    if (boxWidth <= 0.0f || boxHeight <= 0.0f) return;
    const engine::Vec2 ex = f.xEdge / boxWidth, ey = f.yEdge / boxHeight;
    // For unit vectors, a component of 1 means the axis points exactly right or up; rotated or
    // mirrored boxes fail this.
    const bool axisAligned = std::abs(ex.x - 1.0f) < 1e-4f && std::abs(ey.y - 1.0f) < 1e-4f;

    engine::TextStyle style{item.fontSize, item.align, item.lineSpacing, item.wrap};
    const engine::TextLayoutResult layout =
        engine::LayoutText(*font, engine::DecodeUtf8(item.text), style, boxWidth, boxHeight);
    const int pixelSize = GlyphAtlas::QuantizeSize(item.fontSize);
    // Scale from rasterised pixels to the wanted size: glyphs rasterised at 20 for a font size of
    // 18 would give 0.9.
    const float k = item.fontSize / static_cast<float>(pixelSize);
    // Whole-pixel pens keep upright text at its rasterised size crisp.
    const bool snap = axisAligned && std::abs(k - 1.0f) < 1e-3f;
    const std::uint8_t rgba[4] = {ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b),
                                  ToByte(item.color.a)};
    for (const engine::PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& g = atlas_.Get(*font, placed.glyph, pixelSize);
        // Glyphs without a picture, such as a space, add no vertices and are not counted.
        if (g.width == 0) continue;
        float penX = placed.x, baseline = placed.baseline;
        if (snap) {
            // Rounds on the screen, then goes back to box coordinates: origin 10.3 and pen 5.4
            // make 15.7, rounded to 16, so the pen becomes 5.7.
            penX = std::round(penX + f.origin.x) - f.origin.x;
            baseline = std::round(baseline + f.origin.y) - f.origin.y;
        }
        const float left = penX + static_cast<float>(g.xOffset) * k;
        // Box y runs upwards while the glyph offset runs downwards. At scale 1, an offset of -12
        // and a height of 14 put the top 12 above the baseline and the bottom 2 below it.
        const float top = baseline - static_cast<float>(g.yOffset) * k;
        const float right = left + static_cast<float>(g.width) * k;
        const float bottom = top - static_cast<float>(g.height) * k;
        auto at = [&](float x, float y) { return f.origin + ex * x + ey * y; };
        // Atlas rows run downwards from v = 0, so the glyph's top row is its lowest v.
        const float u0 = static_cast<float>(g.x), u1 = static_cast<float>(g.x + g.width);
        const float vTop = static_cast<float>(g.y), vBottom = static_cast<float>(g.y + g.height);
        const engine::Vec2 corners[4] = {at(left, bottom), at(left, top), at(right, top), at(right, bottom)};
        const engine::Vec2 uvs[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
        // Asked for per glyph, as neighbouring glyphs may lie on different atlas pages.
        Batch& batch = BatchFor(0, g.page);
        for (int index : {0, 1, 2, 0, 2, 3})
            vertices_.push_back({{corners[index].x, corners[index].y},
                                 {uvs[index].x, uvs[index].y},
                                 {rgba[0], rgba[1], rgba[2], rgba[3]},
                                 1.0f});
        batch.count += 6;
        ++lastGlyphs_;
    }
}

void UiDrawer::Draw(const std::vector<engine::UiDrawItem>& items, int width, int height, std::uint64_t frame) {
    // Done before the early return, so a frame without UI reports zero counts and still begins a
    // frame in the atlas.
    lastDrawCalls_ = lastGlyphs_ = 0;
    atlas_.BeginFrame();
    if (items.empty() || width <= 0 || height <= 0) return;
    vertices_.clear();
    batches_.clear();
    for (const auto& item : items) {
        if (item.kind == engine::UiDrawItem::Kind::Text)
            AddText(item);
        else
            AddImage(item, frame);
    }
    if (vertices_.empty()) return;

    program_->Use();
    // Pixels to the 2-unit span of clip space: a width of 800 gives 0.0025 per pixel.
    glUniform2f(invHalfScreen_, 2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE so that coverage adds up: 0.5 over an opaque target leaves 0.5 + 0.5 = 1,
    // where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    if (vertices_.size() > vertexCapacity_) {
        // Twice the need, so small increases do not reallocate: 100 vertices reserve 200.
        vertexCapacity_ = vertices_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    for (const Batch& batch : batches_) {
        if (batch.count == 0) continue;
        if (batch.texture) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glUniform2f(uvScale_, 1.0f, 1.0f);
        } else {
            // Atlas coordinates are in pixels until here, so a page that grew this frame is still right.
            glBindTexture(GL_TEXTURE_2D, atlas_.Texture(batch.atlasPage));
            const float inv = 1.0f / static_cast<float>(atlas_.PageSize(batch.atlasPage));
            glUniform2f(uvScale_, inv, inv);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        ++lastDrawCalls_;
    }
    glBindVertexArray(0);
    // Depth test, stencil test and culling stay off, so later drawing that needs them must enable
    // them itself.
    glDisable(GL_BLEND);
}

}  // namespace backends
