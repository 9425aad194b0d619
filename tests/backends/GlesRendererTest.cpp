// Behaviour of the GL renderer on small frames, each checked by what reaches the pixels.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "tests/backends/ReferenceScene.h"
#include "tests/backends/RenderFixture.h"
#include "tests/backends/TestMeshes.h"

namespace backends::testing {
namespace {

// Frames are square, which matches the camera's aspect of 1, and kSize / 2 is the middle pixel on
// both axes.
constexpr int kSize = 96;

std::shared_ptr<engine::Material> MakeMaterial(engine::Color color, const std::string& shader = "Lit",
                                               float smoothness = 0.0f) {
    auto m = std::make_shared<engine::Material>("m", shader);
    m->SetColor("_Color", color);
    m->SetFloat("_Smoothness", smoothness);
    return m;
}

class GlesRendererTest : public RenderFixture {
protected:
    // Clear colour and ambient are black and there are no lights, so whatever shows up in the
    // picture comes from what a test adds.
    engine::RenderPass BlackPass() const {
        engine::RenderPass pass;
        pass.camera = LookAt({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 0.0f}, 40.0f, 1.0f);
        pass.camera.clear = engine::ClearMode::Color;
        pass.camera.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
        pass.ambient = {0.0f, 0.0f, 0.0f, 1.0f};
        return pass;
    }
    // The item only points to the mesh and the material, so both have to stay alive until the draw
    // is done.
    static engine::RenderMeshItem Item(const engine::Mesh& mesh, const engine::Material& material,
                                       engine::Vec3 position = engine::Vec3(0.0f), float scale = 1.0f) {
        engine::RenderMeshItem item;
        item.mesh = &mesh;
        item.material = &material;
        item.world = engine::Trs(position, engine::Quat(1, 0, 0, 0), engine::Vec3(scale));
        item.dropShadow = false;
        return item;
    }
    // The pass is copied into a new frame each time, so a test can change its own pass and draw it
    // again.
    Image DrawPass(const engine::RenderPass& pass) {
        auto frame = Frame(kSize, kSize);
        frame.passes.push_back(pass);
        return Draw(frame);
    }
    // Pixels between black and white: edges that were partly covered.
    static int PartlyCovered(const Image& image) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) n += image.Luma(x, y) > 40.0f && image.Luma(x, y) < 215.0f;
        return n;
    }
    // A white square turned 30 degrees on black: every edge crosses pixels.
    engine::RenderPass TiltedSquare(const engine::Material& white) const {
        auto pass = BlackPass();
        auto item = Item(*quad_, white);
        item.world =
            engine::Trs(engine::Vec3(0.0f), engine::AngleAxisDegrees(30.0f, engine::kForward), engine::Vec3(1.0f));
        pass.meshes = {item};
        return pass;
    }
    // Sum of luma over the whole frame.
    static float TotalLuma(const Image& image) {
        float sum = 0.0f;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) sum += image.Luma(x, y);
        return sum;
    }

    std::shared_ptr<engine::Mesh> sphere_ = SphereMesh(32);
    std::shared_ptr<engine::Mesh> quad_ = QuadMesh(0.5f);
};

TEST_F(GlesRendererTest, TransparentItemsBlendBackToFrontWhateverTheirOrder) {
    auto nearRed = MakeMaterial({1.0f, 0.0f, 0.0f, 0.6f}, "Unlit/Transparent");
    auto farBlue = MakeMaterial({0.0f, 0.0f, 1.0f, 0.6f}, "Unlit/Transparent");
    auto pass = BlackPass();
    // The near quad is listed first on purpose. Blended in list order, blue would end up on top
    // with about 153, and red would drop to 61.
    pass.meshes.push_back(Item(*quad_, *nearRed, {0.0f, 0.0f, -0.5f}));
    pass.meshes.push_back(Item(*quad_, *farBlue, {0.0f, 0.0f, 0.5f}));
    const engine::Vec4 c = DrawPass(pass).At(kSize / 2, kSize / 2);
    // Far first, then near over it: 0.6 red on top of 0.4 x 0.6 blue.
    EXPECT_NEAR(c.x, 153.0f, 3.0f);
    // 0.4 x 0.6 x 255 = 61.2.
    EXPECT_NEAR(c.z, 61.0f, 3.0f);
}

TEST_F(GlesRendererTest, OutlineIsARimOfTheGivenWidthOutsideTheSilhouette) {
    auto white = MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f}, "Unlit");
    auto pass = BlackPass();
    auto item = Item(*sphere_, *white);
    item.outlineColor = {0.0f, 1.0f, 0.0f, 1.0f};
    item.outlineWidth = 4.0f;
    // The first round, without the outline, is the control: it shows that no green comes from
    // anything else.
    for (bool outline : {false, true}) {
        item.outline = outline;
        pass.meshes = {item};
        const Image image = DrawPass(pass);
        int green = 0, bright = 0;
        // Counts along the middle row only, which crosses the rim twice.
        for (int x = 0; x < kSize; ++x) {
            const engine::Vec4 c = image.At(x, kSize / 2);
            green += c.y > 200.0f && c.x < 60.0f;
            bright += c.x > 200.0f;
        }
        if (!outline) {
            EXPECT_EQ(green, 0);
        } else {
            // Two crossings of a 4 pixel rim make about 8 green pixels. The bounds of 6 and 11
            // leave room for how the edges fall on the pixel grid.
            EXPECT_GE(green, 6) << "about 4 pixels each side";
            EXPECT_LE(green, 11);
            // The sphere itself keeps its colour inside the rim.
            EXPECT_EQ(image.At(kSize / 2, kSize / 2), engine::Vec4(255, 255, 255, 255));
        }
        EXPECT_GT(bright, 20);
    }
}

TEST_F(GlesRendererTest, EachLightKindLightsWhatItReachesAndIntensityScalesIt) {
    // A dark grey, so that the brighter light at the end does not push the sphere to white and
    // hide the scaling.
    auto grey = MakeMaterial({0.35f, 0.35f, 0.35f, 1.0f});
    auto pass = BlackPass();
    pass.meshes = {Item(*sphere_, *grey)};
    engine::RenderLight front;  // in front of the sphere, between it and the camera
    front.type = engine::LightType::Point;
    front.position = {0.0f, 0.0f, -1.5f};
    front.range = 4.0f;
    // Draws with the given light as the only one and returns the brightness of the whole frame, so
    // the results can be compared with each other.
    auto lit = [&](engine::RenderLight light) {
        pass.lights = {light};
        return TotalLuma(DrawPass(pass));
    };
    // The spots and outOfRange start as copies of front and differ from it only in the fields set
    // below. The two suns keep the default type and get just a direction.
    engine::RenderLight spotAt = front, spotAway = front, sunBehind, sunFront, outOfRange = front;
    spotAt.type = spotAway.type = engine::LightType::Spot;
    // The camera looks along positive z, so light travelling that way falls on the side it sees.
    spotAt.direction = {0.0f, 0.0f, 1.0f};
    spotAway.direction = {0.0f, 1.0f, 0.0f};
    sunFront.direction = {0.0f, 0.0f, 1.0f};
    sunBehind.direction = {0.0f, 0.0f, -1.0f};
    // From z -1.5 this reaches only to z -1.
    outOfRange.range = 0.5f;

    const float point = lit(front);
    // The checks below are fractions of this value and would mean little if it were near black.
    // Over 96 x 96 pixels, 10000 is a mean luma of about 1.1.
    EXPECT_GT(point, 10000.0f);
    EXPECT_GT(lit(spotAt), point * 0.5f);
    EXPECT_GT(lit(sunFront), point * 0.5f);
    // Only a few rim pixels may catch a light that does not reach the visible side.
    EXPECT_LT(lit(sunBehind), point * 0.005f) << "a light behind the sphere";
    EXPECT_LT(lit(spotAway), point * 0.005f) << "a spot turned away";
    EXPECT_LT(lit(outOfRange), point * 0.005f) << "a point light whose range ends before the sphere";
    // A kiln ramps its light's intensity: the frame must brighten with it, well below saturation.
    front.intensity = 2.5f;
    EXPECT_GT(lit(front), point * 2.0f);
}

TEST_F(GlesRendererTest, EachMeshGetsTheLightsThatReachItHoweverManyThePassHas) {
    auto grey = MakeMaterial({0.35f, 0.35f, 0.35f, 1.0f});
    auto pass = BlackPass();
    pass.meshes = {Item(*sphere_, *grey, {-0.8f, 0.0f, 0.0f}, 0.5f), Item(*sphere_, *grey, {0.8f, 0.0f, 0.0f}, 0.5f)};
    // The spheres sit on either side of the middle, so each half of the picture shows one. The
    // surface is grey and the lights are not tinted here, so one channel is enough.
    auto sideLuma = [&](const Image& image, bool left) {
        return left ? image.Mean(0, 0, kSize / 2, kSize).x : image.Mean(kSize / 2, 0, kSize, kSize).x;
    };
    // A lamp in front of the left sphere that ends before the right one.
    engine::RenderLight lamp;
    lamp.type = engine::LightType::Point;
    lamp.position = {-0.8f, 0.0f, -0.8f};
    // The left sphere's centre is 0.8 away, and the right one's is sqrt(1.6 x 1.6 + 0.8 x 0.8) =
    // 1.79, out of range.
    lamp.range = 1.2f;
    pass.lights = {lamp};
    Image image = DrawPass(pass);
    EXPECT_GT(sideLuma(image, true), 1.0f);
    EXPECT_LT(sideLuma(image, false), 0.05f);

    // Five suns behind and one in front, besides the lamp: every one of them must count, so the
    // right sphere is lit only by the last.
    engine::RenderLight behind, front;
    behind.direction = {0.0f, 0.0f, -1.0f};
    behind.intensity = 0.2f;
    front.direction = {0.0f, 0.0f, 1.0f};
    // The front sun comes last in the list, so a renderer that stopped after the first few lights
    // would leave the right sphere dark.
    pass.lights = {behind, behind, behind, behind, behind, lamp, front};
    // Read after the first draw, so the difference counts only the programs that this longer list
    // of lights needs: one for each new number of lights on a mesh.
    const int built = renderer_->Stats().meshProgramsBuilt;
    image = DrawPass(pass);
    EXPECT_GT(sideLuma(image, false), 2.0f);
    EXPECT_GT(sideLuma(image, true), sideLuma(image, false) + 1.0f) << "the lamp still adds to the left";
    EXPECT_EQ(renderer_->Stats().meshProgramsBuilt, built + 2) << "six lights on the right, seven on the left";
}

TEST_F(GlesRendererTest, GlossierSurfacesHaveATighterStrongerHighlight) {
    auto pass = BlackPass();
    engine::RenderLight sun;
    sun.direction = {0.0f, 0.0f, 1.0f};  // from the camera, so the highlight sits in the middle
    sun.intensity = 0.8f;
    pass.lights = {sun};
    // The material lives only until the lambda returns, and the pass still points to it
    // afterwards. Each call replaces the item before it draws, and the pass must not be drawn in
    // any other way.
    auto render = [&](float smoothness) {
        auto m = MakeMaterial({0.3f, 0.3f, 0.3f, 1.0f}, "Lit", smoothness);
        pass.meshes = {Item(*sphere_, *m)};
        return DrawPass(pass);
    };
    const Image matte = render(0.0f), satin = render(0.4f), glossy = render(0.9f);
    // The highlight is what a gloss adds on top of the matte picture.
    auto highlight = [&](const Image& image, float& peak) {
        int area = 0;
        peak = 0.0f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float extra = image.Luma(x, y) - matte.Luma(x, y);
                peak = std::max(peak, extra);
                // A pixel belongs to the highlight when gloss adds more than 20 to its luma, so
                // area measures the spread and peak the strength.
                area += extra > 20.0f;
            }
        return area;
    };
    float satinPeak = 0.0f, glossyPeak = 0.0f;
    const int satinArea = highlight(satin, satinPeak), glossyArea = highlight(glossy, glossyPeak);
    EXPECT_GT(glossyPeak, satinPeak + 40.0f);
    // Without this, a highlight that is missing altogether would pass the next check as a very
    // small one.
    EXPECT_GT(glossyArea, 0);
    EXPECT_LT(glossyArea, satinArea);
}

TEST_F(GlesRendererTest, MeshEditsAreUploadedOnceAndUnusedMeshesAreFreed) {
    auto white = MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f}, "Unlit");
    auto mesh = QuadMesh(0.3f);
    auto pass = BlackPass();
    pass.meshes = {Item(*mesh, *white)};
    auto at = [&](const Image& image, float worldX) {
        // The camera is 3 units away with a 40 degree view: x = 1 is about a third of the half width.
        const int px = static_cast<int>(kSize / 2 + worldX / (3.0f * std::tan(20.0f * engine::kDeg2Rad)) * kSize / 2);
        return image.At(px, kSize / 2).x;
    };
    Image image = DrawPass(pass);
    // A baseline: the checks below look at the difference, whatever the renderer uploaded before.
    const std::uint64_t uploads = renderer_->Stats().meshUploads;
    EXPECT_GT(at(image, 0.0f), 200.0f);
    DrawPass(pass);
    EXPECT_EQ(renderer_->Stats().meshUploads, uploads) << "an unchanged mesh is not uploaded again";

    std::vector<engine::Vec3> moved = mesh->Vertices();
    // Moves the quad far enough that its old place in the middle of the picture turns black, so a
    // stale copy would be noticed.
    for (auto& v : moved) v.x += 0.7f;
    mesh->SetVertices(moved);
    image = DrawPass(pass);
    EXPECT_EQ(renderer_->Stats().meshUploads, uploads + 1);
    EXPECT_LT(at(image, 0.0f), 10.0f);
    // Half the view is 3 x tan 20 = 1.092 units at this distance, so x 0.7 lands on pixel 48 + 0.7
    // / 1.092 x 48 = 78.
    EXPECT_GT(at(image, 0.7f), 200.0f);

    EXPECT_EQ(renderer_->Stats().cachedMeshes, 1u);
    pass.meshes.clear();
    // The mesh object is still alive here, so it is the long stretch of frames without it that
    // frees the copy. The tiny frames keep the loop cheap.
    for (int i = 0; i < 320; ++i) renderer_->Render(Frame(8, 8));
    EXPECT_EQ(renderer_->Stats().cachedMeshes, 0u) << "meshes nobody draws any more are released";
}

TEST_F(GlesRendererTest, ReleasedCachesHoldNothingAndTheNextFrameUploadsAgain) {
    auto texture = std::make_shared<engine::Texture>("t", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    auto unlit = MakeMaterial({1, 1, 1, 1}, "Unlit");
    unlit->SetTexture("_MainTex", texture);
    auto pass = BlackPass();
    pass.meshes = {Item(*quad_, *unlit)};
    DrawPass(pass);
    ASSERT_EQ(renderer_->Stats().cachedMeshes, 1u);
    // Only a lower bound, because the renderer may keep textures besides this one.
    ASSERT_GE(renderer_->Stats().cachedTextures, 1u);
    const auto uploads = renderer_->Stats().meshUploads;
    // What an engine going away does: a restart's new game finds none of the old one's objects.
    renderer_->ReleaseCachedResources();
    EXPECT_EQ(renderer_->Stats().cachedMeshes, 0u);
    EXPECT_EQ(renderer_->Stats().cachedTextures, 0u);
    const Image image = DrawPass(pass);
    // The upload counter runs on across the release, so one more means that the mesh was sent
    // again.
    EXPECT_EQ(renderer_->Stats().meshUploads, uploads + 1);
    EXPECT_GT(image.At(kSize / 2, kSize / 2).x, 200.0f);
}

TEST_F(GlesRendererTest, ATextureThatCanReadItsPixelsAgainLetsThemGoAndReadsThemWhenItsCopyWasDropped) {
    // The source stands in for the file a content texture was read from.
    int reads = 0;
    std::vector<std::uint8_t> red{255, 0, 0, 255};
    auto texture = std::make_shared<engine::Texture>("t", 1, 1, red);
    // Returns true with the size and the pixels filled in, and counts its calls. It holds reads
    // and red by reference; both are declared before the texture and so outlive it.
    texture->SetPixelSource([&](int& width, int& height, std::vector<std::uint8_t>& rgba) {
        ++reads;
        width = height = 1;
        rgba = red;
        return true;
    });
    auto unlit = MakeMaterial({1, 1, 1, 1}, "Unlit");
    unlit->SetTexture("_MainTex", texture);
    auto pass = BlackPass();
    pass.meshes = {Item(*quad_, *unlit)};
    const auto redAt = [&](const Image& image) { return image.At(kSize / 2, kSize / 2); };

    EXPECT_EQ(redAt(DrawPass(pass)), engine::Vec4(255, 0, 0, 255));
    EXPECT_TRUE(texture->Pixels().empty()) << "the GPU copy is the only one";
    // The size stays known after the pixels are gone.
    EXPECT_EQ(texture->Width(), 1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(redAt(DrawPass(pass)), engine::Vec4(255, 0, 0, 255));
    EXPECT_EQ(reads, 0) << "a copy in use is not read again";

    // Unused for a while, dropped at a scene's first frame, or all dropped by a restart: each
    // time the pixels come back from the source when it is drawn again, and go again.
    const std::vector<std::function<void()>> drops = {
        [&] {
            // As many frames as the mesh test uses, long enough for an unused copy to be dropped.
            for (int i = 0; i < 320; ++i) DrawPass(BlackPass());
        },
        [&] {
            // One frame without the texture makes it unused. ReleaseUnusedResources keeps what the
            // last frame drew, as the check after the loop shows.
            DrawPass(BlackPass());
            renderer_->ReleaseUnusedResources();
        },
        [&] { renderer_->ReleaseCachedResources(); },
    };
    for (std::size_t i = 0; i < drops.size(); ++i) {
        drops[i]();
        EXPECT_EQ(redAt(DrawPass(pass)), engine::Vec4(255, 0, 0, 255)) << "drop " << i;
        // Each drop costs exactly one read, so the total is 1 after the first and 3 after the
        // last.
        EXPECT_EQ(reads, static_cast<int>(i) + 1) << "drop " << i;
        EXPECT_TRUE(texture->Pixels().empty());
    }
    renderer_->ReleaseUnusedResources();
    EXPECT_EQ(redAt(DrawPass(pass)), engine::Vec4(255, 0, 0, 255));
    EXPECT_EQ(reads, static_cast<int>(drops.size())) << "what the last frame drew stays";

    const auto cached = renderer_->Stats().cachedTextures;
    // The material and the local pointer both hold the texture, so both must let go before it is
    // destroyed. The frame drawn after that gives the renderer its chance to drop the copy.
    unlit->SetTexture("_MainTex", nullptr);
    texture.reset();
    DrawPass(BlackPass());
    EXPECT_EQ(renderer_->Stats().cachedTextures, cached - 1) << "its copy goes with the texture";
}

TEST_F(GlesRendererTest, TexturesShowTheirTopRowAtTheTopAndEditsReachTheScreen) {
    // Row 0 is the top of a texture; on screen that row belongs at the top of the image and of a quad.
    auto texture =
        std::make_shared<engine::Texture>("t", 1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    // With linear filtering the red and blue rows would mix near their border, and the exact
    // colours below would not hold.
    texture->linearFilter = false;
    auto frame = Frame(kSize, kSize);
    // The UI image takes the left half and the quad stands in the right, so both uses of the
    // texture can be read from one picture.
    auto image = UiRect({0, 0, kSize / 2, kSize}, {1, 1, 1, 1});
    image.texture = texture.get();
    frame.ui.push_back(image);
    auto unlit = MakeMaterial({1, 1, 1, 1}, "Unlit");
    unlit->SetTexture("_MainTex", texture);
    auto pass = BlackPass();
    pass.meshes = {Item(*quad_, *unlit, {0.6f, 0.0f, 0.0f})};
    frame.passes.push_back(pass);
    // 0.6 / 1.092 x 48 = 26, so the quad's centre column is pixel 74.
    const int meshX = kSize / 2 + static_cast<int>(0.6f / (3.0f * std::tan(20.0f * engine::kDeg2Rad)) * kSize / 2);
    Image shot = Draw(frame);
    // At counts y from the bottom of the picture, so kSize - 10 is close to the top.
    EXPECT_EQ(shot.At(10, kSize - 10), engine::Vec4(255, 0, 0, 255)) << "UI image, top";
    EXPECT_EQ(shot.At(10, 10), engine::Vec4(0, 0, 255, 255)) << "UI image, bottom";
    EXPECT_EQ(shot.At(meshX, kSize / 2 + 8), engine::Vec4(255, 0, 0, 255)) << "quad, top";
    EXPECT_EQ(shot.At(meshX, kSize / 2 - 8), engine::Vec4(0, 0, 255, 255)) << "quad, bottom";

    // Both rows become green, so either half still showing red or blue would be using the old
    // copy.
    texture->SetPixels(1, 2, {0, 255, 0, 255, 0, 255, 0, 255});
    shot = Draw(frame);
    EXPECT_EQ(shot.At(10, kSize - 10), engine::Vec4(0, 255, 0, 255));
    EXPECT_EQ(shot.At(meshX, kSize / 2 - 8), engine::Vec4(0, 255, 0, 255));
}

TEST_F(GlesRendererTest, ImageEffectTintsDesaturatesAndVignettes) {
    auto red = MakeMaterial({0.9f, 0.2f, 0.1f, 1.0f}, "Unlit");
    auto pass = BlackPass();
    // The background has the quad's colour, so the frame is one flat picture before the effect and
    // any difference is the effect's doing.
    pass.camera.clearColor = {0.9f, 0.2f, 0.1f, 1.0f};
    pass.meshes = {Item(*quad_, *red, engine::Vec3(0.0f), 4.0f)};
    engine::Material effect("effect", "ImageEffect");
    pass.camera.imageEffect = &effect;

    effect.SetFloat("_Saturation", 0.0f);
    engine::Vec4 c = DrawPass(pass).At(kSize / 2, kSize / 2);
    // With no saturation left, the three channels must be equal; how bright the grey is does not
    // matter here.
    EXPECT_NEAR(c.x, c.y, 2.0f);
    EXPECT_NEAR(c.y, c.z, 2.0f);

    // Saturation goes back to 1 first, so that the tint is measured alone.
    effect.SetFloat("_Saturation", 1.0f);
    effect.SetColor("_Color", {0.5f, 1.0f, 1.0f, 1.0f});
    c = DrawPass(pass).At(kSize / 2, kSize / 2);
    // The tint multiplies: 0.9 x 0.5 = 0.45 for red, while green keeps its 0.2.
    EXPECT_NEAR(c.x, 0.45f * 255.0f, 3.0f);
    EXPECT_NEAR(c.y, 0.2f * 255.0f, 3.0f);

    // White is the neutral tint, so only the vignette is left to darken the corner.
    effect.SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    effect.SetFloat("_Vignette", 1.0f);
    const Image vignetted = DrawPass(pass);
    EXPECT_LT(vignetted.Luma(1, 1), vignetted.Luma(kSize / 2, kSize / 2) * 0.5f);
}

TEST_F(GlesRendererTest, PassesDrawInsideTheirViewportAndDepthOnlyKeepsWhatIsBelow) {
    auto first = BlackPass();
    first.camera.clearColor = {1.0f, 0.0f, 0.0f, 1.0f};
    auto right = BlackPass();
    right.camera.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
    // The right half of the frame, from pixel 48 on; the first pass has to stay visible to the
    // left of it.
    right.camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    auto overlay = BlackPass();
    // Only depth is cleared, so the colours of the two passes before remain wherever the overlay
    // draws nothing.
    overlay.camera.clear = engine::ClearMode::DepthOnly;
    auto green = MakeMaterial({0.0f, 1.0f, 0.0f, 1.0f}, "Unlit");
    // Small enough to leave the two corners that are checked below uncovered.
    overlay.meshes = {Item(*quad_, *green, engine::Vec3(0.0f), 0.2f)};
    auto frame = Frame(kSize, kSize);
    frame.passes = {first, right, overlay};
    const Image image = Draw(frame);
    EXPECT_EQ(image.At(5, 5), engine::Vec4(255, 0, 0, 255));
    EXPECT_EQ(image.At(kSize - 5, 5), engine::Vec4(0, 0, 255, 255));
    EXPECT_EQ(image.At(kSize / 2, kSize / 2), engine::Vec4(0, 255, 0, 255));
}

TEST_F(GlesRendererTest, ANarrowScreenHasTheFirstCamerasBackgroundAroundItAndNoUiThere) {
    // A 96 x 96 window showing a 48-wide screen in its middle, the camera already placed in it.
    auto pass = BlackPass();
    pass.camera.clearColor = {1.0f, 0.0f, 0.0f, 1.0f};
    pass.camera.viewport = {0.25f, 0.0f, 0.5f, 1.0f};
    auto green = MakeMaterial({0.0f, 1.0f, 0.0f, 1.0f}, "Unlit");
    pass.meshes = {Item(*quad_, *green, engine::Vec3(0.0f), 0.2f)};
    auto frame = Frame(kSize, kSize);
    // The same area as the camera's viewport: 0.25 and 0.5 of 96 pixels are 24 and 48, so the
    // screen runs from x 24 to 72. The panel added next spans 60 to 90, which puts pixel 65 on the
    // screen and pixel 80 on the bar.
    frame.view = {24, 0, 48, kSize};
    frame.passes = {pass};
    // A panel parked right of the screen, waiting to slide in, reaching into the bar.
    frame.ui.push_back(UiRect({60, 40, 90, 60}, {0, 0, 1, 1}));
    const Image image = Draw(frame);
    EXPECT_EQ(image.At(5, 5), engine::Vec4(255, 0, 0, 255)) << "left bar: the camera's background";
    EXPECT_EQ(image.At(kSize - 5, 5), engine::Vec4(255, 0, 0, 255)) << "right bar";
    EXPECT_EQ(image.At(kSize / 2, kSize / 2), engine::Vec4(0, 255, 0, 255)) << "the scene inside the screen";
    EXPECT_EQ(image.At(65, 50), engine::Vec4(0, 0, 255, 255)) << "the panel's part on the screen";
    EXPECT_EQ(image.At(80, 50), engine::Vec4(255, 0, 0, 255)) << "no UI on the bar";
}

TEST_F(GlesRendererTest, ParticlesAreSoftRoundDotsAndAdditiveOnesAddUp) {
    auto pass = BlackPass();
    engine::RenderParticleBatch batch;
    batch.additive = true;
    engine::RenderParticle p;
    p.size = 1.0f;
    p.color = {0.4f, 0.4f, 0.4f, 1.0f};
    batch.particles = {p};
    pass.particles = {batch};
    const Image one = DrawPass(pass);
    const float centre = one.Luma(kSize / 2, kSize / 2);
    // 0.4 x 255 = 102 at the centre, where the dot has its full colour.
    EXPECT_NEAR(centre, 102.0f, 4.0f);
    // A quarter of the size out from the centre it is dimmer; at the quad's corner it is gone.
    const int quarter = static_cast<int>(0.25f / (3.0f * std::tan(20.0f * engine::kDeg2Rad)) * kSize / 2);
    // 0.48 instead of 0.5 stays just inside the quad's corner: 0.48 / 1.092 x 48 = 21 pixels on
    // each axis, against 10 for the quarter.
    const int corner = static_cast<int>(0.48f / (3.0f * std::tan(20.0f * engine::kDeg2Rad)) * kSize / 2);
    EXPECT_LT(one.Luma(kSize / 2 + quarter, kSize / 2), centre * 0.8f);
    // Together with the line above this asks for a gradual fall-off; a hard-edged disc would be as
    // bright here as at its centre.
    EXPECT_GT(one.Luma(kSize / 2 + quarter, kSize / 2), centre * 0.2f);
    EXPECT_LT(one.Luma(kSize / 2 + corner, kSize / 2 + corner), 2.0f);

    // The pass holds its own copy of the batch, so the second dot is added there. Two equal dots
    // give about 204, still below 255, so clipping cannot hide the sum.
    pass.particles[0].particles.push_back(p);
    EXPECT_NEAR(DrawPass(pass).Luma(kSize / 2, kSize / 2), centre * 2.0f, 4.0f);
}

TEST_F(GlesRendererTest, ReadPixelsFollowsTheFrameSizeTopRowFirst) {
    int w = -1, h = -1;
    EXPECT_TRUE(renderer_->ReadPixels(w, h).empty()) << "nothing rendered yet";
    // The second size is narrower but taller than the first, so a buffer or a size left over from
    // the first frame would be noticed.
    for (auto [fw, fh] : {std::pair{64, 32}, std::pair{30, 50}}) {
        auto frame = Frame(fw, fh);
        // A strip one pixel high along the top edge, as UI coordinates count y upwards.
        frame.ui.push_back(
            UiRect({0, static_cast<float>(fh - 1), static_cast<float>(fw), static_cast<float>(fh)}, {1, 0, 0, 1}));
        renderer_->Render(frame);
        const auto pixels = renderer_->ReadPixels(w, h);
        ASSERT_EQ(w, fw);
        ASSERT_EQ(h, fh);
        // Four bytes a pixel: 64 x 32 x 4 = 8192 for the first size.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(fw * fh * 4));
        EXPECT_EQ(pixels[0], 255) << "the UI's top row is the first row read";
        // The index of the second row's first red byte, 256 for a width of 64.
        EXPECT_EQ(pixels[static_cast<std::size_t>(fw) * 4], 0) << "and only that row";
    }
}

TEST_F(GlesRendererTest, ScreenshotFileHoldsTheLastFrame) {
    auto frame = Frame(40, 20);
    frame.ui.push_back(UiRect({0, 0, 20, 20}, {0.2f, 0.6f, 1.0f, 1.0f}));
    renderer_->Render(frame);
    const auto path = std::filesystem::temp_directory_path() / "kilnvale_screenshot_test.png";
    ASSERT_TRUE(SaveScreenshot(*renderer_, path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Removed before the checks, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    std::string error;
    auto decoded = engine::DecodeImage("shot", bytes, error);
    ASSERT_NE(decoded, nullptr) << error;
    int w = 0, h = 0;
    // PNG is lossless, so the decoded bytes must equal the renderer's exactly.
    EXPECT_EQ(decoded->Pixels(), renderer_->ReadPixels(w, h));
    // A path that cannot be written is reported through the return value.
    EXPECT_FALSE(SaveScreenshot(*renderer_, "/nonexistent-folder/shot.png"));
}

// Inherits the helpers and the meshes but asks for 4 samples. The tests written for the base
// fixture are not run again for this one.
class MultisampledRendererTest : public GlesRendererTest {
protected:
    RendererOptions Options() const override {
        RendererOptions options;
        options.msaaSamples = 4;
        return options;
    }
};

TEST_F(MultisampledRendererTest, SmoothsEdgesAndStillRunsImageEffects) {
    // A device may grant no samples at all, and then there are no smooth edges to check.
    if (renderer_->MsaaSamples() == 0) GTEST_SKIP() << "no multisampling on " << renderer_->DeviceName();
    auto white = MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f}, "Unlit");
    auto pass = TiltedSquare(*white);
    engine::Material effect("effect", "ImageEffect");
    EXPECT_GT(PartlyCovered(DrawPass(pass)), 40);
    pass.camera.imageEffect = &effect;
    const Image throughEffect = DrawPass(pass);
    // The edges have to stay smooth when the picture passes through an image effect as well.
    EXPECT_GT(PartlyCovered(throughEffect), 40);
    EXPECT_EQ(throughEffect.At(kSize / 2, kSize / 2), engine::Vec4(255, 255, 255, 255));
}

// The counterpart of the multisampled test: the same square without samples has not one pixel
// between black and white.
TEST_F(GlesRendererTest, WithoutMultisamplingEdgesAreHard) {
    auto white = MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f}, "Unlit");
    EXPECT_EQ(PartlyCovered(DrawPass(TiltedSquare(*white))), 0);
}

// Takes over the base fixture's options and changes only the warm-up, so a difference in behaviour
// can come from nothing else.
class WarmedUpRendererTest : public GlesRendererTest {
protected:
    RendererOptions Options() const override {
        RendererOptions options = GlesRendererTest::Options();
        options.warmUp = true;
        return options;
    }
};

TEST_F(WarmedUpRendererTest, LeavesNothingBehindButItsCompiledCode) {
    // A copy taken before the first draw, so it still holds the counts that warming up left when
    // the last line compares them.
    const RendererStats stats = renderer_->Stats();
    EXPECT_EQ(stats.cachedMeshes, 0u);
    EXPECT_EQ(stats.cachedTextures, 0u);
    int w = -1, h = -1;
    EXPECT_TRUE(renderer_->ReadPixels(w, h).empty()) << "no frame of the game's has been drawn";
    auto white = MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f}, "Unlit");
    EXPECT_EQ(DrawPass(TiltedSquare(*white)).At(kSize / 2, kSize / 2), engine::Vec4(255, 255, 255, 255));
    // Drawing the square must not build a mesh program, as the warm-up has already compiled the
    // one it needs.
    EXPECT_EQ(renderer_->Stats().meshProgramsBuilt, stats.meshProgramsBuilt);
}

class MissingFontTest : public RenderFixture {
protected:
    RendererOptions Options() const override {
        RendererOptions options;
        options.msaaSamples = 0;
        options.fontPath = "/nonexistent/kilnvale-font.ttf";
        options.warmUp = false;
        return options;
    }
    void SetUp() override {
        // The environment outranks the configured path; take it out of the way for this test.
        if (const char* font = std::getenv("KILNVALE_FONT")) saved_ = font;
        unsetenv("KILNVALE_FONT");
        // Runs last, because the variable has to be gone before the base class sets up the
        // renderer.
        RenderFixture::SetUp();
    }
    void TearDown() override {
        // The base class is torn down while the variable is still unset; only then does the
        // environment get its old value back.
        RenderFixture::TearDown();
        if (!saved_.empty()) setenv("KILNVALE_FONT", saved_.c_str(), 1);
    }
    std::string saved_;
};

TEST_F(MissingFontTest, SaysSoOnceAndStillDrawsTheRestOfTheUi) {
    // Created before the first draw, so that it catches the message whichever frame logs it.
    engine::LogCapture log;
    auto frame = Frame(kSize, kSize);
    auto text = UiRect({0, 0, kSize, kSize}, {1, 1, 1, 1});
    text.kind = engine::UiDrawItem::Kind::Text;
    text.text = "拉坯";
    frame.ui.push_back(text);
    // Listed after the text, so it shows only if the failed text does not stop the items that
    // follow.
    frame.ui.push_back(UiRect({0, 0, 10, 10}, {0, 1, 0, 1}));
    // Drawn twice, so a message repeated for each frame would be counted as two below.
    Draw(frame);
    const Image image = Draw(frame);
    EXPECT_EQ(image.At(5, 5), engine::Vec4(0, 255, 0, 255));
    int errors = 0;
    for (const auto& record : log.Records())
        errors += record.level == engine::LogLevel::Error &&
                  record.message.find("font file not found: /nonexistent/kilnvale-font.ttf") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace backends::testing
