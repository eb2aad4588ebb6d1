// The generated tile atlases against the tiles themselves: in every
// location, wherever a tile holds the rider, the drawn surface lies where
// the tile holds the probe less the collision buffer (grind depth 0, so
// rails are measured at their rail line).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "settings/tile_ids.h"
#include "level/level_setup.h"
#include "level/tile.h"
#include "level/tile_variants.h"
#include "platform/scene_node.h"
#include "sdl_test_support.h"

namespace tl {
namespace {

constexpr double kPicture = 1024 / static_cast<double>(LevelSetup::kAtlasK);
constexpr double kInset = LevelSetup::kAtlasInset;
constexpr int kSolid = 128;  // alpha from which a texel counts as drawn

// Where the tile holds a probe pushed up from far below it, as a depth
// below the cell's top edge, or NaN where it holds nothing. The tile is
// placed so that its cell's top-left corner is the origin.
float HeldDepth(Tile& tile, float u) {
    SceneNode rider("Rider");
    SceneNode* probe = rider.CreateChild("Probe");
    const float start = -3 * tile.tileHeight;
    rider.SetPosition({u, start, 0});
    if (!tile.CheckCollision(rider, *probe, true)) return NAN;
    const float y = rider.Position().y;
    return y == start ? NAN : -y;
}

bool IsMarker(int id) { return id >= 94 && id <= 98; }

// True when the tile slams somewhere between the cell's top and the line.
bool SlamsAbove(Tile& tile, float u, float line) {
    SceneNode probe("Probe");
    for (float d = 0; d < line; d += 0.1f) {
        probe.SetPosition({u, -d, 0});
        if (tile.CheckSlam(probe)) return true;
    }
    return false;
}

struct ColumnCheck {
    int measurable = 0, checked = 0;
    std::string firstFailure;
};

// One texel column t of the picture of id: the first drawn texel going
// down from a few texels above the expected line must be within one texel
// of it, unless what covers the line is a sign or a part of the tile that
// slams (then the column counts as not checked).
void CheckColumn(const test::Pixels& atlas, Tile& tile, int id, int t, ColumnCheck& out) {
    const double x0 = (id % 11) * kPicture, y0 = (id / 11) * kPicture;
    const int x = static_cast<int>(std::lround(x0)) + t;
    const double cellFraction = ((x + 0.5 - x0) / kPicture - kInset) / (1 - 2 * kInset);
    if (cellFraction < 0 || cellFraction > 1) return;
    const float u = static_cast<float>(cellFraction * tile.tileWidth);
    const float held = HeldDepth(tile, u);
    if (std::isnan(held)) return;
    const double line = held - Tile::collisionBuffer;
    const double expected = y0 + kPicture * (kInset + (1 - 2 * kInset) * line / tile.tileHeight);
    if (expected < y0 + 5 || expected > y0 + kPicture - 3) return;  // off the picture
    // A step in the surface within a texel either side is measured on its flat parts.
    const float step = tile.tileWidth / static_cast<float>(kPicture);
    for (float du : {-1.5f * step, 1.5f * step}) {
        const float other = HeldDepth(tile, std::clamp(u + du, 0.0f, tile.tileWidth));
        if (std::isnan(other) || std::fabs(other - held) > 2 * step) return;
    }
    ++out.measurable;
    int y = static_cast<int>(std::floor(expected)) - 4;
    while (y < expected + 4 && atlas.At(x, y).a < kSolid) ++y;
    if (y < expected - 1) {
        // Covered: only a sign or something the rider slams into (to within
        // half a texel) may stand there.
        const bool slams = SlamsAbove(tile, u, static_cast<float>(line)) ||
                           SlamsAbove(tile, u - step / 2, static_cast<float>(line)) ||
                           SlamsAbove(tile, u + step / 2, static_cast<float>(line));
        if (!IsMarker(id) && !slams && out.firstFailure.empty())
            out.firstFailure = "column " + std::to_string(t) + " is covered above its surface by nothing that slams";
        return;
    }
    ++out.checked;
    const double error = std::fabs(y - expected);
    if (error > 1.0 && out.firstFailure.empty())
        out.firstFailure = "column " + std::to_string(t) + ": drawn at " + std::to_string(y) + ", held at " +
                           std::to_string(expected);
}

class TileAtlasArt : public ::testing::TestWithParam<int> {};

TEST_P(TileAtlasArt, DrawnSurfaceIsWhereTheTileHoldsTheRider) {
    const int location = GetParam();
    const std::string file = std::string(TRICKLINE_DATA_DIR) + "/textures/location" + std::to_string(location) +
                             "_tiles_HD.png";
    const test::Pixels atlas = test::LoadPng(file);
    ASSERT_FALSE(atlas.Empty()) << file;
    ASSERT_EQ(atlas.width, 1024);
    ASSERT_EQ(atlas.height, 1024);
    const float lineDepth = 0;  // the rail line itself, as drawn
    int tilesWithGround = 0, checked = 0;
    for (int id = 1; id <= 120; ++id) {
        std::unique_ptr<Tile> tile = MakeTileAnswering(id, location);
        ASSERT_TRUE(tile) << id;
        tile->tilePos = Vec3{tile->tileWidth / 2, -tile->tileHeight / 2, 0};
        tile->riderGrindDepth = &lineDepth;
        ColumnCheck c;
        for (int t = 0; t < 92; ++t) CheckColumn(atlas, *tile, id, t, c);
        if (c.measurable == 0) continue;
        ++tilesWithGround;
        checked += c.checked;
        EXPECT_TRUE(c.firstFailure.empty()) << "location " << location << " id " << id << ": " << c.firstFailure;
    }
    EXPECT_GT(tilesWithGround, 55);
    EXPECT_GT(checked, 55 * 60);  // most surfaces are open to view
}

INSTANTIATE_TEST_SUITE_P(Locations, TileAtlasArt, ::testing::Values(1, 2, 3, 4));

// Ids no tile answers with anything draw nothing, except the earth fill,
// which looks like the rock around it.
TEST(TileAtlasArt, EmptyIdsAreTransparentAndEarthIsSolid) {
    const test::Pixels atlas = test::LoadPng(std::string(TRICKLINE_DATA_DIR) + "/textures/location1_tiles_HD.png");
    ASSERT_FALSE(atlas.Empty());
    for (int id : {0, 22, 37, int{kTileEarth}, 99, 100, 101, 105, 106, 107, 108, 109}) {
        int drawn = 0;
        const int x0 = static_cast<int>((id % 11) * kPicture), y0 = static_cast<int>((id / 11) * kPicture);
        for (int y = y0 + 1; y < y0 + 91; ++y)
            for (int x = x0 + 1; x < x0 + 91; ++x) drawn += atlas.At(x, y).a > 0;
        if (id == kTileEarth) EXPECT_EQ(drawn, 90 * 90) << "the earth fill leaves holes";
        else EXPECT_EQ(drawn, 0) << "id " << id;
    }
}

}  // namespace
}  // namespace tl
