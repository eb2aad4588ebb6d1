// Touch controls on a real ride: taps and swipes reach the rider, grind
// swipes need a rail, the cached push, hidden controls and the portrait
// swipe. The controls on their own are in touch_controls_test.cpp.
#include <gtest/gtest.h>

#include <utility>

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
    // A swipe read by the controls while the rider is held where it is.
    void SwipeInPlace(Vec2 from, Vec2 to) {
        for (auto [phase, at] : {std::pair{TouchPhase::Began, from}, std::pair{TouchPhase::Moved, to},
                                 std::pair{TouchPhase::Ended, to}}) {
            engine->input.BeginFrame();
            if (phase == TouchPhase::Began) engine->input.FingerDown(0, at);
            if (phase == TouchPhase::Moved) engine->input.FingerMove(0, at);
            if (phase == TouchPhase::Ended) engine->input.FingerUp(0, at);
            engine->input.ResolveActions(kDt);
            rider->UpdateControls();
        }
    }
};

TEST_F(ControlsTest, GrindSwipesByQuadrantNeedARail) {
    // In the air with nothing to grind: refused.
    rider->currentMoveType = SC::MOVE_JUMPING;
    rider->lastJumpTime = -100;  // the late-pop grace is over
    rider->currentTrick = SC::TRICK_NONE;
    SwipeInPlace({1000, 300}, {1040, 340});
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
        SwipeInPlace({1000, 300}, c.end);
        EXPECT_EQ(rider->currentTrick, c.grind) << c.end.x << ", " << c.end.y;
    }
}

TEST_F(ControlsTest, TapHopsSwipeTricksAndTheSwipeTimesOut) {
    // A touch that moves less than 10 pixels is a tap: a bunny hop.
    Touch(TouchPhase::Began, {1000, 300});
    Touch(TouchPhase::Moved, {1006, 305});
    Touch(TouchPhase::Ended, {1006, 305});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BUNNY_HOP);
    ASSERT_TRUE(RunUntil([&] { return rider->currentMoveType == SC::MOVE_ROLLING && !rider->IsTricking(); }, 400));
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
    EXPECT_TRUE(rider->isFlipping);
    EXPECT_FALSE(rider->forwardFlipping);
    EXPECT_EQ(rider->numberOfBackflipRotations, 1);
    Touch(TouchPhase::Ended, {950, 350});
}

TEST_F(ControlsTest, PushDuringAStrokeIsCachedAndPlaysWhenItEnds) {
    Touch(TouchPhase::Began, {200, 300});  // the push area
    ASSERT_EQ(rider->currentTrick, SC::TRICK_PEDAL);
    EXPECT_TRUE(rider->controls.pushButtonDown);
    Touch(TouchPhase::Ended, {200, 300});
    Touch(TouchPhase::Began, {200, 300});
    EXPECT_TRUE(rider->controls.pushButtonCached);
    Touch(TouchPhase::Ended, {200, 300});
    // The stroke runs out; the cached push starts the next one straight away.
    bool restarted = RunUntil([&] { return !rider->controls.pushButtonCached; }, 120);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_PEDAL);
    EXPECT_LE(rider->currentFrame, 2);
    // A jump drops a cached push.
    rider->controls.pushButtonCached = true;
    rider->currentMoveType = SC::MOVE_JUMPING;
    rider->CheckCachedButtonMoves();
    EXPECT_FALSE(rider->controls.pushButtonCached);
}

TEST_F(ControlsTest, HiddenControlsStillWork) {
    Globals().showControls = false;
    SceneNode* knob = engine->CurrentScene().CreateNode("knob");
    TouchControls& controls = rider->Controls();
    controls.GUI_joystickKnobTransform = knob;
    knob->localPosition = controls.joystickKnobCenter;
    controls.SetJoystickPosition(SC::JOY_NORTH_EAST);
    EXPECT_TRUE(controls.movedJoy);
    ExpectNear(knob->localPosition, controls.joystickKnobCenter);  // the graphic did not move
    Touch(TouchPhase::Began, {1000, 300});
    Touch(TouchPhase::Ended, {1000, 300});
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BUNNY_HOP);
    // With controls shown the knob takes the direction's offset.
    Globals().showControls = true;
    rider->Controls().SetJoystickPosition(SC::JOY_SOUTH_EAST);
    ExpectNear(knob->localPosition, controls.joystickKnobCenter + Vec3{2, -1.5f, 0});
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
