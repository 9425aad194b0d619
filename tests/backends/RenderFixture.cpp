/*
 * Gives the GL tests a hidden 256 x 256 window with a renderer and turns rendered frames into
 * pictures they can measure. SetUp creates the window before the renderer, and TearDown releases
 * them in the reverse order. In between, a test fills a frame, passes it to Draw and measures the
 * Image it gets back.
 */
#include "tests/backends/RenderFixture.h"

namespace backends::testing {

engine::Vec4 Image::At(int x, int y) const {
    // Flips y, because rows are stored from the top: with height 960, y = 0 reads row 959. Both x
    // and y must lie inside the picture.
    const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

float Image::Luma(int x, int y) const {
    const engine::Vec4 c = At(x, y);
    return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
}

engine::Vec4 Image::Mean(int x0, int y0, int x1, int y1) const {
    engine::Vec4 sum(0.0f);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) sum += At(x, y);
    // x1 and y1 are exclusive, so an empty rectangle has n = 0 and returns zero instead of
    // dividing by it.
    return n ? sum / static_cast<float>(n) : sum;
}

Image Image::Downsample(int factor) const {
    Image out;
    out.width = width / factor;
    out.height = height / factor;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += rgba[(static_cast<std::size_t>(y * factor + dy) * width + (x * factor + dx)) * 4 + c];
                // Adding half the divisor rounds to nearest: at factor 4 a sum of 24 gives (24 +
                // 8) / 16 = 2, where plain division gives 1.
                out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<std::uint8_t>((sum + factor * factor / 2) / (factor * factor));
            }
    return out;
}

void RenderFixture::SetUp() {
    std::string why;
    if (!GlfwWindow::DisplayAvailable(why)) GTEST_SKIP() << why;
    WindowOptions options;
    options.width = 256;
    options.height = 256;
    options.vsync = false;
    options.visible = false;
    window_ = GlfwWindow::Create(options, why);
    if (!window_) GTEST_SKIP() << why;
    renderer_ = GlesRenderer::Create(Options(), why);
    ASSERT_NE(renderer_, nullptr) << why;
}

void RenderFixture::TearDown() {
    // TearDown runs even when SetUp skipped, so window_ may be null. GL calls act on the current
    // context, so it is made current before the renderer goes.
    if (window_) window_->MakeCurrent();
    renderer_.reset();
    window_.reset();
}

Image RenderFixture::Draw(const engine::RenderFrame& frame) {
    renderer_->Render(frame);
    Image image;
    image.rgba = renderer_->ReadPixels(image.width, image.height);
    return image;
}

engine::RenderCamera RenderFixture::LookAt(engine::Vec3 eye, engine::Vec3 target, float fovDegrees, float aspect) {
    engine::RenderCamera camera;
    camera.position = eye;
    camera.view = glm::lookAtLH(eye, target, engine::kUp);
    camera.projection = glm::perspectiveLH_NO(fovDegrees * engine::kDeg2Rad, aspect, 0.1f, 50.0f);
    return camera;
}

engine::RenderFrame RenderFixture::Frame(int width, int height) {
    engine::RenderFrame frame;
    frame.width = width;
    frame.height = height;
    return frame;
}

}  // namespace backends::testing
