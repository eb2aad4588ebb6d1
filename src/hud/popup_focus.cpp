// The popup under keys and a gamepad: a focused button tinted, moves to
// the nearest button that way, select presses it as a touch would.
#include <algorithm>
#include <cmath>

#include "platform/camera.h"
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
    &SC::popupButtonHowToPlay,
};

// The popup's buttons scale with the camera: the ring's band unit is
// this share of the camera's half height (a little over a pixel at 720 rows).
constexpr float kRingUnitOfCamera = 1.0f / 320;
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
    if (at == shown.end() && popupFocus && !shown.empty()) {
        // The button just used gave way (sound on and off): its stand-in is the nearest.
        auto cost = [&](Vec2 c) { return std::hypot(c.x - popupFocusAt.x, c.y - popupFocusAt.y); };
        auto near = std::min_element(centres.begin(), centres.end(), [&](Vec2 a, Vec2 b) { return cost(a) < cost(b); });
        popupFocus = shown[static_cast<size_t>(near - centres.begin())];
    } else if (at == shown.end()) {
        popupFocus = nullptr;
        popupRing.Hide();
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
    popupFocusAt = {popupFocus->Position().x, popupFocus->Position().y};
    const Camera* camera = mainCameraActualCamera;
    popupRing.Show(popupFocus, camera ? camera->orthographicSize * kRingUnitOfCamera : 0);
    if (menuItemPressed != MENU_ITEM_NONE) return;  // the pressed button stays grey
    if (act.Pressed(Action::Select) && !PopupInputGuarded()) {
        PressPopupButton(popupFocus, PopupItemOf(popupFocus));
        return;
    }
    for (SceneNode* b : shown)
        if (b->renderer) b->renderer->UniqueMaterial().color = b == popupFocus ? buttonFocusColor : resetButtonColor;
}

}  // namespace tl
