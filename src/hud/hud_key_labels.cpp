// The bound key or pad button over each touch button, so a player on a
// keyboard or a pad sees which input stands for it: LEFT over PUSH, SPACE
// over TRICK. Rebinding changes them; a touch clears them. The buttons step
// aside at the first key, so the same keys stay in a line of their own
// under the ride tips until the player has both pushed and hopped.
#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/control_bindings.h"
#include "settings/game_session.h"
#include "hud/shadowed_text.h"

namespace tl {

namespace {

using TC = TouchControls;

constexpr SceneNode* TC::*kLabelledButtons[] = {
    &TC::GUI_buttonPushUpTransform, &TC::GUI_buttonPushDownTransform, &TC::GUI_buttonTrickUpTransform,
    &TC::GUI_buttonTrickDownTransform, &TC::GUI_joystickRingTransform,
};
constexpr float kLabelSize = 1.9f;          // world units of the main camera
constexpr float kLabelAbove = 1.5f;         // above the button's top edge
constexpr Vec3 kShadowOffset{0.15f, -0.15f, 0.1f};
constexpr Vec3 kHintAt{0, -9.8f, -1.2f};   // from the camera's centre, under the tip

float TopOf(const SceneNode& button) {
    float top = 0;
    if (button.renderer && button.renderer->mesh)
        for (const Vec3& v : button.renderer->mesh->vertices) top = std::max(top, v.y);
    return top;
}

}  // namespace

void SkaterControl::SetUpKeyLabels() {
    keyLabels.clear();
    for (SceneNode* TC::*field : kLabelledButtons) {
        SceneNode* button = controls.*field;
        if (!button) continue;
        const Vec3 at{0, TopOf(*button) + kLabelAbove, -0.2f};
        const ShadowedText label =
            AddShadowedText(*button, "KeyLabel", at, kShadowOffset, kLabelSize, TextAnchor::LowerCenter);
        keyLabels.push_back({field, label.text, label.shadow});
    }
    if (!inGameGuiParent) return;
    const ShadowedText hint =
        AddShadowedText(*inGameGuiParent, "GUI_keyHint", kHintAt, kShadowOffset, kLabelSize, TextAnchor::MiddleCenter);
    keyHintText = hint.text;
    keyHintShadow = hint.shadow;
}

std::string SkaterControl::KeyHintText(InputDevice device) {
    const bool learnt = tipsDone[static_cast<size_t>(Tip::Push)] && tipsDone[static_cast<size_t>(Tip::Hop)];
    const bool riding = !showEndgameMenu && !firstRun && !levelLoadFailed && currentGameState == GAME_STATE_PLAYING;
    if (device == InputDevice::Touch || learnt || !riding || ControlGraphicsShown()) return "";
    const ActionBindings& b = GetEngine().input.bindings;
    const std::string push = BoundInputName(b, Action::Push, device), hop = BoundInputName(b, Action::Hop, device);
    if (push.empty() || hop.empty()) return "";
    return push + ": PUSH     " + hop + (Globals().levelSelectAutoMode ? ": TRICK" : ": HOP");
}

std::string SkaterControl::KeyLabelText(SceneNode* TouchControls::*button, InputDevice device) const {
    const ActionBindings& b = GetEngine().input.bindings;
    if (button == &TC::GUI_buttonPushUpTransform || button == &TC::GUI_buttonPushDownTransform)
        return BoundInputName(b, Action::Push, device);
    if (button != &TC::GUI_joystickRingTransform) return BoundInputName(b, Action::Hop, device);
    // Manual mode's trick area: the hop, then how a trick swipe is made.
    const std::string hop = BoundInputName(b, Action::Hop, device);
    const std::string swipe = device == InputDevice::Gamepad
                                  ? std::string("D-PAD")
                                  : BoundInputName(b, Action::TrickModifier, device) + " + ARROWS";
    if (hop.empty() || device == InputDevice::Touch) return "";
    return hop + " HOP, " + swipe + " TRICK";
}

void SkaterControl::UpdateKeyLabels() {
    const InputDevice device = GetEngine().input.Actions().LastDevice();
    for (const KeyLabel& label : keyLabels) {
        const std::string text = KeyLabelText(label.button, device);
        if (label.text->text == text) continue;
        label.text->text = text;
        label.shadow->text = text;
    }
    if (!keyHintText) return;
    const std::string hint = KeyHintText(device);
    if (keyHintText->text == hint) return;
    keyHintText->text = hint;
    keyHintShadow->text = hint;
}

}  // namespace tl
