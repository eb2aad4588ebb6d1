/*
 * Keeps the touch, key, pad and focus state of one frame, and translates between key or button
 * codes and their names. BeginFrame drops finished touches and clears the one-frame flags; the
 * event methods then change the state until the next BeginFrame. Touches sit in one list, with a
 * per-finger queue of indices into it, so the two must change together. Finger 0 also drives the
 * pointer state.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <string>

namespace tl {

namespace {
struct KeyNameRow {
    Key key;
    std::string_view name;
};
constexpr std::array kNamedKeys = {
    KeyNameRow{Key::Escape, "escape"}, KeyNameRow{Key::Space, "space"},
    KeyNameRow{Key::Enter, "enter"},   KeyNameRow{Key::Backspace, "backspace"},
    KeyNameRow{Key::Tab, "tab"},       KeyNameRow{Key::Left, "left"},
    KeyNameRow{Key::Right, "right"},   KeyNameRow{Key::Up, "up"},
    KeyNameRow{Key::Down, "down"},     KeyNameRow{Key::Shift, "shift"},
    KeyNameRow{Key::Ctrl, "ctrl"},     KeyNameRow{Key::Alt, "alt"},
};
// Indexed by the PadButton value, so the order here must match the enum.
constexpr std::array<std::string_view, kPadButtonCount> kPadButtonNames = {
    "a", "b", "x", "y", "back", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "lefttrigger", "righttrigger",
};
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& row : kNamedKeys)
        if (row.name == name) return row.key;
    if (name.size() == 1) {
        char c = name[0];
        // Relies on the letters being consecutive in Key: "c" gives A + 2. The digits and function
        // keys below depend on the same layout.
        if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
    }
    if (name.size() >= 2 && name[0] == 'f') {
        std::string digits(name.substr(1));
        // Allowing at most two digits, all of them numerals, means stoi can neither throw nor
        // overflow. "f11" gives F1 + 10, while "f0" and "f13" fall through to none.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2) {
            int n = std::stoi(digits);
            if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
        }
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    // The function returns a view, so these strings are static to outlive the call.
    static const std::array<std::string, 10> digitNames = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
    static const std::array<std::string, 12> fNames = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                       "f7", "f8", "f9", "f10", "f11", "f12"};
    for (const auto& row : kNamedKeys)
        if (row.key == key) return row.name;
    int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return kLetters.substr(k - static_cast<int>(Key::A), 1);
    if (key >= Key::Num0 && key <= Key::Num9) return digitNames[k - static_cast<int>(Key::Num0)];
    if (key >= Key::F1 && key <= Key::F12) return fNames[k - static_cast<int>(Key::F1)];
    // This text does not convert back: KeyFromName has no key called "unknown".
    return "unknown";
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kPadButtonNames.size(); ++i)
        if (kPadButtonNames[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::string_view PadButtonName(PadButton button) {
    int i = static_cast<int>(button);
    return i >= 0 && i < kPadButtonCount ? kPadButtonNames[static_cast<size_t>(i)] : "unknown";
}

// Returns the finger's oldest live touch, or null. The pointer goes into a vector, so it must not
// be kept across a FingerDown, which may reallocate it.
Touch* Input::FindTouch(int fingerId) {
    auto it = live_.find(fingerId);
    return it == live_.end() || it->second.empty() ? nullptr : &touches_[it->second.front()];
}

// Takes the touch out of the queue only. It stays in touches_ with its Ended phase, so game code
// can see it until the next BeginFrame.
void Input::EndOldest(int fingerId) {
    auto it = live_.find(fingerId);
    if (it == live_.end() || it->second.empty()) return;
    it->second.pop_front();
    if (it->second.empty()) live_.erase(it);
}

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Erasing shifted the remaining touches, so the old indices are void and the queues are
    // rebuilt. Going through the list in order keeps each queue oldest first.
    live_.clear();
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        live_[t.fingerId].push_back(i);
    }
    // A finger lifted in the frame it went down is seen lifted one frame later.
    for (const auto& up : pendingUps_) {
        if (Touch* t = FindTouch(up.fingerId)) {
            t->deltaPosition = up.position - t->position;
            t->position = up.position;
            t->phase = TouchPhase::Ended;
            EndOldest(up.fingerId);
            if (up.fingerId == 0) {
                pointerUp_ = true;
                pointerHeld_ = false;
                pointerPosition_ = up.position;
            }
        }
    }
    pendingUps_.clear();
    keysDown_.clear();
    padDown_.fill(false);
    focusLost_ = false;
    pointerDown_ = false;
    pointerUp_ = false;
    // The flag was just cleared, so it is set again from the touches: the only Ended ones at this
    // point are the delayed lifts replayed above.
    for (const auto& t : touches_)
        if (t.fingerId == 0 && t.phase == TouchPhase::Ended) pointerUp_ = true;
}

void Input::FingerDown(int fingerId, Vec2 position) {
    if (FindTouch(fingerId)) FingerUp(fingerId, position);
    // The index is taken before the push, when the size equals the new touch's position.
    live_[fingerId].push_back(touches_.size());
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
    if (fingerId == 0) {
        pointerDown_ = true;
        pointerHeld_ = true;
        pointerPosition_ = position;
    }
}

void Input::FingerMove(int fingerId, Vec2 position) {
    // Done before the lookup, so the pointer follows a mouse that moves with no button down.
    if (fingerId == 0) pointerPosition_ = position;
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Deltas add up over a frame: moves of 10 and then 5 pixels report 15.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A touch that moves in its first frame stays Began, so game code does not miss its start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::FingerUp(int fingerId, Vec2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Ending it now would overwrite Began before game code saw it, so the lift waits for the next
    // BeginFrame.
    if (t->phase == TouchPhase::Began) {
        pendingUps_.push_back({fingerId, position, {}, TouchPhase::Ended});
        return;
    }
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    t->phase = TouchPhase::Ended;
    EndOldest(fingerId);
    if (fingerId == 0) {
        pointerUp_ = true;
        pointerHeld_ = false;
        pointerPosition_ = position;
    }
}

void Input::KeyDown(Key key) {
    // A repeated down for a held key does not count as a new press. KeyUp leaves keysDown_ alone,
    // so a press and release within one frame still shows.
    if (!keysHeld_.count(key)) keysDown_.insert(key);
    keysHeld_.insert(key);
}

void Input::KeyUp(Key key) { keysHeld_.erase(key); }

void Input::PadButtonDown(PadButton b) {
    // Drops Count and other values outside the arrays; a negative one becomes a huge size_t and
    // fails too.
    if (PadIndex(b) >= padHeld_.size()) return;
    if (!padHeld_[PadIndex(b)]) padDown_[PadIndex(b)] = true;
    padHeld_[PadIndex(b)] = true;
}

void Input::PadButtonUp(PadButton b) {
    if (PadIndex(b) < padHeld_.size()) padHeld_[PadIndex(b)] = false;
}

// Keys and buttons held when the focus goes will never report their
// release: let them all go.
void Input::SetFocused(bool focused) {
    // Acts only on the change from focused to unfocused, so repeated reports do not raise the flag
    // again.
    if (focused_ && !focused) {
        focusLost_ = true;
        keysHeld_.clear();
        padHeld_.fill(false);
        stick_ = {};
    }
    focused_ = focused;
}

}  // namespace tl
