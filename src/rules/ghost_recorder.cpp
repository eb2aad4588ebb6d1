// Recording the rider's own path in the ghost format, for making race
// ghosts from headless runs. It ticks with the race clock: once per run
// step, from the first one to the finish.
#include "rider/skater_control.h"
#include "settings/global_settings.h"

namespace tl {

void SkaterControl::RecordGhostStep() {
    if (!recordGhost || !gameStarted || finishedLevel || currentGameState != GAME_STATE_PLAYING) return;
    if (ghostRecording.size() >= static_cast<size_t>(kMaxGhostFrames)) return;
    // The same sum as the race clock's, so a replay meets its records on
    // the very step they were taken.
    ghostRecordClock += currentDelta;
    const Vec3 p = theSkater->Position();
    float rotation = theSkater->EulerAngles().z;
    if (rotation > 180) rotation -= 360;
    ghostRecording.push_back({p.x, p.y, rotation, ghostRecordClock, static_cast<float>(currentSheetFrame)});
}

}  // namespace tl
