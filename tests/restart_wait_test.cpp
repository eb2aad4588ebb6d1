// Input while the rider waits at the start (after a slam, or at the level's
// first start) must never leave it standing there for good: a rail within
// reach of the start once let a grind take the push-off's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace tl {
namespace {

// 18 x 8, two cells: a rail just below the start and a barrel beyond it.
// The rider drops onto the rail, grinds, slams against the barrel and is
// put back at the start, the rail in reach.
std::string RailThenBarrel() {
    std::vector<std::vector<int>> grid(8, std::vector<int>(18, 0));
    grid[1][3] = 76;
    grid[1][4] = 27;
    return test::LevelText(grid);
}

struct WaitInput {
    const char* name;
    bool skater;
    bool autoMode;
    bool slamFirst;  // the wait after a slam, else the level's first start
};

constexpr WaitInput kInputs[] = {
    {"BMX, auto mode, after a slam", false, true, true},
    {"skateboard, auto mode, after a slam", true, true, true},
    {"BMX, manual mode, after a slam", false, false, true},
    {"skateboard, manual mode, after a slam", true, false, true},
    {"BMX, auto mode, first start", false, true, false},
    {"skateboard, auto mode, first start", true, true, false},
};

// The slam's wait, the ready second and the push-off: about 206 frames
// after a slam, 86 at the first start. The push-off (the last 30 or so)
// is swept frame by frame, the still part before it every fourth frame.
constexpr int kWaitFrames = 215;
constexpr int kFirstStartFrames = 95;
int NextFrame(int k, int end) { return k + (k < end - 45 ? 4 : 1); }

class RestartWaitTest : public test::InGameFixture {
protected:
    bool Moving() const {
        const int m = rider->body.currentMoveType;
        return m == SkaterControl::MOVE_ROLLING || m == SkaterControl::MOVE_GRINDING ||
               m == SkaterControl::MOVE_FALLING || m == SkaterControl::MOVE_JUMPING;
    }
    // Auto mode: one tap on the trick half. Manual mode: a grind swipe.
    void TouchTheRightHalf(bool autoMode) {
        const Vec2 from{900, 360};
        const Vec2 to = autoMode ? from : Vec2{900, 430};
        engine->input.BeginFrame();
        engine->input.FingerDown(0, from);
        engine->Step(kDt);
        engine->input.BeginFrame();
        if (!autoMode) engine->input.FingerMove(0, to);
        engine->input.FingerUp(0, to);
        engine->Step(kDt);
    }
};

TEST_F(RestartWaitTest, NoTouchDuringTheWaitLeavesTheRiderStanding) {
    for (const WaitInput& in : kInputs) {
        std::vector<int> stuckAt;
        const int end = in.slamFirst ? kWaitFrames : kFirstStartFrames;
        for (int k = 0; k < end; k = NextFrame(k, end)) {
            StartWith({.levelText = RailThenBarrel(), .skater = in.skater, .autoMode = in.autoMode});
            if (in.slamFirst) {
                ASSERT_TRUE(RunUntil([&] { return rider->body.currentMoveType == SkaterControl::MOVE_GRINDING; }, 300))
                    << in.name;
                ASSERT_TRUE(RunUntil([&] { return rider->body.currentMoveType == SkaterControl::MOVE_SLAMMING; }, 300))
                    << in.name;
            }
            Frames(k);
            TouchTheRightHalf(in.autoMode);
            if (!RunUntil([&] { return Moving() || rider->showEndgameMenu; }, 600)) stuckAt.push_back(k);
        }
        EXPECT_TRUE(stuckAt.empty()) << in.name << ": standing for good after a touch at " << stuckAt.size()
                                     << " frames of the wait, the first " << (stuckAt.empty() ? -1 : stuckAt[0]);
    }
}

}  // namespace
}  // namespace tl
