// The popup's buttons: a touch tints the button and remembers its item;
// menuPressedDelay later the item acts, so the player sees the press.
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

using SC = SkaterControl;
using G = GlobalSettings;

// Hit-test order of the buttons.
struct ButtonItem {
    SceneNode* SC::*button;
    int item;
};
constexpr ButtonItem kButtonOrder[] = {
    {&SC::popupButtonResume, SC::INGAME_MENU_ITEM_RESUME},
    {&SC::popupButtonReplay, SC::INGAME_MENU_ITEM_REPLAY},
    {&SC::popupButtonNext, SC::INGAME_MENU_ITEM_NEXT},
    {&SC::popupButtonContinue, SC::INGAME_MENU_ITEM_CONTINUE},
    {&SC::popupButtonTryAgain, SC::INGAME_MENU_ITEM_TRY_AGAIN},
    {&SC::popupButtonMainMenu, SC::INGAME_MENU_ITEM_MAIN_MENU},
    {&SC::popupButtonSoundOn, SC::INGAME_MENU_ITEM_SOUND_ON},
    {&SC::popupButtonSoundOff, SC::INGAME_MENU_ITEM_SOUND_OFF},
    {&SC::popupButtonHowToPlay, SC::INGAME_MENU_ITEM_HOW_TO_PLAY},
};

constexpr int kLastRace = G::numberOfRaces;
constexpr int kRacesPerPage = 15;

}  // namespace

bool SkaterControl::PopupInputGuarded() const {
    return popupShown != MENU_PAUSE && popupOpenTimer < resultsInputGuard;
}

void SkaterControl::UpdateMenuPress() {
    popupOpenTimer += FrameSeconds();
    if (menuItemPressed != MENU_ITEM_NONE) {
        menuPressedTimer += FrameSeconds();
        if (menuPressedTimer >= menuPressedDelay) {
            menuPressedTimer = 0;
            RunMenuItem(menuItemPressed);
            menuItemPressed = MENU_ITEM_NONE;
        }
    }
    const bool takesTouches = currentMenuMode == MENU_ENDGAME_WIN || currentMenuMode == MENU_ENDGAME_LOSE ||
                              currentMenuMode == MENU_RACE_WON || currentMenuMode == MENU_RACE_LOST;
    if (!takesTouches) return;
    for (const Touch& t : GetEngine().input.Touches()) {
        if (t.phase != TouchPhase::Began || PopupInputGuarded()) continue;
        for (const ButtonItem& b : kButtonOrder) {
            SceneNode* button = this->*b.button;
            if (!CheckButtonHit(button, t.position)) continue;
            PressPopupButton(button, b.item);
            return;
        }
    }
    UpdatePopupFocus();
}

// A later press replaces the item but not the running delay.
void SkaterControl::PressPopupButton(SceneNode* button, int item) {
    if (!button || item == MENU_ITEM_NONE) return;
    menuItemPressed = item;
    if (item == INGAME_MENU_ITEM_SOUND_OFF) Globals().soundEnabled = true;  // so its click is heard
    if (item != INGAME_MENU_ITEM_SOUND_ON) PlaySound(soundMenuButtonHit);
    if (button->renderer) button->renderer->UniqueMaterial().color = buttonPressedColor;
}

int SkaterControl::PopupItemOf(SceneNode* button) const {
    for (const ButtonItem& b : kButtonOrder)
        if (button && this->*b.button == button) return b.item;
    return MENU_ITEM_NONE;
}

void SkaterControl::RunMenuItem(int item) {
    switch (item) {
        case INGAME_MENU_ITEM_REPLAY: PopupReplay(); break;
        case INGAME_MENU_ITEM_NEXT: PopupNext(); break;
        case INGAME_MENU_ITEM_MAIN_MENU: PopupMainMenu(); break;
        case INGAME_MENU_ITEM_RESUME: HideEndgameMenu(); break;
        case INGAME_MENU_ITEM_TRY_AGAIN: PopupTryAgain(); break;
        case INGAME_MENU_ITEM_CONTINUE:
            if (Globals().raceMode)
                PopupTryAgain();
            else
                ContinueGame();
            break;
        case INGAME_MENU_ITEM_SOUND_ON: PopupSoundToggle(false); break;
        case INGAME_MENU_ITEM_SOUND_OFF: PopupSoundToggle(true); break;
        case INGAME_MENU_ITEM_HOW_TO_PLAY: ToggleHowToPlay(); break;
        default: break;
    }
}

// The end-of-tour credits come once, for the level tour and for the races.
// Each Display* answers true only the first time it is asked.
bool SkaterControl::CreditsDue() {
    if (finish.showCredits && Globals().DisplayCreditsOnFinish()) return true;
    return finish.showRaceCredits && Globals().DisplayRaceCreditsOnFinish();
}

void SkaterControl::PopupReplay() {
    ShowGUIPart(loadingIcon);
    Globals().levelSelectCurrentLevelNumber = levelNumberAtStart;
    Globals().levelSelectCurrentLocationNumber = locationNumberAtStart;
    Globals().ResetLevelSelectGame();
    GetEngine().LoadScene(G::SCENE_INGAME);
}

void SkaterControl::PopupNext() {
    ShowGUIPart(loadingIcon);
    if (CreditsDue()) {
        GetEngine().LoadScene(G::SCENE_ENDGAME);
    } else if (finish.nextBackToMenu) {
        Globals().SaveMenuCurrentPanel(backToMenuPanel);
        Globals().ResetLevelSelectGame();
        GetEngine().LoadScene(G::SCENE_MENU_B);
    } else if (Globals().raceMode && levelNumberAtStart == kLastRace) {
        GetEngine().LoadScene(G::SCENE_MENU_B);
    } else {
        // MoveNextLevel has already chosen the level or race.
        Globals().ResetLevelSelectGame();
        GetEngine().LoadScene(G::SCENE_INGAME);
    }
}

void SkaterControl::PopupMainMenu() {
    ShowGUIPart(loadingIcon);
    if (CreditsDue()) {
        GetEngine().LoadScene(G::SCENE_ENDGAME);
        return;
    }
    Globals().levelSelectCurrentLocationNumber = locationNumberAtStart;
    Globals().SaveMenuCurrentPanel(Globals().raceMode ? backToMenuPanel : locationNumberAtStart);
    Globals().ResetLevelSelectGame();
    if (Globals().raceMode) Globals().currentRacePageNumber = Globals().levelSelectCurrentLevelNumber > kRacesPerPage ? 2 : 1;
    GetEngine().LoadScene(G::SCENE_MENU_B);
}

void SkaterControl::PopupTryAgain() {
    ShowGUIPart(loadingIcon);
    Globals().levelSelectCurrentLevelNumber = levelNumberAtStart;
    Globals().ResetLevelSelectGame();
    GetEngine().LoadScene(G::SCENE_INGAME);
}

// The button shown says what the sound is; touching it flips the setting,
// which is saved at once, and the other button takes its slot.
void SkaterControl::PopupSoundToggle(bool turnOn) {
    Globals().soundEnabled = turnOn;
    Globals().SaveSoundSettings();
    if (!turnOn) {
        StopAllSounds();
        StopAllMovingObjectSounds();
    }
    ResetEndgameButtonColors();
    HideGUIPart(turnOn ? popupButtonSoundOff : popupButtonSoundOn);
    if (SceneNode* shown = turnOn ? popupButtonSoundOn : popupButtonSoundOff) shown->localPosition = popupButton2Pos;
}

// The game-over popup's continue: a fresh set of lives from the checkpoint
// the slam already put the rider at.
void SkaterControl::ContinueGame() {
    Globals().levelSelectNumberOfLives = G::initNumberOfLives;
    Globals().levelSelectCurrentScore = 0;
    Globals().levelSelectTokensCollectedLevel = 0;
    Globals().SaveLevelSelectUserLives();
    Globals().SaveLevelSelectScore();
    UpdateCurrentScore();
    RefreshLives();
    RefreshTokenDisplay();
    Globals().SaveLevelSelectUserData();
    HideEndgameMenu();
    PlaceHudOnCamera();
}

}  // namespace tl
