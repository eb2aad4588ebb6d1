// The live gap to the ghost: when the ghost passed the rider's x, against
// the race clock now. Positive: the rider got here first.
#include "rules/race_ghost.h"
#include "settings/global_settings.h"

namespace tl {

void RaceGhost::ResetGap() {
    ghostGapRecord = 0;
    ghostGapKnown = false;
}

bool RaceGhost::UpdateGap(const GlobalSettings& gs, float x, float raceClock) {
    const auto records = static_cast<size_t>(gs.ghostNumberOfFrames);
    if (!gs.showGhostGap || !gs.playbackGhost || records == 0) return false;
    // The rider only moves on, but a slam puts it back: step back too.
    while (ghostGapRecord > 0 && gs.ghostPositions[ghostGapRecord - 1].x >= x) --ghostGapRecord;
    while (ghostGapRecord < records && gs.ghostPositions[ghostGapRecord].x < x) ++ghostGapRecord;
    float ghostTime;
    if (ghostGapRecord == 0) {
        ghostTime = gs.ghostTimeSlices[0];
    } else if (ghostGapRecord == records) {
        ghostTime = gs.ghostTimeSlices[records - 1];  // past the ghost's last record
    } else {
        const size_t k = ghostGapRecord;
        const float x0 = gs.ghostPositions[k - 1].x, x1 = gs.ghostPositions[k].x;
        const float t0 = gs.ghostTimeSlices[k - 1], t1 = gs.ghostTimeSlices[k];
        ghostTime = x1 > x0 ? t0 + (t1 - t0) * (x - x0) / (x1 - x0) : t1;
    }
    ghostGap = ghostTime - raceClock;
    ghostGapKnown = true;
    return true;
}

}  // namespace tl
