// The touch and action controls on their own: touches and actions in,
// what they ask of the rider out, with no level, scene or controller.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hud/gui_parts.h"
#include "hud/touch_controls.h"
#include "platform/math.h"
#include "platform/scene_node.h"

namespace tl::test {
namespace {

using TC = TouchControls;

// A rider that does what it is asked and writes it down.
struct FakeRide final : RideActions {
    bool rolling = true, grinding = false, slamming = false;
    bool canTrick = true;
    int trick = TC::TRICK_NONE;
    int asks = 0, pauses = 0, randomTricks = 0, randomGrinds = 0;
    std::vector<int> tricks;
    std::vector<std::pair<bool, int>> flips;  // (forward, rotations)
    int rotations = 0;

    bool Rolling() const override { return rolling; }
    bool Grinding() const override { return grinding; }
    bool Slamming() const override { return slamming; }
    int CurrentTrick() const override { return trick; }
    bool CanDoFirstLevelTrick() override {
        ++asks;
        return canTrick;
    }
    void DoTrick(int t) override {
        trick = t;
        tricks.push_back(t);
    }
    void SetFlipRotations(int r) override { rotations = r; }
    void StartFlip(bool forward) override { flips.emplace_back(forward, rotations); }
    void DoRandomTrick() override { ++randomTricks; }
    void DoRandomGrind() override { ++randomGrinds; }
    void Pause() override { ++pauses; }
    void ScaleGameSpeed(float) override {}
};

constexpr float kDt = 1.0f / 60;
constexpr ScreenSize kLandscape{1280, 720};

class TouchControlsTest : public ::testing::Test {
protected:
    TouchControls controls;
    FakeRide ride;
    Input input;
    SceneNode pauseButton{"GEN_PAUSE"}, pushUp{"GEN_PUSH_UP"}, ring{"GEN_JOY_RING"};

    void SetUp() override {
        controls.GUI_pauseTransform = &pauseButton;
        controls.GUI_buttonPushUpTransform = &pushUp;
        controls.GUI_joystickRingTransform = &ring;
    }

    // One frame: the events, then the controls read them.
    template <class Events>
    void Frame(Events events, float dt = kDt) {
        input.BeginFrame();
        events(input);
        input.ResolveActions(dt);
        const ControlsFrame frame{input, kLandscape, dt, false, [&](SceneNode* button, Vec2 at) {
                                      return button == &pauseButton && at.x < 100 && at.y > 620;
                                  }};
        controls.UpdateControls(ride, frame);
    }
    void Tap(Vec2 at) {
        Frame([&](Input& in) { in.FingerDown(0, at); });
        Frame([&](Input& in) { in.FingerUp(0, at); });
    }
    void Swipe(Vec2 from, Vec2 to) {
        Frame([&](Input& in) { in.FingerDown(0, from); });
        Frame([&](Input& in) { in.FingerMove(0, to); });
        Frame([&](Input& in) { in.FingerUp(0, to); });
    }
};

// Landscape splits the whole screen down the middle; portrait keeps its
// upper half for the view and splits the lower half.
TEST(TouchControlAreas, SplitTheScreenOrInPortraitItsLowerHalf) {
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
        EXPECT_EQ(TC::IsPushArea(c.screen, c.at), c.push) << c.screen.width << "x" << c.screen.height << " " << c.at.x << "," << c.at.y;
        EXPECT_EQ(TC::IsSwipeArea(c.screen, c.at), c.swipe) << c.screen.width << "x" << c.screen.height << " " << c.at.x << "," << c.at.y;
    }
}

TEST_F(TouchControlsTest, SwipeAngleBandsCallTricksFlipsAndTheKnob) {
    struct Case {
        float degrees;
        int bmx, skater, joy;
    } cases[] = {
        {0, TC::TRICK_360_JUMP, TC::TRICK_360_OLLIE, TC::JOY_EAST},
        {24.9f, TC::TRICK_360_JUMP, TC::TRICK_360_OLLIE, TC::JOY_EAST},
        {-24.9f, TC::TRICK_360_JUMP, TC::TRICK_360_OLLIE, TC::JOY_EAST},
        {25.1f, TC::TRICK_TAILWHIP, TC::TRICK_KICKFLIP, TC::JOY_NORTH_EAST},
        {-25.1f, TC::TRICK_FRONTFLIP, TC::TRICK_360_KICKFLIP, TC::JOY_SOUTH_EAST},
        {65.1f, TC::TRICK_BARSPIN, TC::TRICK_NOLLIE_POPSHUV, TC::JOY_NORTH},
        {-90, TC::TRICK_NOHANDS, TC::TRICK_POPSHUV, TC::JOY_SOUTH},
        {115.1f, TC::TRICK_BACKFLIP, TC::TRICK_NOLLIEFLIP, TC::JOY_NORTH_WEST},
        {-135, TC::TRICK_NOHANDS_FLIP, TC::TRICK_NOLLIE_360_KICKFLIP, TC::JOY_SOUTH_WEST},
        {155.1f, TC::TRICK_SUPERMAN, TC::TRICK_NOLLIE_360_OLLIE, TC::JOY_WEST},
        {180, TC::TRICK_SUPERMAN, TC::TRICK_NOLLIE_360_OLLIE, TC::JOY_WEST},
    };
    for (bool skater : {false, true}) {
        controls.settings.skater = skater;
        for (const auto& c : cases) {
            ride.trick = TC::TRICK_NONE;
            controls.startSwipePos = {1000, 300};
            const float r = c.degrees * kPi / 180;
            controls.RecogniseSwipe(ride, {1000 + 50 * std::cos(r), 300 + 50 * std::sin(r)});
            EXPECT_EQ(ride.trick, skater ? c.skater : c.bmx) << c.degrees << (skater ? " board" : " bmx");
            EXPECT_EQ(controls.currentJoyPosition, c.joy) << c.degrees;
        }
    }
    // On the bike the flips also turn the rider, after the trick is asked for.
    controls.settings.skater = false;
    ride.flips.clear();
    controls.startSwipePos = {1000, 300};
    controls.RecogniseSwipe(ride, {960, 340});  // up-left: backflip
    controls.RecogniseSwipe(ride, {1040, 260});  // down-right: front flip
    ASSERT_EQ(ride.flips.size(), 2u);
    EXPECT_EQ(ride.flips[0], std::make_pair(false, 1));
    EXPECT_EQ(ride.flips[1], std::make_pair(true, 1));
}

// Off a rail in the air a swipe is a grind by its quadrant; an end at the
// start's height counts as down.
TEST_F(TouchControlsTest, RefusedTrickSwipesAskForTheGrindOfTheQuadrant) {
    ride.canTrick = false;
    struct Case {
        Vec2 end;
        int grind;
    } cases[] = {{{1040, 340}, TC::TRICK_TOOTHPICK}, {{1040, 300}, TC::TRICK_BMX_SMITH},
                 {{960, 340}, TC::TRICK_ICEPICK},    {{960, 260}, TC::TRICK_BMX_FEEBLE}};
    for (const auto& c : cases) {
        controls.startSwipePos = {1000, 300};
        controls.RecogniseSwipe(ride, c.end);
        EXPECT_EQ(ride.trick, c.grind) << c.end.x << ", " << c.end.y;
    }
    EXPECT_TRUE(ride.flips.empty());
}

// The late-pop allowance is spent by each ask, so one touch asks once.
TEST_F(TouchControlsTest, ATapHopsAskingOnceAndARefusedTapDoesNothing) {
    Tap({1000, 300});
    EXPECT_EQ(ride.tricks, std::vector<int>{TC::TRICK_BUNNY_HOP});
    EXPECT_EQ(ride.asks, 1);
    ride.canTrick = false;
    ride.tricks.clear();
    Tap({1000, 300});
    EXPECT_TRUE(ride.tricks.empty());
    controls.settings.skater = true;
    ride.canTrick = true;
    Tap({1000, 300});
    EXPECT_EQ(ride.tricks, std::vector<int>{TC::TRICK_OLLIE});
}

TEST_F(TouchControlsTest, ASwipeHeldPastTheTimeoutIsDropped) {
    Frame([](Input& in) { in.FingerDown(0, {1000, 300}); });
    for (int i = 0; i < 61; ++i) Frame([](Input&) {});
    Frame([](Input& in) { in.FingerMove(0, {950, 350}); });
    Frame([](Input& in) { in.FingerUp(0, {950, 350}); });
    EXPECT_TRUE(ride.tricks.empty());
    // Within the second it is a backflip; leaving the trick column drops it.
    Swipe({1000, 300}, {950, 350});
    EXPECT_EQ(ride.tricks, std::vector<int>{TC::TRICK_BACKFLIP});
    ride.tricks.clear();
    Swipe({700, 300}, {600, 350});
    EXPECT_TRUE(ride.tricks.empty());
}

TEST_F(TouchControlsTest, APushDuringAStrokeIsCachedAndPlaysWhenItEnds) {
    Frame([](Input& in) { in.FingerDown(0, {200, 300}); });
    EXPECT_EQ(ride.tricks, std::vector<int>{TC::TRICK_PEDAL});
    EXPECT_TRUE(controls.pushButtonDown);
    Frame([](Input& in) { in.FingerUp(0, {200, 300}); });
    Frame([](Input& in) { in.FingerDown(1, {200, 300}); });
    EXPECT_TRUE(controls.pushButtonCached);
    controls.CheckCachedButtonMoves(ride, false);  // the stroke plays on
    EXPECT_EQ(ride.tricks.size(), 1u);
    controls.CheckCachedButtonMoves(ride, true);  // and ends
    EXPECT_EQ(ride.tricks, (std::vector<int>{TC::TRICK_PEDAL, TC::TRICK_PEDAL}));
    EXPECT_FALSE(controls.pushButtonCached);
    // Off the ground a cached push is dropped, not played.
    controls.pushButtonCached = true;
    ride.rolling = false;
    controls.CheckCachedButtonMoves(ride, true);
    EXPECT_FALSE(controls.pushButtonCached);
    EXPECT_EQ(ride.tricks.size(), 2u);
}

// The pause button ends the frame's reading: a push touched with it is not read.
TEST_F(TouchControlsTest, ThePauseButtonStopsTheFramesTouches) {
    for (bool autoMode : {false, true}) {
        controls.settings.autoMode = autoMode;
        ride = FakeRide{};
        Frame([](Input& in) {
            in.FingerDown(0, {50, 680});
            in.FingerDown(1, {200, 300});
        });
        EXPECT_EQ(ride.pauses, 1) << autoMode;
        EXPECT_TRUE(ride.tricks.empty()) << autoMode;
        Frame([](Input& in) {
            in.FingerUp(0, {50, 680});
            in.FingerUp(1, {200, 300});
        });
    }
}

TEST_F(TouchControlsTest, AutoModesTrickAreaIsOneButton) {
    controls.settings.autoMode = true;
    Tap({1000, 300});
    EXPECT_EQ(ride.randomTricks, 1);
    EXPECT_TRUE(controls.trickButtonDown);
    ride.canTrick = false;
    Swipe({1000, 300}, {1100, 300});
    EXPECT_EQ(ride.randomGrinds, 1);
    EXPECT_EQ(ride.randomTricks, 1);
    // The pressed graphic lets go after its delay.
    for (int i = 0; i < 7; ++i) Frame([](Input&) {});
    EXPECT_FALSE(controls.trickButtonDown);
}

TEST_F(TouchControlsTest, KeysRideThroughTheTouchesTheyStandFor) {
    // The hop key is the tap; the trick key and an arrow a swipe from the
    // middle of the trick area, leaving a finger's swipe its start.
    Frame([](Input& in) { in.KeyDown(Key::Space); });
    Frame([](Input& in) { in.KeyUp(Key::Space); });
    EXPECT_EQ(ride.tricks, std::vector<int>{TC::TRICK_BUNNY_HOP});
    controls.startSwipePos = {1111, 222};
    Frame([](Input& in) {
        in.KeyDown(Key::Shift);
        in.KeyDown(Key::Up);
    });
    for (int i = 0; i < 5; ++i) Frame([](Input&) {});  // the chord time
    Frame([](Input& in) {
        in.KeyUp(Key::Up);
        in.KeyUp(Key::Shift);
    });
    EXPECT_EQ(ride.tricks.back(), TC::TRICK_BARSPIN);
    EXPECT_EQ(controls.startSwipePos.x, 1111);
    EXPECT_EQ(controls.startSwipePos.y, 222);
    // A held push key caches the next stroke while one plays.
    ride.trick = TC::TRICK_PEDAL;
    Frame([](Input& in) { in.KeyDown(Key::Left); });
    EXPECT_TRUE(controls.pushButtonCached);
}

TEST_F(TouchControlsTest, KeysHideTheGraphicsUntilTheNextTouch) {
    controls.ShowTouchControls(true);
    ASSERT_TRUE(IsGUIPartShown(&ring) && IsGUIPartShown(&pushUp));
    Frame([](Input& in) { in.KeyDown(Key::Space); });
    EXPECT_FALSE(controls.ControlGraphicsShown());
    EXPECT_FALSE(IsGUIPartShown(&ring) || IsGUIPartShown(&pushUp));
    Frame([](Input& in) { in.KeyUp(Key::Space); });
    // Hidden, the areas still work.
    Tap({1000, 300});
    EXPECT_EQ(ride.tricks.back(), TC::TRICK_BUNNY_HOP);
    EXPECT_TRUE(controls.ControlGraphicsShown());
    EXPECT_TRUE(IsGUIPartShown(&ring) && IsGUIPartShown(&pushUp));
    // Kept by the setting, or never shown: keys leave them be.
    controls.keepTouchControls = true;
    Frame([](Input& in) { in.KeyDown(Key::Space); });
    EXPECT_FALSE(controls.touchControlsHidden);
}

}  // namespace
}  // namespace tl::test
