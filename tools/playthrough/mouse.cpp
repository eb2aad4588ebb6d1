/*
 * Breaks gestures into left-button and motion events held in one map keyed by frame, so gestures
 * may be queued in any order. Within a frame, events go out in the order they were added, and
 * PushFor removes what it hands over.
 */
#include "mouse.h"

#include <cmath>

namespace playthrough {

// Window coordinates: origin top-left.
int Mouse::X(tl::Vec2 at) const { return static_cast<int>(std::lround(at.x)); }
int Mouse::Y(tl::Vec2 at) const { return height_ - static_cast<int>(std::lround(at.y)); }

void Mouse::Button(long frame, Uint32 type, tl::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;  // the mouse, not a touch SDL turned into one
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = X(at);
    e.button.y = Y(at);
    events_[frame].push_back(e);
}

void Mouse::Move(long frame, tl::Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = X(at);
    e.motion.y = Y(at);
    events_[frame].push_back(e);
}

// With 4 steps from frame 10, the press is at 10, the moves at 11 to 14 with the last on the end
// point, and the release at 15.
void Mouse::Drag(long frame, tl::Vec2 from, tl::Vec2 to, int steps) {
    Down(frame, from);
    for (int i = 1; i <= steps; ++i) Move(frame + i, from + (to - from) * (static_cast<float>(i) / steps));
    Up(frame + steps + 1, to);
}

bool Mouse::PushFor(long frame) {
    auto it = events_.find(frame);
    if (it == events_.end()) return true;
    bool ok = true;
    // The push stands before ok, so a refused event doesn't keep later ones from being offered.
    for (SDL_Event& e : it->second) ok = SDL_PushEvent(&e) == 1 && ok;
    events_.erase(events_.begin(), std::next(it));
    return ok;
}

}  // namespace playthrough
