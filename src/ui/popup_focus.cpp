// The popup under keys and a gamepad: a focused button tinted, moves to
// the nearest button that way, select presses it as a touch would.
#include <algorithm>

#include "platform/engine.h"
#include "rider/skater_control.h"
#include "ui/menu_focus.h"

namespace tl {

namespace {
using SC = SkaterControl;
// The button a key first lands on: the one that carries on playing.
constexpr SceneNode* SC::*kFirstFocus[] = {
    &SC::popupButtonResume, &SC::popupButtonNext,   &SC::popupButtonContinue, &SC::popupButtonTryAgain,
    &SC::popupButtonReplay, &SC::popupButtonMainMenu, &SC::popupButtonSoundOn, &SC::popupButtonSoundOff,
};
}  // namespace

void SkaterControl::UpdatePopupFocus() {
    const ActionState& act = GetEngine().input.Actions();
    std::vector<SceneNode*> shown;
    std::vector<Vec2> centres;
    for (SceneNode* b : PopupButtons()) {
        if (!b || !IsGUIPartShown(b)) continue;
        shown.push_back(b);
        centres.push_back({b->Position().x, b->Position().y});
    }
    auto at = std::find(shown.begin(), shown.end(), popupFocus);
    if (at == shown.end()) {
        popupFocus = nullptr;
        const bool wantsFocus = act.MenuMove() || act.Pressed(Action::Select) ||
                                act.LastDevice() != InputDevice::Touch;
        if (!wantsFocus) return;
        for (SceneNode* SC::*first : kFirstFocus) {
            SceneNode* b = this->*first;
            if (b && std::find(shown.begin(), shown.end(), b) != shown.end()) {
                popupFocus = b;
                break;
            }
        }
        if (!popupFocus) return;
    } else if (auto dir = act.MenuMove()) {
        int next = NextMenuFocus(centres, static_cast<int>(at - shown.begin()), *dir);
        if (next >= 0) popupFocus = shown[static_cast<size_t>(next)];
    }
    if (menuItemPressed != MENU_ITEM_NONE) return;  // the pressed button stays grey
    if (act.Pressed(Action::Select)) {
        PressPopupButton(popupFocus, PopupItemOf(popupFocus));
        return;
    }
    for (SceneNode* b : shown)
        if (b->renderer) b->renderer->UniqueMaterial().color = b == popupFocus ? buttonFocusColor : resetButtonColor;
}

}  // namespace tl
