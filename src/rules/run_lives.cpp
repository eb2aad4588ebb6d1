// The checkpoints and lives piece.
#include "rules/run_lives.h"

#include <algorithm>

namespace tl {

std::optional<Vec2> RunLives::CheckReachedCheckpoint(std::vector<Vec2>& checkPoints, Vec2 cell) {
    for (auto it = checkPoints.begin(); it != checkPoints.end(); ++it) {
        // A copy, since the erase below destroys the element. Returning straight after it matters
        // too, as the erase leaves the iterator invalid.
        const Vec2 cp = *it;
        if (cp.x <= cell.x && cell.x < cp.x + 2 && cp.y - 5 < cell.y && cell.y <= cp.y) {
            checkPoints.erase(it);
            return cp;
        }
    }
    return std::nullopt;
}

void RunLives::OnReachedCheckpoint() {
    passedFirstCheckpoint = true;
    reachCount += 1;
}

void RunLives::DeleteAllPriorCheckpointsInclusive(std::vector<Vec2>& checkPoints, float column) {
    std::erase_if(checkPoints, [column](Vec2 cp) { return cp.x <= column; });
}

bool RunLives::SubtractLife(int& lives) {
    // Comes before the lives test, so a slam with no lives left still costs the flag.
    if (passedFirstCheckpoint) achievedLives = false;
    if (lives <= 0) return false;
    // Lives change only here and in AddLife, each keeping its own count.
    lives -= 1;
    livesLost += 1;
    return true;
}

void RunLives::AddLife(int& lives) {
    lives += 1;
    livesGained += 1;
}

void RunLives::NoteSlam() {
    slamCount += 1;
    if (passedFirstCheckpoint) slamsAfterCheckpoint += 1;
}

}  // namespace tl
