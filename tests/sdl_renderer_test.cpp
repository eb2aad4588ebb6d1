// The SDL renderer on its own scenes: text layout, texture uploads, camera
// passes and the caches that keep memory bounded.
#include <string>

#include "platform/log.h"
#include "sdl_test_support.h"

namespace tl {
namespace {

using test::Rgba;

constexpr int kWidth = 320, kHeight = 240;
const Rgba kWhite{255, 255, 255, 255};
const Rgba kBlack{0, 0, 0, 255};

// Corners run clockwise from the top left, with v = 1 along the top edge. The square is centred on
// its node, so size 100 spans -50 to 50 on both axes.
std::shared_ptr<Mesh> Quad(float size) {
    auto m = std::make_shared<Mesh>();
    float h = size / 2;
    m->vertices = {{-h, h, 0}, {h, h, 0}, {h, -h, 0}, {-h, -h, 0}};
    m->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    m->triangles = {0, 1, 2, 2, 3, 0};
    return m;
}

// One world unit is one pixel; world (0, 0) is the screen's centre.
class SdlRendererTest : public ::testing::Test {
protected:
    Engine engine{{kWidth, kHeight}};
    // Bound to the engine's scene while the fixture is constructed, so engine has to stay declared
    // above it.
    Scene& scene = engine.CurrentScene();
    Camera* camera = nullptr;

    void SetUp() override {
        engine.resources.SetRoots({TRICKLINE_DATA_DIR});
        SceneNode* c = scene.CreateNode("camera");
        c->localPosition = {0, 0, -10};
        camera = &c->AddCamera();
        // The orthographic size is half the visible height: 120 units above and below the centre
        // fill 240 pixels, which gives one unit per pixel.
        camera->orthographicSize = kHeight / 2.0f;
        camera->backgroundColor = Color::Black();
    }
    // A label whose anchor is at the given pixel (top-left origin).
    TextLabel& AddLabel(const std::string& text, Vec2 pixel, float height) {
        SceneNode* n = scene.CreateNode("label");
        // Moves the origin to the centre and flips y: pixel (40, 40) becomes world (-120, 80).
        n->localPosition = {pixel.x - kWidth / 2.0f, kHeight / 2.0f - pixel.y, 0};
        TextLabel& l = n->AddTextLabel(text);
        l.characterSize = height;
        return l;
    }
    // The node stays at the world origin, so the quad is centred on pixel (160, 120). Tests keep
    // their own pointer to the material to change it between frames.
    SceneNode* AddQuad(float size, std::shared_ptr<Material> material) {
        SceneNode* n = scene.CreateNode("quad");
        n->AddRenderer(Quad(size), std::move(material));
        return n;
    }
};

TEST_F(SdlRendererTest, TextAnchorPlacesTheBlock) {
    struct Case {
        TextAnchor anchor;
        float fx, fy;  // where the anchor sits in the text's box
    };
    const Vec2 at{160, 120};
    for (Case c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                   Case{TextAnchor::LowerRight, 1, 1}, Case{TextAnchor::UpperRight, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // Only one label may be in the picture, or the spread would measure the text of two rounds
        // together.
        scene.Destroy(scene.Find("label"));
        AddLabel("HXH", at, 40).anchor = c.anchor;
        test::OffscreenTarget target(engine);
        test::ColorSpread s = target.Frame().Spread(kWhite, 60);
        // The fraction picks the point of the inked box to compare: 0 is its left edge, 1 its
        // right edge and 0.5 the middle, which for MiddleCenter must lie within 8 pixels of x =
        // 160.
        ASSERT_GT(s.count, 100);
        // Glyph boxes sit a few pixels inside the line's box (bearings, descent).
        EXPECT_NEAR(s.minX + c.fx * (s.maxX - s.minX), at.x, 8);
        EXPECT_NEAR(s.minY + c.fy * (s.maxY - s.minY), at.y, 10);
    }
}

TEST_F(SdlRendererTest, LinesAreAlignedWithinTheBlock) {
    struct Case {
        TextAlignment alignment;
        float fraction;  // where the short line sits along the long one
    };
    for (Case c : {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 0.5f}, Case{TextAlignment::Right, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        scene.Destroy(scene.Find("label"));
        TextLabel& l = AddLabel("I\nHHHHH", {40, 40}, 30);
        l.anchor = TextAnchor::UpperLeft;
        l.alignment = c.alignment;
        l.lineSpacing = 1.5f;
        test::OffscreenTarget target(engine);
        test::Pixels px = target.Frame();
        test::ColorSpread top = px.Spread({0, 40, kWidth, 40 + 45}, kWhite, 60);
        test::ColorSpread bottom = px.Spread({0, 40 + 45, kWidth, 40 + 90}, kWhite, 60);
        ASSERT_GT(top.count, 20);
        ASSERT_GT(bottom.count, 100);
        EXPECT_LT(top.maxX - top.minX, 15);  // the "I" alone
        // The centre of the "I" is compared with an edge of the long line when the fraction is 0
        // or 1. The "I" is under 15 pixels wide, so the tolerance of 8 leaves room for half of it.
        float shortAt = top.CentreX(), longAt = bottom.minX + c.fraction * (bottom.maxX - bottom.minX);
        EXPECT_NEAR(shortAt, longAt, 8);
        EXPECT_GT(bottom.minY, top.maxY);
    }
}

TEST_F(SdlRendererTest, TextTurnsCounterClockwiseAboutItsAnchor) {
    TextLabel& l = AddLabel("HHHHH", {100, 200}, 30);
    l.anchor = TextAnchor::UpperLeft;
    scene.Find("label")->SetEulerAngles({0, 0, 90});
    test::OffscreenTarget target(engine);
    test::ColorSpread s = target.Frame().Spread(kWhite, 60);
    ASSERT_GT(s.count, 100);
    // Reading direction now points up the screen; the lines' tops face left.
    EXPECT_GT(s.maxY - s.minY, 2 * (s.maxX - s.minX));
    // The block must stay above and to the right of the anchor at (100, 200), give or take 2
    // pixels. A clockwise turn would run down the screen instead.
    EXPECT_LE(s.maxY, 200 + 2);
    EXPECT_GE(s.minX, 100 - 2);
    EXPECT_LT(s.minY, 200 - 80);
}

TEST_F(SdlRendererTest, TextColourAndAlphaModulate) {
    TextLabel& l = AddLabel("HHH", {160, 120}, 50);
    l.color = {0.2f, 0.4f, 1, 1};
    test::OffscreenTarget target(engine);
    // 0.2 * 255 = 51 and 0.4 * 255 = 102. The narrow tolerance counts fully covered pixels and
    // leaves out edges blended with the black background.
    EXPECT_GT(target.Frame().Spread({51, 102, 255, 255}, 3).count, 200);
    l.color.a = 0;
    EXPECT_EQ(target.Frame().Spread(kBlack, 0).count, kWidth * kHeight);
}

TEST_F(SdlRendererTest, MissingFontIsLoggedOnceAndTextSkipped) {
    engine.resources.SetRoots({TRICKLINE_TEST_TMP "/no_fonts_here"});
    AddLabel("HELLO", {160, 120}, 40);
    LogCapture log;
    test::OffscreenTarget target(engine);
    test::Pixels first = target.Frame();
    // The second frame asks for the missing font again; the single log line expected below shows
    // that the failure is not reported per frame.
    target.Frame();
    EXPECT_EQ(first.Spread(kBlack, 0).count, kWidth * kHeight);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("DejaVuSans-Bold"));
}

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgain) {
    auto texture = std::make_shared<Texture>(Texture::Solid("swatch", 2, 2, Color::Red()));
    auto material = std::make_shared<Material>();
    material->mainTexture = texture;
    AddQuad(100, material);
    test::OffscreenTarget target(engine);
    EXPECT_TRUE(test::Near(target.Frame().At(160, 120), {255, 0, 0, 255}, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {0, 0, 1, 1});
    // The same target draws again, so its cached texture is in play: a stale upload would still
    // show red here.
    EXPECT_TRUE(test::Near(target.Frame().At(160, 120), {0, 0, 255, 255}, 2));
    // Tinted by the material colour.
    material->color = {1, 1, 1, 1};
    material->color.g = 0.5f;
    texture->SetPixel(0, 0, Color::White());
    test::Pixels px = target.Frame();
    // Texel (0, 0) covers the quad's upper left quarter, x 110 to 159 and y 70 to 119. White times
    // a green of 0.5 gives 127.5, rounded to 128.
    EXPECT_TRUE(test::Near(px.At(130, 90), {255, 128, 255, 255}, 2)) << test::Describe(px.At(130, 90));
}

// A whole opaque picture drawn at one scale frame after frame is resampled
// once and then copied pixel for pixel: the same picture as before. One
// whose size keeps changing is never copied.
// A picture shown whole (a background) is copied in strips at its size on
// screen once that size has held: they must join into what filtering it
// whole draws, and a zoom must make no copies.
TEST_F(SdlRendererTest, APictureHeldAtOneScaleIsDrawnFromStripsThatLookTheSame) {
    constexpr int kTexels = 600;
    constexpr size_t kStrips = (kTexels + sdl::SdlRenderer::kStripTexels - 1) / sdl::SdlRenderer::kStripTexels;
    static_assert(kStrips > 1);
    auto texture = std::make_shared<Texture>(Texture::Solid("gradient", kTexels, 8, Color::Black()));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < kTexels; ++x)
            texture->SetPixel(x, y, {static_cast<float>(x) / (kTexels - 1), static_cast<float>(y) / 7, 0.5f, 1});
    auto material = std::make_shared<Material>();
    material->mainTexture = texture;
    SceneNode* quad = AddQuad(200, material);
    test::OffscreenTarget target(engine), reference(engine);
    reference.Renderer().SetPrescaling(false);
    auto worstDifference = [&] {
        const test::Pixels copied = target.Frame(), filtered = reference.Draw();
        int worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba a = copied.At(x, y), b = filtered.At(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        return worst;
    };
    EXPECT_EQ(worstDifference(), 0);
    EXPECT_EQ(target.Renderer().CellCopies(), 0u);  // not on a first frame
    for (int i = 0; i < 40; ++i) target.Frame();
    EXPECT_EQ(target.Renderer().CellCopies(), kStrips);
    EXPECT_LE(worstDifference(), 3);

    for (int i = 0; i < 40; ++i) {
        quad->localScale = {1 + 0.01f * static_cast<float>(i), 1, 1};  // zoomed a little every frame
        EXPECT_LE(worstDifference(), 3) << "zoom " << i;
    }
    EXPECT_EQ(target.Renderer().CellCopies(), kStrips);  // the old strips, none made for the zoom
    for (int i = 0; i < static_cast<int>(sdl::SdlRenderer::kKeepFrames) + 2; ++i) target.Frame();
    EXPECT_EQ(target.Renderer().CellCopies(), kStrips);  // the new size's, the old ones freed
    EXPECT_LE(worstDifference(), 3);
}

// A quad kept just past an edge (the cull leaves a margin) shares its draw
// with the quads on screen: it must neither stop them being drawn nor
// smear onto the edge, at each of the four edges.
TEST_F(SdlRendererTest, AQuadJustOffScreenLeavesItsBatchDrawn) {
    auto material = std::make_shared<Material>();
    material->mainTexture = std::make_shared<Texture>(Texture::Solid("swatch", 2, 2, Color::Red()));
    AddQuad(40, material);
    SceneNode* outside = AddQuad(20, material);
    const Vec2 offsets[] = {{kWidth / 2.0f + 30, 0}, {-kWidth / 2.0f - 30, 0}, {0, kHeight / 2.0f + 30},
                            {0, -kHeight / 2.0f - 30}};
    test::OffscreenTarget target(engine);
    for (Vec2 o : offsets) {
        SCOPED_TRACE(std::to_string(o.x) + ", " + std::to_string(o.y));
        outside->localPosition = {o.x, o.y, 0};
        const test::Pixels px = target.Frame();
        const test::Rgba centre = px.At(kWidth / 2, kHeight / 2);
        EXPECT_TRUE(test::Near(centre, {255, 0, 0, 255}, 2)) << test::Describe(centre);
        EXPECT_EQ(px.Spread({0, 0, kWidth, 3}, {255, 0, 0, 255}, 2).count, 0);
        EXPECT_EQ(px.Spread({0, kHeight - 3, kWidth, kHeight}, {255, 0, 0, 255}, 2).count, 0);
        EXPECT_EQ(px.Spread({0, 0, 3, kHeight}, {255, 0, 0, 255}, 2).count, 0);
        EXPECT_EQ(px.Spread({kWidth - 3, 0, kWidth, kHeight}, {255, 0, 0, 255}, 2).count, 0);
    }
}

TEST_F(SdlRendererTest, TextureWithoutPixelsDrawsTheMaterialColour) {
    auto sizeOnly = std::make_shared<Texture>();
    // The texture has a size but no pixel data, so a check of width and height alone would not
    // notice that there is nothing to upload.
    sizeOnly->width = sizeOnly->height = 64;
    auto material = std::make_shared<Material>();
    material->mainTexture = sizeOnly;
    material->color = {0, 1, 0, 1};
    AddQuad(100, material);
    test::OffscreenTarget target(engine);
    EXPECT_TRUE(test::Near(target.Frame().At(160, 120), {0, 255, 0, 255}, 2));
}

TEST_F(SdlRendererTest, PassesClearOnlyTheirViewport) {
    for (bool clears : {true, false}) {
        SCOPED_TRACE(clears);
        scene.Destroy(scene.Find("overlay"));
        camera->backgroundColor = Color::Red();
        SceneNode* o = scene.CreateNode("overlay");
        o->localPosition = {0, 0, -10};
        Camera& top = o->AddCamera();
        top.depth = 1;
        // The rect counts from the bottom, so y = 0.5 with height 0.5 is screen rows 0 to 119. Of
        // the pixels sampled below, row 30 lies inside it and row 210 outside.
        top.rect = {0, 0.5f, 1, 0.5f};  // the upper half of the screen
        top.backgroundColor = {0, 0, 1, 1};
        top.clearColor = clears;
        test::OffscreenTarget target(engine);
        test::Pixels px = target.Frame();
        // Without a clear, the red of the camera beneath must show through, as the overlay has
        // nothing of its own to draw there.
        EXPECT_TRUE(test::Near(px.At(160, 30), clears ? Rgba{0, 0, 255, 255} : Rgba{255, 0, 0, 255}, 2));
        EXPECT_TRUE(test::Near(px.At(160, 210), {255, 0, 0, 255}, 2));
    }
}

TEST_F(SdlRendererTest, CachesForgetWhatIsNoLongerDrawn) {
    auto material = std::make_shared<Material>();
    material->mainTexture = std::make_shared<Texture>(Texture::Solid("swatch", 4, 4, Color::White()));
    SceneNode* quad = AddQuad(20, material);
    TextLabel& l = AddLabel("", {160, 60}, 20);
    test::OffscreenTarget target(engine);
    for (int i = 0; i < 40; ++i) {
        // A new string each frame makes 40 separate cache entries, while the one texture is reused
        // throughout.
        l.text = "score " + std::to_string(i);
        target.Frame();
    }
    EXPECT_EQ(target.Renderer().CachedTextLines(), 40u);
    EXPECT_EQ(target.Renderer().CachedTextures(), 1u);
    l.text = "";
    // The node, its material and its texture all stay alive; the entry must go because it is no
    // longer drawn, not because its owner is gone.
    quad->active = false;
    // Runs kKeepFrames + 1 frames. The last score and the swatch were drawn in the frame just
    // before, so they need the full wait to expire.
    for (uint64_t i = 0; i <= sdl::SdlRenderer::kKeepFrames; ++i) target.Frame();
    EXPECT_EQ(target.Renderer().CachedTextLines(), 0u);
    EXPECT_EQ(target.Renderer().CachedTextures(), 0u);
}

}  // namespace
}  // namespace tl
