/*
 * Turns SDL events into calls on the engine's Input. Feed is the entry point: it handles fingers,
 * controllers and window focus itself and passes the rest to FeedEvent, which needs no memory
 * between events, for the mouse and keys. Lookup tables translate key and button codes, and codes
 * they lack are dropped. Two maps hold the state, fingers touching and controllers open; an entry
 * lives from its down or added event to its up or removed event.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <array>

namespace tl::sdl {

namespace {

struct KeyRow {
    SDL_Keycode code;
    Key key;
};
// Left and right variants, and both Enter keys, share one engine key, so the game cannot tell them
// apart.
constexpr std::array kNamedKeys = {
    KeyRow{SDLK_ESCAPE, Key::Escape}, KeyRow{SDLK_SPACE, Key::Space},
    KeyRow{SDLK_RETURN, Key::Enter},  KeyRow{SDLK_KP_ENTER, Key::Enter},
    KeyRow{SDLK_BACKSPACE, Key::Backspace}, KeyRow{SDLK_TAB, Key::Tab},
    KeyRow{SDLK_LEFT, Key::Left},     KeyRow{SDLK_RIGHT, Key::Right},
    KeyRow{SDLK_UP, Key::Up},         KeyRow{SDLK_DOWN, Key::Down},
    KeyRow{SDLK_LSHIFT, Key::Shift},  KeyRow{SDLK_RSHIFT, Key::Shift},
    KeyRow{SDLK_LCTRL, Key::Ctrl},    KeyRow{SDLK_RCTRL, Key::Ctrl},
    KeyRow{SDLK_LALT, Key::Alt},      KeyRow{SDLK_RALT, Key::Alt},
};

// Letters, digits and function keys are runs in both enumerations.
struct KeyRun {
    SDL_Keycode first;
    int count;
    Key key;
};
// Each run is the first code, its length and the first engine key; the arithmetic in KeyFromSdl
// needs the matching Key values to be consecutive and in the same order.
constexpr std::array kKeyRuns = {
    KeyRun{SDLK_a, 26, Key::A},
    KeyRun{SDLK_0, 10, Key::Num0},
    KeyRun{SDLK_F1, 12, Key::F1},
};

struct PadRow {
    SDL_GameControllerButton sdl;
    tl::PadButton button;
};
constexpr std::array kPadButtons = {
    PadRow{SDL_CONTROLLER_BUTTON_A, tl::PadButton::A},
    PadRow{SDL_CONTROLLER_BUTTON_B, tl::PadButton::B},
    PadRow{SDL_CONTROLLER_BUTTON_X, tl::PadButton::X},
    PadRow{SDL_CONTROLLER_BUTTON_Y, tl::PadButton::Y},
    PadRow{SDL_CONTROLLER_BUTTON_BACK, tl::PadButton::Back},
    PadRow{SDL_CONTROLLER_BUTTON_START, tl::PadButton::Start},
    PadRow{SDL_CONTROLLER_BUTTON_LEFTSTICK, tl::PadButton::LeftStick},
    PadRow{SDL_CONTROLLER_BUTTON_RIGHTSTICK, tl::PadButton::RightStick},
    PadRow{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, tl::PadButton::LeftShoulder},
    PadRow{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, tl::PadButton::RightShoulder},
    PadRow{SDL_CONTROLLER_BUTTON_DPAD_UP, tl::PadButton::DpadUp},
    PadRow{SDL_CONTROLLER_BUTTON_DPAD_DOWN, tl::PadButton::DpadDown},
    PadRow{SDL_CONTROLLER_BUTTON_DPAD_LEFT, tl::PadButton::DpadLeft},
    PadRow{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, tl::PadButton::DpadRight},
};

constexpr Sint16 kTriggerDown = 16384;  // half way

// SDL's axis runs from -32768 to 32767, so full negative gives slightly below -1 and the clamp
// brings it back to -1.
float AxisValue(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

Key KeyFromSdl(SDL_Keycode code) {
    for (const auto& row : kNamedKeys)
        if (row.code == code) return row.key;
    // For SDLK_c the offset from SDLK_a is 2, which gives the key two after Key::A.
    for (const auto& run : kKeyRuns)
        if (code >= run.first && code < run.first + run.count)
            return static_cast<Key>(static_cast<int>(run.key) + (code - run.first));
    return Key::Unknown;
}

std::optional<PadButton> PadButtonFromSdl(SDL_GameControllerButton button) {
    for (const auto& row : kPadButtons)
        if (row.sdl == button) return row.button;
    return std::nullopt;
}

void FeedEvent(const SDL_Event& e, const PointerMapping& mapping, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A touch screen's first finger also arrives as a mouse: the finger counts.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The mapping also flips y: with scaleY 2 and a drawable 1440 high, window y 100
            // becomes 1440 - 200 = 1240.
            if (e.button.button == SDL_BUTTON_LEFT) input.FingerDown(0, mapping.ToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Without a held button this only moves the pointer position.
            input.FingerMove(0, mapping.ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) input.FingerUp(0, mapping.ToPixels(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the down event; only the first counts as a press.
            if (!e.key.repeat) {
                Key k = KeyFromSdl(e.key.keysym.sym);
                if (k != Key::Unknown) input.KeyDown(k);
            }
            break;
        case SDL_KEYUP: {
            Key k = KeyFromSdl(e.key.keysym.sym);
            if (k != Key::Unknown) input.KeyUp(k);
            break;
        }
        default: break;
    }
}

// Must run before SDL's controller subsystem shuts down, as it closes the controllers that are
// still open.
EventFeeder::~EventFeeder() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

void EventFeeder::Feed(const SDL_Event& e, const PointerMapping& mapping, Input& input) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(e.tfinger, e.type, mapping, input); break;
        case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which, input); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            OnPadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
            break;
        case SDL_CONTROLLERAXISMOTION: PadAxis(e.caxis.which, e.caxis.axis, e.caxis.value, input); break;
        case SDL_WINDOWEVENT:
            // Focus and minimise events set the same flag, so the last one to arrive decides.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetFocused(true);
            // Minimised counts as away even where the focus stays put.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) input.SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) input.SetFocused(true);
            break;
        default: FeedEvent(e, mapping, input); break;
    }
}

// Looks up the engine id of a touch, adding one only when create is set; otherwise an unknown
// finger gives -1. Both SDL ids form the key, so equal finger ids on two touch devices stay apart.
int EventFeeder::FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    auto key = std::pair{touch, finger};
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 1;  // the smallest id no finger holds
    // Tries ids upwards, rescanning the map for each: with 1 and 3 held, 1 is taken and 2 is free,
    // so 2 is returned. The break leaves before ++id runs.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [k, v] : fingers_) taken = taken || v == id;
        if (!taken) break;
    }
    fingers_[key] = id;
    return id;
}

void EventFeeder::FeedFinger(const SDL_TouchFingerEvent& f, Uint32 type, const PointerMapping& mapping,
                             Input& input) {
    // A mouse that SDL also reports as a touch is already finger 0.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 at = mapping.FromNormalised(f.x, f.y);
    const int id = FingerId(f.touchId, f.fingerId, type == SDL_FINGERDOWN);
    // A move or lift whose finger-down was not seen has no id and is dropped.
    if (id < 0) return;
    if (type == SDL_FINGERDOWN) input.FingerDown(id, at);
    if (type == SDL_FINGERMOTION) input.FingerMove(id, at);
    if (type == SDL_FINGERUP) {
        input.FingerUp(id, at);
        fingers_.erase({f.touchId, f.fingerId});
    }
}

// SDL gives a device index when a controller is added but an instance id in later events, so the
// map is keyed by the instance id.
void EventFeeder::PadAdded(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (pads_.count(id)) {
        SDL_GameControllerClose(c);  // opened twice: SDL counts references
        return;
    }
    pads_[id].controller = c;
}

void EventFeeder::PadRemoved(SDL_JoystickID id, Input& input) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Held buttons, triggers included, are released here so that none stays pressed after the pad
    // has gone.
    for (int b = 0; b < kPadButtonCount; ++b)
        if (it->second.held[static_cast<size_t>(b)]) input.PadButtonUp(static_cast<tl::PadButton>(b));
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    input.SetStick({});
}

void EventFeeder::OnPadButton(SDL_JoystickID id, int sdlButton, bool down, Input& input) {
    auto it = pads_.find(id);
    auto button = PadButtonFromSdl(static_cast<SDL_GameControllerButton>(sdlButton));
    if (it == pads_.end() || !button) return;
    it->second.held[static_cast<size_t>(*button)] = down;
    if (down)
        input.PadButtonDown(*button);
    else
        input.PadButtonUp(*button);
}

void EventFeeder::PadAxis(SDL_JoystickID id, int axis, Sint16 value, Input& input) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    auto trigger = [&](tl::PadButton b) {
        const bool down = value >= kTriggerDown;
        // A trigger sends many values per pull, so only a crossing of the threshold is passed on:
        // 10000, 20000, 30000, 9000 gives one down at 20000 and one up at 9000.
        if (down == pad.held[static_cast<size_t>(b)]) return;
        pad.held[static_cast<size_t>(b)] = down;
        if (down)
            input.PadButtonDown(b);
        else
            input.PadButtonUp(b);
    };
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad.stick.x = AxisValue(value); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad.stick.y = -AxisValue(value); break;  // SDL's y grows down
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: trigger(tl::PadButton::LeftTrigger); return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: trigger(tl::PadButton::RightTrigger); return;
        default: return;
    }
    // Each event carries one axis, so the other half comes from the pad's stored stick and both
    // are sent together.
    input.SetStick(pad.stick);
}

}  // namespace tl::sdl
