// The ride tips: where a level's firsts stand, which tip is due when, the
// wording for each device, and in a ride: shown, done, saved, never again,
// and turned off in the settings.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "level/level_map.h"
#include "level/tile_classes.h"
#include "settings/tip_prefs.h"
#include "ui/ride_tips.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

int FirstTileWhere(bool (*pred)(const TileShape&)) {
    for (int n : kTileClassNumbers)
        if (n < 200 && pred(TileShapeOf(n))) return n;
    return 0;
}

TEST(RideTips, TheLevelsFirstRailCarAndGapAreFound) {
    const int rail = FirstTileWhere([](const TileShape& s) { return s.grind != nullptr && !s.vehicle; });
    const int car = FirstTileWhere([](const TileShape& s) { return s.vehicle; });
    ASSERT_GT(rail, 0);
    ASSERT_GT(car, 0);
    LevelMap map(3, 12);
    for (int c = 0; c < 12; ++c)
        if (c != 6 && c != 7) map(2, c) = 1;  // floor, with a two-column gap
    map(1, 4) = rail;
    map(1, 9) = rail;
    map(1, 10) = car;
    const LevelFirsts f = FindLevelFirsts(map, 10, std::nullopt, 75.0f);
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Rail)], 40.0f);
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Gap)], 60.0f) << "the gap's first column";
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Car)], 100.0f);
    EXPECT_EQ(f.x[static_cast<size_t>(Tip::Ghoul)], 75.0f);
    EXPECT_FALSE(f.x[static_cast<size_t>(Tip::Push)]);
    // A level with nothing but floor has no firsts at all; leading empty columns are no gap.
    LevelMap flat(2, 6);
    for (int c = 2; c < 6; ++c) flat(1, c) = 1;
    const LevelFirsts none = FindLevelFirsts(flat, 10, std::nullopt, std::nullopt);
    for (const auto& x : none.x) EXPECT_FALSE(x);
}

TEST(RideTips, TheDueTipFollowsWhatIsLearntAndWhereTheRiderIs) {
    LevelFirsts f;
    f.x[static_cast<size_t>(Tip::Rail)] = 200.0f;
    std::array<bool, kTipCount> done{};
    auto due = [&](float x, bool autoMode = false) { return TipDue(done, f, x, 10, autoMode); };
    EXPECT_EQ(due(0), Tip::Push);
    done[static_cast<size_t>(Tip::Push)] = true;
    EXPECT_EQ(due(0), Tip::Hop);
    EXPECT_EQ(due(200 - kTipLead), Tip::Rail) << "near the rail its tip comes first";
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(TipText(c.tip, {c.device, c.bindings, c.autoMode, c.skater}), c.want) << TipName(c.tip);
}

class RideTipsRun : public InGameFixture {
protected:
    std::string Tip() { return rider->tipText ? rider->tipText->text : "(no label)"; }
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
};

TEST_F(RideTipsRun, APushTipShowsUntilPushedAndNeverAgain) {
    StartWith({.levelText = FlatLevel(200)});
    RunUntilRolling();
    EXPECT_EQ(Tip(), "Hold the left half to push");
    HoldPush(60);
    EXPECT_TRUE(TipDone(*engine, "PUSH"));
    EXPECT_EQ(Tip(), "SPACE for a trick") << "the next tip, worded for the keys just used";
    // The next ride of the same game starts with the hop, not the push.
    LoadInGameScene(FlatLevel(200));
    RunUntilRolling();
    EXPECT_EQ(Tip(), "SPACE for a trick");
    // A popup takes the tip away with the rest of the HUD's words.
    rider->ShowEndgameMenu(SC::MENU_PAUSE);
    Frames(1);
    EXPECT_EQ(Tip(), "");
}

TEST_F(RideTipsRun, TipsTurnedOffShowNothing) {
    StartWith({.levelText = FlatLevel(200)});
    SetTipsShown(*engine, false);
    LoadInGameScene(FlatLevel(200));
    RunUntilRolling();
    HoldPush(10);
    EXPECT_EQ(Tip(), "");
    EXPECT_FALSE(TipsShown(*engine));
}

}  // namespace
}  // namespace tl::test
