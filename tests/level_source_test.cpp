// The level compiler's location pieces: each location lays its own handrail
// tiles, and they are rails there, not the kicker or a hazard that the same
// id means elsewhere; the oil field's valve post is a hazard only there.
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

std::string ValveCourse(int location) {
    std::string s = "level " + std::to_string(location) + "-3 \"Valve\"\nrows 14\nflat 6\nvalve\nflat 6\n";
    for (int i = 1; i <= 5; ++i) s += "token 1 -" + std::to_string(i) + "\n";
    return s + "checkpoint\nflat 2\nfinish\n";
}

TEST(LevelSource, TheValvePostStandsInTheOilFieldOnly) {
    for (int location : {1, 2, 4}) {
        const levelc::CompiledLevel level = levelc::CompileLevelSource(ValveCourse(location), "valve.level");
        EXPECT_NE(level.error.find("there is no valve in location"), std::string::npos) << level.error;
    }
    const levelc::CompiledLevel level = levelc::CompileLevelSource(ValveCourse(3), "valve.level");
    ASSERT_TRUE(level.Ok()) << level.error;
    const int id = level.map(1, 6);
    std::unique_ptr<Tile> valve = MakeTileAnswering(id, 3);
    ASSERT_NE(valve, nullptr);
    valve->tilePos = {60, -10, 0};  // cell (6, 1): x 55..65, y -15..-5
    // Wheels on its floor (half a row down): clear at the edges, slammed at
    // the post in the middle third, and still slammed a hop too low over it.
    struct Probe {
        float x, y;
        bool slams;
    } probes[] = {{56, -10.7f, false}, {64, -10.7f, false}, {60, -10.7f, true}, {60, -7, true}};
    for (const Probe& p : probes) {
        SceneNode wheels("Wheels");
        wheels.SetPosition({p.x, p.y, 0});
        EXPECT_EQ(valve->CheckSlam(wheels), p.slams) << p.x << ", " << p.y;
    }
    // Beside the post the floor holds the wheels like the ground around it.
    SceneNode rider("Rider"), wheels("Wheels");
    wheels.SetPosition({56, -9, 0});
    EXPECT_TRUE(valve->CheckCollision(rider, wheels, true));
    EXPECT_NEAR(rider.Position().y, -1.7f, 1e-3f);  // the rider moved down to rest the wheels at -10.7
}

}  // namespace
}  // namespace tl::test
