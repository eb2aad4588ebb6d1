// The live gap to the ghost: when the ghost passed the rider's x, against
// the race clock now. Positive: the rider got here first.
#include "rules/race_ghost.h"

namespace tl {

void RaceGhost::ResetGap() {
    ghostGapRecord = 0;
    ghostGapKnown = false;
}

bool RaceGhost::UpdateGap(bool gapShown, float x, float raceClock) {
    const auto records = static_cast<size_t>(ghostNumberOfFrames);
    if (!gapShown || !playbackGhost || records == 0) return false;
    // The rider only moves on, but a slam puts it back: step back too.
    while (ghostGapRecord > 0 && ghostPositions[ghostGapRecord - 1].x >= x) --ghostGapRecord;
    while (ghostGapRecord < records && ghostPositions[ghostGapRecord].x < x) ++ghostGapRecord;
    float ghostTime;
    if (ghostGapRecord == 0) {
        ghostTime = ghostTimeSlices[0];
    } else if (ghostGapRecord == records) {
        ghostTime = ghostTimeSlices[records - 1];  // past the ghost's last record
    } else {
        const size_t k = ghostGapRecord;
        const float x0 = ghostPositions[k - 1].x, x1 = ghostPositions[k].x;
        const float t0 = ghostTimeSlices[k - 1], t1 = ghostTimeSlices[k];
        ghostTime = x1 > x0 ? t0 + (t1 - t0) * (x - x0) / (x1 - x0) : t1;
    }
    ghostGap = ghostTime - raceClock;
    ghostGapKnown = true;
    return true;
}

}  // namespace tl
