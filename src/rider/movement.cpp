// The rider's speed model: friction, slopes, the push impulse and gravity,
// applied to moveVector once per frame, and the boost and out-of-bounds.
#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

void SkaterControl::UpdateMovement() {
    if (standingStill) return;
    const float dt = currentDelta;
    const int move = currentMoveType;
    const bool airborne = move == MOVE_FALLING || move == MOVE_JUMPING;
    float& x = moveVector.x;
    float& y = moveVector.y;

    if (move == MOVE_GRINDING) x += tuning.frictionGrind * -0.5f * dt;
    if (airborne) {
        forwardBoost = false;
        if (currentTrick == TRICK_PUSH || currentTrick == TRICK_PEDAL) {
            SetSkaterFrame(rollingFrame);
            currentTrick = TRICK_NONE;
        }
    }
    if (forwardBoost) {
        if (x < forwardBoostAmount)
            x += dt * tuning.forwardBoostApplySpeed;
        else
            forwardBoost = false;
    }
    if (move == MOVE_ROLLING) x -= tuning.frictionRolling * dt;
    if (airborne) y -= tuning.gravityForce * dt;
    if (move == MOVE_SLAMMING) {
        x = 30;
        y = tuning.slammingYSuck;
    }
    // Slopes tie the vertical speed to the forward one by s/45, not tan(s).
    if (move != MOVE_JUMPING && move != MOVE_SLAMMING && collisionLock && currTile) {
        float s = currTile->GetSlopeAtCollisionPoint(*collisionPoint);
        if (s > 5) {
            x += dt * (s / 45) * tuning.downSlopeSpeedGain;
            y = -x * s / 45;
        } else if (s < -5) {
            x += dt * (s / 45) * tuning.upSlopeSpeedLoss;
            y = -x * s / 45;
        } else if (s != 0) {
            y = 0;
        }
    }
    if (move == MOVE_FALLING) {
        x -= y * tuning.fallingParabolicSlowdown * dt;
        if (x < 0) x = 0;
    } else if (move != MOVE_JUMPING) {
        if (x < tuning.minimumSpeed)
            x = tuning.minimumSpeed;
        else if (x > tuning.maximumSpeed)
            x = tuning.maximumSpeed;
    }
    if (y < tuning.maxFallingSpeed) y = tuning.maxFallingSpeed;
    theSkater->Translate(moveVector * dt);

    if (move != MOVE_SLAMMING && !collisionLock) {
        if (y > 0) {
            if (move != MOVE_JUMPING) OnJumpStart(true);
        } else if (y < 0) {
            if (move == MOVE_JUMPING || move == MOVE_NONE) OnFallStart();
        } else if (move == MOVE_ROLLING) {
            OnFallStart();
        }
    }
    UpdateRollSoundPitch();
}

void SkaterControl::OnBoostStart() {
    if (currentMoveType == MOVE_SLAMMING) return;
    boosting = true;
    boostingCombo = true;
    moveVector.y = tuning.popBoostForce;
    if (moveVector.x < tuning.popBoostMinXForce) moveVector.x = tuning.popBoostMinXForce;
    StopAllLoopingSounds();
    if (!Globals().useSkater) PlaySound(soundFreeHub);
    PlaySound(soundBoost);
    DoTrick(TRICK_BUNNY_HOP);
    currentMoveType = MOVE_JUMPING;
    collisionLock = false;
    boostEmitter->SetPosition(theSkater->Position());
    if (boostEmitter->particles) boostEmitter->particles->Emit(theSkater->Position(), 15);
}

void SkaterControl::UpdateCheckOutOfBounds() {
    Vec2 cell = GetCurrentTileIndex(POINT_MID);
    if (static_cast<int>(cell.x) >= LevelColumns() && currentMoveType != MOVE_SLAMMING) OnReachedFinish();
    // A pit with nothing below (or a level without ground) would let the
    // rider fall for ever: leaving the bottom of the map is a slam, and the
    // slam puts it back at the checkpoint.
    const float mapBottom = -GlobalSettings::tileHeight * static_cast<float>(LevelRows() + 1);
    if (currentMoveType != MOVE_SLAMMING && theSkater->Position().y < mapBottom) OnSlamStart();
}

}  // namespace tl
