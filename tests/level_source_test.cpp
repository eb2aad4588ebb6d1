// The level compiler's handrails: each location lays its own rail tiles, and
// the tiles it lays are rails there, not the kicker or a hazard that the same
// id means elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/tile_variants.h"
#include "level_source.h"
#include "platform/scene.h"

namespace tl::test {
namespace {

std::string HandrailCourse(int location) {
    std::string s = "level " + std::to_string(location) + "-2 \"Rails\"\nrows 16\nflat 6\nhandrail 2\nflat 6\n";
    for (int i = 1; i <= 5; ++i) s += "token 1 -" + std::to_string(i) + "\n";
    return s + "checkpoint\nflat 2\nfinish\n";
}

TEST(LevelSource, HandrailsLayEachLocationsOwnRailTiles) {
    struct Case {
        int location, top, bottom;
    } cases[] = {{1, 70, 72}, {2, 112, 113}, {3, 114, 116}, {4, 70, 72}};
    for (const Case& c : cases) {
        const levelc::CompiledLevel level = levelc::CompileLevelSource(HandrailCourse(c.location), "rails.level");
        ASSERT_TRUE(level.Ok()) << level.error;
        // Columns 6..9 fall from half a row under row 1: top, bottom, top, bottom.
        EXPECT_EQ(level.map(2, 6), c.top) << c.location;
        EXPECT_EQ(level.map(2, 7), c.bottom) << c.location;
        EXPECT_EQ(level.map(3, 8), c.top) << c.location;
        EXPECT_EQ(level.map(3, 9), c.bottom) << c.location;
        for (int id : {c.top, c.bottom}) {
            std::unique_ptr<Tile> tile = MakeTileAnswering(id, c.location);
            ASSERT_NE(tile, nullptr) << id;
            tile->tilePos = {0, 0, 0};
            SceneNode rider("Rider");
            rider.SetPosition({0, 0, 0});
            EXPECT_TRUE(tile->IsGrind(rider)) << "id " << id << " in location " << c.location;
            EXPECT_FALSE(tile->IsJumpTile()) << id;
            EXPECT_EQ(tile->GetSlopeAtCollisionPoint(rider), 26) << "id " << id << " falls to the right";
        }
    }
}

}  // namespace
}  // namespace tl::test
