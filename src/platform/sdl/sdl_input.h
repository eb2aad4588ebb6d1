// Mouse and keyboard events from SDL into the engine's Input.
#pragma once

#include <SDL.h>

#include "platform/input.h"

namespace tl::sdl {

// The engine key for an SDL keycode; Key::Unknown for keys the game has no use for.
Key KeyFromSdl(SDL_Keycode code);

// Window coordinates to drawable pixels, origin at the bottom-left.
struct PointerMapping {
    float scaleX = 1, scaleY = 1;  // drawable pixels per window unit
    float drawableHeight = 0;
    Vec2 ToPixels(int x, int y) const {
        return {static_cast<float>(x) * scaleX, drawableHeight - static_cast<float>(y) * scaleY};
    }
};

// Feeds one event to the input: the left mouse button is finger 0.
void FeedEvent(const SDL_Event& event, const PointerMapping& mapping, Input& input);

}  // namespace tl::sdl
