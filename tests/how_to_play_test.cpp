// HOW TO PLAY: the README's controls table for each device with the
// player's bindings, reached from the title and from the pause popup.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "menu_test_support.h"
#include "ui/how_to_play.h"

namespace tl::test {
namespace {

using SC = SkaterControl;
using A = MenuScript_A;

// Gives the text of the first row whose action matches exactly. An action without a row gives
// "(missing)" instead of a failure, so a test can also expect a row to be absent, as it does for
// FULL SCREEN on a pad.
std::string RowFor(const std::vector<HowToPlayRow>& rows, const std::string& action) {
    for (const HowToPlayRow& r : rows)
        if (r.action == action) return r.how;
    return "(missing)";
}

// Each device gets its own wording from the same bindings, and the expected texts are exact, so a
// change of wording or of a default binding has to be made here too.
TEST(HowToPlay, TheTableIsWrittenForTheDeviceAndTheBindings) {
    ActionBindings b = ActionBindings::Defaults();
    // This copy keeps the texts of the default bindings; after a rebinding the rows have to be
    // asked for again, as the last checks do.
    const auto keys = HowToPlayRows(b, InputDevice::Keyboard, false);
    EXPECT_EQ(RowFor(keys, "PUSH"), "hold LEFT or A");
    EXPECT_EQ(RowFor(keys, "HOP / OLLIE (MANUAL)"), "SPACE");
    EXPECT_EQ(RowFor(keys, "TRICK (MANUAL)"), "SHIFT + arrows or WASD");
    EXPECT_EQ(RowFor(keys, "GRIND (MANUAL)"), "over a rail, CTRL + a diagonal");
    EXPECT_EQ(RowFor(keys, "BACK, PAUSE"), "ESCAPE, P");
    EXPECT_EQ(RowFor(keys, "FULL SCREEN"), "F11, ALT + ENTER");
    const auto pad = HowToPlayRows(b, InputDevice::Gamepad, false);
    EXPECT_EQ(RowFor(pad, "PUSH"), "hold LB or X");
    EXPECT_EQ(RowFor(pad, "BACK, PAUSE"), "B, START");
    EXPECT_EQ(RowFor(pad, "FULL SCREEN"), "(missing)") << "no full-screen key on a pad";
    const auto touch = HowToPlayRows(b, InputDevice::Touch, true);
    EXPECT_EQ(RowFor(touch, "PUSH"), "touch the left half");
    EXPECT_NE(RowFor(touch, "SWIPES").find("kickflip"), std::string::npos) << "the board's tricks";
    // The player's own keys, wherever they are bound.
    b.BindKey(Action::Push, 0, Key::J);
    // The number is the slot of the key within its action. Slot 1 of Up holds W, so WASD becomes
    // IASD while the arrows in slot 0 stay; likewise J in slot 0 of Push turns "LEFT or A" into "J
    // or A".
    b.BindKey(Action::Up, 1, Key::I);
    EXPECT_EQ(RowFor(HowToPlayRows(b, InputDevice::Keyboard, false), "PUSH"), "hold J or A");
    EXPECT_EQ(RowFor(HowToPlayRows(b, InputDevice::Keyboard, false), "TRICK (MANUAL)"), "SHIFT + arrows or IASD");
    EXPECT_EQ(HowToPlayTitle(InputDevice::Gamepad), "HOW TO PLAY: GAMEPAD");
}

class HowToPlayMenu : public MenuFixture {};

TEST_F(HowToPlayMenu, TheTitlesHowToPlayShowsTheTableForTheKeysInUse) {
    BootToMainMenu();
    A* menu = MenuA();
    Press(Key::Down);  // lands on Play
    // Walks right until the button has the focus, so its exact place in the row does not matter.
    // Four presses are the limit, which ends the walk even if the focus never gets there; the
    // ASSERT after the second walk then stops the test.
    for (int i = 0; i < 4 && menu->keyFocus.focused != A::BUTTON_MAIN_MENU_HOW_TO_PLAY; ++i) Press(Key::Right);
    Press(Key::Down);
    for (int i = 0; i < 4 && menu->keyFocus.focused != A::BUTTON_MAIN_MENU_HOW_TO_PLAY; ++i) Press(Key::Right);
    ASSERT_EQ(menu->keyFocus.focused, A::BUTTON_MAIN_MENU_HOW_TO_PLAY);
    Press(Key::Enter, 16);
    ASSERT_EQ(menu->currentMenuMode, A::MENU_HOW_TO_PLAY);
    // The page is written for the device that opened it: Enter gives the keyboard table, and the
    // tap further down gives the touch table in the same labels.
    EXPECT_EQ(Text("servicesTitle"), "HOW TO PLAY: KEYBOARD");
    // A row on the page is the action, three spaces and the text, here the PUSH row that RowFor
    // finds in the first test.
    EXPECT_EQ(Text("servicesRow1"), "PUSH   hold LEFT or A");
    BackKey();
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN);
    // By touch, the touch table.
    Tap("mainMenuHowToPlayButton");
    ASSERT_EQ(menu->currentMenuMode, A::MENU_HOW_TO_PLAY);
    EXPECT_EQ(Text("servicesTitle"), "HOW TO PLAY: TOUCH");
    EXPECT_EQ(Text("servicesRow1"), "PUSH   touch the left half");
    Tap("servicesBackButton");
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN);
}

class HowToPlayPopup : public InGameFixture {};

TEST_F(HowToPlayPopup, ThePausePopupsHowToPlayShowsAndHidesTheTable) {
    StartWith({});
    RunUntilRolling();
    rider->ShowEndgameMenu(SC::MENU_PAUSE);
    Frames(1);
    ASSERT_TRUE(SC::IsGUIPartShown(rider->popupButtonHowToPlay));
    EXPECT_FALSE(SC::IsGUIPartShown(rider->popupHowToPlay));
    TapOn(rider->popupButtonHowToPlay);
    // The tap gets twenty frames to take effect before the popup is looked at.
    Frames(20);
    ASSERT_TRUE(SC::IsGUIPartShown(rider->popupHowToPlay));
    EXPECT_FALSE(SC::IsGUIPartShown(rider->popupLevelCompleteBackPanelRHS)) << "the table covers the flags";
    const SceneNode* row1 = rider->popupHowToPlay->FindInDescendants("Row1");
    // Both the node and its label are dereferenced next, so the test has to stop here if either is
    // absent.
    ASSERT_TRUE(row1 && row1->text);
    EXPECT_EQ(row1->text->text, "PUSH   touch the left half");
    EXPECT_TRUE(rider->showEndgameMenu) << "still paused";
    // The same button closes the table again, and the panel it covered has to come back.
    TapOn(rider->popupButtonHowToPlay);
    Frames(20);
    EXPECT_FALSE(SC::IsGUIPartShown(rider->popupHowToPlay));
    EXPECT_TRUE(SC::IsGUIPartShown(rider->popupLevelCompleteBackPanelRHS));
    // Only the pause popup offers it.
    rider->HideEndgameMenu();
    rider->ShowEndgameMenu(SC::MENU_GAME_OVER);
    EXPECT_FALSE(SC::IsGUIPartShown(rider->popupButtonHowToPlay));
}

}  // namespace
}  // namespace tl::test
