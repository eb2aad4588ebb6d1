// Between the ground and the air: take-off, fall, landing, the jump tile,
// the slam and its restart, scripted flips and the first roll-off.
#include <algorithm>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

float SkaterControl::TakeOffSlope() const {
    if (body.currRearTile) return body.currRearTile->GetSlopeAtCollisionPoint(*rearCollisionPoint);
    if (body.currTile) return body.currTile->GetSlopeAtCollisionPoint(*collisionPoint);
    return 0;
}

void SkaterControl::OnJumpStart(bool inertiaDrivenJump) {
    if (body.boosting || body.currentMoveType == MOVE_SLAMMING) return;
    float& x = body.moveVector.x;
    float& y = body.moveVector.y;
    body.forwardBoost = false;
    soundFreeHub->pitch = soundRolling->pitch;
    StopSound(soundRolling);
    y = 0;
    if (body.currentMoveType == MOVE_GRINDING || body.currentMoveType == MOVE_FALLING) {
        y = body.tuning.popGrindForce;
        if (x < body.tuning.popGrindForwardMomentumBoostStartThreshold) x += body.tuning.popGrindForwardMomentumBoost;
    } else {
        y = body.tuning.popNormalForce;
    }
    // Ramp kick: a rising surface under the wheels adds to a player's pop.
    if (body.currTile) {
        float s = TakeOffSlope();
        if (s < 0) {
            if (!inertiaDrivenJump)
                y += std::max(body.tuning.maxKickerBoostForce, s * x * -0.01f);
            else
                y -= 5.5f;
        }
    } else if (body.currRearTile && !inertiaDrivenJump) {
        float s = body.currRearTile->GetSlopeAtCollisionPoint(*rearCollisionPoint);
        y += std::max(body.tuning.maxKickerBoostForce, s * x * -0.01f);
    }
    StopAllLoopingSounds();
    if (!Globals().useSkater) PlaySound(soundFreeHub);
    if (!inertiaDrivenJump) PlaySound(soundOllieHit);
    body.currentMoveType = MOVE_JUMPING;
    body.collisionLock = false;
    lastJumpTime = GameTime();
}

void SkaterControl::OnFallStart() {
    body.collisionLock = false;
    body.boosting = false;
    // Only rolling or grinding off an edge keeps a late pop possible.
    if (body.currentMoveType != MOVE_GRINDING && body.currentMoveType != MOVE_ROLLING) body.trickBufferAllowed = false;
    if (body.currentMoveType == MOVE_SLAMMING) return;
    body.currentMoveType = MOVE_FALLING;
    StopAllLoopingSounds();
    if (!Globals().useSkater) PlaySound(soundFreeHub);
    lastFallTime = GameTime();
}

void SkaterControl::OnFallLand() {
    if (body.currentMoveType == MOVE_SLAMMING) return;
    float& x = body.moveVector.x;
    float& y = body.moveVector.y;
    body.forwardBoost = false;
    body.boosting = false;
    tiles.grindDepth = body.grindDepths.normal;
    currentTrick = TRICK_NONE;
    body.currentMoveType = MOVE_ROLLING;
    body.trickBufferAllowed = true;
    StopAllLoopingSounds();
    PlaySound(soundRolling);
    EndTrickCombo();
    const float s = body.currTile->GetSlopeAtCollisionPoint(*collisionPoint);
    if (body.isFlipping) {
        const float z = theSkater->EulerAngles().z;
        if (body.EndFlip() && RiderBody::Overturned(z, s)) {
            OnSlamStart();
            return;
        }
        // The flip ends on the ground: turned to the surface at once with
        // the wheels on it. Left turned, the wheel point let the rider sink
        // half its height, and the turn back buried it in the fill.
        theSkater->SetRotation(Quat::AngleAxis(body.currTile->ApplyRotation(*theSkater) ? -s : 0, {0, 0, 1}));
        body.currTile->CheckCollision(*theSkater, *collisionPoint, true);
    }
    if (x < 0) x = 0;
    // -69.9 itself still lands softly.
    if (y >= body.tuning.softLandingThreshold) {
        DoTrick(TRICK_LAND_SOFT);
        if (s < 0) {
            y = 0;
            x -= body.tuning.frictionLandSoft;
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
    if (body.currTile->IsVehicle(*theSkater) && timeSinceCarHorn > carHornDelay) {
        PlaySound(soundCarHorn);
        timeSinceCarHorn = 0;
    }
}

void SkaterControl::OnSlamStart() {
    SubtractLife();
    lives.NoteSlam();
    body.currentMoveType = MOVE_SLAMMING;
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
    body.boosting = false;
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

void SkaterControl::StartFlip(bool isForwardFlip) { body.StartFlip(isForwardFlip, TakeOffSlope()); }

void SkaterControl::UpdateFlip() {
    if (!body.isFlipping) return;
    const float turn = body.UpdateFlip(currentDelta);
    theSkater->SetRotation(Quat::AngleAxis(turn, {0, 0, 1}) * theSkater->Rotation());
}

void SkaterControl::DropBoardAndTakeOff() {
    body.standingStill = false;
    body.currentMoveType = MOVE_ROLLING;
    if (Globals().useSkater) {
        DoTrick(TRICK_PUSH);
        PlaySound(soundLand);
    } else {
        DoTrick(TRICK_PEDAL);
    }
    PlaySound(soundRolling);
}

}  // namespace tl
