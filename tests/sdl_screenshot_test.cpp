// The offscreen screenshot of the demo scene, checked pixel by pixel
// against where the scene puts things.
#include <cmath>
#include <filesystem>

#include "scenes/demo_scene.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"
#include "test_support.h"

namespace tl {
namespace {

using test::Rgba;
using test::ToRgba;

constexpr int kWidth = 640, kHeight = 360;
constexpr long kFrames = 2;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kPixelsPerUnit = kHeight / (2 * DemoLayout::kCameraSize);
constexpr int kTolerance = 3;

// World point to screenshot pixel (top-left origin) through the demo camera.
Vec2 ToPixel(Vec2 world) {
    return {kWidth / 2.0f + world.x * kPixelsPerUnit, kHeight / 2.0f - world.y * kPixelsPerUnit};
}

class SdlScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine engine({kWidth, kHeight});
        engine.resources.SetRoots({TRICKLINE_DATA_DIR});
        BuildDemoScene(engine.CurrentScene());
        std::filesystem::path file = test::FreshTempDir("sdl_screenshot") / "demo.png";
        std::string error;
        ok_ = sdl::RenderScreenshot(engine, kFrames, kFrameSeconds, file.string(), error);
        error_ = error;
        shot_ = test::LoadPng(file.string());
    }
    void SetUp() override {
        ASSERT_TRUE(ok_) << error_;
        ASSERT_EQ(shot_.width, kWidth);
        ASSERT_EQ(shot_.height, kHeight);
    }
    void ExpectColorAt(Vec2 world, Color expected, const char* what) {
        Vec2 px = ToPixel(world);
        Rgba got = shot_.At(px);
        EXPECT_TRUE(test::Near(got, ToRgba(expected), kTolerance))
            << what << " at world (" << world.x << ", " << world.y << ") pixel (" << px.x << ", " << px.y
            << "): got " << test::Describe(got) << ", want " << test::Describe(ToRgba(expected));
    }
    static inline bool ok_ = false;
    static inline std::string error_;
    static inline test::Pixels shot_;
};

TEST_F(SdlScreenshotTest, BackgroundFillsTheCorners) {
    for (Vec2 p : {Vec2{2, 2}, Vec2{kWidth - 3, 2}, Vec2{2, kHeight - 3}, Vec2{kWidth - 3, kHeight - 3}})
        EXPECT_TRUE(test::Near(shot_.At(p), ToRgba(DemoLayout::kBackground), kTolerance))
            << "corner (" << p.x << ", " << p.y << "): " << test::Describe(shot_.At(p));
}

TEST_F(SdlScreenshotTest, CheckerCellsShowTheTextureTopLeftFirst) {
    struct Cell {
        int column, row;  // of the 4 x 4 checker, row 0 at the top
    };
    const float cell = DemoLayout::kCheckerSize / 4;
    const Vec2 topLeft{DemoLayout::kCheckerCenter.x - DemoLayout::kCheckerSize / 2,
                       DemoLayout::kCheckerCenter.y + DemoLayout::kCheckerSize / 2};
    for (Cell c : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{2, 1}, Cell{3, 3}, Cell{3, 0}}) {
        Vec2 world{topLeft.x + cell * (c.column + 0.5f), topLeft.y - cell * (c.row + 0.5f)};
        bool a = (c.column + c.row) % 2 == 0;
        ExpectColorAt(world, a ? DemoLayout::kCheckerA : DemoLayout::kCheckerB, "checker cell");
    }
}

TEST_F(SdlScreenshotTest, SpinnerIsTurnedByItsBehaviour) {
    // The spinner starts at 30 degrees and turns 45 degrees a second.
    const float degrees = 30 + 45 * kFrameSeconds * kFrames;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    const Vec2 centre = DemoLayout::kSpinnerCenter.XY();
    auto onSpinner = [&](Vec2 local) { return centre + Vec2{local.x * c - local.y * s, local.x * s + local.y * c}; };
    // Clear of the small checker at its centre (half-width 1.8); the corner
    // point lies inside the 10 x 10 quad only at the right angle.
    for (Vec2 local : {Vec2{3.5f, 0}, Vec2{0, -3.5f}, Vec2{-3.5f, 0}, Vec2{4, 4}, Vec2{-4, -4}})
        ExpectColorAt(onSpinner(local), DemoLayout::kSpinnerColor, "spinner");
    for (Vec2 local : {Vec2{6, 0}, Vec2{0, 6}, Vec2{-6, 0}})
        ExpectColorAt(onSpinner(local), DemoLayout::kBackground, "beside the spinner");
    // The child checker turns with it: its top-left cell is red.
    ExpectColorAt(onSpinner({-1.35f, 1.35f}), DemoLayout::kCheckerA, "child checker");
}

TEST_F(SdlScreenshotTest, TitleIsDrawnCentredInItsColour) {
    const Rgba title = ToRgba(DemoLayout::kTitleColor);
    Vec2 centre = ToPixel(DemoLayout::kTitleCenter.XY());
    int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    test::ColorSpread inBox = shot_.Spread({cx - 80, cy - 15, cx + 80, cy + 15}, title, 12);
    EXPECT_GT(inBox.count, 800);
    test::ColorSpread elsewhere = shot_.Spread({cx - 80, kHeight - 45, cx + 80, kHeight - 15}, title, 12);
    EXPECT_EQ(elsewhere.count, 0);
    // The whole band of the title: the word sits centred on the label's point.
    test::ColorSpread band = shot_.Spread({0, cy - 25, kWidth, cy + 25}, title, 12);
    EXPECT_NEAR(band.CentreX(), centre.x, 6);
    EXPECT_NEAR(band.CentreY(), centre.y, 6);
    EXPECT_GT(band.maxX - band.minX, 200);
    EXPECT_LT(band.maxX - band.minX, 330);
}

TEST_F(SdlScreenshotTest, BurstParticlesAreDrawn) {
    Vec2 burst = ToPixel(DemoLayout::kBurstCenter.XY());
    int bx = static_cast<int>(burst.x), by = static_cast<int>(burst.y);
    // The burst's start colour is a warm orange; fading changes only its alpha.
    test::ColorSpread warm = shot_.Spread({bx - 20, by - 20, bx + 20, by + 20}, {255, 204, 51, 255}, 40);
    EXPECT_GT(warm.count, 20);
}

TEST(SdlScreenshot, FailuresNameTheFileAndDoNotCrash) {
    Engine engine({64, 32});
    engine.resources.SetRoots({TRICKLINE_DATA_DIR});
    BuildDemoScene(engine.CurrentScene());
    std::filesystem::path missing = std::filesystem::path(TRICKLINE_TEST_TMP) / "no_such_dir" / "deeper" / "x.png";
    std::string error;
    EXPECT_FALSE(sdl::RenderScreenshot(engine, 1, kFrameSeconds, missing.string(), error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(missing));

    Engine empty({0, 0});
    std::string emptyError;
    EXPECT_FALSE(sdl::RenderScreenshot(empty, 1, kFrameSeconds, "empty.png", emptyError));
    EXPECT_NE(emptyError.find("empty.png"), std::string::npos) << emptyError;
}

}  // namespace
}  // namespace tl
