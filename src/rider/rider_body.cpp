// The rider's body: the speed model (friction, slopes, the push impulse and
// gravity applied to moveVector once per step), the boost's kick and the
// flip's turn.
#include "rider/rider_body.h"

#include "level/tile.h"

namespace tl {

void RiderBody::UseKind(bool skateboard) {
    tuning = skateboard ? kSkateboardTuning : kBmxTuning;
    grindDepths = skateboard ? kSkaterGrindDepths : kBmxGrindDepths;
}

RiderBody::Movement RiderBody::UpdateMovement(float dt, const Tile* groundTile, const SceneNode& wheels) {
    Movement out;
    if (standingStill) return out;
    out.moved = true;
    const int move = currentMoveType;
    const bool airborne = move == MOVE_FALLING || move == MOVE_JUMPING;
    float& x = moveVector.x;
    float& y = moveVector.y;

    if (move == MOVE_GRINDING) x += tuning.frictionGrind * -0.5f * dt;
    if (airborne) forwardBoost = false;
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
    if (move != MOVE_JUMPING && move != MOVE_SLAMMING && collisionLock && groundTile) {
        float s = groundTile->GetSlopeAtCollisionPoint(wheels);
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
    out.translation = moveVector * dt;

    if (move != MOVE_SLAMMING && !collisionLock) {
        if (y > 0) {
            if (move != MOVE_JUMPING) out.leave = Leave::InertiaJump;
        } else if (y < 0) {
            if (move == MOVE_JUMPING || move == MOVE_NONE) out.leave = Leave::Fall;
        } else if (move == MOVE_ROLLING) {
            out.leave = Leave::Fall;
        }
    }
    return out;
}

void RiderBody::StartPushImpulse() {
    forwardBoost = true;
    forwardBoostAmount = moveVector.x + tuning.pushBoostIncrease;
}

bool RiderBody::StartBoost() {
    if (currentMoveType == MOVE_SLAMMING) return false;
    boosting = true;
    boostingCombo = true;
    moveVector.y = tuning.popBoostForce;
    if (moveVector.x < tuning.popBoostMinXForce) moveVector.x = tuning.popBoostMinXForce;
    return true;
}

void RiderBody::StartFlip(bool isForwardFlip, float slope) {
    forwardFlipping = isForwardFlip;
    startRotation = slope;
    rotationAmount = 0;
    isFlipping = true;
}

float RiderBody::UpdateFlip(float dt) {
    if (!isFlipping) return 0;
    float a = rotationAmount;
    float full = static_cast<float>(numberOfBackflipRotations) * 360 - (forwardFlipping ? 0.0f : 60.0f);
    if (a - startRotation > full) {
        EndFlip();
        a = 0;
    }
    const float turn = tuning.backflipSpeed * dt;
    rotationAmount = a + turn;
    // The turn also happens in the step the flip completes.
    return forwardFlipping ? -turn : turn;
}

bool RiderBody::EndFlip() {
    const bool doubleFlip = numberOfBackflipRotations >= 2;
    isFlipping = false;
    rotationAmount = 0;
    numberOfBackflipRotations = 1;
    return doubleFlip;
}

}  // namespace tl
