// Touch controls: the two areas, taps and swipes by angle, the swipe
// timeout, grind swipes, the cached push and hidden controls.
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

class ControlsTest : public InGameFixture {
protected:
    void SetUp() override {
        Start(FlatLevel(60));
        Globals().levelSelectAutoMode = false;
        RunUntilRolling();
        Frames(40);  // past the first pedal stroke
        rider->currentTrick = SC::TRICK_NONE;
    }
    void Touch(TouchPhase phase, Vec2 at, int finger = 0) {
        engine->input.BeginFrame();
        if (phase == TouchPhase::Began) engine->input.FingerDown(finger, at);
        if (phase == TouchPhase::Moved) engine->input.FingerMove(finger, at);
        if (phase == TouchPhase::Ended) engine->input.FingerUp(finger, at);
        engine->Step(kDt);
    }
    // A swipe from the trick area's (1000, 300) at an angle, 50 pixels long.
    int SwipeAt(float degrees, float length = 50) {
        rider->currentTrick = SC::TRICK_NONE;
        rider->body.currentMoveType = SC::MOVE_ROLLING;
        rider->startSwipePos = {1000, 300};
        float r = degrees * kPi / 180;
        rider->RecogniseSwipe({1000 + length * std::cos(r), 300 + length * std::sin(r)});
        return rider->currentTrick;
    }
};

TEST_F(ControlsTest, SwipeAngleBands) {
    struct Case {
        float degrees;
        int bmx, skater, joy;
    } cases[] = {
        {0, SC::TRICK_360_JUMP, SC::TRICK_360_OLLIE, SC::JOY_EAST},
        {24.9f, SC::TRICK_360_JUMP, SC::TRICK_360_OLLIE, SC::JOY_EAST},
        {-24.9f, SC::TRICK_360_JUMP, SC::TRICK_360_OLLIE, SC::JOY_EAST},
        {25.1f, SC::TRICK_TAILWHIP, SC::TRICK_KICKFLIP, SC::JOY_NORTH_EAST},
        {-25.1f, SC::TRICK_FRONTFLIP, SC::TRICK_360_KICKFLIP, SC::JOY_SOUTH_EAST},
        {65.1f, SC::TRICK_BARSPIN, SC::TRICK_NOLLIE_POPSHUV, SC::JOY_NORTH},
        {-90, SC::TRICK_NOHANDS, SC::TRICK_POPSHUV, SC::JOY_SOUTH},
        {115.1f, SC::TRICK_BACKFLIP, SC::TRICK_NOLLIEFLIP, SC::JOY_NORTH_WEST},
        {-135, SC::TRICK_NOHANDS_FLIP, SC::TRICK_NOLLIE_360_KICKFLIP, SC::JOY_SOUTH_WEST},
        {155.1f, SC::TRICK_SUPERMAN, SC::TRICK_NOLLIE_360_OLLIE, SC::JOY_WEST},
        {180, SC::TRICK_SUPERMAN, SC::TRICK_NOLLIE_360_OLLIE, SC::JOY_WEST},
    };
    for (bool skater : {false, true}) {
        Globals().useSkater = skater;
        for (const auto& c : cases) {
            rider->body.isFlipping = false;
            EXPECT_EQ(SwipeAt(c.degrees), skater ? c.skater : c.bmx) << c.degrees << (skater ? " board" : " bmx");
            EXPECT_EQ(rider->currentJoyPosition, c.joy) << c.degrees;
        }
    }
    // On the bike the flips also turn the rider.
    Globals().useSkater = false;
    rider->body.isFlipping = false;
    SwipeAt(135);
    EXPECT_TRUE(rider->body.isFlipping);
    EXPECT_FALSE(rider->body.forwardFlipping);
    rider->body.isFlipping = false;
    SwipeAt(-45);
    EXPECT_TRUE(rider->body.isFlipping);
    EXPECT_TRUE(rider->body.forwardFlipping);
}

TEST_F(ControlsTest, GrindSwipesByQuadrantNeedARail) {
    // In the air with nothing to grind: refused.
    rider->body.currentMoveType = SC::MOVE_JUMPING;
    rider->lastJumpTime = -100;  // the late-pop grace is over
    rider->currentTrick = SC::TRICK_NONE;
    rider->startSwipePos = {1000, 300};
    rider->RecogniseSwipe({1040, 340});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_NONE);
    // With a rail in reach two rows below: the quadrant picks the grind;
    // an end at the start's height counts as down.
    Vec2 cell = rider->GetCurrentTileIndex();
    level->levelMap(static_cast<int>(cell.y) + 2, static_cast<int>(cell.x)) = 76;
    struct Case {
        Vec2 end;
        int grind;
    } cases[] = {{{1040, 340}, SC::TRICK_TOOTHPICK}, {{1040, 300}, SC::TRICK_BMX_SMITH},
                 {{960, 340}, SC::TRICK_ICEPICK},    {{960, 260}, SC::TRICK_BMX_FEEBLE}};
    for (const auto& c : cases) {
        rider->currentTrick = SC::TRICK_NONE;
        rider->RecogniseSwipe(c.end);
        EXPECT_EQ(rider->currentTrick, c.grind) << c.end.x << ", " << c.end.y;
    }
}

TEST_F(ControlsTest, TapHopsSwipeTricksAndTheSwipeTimesOut) {
    // A touch that moves less than 10 pixels is a tap: a bunny hop.
    Touch(TouchPhase::Began, {1000, 300});
    Touch(TouchPhase::Moved, {1006, 305});
    Touch(TouchPhase::Ended, {1006, 305});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BUNNY_HOP);
    ASSERT_TRUE(RunUntil([&] { return rider->body.currentMoveType == SC::MOVE_ROLLING && !rider->IsTricking(); }, 400));
    // A swipe up-left held past the 1 s timeout does nothing.
    Touch(TouchPhase::Began, {1000, 300});
    Frames(66);
    Touch(TouchPhase::Moved, {950, 350});
    Touch(TouchPhase::Ended, {950, 350});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_NONE);
    // The same swipe at once: a backflip.
    Touch(TouchPhase::Began, {1000, 300});
    Touch(TouchPhase::Moved, {950, 350});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BACKFLIP);
    Touch(TouchPhase::Ended, {950, 350});
}

TEST_F(ControlsTest, PushDuringAStrokeIsCachedAndPlaysWhenItEnds) {
    Touch(TouchPhase::Began, {200, 300});  // the push area
    ASSERT_EQ(rider->currentTrick, SC::TRICK_PEDAL);
    EXPECT_TRUE(rider->pushButtonDown);
    Touch(TouchPhase::Ended, {200, 300});
    Touch(TouchPhase::Began, {200, 300});
    EXPECT_TRUE(rider->pushButtonCached);
    Touch(TouchPhase::Ended, {200, 300});
    // The stroke runs out; the cached push starts the next one straight away.
    bool restarted = RunUntil([&] { return !rider->pushButtonCached; }, 120);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_PEDAL);
    EXPECT_LE(rider->currentFrame, 2);
    // A jump drops a cached push.
    rider->pushButtonCached = true;
    rider->body.currentMoveType = SC::MOVE_JUMPING;
    rider->CheckCachedButtonMoves();
    EXPECT_FALSE(rider->pushButtonCached);
}

TEST_F(ControlsTest, HiddenControlsStillWork) {
    Globals().showControls = false;
    SceneNode* knob = engine->CurrentScene().CreateNode("knob");
    rider->GUI_joystickKnobTransform = knob;
    knob->localPosition = rider->joystickKnobCenter;
    rider->SetJoystickPosition(SC::JOY_NORTH_EAST);
    EXPECT_TRUE(rider->movedJoy);
    ExpectNear(knob->localPosition, rider->joystickKnobCenter);  // the graphic did not move
    Touch(TouchPhase::Began, {1000, 300});
    Touch(TouchPhase::Ended, {1000, 300});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BUNNY_HOP);
    // With controls shown the knob takes the direction's offset.
    Globals().showControls = true;
    rider->SetJoystickPosition(SC::JOY_SOUTH_EAST);
    ExpectNear(knob->localPosition, rider->joystickKnobCenter + Vec3{2, -1.5f, 0});
}

// Landscape splits the whole screen down the middle; portrait keeps its
// upper half for the view and splits the lower half.
TEST_F(ControlsTest, AreasSplitTheScreenOrInPortraitItsLowerHalf) {
    struct Case {
        ScreenSize screen;
        Vec2 at;
        bool push, swipe;
    };
    const Case cases[] = {
        {{1280, 720}, {640, 10}, true, false},   {{1280, 720}, {640.5f, 10}, false, true},
        {{1280, 720}, {100, 700}, true, false},  {{1280, 720}, {1200, 700}, false, true},
        {{720, 1280}, {360, 10}, true, false},   {{720, 1280}, {360.5f, 10}, false, true},
        {{720, 1280}, {640, 10}, false, true},   {{720, 1280}, {100, 639}, true, false},
        {{720, 1280}, {100, 640}, false, false}, {{720, 1280}, {600, 1000}, false, false},
        {{1080, 2400}, {1000, 1100}, false, true},
    };
    for (const Case& c : cases) {
        engine->SetScreenSize(c.screen);
        EXPECT_EQ(rider->IsPushArea(c.at), c.push) << c.screen.width << "x" << c.screen.height << " " << c.at.x << "," << c.at.y;
        EXPECT_EQ(rider->IsSwipeArea(c.at), c.swipe) << c.screen.width << "x" << c.screen.height << " " << c.at.x << "," << c.at.y;
    }
}

// In portrait a swipe started low on the right may run up past the middle.
TEST_F(ControlsTest, APortraitSwipeMayCrossTheMiddle) {
    engine->SetScreenSize({720, 1280});
    Touch(TouchPhase::Began, {540, 600});
    Touch(TouchPhase::Moved, {540, 900});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BARSPIN);
}

}  // namespace
}  // namespace tl::test
