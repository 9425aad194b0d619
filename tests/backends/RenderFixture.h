#pragma once
// A real window and renderer for the GL tests; the test is skipped (with the reason) when this
// machine has no display or no OpenGL ES 3.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/gles/GlesRenderer.h"
#include "backends/glfw/GlfwWindow.h"
#include "engine/render/RenderFrame.h"

namespace backends::testing {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first, as ReadPixels gives it
    // x from the left, y from the BOTTOM (the UI's and the input's convention).
    engine::Vec4 At(int x, int y) const;
    float Luma(int x, int y) const;
    // Mean of a rectangle given bottom-left origin, in 0..255 per channel.
    engine::Vec4 Mean(int x0, int y0, int x1, int y1) const;
    // Box-filtered copy, `factor` pixels to one.
    Image Downsample(int factor) const;
};

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Renders and reads the frame back.
    Image Draw(const engine::RenderFrame& frame);

    // A camera at `eye` looking at `target` (left-handed, looking along +z before it turns).
    static engine::RenderCamera LookAt(engine::Vec3 eye, engine::Vec3 target, float fovDegrees, float aspect);
    static engine::RenderFrame Frame(int width, int height);

    // No multisampling by default, so pictures do not depend on whether the machine has a GPU; no
    // warm-up, which changes no picture and would cost each test a rasteriser compile.
    virtual RendererOptions Options() const {
        RendererOptions options;
        options.msaaSamples = 0;
        options.warmUp = false;
        return options;
    }

    std::unique_ptr<GlfwWindow> window_;
    std::unique_ptr<GlesRenderer> renderer_;
};

}  // namespace backends::testing
