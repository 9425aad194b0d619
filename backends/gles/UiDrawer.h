#pragma once
// Draws the frame's UI items in order over everything, in screen pixels. Consecutive items that
// share a texture go in one draw; plain quads and text share the glyph atlas, so they batch too.
#include <memory>
#include <string>
#include <vector>

#include "backends/gles/GlyphAtlas.h"
#include "backends/gles/ShaderProgram.h"
#include "backends/gles/TextureCache.h"
#include "engine/render/RenderFrame.h"
#include "engine/text/FontFace.h"

namespace backends {

class UiDrawer {
public:
    // `fontPath` may be empty (see engine::FontFace::ResolvePath); the font is read the first time text is drawn.
    static std::unique_ptr<UiDrawer> Create(TextureCache& textures, std::string fontPath, std::string& error);
    ~UiDrawer();

    void Draw(const std::vector<engine::UiDrawItem>& items, int width, int height, std::uint64_t frame);

    // The font, loading it on first use; nullptr (with one logged error) when it cannot be read.
    const engine::FontFace* Font();
    GlyphAtlas& Atlas() { return atlas_; }

    std::size_t LastDrawCalls() const { return lastDrawCalls_; }
    std::size_t LastGlyphs() const { return lastGlyphs_; }

private:
    struct Vertex {
        float position[2];
        float uv[2];
        std::uint8_t color[4];
        float alphaOnly;
    };
    struct Batch {
        GLuint texture = 0;  // 0: an atlas page
        int atlasPage = 0;
        std::size_t first = 0, count = 0;
    };
    UiDrawer(TextureCache& textures, std::string fontPath) : textures_(textures), fontPath_(std::move(fontPath)) {}
    void AddImage(const engine::UiDrawItem& item, std::uint64_t frame);
    void AddText(const engine::UiDrawItem& item);
    Batch& BatchFor(GLuint texture, int atlasPage);

    TextureCache& textures_;
    std::string fontPath_;
    std::unique_ptr<engine::FontFace> font_;
    bool fontFailed_ = false;
    GlyphAtlas atlas_;
    std::unique_ptr<ShaderProgram> program_;
    GLint invHalfScreen_ = -1, uvScale_ = -1, texture_ = -1;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::size_t lastDrawCalls_ = 0, lastGlyphs_ = 0;
};

}  // namespace backends
