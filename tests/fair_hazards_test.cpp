// The hazards a pushing rider meets leave room for a person's timing: a
// parked car can be hopped over a run of frames, on the BMX and on the
// board, and still slams a rider who does not hop.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

constexpr int kColumns = 40;

// Row 1 is half floor (its line at y -10) with `id` in column `at`.
std::string RoadWith(int at, int id) {
    std::vector<std::vector<int>> grid(4, std::vector<int>(kColumns, 0));
    for (int c = 0; c < kColumns; ++c) grid[1][static_cast<size_t>(c)] = 1;
    grid[1][static_cast<size_t>(at)] = id;
    return LevelText(grid);
}

class FairHazardTest : public InGameFixture {
protected:
    // Rides the road at the pushing speed clamp from x 40, hopping on frame
    // `hop` (never if negative), until the rider is past `passX`. False on
    // a slam.
    bool Passes(const std::string& road, int location, bool skater, int hop, float passX) {
        // A fresh game for each new setting; the same level again in it otherwise.
        if (!rider || location != location_ || skater != skater_) {
            StartWith(InGameOptions{.levelText = road, .location = location, .skater = skater});
            location_ = location;
            skater_ = skater;
        } else {
            LoadInGameScene(road);
        }
        RunUntilRolling();
        PlaceRider(40, RiderPos().y);
        bool passed = false;
        for (int f = 0; f < 400 && !passed; ++f) {
            if (rider->currentMoveType == SC::MOVE_ROLLING) rider->moveVector.x = rider->tuning.maximumSpeed;
            if (f == hop) rider->OnJumpStart(false);
            Frames(1);
            if (rider->currentMoveType == SC::MOVE_SLAMMING) break;
            passed = RiderPos().x > passX && rider->currentMoveType == SC::MOVE_ROLLING;
        }
        return passed;
    }
    // The longest run of consecutive hop frames in [0, last) that pass.
    int LongestHopWindow(const std::string& road, int location, bool skater, int last, float passX) {
        int longest = 0, run = 0;
        for (int hop = 0; hop < last; ++hop) {
            run = Passes(road, location, skater, hop, passX) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

private:
    int location_ = 0;
    bool skater_ = false;
};

TEST_F(FairHazardTest, AParkedCarIsHoppableOnAtLeastEightFramesAndSlamsWithoutAHop) {
    struct Case {
        const char* name;
        int location;
        bool skater;
    } cases[] = {{"Miami, BMX", 2, false}, {"Miami, board", 2, true}, {"oil field, BMX", 3, false},
                 {"oil field, board", 3, true}};
    const std::string road = RoadWith(20, 104);  // the car 160 ahead: it rolls out when the rider is near
    for (const Case& c : cases) {
        EXPECT_FALSE(Passes(road, c.location, c.skater, -1, 260)) << c.name;
        EXPECT_GE(LongestHopWindow(road, c.location, c.skater, 150, 260), 8) << c.name;
    }
}

}  // namespace
}  // namespace tl::test
