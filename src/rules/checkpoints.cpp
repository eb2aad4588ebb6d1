// Checkpoints, lives and the restart after a slam.
#include <cstdlib>

#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

bool SkaterControl::CheckReachedCheckpoint() {
    Vec2 cell = GetCurrentTileIndex(POINT_MID);
    auto& points = levelSetupScript->checkPoints;
    for (auto it = points.begin(); it != points.end(); ++it) {
        const Vec2 cp = *it;
        // Its column or the next, and at most four rows above it.
        if (cp.x <= cell.x && cell.x < cp.x + 2 && cp.y - 5 < cell.y && cell.y <= cp.y) {
            Vec2 pos = GetTilePositionFromXY(cp.x, cp.y);
            Globals().levelSelectCurrentCheckpointXPos = pos.x;
            Globals().levelSelectCurrentCheckpointYPos = pos.y;
            points.erase(it);
            OnReachedCheckpoint();
            return true;
        }
    }
    return false;
}

void SkaterControl::OnReachedCheckpoint() {
    passedFirstCheckpoint = true;
    reachCount += 1;
    PlaySound(soundCheckPoint);
    Globals().SaveLevelSelectScore();
    scoring.KeepLanded();
}

// Only the column is compared.
void SkaterControl::DeleteAllPriorCheckpointsInclusive() {
    const float column = Globals().levelSelectCurrentCheckpointXPos / tiles.tileWidth;
    std::erase_if(levelSetupScript->checkPoints, [column](Vec2 cp) { return cp.x <= column; });
}

void SkaterControl::SetSkaterPositionAtLastCheckpoint() {
    Vec3 p = theSkater->Position();
    theSkater->SetPosition(
        {Globals().levelSelectCurrentCheckpointXPos, Globals().levelSelectCurrentCheckpointYPos, p.z});
}

void SkaterControl::SubtractLife() {
    if (passedFirstCheckpoint) achievedLives = false;  // slams before it are free
    if (Globals().levelSelectNumberOfLives > 0) {
        Globals().levelSelectNumberOfLives -= 1;
        livesLost += 1;
        RefreshLives();
    }
}

void SkaterControl::AddLife() {
    Globals().levelSelectNumberOfLives += 1;
    livesGained += 1;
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
    finishTimer = 0;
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
