/*
 * Collects the textures of a frame's meshes, particles and UI that have let go of their pixels and
 * still await upload, then restores them in one call. A texture used by several items may be
 * listed more than once.
 */
#include "backends/gles/FramePictures.h"

#include <vector>

namespace backends {

void ReadNewPicturesTogether(const engine::RenderFrame& frame, const TextureCache& textures) {
    std::vector<const engine::Texture*> unread;
    const auto consider = [&](const engine::Texture* texture) {
        if (texture && texture->PixelsLetGo() && textures.NeedsUpload(texture)) unread.push_back(texture);
    };
    for (const engine::RenderPass& pass : frame.passes) {
        for (const engine::RenderMeshItem& item : pass.meshes)
            if (item.material) consider(item.material->MainTexture().get());
        for (const engine::RenderParticleBatch& batch : pass.particles) consider(batch.texture);
    }
    for (const engine::UiDrawItem& item : frame.ui) consider(item.texture);
    engine::RestorePixelsTogether(unread);
}

}  // namespace backends
