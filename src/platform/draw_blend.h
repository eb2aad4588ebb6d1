// Drawing between two simulation steps: a display faster than the steps
// shows each step's picture moved part of the way from the one before, so
// motion stays smooth at 120 or 144 Hz with no more than one step of lag.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/draw_list.h"

namespace tl {

class DrawBlender {
public:
    // `to` as it looks `t` (0 to 1) of the way from `from`; t = 1 is `to`
    // itself. A node drawn in both with the same vertices moves between its
    // two places; one just come on screen, or changed in shape, moves with
    // its camera. A jump of more than a quarter of the view (a restart, a
    // camera cut) is not blended: the new place shows at once.
    void Blend(const DrawList& from, const DrawList& to, float t, DrawList& out);

private:
    void BlendPass(const DrawList& from, const CameraPass& before, float t, DrawList& out, CameraPass& pass);
    std::unordered_map<uintptr_t, uint32_t> commandsBefore_;
};

}  // namespace tl
