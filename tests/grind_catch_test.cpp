// A rider riding off the ground onto a handrail at pushing speed catches
// it wherever inside a step it left the ground, at either step length, and
// grinds it down to its end without dropping off between its pieces.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// Floor (its line at y -10) for ten columns, then a handrail falling two
// rows from half a row under the floor (x 95 to 135), then floor again
// half a row under the rail's end.
std::string HandrailLevel(int top, int bottom) {
    const size_t columns = 30, rows = 7;
    std::vector<std::vector<int>> g(rows, std::vector<int>(columns, 0));
    for (size_t c = 0; c < 10; ++c) g[1][c] = 1;
    g[2][10] = top;
    g[2][11] = bottom;
    g[3][12] = top;
    g[3][13] = bottom;
    for (size_t c = 14; c < columns; ++c) g[4][c] = 1;
    return LevelText(g);
}

class GrindCatchTest : public InGameFixture {
protected:
    struct Ride {
        bool caught = false;
        bool heldToTheEnd = false;  // grinding on every step from the catch to x 130
        bool slammed = false;
    };

    // Pushing speed up to the ground's edge, then the fall as it comes.
    Ride RideOff(float startX, float dt) {
        RunUntilRolling();
        PlaceRider(startX, RiderPos().y);
        Ride ride;
        for (int i = 0; i < 400 && RiderPos().x < 130; ++i) {
            if (rider->body.currentMoveType == SC::MOVE_ROLLING) rider->body.moveVector.x = rider->body.tuning.maximumSpeed;
            Frames(1, dt);
            const int move = rider->body.currentMoveType;
            if (move == SC::MOVE_SLAMMING) ride.slammed = true;
            if (move == SC::MOVE_GRINDING && !ride.caught) ride.caught = ride.heldToTheEnd = true;
            if (ride.caught && move != SC::MOVE_GRINDING) ride.heldToTheEnd = false;
        }
        return ride;
    }
};

TEST_F(GrindCatchTest, AHandrailCatchesFromEveryStartInsideAStepAtBothStepLengths) {
    struct Case {
        const char* name;
        int location, top, bottom;
    } cases[] = {{"forest", 1, 70, 72}, {"Miami", 2, 112, 113}, {"oil field", 3, 114, 116}};
    constexpr int kStarts = 12;
    for (const Case& c : cases) {
        for (float dt : {1.0f / 60, 1.0f / 120}) {
            Start(HandrailLevel(c.top, c.bottom), false, c.location);
            for (int k = 0; k < kStarts; ++k) {
                if (k > 0) LoadInGameScene(HandrailLevel(c.top, c.bottom));
                const float step = rider->body.tuning.maximumSpeed * dt;
                const Ride ride = RideOff(60 + step * static_cast<float>(k) / kStarts, dt);
                const std::string at = std::string(c.name) + ", step " + std::to_string(dt) + ", start " + std::to_string(k);
                EXPECT_TRUE(ride.caught) << at;
                EXPECT_TRUE(ride.heldToTheEnd) << at;
                EXPECT_FALSE(ride.slammed) << at;
            }
            TearDown();
        }
    }
}

}  // namespace
}  // namespace tl::test
