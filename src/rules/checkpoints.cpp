// Checkpoints, lives and the restart after a slam in the run: where a
// reached checkpoint puts the rider, the sounds and labels, and the reset.
// The rules themselves are rules/run_lives.h.

#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

bool SkaterControl::CheckReachedCheckpoint() {
    const auto reached = lives.CheckReachedCheckpoint(levelSetupScript->checkPoints, GetCurrentTileIndex(POINT_MID));
    if (!reached) return false;
    const Vec2 pos = GetTilePositionFromXY(reached->x, reached->y);
    Globals().levelSelectCurrentCheckpointXPos = pos.x;
    Globals().levelSelectCurrentCheckpointYPos = pos.y;
    OnReachedCheckpoint();
    return true;
}

void SkaterControl::OnReachedCheckpoint() {
    lives.OnReachedCheckpoint();
    PlaySound(soundCheckPoint);
    Globals().SaveLevelSelectScore();
    scoring.KeepLanded();
}

void SkaterControl::DeleteAllPriorCheckpointsInclusive() {
    RunLives::DeleteAllPriorCheckpointsInclusive(levelSetupScript->checkPoints,
                                                 Globals().levelSelectCurrentCheckpointXPos / tiles.tileWidth);
}

void SkaterControl::SetSkaterPositionAtLastCheckpoint() {
    Vec3 p = theSkater->Position();
    // Only x and y are stored with a checkpoint, so the rider's present depth is kept.
    theSkater->SetPosition(
        {Globals().levelSelectCurrentCheckpointXPos, Globals().levelSelectCurrentCheckpointYPos, p.z});
}

void SkaterControl::SubtractLife() {
    if (lives.SubtractLife(Globals().levelSelectNumberOfLives)) RefreshLives();
}

void SkaterControl::AddLife() {
    lives.AddLife(Globals().levelSelectNumberOfLives);
    RefreshLives();
    PlaySound(soundExtraLife);
}

void SkaterControl::ResetGame() {
    OnStartReady();
    HideGUIPart(hud.GUI_bailedTransform);  // the slam is over: it would stay up to the finish
    ResetJoystick();
    theSkater->SetRotation(Quat::Identity());
    mainCamera->SetPosition(cameraStartPos);
    cameraLookAhead.Reset();  // the start position was framed at rest
    PlaceHudOnCamera();
    body.boosting = false;
    currentTrick = TRICK_NONE;
    body.moveVector = {0, 0, 0};
    body.forwardBoost = false;
    body.collisionLock = false;
    slamTimer = 0;
    readyTimer = 0;
    finish.finishTimer = 0;
    if (Globals().levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
    body.currentMoveType = MOVE_NONE;
    StopAllSounds();
    FlushDisplayTricks();
    currentFrame = 0;
    UpdateCurrentScore();
    UpdateTimer();
    SetStandingPose();
    gameStarted = false;
    ResetMovingItems();
}

}  // namespace tl
