/*
 * Get is the way in: it finds or creates the entry, lets Stale compare it with the texture, runs
 * Upload when they differ and falls back to the white texture when there is no valid copy.
 * Collect, Forget and Clear delete GL names together with their map entries. These paths, the
 * constructor and the destructor make GL calls, so the context must be current.
 */
#include "backends/gles/TextureCache.h"

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace backends {

TextureCache::TextureCache(std::uint64_t keepUnusedFrames) : keepUnusedFrames_(keepUnusedFrames) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Only level 0 exists, and GL's default minifying filter wants mipmaps; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

bool TextureCache::Stale(const Entry& entry, const engine::Texture& texture) {
    // Two lifetimes are the same when neither orders before the other, a test that also works once
    // the owner is gone. A new entry has an empty life, which differs from one with an owner.
    const std::weak_ptr<const void> life = texture.Lifetime();
    const bool replaced = entry.life.owner_before(life) || life.owner_before(entry.life) ||
                          entry.width != texture.Width() || entry.height != texture.Height() ||
                          entry.name != texture.Name();
    return entry.revision != texture.Revision() || replaced;
}

bool TextureCache::NeedsUpload(const engine::Texture* texture) const {
    if (!texture) return false;
    const auto it = entries_.find(texture);
    return it == entries_.end() || Stale(it->second, *texture);
}

GLuint TextureCache::Get(const engine::Texture* texture, std::uint64_t frame) {
    if (!texture) return white_;
    Entry& entry = entries_[texture];
    entry.lastUsedFrame = frame;
    if (Stale(entry, *texture)) Upload(*texture, entry);
    if (!entry.valid) return white_;
    // Sampling flags are not part of Stale, so changing them costs two parameter calls' worth of
    // work and no upload.
    if (entry.linear != texture->linearFilter || entry.repeat != texture->repeat) {
        entry.linear = texture->linearFilter;
        entry.repeat = texture->repeat;
        glBindTexture(GL_TEXTURE_2D, entry.id);
        ApplySampling(entry);
    }
    return entry.id;
}

void TextureCache::ApplySampling(const Entry& entry) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, entry.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, entry.linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = entry.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureCache::Upload(const engine::Texture& texture, Entry& entry) {
    const int width = texture.Width(), height = texture.Height();
    // Recorded ahead of the early returns below, so a failed upload leaves an entry that matches
    // the texture and the next Get draws white without trying again.
    entry.revision = texture.Revision();
    entry.life = texture.Lifetime();
    entry.name = texture.Name();
    entry.width = width;
    entry.height = height;
    entry.linear = texture.linearFilter;
    entry.repeat = texture.repeat;
    entry.valid = false;
    // Must come before Pixels(), since an earlier upload may have let them go.
    if (!texture.RestorePixels()) {
        engine::Log::Warning("Texture '" + texture.Name() +
                             "' lost its pixels and cannot read them again; drawn white");
        return;
    }
    const auto& pixels = texture.Pixels();
    // Four bytes a pixel: 4 x 6 needs 96. The cast widens the product before it can overflow an
    // int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4) {
        if (!pixels.empty() || width != 0 || height != 0)
            engine::Log::Warning("Texture '" + texture.Name() +
                                 "' has pixel data that does not match its size; drawn white");
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    // With a height of 4, source row 0 lands in row 3.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes,
                    pixels.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);

    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage size is tracked apart from entry.width, which was overwritten above; an unchanged
    // size reuses the storage.
    if (entry.gpuWidth != width || entry.gpuHeight != height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        entry.gpuWidth = width;
        entry.gpuHeight = height;
    } else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(entry);
    entry.valid = true;
    ++uploads_;
    if (texture.CanLetPixelsGo()) {
        // GL has its own copy by now. The swap really frees the buffer, where clear() would keep
        // its capacity.
        std::vector<std::uint8_t>().swap(flipped);
        texture.LetPixelsGo();
    }
}

void TextureCache::Forget(const engine::Texture* texture) {
    auto it = entries_.find(texture);
    if (it == entries_.end()) return;
    // The id is 0 if no upload succeeded, and GL ignores deleting 0.
    glDeleteTextures(1, &it->second.id);
    entries_.erase(it);
}

void TextureCache::Clear() {
    for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
    entries_.clear();
}

void TextureCache::Collect(std::uint64_t frame, std::uint64_t keepUnusedFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& entry = it->second;
        // With a span of 300, an entry last used in frame 100 stays through frame 400 and goes in
        // 401. One whose texture has died goes at once; the key is not dereferenced.
        if (entry.life.expired() || frame > entry.lastUsedFrame + keepUnusedFrames) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends
