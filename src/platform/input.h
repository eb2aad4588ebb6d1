// Touch, pointer and key input for one frame. Back ends feed raw events
// (fingers down, moved, up; keys down, up) between frames; game code reads
// the frame's touches and "this frame" flags. Positions are pixels with
// the origin at the bottom-left of the screen.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace tl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Unknown, Escape, Space, Enter, Backspace, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// "escape", "space", "a", "0", "f1", ...; none for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

class Input {
public:
    // Back ends: call BeginFrame once before feeding a frame's events.
    void BeginFrame();
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);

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

private:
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
};

}  // namespace tl
