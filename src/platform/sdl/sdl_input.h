// Touch, mouse, keyboard and gamepad events from SDL into the engine's Input.
#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "platform/input.h"

namespace tl::sdl {

// The engine key for an SDL keycode; Key::Unknown for keys the game has no use for.
Key KeyFromSdl(SDL_Keycode code);
// The engine button for a game controller button; none for the rest.
std::optional<PadButton> PadButtonFromSdl(SDL_GameControllerButton button);

// Window coordinates to drawable pixels, origin at the bottom-left.
struct PointerMapping {
    float scaleX = 1, scaleY = 1;  // drawable pixels per window unit
    float drawableHeight = 0;
    float drawableWidth = 0;
    Vec2 ToPixels(int x, int y) const {
        return {static_cast<float>(x) * scaleX, drawableHeight - static_cast<float>(y) * scaleY};
    }
    // A touch position, 0 to 1 across the window from its top-left.
    Vec2 FromNormalised(float x, float y) const { return {x * drawableWidth, (1 - y) * drawableHeight}; }
};

// Feeds the stateless events: the left mouse button is finger 0 (except
// for the mouse events SDL makes up from touches), and keys.
void FeedEvent(const SDL_Event& event, const PointerMapping& mapping, Input& input);

// The stateful part: fingers get small ids of their own (1 up; 0 is the
// mouse), and game controllers are opened as they are plugged in and
// closed as they go, releasing what they held.
class EventFeeder {
public:
    EventFeeder() = default;
    ~EventFeeder();
    EventFeeder(const EventFeeder&) = delete;
    EventFeeder& operator=(const EventFeeder&) = delete;

    void Feed(const SDL_Event& event, const PointerMapping& mapping, Input& input);
    int OpenPadCount() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        Vec2 stick;
        std::array<bool, kPadButtonCount> held{};
    };
    void FeedFinger(const SDL_TouchFingerEvent& e, Uint32 type, const PointerMapping& mapping, Input& input);
    void PadAdded(int deviceIndex);
    void PadRemoved(SDL_JoystickID id, Input& input);
    void OnPadButton(SDL_JoystickID id, int sdlButton, bool down, Input& input);
    void PadAxis(SDL_JoystickID id, int axis, Sint16 value, Input& input);
    int FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace tl::sdl
