// The input layer: keys, pad buttons and the stick become actions; chords
// make diagonals; modifiers turn pushing keys into directions; rebinding
// takes an input from the action that had it.
#include <gtest/gtest.h>

#include <optional>

#include "platform/input.h"

namespace tl {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Frame {
    Input& in;
    explicit Frame(Input& input) : in(input) { in.BeginFrame(); }
    ~Frame() { in.ResolveActions(kDt); }
};

TEST(Actions, DefaultKeysAndPadButtons) {
    struct Case {
        Key key;
        Action action;
    } const keys[] = {{Key::Space, Action::Hop},   {Key::Left, Action::Push}, {Key::A, Action::Push},
                      {Key::P, Action::Pause},     {Key::Escape, Action::Back}, {Key::Enter, Action::Select},
                      {Key::Space, Action::Select}};
    for (const Case& c : keys) {
        Input in;
        {
            Frame f(in);
            in.KeyDown(c.key);
        }
        EXPECT_TRUE(in.Actions().Pressed(c.action)) << KeyName(c.key) << " " << ActionName(c.action);
        EXPECT_EQ(in.Actions().LastDevice(), InputDevice::Keyboard);
    }
    Input in;
    {
        Frame f(in);
        in.PadButtonDown(PadButton::Start);
        in.PadButtonDown(PadButton::LeftShoulder);
    }
    EXPECT_TRUE(in.Actions().Pressed(Action::Pause));
    EXPECT_TRUE(in.Actions().Held(Action::Push));
    EXPECT_EQ(in.Actions().LastDevice(), InputDevice::Gamepad);
    { Frame f(in); }
    EXPECT_FALSE(in.Actions().Pressed(Action::Pause));
    EXPECT_TRUE(in.Actions().Held(Action::Push));  // still held
}

TEST(Actions, KeysSwipeOnlyWithAModifierAndThenDoNotPush) {
    Input in;
    {
        Frame f(in);
        in.KeyDown(Key::Left);
    }
    EXPECT_TRUE(in.Actions().Held(Action::Push));
    EXPECT_FALSE(in.Actions().Swipe());
    EXPECT_EQ(in.Actions().MenuMove(), Dir8::West);  // in a menu it moves
    in.KeyUp(Key::Left);
    {
        Frame f(in);
        in.KeyDown(Key::Shift);
        in.KeyDown(Key::A);
        in.KeyUp(Key::A);
    }
    EXPECT_FALSE(in.Actions().Held(Action::Push));
    EXPECT_EQ(in.Actions().Swipe(), Dir8::West);
}

// A diagonal pressed one key after the other within the chord time is one
// swipe; the grind key snaps a direction to its quadrant.
TEST(Actions, ChordsMakeDiagonalsAndGrindsSnapToQuadrants) {
    Input in;
    in.KeyDown(Key::Shift);
    std::optional<Dir8> fired;
    int swipes = 0;
    auto frame = [&](auto feed) {
        {
            Frame f(in);
            feed();
        }
        if (in.Actions().Swipe()) {
            fired = in.Actions().Swipe();
            ++swipes;
        }
    };
    frame([&] { in.KeyDown(Key::Up); });
    EXPECT_EQ(swipes, 0);  // waiting for a second key
    frame([&] { in.KeyDown(Key::Left); });
    for (int i = 0; i < 5; ++i) frame([] {});
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(fired, Dir8::NorthWest);
    // Held on, nothing more comes; a lone key fires when the chord time is up.
    frame([&] {
        in.KeyUp(Key::Up);
        in.KeyUp(Key::Left);
        in.KeyDown(Key::Down);
    });
    for (int i = 0; i < 5; ++i) frame([] {});
    EXPECT_EQ(swipes, 2);
    EXPECT_EQ(fired, Dir8::South);
    in.KeyUp(Key::Down);
    in.KeyUp(Key::Shift);

    struct Case {
        Key key;
        Dir8 grind;
    } const grinds[] = {{Key::Up, Dir8::NorthEast}, {Key::Down, Dir8::SouthEast},
                        {Key::Left, Dir8::NorthWest}, {Key::Right, Dir8::NorthEast}};
    in.KeyDown(Key::Ctrl);
    for (const Case& c : grinds) {
        frame([&] {
            in.KeyDown(c.key);
            in.KeyUp(c.key);  // tapped: the release ends the chord at once
        });
        EXPECT_EQ(fired, c.grind) << KeyName(c.key);
    }
}

TEST(Actions, StickFlickIsOneSwipeWithHysteresis) {
    Input in;
    int swipes = 0;
    std::optional<Dir8> fired;
    auto frame = [&](Vec2 stick) {
        {
            Frame f(in);
            in.SetStick(stick);
        }
        if (in.Actions().Swipe()) {
            ++swipes;
            fired = in.Actions().Swipe();
        }
    };
    frame({0, 0.6f});
    frame({-0.6f, 0.7f});
    frame({-0.4f, 0.4f});  // between the two thresholds: still held
    EXPECT_EQ(swipes, 0);
    frame({0, 0});  // let go: the swipe is the gathered up-left
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(fired, Dir8::NorthWest);
    frame({0.9f, 0});
    for (int i = 0; i < 5; ++i) frame({0.9f, 0});
    EXPECT_EQ(swipes, 2);
    EXPECT_EQ(fired, Dir8::East);
}

TEST(Actions, RebindingTakesTheInputFromItsOldAction) {
    ActionBindings b = ActionBindings::Defaults();
    b.BindKey(Action::Hop, 0, Key::P);
    EXPECT_TRUE(b.KeyMeans(Key::P, Action::Hop));
    EXPECT_FALSE(b.KeyMeans(Key::P, Action::Pause));
    EXPECT_FALSE(b.KeyMeans(Key::Space, Action::Hop));  // slot 0 replaced
    EXPECT_TRUE(b.KeyMeans(Key::Space, Action::Select));
    // Pushing keys may stay directions: they never act in the same place.
    b.BindKey(Action::Push, 1, Key::Down);
    EXPECT_TRUE(b.KeyMeans(Key::Down, Action::Down));
    b.BindPad(Action::Pause, 5, PadButton::Y);  // past the end: appended, two at most
    EXPECT_EQ(b.pad[static_cast<size_t>(Action::Pause)].size(), 2u);
    b.BindPad(Action::Back, 0, PadButton::Y);
    EXPECT_FALSE(b.PadMeans(PadButton::Y, Action::Pause));
    EXPECT_NE(b, ActionBindings::Defaults());
}

TEST(Actions, LosingTheFocusLetsEverythingGo) {
    Input in;
    {
        Frame f(in);
        in.KeyDown(Key::Left);
        in.PadButtonDown(PadButton::A);
    }
    {
        Frame f(in);
        in.SetFocused(false);
    }
    EXPECT_TRUE(in.FocusLostThisFrame());
    EXPECT_FALSE(in.Actions().Held(Action::Push));
    EXPECT_FALSE(in.Actions().Held(Action::Hop));
    { Frame f(in); }
    EXPECT_FALSE(in.FocusLostThisFrame());
}

}  // namespace
}  // namespace tl
