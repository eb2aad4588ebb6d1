// The popup and the touch buttons under keys and a pad: pause and resume,
// a visible focus that arrows move, select pressing as a touch would, the
// focus-loss pause, and the touch buttons that step aside for keys.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/frame_pacing.h"
#include "settings/control_bindings.h"
#include "ui/menu_focus.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

class KeyPopupTest : public InGameFixture {
protected:
    void Key1(Key key) {
        engine->input.BeginFrame();
        engine->input.KeyDown(key);
        engine->input.KeyUp(key);
        engine->Step(kDt);
    }
    bool Tinted(const SceneNode* b, Color c) { return b->renderer && b->renderer->UniqueMaterial().color == c; }
};

TEST_F(KeyPopupTest, PauseKeyOpensArrowsMoveTheFocusAndSelectPresses) {
    StartWith({});
    RunUntilRolling();
    Key1(Key::P);
    ASSERT_TRUE(rider->showEndgameMenu);
    EXPECT_EQ(rider->popupShown, SC::MENU_PAUSE);
    Frames(1);
    // Keys were used: the focus is on the button that plays on.
    ASSERT_EQ(rider->popupFocus, rider->popupButtonResume);
    EXPECT_TRUE(Tinted(rider->popupButtonResume, rider->buttonFocusColor));
    std::vector<SceneNode*> visited{rider->popupFocus};
    for (Key k : {Key::Down, Key::Right, Key::Left}) {
        Key1(k);
        visited.push_back(rider->popupFocus);
    }
    for (SceneNode* b : visited) EXPECT_TRUE(SC::IsGUIPartShown(b));
    EXPECT_NE(visited[1], visited[0]);  // down leaves the top button
    EXPECT_NE(visited[2], visited[1]);
    EXPECT_EQ(visited[3], visited[1]) << "left undoes right";
    EXPECT_TRUE(Tinted(rider->popupFocus, rider->buttonFocusColor));
    EXPECT_TRUE(Tinted(rider->popupButtonResume, rider->resetButtonColor));
    // Back to the top and select: the resume button greys, then acts.
    while (rider->popupFocus != rider->popupButtonResume && visited.size() < 20) {
        Key1(Key::Up);
        visited.push_back(rider->popupFocus);
    }
    ASSERT_EQ(rider->popupFocus, rider->popupButtonResume);
    Key1(Key::Enter);
    EXPECT_EQ(rider->menuItemPressed, SC::INGAME_MENU_ITEM_RESUME);
    EXPECT_TRUE(Tinted(rider->popupButtonResume, rider->buttonPressedColor));
    Frames(30);
    EXPECT_FALSE(rider->showEndgameMenu);
    EXPECT_EQ(rider->popupFocus, nullptr);
}

// Toggling sound swaps its button for the other one in the same slot: the
// focus and its ring stay there, so a second select toggles it back and
// does not resume the ride.
TEST_F(KeyPopupTest, TheFocusStaysOnTheSoundSlotItToggled) {
    StartWith({});
    RunUntilRolling();
    Key1(Key::P);
    Frames(1);
    for (Key k : {Key::Down, Key::Right, Key::Left, Key::Right, Key::Left})
        if (rider->popupFocus != rider->popupButtonSoundOn) Key1(k);
    ASSERT_EQ(rider->popupFocus, rider->popupButtonSoundOn);
    EXPECT_EQ(rider->popupRing.Target(), rider->popupButtonSoundOn);
    ASSERT_TRUE(Globals().soundEnabled);
    Key1(Key::Enter);
    Frames(30);
    EXPECT_FALSE(Globals().soundEnabled);
    EXPECT_EQ(rider->popupFocus, rider->popupButtonSoundOff);
    EXPECT_EQ(rider->popupRing.Target(), rider->popupButtonSoundOff);
    Key1(Key::Enter);
    Frames(30);
    EXPECT_TRUE(Globals().soundEnabled);
    EXPECT_TRUE(rider->showEndgameMenu) << "the second select toggled sound, it did not resume";
    EXPECT_EQ(rider->popupFocus, rider->popupButtonSoundOn);
    // Resuming takes the ring away with the popup.
    rider->HideEndgameMenu();
    EXPECT_EQ(rider->popupRing.Target(), nullptr);
}

TEST_F(KeyPopupTest, PauseAgainResumesAndTheStartButtonPausesToo) {
    StartWith({});
    RunUntilRolling();
    engine->input.BeginFrame();
    engine->input.PadButtonDown(PadButton::Start);
    engine->Step(kDt);
    engine->input.PadButtonUp(PadButton::Start);
    ASSERT_TRUE(rider->showEndgameMenu);
    Key1(Key::P);
    EXPECT_EQ(rider->menuItemPressed, SC::INGAME_MENU_ITEM_RESUME);
    Frames(30);
    EXPECT_FALSE(rider->showEndgameMenu);
}

TEST_F(KeyPopupTest, LosingTheFocusPausesTheRunOnce) {
    StartWith({});
    RunUntilRolling();
    engine->input.BeginFrame();
    engine->input.SetFocused(false);
    engine->Step(kDt);
    EXPECT_TRUE(rider->showEndgameMenu);
    EXPECT_EQ(rider->popupShown, SC::MENU_PAUSE);
    engine->input.BeginFrame();
    engine->input.SetFocused(true);
    engine->Step(kDt);
    EXPECT_TRUE(rider->showEndgameMenu);  // coming back does not resume by itself
    // With only touches so far, no focus is forced on the popup.
    EXPECT_EQ(rider->popupFocus, nullptr);
}

TEST_F(KeyPopupTest, TouchButtonsStepAsideForKeysAndComeBackOnATouch) {
    for (bool keep : {false, true}) {
        StartWith({.autoMode = false});
        SetKeepTouchControls(*engine, keep);
        rider->controls.keepTouchControls = KeepTouchControls(*engine);
        RunUntilRolling();
        ASSERT_TRUE(Visible(rider->controls.GUI_buttonPushUpTransform));
        Key1(Key::Space);
        EXPECT_EQ(Visible(rider->controls.GUI_buttonPushUpTransform), keep);
        EXPECT_EQ(Visible(rider->controls.GUI_joystickRingTransform), keep);
        engine->input.BeginFrame();
        engine->input.FingerDown(3, {300, 300});
        engine->Step(kDt);
        EXPECT_TRUE(Visible(rider->controls.GUI_joystickRingTransform)) << keep;
        EXPECT_TRUE(Visible(rider->controls.GUI_buttonPushUpTransform)) << keep;
    }
}

// Over the push and trick buttons, the key or pad button bound to them
// while keys or a pad are in use; rebinding changes it, a touch clears it.
TEST_F(KeyPopupTest, TheTouchButtonsShowTheirBoundKeyOrPadButton) {
    auto labelOver = [](const SceneNode* button) {
        const SceneNode* n = button ? button->FindInDescendants("KeyLabel") : nullptr;
        return n && n->text ? n->text->text : std::string("(none)");
    };
    for (bool autoMode : {true, false}) {
        StartWith({.autoMode = autoMode});
        SetKeepTouchControls(*engine, true);
        rider->controls.keepTouchControls = true;
        RunUntilRolling();
        SceneNode* trick = autoMode ? rider->controls.GUI_buttonTrickUpTransform : rider->controls.GUI_joystickRingTransform;
        EXPECT_EQ(labelOver(rider->controls.GUI_buttonPushUpTransform), "") << "touch only so far";
        Key1(Key::Down);
        EXPECT_EQ(labelOver(rider->controls.GUI_buttonPushUpTransform), "LEFT");
        EXPECT_EQ(labelOver(trick), autoMode ? "SPACE" : "SPACE HOP, SHIFT + ARROWS TRICK");
        engine->input.bindings.BindKey(Action::Push, 0, Key::J);
        Frames(1);
        EXPECT_EQ(labelOver(rider->controls.GUI_buttonPushUpTransform), "J");
        EXPECT_EQ(labelOver(rider->controls.GUI_buttonPushDownTransform), "J") << "the pressed face too";
        engine->input.BeginFrame();
        engine->input.PadButtonDown(PadButton::DpadDown);
        engine->Step(kDt);
        engine->input.PadButtonUp(PadButton::DpadDown);
        EXPECT_EQ(labelOver(rider->controls.GUI_buttonPushUpTransform), "LB");
        EXPECT_EQ(labelOver(trick), autoMode ? "A" : "A HOP, D-PAD TRICK");
        engine->input.BeginFrame();
        engine->input.FingerDown(3, {300, 300});
        engine->Step(kDt);
        EXPECT_EQ(labelOver(rider->controls.GUI_buttonPushUpTransform), "") << "a touch clears them";
    }
}

TEST(MenuFocus, MovesToTheNearestButtonThatWay) {
    // Two on a row, one under the left one, one far up and to the right.
    const std::vector<Vec2> b = {{0, 0}, {10, 0}, {0, -10}, {30, 40}};
    struct Case {
        int from;
        Dir8 dir;
        int to;
    } const cases[] = {
        {0, Dir8::East, 1},  {1, Dir8::West, 0}, {0, Dir8::South, 2}, {2, Dir8::North, 0},
        {1, Dir8::North, 3}, {0, Dir8::West, 0}, {2, Dir8::South, 2}, {-1, Dir8::East, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(NextMenuFocus(b, c.from, c.dir), c.to) << c.from << " " << int(c.dir);
    EXPECT_EQ(NextMenuFocus({}, -1, Dir8::East), -1);
}

// Presents that come back at once are found however slow the first
// frames were (a level loading), and presents that wait never are.
TEST(FramePacing, APresentThatDoesNotWaitIsFoundAfterSlowFirstFrames) {
    PresentWaitCheck noWait;
    for (int i = 0; i < 90; ++i) EXPECT_FALSE(noWait.Presented(0.2, 60));  // loading
    int frames = 0;
    while (!noWait.Presented(0.004, 60) && frames < 1000) ++frames;
    EXPECT_TRUE(noWait.Found());
    EXPECT_LE(frames, 2 * PresentWaitCheck::kFrames);
    PresentWaitCheck vsync;
    for (int i = 0; i < 600; ++i) vsync.Presented(i % 10 == 0 ? 0.004 : 1.0 / 60, 60);
    EXPECT_FALSE(vsync.Found());
    EXPECT_NEAR(FrameCapWait(0.004, 60), 1.0 / 60 - 0.004, 1e-9);
    EXPECT_EQ(FrameCapWait(0.02, 60), 0);
    EXPECT_EQ(FrameCapWait(0.001, 0), 0);
}

// A loop whose frames take 5 ms and whose sleeps all overshoot: the rate
// still holds at 60, and a stall does not bring a burst of catch-up frames.
TEST(FramePacing, DeadlinesHoldTheRateThroughOvershootingSleeps) {
    FrameDeadline pace;
    pace.SetRate(60);
    double now = 100;
    for (double overshoot : {0.0, 0.0015, 0.004}) {
        SCOPED_TRACE(overshoot);
        pace.Reset();
        const double start = now;
        for (int frame = 0; frame < 600; ++frame) {
            double wait = pace.Next(now);
            if (wait > 0) now += wait + overshoot;
            now += 0.005;
        }
        EXPECT_NEAR(600 / (now - start), 60, 0.2);
    }
    pace.Next(now);
    now += 0.5;  // a stall
    EXPECT_EQ(pace.Next(now), 0);
    now += 0.005;
    EXPECT_NEAR(pace.Next(now), 1.0 / 60 - 0.005, 1e-9);
}

}  // namespace
}  // namespace tl::test
