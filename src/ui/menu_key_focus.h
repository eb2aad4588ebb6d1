// Keys and a gamepad over a menu screen's buttons: the first key lands on
// a chosen button, arrows move to the nearest button that way, select
// names the button to press. A touch hides the focus again. When the
// focused button gives way to another (a switch showing its other face),
// the focus goes to the button nearest where it was.
#pragma once

#include <vector>

#include "platform/actions.h"
#include "platform/math.h"
#include "hud/focus_ring.h"

namespace tl {

class SceneNode;

struct FocusItem {
    SceneNode* node = nullptr;
    int id = 0;
};

inline const Color kButtonFocusColor{1, 0.82f, 0.3f, 1};

class MenuKeyFocus {
public:
    // One frame over the screen's shown buttons: lands on firstId (else
    // the first item) when keys or a pad are in use, moves on a menu
    // move unless moveHandled, tints, and returns the id select pressed
    // (0: none).
    int Step(const ActionState& actions, const std::vector<FocusItem>& items, int firstId, bool moveHandled = false);
    // Drops the focus and gives every item its released tint.
    void Clear(const std::vector<FocusItem>& items);
    // Tints the focused item, the others released, and rings it.
    void Tint(const std::vector<FocusItem>& items);

    int focused = 0;
    FocusRing ring;  // built by the scene's controller at set-up

private:
    Vec2 focusedAt_{0, 0};  // where the focused button was last seen
};

}  // namespace tl
