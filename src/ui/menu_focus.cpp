/*
 * Scores the other buttons by distance ahead plus twice the distance aside and keeps the cheapest,
 * in one pass with no stored state.
 */
#include "ui/menu_focus.h"

#include <cmath>
#include <limits>

namespace tl {

int NextMenuFocus(const std::vector<Vec2>& centres, int from, Dir8 dir) {
    if (from < 0 || from >= static_cast<int>(centres.size())) return centres.empty() ? -1 : 0;
    Vec2 d = Dir8Vector(dir);
    d = d * (1.0f / d.Length());
    const Vec2 here = centres[static_cast<size_t>(from)];
    int best = from;
    float bestCost = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(centres.size()); ++i) {
        const Vec2 to = centres[static_cast<size_t>(i)] - here;
        const float along = to.x * d.x + to.y * d.y;
        // With d at unit length, this drops buttons behind or exactly sideways.
        if (i == from || along <= 1e-4f) continue;
        // Straight ahead is cheapest; off to the side counts double.
        const float aside = std::fabs(to.x * d.y - to.y * d.x);
        const float cost = along + 2 * aside;
        // The strict comparison lets the lower index win a tie.
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}

}  // namespace tl
