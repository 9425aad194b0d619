#pragma once
// GPU copies of textures, keyed by the texture and refreshed when its revision moves on. Rows are
// flipped on upload so that v = 0 is the bottom of the image, as mesh and sprite coordinates expect.
// A texture that can let its pixels go does so once uploaded; like any other, its GPU copy goes after
// frames unused, and the texture reads its pixels again should it be drawn later.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "backends/gles/Gl.h"
#include "engine/assets/Texture.h"

namespace backends {

class TextureCache {
public:
    explicit TextureCache(std::uint64_t keepUnusedFrames = 300);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture for `texture`; a 1 x 1 white one for nullptr or a texture without pixels.
    GLuint Get(const engine::Texture* texture, std::uint64_t frame);
    GLuint White() const { return white_; }
    // True when drawing `texture` would upload it (it has no up-to-date copy here).
    bool NeedsUpload(const engine::Texture* texture) const;
    // Frees entries not used since `frame - keepUnusedFrames` (the cache's own span by default).
    void Collect(std::uint64_t frame) { Collect(frame, keepUnusedFrames_); }
    void Collect(std::uint64_t frame, std::uint64_t keepUnusedFrames);
    // Frees the texture's GPU copy now.
    void Forget(const engine::Texture* texture);
    // Frees every entry but the white one.
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    std::uint64_t Uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        int gpuWidth = 0, gpuHeight = 0;  // storage allocated on the GPU
        std::weak_ptr<const void> life;   // guards against a new texture at a reused address
        std::string name;
        bool linear = true, repeat = false;
        bool valid = false;
        std::uint64_t lastUsedFrame = 0;
    };
    // The entry is not of this texture as it now is.
    static bool Stale(const Entry& entry, const engine::Texture& texture);
    void Upload(const engine::Texture& texture, Entry& entry);
    static void ApplySampling(const Entry& entry);

    std::unordered_map<const engine::Texture*, Entry> entries_;
    GLuint white_ = 0;
    std::uint64_t keepUnusedFrames_;
    std::uint64_t uploads_ = 0;
};

}  // namespace backends
