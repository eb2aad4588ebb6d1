// The pause and back keys, step 1 of every frame: the pause key toggles the
// pause popup, a window that loses the focus pauses the run, and the back
// key pauses or, with a popup open, leaves for the level menu.
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/global_settings.h"

namespace tl {

void SkaterControl::HandleBackKey() {
    HandlePauseActions();
    if (!GetEngine().input.Actions().Pressed(Action::Back)) return;
    if (!showEndgameMenu) {
        ShowEndgameMenu(MENU_PAUSE);
        return;
    }
    // With a popup open the key leaves for the level menu at once.
    ShowGUIPart(loadingIcon);
    GetEngine().LoadScene(GlobalSettings::SCENE_MENU_B);
}

void SkaterControl::HandlePauseActions() {
    const Input& in = GetEngine().input;
    const bool canPause = !showEndgameMenu && !firstRun && !levelLoadFailed &&
                          currentGameState != GAME_STATE_LEVEL_FINISHED;
    if (in.FocusLostThisFrame() && canPause) {
        ShowEndgameMenu(MENU_PAUSE);
        return;
    }
    // In the level editor P changes the time scale instead.
    if (keysEnabled || !in.Actions().Pressed(Action::Pause)) return;
    if (canPause)
        ShowEndgameMenu(MENU_PAUSE);
    else if (showEndgameMenu && popupShown == MENU_PAUSE && menuItemPressed == MENU_ITEM_NONE)
        PressPopupButton(popupButtonResume, INGAME_MENU_ITEM_RESUME);
}

}  // namespace tl
