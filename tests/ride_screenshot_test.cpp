// Offscreen screenshots of 1-1 ridden by its committed solution at the
// window shapes players use: the HUD's icons are in every shot, the earth
// is drawn in every filled cell and under every surface down to the
// screen's bottom, and the sky reaches both side edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "settings/tile_ids.h"
#include "level/level_setup.h"
#include "platform/bounded_read.h"
#include "platform/camera.h"
#include "platform/sdl/sdl_backend.h"
#include "rider/skater_control.h"
#include "scenes/progress_at_start.h"
#include "settings/game_session.h"
#include "game_fixture.h"
#include "sdl_test_support.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

// The two earths of location 1: a slope's own and the fill below it.
bool Earth(Rgba c) { return Near(c, {138, 90, 52, 255}, 14) || Near(c, {122, 78, 46, 255}, 14); }
// Hills, trees and sky: the background layers.
bool Scenery(Rgba c) { return c.g > c.r + 15 || c.b > c.r + 15; }

// Columns (every fourth) where a run of scenery shows below earth: the
// ground drawn with a hole. A run, so a wheel's rim over the grass is no
// hole; below the HUD's top row, whose token has an earthy letter.
std::vector<int> HolesBelowEarth(const Pixels& shot) {
    constexpr int kRun = 12;
    std::vector<int> holes;
    for (int x = 0; x < shot.width; x += 4) {
        bool earthAbove = false;
        int run = 0;
        for (int y = shot.height / 5; y < shot.height && run < kRun; ++y) {
            const Rgba c = shot.At(x, y);
            if (Earth(c)) earthAbove = true, run = 0;
            else run = earthAbove && Scenery(c) ? run + 1 : 0;
        }
        if (run >= kRun) holes.push_back(x);
    }
    return holes;
}

// Filled cells (rock and earth) whose middle shows no earth: the fill not
// drawn. The middle and four points about it, away from the screen's edges.
int UnfilledCells(const Pixels& shot, const LevelSetup& level, const Camera& camera) {
    constexpr int kMargin = 8;  // px
    int unfilled = 0;
    const LevelMap& map = level.levelMap;
    for (int row = 0; row < map.Rows(); ++row)
        for (int col = 0; col < map.Columns(); ++col) {
            if (map(row, col) != kTileRock && map(row, col) != kTileEarth) continue;
            int earthy = 0, seen = 0;
            for (Vec2 d : {Vec2{0, 0}, Vec2{-2.5f, -2.5f}, Vec2{2.5f, -2.5f}, Vec2{-2.5f, 2.5f}, Vec2{2.5f, 2.5f}}) {
                const Vec3 world{level.tileWidth * col + d.x, -level.tileHeight * row + d.y, 0};
                const Vec3 p = camera.WorldToScreenPoint(world);
                const int x = static_cast<int>(p.x), y = shot.height - static_cast<int>(p.y);
                if (x < kMargin || x >= shot.width - kMargin || y < shot.height / 5 || y >= shot.height - kMargin)
                    continue;
                const Rgba c = shot.At(x, y);
                ++seen;
                earthy += c.r > c.g + 20 && c.g > c.b + 10;
            }
            unfilled += seen > 0 && earthy * 2 < seen;
        }
    return unfilled;
}

class RideShots : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        const ScreenSize size = GetParam();
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        dir = FreshTempDir("ride_shots_" + name);
        const std::string solution = std::string(TRICKLINE_SOLUTIONS) + "/Location1/Level1.txt";
        std::string why, error;
        auto bytes = ReadFileBounded(solution, kMaxInputScriptBytes, &why);
        ASSERT_TRUE(bytes) << why;
        script = ParseInputScript(std::string(bytes->begin(), bytes->end()), solution, error);
        ASSERT_TRUE(script) << error;
        script->FitTo(size);
        AppOptions o;
        o.location = o.level = 1;
        o.dataDir = TRICKLINE_DATA_DIR;
        o.saveDir = (dir / "save").string();
        TakeScriptHeader(*script, o);
        engine = std::make_unique<Engine>(size, o.seed);
        SetUpEngine(*engine, o);
        // Without the touch buttons the ground is all there is at the bottom.
        GlobalSettings& gs = GameSession::Of(*engine).globals;
        LoadProgressAtStart(gs);
        gs.showControls = false;
        gs.SaveLevelSelectUserData();
        ASSERT_TRUE(StartInGame(*engine, o, error)) << error;
        rider = engine->CurrentScene().Find("SkaterControl")->GetBehaviour<SkaterControl>();
        level = engine->CurrentScene().Find("LevelSetup")->GetBehaviour<LevelSetup>();
        ASSERT_NE(rider, nullptr);
        ASSERT_NE(level, nullptr);
    }
    // The shot after the script has run to `frame` (counted from the start).
    Pixels ShotAt(long frame) {
        const std::string file = (dir / ("frame" + std::to_string(frame) + ".png")).string();
        const long from = played;
        std::string error;
        EXPECT_TRUE(sdl::RenderScreenshot(*engine, frame - played, 1.0f / 60, file, error,
                                          [&](long i, Input& input) { script->Apply(from + i, input); }))
            << error;
        played = frame;
        return LoadPng(file);
    }
    // How many pixels of a HUD quad's square show the colour.
    int IconPixels(const Pixels& shot, const SceneNode* icon, float size, Rgba color) {
        const Camera& camera = *rider->mainCameraActualCamera;
        const Vec3 p = camera.WorldToScreenPoint(icon->Position());
        const float half = size * 0.5f / camera.WorldUnitsPerPixel();
        const int x = static_cast<int>(p.x), y = shot.height - static_cast<int>(p.y), h = static_cast<int>(half);
        return shot.Spread({x - h, y - h, x + h, y + h}, color, 20).count;
    }

    fs::path dir;
    std::optional<InputScript> script;
    std::unique_ptr<Engine> engine;
    SkaterControl* rider = nullptr;
    const LevelSetup* level = nullptr;
    long played = 0;
};

// Frames 212 to 229 once drew the numbers without their icons; 240 is four
// seconds in, on the first downhill.
TEST_P(RideShots, IconsAndGroundInEveryShot) {
    for (long frame : {205L, 212L, 220L, 229L, 240L}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Pixels shot = ShotAt(frame);
        ASSERT_FALSE(shot.Empty());
        const Color clear = rider->mainCameraActualCamera->backgroundColor;
        EXPECT_GT(IconPixels(shot, rider->controls.GUI_pauseTransform, 7, {54, 69, 88, 255}), 20) << "pause";
        EXPECT_GT(IconPixels(shot, rider->hud.GUI_tokenTransform, 2.5f, {255, 198, 46, 255}), 4) << "token";
        EXPECT_EQ(UnfilledCells(shot, *level, *rider->mainCameraActualCamera), 0);
        EXPECT_EQ(HolesBelowEarth(shot), std::vector<int>{}) << "columns with scenery below the earth";
        for (int x : {0, shot.width - 1})
            for (int y : {2, shot.height / 4})
                EXPECT_FALSE(Near(shot.At(x, y), ToRgba(clear), 6))
                    << "the camera's clear colour at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, RideShots,
                         ::testing::Values(ScreenSize{640, 360}, ScreenSize{844, 390}, ScreenSize{1280, 720},
                                           ScreenSize{2000, 720}, ScreenSize{1920, 1080}, ScreenSize{720, 1280},
                                           ScreenSize{1080, 2400}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A level three rows deep: floor over two rows of fill. Behind the
// level-complete popup the screen's bottom rows show earth at every shape,
// never the scenery below the level.
class LowGroundShots : public InGameFixture {};

TEST_F(LowGroundShots, TheEarthReachesTheScreensBottomBehindThePopup) {
    std::vector<std::vector<int>> rows(3, std::vector<int>(60, kTileRock));
    rows[0].assign(60, 1);
    rows.insert(rows.begin(), std::vector<int>(60, 0));
    const fs::path dir = FreshTempDir("low_ground_shots");
    StartWith({.levelText = LevelText(rows),
               .showControls = false,
               .prepare =
                   [](Engine& e) {
                       e.resources.SetRoots({TRICKLINE_DATA_DIR});
                       sdl::InstallImageDecoder(e.resources);
                   }});
    RunUntilRolling();
    rider->ShowEndgameMenu(SkaterControl::MENU_LEVEL_COMPLETE);
    for (const ScreenSize shape : {ScreenSize{1280, 720}, ScreenSize{720, 1280}, ScreenSize{1080, 2400}}) {
        const std::string at = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        engine->SetScreenSize(shape);
        const std::string file = (dir / (at + ".png")).string();
        std::string error;
        ASSERT_TRUE(sdl::RenderScreenshot(*engine, 2, kDt, file, error)) << error;
        const Pixels shot = LoadPng(file);
        ASSERT_FALSE(shot.Empty());
        int earth = 0, seen = 0;
        for (int y = shot.height - 6; y < shot.height; ++y)
            for (int x = 0; x < shot.width; x += 4, ++seen) earth += Earth(shot.At(x, y));
        EXPECT_GT(earth, seen * 9 / 10) << "earth in the bottom six rows at " << at;
    }
}

}  // namespace
}  // namespace tl::test
