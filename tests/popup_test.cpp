// The popup menus: what each of the five shows, the flags popping up one by
// one, a touched button acting a quarter second later, the sound toggle,
// continue, the back key and where every button leads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game_fixture.h"
#include "headless_run_support.h"
#include "art/quad_mesh.h"
#include "platform/draw_list.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"
#include "settings/pref_keys.h"
#include "ui/decorative_animators.h"

namespace tl::test {
namespace {

using SC = SkaterControl;
using G = GlobalSettings;

// Every popup here is opened by calling ShowEndgameMenu on a rolling rider, so no test has to play
// a ride to its finish. The tests set flags, lives and scores on the rider or in Globals() by
// hand, then read back which nodes are visible and which scene was asked for.
class PopupTest : public InGameFixture {
protected:
    // Safe to call repeatedly in one test: StartWith runs first each time, so what a case needs
    // from `rider` has to be read after this returns.
    void Open(int mode, InGameOptions s = {}) {
        StartWith(s);
        RunUntilRolling();
        rider->ShowEndgameMenu(mode);
    }
    // Opens a popup and waits out the time a results popup ignores presses.
    void OpenPastGuard(int mode, InGameOptions s = {}) {
        // For the four results popups, which take no input at first. The pause popup needs no such
        // wait, and its tests tap straight after Open.
        Open(mode, s);
        // The cast drops any fraction of a frame and the + 1 makes up for it, so the wait does not
        // fall short of the guard.
        Frames(static_cast<int>(SC::resultsInputGuard / kDt) + 1);
    }
    // Frames until the node shows, counting frame time; none within limit.
    std::optional<float> SecondsUntilVisible(const SceneNode* node, float limit) {
        // Time runs from this call, not from the popup's opening, and at least one frame passes
        // before the first look. A node that is already visible therefore gives one kDt, not zero.
        float t = 0;
        while (t < limit) {
            Frames(1);
            t += kDt;
            if (Visible(node)) return t;
        }
        return std::nullopt;
    }
    std::vector<SceneNode*> VisibleButtons() {
        std::vector<SceneNode*> out;
        // The result keeps the order of PopupButtons(). Comparing it with a list therefore checks
        // order too, and its first entry is the first visible button.
        for (SceneNode* b : rider->PopupButtons())
            if (Visible(b)) out.push_back(b);
        return out;
    }
};

TEST_F(PopupTest, PauseShowsResumeSoundMainMenuAndReplay) {
    Open(SC::MENU_PAUSE);
    EXPECT_TRUE(rider->showEndgameMenu);
    // currentMenuMode does not name the popup that was asked for: pause reads as MENU_ENDGAME_LOSE
    // and level complete as MENU_ENDGAME_WIN. The popup itself is in popupShown, which the back
    // key test checks.
    EXPECT_EQ(rider->currentMenuMode, SC::MENU_ENDGAME_LOSE);
    EXPECT_EQ(rider->popupTitleMesh->text, "GAME PAUSED");
    EXPECT_EQ(rider->popupTitleShadowMesh->text, "GAME PAUSED");
    // Both positions are read with no frame in between, so the offset is exact even though the
    // camera had been following a moving rider.
    const Vec3 cam = rider->mainCamera->Position(), menu = rider->endgameMenuParent->Position();
    ExpectNear(menu, {cam.x + 12, cam.y - 15.4f, cam.z});
    // An exact match in PopupButtons() order, so a button too many fails as surely as one missing.
    EXPECT_EQ(VisibleButtons(),
              (std::vector<SceneNode*>{rider->popupButtonResume, rider->popupButtonReplay, rider->popupButtonMainMenu,
                                       rider->popupButtonSoundOn, rider->popupButtonHowToPlay}));
    ExpectNear(rider->popupButtonMainMenu->localPosition, rider->popupButton1Pos);
    ExpectNear(rider->popupButtonSoundOn->localPosition, rider->popupButton2Pos);
    ExpectNear(rider->popupButtonReplay->localPosition, rider->popupButton3Pos);
    EXPECT_TRUE(Visible(rider->popupLevelCompleteBackPanelRHS));
    EXPECT_FALSE(Visible(rider->popupLevelCompleteBackPanelLHS));
    EXPECT_FALSE(Visible(rider->popupTextScore));
    EXPECT_FALSE(Visible(rider->popupRaceBackPanelRHS));
    // The three slots and the scene place are apart on screen.
    EXPECT_LT(rider->popupButton1Pos.x, rider->popupButton2Pos.x);
    EXPECT_LT(rider->popupButton2Pos.x, rider->popupButton3Pos.x);
    // Resume closes it and the run goes on.
    TapOn(rider->popupButtonResume);
    // Sixteen frames outlast the quarter second between a touch and its action. Checking sooner
    // would still find the popup open.
    Frames(16);
    EXPECT_FALSE(rider->showEndgameMenu);
    EXPECT_EQ(rider->currentMenuMode, SC::MENU_NONE);
    // A closed popup's parent is parked far off to the left, so its x tells whether it is put
    // away.
    EXPECT_LT(rider->endgameMenuParent->Position().x, -99998);
    EXPECT_FALSE(sceneRequested);
}

TEST_F(PopupTest, EachPopupHasItsTitleAndButtons) {
    // The table is built before any rider has been started, so it holds pointers to members. They
    // are resolved through `rider` only after Open has run for the case.
    struct Case {
        int mode;
        bool race;
        const char* title;
        std::vector<SceneNode* SC::*> buttons;
        SceneNode* SC::*rightPanel;
    } cases[] = {
        {SC::MENU_LEVEL_COMPLETE, false, "LEVEL 1-1 COMPLETE!",
         {&SC::popupButtonReplay, &SC::popupButtonNext, &SC::popupButtonMainMenu},
         &SC::popupLevelCompleteBackPanelRHS},
        {SC::MENU_GAME_OVER, false, "GAME OVER",
         {&SC::popupButtonReplay, &SC::popupButtonMainMenu, &SC::popupButtonContinue, &SC::popupButtonSoundOn},
         &SC::popupLevelCompleteBackPanelRHS},
        {SC::MENU_GAME_OVER, true, "GAME OVER",
         {&SC::popupButtonReplay, &SC::popupButtonMainMenu, &SC::popupButtonContinue, &SC::popupButtonSoundOn},
         &SC::popupRaceBackPanelRHS},
        {SC::MENU_RACE_WON, true, "RACE 4 WON!",
         {&SC::popupButtonReplay, &SC::popupButtonNext, &SC::popupButtonMainMenu}, &SC::popupRaceBackPanelRHS},
        {SC::MENU_RACE_LOST, true, "RACE 4 LOST",
         {&SC::popupButtonReplay, &SC::popupButtonMainMenu, &SC::popupButtonTryAgain, &SC::popupButtonSoundOn},
         &SC::popupRaceBackPanelRHS},
    };
    for (const Case& c : cases) {
        // The level number feeds the expected titles: 4 gives "RACE 4 WON!", and level 1 with the
        // default location gives "LEVEL 1-1 COMPLETE!".
        Open(c.mode, {.level = c.race ? 4 : 1, .race = c.race});
        EXPECT_EQ(rider->popupTitleMesh->text, c.title);
        std::vector<SceneNode*> want;
        for (auto field : c.buttons) want.push_back(rider->*field);
        std::vector<SceneNode*> got = VisibleButtons();
        // The table lists buttons in a different order from PopupButtons(), so both sides are
        // sorted by address and only membership is compared.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << c.title;
        EXPECT_TRUE(Visible(rider->*c.rightPanel)) << c.title;
        // Game over is the one popup of these without score texts. The score and the high score's
        // shadow stand for the group.
        const bool scores = c.mode != SC::MENU_GAME_OVER;
        EXPECT_EQ(Visible(rider->popupTextScore), scores) << c.title;
        EXPECT_EQ(Visible(rider->popupTextHighScoreShadow), scores) << c.title;
        if (c.mode == SC::MENU_LEVEL_COMPLETE || c.mode == SC::MENU_RACE_WON) {
            // Slots belong to the popup, not to the button: replay sits in slot 2 here to leave
            // slot 3 to next, while the pause popup has it in slot 3.
            ExpectNear(rider->popupButtonReplay->localPosition, rider->popupButton2Pos);
            ExpectNear(rider->popupButtonNext->localPosition, rider->popupButton3Pos);
        }
    }
}

TEST_F(PopupTest, NewLevelFlagsPopUpOneBySecond) {
    StartWith({});
    RunUntilRolling();
    rider->achievedLives = rider->achievedTokens = rider->achievedScore = true;
    rider->ShowEndgameMenu(SC::MENU_LEVEL_COMPLETE);
    EXPECT_EQ(rider->currentMenuMode, SC::MENU_ENDGAME_WIN);
    // Nothing may show in the opening frame, or the waits measured below would not be the reveal
    // times.
    for (SceneNode* f : {rider->popupLevelCompleteNoSlamsAchievement, rider->popupLevelCompleteAllTokensAchievement,
                         rider->popupLevelCompleteHighScoreAchievement})
        EXPECT_FALSE(Visible(f));
    // At 0.8 s, then a second apart (1.8 s, 2.8 s), each to within a frame.
    auto noSlams = SecondsUntilVisible(rider->popupLevelCompleteNoSlamsAchievement, 5);
    ASSERT_TRUE(noSlams);
    // Frames are counted whole, so a reveal can be seen up to a frame late. One and a half frames
    // of tolerance covers that and the rounding of the sum.
    EXPECT_NEAR(*noSlams, 0.8f, kDt * 1.5f);
    EXPECT_FALSE(Visible(rider->popupLevelCompleteAllTokensAchievement));
    auto tokens = SecondsUntilVisible(rider->popupLevelCompleteAllTokensAchievement, 5);
    ASSERT_TRUE(tokens);
    // The count restarts when the flag before it appeared, so this is 1.8 - 0.8 = 1.0 s and not
    // 1.8 s.
    EXPECT_NEAR(*tokens, 1.0f, kDt * 1.5f);
    EXPECT_FALSE(Visible(rider->popupLevelCompleteHighScoreAchievement));
    auto score = SecondsUntilVisible(rider->popupLevelCompleteHighScoreAchievement, 5);
    ASSERT_TRUE(score);
    EXPECT_NEAR(*score, 1.0f, kDt * 1.5f);
}

// A flag held from before takes no turn in the queue. With tokens already held, the new score flag
// comes at the first reveal time, 0.8 s, and not a second later at 1.8 s.
TEST_F(PopupTest, FlagsAlreadyHeldShowAtOnceAndOnlyNewOnesWait) {
    StartWith({});
    RunUntilRolling();
    rider->alreadyHadTokens = true;
    rider->achievedTokens = true;  // held before: no reveal for it
    rider->achievedScore = true;
    rider->achievedLives = false;
    rider->ShowEndgameMenu(SC::MENU_LEVEL_COMPLETE);
    Frames(1);
    EXPECT_TRUE(Visible(rider->popupLevelCompleteAllTokensAchievement));
    auto score = SecondsUntilVisible(rider->popupLevelCompleteHighScoreAchievement, 5);
    ASSERT_TRUE(score);
    // The frame stepped before the wait is not in this figure, which makes it one frame short. The
    // tolerance of one and a half frames allows for that.
    EXPECT_NEAR(*score, 0.8f, kDt * 1.5f);
    // Long enough for another reveal a second after the last, so a flag that was not earned would
    // have shown itself by now.
    Frames(120);
    EXPECT_FALSE(Visible(rider->popupLevelCompleteNoSlamsAchievement));
}

TEST_F(PopupTest, RaceFlagsBeyondTheEarlierOnesPopUp) {
    StartWith({.level = 4, .race = true});
    RunUntilRolling();
    // One flag held and three now: flag 1 belongs to the earlier count and shows at once, while 2
    // and 3 are new and wait their turn.
    rider->prevFlagCount = 1;
    rider->flagCount = 3;
    rider->ShowEndgameMenu(SC::MENU_RACE_WON);
    Frames(1);
    EXPECT_TRUE(Visible(rider->popupRaceFlag1));  // held before: at once
    EXPECT_FALSE(Visible(rider->popupRaceFlag2));
    auto second = SecondsUntilVisible(rider->popupRaceFlag2, 5);
    ASSERT_TRUE(second);
    // The added kDt is the single frame stepped before the wait began, so the sum is measured from
    // the popup's opening.
    EXPECT_NEAR(*second + kDt, 0.8f, kDt * 1.5f);
    auto third = SecondsUntilVisible(rider->popupRaceFlag3, 5);
    ASSERT_TRUE(third);
    EXPECT_NEAR(*third, 1.0f, kDt * 1.5f);
}

TEST_F(PopupTest, ARaceLostShowsTheEarlierFlags) {
    StartWith({.level = 4, .race = true});
    RunUntilRolling();
    rider->prevFlagCount = 2;
    // The lost ride itself has no flags. The two that show can only come from prevFlagCount, so
    // losing does not hide what was won earlier.
    rider->flagCount = 0;
    rider->ShowEndgameMenu(SC::MENU_RACE_LOST);
    Frames(120);
    EXPECT_TRUE(Visible(rider->popupRaceBackPanelRHS));
    EXPECT_TRUE(Visible(rider->popupRaceFlag1));
    EXPECT_TRUE(Visible(rider->popupRaceFlag2));
    EXPECT_FALSE(Visible(rider->popupRaceFlag3));
}

TEST_F(PopupTest, APressTintsTheButtonAndActsAQuarterSecondLater) {
    OpenPastGuard(SC::MENU_LEVEL_COMPLETE);
    TapOn(rider->popupButtonReplay);
    // A touch only records the press and tints the button. The scene request follows later, which
    // is why both are checked before any more frames run.
    EXPECT_EQ(rider->menuItemPressed, SC::INGAME_MENU_ITEM_REPLAY);
    EXPECT_EQ(rider->popupButtonReplay->renderer->sharedMaterial->color, rider->buttonPressedColor);
    EXPECT_EQ(rider->popupButtonNext->renderer->sharedMaterial->color, rider->resetButtonColor);
    EXPECT_FALSE(sceneRequested);
    auto frames = FramesUntilSceneRequest(60);
    ASSERT_TRUE(frames);
    // 0.25 s after the touch: the touch frame and the lift frame came first.
    EXPECT_NEAR((*frames + 1) * kDt, 0.25f, kDt * 1.5f);
    EXPECT_EQ(*sceneRequested, G::SCENE_INGAME);
    EXPECT_EQ(Globals().levelSelectCurrentLevelNumber, 1);
    EXPECT_TRUE(Visible(rider->loadingIcon));
}

// The delay runs from the first touch, and whichever button was pressed last decides what happens
// when it ends. A second press neither cancels the first one's clock nor restarts it.
TEST_F(PopupTest, ASecondButtonReplacesThePendingPressButNotItsTime) {
    OpenPastGuard(SC::MENU_LEVEL_COMPLETE);
    TapOn(rider->popupButtonReplay);
    Frames(4);
    TapOn(rider->popupButtonMainMenu);
    EXPECT_EQ(rider->menuItemPressed, SC::INGAME_MENU_ITEM_MAIN_MENU);
    auto frames = FramesUntilSceneRequest(60);
    ASSERT_TRUE(frames);
    // Seven frames have gone since the first touch before the count starts: its lift, the four
    // waited, and the two of the second tap. At 60 frames a second the action is due on the 15th,
    // so about 8 remain. A restarted clock would end some 6 frames later, near 0.35 s, and fail.
    EXPECT_NEAR((*frames + 2 + 4 + 1) * kDt, 0.25f, kDt * 1.5f);
    EXPECT_EQ(*sceneRequested, G::SCENE_MENU_B);
    EXPECT_EQ(Globals().menuCurrentPanelNumber, 1);
}

// The hop or select that ends a ride must not press the results popup's
// first button as well: for half a second it takes neither keys nor touches.
TEST_F(PopupTest, AResultsPopupIgnoresPressesForHalfASecond) {
    for (int mode : {SC::MENU_LEVEL_COMPLETE, SC::MENU_RACE_WON, SC::MENU_RACE_LOST, SC::MENU_GAME_OVER}) {
        const bool race = mode == SC::MENU_RACE_WON || mode == SC::MENU_RACE_LOST;
        // A request left from the previous mode would otherwise be taken for one made by this
        // popup.
        sceneRequested.reset();
        Open(mode, {.level = 3, .race = race});
        SceneNode* first = VisibleButtons().at(0);
        float t = 0;
        // Each key goes down and up before the same step, so the whole press falls within one
        // frame. That step and the eight after it make the nine frames added to t.
        for (Key k : {Key::Space, Key::Enter}) {
            engine->input.BeginFrame();
            engine->input.KeyDown(k);
            engine->input.KeyUp(k);
            engine->Step(kDt);
            Frames(8);
            t += 9 * kDt;
        }
        TapOn(first);
        t += 2 * kDt;
        // Proves that all three presses, 20 frames in all, fell inside the guard. If the guard
        // were made shorter, the test stops here instead of blaming the popup for accepting a late
        // press.
        ASSERT_LT(t, SC::resultsInputGuard) << mode;
        EXPECT_EQ(rider->menuItemPressed, SC::MENU_ITEM_NONE) << mode;
        // Runs on past the end of the guard, so a press that had merely been held back, not
        // dropped, would act now and close the popup or ask for a scene.
        Frames(40);
        EXPECT_TRUE(rider->showEndgameMenu) << mode;
        EXPECT_FALSE(sceneRequested) << mode;
        // Past the guard the same select presses the focused button.
        engine->input.BeginFrame();
        engine->input.KeyDown(Key::Enter);
        engine->input.KeyUp(Key::Enter);
        engine->Step(kDt);
        EXPECT_NE(rider->menuItemPressed, SC::MENU_ITEM_NONE) << mode;
    }
}

// Turning sound off takes effect after the usual delay, but turning it on takes effect at the
// touch. The saved value is checked after the delay in both directions.
TEST_F(PopupTest, TheSoundButtonTogglesInSlotTwoAndIsSavedAtOnce) {
    Open(SC::MENU_PAUSE);
    ASSERT_TRUE(Globals().soundEnabled);
    TapOn(rider->popupButtonSoundOn);
    Frames(16);
    EXPECT_FALSE(Globals().soundEnabled);
    EXPECT_EQ(Session().prefs.GetInt("SOUND_ENABLED"), 0);
    EXPECT_FALSE(Visible(rider->popupButtonSoundOn));
    EXPECT_TRUE(Visible(rider->popupButtonSoundOff));
    ExpectNear(rider->popupButtonSoundOff->localPosition, rider->popupButton2Pos);
    // The button is hidden by now, but its pressed tint must be gone all the same, or it would
    // come back tinted when sound is turned on again.
    EXPECT_EQ(rider->popupButtonSoundOn->renderer->sharedMaterial->color, rider->resetButtonColor);
    EXPECT_TRUE(rider->showEndgameMenu);  // still open
    TapOn(rider->popupButtonSoundOff);
    EXPECT_TRUE(Globals().soundEnabled);  // at the touch, so its click is heard
    Frames(16);
    EXPECT_EQ(Session().prefs.GetInt("SOUND_ENABLED"), 1);
    EXPECT_TRUE(Visible(rider->popupButtonSoundOn));
    EXPECT_FALSE(Visible(rider->popupButtonSoundOff));
    ExpectNear(rider->popupButtonSoundOn->localPosition, rider->popupButton2Pos);
    // A popup opened with sound off offers the other button.
    TapOn(rider->popupButtonSoundOn);
    Frames(16);
    // Shown again without being closed first. The choice between the two sound buttons has to be
    // made afresh on every opening, from the current setting.
    rider->ShowEndgameMenu(SC::MENU_PAUSE);
    EXPECT_TRUE(Visible(rider->popupButtonSoundOff));
    EXPECT_FALSE(Visible(rider->popupButtonSoundOn));
    EXPECT_FALSE(sceneRequested);
}

TEST_F(PopupTest, ContinueRestartsLivesAndScoreWhereTheRiderStands) {
    OpenPastGuard(SC::MENU_GAME_OVER);
    // These are set after the popup has opened, so the values found below can only come from
    // pressing continue.
    Globals().levelSelectNumberOfLives = 0;
    Globals().levelSelectCurrentScore = 1234;
    Globals().levelSelectTokensCollectedLevel = 3;
    const Vec3 at = rider->theSkater->Position();
    TapOn(rider->popupButtonContinue);
    Frames(16);
    EXPECT_FALSE(rider->showEndgameMenu);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 5);
    EXPECT_EQ(Globals().levelSelectCurrentScore, 0);
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 0);
    EXPECT_EQ(rider->livesTextMesh->text, "5");
    // The lives are saved as well as set, so the stored count agrees with the label and the
    // running value.
    EXPECT_EQ(Session().prefs.GetInt(pref_keys::kLives), 5);
    EXPECT_FLOAT_EQ(rider->inGameGuiParent->Position().x, rider->mainCamera->Position().x);
    // The run resumes within the 16 frames waited, so the rider may already have rolled a little;
    // hence the tolerance of 2 units.
    EXPECT_NEAR(rider->theSkater->Position().x, at.x, 2);  // goes on from where it stood
    EXPECT_FALSE(sceneRequested);
}

TEST_F(PopupTest, ContinueInARaceRidesTheRaceAgain) {
    OpenPastGuard(SC::MENU_GAME_OVER, {.level = 17, .race = true});
    TapOn(rider->popupButtonContinue);
    // Unlike in a level, continue does not resume the ride where it stopped: it asks for the
    // in-game scene with the same race number.
    ASSERT_TRUE(FramesUntilSceneRequest(30));
    EXPECT_EQ(*sceneRequested, G::SCENE_INGAME);
    EXPECT_EQ(Globals().levelSelectCurrentLevelNumber, 17);
}

// Behind the popup the run stands still, a spinning token in view too:
// frame after frame the same picture, so the window need not draw it again.
TEST_F(PopupTest, APausedRunShowsTheSamePictureEveryFrame) {
    StartWith({});
    RunUntilRolling();
    SceneNode* token = engine->CurrentScene().CreateNode("SpinningToken");
    token->AddRenderer(AtlasQuadMesh(3, 3, {2, 2, 68, 68}, 512, 512), std::make_shared<Material>());
    token->AddSpin(TokenRotationScript());
    // Placed on the rider so that it is in view of the camera and its vertices are part of the
    // picture being compared.
    token->SetPosition(RiderPos());
    DrawList list;
    // Steps and builds a draw list each time, as a real frame does, and returns the spin time last
    // shown.
    auto drawnFrames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            BuildDrawList(*engine, list);
        }
        return token->spin->shownSeconds;
    };
    const double riding = drawnFrames(3);
    // Shows first that the token does turn during a ride. Without this, a token that never turned
    // would pass the comparison below.
    ASSERT_GT(drawnFrames(2), riding);  // it turns while the run goes on
    rider->ShowEndgameMenu(SC::MENU_PAUSE);
    // One frame with the popup open goes by before the first picture is taken, so the change from
    // riding to paused is not counted as movement.
    drawnFrames(1);
    DrawList before, after;
    BuildDrawList(*engine, before);
    drawnFrames(30);
    BuildDrawList(*engine, after);
    // Must hold before the loop, which uses one index for both lists and would read past the end
    // of a shorter one.
    ASSERT_EQ(before.vertices.size(), after.vertices.size());
    size_t moved = 0;
    for (size_t i = 0; i < before.vertices.size(); ++i)
        if (!(before.vertices[i].position == after.vertices[i].position)) ++moved;
    EXPECT_EQ(moved, 0u);
    rider->HideEndgameMenu();
    // Taken after closing but before any frame, as the base for showing that the spin picks up
    // again.
    const double resumed = token->spin->shownSeconds;
    EXPECT_GT(drawnFrames(3), resumed);
}

TEST_F(PopupTest, TheBackKeyPausesAndThenLeavesForTheLevelMenu) {
    StartWith({});
    RunUntilRolling();
    engine->input.BeginFrame();
    engine->input.KeyDown(Key::Escape);
    engine->Step(kDt);
    engine->input.KeyUp(Key::Escape);
    EXPECT_TRUE(rider->showEndgameMenu);
    EXPECT_EQ(rider->popupShown, SC::MENU_PAUSE);
    EXPECT_FALSE(sceneRequested);
    rider->showCredits = true;  // the back key never shows the credits
    engine->input.BeginFrame();
    engine->input.KeyDown(Key::Escape);
    engine->Step(kDt);
    // One step after the second press is enough: the back key has no quarter-second delay, unlike
    // a touched button.
    ASSERT_TRUE(sceneRequested);
    EXPECT_EQ(*sceneRequested, G::SCENE_MENU_B);
    EXPECT_TRUE(Globals().DisplayCreditsOnFinish());  // not used up
}

// With showCredits set, both next and main menu lead to the credits, even when nextBackToMenu is
// set too. Next after race 30 goes to the menu although nextBackToMenu is false, while race 7 goes
// on to another race.
TEST_F(PopupTest, NextAndMainMenuLeadWhereTheFinishDecided) {
    struct Case {
        const char* what;
        bool race;
        int level;
        SceneNode* SC::*button;
        bool showCredits, nextBackToMenu;
        int wantScene;
    } cases[] = {
        {"next level", false, 3, &SC::popupButtonNext, false, false, G::SCENE_INGAME},
        {"next to the menu", false, 15, &SC::popupButtonNext, false, true, G::SCENE_MENU_B},
        {"next to the credits", false, 15, &SC::popupButtonNext, true, true, G::SCENE_ENDGAME},
        {"main menu to the credits", false, 15, &SC::popupButtonMainMenu, true, true, G::SCENE_ENDGAME},
        {"next after race 30", true, 30, &SC::popupButtonNext, false, false, G::SCENE_MENU_B},
        {"next race", true, 7, &SC::popupButtonNext, false, false, G::SCENE_INGAME},
        {"main menu from race 20", true, 20, &SC::popupButtonMainMenu, false, false, G::SCENE_MENU_B},
    };
    for (const Case& c : cases) {
        sceneRequested.reset();
        OpenPastGuard(c.race ? SC::MENU_RACE_WON : SC::MENU_LEVEL_COMPLETE, {.level = c.level, .race = c.race});
        // No finish is played, so the decisions it would leave on the rider are filled in by hand.
        // This comes after OpenPastGuard, which starts the run anew.
        rider->showCredits = c.showCredits;
        rider->nextBackToMenu = c.nextBackToMenu;
        rider->backToMenuPanel = c.race ? 5 : 2;
        TapOn(rider->*c.button);
        ASSERT_TRUE(FramesUntilSceneRequest(30)) << c.what;
        EXPECT_EQ(*sceneRequested, c.wantScene) << c.what;
        if (c.nextBackToMenu && c.wantScene == G::SCENE_MENU_B) {
            EXPECT_EQ(Globals().menuCurrentPanelNumber, 2) << c.what;
        }
        if (c.race && c.button == &SC::popupButtonMainMenu) {
            EXPECT_EQ(Globals().currentRacePageNumber, 2) << c.what;
            EXPECT_EQ(Globals().menuCurrentPanelNumber, 5) << c.what;
        }
    }
}

TEST_F(PopupTest, TheCreditsComeOnceOnly) {
    OpenPastGuard(SC::MENU_LEVEL_COMPLETE, {.location = 4, .level = 15});
    rider->showCredits = true;
    rider->nextBackToMenu = true;
    TapOn(rider->popupButtonNext);
    ASSERT_TRUE(FramesUntilSceneRequest(30));
    EXPECT_EQ(*sceneRequested, G::SCENE_ENDGAME);
    // A later completion of the same level: the menu.
    sceneRequested.reset();
    // The same rider is used again after the scene request, with its first press still recorded.
    // It is cleared so that the second tap starts from no pending press.
    rider->menuItemPressed = SC::MENU_ITEM_NONE;
    TapOn(rider->popupButtonMainMenu);
    ASSERT_TRUE(FramesUntilSceneRequest(30));
    EXPECT_EQ(*sceneRequested, G::SCENE_MENU_B);
    // The panel matches the location the level was started with; this test sets no backToMenuPanel
    // of its own.
    EXPECT_EQ(Globals().menuCurrentPanelNumber, 4);
}

// Through the binary: a scripted back key pauses, and a tap on the main
// menu button (slot 1, 17 units left of and 13.5 below the centre of a
// 1280 x 720 screen at 18 pixels a unit) asks for the level menu.
TEST(PopupRun, AScriptedButtonPressAsksForItsScene) {
    const std::filesystem::path dir = FreshTempDir("popup_run");
    {
        std::ofstream script(dir / "pause.txt");
        // Tap coordinates are pixels counted from the bottom left: x is 640 - 17 * 18 = 334 and y
        // is 360 - 13.5 * 18 = 117. The tap comes ten frames after the back key, when the popup is
        // already up, and its action is due 15 frames later, near frame 125.
        script << "screen 1280 720\n100 key escape\n110 tap 334 117\n";
    }
    HeadlessRun run = RunFixtureLevel(dir, "flat", "--script " + (dir / "pause.txt").string());
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& outcome = run.outcome;
    ASSERT_TRUE(outcome.is_object());
    EXPECT_EQ(outcome["popup"], SC::MENU_PAUSE);
    EXPECT_EQ(outcome["sceneRequested"], G::SCENE_MENU_B);
    // The press acts a quarter second after the tap.
    EXPECT_NEAR(outcome["frames"].get<int>(), 110 + 15, 2);
}

// Drawn for real: the popup sits in front of the camera, over the level.
TEST_F(PopupTest, TheLevelCompletePopupIsDrawnOverTheLevel) {
    // A real picture needs real images, so the data folder and an image decoder are set up while
    // the engine is being prepared.
    Open(SC::MENU_LEVEL_COMPLETE, {.prepare = [](Engine& e) {
             e.resources.SetRoots({TRICKLINE_DATA_DIR});
             sdl::InstallImageDecoder(e.resources);
         }});
    rider->achievedScore = true;
    rider->popupTextScoreMesh->text = "12345";
    const std::filesystem::path file = FreshTempDir("popup_shot") / "level_complete.png";
    std::string error;
    ASSERT_TRUE(sdl::RenderScreenshot(*engine, 60, kDt, file.string(), error)) << error;
    Pixels shot = LoadPng(file.string());
    ASSERT_EQ(shot.width, 1280);
    // A button's corner is its white material; the backdrop darkens the rest.
    for (SceneNode* b : {rider->popupButtonMainMenu, rider->popupButtonReplay, rider->popupButtonNext}) {
        Vec3 corner = MainCamera().WorldToScreenPoint(b->Position() + Vec3{6.5f, 2, 0});
        // Screen points count y from the bottom and image rows from the top, so y is turned over:
        // a point at y 117 is read from row 720 - 1 - 117 = 602.
        Rgba c = shot.At(static_cast<int>(corner.x), 720 - 1 - static_cast<int>(corner.y));
        EXPECT_GT(c.r + c.g + c.b, 3 * 235) << b->name << " " << Describe(c);
    }
    // A spot level with the middle of the camera and 10.5 units below it, where this popup has no
    // button. It must be dark, which shows that the backdrop covers the level there.
    Vec3 gap = MainCamera().WorldToScreenPoint(rider->mainCamera->Position() + Vec3{0, -10.5f, 0});
    Rgba dark = shot.At(static_cast<int>(gap.x), 720 - 1 - static_cast<int>(gap.y));
    EXPECT_LT(dark.r + dark.g + dark.b, 3 * 90) << Describe(dark);
    // Paused, the resume button is drawn in that gap's row above.
    rider->ShowEndgameMenu(SC::MENU_PAUSE);
    const std::filesystem::path paused = file.parent_path() / "paused.png";
    ASSERT_TRUE(sdl::RenderScreenshot(*engine, 1, kDt, paused.string(), error)) << error;
    shot = LoadPng(paused.string());
    Vec3 resume = MainCamera().WorldToScreenPoint(rider->popupButtonResume->Position() + Vec3{6.5f, 2, 0});
    Rgba c = shot.At(static_cast<int>(resume.x), 720 - 1 - static_cast<int>(resume.y));
    EXPECT_GT(c.r + c.g + c.b, 3 * 235) << Describe(c);
}

}  // namespace
}  // namespace tl::test
