// The bound key or pad button over each touch button, so a player on a
// keyboard or a pad sees which input stands for it: LEFT over PUSH, SPACE
// over TRICK. Rebinding changes them; a touch clears them.
#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/control_bindings.h"
#include "settings/game_session.h"

namespace tl {

namespace {

using SC = SkaterControl;

constexpr SceneNode* SC::*kLabelledButtons[] = {
    &SC::GUI_buttonPushUpTransform, &SC::GUI_buttonPushDownTransform, &SC::GUI_buttonTrickUpTransform,
    &SC::GUI_buttonTrickDownTransform, &SC::GUI_joystickRingTransform,
};
constexpr float kLabelSize = 1.9f;          // world units of the main camera
constexpr float kLabelAbove = 1.5f;         // above the button's top edge
const Color kLabelShadow{0.07f, 0.05f, 0.1f, 1};

float TopOf(const SceneNode& button) {
    float top = 0;
    if (button.renderer && button.renderer->mesh)
        for (const Vec3& v : button.renderer->mesh->vertices) top = std::max(top, v.y);
    return top;
}

}  // namespace

void SkaterControl::SetUpKeyLabels() {
    keyLabels.clear();
    for (SceneNode* SC::*field : kLabelledButtons) {
        SceneNode* button = this->*field;
        if (!button) continue;
        const float y = TopOf(*button) + kLabelAbove;
        SceneNode* shadow = button->CreateChild("KeyLabelShadow");
        shadow->localPosition = {0.15f, y - 0.15f, -0.1f};
        SceneNode* text = button->CreateChild("KeyLabel");
        text->localPosition = {0, y, -0.2f};
        KeyLabel label{field, &text->AddTextLabel(), &shadow->AddTextLabel()};
        for (TextLabel* l : {label.text, label.shadow}) {
            l->characterSize = kLabelSize;
            l->anchor = TextAnchor::LowerCenter;
            l->alignment = TextAlignment::Center;
        }
        label.shadow->color = kLabelShadow;
        keyLabels.push_back(label);
    }
}

std::string SkaterControl::KeyLabelText(SceneNode* SkaterControl::*button, InputDevice device) const {
    const ActionBindings& b = GetEngine().input.bindings;
    if (button == &SC::GUI_buttonPushUpTransform || button == &SC::GUI_buttonPushDownTransform)
        return BoundInputName(b, Action::Push, device);
    if (button != &SC::GUI_joystickRingTransform) return BoundInputName(b, Action::Hop, device);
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
}

}  // namespace tl
