/*
 * Drives an Input by hand and from parsed scripts, and checks what a game frame would see. Each
 * frame opens with BeginFrame, which ages the touches and forgets last frame's presses; the events
 * of the frame come after it, then the queries. The script tests turn text into events keyed by
 * frame number and feed them to an Input through Apply in that same order. A text that does not
 * parse gives no script, just one message with the file name and line.
 */
#include "platform/headless/input_script.h"
#include "platform/input.h"
#include "test_support.h"

namespace tl {
namespace {

TEST(Input, TouchPhasesAcrossFrames) {
    Input in;
    in.BeginFrame();
    in.FingerDown(0, {10, 20});
    in.FingerDown(1, {500, 20});
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.PointerDownThisFrame());

    // A new frame turns Began into Stationary and ends the "this frame" press, while the pointer
    // still counts as held.
    in.BeginFrame();
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(in.PointerDownThisFrame());
    EXPECT_TRUE(in.PointerHeld());
    in.FingerMove(0, {15, 30});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Moved);
    // The delta is the new position less the old one: 15 - 10 and 30 - 20.
    EXPECT_EQ(in.Touches()[0].deltaPosition, (Vec2{5, 10}));

    in.BeginFrame();
    // The lifted finger stays in the list as Ended until the next BeginFrame, so a frame's code
    // can still see it.
    in.FingerUp(0, {15, 30});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(in.PointerUpThisFrame());
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);  // the ended touch is gone
    // Finger 1 has moved up to index 0: a place in the list is not a finger id.
    EXPECT_EQ(in.Touches()[0].fingerId, 1);
}

TEST(Input, AFingerLiftedInItsFirstFrameEndsOnTheNext) {
    Input in;
    in.BeginFrame();
    in.FingerDown(0, {1, 1});
    // Down and up in one frame cannot both be shown as a phase, so the lift waits for the next
    // BeginFrame and keeps its own position, (2, 2).
    in.FingerUp(0, {2, 2});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.Touches()[0].position, (Vec2{2, 2}));
    EXPECT_TRUE(in.PointerUpThisFrame());
}

TEST(Input, KeysDownOnlyInTheirFrame) {
    Input in;
    in.BeginFrame();
    in.KeyDown(Key::Escape);
    EXPECT_TRUE(in.BackKeyDown());
    EXPECT_TRUE(in.GetKey(Key::Escape));
    in.BeginFrame();
    in.KeyDown(Key::Escape);  // held: a repeat is not a new press
    EXPECT_FALSE(in.BackKeyDown());
    // A release counts at once, without waiting for a new frame.
    in.KeyUp(Key::Escape);
    EXPECT_FALSE(in.GetKey(Key::Escape));
    for (const char* name : {"escape", "space", "a", "z", "0", "9", "f1", "f12", "left"})
        EXPECT_EQ(KeyName(*KeyFromName(name)), name);
    for (const char* bad : {"", "f13", "f0", "esc", "aa"}) EXPECT_FALSE(KeyFromName(bad)) << bad;
}

TEST(InputScript, ExpandsShorthandsAndReplaysEvents) {
    std::string error;
    auto s = ParseInputScript(
        "screen 1024 768   # a tablet\n"
        "\n"
        "5 down 1 900 300\n"
        "6 move 1 960 360\n"
        "7 up 1 960 360\n"
        "10 tap 100 200\n"
        "20 swipe 10 20 30 40\n"
        "25 key escape\n",
        "run.txt", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->screen.width, 1024);
    EXPECT_EQ(s->screen.height, 768);
    // The swipe runs on to frame 22 and the key on 25 adds nothing later, so 25 is the last.
    EXPECT_EQ(s->LastFrame(), 25);
    // A tap at frame 10 lifts at 11; the swipe at 20 moves to its end point at 21 and lifts at 22.
    ASSERT_EQ(s->framesEvents.at(11).size(), 1u);
    EXPECT_EQ(s->framesEvents.at(11)[0].kind, ScriptEvent::Kind::Up);
    EXPECT_EQ(s->framesEvents.at(21)[0].kind, ScriptEvent::Kind::Move);
    EXPECT_EQ(s->framesEvents.at(21)[0].position, (Vec2{30, 40}));
    EXPECT_EQ(s->framesEvents.at(22)[0].kind, ScriptEvent::Kind::Up);

    Input in;
    for (long f = 0; f <= 25; ++f) {
        // BeginFrame has to come before Apply, or it would age the new events before the checks
        // below see them.
        in.BeginFrame();
        s->Apply(f, in);
        if (f == 5) {
            EXPECT_EQ(in.TouchCount(), 1);
        }
        if (f == 10) {
            EXPECT_TRUE(in.PointerDownThisFrame());
        }
        if (f == 25) {
            EXPECT_TRUE(in.BackKeyDown());
        }
    }
}

TEST(InputScript, ErrorsNameTheLine) {
    struct Row {
        const char* text;
        const char* expected;
    };
    // Comment lines count towards the line number, as the "# fine" row shows, and frame numbers
    // may not decrease.
    const Row rows[] = {
        {"5 jump 1 2", "run.txt:1: unknown word 'jump'"},
        {"5 tap 1 2\n3 tap 1 2", "run.txt:2: frame 3 goes backwards"},
        {"x tap 1 2", "run.txt:1: bad frame number 'x'"},
        {"-1 tap 1 2", "run.txt:1: bad frame number '-1'"},
        {"1 tap 1", "run.txt:1: expected x, y after 'tap'"},
        {"1 tap 1 nan", "run.txt:1: expected x, y after 'tap'"},
        {"1 down 0 1 2 3", "run.txt:1: unexpected '3'"},
        {"1 key hyper", "run.txt:1: unknown key 'hyper'"},
        {"screen 0 720", "run.txt:1: expected 'screen WIDTH HEIGHT' with sizes from 1 to 16384"},
        {"# fine\n7", "run.txt:2: missing event after the frame number"},
        {"99999999999999999999 tap 1 2", "run.txt:1: bad frame number '99999999999999999999'"},
    };
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(r.text, "run.txt", error)) << r.text;
        EXPECT_EQ(error, r.expected);
    }
}

}  // namespace
}  // namespace tl
