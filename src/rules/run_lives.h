// Checkpoints and lives, on their own: which checkpoint the rider's cell
// reaches, the lives slams take and scores give, and whether the no-slams
// flag still holds. The controller stores the checkpoint's position, plays
// the sounds and refreshes the lives label from what each call reports.
#pragma once

#include <optional>
#include <vector>

#include "platform/math.h"

namespace tl {

class RunLives {
public:
    // The checkpoint (column, row) of the loader's list that the rider's
    // mid-probe cell reaches, taken off the list: its column or the next,
    // and at most four rows above it; the first in list order wins.
    std::optional<Vec2> CheckReachedCheckpoint(std::vector<Vec2>& checkPoints, Vec2 cell);
    void OnReachedCheckpoint();
    // After a restart: drops the checkpoints at or left of `column` (only
    // the column is compared).
    static void DeleteAllPriorCheckpointsInclusive(std::vector<Vec2>& checkPoints, float column);
    // One life fewer, never below 0; true when one was taken. Slams before
    // the first checkpoint keep the no-slams flag.
    bool SubtractLife(int& lives);
    void AddLife(int& lives);
    // A slam, for the run's counts.
    void NoteSlam();

    bool passedFirstCheckpoint = false;
    int reachCount = 0;
    bool achievedLives = true;     // the no-slams flag still holds
    int slamCount = 0;             // slams of this run, for run reports
    int slamsAfterCheckpoint = 0;  // those that cost the no-slams flag
    int livesGained = 0, livesLost = 0;
};

}  // namespace tl
