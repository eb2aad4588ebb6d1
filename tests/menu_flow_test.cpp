// The start scene, the main menu, the level and race menu and the credits
// driven like a player would, in one process.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu_test_support.h"
#include "art/menu_layout.h"
#include "ui/scene_scripts.h"

namespace tl::test {
namespace {

using G = GlobalSettings;
using A = MenuScript_A;
using B = MenuScript_B;

// Plays through the menu scenes with simulated taps, drags and keys, then reads node positions,
// label texts, the state of the scene scripts and the GlobalSettings that outlive a scene.
// Progress is seeded before booting, Frames advances the engine in sixtieths of a second, and
// scene loads are watched through the requests list and RunUntilScene. A script pointer is good
// only while its scene lasts, so tests fetch it again after a scene change and check a scene's
// last moments before they let the load finish.
class StartScene : public MenuFixture {};

TEST_F(StartScene, ShowsTheLogoThenTheLoadingPanelAndAsksForTheMenuOnce) {
    Boot();
    auto* second = Controller<StartSceneSecondScript>("StartScene");
    ASSERT_NE(second, nullptr);
    // 119 frames end just short of the 2.0 s switch, two more cross it and another twelve pass 2.2
    // s. Moving either time in the script means moving these counts with it.
    Frames(119);  // 1.98 s
    // The logo and the panel are hidden by moving them far to the left, not by removing them, so
    // an x below -100 is enough to tell hidden from shown.
    EXPECT_GT(engine.Find("orvantLogo")->Position().x, -100);
    EXPECT_LT(engine.Find("loadingPanelParent")->Position().x, -100);
    Frames(2);  // past 2.0 s: the panel replaces the logo, still without dots
    EXPECT_EQ(engine.Find("orvantLogo")->Position().x, -9999);
    EXPECT_NEAR(engine.Find("loadingPanelParent")->Position().x, 0, 1e-4);
    EXPECT_EQ(Text("loadingPanel3DText"), "Loading");
    Frames(12);  // 2.2 s: the menu is asked for, in the background
    EXPECT_EQ(std::count(requests.begin(), requests.end(), G::SCENE_MENU_A), 1);
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_A));
    // Still one request after the scene has changed: the frames spent waiting for the background
    // load must not ask for the menu again.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), G::SCENE_MENU_A), 1);
}

TEST_F(StartScene, TheDotsStepEverySixTenthsOfASecond) {
    LoadingDots dots;
    std::vector<std::string> seen;
    for (int step = 0; step < 6; ++step) {
        // 0.61 s is just over the 0.6 s interval, so each call makes one step; after four dots the
        // text starts again at one. A null text node is passed because loadText alone is checked.
        dots.Step(0.61f, nullptr);
        seen.push_back(dots.loadText);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading....", "Loading.",
                                              "Loading.."}));
}

TEST_F(StartScene, ALongFirstFrameShowsThePanelAndStartsTheLoadAtOnce) {
    Boot();
    // The cap of 5 lets a step of 3 s through at full length. That single frame passes both the
    // 2.0 s and the 2.2 s marks, so the panel and the one request must both come out of it.
    engine.time.maximumDeltaTime = 5;
    engine.input.BeginFrame();
    engine.Step(3);
    EXPECT_EQ(engine.Find("orvantLogo")->Position().x, -9999);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), G::SCENE_MENU_A), 1);
}

// A player who taps or presses a key need not wait out the logo; the back
// key does not count.
class StartSceneSkip : public MenuFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StartSceneSkip, ATapAKeyOrAPadButtonAsksForTheMenuAtOnceButTheBackKeyDoesNot) {
    Boot();
    // Three frames are about 0.05 s, far ahead of the timed request at 2.2 s, so a request seen in
    // this test comes from the press and not from the clock.
    Frames(3);
    engine.input.BeginFrame();
    engine.input.KeyDown(Key::Escape);
    engine.Step(kDt);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), G::SCENE_MENU_A), 0);
    engine.input.BeginFrame();
    switch (GetParam()) {
        case 0: engine.input.FingerDown(0, {640, 360}); break;
        case 1: engine.input.KeyDown(Key::Space); break;
        default: engine.input.PadButtonDown(PadButton::A); break;
    }
    engine.Step(kDt);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), G::SCENE_MENU_A), 1);
    // The load runs in the background, so the scene may need a few frames to change; three are the
    // most this test allows.
    for (int i = 0; i < 3 && engine.CurrentSceneNumber() != G::SCENE_MENU_A; ++i) Frames(1);
    EXPECT_EQ(engine.CurrentSceneNumber(), G::SCENE_MENU_A);
}

INSTANTIATE_TEST_SUITE_P(Presses, StartSceneSkip, ::testing::Values(0, 1, 2));

class MainMenu : public MenuFixture {};

TEST_F(MainMenu, TheCarouselBackButtonFollowsAResizedWindow) {
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    A* menu = MenuA();
    ASSERT_EQ(menu->currentMenuMode, A::MENU_LOCATION);
    const Camera& cam = *menu->locationMenuCamera->camera;
    for (ScreenSize size : {ScreenSize{800, 600}, ScreenSize{540, 960}}) {
        engine.SetScreenSize(size);
        Frames(1);
        // The button must lie in the upper left quarter of the view. A quarter is tested and not
        // an exact spot, so the same check serves the wide and the tall window.
        const Vec3 v = cam.WorldToViewportPoint(menu->locationMenuBackButton->Position());
        EXPECT_TRUE(v.x > 0 && v.x < 0.5f && v.y > 0.5f && v.y < 1) << size.width << " x " << size.height << ": "
                                                                    << v.x << ", " << v.y;
    }
}

TEST_F(MainMenu, AFreshInstallationOpensOnTheTitleThenPlayShowsLocationOneOnly) {
    BootToMainMenu();
    A* menu = MenuA();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN);
    EXPECT_EQ(Globals(engine).numberOfLevelsUnlocked[0], 1);
    Tap("mainMenuPlayButton");
    EXPECT_EQ(menu->currentMenuMode, A::MENU_LOCATION);
    EXPECT_EQ(menu->currentLocationNumber, 1);
    for (int n = 1; n <= 4; ++n) {
        // One level is already unlocked, yet the panel reads 0/15. With six unlocked and five
        // finished the next test expects 5/15, so the newest level, unlocked but not yet finished,
        // is left out of the count.
        EXPECT_EQ(Text("locationMenuPanelLevelsUnlocked" + std::to_string(n)), "0/15");
        EXPECT_EQ(Text("locationMenuPanelAchievements" + std::to_string(n)), "0%");
    }
    EXPECT_EQ(Text("locationMenuPanelRacesUnlocked5"), "0/30");
    // The list of lock nodes begins with location 2, hence the index n - 2: location 4 is at index
    // 2.
    for (int n = 2; n <= 4; ++n) EXPECT_TRUE(IsShown(menu->GUI_locationPanelLocked[n - 2])) << n;
}

TEST_F(MainMenu, FinishingLevelFiveOfALocationUnlocksTheNext) {
    SeedProgress(6, 5, 1);
    BootToMainMenu();
    A* menu = MenuA();
    EXPECT_FALSE(IsShown(menu->GUI_locationPanelLocked[0]));  // location 2
    EXPECT_TRUE(IsShown(menu->GUI_locationPanelLocked[1]));
    EXPECT_EQ(Text("locationMenuPanelLevelsUnlocked1"), "5/15");
}

TEST_F(MainMenu, WithOnlyLevelOneUnlockedPanelOneStartsItDirectly) {
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    A* menu = MenuA();
    // The wait of 12 ends while the main menu is still the current scene, so the loading flag and
    // the hourglass can be read before the game scene replaces the menu. The assertion on the
    // scene number guards the menu pointer used after it.
    Tap("GEN_LOCATION_PANEL_1", 12);
    ASSERT_EQ(engine.CurrentSceneNumber(), G::SCENE_MENU_A);
    EXPECT_TRUE(menu->showLoadingIngame);
    EXPECT_TRUE(IsShown(menu->locationMenuHourglass));
    ASSERT_TRUE(RunUntilScene(G::SCENE_INGAME));
    EXPECT_EQ(Globals(engine).levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(Globals(engine).levelSelectCurrentLevelNumber, 1);
    EXPECT_FALSE(Globals(engine).raceMode);
}

TEST_F(MainMenu, WithTwoLevelsUnlockedPanelOneOpensTheLevelMenu) {
    SeedProgress(2, 1);
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    // A second unlocked level changes what panel 1 does: the tap leads to the level grid and not
    // straight into the game. menuCurrentPanelNumber carries the chosen panel across the scene
    // change.
    Tap("GEN_LOCATION_PANEL_1");
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_B));
    EXPECT_EQ(Globals(engine).menuCurrentPanelNumber, 1);
}

TEST_F(MainMenu, ALockedPanelIgnoresTapsButDragsStillSlide) {
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    A* menu = MenuA();
    menu->JumpToLocation(2);
    TapAt({640, 360});
    EXPECT_FALSE(menu->showLoadingIngame);
    // The newest request is still the one that brought up this menu, so the tap on the locked
    // panel has asked for nothing.
    EXPECT_EQ(requests.back(), G::SCENE_MENU_A);
    Drag({800, 360}, {600, 360});  // finger left: the camera moves right, onto panel 3
    Frames(60);
    EXPECT_EQ(menu->currentLocationNumber, 3);
    EXPECT_FLOAT_EQ(menu->locationMenuCamera->Position().x, PanelX(3));
}

struct DragCase {
    int fromPanel;
    float fingerDx;  // pixels; the camera moves half as far the other way
    int expectPanel;
};

class CarouselDrag : public MenuFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CarouselDrag, SettlesOnTheNextPanelInTheDirectionPushed) {
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    A* menu = MenuA();
    menu->JumpToLocation(GetParam().fromPanel);
    // The direction of the push decides, not the nearest panel. Panels 1 and 5 lie 1200 units
    // apart, and a drag of 100 pixels moves the camera just 50 units, yet it goes on to the
    // neighbour. At either end there is no neighbour, so the camera returns to the same panel.
    Drag({640, 360}, {640 + GetParam().fingerDx, 360});
    Frames(120);
    EXPECT_EQ(menu->currentLocationNumber, GetParam().expectPanel);
    EXPECT_FLOAT_EQ(menu->locationMenuCamera->Position().x, PanelX(GetParam().expectPanel));
    // The dots are indexed from 0, so panel 4 is marked by the dot at index 3; the marker has to
    // agree with the panel the camera settled on.
    EXPECT_EQ(menu->locationMenuSelectedDot->Position().x,
              menu->locationMenuDots[GetParam().expectPanel - 1]->Position().x);
}

INSTANTIATE_TEST_SUITE_P(Table, CarouselDrag,
                         ::testing::Values(DragCase{3, -100, 4},   // camera right of 3, finger moved left
                                           DragCase{3, 100, 2},    // camera left of 3, finger moved right
                                           DragCase{1, 2000, 1},   // far right: held at 600, back to 1
                                           DragCase{5, -2000, 5},  // far left: held at 1940
                                           DragCase{2, -60, 3}));

TEST_F(MainMenu, ADragIsHeldWithinSeventyUnitsOfTheEndPanels) {
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    A* menu = MenuA();
    // The drag handlers are called directly and no frame runs, so the position is read before the
    // carousel settles. From panel 1 at 670 a drag of 2360 pixels would carry the camera 1180
    // units left; it stops at 600.
    menu->OnDragStart({640, 360});
    menu->UpdateLocationDrag({3000, 360});
    EXPECT_FLOAT_EQ(menu->locationMenuCamera->Position().x, 600);
    menu->JumpToLocation(5);
    menu->OnDragStart({640, 360});
    menu->UpdateLocationDrag({-3000, 360});
    EXPECT_FLOAT_EQ(menu->locationMenuCamera->Position().x, 1940);
}

TEST_F(MainMenu, AShortDragEndingOnAnUnlockedPanelEntersIt) {
    SeedProgress(2, 1, 1);
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    A* menu = MenuA();
    menu->JumpToLocation(2);
    // A movement this small still counts as a tap: 5 units enter the panel, while the 30 units of
    // the shortest drag in the table above move on to the next one.
    Drag({640, 360}, {650, 360});  // the camera moves 5 units
    Frames(16);
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_B));
    EXPECT_EQ(Globals(engine).menuCurrentPanelNumber, 2);
    EXPECT_EQ(Globals(engine).levelSelectCurrentLocationNumber, 2);
}

TEST_F(MainMenu, TheBackKeyLeavesTheCarouselThenClosesTheApp) {
    BootToMainMenu();
    Tap("mainMenuPlayButton");
    BackKey();
    EXPECT_EQ(MenuA()->currentMenuMode, A::MENU_MAIN);
    // What the back key does depends on the menu mode, so the first press must leave the quit flag
    // clear; the second, on the title, sets it.
    EXPECT_FALSE(engine.QuitRequested());
    BackKey();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(MainMenu, SettingsActAtOnceAndPersistAcrossStarts) {
    BootToMainMenu();
    Tap("mainMenuOptionsButton");
    A* menu = MenuA();
    ASSERT_EQ(menu->currentMenuMode, A::MENU_SETTINGS);
    SceneNode* music = Globals(engine).soundMenuMusic;
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->sound->IsPlaying());
    // Earlier taps may have played this sound too, so the test compares with the count taken here
    // instead of expecting a fixed number.
    const uint32_t clicks = menu->soundSwitch->PlayCount();
    // The wait of 0 leaves no time for delayed work: the flag, the music and the switch's material
    // must all change with the tap itself.
    TapAt(ScreenPointOf("settingsOnOffSoundButton"), 0);
    EXPECT_FALSE(Globals(engine).soundEnabled);
    EXPECT_FALSE(music->sound->IsPlaying());
    EXPECT_EQ(menu->soundSwitch->PlayCount(), clicks + 1);  // heard though sound is off
    EXPECT_EQ(menu->SwitchButton("settingsOnOffSoundButton")->renderer->sharedMaterial, menu->offButtonMaterial);
    Tap("settingsControlsPanelAuto");
    EXPECT_FALSE(Globals(engine).levelSelectAutoMode);
    EXPECT_TRUE(IsShown(menu->settingsControlsPanelManual));
    Tap("settingsChooseBMX");
    EXPECT_TRUE(Globals(engine).useSkater);
    TapAt(ScreenPointOf("settingsOnOffSoundButton"), 0);
    EXPECT_TRUE(Globals(engine).soundEnabled);
    EXPECT_TRUE(music->sound->IsPlaying());
    // This tap has no check of its own here; it shows up after the reload, where showControls has
    // to be false.
    TapAt(ScreenPointOf("settingsOnOffControlsButton"), 0);
    EXPECT_EQ(menu->SwitchButton("settingsOnOffOwnBestButton")->renderer->sharedMaterial, menu->offButtonMaterial);
    TapAt(ScreenPointOf("settingsOnOffOwnBestButton"), 0);
    EXPECT_TRUE(Globals(engine).raceAgainstOwnBest);
    EXPECT_EQ(menu->SwitchButton("settingsOnOffOwnBestButton")->renderer->sharedMaterial, menu->onButtonMaterial);
    EXPECT_FALSE(Globals(engine).showGhostGap);
    TapAt(ScreenPointOf("settingsOnOffGhostGapButton"), 0);
    EXPECT_TRUE(Globals(engine).showGhostGap);
    // The next start of the game reads them back.
    Engine next({1280, 720});
    // The second engine has nothing from the first but the save folder, which must be set before
    // loading. The test makes no save call, so the values read below were written by the menu as
    // the settings changed. Sound was switched off and on again, so it has to come back as true.
    next.saveDir = engine.saveDir;
    GlobalSettings& later = Globals(next);
    later.LoadLevelSelectUserData();
    EXPECT_FALSE(later.levelSelectAutoMode);
    EXPECT_TRUE(later.useSkater);
    EXPECT_TRUE(later.soundEnabled);
    EXPECT_FALSE(later.showControls);
    EXPECT_TRUE(later.raceAgainstOwnBest);
    EXPECT_TRUE(later.showGhostGap);
}

// The window's full screen, as a back end offers it: a switch that shows
// its state and changes it; with no window to change there is no switch.
TEST_F(MainMenu, FullScreenIsASwitchOnlyWhereAWindowOffersIt) {
    // Both lambdas capture these locals by reference, so the test can play the window's part: it
    // reads what the menu has set and changes the state without the menu knowing. The pair is
    // installed before the boot, so the settings screen finds a window when it is first filled.
    bool full = false;
    int changes = 0;
    engine.fullScreen = {[&] { return full; },
                         [&](bool on) {
                             full = on;
                             ++changes;
                         }};
    BootToMainMenu();
    Tap("mainMenuOptionsButton");
    A* menu = MenuA();
    ASSERT_EQ(menu->currentMenuMode, A::MENU_SETTINGS);
    ASSERT_TRUE(IsShown(menu->SwitchButton("settingsOnOffFullScreenButton")));
    EXPECT_TRUE(IsShown(menu->settingsCaptionFullScreen));
    EXPECT_EQ(menu->SwitchButton("settingsOnOffFullScreenButton")->renderer->sharedMaterial, menu->offButtonMaterial);
    TapAt(ScreenPointOf("settingsOnOffFullScreenButton"), 0);
    EXPECT_TRUE(full);
    EXPECT_EQ(menu->SwitchButton("settingsOnOffFullScreenButton")->renderer->sharedMaterial, menu->onButtonMaterial);
    TapAt(ScreenPointOf("settingsOnOffFullScreenButton"), 0);
    EXPECT_FALSE(full);
    // One call for each of the two taps: drawing the switch may read the state but must not set
    // it.
    EXPECT_EQ(changes, 2);
    // F11 changes it behind the menu's back: the switch follows.
    full = true;
    // No tap and no setter call happens here, so the material can change only if the menu reads
    // the state again during the frame.
    Frames(1);
    EXPECT_EQ(menu->SwitchButton("settingsOnOffFullScreenButton")->renderer->sharedMaterial, menu->onButtonMaterial);
    // The window goes (a headless run has none): the switch goes with it.
    engine.fullScreen = {};
    // Filling the settings screen again is what takes the switch away once the two functions are
    // empty.
    menu->PopulateSettingsMenu();
    EXPECT_FALSE(IsShown(menu->SwitchButton("settingsOnOffFullScreenButton")));
    EXPECT_FALSE(IsShown(menu->settingsCaptionFullScreen));
    // A hidden switch must leave the focus order as well, or keys and pad could land on a button
    // nobody sees.
    EXPECT_FALSE(IsFocusable(menu->SwitchButton("settingsOnOffFullScreenButton")));
}

TEST_F(MainMenu, TheInfoButtonShowsTheCreditsWhichATapLeaves) {
    BootToMainMenu();
    Tap("mainMenuOptionsButton");
    Tap("settingsInfoButton");
    EXPECT_EQ(engine.CurrentSceneNumber(), G::SCENE_ENDGAME);
    Frames(2);
    // A fresh save has ridden no tour to be thanked for.
    EXPECT_EQ(Text("textBody").find("Thank you"), std::string::npos) << Text("textBody");
    // A backward search from position 0 can match only at the very start, so this checks that the
    // text begins with these words.
    EXPECT_EQ(Text("textBody").rfind("MADE BY", 0), 0u);
    TapAt({640, 360}, 0);  // during the pause: the hourglass shows one frame, then the menu
    EXPECT_EQ(engine.CurrentSceneNumber(), G::SCENE_MENU_A);
    Frames(1);
    EXPECT_EQ(MenuA()->currentMenuMode, A::MENU_MAIN);
}

TEST_F(MainMenu, TheAchievementsAndLeaderboardScreensShowTheLocalAccount) {
    BootToMainMenu();
    Tap("mainMenuAchievementsButton");
    A* menu = MenuA();
    ASSERT_EQ(menu->currentMenuMode, A::MENU_ACHIEVEMENTS);
    EXPECT_EQ(Text("servicesTitle"), "ACHIEVEMENTS");
    // Each row says what earns it.
    EXPECT_EQ(Text("servicesRow1"), "Training Wheels   not yet: complete 5 levels in every location");
    // 45 is 15 levels with three flags each, for score, tokens and lives; the 90 in row 13 is 30
    // races with three flags each.
    EXPECT_EQ(Text("servicesRow3"), "Perfect Forest Hump   not yet: earn all 45 Forest Hump flags");
    EXPECT_EQ(Text("servicesRow13"), "Perfect All Races   not yet: earn all 90 race flags");
    BackKey();
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN);
    Tap("mainMenuLeaderboardButton");
    EXPECT_EQ(menu->currentMenuMode, A::MENU_LEADERBOARD);
    EXPECT_EQ(Text("servicesRow1"), "No scores yet: finish a level");
    Tap("servicesBackButton");
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN);
    // Signed out by the setting, the buttons say so and stay on the title.
    GameSession::Of(engine).account.Get().SetSignInEnabled(false);
    // Sign-in is turned off on the account after the menu was built, so the button has to look at
    // the state when it is tapped and not when the scene starts.
    Tap("mainMenuLeaderboardButton");
    EXPECT_EQ(menu->currentMenuMode, A::MENU_MAIN);
    EXPECT_EQ(Text("mainMenuServicesNote"), "Game services are signed out");
}

class LevelMenu : public MenuFixture {
protected:
    // At least two levels of location 1 must be seeded before this call, because with one the tap
    // on panel 1 starts the level and the level menu does not open. A failed assertion in here
    // leaves only the helper, and the calling test runs on.
    void OpenLevelMenu() {
        BootToMainMenu();
        Tap("mainMenuPlayButton");
        Tap("GEN_LOCATION_PANEL_1");
        ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_B));
        Frames(1);
    }
    // Panel 5 is the race panel and opens the same scene as the level grid, in its race mode. It
    // needs no seeded progress. The last frame lets the new scene run once before a test looks at
    // it.
    void OpenRaces() {
        BootToMainMenu();
        Tap("mainMenuPlayButton");
        MenuA()->JumpToLocation(5);
        Tap("GEN_LOCATION_PANEL_5");
        ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_B));
        Frames(1);
    }
};

TEST_F(LevelMenu, FourUnlockedShowNumbersAndLocksFlagsAndTheNextLevelFramed) {
    SeedProgress(4, 3);
    // The achievement kinds are bits, so one call can set two of them. They are set and saved
    // before the menu is opened, which is when the grid lays out its flags.
    Globals(engine).AddLevelAchievement(1, 1, G::ACHIEVE_TYPE_SCORE | G::ACHIEVE_TYPE_TOKENS);
    Globals(engine).AddLevelAchievement(1, 2, G::ACHIEVE_TYPE_LIVES);
    Globals(engine).SaveAchievements();
    OpenLevelMenu();
    B* menu = MenuB();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentMenuMode, B::MENU_LEVEL_SELECT);
    for (int k = 0; k < 15; ++k) {
        // Each slot has a node in exactly one of the two arrays and null in the other, so a test
        // must know the lock state before it uses either. Slots count from 0: levels 1 to 4 are at
        // 0 to 3.
        EXPECT_EQ(menu->levelSelectButtons[k] != nullptr, k < 4) << k;
        EXPECT_EQ(menu->levelSelectButtonsLocked[k] != nullptr, k >= 4) << k;
    }
    EXPECT_EQ(LabelOf(menu->levelSelectNumbers[3])->text, "4");
    // The lists hold earned flags and no empty places: level 1 gives the score and the token
    // entry, level 2 the lives entry. Their indexes are therefore not level numbers.
    EXPECT_EQ(menu->achievementScoreList.size(), 1u);
    EXPECT_EQ(menu->achievementTokenList.size(), 1u);
    EXPECT_EQ(menu->achievementLivesList.size(), 1u);
    // With three levels finished the fourth is the next to play, at slot 3. The frame is not
    // centred on the button but set 0.4 to the left and 0.4 up.
    const Vec3 next = menu->levelSelectButtons[3]->Position();
    EXPECT_NEAR(menu->levelSelectButtonHighlighted->Position().x, next.x - 0.4f, 1e-3);
    EXPECT_NEAR(menu->levelSelectButtonHighlighted->Position().y, next.y + 0.4f, 1e-3);
    // A locked button does nothing.
    const Vec3 locked = menu->levelSelectMenuCamera->camera->WorldToScreenPoint(menu->levelSelectButtonsLocked[4]->Position());
    TapAt({locked.x, locked.y});
    EXPECT_FALSE(menu->showLoadingIngame);
    const size_t before = requests.size();
    Tap("levelSelectBackButton", 0);
    EXPECT_FALSE(menu->showLoadingIngame);  // acts only once the delay has passed
    EXPECT_EQ(requests.size(), before);
    Frames(14);  // the menu may be gone by now: only the request is looked at
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests.back(), G::SCENE_MENU_A);
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_A));
    Frames(1);
    EXPECT_EQ(MenuA()->currentMenuMode, A::MENU_MAIN);
}

TEST_F(LevelMenu, ATapOnALevelStartsIt) {
    SeedProgress(2, 1);
    OpenLevelMenu();
    B* menu = MenuB();
    const Vec3 at = menu->levelSelectButtons[1]->Position();
    const Vec3 s = menu->levelSelectMenuCamera->camera->WorldToScreenPoint(at);
    TapAt({s.x, s.y}, 0);
    // Frames run one at a time until the loading flag appears, at most 20. Stopping at once keeps
    // the level menu alive for the checks that follow; a fixed longer wait could run into the game
    // scene and leave the pointer behind.
    for (int i = 0; i < 20 && !menu->showLoadingIngame; ++i) Frames(1);
    ASSERT_EQ(engine.CurrentSceneNumber(), G::SCENE_MENU_B);
    EXPECT_EQ(Globals(engine).levelSelectCurrentLevelNumber, 2);
    EXPECT_EQ(Globals(engine).levelSelectCurrentLocationNumber, 1);
    EXPECT_NEAR(menu->levelSelectHourglass->Position().z, -0.08f, 1e-4);
    ASSERT_TRUE(RunUntilScene(G::SCENE_INGAME));
}

TEST_F(LevelMenu, AMissingLevelSaysSoAndComesBackToTheGrid) {
    SeedProgress(3, 2);
    OpenLevelMenu();
    B* menu = MenuB();
    const Vec3 s = menu->levelSelectMenuCamera->camera->WorldToScreenPoint(menu->levelSelectButtons[2]->Position());
    // Level 3 is unlocked in the progress but its text cannot be loaded, so the tap ends in a
    // notice on the loading panel instead of a scene change.
    TapAt({s.x, s.y});
    EXPECT_EQ(Text("loadingPanel3DText"), "Level 1-3 cannot be loaded");
    EXPECT_TRUE(IsShown(menu->loadingPanelParent));
    // 130 frames are about 2.2 s, enough for the notice to go away without a tap. The scene stays
    // the same throughout, so the menu pointer can still be used, and the cleared loading flag
    // lets the player choose again.
    Frames(130);
    EXPECT_EQ(engine.CurrentSceneNumber(), G::SCENE_MENU_B);
    EXPECT_FALSE(menu->showLoadingIngame);
    EXPECT_FALSE(IsShown(menu->loadingPanelParent));
}

// A resized window: the corner buttons go to the new corners, and the page
// arrow that was hidden stays hidden.
TEST_F(LevelMenu, CornerButtonsFollowAResizedWindow) {
    // Sixteen unlocked races reach onto a second page. Page 1 then has a next arrow to follow
    // through the resizes, while its previous arrow is hidden.
    SeedProgress(1, 0, 0, 16);
    OpenRaces();
    B* menu = MenuB();
    ASSERT_EQ(menu->currentMenuMode, B::MENU_RACE);
    ASSERT_FALSE(IsShown(menu->racePagePrevButton));
    const Camera& cam = *menu->raceMenuCamera->camera;
    for (ScreenSize size : {ScreenSize{800, 600}, ScreenSize{540, 960}, ScreenSize{1600, 720}}) {
        engine.SetScreenSize(size);
        Frames(1);
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        for (const SceneNode* b : {menu->raceBackButton, menu->racePageNextButton}) {
            const Vec3 v = cam.WorldToViewportPoint(b->Position());
            EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << b->name << " at " << v.x << ", " << v.y;
        }
        EXPECT_LT(cam.WorldToViewportPoint(menu->raceBackButton->Position()).x, 0.5f);  // still the left corner
        EXPECT_FALSE(IsShown(menu->racePagePrevButton));
    }
}

TEST_F(LevelMenu, TheRacePagesShowLocksFlagsAndPickTheRaceAndItsLocation) {
    SeedProgress(1, 0, 0, 16);
    // Races count from 0 here: index 0 is race 1 with two flags, index 15 is race 16 with three.
    // Race 16 is the first on page 2, so its flags show whether turning the page moves the right
    // ones in.
    Globals(engine).raceFlags[0] = 2;
    Globals(engine).raceFlags[15] = 3;
    Globals(engine).SaveRaceFlags();
    OpenRaces();
    B* menu = MenuB();
    ASSERT_EQ(menu->currentMenuMode, B::MENU_RACE);
    EXPECT_EQ(Globals(engine).currentRacePageNumber, 1);
    EXPECT_TRUE(IsShown(menu->achievementFlag1List[0]));
    EXPECT_TRUE(IsShown(menu->achievementFlag2List[0]));
    EXPECT_FALSE(IsShown(menu->achievementFlag3List[0]));
    Tap("racePageNextButton");
    EXPECT_EQ(Globals(engine).currentRacePageNumber, 2);
    // The same 15 slots serve both pages. On page 2 slot 0 stands for 15 + 1 = race 16, the last
    // one unlocked, and slot 1 for race 17, so button, number, lock and flags must all be set anew
    // when the page turns.
    EXPECT_TRUE(IsShown(menu->raceButtons[0]));   // race 16
    EXPECT_EQ(LabelOf(menu->raceNumbers[0])->text, "16");
    EXPECT_FALSE(IsShown(menu->raceButtons[1]));  // race 17 locked
    EXPECT_TRUE(IsShown(menu->raceButtonsLocked[1]));
    EXPECT_TRUE(IsShown(menu->achievementFlag3List[0]));  // race 16's three flags moved in
    EXPECT_FALSE(IsShown(menu->racePageNextButton));
    Tap("racePagePrevButton");
    const Vec3 s = menu->raceMenuCamera->camera->WorldToScreenPoint(menu->raceButtons[4]->Position());
    TapAt({s.x, s.y});
    // The choice is stored before the load is tried, so it can be read although the race fails to
    // load. Slot 4 on page 1 is race 5, and the location 2 stored with it belongs to that race,
    // not to the panel 5 that led here.
    EXPECT_TRUE(Globals(engine).raceMode);
    EXPECT_EQ(Globals(engine).levelSelectCurrentLevelNumber, 5);
    EXPECT_EQ(Globals(engine).levelSelectCurrentLocationNumber, 2);
    EXPECT_EQ(Text("loadingPanel3DText"), "Race 5 cannot be loaded");  // no race texts are packaged yet
}

TEST_F(LevelMenu, SixteenRacesAndPageTwoFromEarlierOpenOnPageTwo) {
    SeedProgress(1, 0, 0, 16);
    OpenRaces();
    // The page number lives in GlobalSettings and not in the menu script, so it survives the way
    // back through the main menu, where both scripts are replaced. The location screen is then set
    // directly, which saves the tap on the play button.
    MenuB()->SetRacePage(2);
    BackKey();
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_A));
    Frames(1);
    MenuA()->SetMenuMode(A::MENU_LOCATION);
    MenuA()->JumpToLocation(5);
    Tap("GEN_LOCATION_PANEL_5");
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_B));
    Frames(1);
    EXPECT_EQ(Globals(engine).currentRacePageNumber, 2);
}

TEST_F(LevelMenu, TheBackKeyReturnsToTheMainMenuAndNothingMoreWhileLoading) {
    OpenRaces();
    B* menu = MenuB();
    const size_t before = requests.size();
    // Input and step are driven by hand so that exactly one frame passes: the first press must set
    // the loading flag and make its request within it.
    engine.input.BeginFrame();
    engine.input.KeyDown(Key::Escape);
    engine.Step(kDt);
    EXPECT_TRUE(menu->showLoadingIngame);
    EXPECT_EQ(requests.size(), before + 1);
    engine.input.BeginFrame();
    // The release comes before the second press, so the engine sees a new press and not a key held
    // down. The menu is already loading and must ignore it, which leaves the request count at one
    // more than before.
    engine.input.KeyUp(Key::Escape);
    engine.input.KeyDown(Key::Escape);  // pressed again while the menu loads
    engine.Step(kDt);
    EXPECT_EQ(requests.size(), before + 1);
    EXPECT_EQ(engine.CurrentSceneNumber(), G::SCENE_MENU_A);
}

class Credits : public MenuFixture {};

TEST_F(Credits, WithoutATapTheyReturnAfterThePauseAndTheScroll) {
    Boot();
    engine.LoadScene(G::SCENE_ENDGAME);
    Frames(1);
    auto* credits = Controller<EndGameScript>("EndGameScript");
    ASSERT_NE(credits, nullptr);
    EXPECT_NE(Text("textBody").find("SQLite"), std::string::npos);
    EXPECT_EQ(Text("textBodyShadow"), Text("textBody"));
    EXPECT_EQ(Text("textBody").find("Thank you"), std::string::npos);
    const float startY = credits->scrollingTextParent->Position().y;
    // After 47 s the credits are still running, and 2 s later they are gone, so pause and scroll
    // together last between 47 and 49 s. A longer text or another scroll speed can move the end
    // out of this window.
    Frames(60 * 47);
    EXPECT_EQ(engine.CurrentSceneNumber(), G::SCENE_ENDGAME);
    EXPECT_GT(credits->scrollingTextParent->Position().y, startY + 30);
    Frames(60 * 2);
    EXPECT_EQ(engine.CurrentSceneNumber(), G::SCENE_MENU_A);
}

// Once either tour has brought the credits (in this game or an earlier
// one), they open with thanks, from the tour's end and the info button alike.
TEST_F(Credits, ThankThePlayerOnlyAfterATourEnded) {
    {
        Engine levels({1280, 720});
        // A save folder of its own keeps this engine's finished level tour away from the fixture's
        // save. The thanks expected at the end can then come only from the race tour in the next
        // block.
        levels.saveDir = dir / "levels_save";
        EXPECT_FALSE(Globals(levels).TourRidden());
        ASSERT_TRUE(Globals(levels).DisplayCreditsOnFinish());
        EXPECT_TRUE(Globals(levels).TourRidden());
    }
    {
        Engine earlier({1280, 720});
        // This engine writes into the fixture's save folder and is gone before the fixture boots.
        // The finished race tour can reach the credits only through the saved file, as it would
        // from an earlier run of the game.
        earlier.saveDir = engine.saveDir;
        ASSERT_TRUE(Globals(earlier).DisplayRaceCreditsOnFinish());
    }
    Boot();
    engine.LoadScene(G::SCENE_ENDGAME);
    Frames(1);
    EXPECT_EQ(Text("textBody").rfind("You rode the whole tour. Thank you for playing!\n\nMADE BY", 0), 0u);
    EXPECT_EQ(Text("textBodyShadow"), Text("textBody"));
}

}  // namespace
}  // namespace tl::test
