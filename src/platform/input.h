// Touch, pointer, key and gamepad input for one frame. Back ends feed raw
// events (fingers down, moved, up; keys and pad buttons down, up; the
// stick; focus) between frames; game code reads the frame's touches, its
// actions (actions.h) and "this frame" flags. Positions are pixels with
// the origin at the bottom-left of the screen.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/actions.h"
#include "platform/input_codes.h"
#include "platform/math.h"

namespace tl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Back ends: call BeginFrame once before feeding a frame's events.
    void BeginFrame();
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void PadButtonDown(PadButton button);
    void PadButtonUp(PadButton button);
    // The left stick, each axis -1 to 1, y up; every pad's stick adds up.
    void SetStick(Vec2 stick) { stick_ = stick; }
    // The window lost or regained the keyboard focus.
    void SetFocused(bool focused);
    // Once a frame, after its events (the engine's Step does it).
    void ResolveActions(float frameSeconds) { actions_.Update(*this, bindings, frameSeconds); }

    // Game code.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Finger 0 doubles as the pointer (the mouse on a desktop).
    bool PointerDownThisFrame() const { return pointerDown_; }
    bool PointerUpThisFrame() const { return pointerUp_; }
    bool PointerHeld() const { return pointerHeld_; }
    Vec2 PointerPosition() const { return pointerPosition_; }
    bool GetKeyDown(Key key) const { return keysDown_.count(key) > 0; }
    bool GetKey(Key key) const { return keysHeld_.count(key) > 0; }
    // The device's back key; Escape on a desktop.
    bool BackKeyDown() const { return GetKeyDown(Key::Escape); }
    bool GetPadButtonDown(PadButton b) const { return padDown_[PadIndex(b)]; }
    bool GetPadButton(PadButton b) const { return padHeld_[PadIndex(b)]; }
    Vec2 Stick() const { return stick_; }
    bool Focused() const { return focused_; }
    bool FocusLostThisFrame() const { return focusLost_; }
    const ActionState& Actions() const { return actions_; }

    // What keys and pad buttons mean; the game loads the player's own.
    ActionBindings bindings = ActionBindings::Defaults();

private:
    static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
    Touch* FindTouch(int fingerId);
    void EndOldest(int fingerId);
    std::vector<Touch> touches_;
    // Per finger, the indices in touches_ of its touches not yet ended,
    // oldest first: finding a finger's touch never scans the frame.
    std::unordered_map<int, std::deque<size_t>> live_;
    std::vector<Touch> pendingUps_;  // lifted in the frame they went down
    std::set<Key> keysDown_, keysHeld_;
    bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
    Vec2 pointerPosition_;
    std::array<bool, kPadButtonCount> padDown_{}, padHeld_{};
    Vec2 stick_;
    bool focused_ = true, focusLost_ = false;
    ActionState actions_;
};

}  // namespace tl
