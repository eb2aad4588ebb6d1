// A player's mouse, as events in SDL's queue: each gesture is queued for
// the frames it belongs to and handed to SDL at the end of the frame
// before, so the window polls it as it would a real mouse.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/math.h"

namespace playthrough {

class Mouse {
public:
    explicit Mouse(int windowHeight) : height_(windowHeight) {}
    // Points are screen pixels, origin bottom-left (as input scripts and
    // cameras give them).
    void Down(long frame, tl::Vec2 at) { Button(frame, SDL_MOUSEBUTTONDOWN, at); }
    void Move(long frame, tl::Vec2 at);
    void Up(long frame, tl::Vec2 at) { Button(frame, SDL_MOUSEBUTTONUP, at); }
    void Tap(long frame, tl::Vec2 at) {
        Down(frame, at);
        Up(frame + 1, at);
    }
    void Drag(long frame, tl::Vec2 from, tl::Vec2 to, int steps);
    // Hands SDL the events of this frame; false when its queue refused one.
    bool PushFor(long frame);
    bool Idle(long frame) const { return events_.empty() || events_.rbegin()->first < frame; }

private:
    void Button(long frame, Uint32 type, tl::Vec2 at);
    int X(tl::Vec2 at) const;
    int Y(tl::Vec2 at) const;

    int height_;
    std::map<long, std::vector<SDL_Event>> events_;
};

}  // namespace playthrough
