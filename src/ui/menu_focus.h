// Keyboard and gamepad focus over a menu's buttons: a move goes to the
// nearest button lying that way, so any layout gets a sensible order.
#pragma once

#include <vector>

#include "platform/actions.h"
#include "platform/math.h"

namespace tl {

// The index of the button to focus after a move from `from` towards dir,
// among button centres (x right, y up); `from` itself when none lies that
// way, and 0 when from is out of range (nothing focused yet).
int NextMenuFocus(const std::vector<Vec2>& centres, int from, Dir8 dir);

}  // namespace tl
