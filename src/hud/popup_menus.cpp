// The one popup of the in-game scene, in five uses: pause, game over,
// level complete, race won and race lost. While it is open the run stands
// still and only the popup updates: flags pop up one by one, and a touched
// button turns grey for a moment before it acts (popup_actions.cpp).
#include <string>

#include "platform/engine.h"
#include "rider/skater_control.h"
#include "ui/decorative_animators.h"
#include "settings/game_session.h"

namespace tl {

namespace {

constexpr float kParkedX = -99999;  // the HUD and the closed popup wait here

// The popup's flag icons and their empty places draw the GUI atlas.
void GiveAtlasTexture(SceneNode* node, const std::shared_ptr<Texture>& texture) {
    // The texture goes on the shared material, so one hit serves every node that draws with it,
    // and a material that already has a texture keeps it.
    if (node->renderer && node->renderer->sharedMaterial &&
        node->renderer->sharedMaterial->name == kGuiAtlasMaterialName && !node->renderer->sharedMaterial->mainTexture)
        node->renderer->sharedMaterial->mainTexture = texture;
    for (const auto& child : node->Children()) GiveAtlasTexture(child.get(), texture);
}

}  // namespace

// The run stands still behind the popup, its spinning pickups too: a
// picture that does not change is not drawn again, which is what lets a
// paused window idle.
void SkaterControl::HoldSpinnersStill(bool still) {
    for (SceneNode* n : node->GetScene()->Listed(Scene::kDrawn))
        if (n->spin) n->spin->enabled = !still;
}

// Needs endgameMenuParent set, as the popup's parts are searched for by name beneath it.
// loadingIcon and the atlas node are looked up through the engine instead.
void SkaterControl::FindPopupNodes() {
    SceneNode* menu = endgameMenuParent;
    auto find = [menu](const char* name) { return menu->FindInDescendants(name); };
    popupTitle = find("popupTitle");
    popupTitleShadow = find("popupTitleShadow");
    popupTextScore = find("popupTextScore");
    popupTextHighScore = find("popupTextHighScore");
    popupTextScoreShadow = find("popupTextScoreShadow");
    popupTextHighScoreShadow = find("popupTextHighScoreShadow");
    popupTitleMesh = LabelOf(popupTitle);
    popupTitleShadowMesh = LabelOf(popupTitleShadow);
    popupTextScoreMesh = LabelOf(popupTextScore);
    popupTextHighScoreMesh = LabelOf(popupTextHighScore);
    popupTextScoreShadowMesh = LabelOf(popupTextScoreShadow);
    popupTextHighScoreShadowMesh = LabelOf(popupTextHighScoreShadow);
    popupLevelCompleteBackPanelLHS = find("popupLevelCompleteBackPanelLHS");
    popupLevelCompleteBackPanelRHS = find("popupLevelCompleteBackPanelRHS");
    popupLevelCompleteNoSlamsAchievement = find("popupLevelCompleteNoSlamsAchievement");
    popupLevelCompleteHighScoreAchievement = find("popupLevelCompleteHighScoreAchievement");
    popupLevelCompleteAllTokensAchievement = find("popupLevelCompleteAllTokensAchievement");
    popupRaceBackPanelLHS = find("popupRaceBackPanelLHS");
    popupRaceBackPanelRHS = find("popupRaceBackPanelRHS");
    popupRaceFlag1 = find("popupRaceFlag1");
    popupRaceFlag2 = find("popupRaceFlag2");
    popupRaceFlag3 = find("popupRaceFlag3");
    popupButtonResume = find("popupButtonResume");
    popupButtonReplay = find("popupButtonReplay");
    popupButtonNext = find("popupButtonNext");
    popupButtonMainMenu = find("popupButtonMainMenu");
    popupButtonContinue = find("popupButtonContinue");
    popupButtonTryAgain = find("popupButtonTryAgain");
    popupButtonSoundOn = find("popupButtonSoundOn");
    popupButtonSoundOff = find("popupButtonSoundOff");
    popupButtonHowToPlay = find("popupButtonHowToPlay");
    popupHowToPlay = find("popupHowToPlay");
    loadingIcon = GetEngine().Find("loadingIcon");
    if (SceneNode* atlas = GetEngine().Find(kGuiAtlasMaterialName); atlas && atlas->renderer)
        inGameGuiAtlasMaterial = atlas->renderer->sharedMaterial;
    GiveAtlasTexture(menu, GetEngine().resources.LoadTexture(kGuiAtlasTexture));
    if (inGameGuiAtlasMaterial && !inGameGuiAtlasMaterial->mainTexture)
        inGameGuiAtlasMaterial->mainTexture = GetEngine().resources.LoadTexture(kGuiAtlasTexture);
}

// At set-up, before anything uses them: the popup's nodes are looked up here.
void SkaterControl::RememberPopupButtonPositions() {
    // Must come first: the positions below are read from the nodes it finds. They also have to be
    // read before ShowPopupPartsForMode moves a button, while each still sits where the scene put
    // it.
    FindPopupNodes();
    // The three places become slots that other buttons borrow: on pause, for example, the sound
    // button takes slot 2 and replay moves to slot 3.
    if (popupButtonMainMenu) popupButton1Pos = popupButtonMainMenu->localPosition;
    if (popupButtonReplay) popupButton2Pos = popupButtonReplay->localPosition;
    if (popupButtonNext) popupButton3Pos = popupButtonNext->localPosition;
}

void SkaterControl::ColourPopupLabels() {
    for (TextLabel* shadow : {popupTitleShadowMesh, popupTextScoreShadowMesh, popupTextHighScoreShadowMesh})
        if (shadow) shadow->color = popupShadowColor;
}

// An entry can be null when the scene lacks that button, so callers that touch a button's fields
// test it first. UpdatePopupFocus reads the same list, so a button left out here could not be
// reached by keys.
std::vector<SceneNode*> SkaterControl::PopupButtons() const {
    return {popupButtonResume, popupButtonReplay, popupButtonNext, popupButtonMainMenu,
            popupButtonContinue, popupButtonTryAgain, popupButtonSoundOn, popupButtonSoundOff,
            popupButtonHowToPlay};
}

void SkaterControl::SetPopupTitleText(const std::string& theText) {
    if (popupTitleMesh) popupTitleMesh->text = theText;
    if (popupTitleShadowMesh) popupTitleShadowMesh->text = theText;
}

// Undoes the grey that PressPopupButton leaves, for the presses that keep the scene, such as the
// sound toggle or closing the popup.
void SkaterControl::ResetEndgameButtonColors() {
    for (SceneNode* button : PopupButtons())
        if (button && button->renderer) button->renderer->UniqueMaterial().color = resetButtonColor;
}

// One set of nodes serves all five uses, so everything is hidden first and ShowPopupPartsForMode
// then shows what the mode needs. A part missing from the hide list could linger from the popup
// opened before.
void SkaterControl::ShowEndgameMenu(int displayMenuMode) {
    StopAllSounds();
    HoldSpinnersStill(true);
    StopAllMovingObjectSounds();
    Vec3 hud = inGameGuiParent->Position();
    inGameGuiParent->SetPosition({kParkedX, hud.y, hud.z});
    for (SceneNode* part :
         {popupRaceFlag1, popupRaceFlag2, popupRaceFlag3, popupRaceBackPanelLHS, popupRaceBackPanelRHS,
          popupLevelCompleteBackPanelLHS, popupLevelCompleteBackPanelRHS, popupLevelCompleteNoSlamsAchievement,
          popupLevelCompleteHighScoreAchievement, popupLevelCompleteAllTokensAchievement, popupTitle,
          popupTitleShadow, popupTextScore, popupTextHighScore, popupTextScoreShadow, popupTextHighScoreShadow,
          popupHowToPlay})
        HideGUIPart(part);
    for (SceneNode* button : PopupButtons()) HideGUIPart(button);
    ShowPopupPartsForMode(displayMenuMode);
    // The click has to follow StopAllSounds above, which would otherwise cut it off.
    PlaySound(soundMenuButtonHit);
    if (displayMenuMode == MENU_LEVEL_COMPLETE)
        currentMenuMode = MENU_ENDGAME_WIN;
    else if (displayMenuMode == MENU_RACE_WON || displayMenuMode == MENU_RACE_LOST)
        currentMenuMode = displayMenuMode;
    else
        currentMenuMode = MENU_ENDGAME_LOSE;
    // Keeps the use that currentMenuMode folds away, pause and game over both being
    // MENU_ENDGAME_LOSE there. PopupInputGuarded exempts pause by it, and ToggleHowToPlay restores
    // the covered panels from it.
    popupShown = displayMenuMode;
    // Restarts the input guard: except on pause, presses are ignored until UpdateMenuPress has
    // counted this up to resultsInputGuard.
    popupOpenTimer = 0;
    showEndgameMenu = true;
    PlaceEndgameMenuByCamera();
}

// Shows parts but hides none, so the caller clears the popup first. It takes the display mode kept
// in popupShown, not currentMenuMode, which cannot tell pause from game over.
void SkaterControl::ShowPopupPartsForMode(int mode) {
    // The numbers from the start of the run are used because the session may already have moved on
    // to the next level. Location 2, level 3 gives "LEVEL 2-3 COMPLETE!".
    const std::string race = std::to_string(levelNumberAtStart);
    const std::string level = std::to_string(locationNumberAtStart) + "-" + std::to_string(levelNumberAtStart);
    auto slot = [](SceneNode* button, Vec3 at) {
        if (button) button->localPosition = at;
    };
    auto showAll = [](std::initializer_list<SceneNode*> parts) {
        for (SceneNode* part : parts) ShowGUIPart(part);
    };
    SceneNode* soundButton = Globals().soundEnabled ? popupButtonSoundOn : popupButtonSoundOff;
    showAll({popupTitle, popupTitleShadow});
    if (mode == MENU_LEVEL_COMPLETE || mode == MENU_RACE_WON) {
        const bool won = mode == MENU_RACE_WON;
        SetPopupTitleText(won ? "RACE " + race + " WON!" : "LEVEL " + level + " COMPLETE!");
        if (won)
            showAll({popupRaceBackPanelLHS, popupRaceBackPanelRHS});
        else
            showAll({popupLevelCompleteBackPanelLHS, popupLevelCompleteBackPanelRHS});
        showAll({popupTextScore, popupTextHighScore, popupTextScoreShadow, popupTextHighScoreShadow});
        // These buttons come up by taking a slot, with no ShowGUIPart call; PopupSoundToggle
        // brings in the sound button the same way. All three are placed each time, since an
        // earlier pause may have left replay in slot 3.
        slot(popupButtonMainMenu, popupButton1Pos);
        slot(popupButtonReplay, popupButton2Pos);
        slot(popupButtonNext, popupButton3Pos);
        return;
    }
    // Race lost, game over and pause: one button in its scene place, then
    // sound, main menu and replay in the slots.
    SceneNode* first = popupButtonResume;
    if (mode == MENU_RACE_LOST) {
        SetPopupTitleText("RACE " + race + " LOST");
        showAll({popupRaceBackPanelLHS, popupRaceBackPanelRHS});
        showAll({popupTextScore, popupTextHighScore, popupTextScoreShadow, popupTextHighScoreShadow});
        ShowEarlierRaceFlags();
        first = popupButtonTryAgain;
    } else {
        SetPopupTitleText(mode == MENU_GAME_OVER ? "GAME OVER" : "GAME PAUSED");
        // Pause and game over show the right-hand panel alone, with the flags held before this
        // run; the score texts stay hidden.
        if (Globals().raceMode) {
            ShowGUIPart(popupRaceBackPanelRHS);
            ShowEarlierRaceFlags();
        } else {
            ShowGUIPart(popupLevelCompleteBackPanelRHS);
            ShowLevelFlagsAlreadyHeld();
        }
        if (mode == MENU_GAME_OVER) first = popupButtonContinue;
        if (mode == MENU_PAUSE) ShowGUIPart(popupButtonHowToPlay);
    }
    ShowGUIPart(first);
    slot(soundButton, popupButton2Pos);
    slot(popupButtonMainMenu, popupButton1Pos);
    slot(popupButtonReplay, popupButton3Pos);
}

void SkaterControl::ShowEarlierRaceFlags() {
    SceneNode* flags[] = {popupRaceFlag1, popupRaceFlag2, popupRaceFlag3};
    for (int i = 0; i < 3; ++i)
        if (prevFlagCount > i) ShowGUIPart(flags[i]);
}

void SkaterControl::ShowLevelFlagsAlreadyHeld() {
    if (finish.alreadyHadLives) ShowGUIPart(popupLevelCompleteNoSlamsAchievement);
    if (finish.alreadyHadTokens) ShowGUIPart(popupLevelCompleteAllTokensAchievement);
    if (finish.alreadyHadScore) ShowGUIPart(popupLevelCompleteHighScoreAchievement);
}

void SkaterControl::HideEndgameMenu() {
    showEndgameMenu = false;
    // With MENU_NONE, UpdateMenuPress stops before its touch loop, even in the frame whose menu
    // item closed the popup.
    currentMenuMode = MENU_NONE;
    // Without this the next popup would start its focus on the old button, or the one nearest it,
    // instead of going through kFirstFocus.
    popupFocus = nullptr;
    popupRing.Hide();
    ResumeSounds();
    HoldSpinnersStill(false);
    Vec3 menu = endgameMenuParent->Position();
    endgameMenuParent->SetPosition({kParkedX, menu.y, menu.z});
    ResetEndgameButtonColors();
}

// Call once a frame while the popup is open, as both halves add FrameSeconds to timers. The reveal
// goes first because a press can close the popup and clear currentMenuMode.
void SkaterControl::UpdateEndgameMenu() {
    UpdateFlagReveal();
    UpdateMenuPress();
}

// The flags this run earned pop up one by one, revealDelay apart.
void SkaterControl::UpdateFlagReveal() {
    SceneNode* due = nullptr;
    bool* dueShown = nullptr;
    if (currentMenuMode == MENU_RACE_WON) {
        bool* shown[] = {&shownFlag1, &shownFlag2, &shownFlag3};
        SceneNode* flags[] = {popupRaceFlag1, popupRaceFlag2, popupRaceFlag3};
        for (int i = 0; i < 3; ++i) {
            // Flags from earlier runs appear at once, with no delay or sound, and are marked so
            // that the reveal below skips them.
            if (prevFlagCount > i && !*shown[i]) {
                ShowGUIPart(flags[i]);
                *shown[i] = true;
            }
        }
        // Flags come in order: the first one not shown is due if earned.
        for (int i = 0; i < 3; ++i) {
            // With prevFlagCount 1 and flagCount 3, flag 1 is up already, flag 2 comes after one
            // revealDelay and flag 3 after a second.
            if (*shown[i]) continue;
            if (finish.flagCount > i) {
                due = flags[i];
                dueShown = shown[i];
            }
            break;
        }
    } else if (currentMenuMode == MENU_ENDGAME_WIN) {
        ShowLevelFlagsAlreadyHeld();
        struct Flag {
            bool earned, held;
            bool* shown;
            SceneNode* icon;
        } const order[] = {
            {lives.achievedLives, finish.alreadyHadLives, &shownLives, popupLevelCompleteNoSlamsAchievement},
            {finish.achievedTokens, finish.alreadyHadTokens, &shownTokens, popupLevelCompleteAllTokensAchievement},
            {finish.achievedScore, finish.alreadyHadScore, &shownScore, popupLevelCompleteHighScoreAchievement},
        };
        // An unearned or already held flag is passed over rather than ending the search: if tokens
        // were held and the other two are new, lives pops up first and score next.
        for (const Flag& f : order) {
            if (f.earned && !f.held && !*f.shown) {
                due = f.icon;
                dueShown = f.shown;
                break;
            }
        }
    }
    if (!dueShown) return;
    revealTimer += FrameSeconds();
    if (revealTimer > revealDelay) {
        // Marking it shown lets the next call find the following flag; otherwise the same one
        // would sound again after each delay.
        ShowGUIPart(due);
        *dueShown = true;
        PlaySound(soundAchievement);
        // Starting from zero gives the next flag a full wait; time beyond revealDelay is dropped.
        revealTimer = 0;
    }
}

}  // namespace tl
