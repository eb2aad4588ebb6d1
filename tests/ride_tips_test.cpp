// The ride tips: where a level's firsts stand, which tip is due when, the
// wording for each device, and in a ride: shown, done, saved, never again,
// and turned off in the settings.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "settings/tile_ids.h"
#include "level/level_map.h"
#include "level/tile_classes.h"
#include "settings/tip_prefs.h"
#include "hud/ride_tips.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// Takes the first tile number below 200, in the order of kTileClassNumbers, whose shape passes the
// test, so no test has to name a tile number itself. 0 means none passed, which callers must rule
// out before putting it in a map.
int FirstTileWhere(bool (*pred)(const TileShape&)) {
    for (int n : kTileClassNumbers)
        if (n < 200 && pred(TileShapeOf(n))) return n;
    return 0;
}

TEST(RideTips, TheLevelsFirstRailCarAndGapAreFound) {
    // Vehicles are left out because one with a grind surface would pass as a rail too, and the
    // rail and the car must be told apart.
    const int rail = FirstTileWhere([](const TileShape& s) { return s.grind != nullptr && !s.vehicle; });
    const int car = FirstTileWhere([](const TileShape& s) { return s.vehicle; });
    ASSERT_GT(rail, 0);
    ASSERT_GT(car, 0);
    LevelMap map(3, 12);
    for (int c = 0; c < 12; ++c)
        if (c != 6 && c != 7) map(2, c) = 1;  // floor, with a two-column gap
    map(1, 4) = rail;
    // A second rail, further on: the expected 40 holds only if the earlier one, at column 4, is
    // kept.
    map(1, 9) = rail;
    map(1, 10) = car;
    // With tiles 10 wide a column's x is ten times its number: the rail in column 4 is at 40, the
    // gap's first column 6 at 60, the car in column 10 at 100. The 75 passed in comes back as the
    // ghoul's place.
    const LevelFirsts f = FindLevelFirsts(map, 10, std::nullopt, 75.0f);
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Rail)], 40.0f);
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Gap)], 60.0f) << "the gap's first column";
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Car)], 100.0f);
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Ghoul)], 75.0f);
    // Pushing is not tied to a place in the level, so it has no x even when other firsts are
    // found.
    EXPECT_FALSE(f.x[static_cast<size_t>(Tip::Push)]);
    // A level with nothing but floor has no firsts at all; leading empty columns are no gap.
    LevelMap flat(2, 6);
    for (int c = 2; c < 6; ++c) flat(1, c) = 1;
    const LevelFirsts none = FindLevelFirsts(flat, 10, std::nullopt, std::nullopt);
    for (const auto& x : none.x) EXPECT_FALSE(x);
}

// A kicker's gap is found by its shape, whatever its columns hold; other
// drops and gaps are not the kicker's.
TEST(RideTips, AGapStraightAfterAKickerIsTheKickersTip) {
    constexpr int kLaunch = 116, kRise = 30, kHalfFloor = 1;
    // Ground on row 2 of 6, a kicker at column 4; columns 5 up to farSide hold
    // only `floor` (row 5).
    auto level = [](int kicker, int floor, int farSide) {
        // A farSide of 8 leaves columns 5 to 7 as the pit and brings the ground back at column 8,
        // hence the landing at 80. A farSide of 16 is the map's full width, so the ground never
        // comes back up and there is nothing to land on.
        LevelMap map(6, 16);
        for (int c = 0; c < 16; ++c) {
            if (c >= 5 && c < farSide) {
                if (floor) map(5, c) = floor;
            } else {
                map(2, c) = kHalfFloor;
                for (int r = 3; r < 6; ++r) map(r, c) = kTileRock;
            }
        }
        // Set after the loop, which has already laid floor in column 4. Passing kHalfFloor here
        // leaves the ground flat, for the cases without a kicker.
        map(2, 4) = kicker;
        return FindLevelFirsts(map, 10, std::nullopt, std::nullopt);
    };
    const struct {
        const char* what;
        int kicker, floor, farSide;
        // The x expected for each; nullopt means it must not be found, so each case also checks
        // that a kicker's gap is not reported as a plain gap, or the other way round.
        std::optional<float> kickerX, landX, gapX;
    } cases[] = {
        {"a kicker, a pit with a rock floor", kLaunch, kTileRock, 8, 40.0f, 80.0f, std::nullopt},
        {"a rising slope, a creek bed to ride", kRise, kHalfFloor, 8, 40.0f, 80.0f, std::nullopt},
        {"a kicker over empty columns", kLaunch, 0, 8, 40.0f, 80.0f, std::nullopt},
        {"flat ground before an empty gap", kHalfFloor, 0, 8, std::nullopt, std::nullopt, 50.0f},
        {"flat ground before a dip to ride through", kHalfFloor, kHalfFloor, 8, std::nullopt, std::nullopt,
         std::nullopt},
        {"a kicker, then the ground goes on lower", kLaunch, kHalfFloor, 16, std::nullopt, std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        const LevelFirsts f = level(c.kicker, c.floor, c.farSide);
        EXPECT_EQ(f.x[static_cast<size_t>(Tip::Kicker)], c.kickerX) << c.what;
        EXPECT_EQ(f.kickerLandX, c.landX) << c.what;
        EXPECT_EQ(f.x[static_cast<size_t>(Tip::Gap)], c.gapX) << c.what;
    }
    // The kicker's tip shows on the way to it and goes once the rider is on it.
    const LevelFirsts f = level(kLaunch, kTileRock, 8);
    std::array<bool, kTipCount> done{};
    // Push and hop are due wherever the rider is, so they are marked done to leave only the
    // kicker's tip. Auto mode, the last argument below, keeps the trick tip out as well.
    done[static_cast<size_t>(Tip::Push)] = done[static_cast<size_t>(Tip::Hop)] = true;
    // One unit short of the lead nothing is due; exactly at the lead the tip is. At 51 the rider
    // is more than a tile's width past the kicker's 40.
    EXPECT_EQ(TipDue(done, f, 40 - kTipLead - 1, 10, true), std::nullopt);
    EXPECT_EQ(TipDue(done, f, 40 - kTipLead, 10, true), Tip::Kicker);
    EXPECT_EQ(TipDue(done, f, 51, 10, true), std::nullopt);
}

TEST(RideTips, TheDueTipFollowsWhatIsLearntAndWhereTheRiderIs) {
    LevelFirsts f;
    f.x[static_cast<size_t>(Tip::Rail)] = 200.0f;
    std::array<bool, kTipCount> done{};
    // Reads done and f by reference, so each tip marked done below counts in the next call.
    auto due = [&](float x, bool autoMode = false) { return TipDue(done, f, x, 10, autoMode); };
    EXPECT_EQ(due(0), Tip::Push);
    done[static_cast<size_t>(Tip::Push)] = true;
    EXPECT_EQ(due(0), Tip::Hop);
    EXPECT_EQ(due(200 - kTipLead), Tip::Rail) << "near the rail its tip comes first";
    // 211 is 11 past the rail's 200, more than the tile width of 10, so the general tips take over
    // again though the rail was never ground.
    EXPECT_EQ(due(211), Tip::Hop) << "past the rail";
    done[static_cast<size_t>(Tip::Hop)] = true;
    EXPECT_EQ(due(0), Tip::Trick);
    EXPECT_EQ(due(0, true), std::nullopt) << "auto mode has no swipe trick";
    done.fill(true);
    EXPECT_EQ(due(200), std::nullopt);
}

TEST(RideTips, TheWordingIsForTheDeviceInUse) {
    const ActionBindings keys = ActionBindings::Defaults();
    ActionBindings rebound = keys;
    // Only push is moved, to J; the wording must come from the bindings passed in, not from the
    // default keys.
    rebound.BindKey(Action::Push, 0, Key::J);
    const struct {
        Tip tip;
        InputDevice device;
        const ActionBindings* bindings;
        bool autoMode, skater;
        const char* want;
    } cases[] = {
        {Tip::Push, InputDevice::Keyboard, &keys, true, false, "Hold ◀ to push"},
        {Tip::Push, InputDevice::Keyboard, &rebound, true, false, "Hold J to push"},
        {Tip::Push, InputDevice::Gamepad, &keys, true, false, "Hold LB to push"},
        {Tip::Push, InputDevice::Touch, &keys, true, false, "Hold the left half to push"},
        {Tip::Hop, InputDevice::Keyboard, &keys, false, false, "SPACE to hop"},
        {Tip::Hop, InputDevice::Gamepad, &keys, true, false, "A for a trick"},
        {Tip::Trick, InputDevice::Touch, &keys, false, false, "Swipe ↗ for a tailwhip"},
        {Tip::Trick, InputDevice::Keyboard, &keys, false, true, "SHIFT + ↗ for a kickflip"},
        {Tip::Rail, InputDevice::Keyboard, &keys, false, false, "Over the rail, CTRL + ↗ to grind"},
        {Tip::Car, InputDevice::Touch, &keys, false, false, "Tap the right half to hop onto the car"},
        {Tip::Kicker, InputDevice::Keyboard, &keys, true, false, "Hold ◀ up the kicker, no SPACE"},
        {Tip::Kicker, InputDevice::Gamepad, &keys, true, false, "Hold LB up the kicker, no A"},
        {Tip::Kicker, InputDevice::Touch, &keys, true, false, "Push up the kicker, no tap"},
    };
    // The expected words show what each flag changes: auto mode turns "to hop" into "for a trick",
    // and the skater gets a kickflip where the BMX gets a tailwhip. Touch wording names no key, so
    // bindings do not show in it.
    for (const auto& c : cases)
        EXPECT_EQ(TipText(c.tip, {c.device, c.bindings, c.autoMode, c.skater}), c.want) << TipName(c.tip);
}

class RideTipsRun : public InGameFixture {
protected:
    // A missing label gives words of its own, not an empty string, or the checks for "" would pass
    // with no label there at all. KeyHint does the same.
    std::string Tip() { return rider->tipText ? rider->tipText->text : "(no label)"; }
    // The key goes down once, in the first frame, and counts as held until it is let go in a frame
    // of its own, so this steps the engine frames + 1 times.
    void HoldPush(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine->input.BeginFrame();
            if (i == 0) engine->input.KeyDown(Key::Left);
            engine->Step(kDt);
        }
        engine->input.BeginFrame();
        engine->input.KeyUp(Key::Left);
        engine->Step(kDt);
    }
    void PressHop() {
        engine->input.BeginFrame();
        engine->input.KeyDown(Key::Space);
        engine->Step(kDt);
        engine->input.BeginFrame();
        engine->input.KeyUp(Key::Space);
        // Time for the hop to play out and be noted as learnt before the caller checks.
        Frames(30);
    }
    std::string KeyHint() { return rider->keyHintText ? rider->keyHintText->text : "(no label)"; }
};

TEST_F(RideTipsRun, APushTipShowsUntilPushedAndNeverAgain) {
    StartWith({.levelText = FlatLevel(200)});
    RunUntilRolling();
    // No key has been pressed yet, so the wording is the one for touch.
    EXPECT_EQ(Tip(), "Hold the left half to push");
    HoldPush(60);
    EXPECT_TRUE(TipDone(*engine, "PUSH"));
    EXPECT_EQ(Tip(), "SPACE for a trick") << "the next tip, worded for the keys just used";
    // The next ride of the same game starts with the hop, not the push.
    LoadInGameScene(FlatLevel(200));
    // No key is pressed in this second ride before the check, so both the learnt push and the
    // keyboard wording must have outlasted the scene.
    RunUntilRolling();
    EXPECT_EQ(Tip(), "SPACE for a trick");
    // A popup takes the tip away with the rest of the HUD's words.
    rider->ShowEndgameMenu(SC::MENU_PAUSE);
    // The label is looked at a frame after the popup opens, once the HUD has been updated.
    Frames(1);
    EXPECT_EQ(Tip(), "");
}

// The touch buttons and their key labels step aside at the first key; the
// keys stay in a line of their own until pushed and hopped, tips on or off.
TEST_F(RideTipsRun, TheKeysStayInAHintUntilPushedAndHopped) {
    for (bool autoMode : {true, false}) {
        StartWith({.levelText = FlatLevel(300), .autoMode = autoMode});
        // The ride is loaded again after the setting changes, so that it runs with tips off from
        // its start. The hint must show all the same.
        if (!autoMode) SetTipsShown(*engine, false), LoadInGameScene(FlatLevel(300));
        RunUntilRolling();
        EXPECT_EQ(KeyHint(), "") << "touch only so far: the buttons are there";
        HoldPush(60);
        // The hint takes the place of the buttons, so the checks below mean nothing while they are
        // still shown.
        ASSERT_FALSE(rider->ControlGraphicsShown()) << "the buttons stepped aside";
        EXPECT_EQ(KeyHint(), autoMode ? "LEFT: PUSH     SPACE: TRICK" : "LEFT: PUSH     SPACE: HOP");
        rider->ShowEndgameMenu(SC::MENU_PAUSE);
        Frames(1);
        EXPECT_EQ(KeyHint(), "") << "not over a popup";
        rider->HideEndgameMenu();
        Frames(1);
        EXPECT_NE(KeyHint(), "");
        PressHop();
        EXPECT_TRUE(TipDone(*engine, "HOP"));
        EXPECT_EQ(KeyHint(), "") << "pushed and hopped";
        LoadInGameScene(FlatLevel(300));
        RunUntilRolling();
        // A key has to be used in this ride too: without one the hint could be empty just because
        // the buttons are still there.
        HoldPush(10);
        EXPECT_EQ(KeyHint(), "") << "learnt in an earlier ride";
    }
}

TEST_F(RideTipsRun, TipsTurnedOffShowNothing) {
    StartWith({.levelText = FlatLevel(200)});
    SetTipsShown(*engine, false);
    LoadInGameScene(FlatLevel(200));
    RunUntilRolling();
    // Pushing would bring up the next tip, the hop's, if tips were on; the label must stay empty
    // after it.
    HoldPush(10);
    EXPECT_EQ(Tip(), "");
    EXPECT_FALSE(TipsShown(*engine));
}

}  // namespace
}  // namespace tl::test
