// Counters that a long life (or a hand-edited save) can bring to the int
// limit stay there instead of wrapping to a negative.
#pragma once

#include <climits>

namespace tl {

inline int SaturatingAdd(int value, int by) {
    if (by > 0 && value > INT_MAX - by) return INT_MAX;
    if (by < 0 && value < INT_MIN - by) return INT_MIN;
    return value + by;
}

}  // namespace tl
