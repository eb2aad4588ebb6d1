#include "platform/sdl/sdl_input.h"

#include <array>

namespace tl::sdl {

namespace {

struct KeyRow {
    SDL_Keycode code;
    Key key;
};
constexpr std::array kNamedKeys = {
    KeyRow{SDLK_ESCAPE, Key::Escape}, KeyRow{SDLK_SPACE, Key::Space},
    KeyRow{SDLK_RETURN, Key::Enter},  KeyRow{SDLK_KP_ENTER, Key::Enter},
    KeyRow{SDLK_BACKSPACE, Key::Backspace}, KeyRow{SDLK_TAB, Key::Tab},
    KeyRow{SDLK_LEFT, Key::Left},     KeyRow{SDLK_RIGHT, Key::Right},
    KeyRow{SDLK_UP, Key::Up},         KeyRow{SDLK_DOWN, Key::Down},
};

// Letters, digits and function keys are runs in both enumerations.
struct KeyRun {
    SDL_Keycode first;
    int count;
    Key key;
};
constexpr std::array kKeyRuns = {
    KeyRun{SDLK_a, 26, Key::A},
    KeyRun{SDLK_0, 10, Key::Num0},
    KeyRun{SDLK_F1, 12, Key::F1},
};

}  // namespace

Key KeyFromSdl(SDL_Keycode code) {
    for (const auto& row : kNamedKeys)
        if (row.code == code) return row.key;
    for (const auto& run : kKeyRuns)
        if (code >= run.first && code < run.first + run.count)
            return static_cast<Key>(static_cast<int>(run.key) + (code - run.first));
    return Key::Unknown;
}

void FeedEvent(const SDL_Event& e, const PointerMapping& mapping, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.FingerDown(0, mapping.ToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Without a held button this only moves the pointer position.
            input.FingerMove(0, mapping.ToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.FingerUp(0, mapping.ToPixels(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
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

}  // namespace tl::sdl
