// Recording the rider's own path in the ghost format, for making race
// ghosts from headless runs and keeping the player's own best.
#include "rules/race_ghost.h"
#include "settings/global_settings.h"

namespace tl {

void RaceGhost::Record(Vec3 p, float rotation, int sheetFrame, float dt) {
    if (ghostRecording.size() >= static_cast<size_t>(kMaxGhostFrames)) return;
    // The same sum as the race clock's, so a replay meets its records on
    // the very step they were taken.
    ghostRecordClock += dt;
    if (rotation > 180) rotation -= 360;
    ghostRecording.push_back({p.x, p.y, rotation, ghostRecordClock, static_cast<float>(sheetFrame)});
}

}  // namespace tl
