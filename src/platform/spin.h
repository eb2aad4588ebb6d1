// A turn about one of the node's own axes that only the drawing shows: the
// draw pass turns the node while it is on screen and leaves it at its
// angle off screen, so hundreds of spinning pickups cost a simulated frame
// nothing. The node's own rotation is never changed.
#pragma once

#include <cmath>

#include "platform/math.h"

namespace tl {

struct Spin {
    Vec3 axis{0, 1, 0};  // in the node's own space
    float degreesPerSecond = 0;
    bool enabled = true;  // false: held at its angle even on screen
    // Game time it has been seen turning on screen, s; kept by the draw pass.
    double shownSeconds = 0;
    double seenAt = -1;  // game time of the last draw that showed it turning

    Quat Turn() const {
        // Wrapped in double first: a long-shown pickup keeps a precise angle.
        return Quat::AngleAxis(static_cast<float>(std::fmod(shownSeconds * degreesPerSecond, 360.0)), axis);
    }
};

}  // namespace tl
