// Operations the run calls at their place in the frame whose parts of the
// game (controls, combos, pickups, obstacles, ghost, HUD and popups) are
// not built yet. Each does nothing so far.
#include "rider/skater_control.h"

namespace tl {


}  // namespace tl
