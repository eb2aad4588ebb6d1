// The hazards a pushing rider meets leave room for a person's timing: a
// parked car can be hopped over a run of frames, on the BMX and on the
// board, and still slams a rider who does not hop; a ghoul swinging over
// the road meets the rider the same way however long it waited to set off.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

constexpr int kColumns = 40;

// Row 1 is half floor (its line at y -10) with `id` in column `at` of
// row `row` (1: the floor's own cell, 0: the cell above it).
std::string RoadWith(int at, int id, int row = 1) {
    std::vector<std::vector<int>> grid(4, std::vector<int>(kColumns, 0));
    for (int c = 0; c < kColumns; ++c) grid[1][static_cast<size_t>(c)] = 1;
    grid[static_cast<size_t>(row)][static_cast<size_t>(at)] = id;
    return LevelText(grid);
}

class FairHazardTest : public InGameFixture {
protected:
    // Holds the rider at x 40 for `wait` frames, then rides the road at the
    // pushing speed clamp, hopping on frame `hop` of the ride (never if
    // negative), until the rider is past `passX`. False on a slam.
    bool Passes(const std::string& road, int location, bool skater, int hop, float passX, int wait = 0) {
        // A fresh game for each new setting; the same level again in it otherwise.
        if (!rider || location != location_ || skater != skater_) {
            StartWith(InGameOptions{.levelText = road, .location = location, .skater = skater});
            location_ = location;
            skater_ = skater;
        } else {
            LoadInGameScene(road);
        }
        RunUntilRolling();
        const float y = RiderPos().y;
        for (int f = 0; f < wait; ++f) {
            rider->body.moveVector.x = 0;
            PlaceRider(40, y);
            Frames(1);
        }
        PlaceRider(40, y);
        bool passed = false;
        for (int f = 0; f < 400 && !passed; ++f) {
            if (rider->body.currentMoveType == SC::MOVE_ROLLING) rider->body.moveVector.x = rider->body.tuning.maximumSpeed;
            if (f == hop) rider->OnJumpStart(false);
            Frames(1);
            if (rider->body.currentMoveType == SC::MOVE_SLAMMING) break;
            passed = RiderPos().x > passX && rider->body.currentMoveType == SC::MOVE_ROLLING;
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

TEST_F(FairHazardTest, AGhoulOverTheRoadMeetsTheRiderTheSameWhateverMomentItArrives) {
    // The ghoul above the floor at x 200 sweeps the wheels' height. For
    // each wait before setting off, which hops pass (+) or slam (.), and
    // then riding on without one; the waits cover a whole swing (1.8 s).
    const std::string road = RoadWith(20, 115, 0);
    auto hops = [&](int wait) {
        std::string pattern;
        for (int hop = 100; hop < 180; hop += 2) pattern += Passes(road, 4, false, hop, 260, wait) ? '+' : '.';
        return pattern + (Passes(road, 4, false, -1, 260, wait) ? '+' : '.');
    };
    const std::string first = hops(0);
    const std::string hopped = first.substr(0, first.size() - 1);
    EXPECT_NE(hopped.find('+'), std::string::npos) << first;  // some hop gets past
    EXPECT_NE(hopped.find('.'), std::string::npos) << first;  // and it is in the way of others
    for (int wait = 12; wait < 108; wait += 12) EXPECT_EQ(hops(wait), first) << "after a wait of " << wait << " frames";
}

}  // namespace
}  // namespace tl::test
