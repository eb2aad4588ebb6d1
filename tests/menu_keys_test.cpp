// The menus under keys and a gamepad, as a desktop player drives them: a
// visible focus, arrows that move it, select pressing through the tap's
// path, back going back; the controls screen that rebinds and keeps it;
// the volume slider; and every menu sound node playing a generated clip.
#include <gtest/gtest.h>

#include "art/menu_layout.h"
#include "headless_run_support.h"
#include "menu_test_support.h"
#include "platform/log.h"
#include "rider/skater_control.h"
#include "settings/audio_prefs.h"
#include "settings/control_bindings.h"
#include "ui/decorative_animators.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;
using A = MenuScript_A;
using B = MenuScript_B;

class MenuKeys : public MenuFixture {
protected:
    void PressPad(PadButton button, int settleFrames = 2) {
        engine.input.BeginFrame();
        engine.input.PadButtonDown(button);
        engine.Step(kDt);
        engine.input.BeginFrame();
        engine.input.PadButtonUp(button);
        engine.Step(kDt);
        Frames(settleFrames);
    }
    // Select, then a little over the press delay for the button to act.
    void Select() { Press(Key::Enter, 16); }
    bool Tinted(SceneNode* n, Color c) { return n && n->renderer && n->renderer->UniqueMaterial().color == c; }
    void KeysToSettings() {
        Press(Key::Down);  // lands on Play
        Press(Key::Down);  // the achievements button below it
        Press(Key::Left);  // the settings button
        ASSERT_EQ(MenuA()->keyFocus.focused, A::BUTTON_MAIN_MENU_SETTINGS);
        Select();
        ASSERT_EQ(MenuA()->currentMenuMode, A::MENU_SETTINGS);
    }
};

TEST_F(MenuKeys, TheTitleAndTheCarouselByKeysStartLevelOne) {
    BootToMainMenu();
    A* menu = MenuA();
    EXPECT_EQ(menu->keyFocus.focused, 0) << "no focus before a key";
    Press(Key::Down);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_MAIN_MENU_PLAY) << "the first key only lands";
    EXPECT_TRUE(Tinted(menu->mainMenuPlayButton, kButtonFocusColor));
    Press(Key::Down);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_MAIN_MENU_ACHIEVEMENTS);
    EXPECT_TRUE(Tinted(menu->mainMenuPlayButton, kButtonReleasedColor));
    Press(Key::Up);
    Select();
    ASSERT_EQ(menu->currentMenuMode, A::MENU_LOCATION);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_LOCATION_BACK + 1) << "the focus is on panel 1";
    // Right slides to the (locked) panel 2 and select there does nothing.
    Press(Key::Right, 40);
    EXPECT_EQ(menu->currentLocationNumber, 2);
    EXPECT_NEAR(menu->locationMenuCamera->Position().x, MenuLayout::kPanel1X + MenuLayout::kPanelSpacing, 0.01);
    Select();
    EXPECT_FALSE(menu->showLoadingIngame);
    Press(Key::Left, 40);
    EXPECT_EQ(menu->currentLocationNumber, 1);
    // A tap hides the focus; the next key brings it back on the panel.
    TapAt({5, 5});
    EXPECT_EQ(menu->keyFocus.focused, 0);
    Select();  // the menu may be gone by now: only the request is looked at
    EXPECT_EQ(requests.back(), GlobalSettings::SCENE_INGAME);
}

// The key that picks level 1-1 (Space is also the auto trick button),
// held for as long as a player might, never rides into the level; P then
// pauses on the frame it goes down.
TEST_F(MenuKeys, TheKeyThatStartsALevelDoesNothingInItAndPPausesAtOnce) {
    struct Case {
        Key select;
        int heldFrames;  // 40 frames outlast the press delay and the load
    };
    for (Case c : {Case{Key::Enter, 0}, Case{Key::Space, 0}, Case{Key::Space, 3}, Case{Key::Space, 40}}) {
        SCOPED_TRACE(testing::Message() << KeyName(c.select) << " held " << c.heldFrames);
        Engine game({1280, 720});
        game.resources.SetRoots({TRICKLINE_DATA_DIR});
        game.saveDir = FreshTempDir("menu_key_start");
        Globals(game).levelSelectAutoMode = true;
        RegisterGameScenes(game);
        game.LoadScene(GlobalSettings::SCENE_START);
        auto frames = [&game](int n, std::optional<Key> down = {}, std::optional<Key> up = {}) {
            for (int i = 0; i < n; ++i) {
                game.input.BeginFrame();
                if (i == 0 && down) game.input.KeyDown(*down);
                if (i == n - 1 && up) game.input.KeyUp(*up);
                game.Step(kDt);
            }
        };
        for (int i = 0; i < 600 && game.CurrentSceneNumber() != GlobalSettings::SCENE_MENU_A; ++i) frames(1);
        frames(2, Key::Down, Key::Down);
        frames(40, Key::Enter, Key::Enter);  // Play
        frames(c.heldFrames + 1, c.select, c.select);  // panel 1: level 1-1
        for (int i = 0; i < 600 && game.CurrentSceneNumber() != GlobalSettings::SCENE_INGAME; ++i) frames(1);
        frames(180);
        SkaterControl* rider = game.CurrentScene().Find("SkaterControl")->GetBehaviour<SkaterControl>();
        ASSERT_EQ(rider->currentGameState, SkaterControl::GAME_STATE_PLAYING);
        EXPECT_EQ(Globals(game).levelSelectCurrentScore, 0);
        EXPECT_EQ(rider->scoring.currentComboScore, 0);
        EXPECT_FALSE(rider->showEndgameMenu);
        game.input.BeginFrame();
        game.input.KeyDown(Key::P);
        game.Step(kDt);
        EXPECT_TRUE(rider->showEndgameMenu);
        EXPECT_EQ(rider->popupShown, SkaterControl::MENU_PAUSE);
    }
}

TEST_F(MenuKeys, BackGoesBackFromEveryScreenAndQuitsOnlyFromTheTitle) {
    BootToMainMenu();
    A* menu = MenuA();
    KeysToSettings();
    BackKey();
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN) << "the settings' back, not quitting";
    EXPECT_FALSE(engine.QuitRequested());
    Press(Key::Enter, 16);  // Play
    ASSERT_EQ(menu->currentMenuMode, A::MENU_LOCATION);
    PressPad(PadButton::B);
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN) << "the pad's B is back too";
    EXPECT_FALSE(engine.QuitRequested());
    BackKey();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(MenuKeys, SettingsSwitchesActOnSelectAndTheVolumeFollowsTheKeysAndTheFinger) {
    BootToMainMenu();
    A* menu = MenuA();
    KeysToSettings();
    GlobalSettings& gs = Globals(engine);
    ASSERT_TRUE(gs.soundEnabled);
    // Entered by keys: the focus is on the sound switch at once.
    EXPECT_TRUE(Tinted(menu->SwitchButton("settingsOnOffSoundButton"), kButtonFocusColor));
    EXPECT_FALSE(Tinted(menu->SwitchButton("settingsOnOffScreamButton"), kButtonFocusColor)) << "each switch has its own tint";
    Press(Key::Enter);
    EXPECT_FALSE(gs.soundEnabled);
    EXPECT_EQ(menu->SwitchButton("settingsOnOffSoundButton")->renderer->sharedMaterial->mainTextureOffset,
              menu->offButtonMaterial->mainTextureOffset);
    // Down the column to the keys button, then left along the bottom row.
    for (Key k : {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down}) Press(k);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_KEYS);
    for (Key k : {Key::Left, Key::Left, Key::Left}) Press(k);
    ASSERT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_VOLUME);
    EXPECT_FLOAT_EQ(engine.masterVolume, 100);
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_FLOAT_EQ(engine.masterVolume, 80);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_VOLUME) << "left turns the volume, not the focus";
    // A finger dragged far left along the bar takes it to nothing.
    const Vec2 knob = ScreenPointOf("settingsVolumeKnob");
    Drag(knob, knob - Vec2{600, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(engine.masterVolume, 0);
    const Vec2 left = ScreenPointOf("settingsVolumeKnob");
    const Vec2 bar = ScreenPointOf("settingsVolumeBar");
    EXPECT_LT(left.x, bar.x - 40) << "the knob sits at the bar's left end";
    Drag(left, left + Vec2{10000, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(engine.masterVolume, 100);
    Drag(ScreenPointOf("settingsVolumeKnob"), bar);
    Frames(1);
    EXPECT_NEAR(engine.masterVolume, 50, 2);
    // The next game starts with the saved volume and sound setting.
    Engine next({1280, 720});
    next.saveDir = engine.saveDir;
    LoadMasterVolume(next);
    EXPECT_NEAR(next.masterVolume, engine.masterVolume, 0.01);
}

// A button that shows its other face after a select (AUTO and MANUAL, BMX
// and SKATER) keeps the focus and the ring in its place: the next Down and
// select act on the button below, not on the switch at the top.
TEST_F(MenuKeys, TheFocusStaysOnTheSettingJustChanged) {
    BootToMainMenu();
    A* menu = MenuA();
    KeysToSettings();
    GlobalSettings& gs = Globals(engine);
    const bool scream = gs.screamEnabled, autoMode = gs.levelSelectAutoMode, skater = gs.useSkater;
    for (int i = 0; i < 8 && menu->keyFocus.focused != A::BUTTON_SETTINGS_CONTROLS_AUTO; ++i) Press(Key::Down);
    ASSERT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_CONTROLS_AUTO);
    Select();
    EXPECT_NE(gs.levelSelectAutoMode, autoMode);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_CONTROLS_MANUAL);
    EXPECT_EQ(menu->keyFocus.ring.Target(), menu->settingsControlsPanelManual);
    Press(Key::Down);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_CHOOSE_BMX);
    Select();
    EXPECT_NE(gs.useSkater, skater);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_CHOOSE_SKATER);
    Select();
    EXPECT_EQ(gs.useSkater, skater) << "a second select turns the ride back";
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_SETTINGS_CHOOSE_BMX);
    EXPECT_EQ(gs.screamEnabled, scream) << "no select reached the switches";
}

// The carousel's back button, pinned to the top-left corner, takes the
// focus from the panel and its select goes back to the title.
TEST_F(MenuKeys, TheCarouselsBackButtonTakesTheFocus) {
    BootToMainMenu();
    A* menu = MenuA();
    Press(Key::Down);
    Select();
    ASSERT_EQ(menu->currentMenuMode, A::MENU_LOCATION);
    Press(Key::Up);
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_LOCATION_BACK);
    EXPECT_EQ(menu->keyFocus.ring.Target(), menu->locationMenuBackButton);
    EXPECT_TRUE(Tinted(menu->locationMenuBackButton, kButtonFocusColor));
    Select();
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN);
}

// Every control keys can reach has the ring round it when focused, on
// every screen of the main menu, and a touch takes the ring away.
TEST_F(MenuKeys, EveryFocusableControlIsRinged) {
    BootToMainMenu();
    A* menu = MenuA();
    int ringed = 0;
    for (int mode : {A::MENU_MAIN, A::MENU_LOCATION, A::MENU_SETTINGS, A::MENU_CONTROLS, A::MENU_ACHIEVEMENTS}) {
        menu->SetMenuMode(mode);
        Press(Key::Down);
        for (const FocusItem& item : menu->FocusItems()) {
            menu->keyFocus.focused = item.id;
            Frames(1);
            ASSERT_EQ(menu->keyFocus.ring.Target(), item.node) << mode << " " << item.node->name;
            // The ring lies round the control, in front of it.
            const SceneNode* ring = menu->keyFocus.ring.Node();
            EXPECT_NEAR(ring->Position().x, item.node->Position().x, 1) << item.node->name;
            EXPECT_LT(ring->Position().z, item.node->Position().z) << item.node->name;
            ++ringed;
        }
    }
    EXPECT_GT(ringed, 40);
    TapAt({5, 5});
    EXPECT_EQ(menu->keyFocus.ring.Target(), nullptr);
}

TEST_F(MenuKeys, TheControlsScreenRebindsTakesTheKeyAwayAndKeepsIt) {
    BootToMainMenu();
    A* menu = MenuA();
    KeysToSettings();
    Tap("settingsKeysButton");
    ASSERT_EQ(menu->currentMenuMode, A::MENU_CONTROLS);
    const auto cellText = [&](Action a, int column) {
        return Text("controlsCell" + std::to_string(static_cast<int>(a)) + "_" + std::to_string(column) + "Text");
    };
    EXPECT_EQ(cellText(Action::Push, 0), "LEFT");
    EXPECT_EQ(cellText(Action::Hop, 2), "A");
    Press(Key::Down);  // lands on push's first key
    ASSERT_EQ(menu->keyFocus.focused, A::BUTTON_CONTROLS_CELL);
    Press(Key::Enter);
    EXPECT_TRUE(menu->Rebinding());
    EXPECT_EQ(cellText(Action::Push, 0), "PRESS...");
    Press(Key::Escape);  // cancels, and stays on the screen
    EXPECT_FALSE(menu->Rebinding());
    EXPECT_EQ(menu->currentMenuMode, A::MENU_CONTROLS);
    EXPECT_EQ(cellText(Action::Push, 0), "LEFT");
    Press(Key::Enter);
    Press(Key::Down);  // a direction is a binding too, not a move
    EXPECT_EQ(engine.input.bindings.keys[static_cast<size_t>(Action::Push)][0], Key::Down);
    EXPECT_EQ(cellText(Action::Push, 0), "DOWN");
    EXPECT_EQ(menu->keyFocus.focused, A::BUTTON_CONTROLS_CELL);
    // Binding J to hop, then to push, takes it from hop.
    const std::string idle = Text("controlsHint");
    Tap("controlsCell1_0");
    Press(Key::J);
    EXPECT_TRUE(engine.input.bindings.KeyMeans(Key::J, Action::Hop));
    EXPECT_EQ(Text("controlsHint"), idle) << "a free key moves nothing";
    Tap("controlsCell0_1");
    Press(Key::J);
    EXPECT_TRUE(engine.input.bindings.KeyMeans(Key::J, Action::Push));
    EXPECT_FALSE(engine.input.bindings.KeyMeans(Key::J, Action::Hop));
    EXPECT_EQ(cellText(Action::Hop, 0), "-");
    EXPECT_EQ(Text("controlsHint"), "J moved from HOP to PUSH");  // the player is told
    // A pad cell waits for a pad button; keys leave it waiting.
    Tap("controlsCell9_3");
    Press(Key::K);
    EXPECT_TRUE(menu->Rebinding());
    PressPad(PadButton::Y);
    EXPECT_TRUE(engine.input.bindings.PadMeans(PadButton::Y, Action::Back));
    // Pad A taken for back says whose it was.
    Tap("controlsCell9_2");
    PressPad(PadButton::A);
    EXPECT_TRUE(engine.input.bindings.PadMeans(PadButton::A, Action::Back));
    EXPECT_EQ(Text("controlsHint"), "A moved from HOP and SELECT to BACK");
    const ActionBindings rebound = engine.input.bindings;
    {
        Engine next({1280, 720});
        next.saveDir = engine.saveDir;
        LoadControlBindings(next);
        EXPECT_EQ(next.input.bindings, rebound) << "the next game plays with the player's keys";
    }
    Tap("controlsRestoreButton");
    EXPECT_EQ(engine.input.bindings, ActionBindings::Defaults());
    EXPECT_EQ(cellText(Action::Push, 0), "LEFT");
    BackKey();
    EXPECT_EQ(menu->currentMenuMode, A::MENU_SETTINGS);
    Engine next({1280, 720});
    next.saveDir = engine.saveDir;
    LoadControlBindings(next);
    EXPECT_EQ(next.input.bindings, ActionBindings::Defaults());
}

TEST_F(MenuKeys, TheLevelGridOpensOnTheNextLevelAndSelectStartsIt) {
    SeedProgress(4, 3);
    BootToMainMenu();
    Select();  // Play
    Select();  // panel 1: four levels open, so the grid
    ASSERT_TRUE(RunUntilScene(GlobalSettings::SCENE_MENU_B));
    Frames(1);
    B* menu = MenuB();
    EXPECT_EQ(menu->keyFocus.focused, B::BUTTON_LEVEL_SELECT_1 + 3) << "keys in use: the focus shows at once";
    EXPECT_TRUE(Tinted(menu->levelSelectButtons[3], kButtonFocusColor));
    Press(Key::Right);
    EXPECT_EQ(menu->keyFocus.focused, B::BUTTON_LEVEL_SELECT_1 + 3) << "locked levels take no focus";
    Press(Key::Left);
    Press(Key::Up);  // the back button, above the grid
    EXPECT_EQ(menu->keyFocus.focused, B::BUTTON_LEVEL_SELECT_BACK);
    Press(Key::Down);
    ASSERT_NE(menu->keyFocus.focused, B::BUTTON_LEVEL_SELECT_BACK);
    const int level = menu->keyFocus.focused - B::BUTTON_LEVEL_SELECT_1 + 1;
    Select();  // the menu may be gone by now: only the game's state is looked at
    EXPECT_EQ(Globals(engine).levelSelectCurrentLevelNumber, level);
    EXPECT_EQ(requests.back(), GlobalSettings::SCENE_INGAME);
}

TEST_F(MenuKeys, TheRacePagesByKeysAndThePadsBackToTheMainMenu) {
    SeedProgress(1, 0, 0, 16);
    BootToMainMenu();
    Select();
    for (int i = 0; i < 4; ++i) Press(Key::Right, 30);
    ASSERT_EQ(MenuA()->currentLocationNumber, 5);
    Select();
    ASSERT_TRUE(RunUntilScene(GlobalSettings::SCENE_MENU_B));
    Frames(1);
    B* menu = MenuB();
    ASSERT_EQ(menu->currentMenuMode, B::MENU_RACE);
    EXPECT_EQ(menu->keyFocus.focused, B::BUTTON_RACE_1);
    // To the bottom right race, then down onto the next-page arrow.
    for (Key k : {Key::Right, Key::Right, Key::Right, Key::Right, Key::Down, Key::Down, Key::Down}) Press(k);
    ASSERT_EQ(menu->keyFocus.focused, B::BUTTON_RACE_PAGE_NEXT);
    Select();
    EXPECT_EQ(Globals(engine).currentRacePageNumber, 2);
    EXPECT_EQ(menu->keyFocus.focused, B::BUTTON_RACE_1) << "the hidden arrow gives the focus back to the races";
    Select();
    EXPECT_EQ(Globals(engine).levelSelectCurrentLevelNumber, 16);
    EXPECT_TRUE(Globals(engine).raceMode);
}

TEST_F(MenuKeys, ThePadsBackLeavesTheLevelMenuAndSelectLeavesTheCredits) {
    SeedProgress(4, 3);
    BootToMainMenu();
    Select();
    Select();
    ASSERT_TRUE(RunUntilScene(GlobalSettings::SCENE_MENU_B));
    Frames(1);
    PressPad(PadButton::B, 0);
    EXPECT_EQ(requests.back(), GlobalSettings::SCENE_MENU_A);
    ASSERT_TRUE(RunUntilScene(GlobalSettings::SCENE_MENU_A));
    engine.LoadScene(GlobalSettings::SCENE_ENDGAME);
    Frames(2);
    ASSERT_EQ(engine.CurrentSceneNumber(), GlobalSettings::SCENE_ENDGAME);
    Press(Key::Enter);
    EXPECT_EQ(engine.CurrentSceneNumber(), GlobalSettings::SCENE_MENU_A);
}

TEST_F(MenuKeys, EveryMenuSoundNodePlaysAGeneratedClip) {
    LogCapture log;
    Boot();
    ASSERT_TRUE(RunUntilScene(GlobalSettings::SCENE_MENU_A));
    Frames(2);
    SceneNode* music = Globals(engine).soundMenuMusic;
    ASSERT_TRUE(music && music->sound && music->sound->clip);
    EXPECT_EQ(music->sound->clip->name, "musicMenu");
    EXPECT_TRUE(music->sound->IsPlaying());
    for (int scene : {GlobalSettings::SCENE_MENU_B, GlobalSettings::SCENE_MENU_A}) {
        engine.LoadScene(scene);
        Frames(2);
    }
    // From the tour's end (no menu music left) the credits play their own
    // piece, and back in the menus theirs takes over again.
    music = Globals(engine).soundMenuMusic;
    music->sound->Stop();
    engine.LoadScene(GlobalSettings::SCENE_ENDGAME);
    Frames(2);
    ASSERT_TRUE(Globals(engine).soundMenuMusic);
    EXPECT_EQ(Globals(engine).soundMenuMusic->sound->clip->name, "musicCredits");
    engine.LoadScene(GlobalSettings::SCENE_MENU_A);
    Frames(2);
    EXPECT_EQ(Globals(engine).soundMenuMusic->sound->clip->name, "musicMenu");
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("Sound not found:"), std::string::npos) << line;
}

// The whole thing from the binary with a key script, as issue scripts do.
TEST(MenuKeyScript, AKeyScriptDrivesTheMenusHeadless) {
    const fs::path dir = FreshTempDir("menu_key_script");
    std::ofstream(dir / "keys.txt") << "150 key down\n160 key down\n170 key left\n180 key enter\n"  // settings
                                    << "230 key enter\n"  // the focus is on the sound switch: off
                                    << "260 key escape\n";                                             // back
    HeadlessRun run = RunGameBinary(dir,
                                    "--from-start --frames 300 --save-dir " + (dir / "save").string() + " --script " +
                                        (dir / "keys.txt").string(),
                                    false);
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_EQ(run.outcome["scene"], 3);
    EXPECT_EQ(run.outcome["menuScreen"], 0) << "escape on the settings goes back to the title";
    EXPECT_FALSE(run.outcome["settings"]["sound"].get<bool>());
    EXPECT_FALSE(run.outcome["finished"].get<bool>());
}

}  // namespace
}  // namespace tl::test
