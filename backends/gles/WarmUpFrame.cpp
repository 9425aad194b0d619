/*
 * Assembles a tiny frame in memory and draws nothing itself. Textures and the mesh come first,
 * then one pass per light count with the mixes of shader, texture, alpha and outline, and last the
 * UI items. Items hold raw pointers to objects owned by this class's vectors, so the frame may be
 * used only while its WarmUpFrame lives.
 */
#include "backends/gles/WarmUpFrame.h"

#include <string>

#include "backends/gles/MeshPrograms.h"
#include "engine/mesh/MeshGenerators.h"

namespace backends {

WarmUpFrame::WarmUpFrame() {
    constexpr int kSize = 16;
    frame_.width = kSize;
    frame_.height = kSize;
    auto box = engine::MeshGen::Box(engine::Vec3(0.5f));
    meshes_ = {box};
    const std::string name = "warm-up";
    // Power-of-two and other sizes sample (and build their mipmaps) through different code, for
    // the width and the height each. The UI draws pictures of any size; meshes take the first two
    // only (each mix costs every mesh program more code).
    constexpr std::size_t kMeshTextures = 2;
    // Height is the outer loop, so the order is 4 x 4, 6 x 4, 4 x 6, 6 x 6. The two used by meshes
    // therefore cover both kinds of width.
    for (int height : {4, 6})
        for (int width : {4, 6}) {
            auto texture = std::make_shared<engine::Texture>(
                name, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 200));
            textures_.push_back(texture);
        }
    auto material = [&](const std::string& shader, bool textured, float alpha, int texture = 0) {
        // Held by unique_ptr so that the returned address stays valid when the vector grows.
        materials_.push_back(std::make_unique<engine::Material>(name, shader));
        engine::Material& m = *materials_.back();
        m.SetColor("_Color", {0.8f, 0.6f, 0.4f, alpha});
        if (textured) m.SetTexture("_MainTex", textures_[static_cast<std::size_t>(texture)]);
        return &m;
    };
    static constexpr engine::ClearMode kClears[] = {engine::ClearMode::Gradient, engine::ClearMode::Color};
    // Inclusive at both ends: the pass without lights is prepared too.
    for (int lights = 0; lights <= MeshPrograms::kPreparedLights; ++lights) {
        engine::RenderPass pass;
        pass.camera.view = glm::lookAtLH(engine::Vec3(0.0f, 1.0f, -3.0f), engine::Vec3(0.0f), engine::kUp);
        pass.camera.projection = glm::perspectiveLH_NO(0.8f, 1.0f, 0.1f, 10.0f);
        pass.camera.position = {0.0f, 1.0f, -3.0f};
        // Even light counts clear with the gradient, odd ones with a plain colour.
        pass.camera.clear = kClears[lights % 2];
        for (int i = 0; i < lights; ++i) pass.lights.push_back({});
        for (const std::string shader : {"Lit", "Transparent", "Unlit", "Unlit/Transparent", "Additive"}) {
            // -1 stands for no texture; the max below keeps the index valid in that case. Each
            // pass gets 5 shaders x 3 x 2 alphas x 2 outlines = 60 meshes.
            for (int texture = -1; texture < static_cast<int>(kMeshTextures); ++texture) {
                // Alpha 0.5 makes even "Lit" blend, while 1.0 keeps it opaque.
                for (float alpha : {0.5f, 1.0f})
                    for (bool outline : {false, true}) {
                        engine::RenderMeshItem item;
                        item.mesh = box.get();
                        item.material = material(shader, texture >= 0, alpha, std::max(texture, 0));
                        item.outline = outline;
                        pass.meshes.push_back(item);
                    }
            }
        }
        for (bool additive : {false, true})
            for (const engine::Texture* texture : {static_cast<const engine::Texture*>(nullptr),
                                                   static_cast<const engine::Texture*>(textures_[0].get())}) {
                engine::RenderParticleBatch batch;
                batch.additive = additive;
                batch.texture = texture;
                batch.particles.push_back({});
                pass.particles.push_back(batch);
            }
        // One pass is enough for the effect, so the others go without it.
        if (lights == 1) pass.camera.imageEffect = material("ImageEffect", false, 1.0f);
        frame_.passes.push_back(pass);
    }
    engine::UiDrawItem image;
    image.corners[0] = {0.0f, 0.0f};
    image.corners[1] = {0.0f, 8.0f};
    image.corners[2] = {8.0f, 8.0f};
    image.corners[3] = {8.0f, 0.0f};
    image.color = {1.0f, 1.0f, 1.0f, 0.5f};
    // Pushed before a texture is set, so it takes the UI's plain-quad path.
    frame_.ui.push_back(image);
    for (const auto& texture : textures_) {
        image.texture = texture.get();
        frame_.ui.push_back(image);
    }
    // The same item is reused for text, so the last picture has to be cleared from it.
    image.texture = nullptr;
    image.kind = engine::UiDrawItem::Kind::Text;
    // One letter is enough to make the UI load its font and fetch a glyph.
    image.text = name.substr(0, 1);
    image.fontSize = 8.0f;
    frame_.ui.push_back(image);
}

}  // namespace backends
