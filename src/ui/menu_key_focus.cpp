/*
 * Turns a frame of key or pad input into a focused button and, on select, the id to press. Step
 * looks up the focused id among this frame's items, then lands, replaces or moves the focus, and
 * ends in Tint. Tint also records where the focused button is, and a later Step uses that place if
 * the button has gone. Ids must not be 0, which stands for no focus.
 */
#include "ui/menu_key_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_node.h"
#include "ui/menu_common.h"
#include "ui/menu_focus.h"

namespace tl {

namespace {
// World units of the ring's band unit under a menu camera (a little over a pixel at 720 rows).
constexpr float kRingUnit = 0.5f;

float Distance(const SceneNode* node, Vec2 to) {
    const Vec3 p = node->Position();
    return std::hypot(p.x - to.x, p.y - to.y);
}
}  // namespace

int MenuKeyFocus::Step(const ActionState& act, const std::vector<FocusItem>& items, int firstId, bool moveHandled) {
    const bool keysSpoke = act.MenuMove() || act.Pressed(Action::Select);
    if (act.LastDevice() == InputDevice::Touch && !keysSpoke) {
        // Clearing just once leaves tints set elsewhere, such as a pressed button's, alone on
        // later touch frames.
        if (focused) Clear(items);
        return 0;
    }
    auto at = std::find_if(items.begin(), items.end(), [&](const FocusItem& i) { return i.id == focused; });
    if (at == items.end() && focused && !items.empty()) {
        at = std::min_element(items.begin(), items.end(), [&](const FocusItem& a, const FocusItem& b) {
            return Distance(a.node, focusedAt_) < Distance(b.node, focusedAt_);
        });
        focused = at->id;
    } else if (at == items.end()) {
        // Landing uses up a move key, since moving is a separate branch, but a select in the same
        // frame still presses the button landed on.
        auto first = std::find_if(items.begin(), items.end(), [&](const FocusItem& i) { return i.id == firstId; });
        if (first == items.end()) first = items.begin();
        focused = first == items.end() ? 0 : first->id;
        if (!focused) return 0;
    } else if (auto dir = act.MenuMove(); dir && !moveHandled) {
        std::vector<Vec2> centres;
        for (const FocusItem& i : items) centres.push_back({i.node->Position().x, i.node->Position().y});
        const int next = NextMenuFocus(centres, static_cast<int>(at - items.begin()), *dir);
        if (next >= 0) focused = items[static_cast<size_t>(next)].id;
    }
    Tint(items);
    return act.Pressed(Action::Select) ? focused : 0;
}

void MenuKeyFocus::Clear(const std::vector<FocusItem>& items) {
    focused = 0;
    Tint(items);
}

void MenuKeyFocus::Tint(const std::vector<FocusItem>& items) {
    const SceneNode* ringed = nullptr;
    for (const FocusItem& i : items) {
        SetTint(i.node, i.id == focused ? kButtonFocusColor : kButtonReleasedColor);
        if (i.id == focused) ringed = i.node;
    }
    // With no focused item in the list the old place is kept.
    if (ringed) focusedAt_ = {ringed->Position().x, ringed->Position().y};
    ring.Show(ringed, kRingUnit);
}

}  // namespace tl
