// Tiles and mesh pieces that meet must leave no line between them, at any
// sub-pixel camera position.
#include <optional>
#include <string>

#include "game_fixture.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"

namespace tl {
namespace {

constexpr int kLineLength = 16;  // a seam at least this long, in pixels
constexpr int kTolerance = 24;

int Difference(test::Rgba a, test::Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A pixel unlike both neighbours across the line while they agree.
bool Stands(const test::Pixels& p, int x, int y, int dx, int dy) {
    test::Rgba before = p.At(x - dx, y - dy), here = p.At(x, y), after = p.At(x + dx, y + dy);
    return Difference(here, before) > kTolerance && Difference(here, after) > kTolerance &&
           Difference(before, after) <= kTolerance;
}

// The first seam found: a column (vertical) or row of such pixels kLineLength long.
std::optional<std::string> FindSeam(const test::Pixels& p) {
    for (int x = 1; x + 1 < p.width; ++x)
        for (int y = 0, run = 0; y < p.height; ++y) {
            run = Stands(p, x, y, 1, 0) ? run + 1 : 0;
            if (run >= kLineLength) return "vertical seam at x " + std::to_string(x) + ", y " + std::to_string(y);
        }
    for (int y = 1; y + 1 < p.height; ++y)
        for (int x = 0, run = 0; x < p.width; ++x) {
            run = Stands(p, x, y, 0, 1) ? run + 1 : 0;
            if (run >= kLineLength) return "horizontal seam at y " + std::to_string(y) + ", x " + std::to_string(x);
        }
    return std::nullopt;
}

class SeamTest : public test::InGameFixture {};

TEST_F(SeamTest, LevelShowsNoSeamAtSubPixelCameraPositions) {
    ResourceLoader data;
    data.SetRoots({TRICKLINE_DATA_DIR});
    std::optional<std::string> level = data.LoadText("Levels/Location1/Level1");
    ASSERT_TRUE(level);
    StartWith({.levelText = *level, .prepare = [](Engine& e) {
                   e.resources.SetRoots({TRICKLINE_DATA_DIR});
                   sdl::InstallImageDecoder(e.resources);
               }});
    Frames(30);
    test::OffscreenTarget target(*engine);
    ASSERT_TRUE(target.Ok());
    const Vec3 start = rider->mainCamera->Position();
    const float unitsPerPixel = rider->mainCamera->camera->WorldUnitsPerPixel();
    struct Offset {
        float x, y;  // pixels
    };
    for (Offset o : {Offset{0, 0}, Offset{0.25f, 0.5f}, Offset{0.5f, 0.25f}, Offset{0.75f, 0.75f},
                     Offset{123.4f, -37.6f}, Offset{-301.49f, 80.51f}}) {
        SCOPED_TRACE(std::to_string(o.x) + ", " + std::to_string(o.y));
        rider->mainCamera->SetPosition({start.x + o.x * unitsPerPixel, start.y + o.y * unitsPerPixel, start.z});
        test::Pixels picture = target.Draw();
        ASSERT_FALSE(picture.Empty());
        std::optional<std::string> seam = FindSeam(picture);
        EXPECT_FALSE(seam) << seam.value_or("");
    }
}

}  // namespace
}  // namespace tl
