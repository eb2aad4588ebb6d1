// Between the ground and the air: take-off, fall, landing, the jump tile,
// the slam and its restart, scripted flips and the first roll-off.
#include <algorithm>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

float SkaterControl::TakeOffSlope() const {
    if (currRearTile) return currRearTile->GetSlopeAtCollisionPoint(*rearCollisionPoint);
    if (currTile) return currTile->GetSlopeAtCollisionPoint(*collisionPoint);
    return 0;
}

void SkaterControl::OnJumpStart(bool inertiaDrivenJump) {
    if (boosting || currentMoveType == MOVE_SLAMMING) return;
    float& x = moveVector.x;
    float& y = moveVector.y;
    forwardBoost = false;
    soundFreeHub->pitch = soundRolling->pitch;
    StopSound(soundRolling);
    y = 0;
    if (currentMoveType == MOVE_GRINDING || currentMoveType == MOVE_FALLING) {
        y = tuning.popGrindForce;
        if (x < tuning.popGrindForwardMomentumBoostStartThreshold) x += tuning.popGrindForwardMomentumBoost;
    } else {
        y = tuning.popNormalForce;
    }
    // Ramp kick: a rising surface under the wheels adds to a player's pop.
    if (currTile) {
        float s = TakeOffSlope();
        if (s < 0) {
            if (!inertiaDrivenJump)
                y += std::max(tuning.maxKickerBoostForce, s * x * -0.01f);
            else
                y -= 5.5f;
        }
    } else if (currRearTile && !inertiaDrivenJump) {
        float s = currRearTile->GetSlopeAtCollisionPoint(*rearCollisionPoint);
        y += std::max(tuning.maxKickerBoostForce, s * x * -0.01f);
    }
    StopAllLoopingSounds();
    if (!Globals().useSkater) PlaySound(soundFreeHub);
    if (!inertiaDrivenJump) PlaySound(soundOllieHit);
    currentMoveType = MOVE_JUMPING;
    collisionLock = false;
    lastJumpTime = GameTime();
}

void SkaterControl::OnFallStart() {
    collisionLock = false;
    boosting = false;
    // Only rolling or grinding off an edge keeps a late pop possible.
    if (currentMoveType != MOVE_GRINDING && currentMoveType != MOVE_ROLLING) trickBufferAllowed = false;
    if (currentMoveType == MOVE_SLAMMING) return;
    currentMoveType = MOVE_FALLING;
    StopAllLoopingSounds();
    if (!Globals().useSkater) PlaySound(soundFreeHub);
    lastFallTime = GameTime();
}

bool SkaterControl::CheckForJumpTile() {
    if (prevTile && prevTile->IsJumpTile() && currTile && currTile->GetTileID() != prevTile->GetTileID()) {
        trickBufferAllowed = true;
        OnFallStart();
        return true;
    }
    return false;
}

void SkaterControl::OnFallLand() {
    if (currentMoveType == MOVE_SLAMMING) return;
    float& x = moveVector.x;
    float& y = moveVector.y;
    forwardBoost = false;
    boosting = false;
    grindDepth = grindDepths.normal;
    currentTrick = TRICK_NONE;
    currentMoveType = MOVE_ROLLING;
    trickBufferAllowed = true;
    StopAllLoopingSounds();
    PlaySound(soundRolling);
    EndTrickCombo();
    const float s = currTile->GetSlopeAtCollisionPoint(*collisionPoint);
    if (isFlipping) {
        float z = theSkater->EulerAngles().z;
        bool doubleFlip = numberOfBackflipRotations >= 2;
        isFlipping = false;
        rotationAmount = 0;
        numberOfBackflipRotations = 1;
        // A double flip must come down within 20° of upright for this slope.
        if (doubleFlip && (z > 90 - s + 20 || z < 90 - s - 20)) {
            OnSlamStart();
            return;
        }
        // The flip ends on the ground: turned to the surface at once with
        // the wheels on it. Left turned, the wheel point let the rider sink
        // half its height, and the turn back buried it in the fill.
        theSkater->SetRotation(Quat::AngleAxis(currTile->ApplyRotation(*theSkater) ? -s : 0, {0, 0, 1}));
        currTile->CheckCollision(*theSkater, *collisionPoint, true);
    }
    if (x < 0) x = 0;
    // -69.9 itself still lands softly.
    if (y >= tuning.softLandingThreshold) {
        DoTrick(TRICK_LAND_SOFT);
        if (s < 0) {
            y = 0;
            x -= tuning.frictionLandSoft;
            PlaySound(soundLand);
            if (s < -20) {
                x *= 0.9f;
                y *= 0.9f;
            }
        } else {
            x += (s / -45) * y * 0.15f;
            PlaySound(soundLand);
        }
    } else if (s < 0) {
        DoTrick(TRICK_LAND_HARD);
        if (s < -20) {
            x *= 0.9f;
            y *= 0.9f;
        }
        PlaySound(soundLand);
    } else {
        DoTrick(TRICK_LAND_SOFT);
        x += (s / -45) * y * 0.3f;
        PlaySound(soundLand);
    }
    y = 0;
    if (currTile->IsVehicle(*theSkater) && timeSinceCarHorn > carHornDelay) {
        PlaySound(soundCarHorn);
        timeSinceCarHorn = 0;
    }
}

void SkaterControl::OnSlamStart() {
    SubtractLife();
    lives.NoteSlam();
    currentMoveType = MOVE_SLAMMING;
    CancelCombo();
    if (Globals().levelSelectMode) {
        Globals().AddLevelSelectSlamCount();
        Globals().SaveLevelSelectUserData();
        Globals().LoadLevelSelectUserData();
        // The reload took the score back to its last save: the combos
        // landed since then no longer count.
        scoring.VoidSinceKept();
    }
    UpdateCurrentScore();
    ResetTokens();
    ResetJoystick();
    if (Globals().levelSelectAutoMode)
        ResetAutoModeButtons();
    else
        ResetManualModeButtons();
    StopAllSounds();
    if (Globals().screamEnabled) PlaySound(soundSlam);
    boosting = false;
}

void SkaterControl::UpdateSlam() {
    slamTimer += currentDelta;
    if (slamTimer < slamDelay) return;
    slamTimer = 0;
    SetSkaterPositionAtLastCheckpoint();
    if (!Globals().raceMode) {
        ResetGame();
        if (Globals().levelSelectNumberOfLives != 0) return;
    }
    ShowEndgameMenu(MENU_GAME_OVER);
}

void SkaterControl::StartFlip(bool isForwardFlip) {
    forwardFlipping = isForwardFlip;
    startRotation = TakeOffSlope();
    rotationAmount = 0;
    isFlipping = true;
}

void SkaterControl::UpdateFlip() {
    if (!isFlipping) return;
    float a = rotationAmount;
    float full = static_cast<float>(numberOfBackflipRotations) * 360 - (forwardFlipping ? 0.0f : 60.0f);
    if (a - startRotation > full) {
        isFlipping = false;
        rotationAmount = 0;
        numberOfBackflipRotations = 1;
        a = 0;
    }
    const float turn = tuning.backflipSpeed * currentDelta;
    rotationAmount = a + turn;
    // The turn also happens in the frame the flip completes.
    theSkater->SetRotation(Quat::AngleAxis(forwardFlipping ? -turn : turn, {0, 0, 1}) * theSkater->Rotation());
}

void SkaterControl::DropBoardAndTakeOff() {
    standingStill = false;
    currentMoveType = MOVE_ROLLING;
    if (Globals().useSkater) {
        DoTrick(TRICK_PUSH);
        PlaySound(soundLand);
    } else {
        DoTrick(TRICK_PEDAL);
    }
    PlaySound(soundRolling);
}

}  // namespace tl
