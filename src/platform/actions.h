// Player actions: what keys and gamepad buttons mean to the game. Each
// frame the input's keys, buttons and stick become the same actions the
// touch controls produce (push, hop or the trick button, a swipe
// direction, pause, back, menu moves and select), so the rules never know
// which device spoke. Bindings are plain tables; the game saves them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input_codes.h"
#include "platform/math.h"

namespace tl {

class Input;

enum class Action {
    Push,           // push while held (left half of the screen)
    Hop,            // hop or ollie in manual mode, the trick button in auto mode
    TrickModifier,  // held with a direction key: a trick swipe
    GrindModifier,  // held with a direction: the grind swipe of that quadrant
    Up, Down, Left, Right,
    Pause,          // opens the pause popup, or resumes from it
    Back,           // the device's back key
    Select,         // activates the focused menu button
    Count
};
constexpr int kActionCount = static_cast<int>(Action::Count);

std::string_view ActionName(Action action);  // "push", "hop", "trick", ...
std::optional<Action> ActionFromName(std::string_view name);

// Swipe directions, counter-clockwise from the right.
enum class Dir8 { East, NorthEast, North, NorthWest, West, SouthWest, South, SouthEast };
// The direction as a vector (x right, y up), components -1, 0 or 1.
Vec2 Dir8Vector(Dir8 dir);

struct ActionBindings {
    static constexpr int kSlots = 2;  // inputs per action and device
    std::array<std::vector<Key>, kActionCount> keys;
    std::array<std::vector<PadButton>, kActionCount> pad;

    // Space hops, Left and A push, Shift or Ctrl with arrows or WASD swipe,
    // Escape is back, P pauses, Enter selects; pad A hops, B back, Start
    // pauses, the left shoulder pushes, the D-pad (and stick) swipes.
    static ActionBindings Defaults();

    // Puts the input in the slot (0 or 1; past the end appends), taking it
    // away from any other action it would clash with.
    void BindKey(Action action, int slot, Key key);
    void BindPad(Action action, int slot, PadButton button);
    bool KeyMeans(Key key, Action action) const;
    bool PadMeans(PadButton button, Action action) const;
    bool operator==(const ActionBindings&) const = default;
};

enum class InputDevice { Touch, Keyboard, Gamepad };

// The actions of one frame, worked out after the frame's events.
class ActionState {
public:
    // Diagonals on keys and the D-pad are two presses; the later one counts
    // if it comes within this time of the first (or before one is let go).
    static constexpr float kChordSeconds = 0.05f;
    // Stick deflection that counts as a direction, and that lets it go.
    static constexpr float kStickOn = 0.5f, kStickOff = 0.3f;

    void Update(const Input& input, const ActionBindings& bindings, float seconds);

    bool Pressed(Action action) const { return pressed_[Index(action)]; }
    bool Held(Action action) const { return held_[Index(action)]; }
    // A swipe direction completed this frame (grind swipes already snapped
    // to their diagonal).
    std::optional<Dir8> Swipe() const { return swipe_; }
    // A menu move this frame: North, South, East or West.
    std::optional<Dir8> MenuMove() const { return menuMove_; }
    // A key or pad input that means something was pressed this frame.
    bool KeysOrPadUsed() const { return keysOrPadUsed_; }
    InputDevice LastDevice() const { return lastDevice_; }

private:
    static size_t Index(Action a) { return static_cast<size_t>(a); }
    void ReadButtons(const Input& input, const ActionBindings& bindings, bool& keyUsed, bool& padUsed);
    int StickBits(Vec2 stick);
    void GatherSwipe(int pressedBits, int heldBits, bool grind, float seconds);

    std::array<bool, kActionCount> pressed_{}, held_{};
    int stickBits_ = 0;
    bool gathering_ = false, gatherGrind_ = false;
    int gatherBits_ = 0;
    float gatherSeconds_ = 0;
    std::optional<Dir8> swipe_, menuMove_;
    bool keysOrPadUsed_ = false;
    InputDevice lastDevice_ = InputDevice::Touch;
};

}  // namespace tl
