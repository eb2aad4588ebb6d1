// The keys and gamepad buttons the game knows, with the names used by input
// scripts and saved bindings ("escape", "space", "a", "f11", "shift";
// gamepad "a", "start", "dpup", "leftshoulder", ...).
#pragma once

#include <optional>
#include <string_view>

namespace tl {

enum class Key {
    Unknown, Escape, Space, Enter, Backspace, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Shift, Ctrl, Alt,  // either side
};

// "escape", "space", "a", "0", "f1", ...; none for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// A game controller's buttons in the common layout (A is the bottom face
// button). The triggers count as buttons once pressed past half way.
enum class PadButton {
    A, B, X, Y, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger,
    Count
};
constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

std::optional<PadButton> PadButtonFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);

}  // namespace tl
