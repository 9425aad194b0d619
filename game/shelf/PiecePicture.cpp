/*
 * Describes a still picture of a model as a one-pass frame and turns it into PNG bytes.
 * PiecePictureFrame turns the parts rather than the camera and takes the camera's distance from
 * the model's bounds; RenderPiecePicture draws that frame, reads the pixels back and encodes them.
 */
#include "game/shelf/PiecePicture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ImageCodec.h"

namespace Kilnvale {

namespace {

// The settlement stage's light and backdrop.
constexpr engine::Color kPaperTop{0.99f, 0.95f, 0.88f, 1.0f};
constexpr engine::Color kPaperBottom{0.90f, 0.79f, 0.66f, 1.0f};
constexpr engine::Color kSun{1.0f, 0.95f, 0.86f, 1.0f};
constexpr float kPictureFieldOfView = 30.0f;
constexpr float kPicturePitch = 14.0f;

}  // namespace

engine::RenderFrame PiecePictureFrame(const PieceModel& model, int width, int height, float turn) {
    engine::RenderFrame frame;
    frame.width = width;
    frame.height = height;
    engine::RenderPass pass;
    const engine::Mat4 turned = glm::mat4_cast(engine::AngleAxisDegrees(turn, engine::kUp));
    // The centre turns with the parts, so a piece that stands off its axis still lands in the
    // middle of the picture.
    const engine::Vec3 centre = engine::TransformPoint(turned, model.bounds.Center());
    // The floor keeps the distance above zero for a model whose bounds have no size.
    const float radius = std::max(glm::length(model.bounds.Extents()), 1e-3f);
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
    // Far enough that the whole piece fits the narrower side of the picture.
    const float halfAngle = 0.5f * kPictureFieldOfView * engine::kDeg2Rad;
    // The field of view is vertical, so a picture taller than it is wide sees less sideways: at
    // aspect 0.5 the tangent 0.268 drops to 0.134.
    const float fit = std::min(std::tan(halfAngle), std::tan(halfAngle) * aspect);
    // In a square picture this is radius / sin(15 degrees) * 0.9, about 3.48 radii, which puts the
    // near and far planes at about 0.17 and 13.9 radii.
    const float distance = radius / std::sin(std::atan(fit)) * 0.9f;
    const engine::Quat look = engine::EulerDegrees({kPicturePitch, 0.0f, 0.0f});
    const engine::Vec3 eye = centre - look * engine::kForward * distance;
    pass.camera.view = glm::inverse(engine::Trs(eye, look, engine::Vec3(1.0f)));
    pass.camera.projection =
        glm::perspectiveLH_NO(kPictureFieldOfView * engine::kDeg2Rad, aspect, distance * 0.05f, distance * 4.0f);
    pass.camera.position = eye;
    pass.camera.clear = engine::ClearMode::Gradient;
    pass.camera.clearColor = kPaperTop;
    pass.camera.clearColorBottom = kPaperBottom;
    engine::RenderLight sun;
    sun.direction = engine::EulerDegrees({42.0f, 24.0f, 0.0f}) * engine::kForward;
    sun.color = kSun;
    sun.intensity = 1.15f;
    pass.lights.push_back(sun);
    for (const PieceModelPart& part : model.parts) {
        engine::RenderMeshItem item;
        // Plain pointers: the model must outlive the frame.
        item.mesh = part.mesh.get();
        item.material = part.material.get();
        item.world = turned * part.local;
        pass.meshes.push_back(item);
    }
    frame.passes.push_back(std::move(pass));
    return frame;
}

bool RenderPiecePicture(engine::IRenderer& renderer, const PieceModel& model, int size, std::vector<std::uint8_t>& png,
                        std::string& error) {
    if (model.parts.empty()) {
        error = "the piece has nothing to draw";
        return false;
    }
    renderer.Render(PiecePictureFrame(model, size, size));
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgba = renderer.ReadPixels(width, height);
    // Checked before encoding, so `png` stays untouched when no pixels of the asked size came
    // back.
    if (rgba.empty() || width != size || height != size) {
        error = "there is no renderer here that keeps pixels (a picture needs a display)";
        return false;
    }
    return engine::EncodePngBytes(width, height, rgba, png, error);
}

}  // namespace Kilnvale
