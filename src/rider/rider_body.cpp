// The rider's body: the speed model (friction, slopes, the push impulse and
// gravity applied to moveVector once per step), the boost's kick and the
// flip's turn.
#include "rider/rider_body.h"

#include "level/tile.h"
#include "platform/scene_node.h"
#include "rider/tile_registry.h"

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

static Tile* TileAt(TileRegistry& tiles, Vec2 cell) {
    return tiles.GetTileAtIndex(static_cast<int>(cell.x), static_cast<int>(cell.y), false);
}

// Mid probe first, then rear: when both cells hold the same id the shared
// object is left on the rear probe's cell, and this step's queries see it there.
void RiderBody::FindCurrentTiles(TileRegistry& tiles, Vec2 midCell, Vec2 rearCell, const SceneNode& rider,
                                 const SceneNode& wheels) {
    tilePos = midCell;
    tilePosRear = rearCell;
    currTile = TileAt(tiles, tilePos);
    if (currentMoveType == MOVE_GRINDING && !(currTile && currTile->IsGrind(rider)))
        if (Tile* rail = RailDippingIntoCell(tiles, tilePos, rider, wheels)) currTile = rail;
    currRearTile = TileAt(tiles, tilePosRear);
}

// A rail's line can run a little under its own cell (the lower piece of a
// handrail ends below it, by the grind depth and the buffer): wheels on
// that stretch are in the cell below and still on the rail.
Tile* RiderBody::RailDippingIntoCell(TileRegistry& tiles, Vec2 cell, const SceneNode& rider, const SceneNode& wheels) {
    constexpr float kLargestDip = 3;  // world units: buffer plus the deepest grind depth
    Tile* above = TileAt(tiles, Vec2{cell.x, cell.y - 1});
    if (!above || !above->IsGrind(rider)) return nullptr;
    const Vec3 at = wheels.Position();
    const float bottom = above->tilePos.y - tiles.tileHeight / 2;
    if (at.y < bottom - kLargestDip) return nullptr;
    // The line at the wheels' x lies between the cell's bottom edge and the dip.
    const bool lineUnderCell = !above->IsOnOrUnderSurface({at.x, bottom, at.z});
    const bool lineWithinDip = above->IsOnOrUnderSurface({at.x, bottom - kLargestDip, at.z});
    return lineUnderCell && lineWithinDip ? above : nullptr;
}

RiderBody::Contact RiderBody::TestCollision(Tile* tile, SceneNode& rider, const SceneNode& wheels,
                                            const SceneNode& head) {
    currTile = tile;
    if (currentMoveType == MOVE_SLAMMING) return Contact::None;
    if (tile->CheckSlam(head) || tile->CheckSlam(wheels)) {
        moveVector = {0, -15, moveVector.z};
        return Contact::Slam;
    }
    if (tile->CheckBoost(rider)) return boosting ? Contact::None : Contact::Boost;
    if (currentMoveType == MOVE_GRINDING && !tile->IsGrind(rider)) {
        trickBufferAllowed = true;
        return Contact::FallOff;
    }
    if (CheckForJumpTile()) return Contact::FallOff;
    const int move = currentMoveType;
    if (move != MOVE_FALLING && move != MOVE_GRINDING && move != MOVE_ROLLING) return Contact::None;
    const bool forceSnapTo = move == MOVE_ROLLING || move == MOVE_GRINDING;
    collisionLock = tile->CheckCollision(rider, wheels, forceSnapTo);
    if (!collisionLock) return Contact::None;
    if (tile->IsGrind(rider)) return move != MOVE_GRINDING ? Contact::GrindStart : Contact::None;
    return move == MOVE_FALLING ? Contact::Land : Contact::None;
}

bool RiderBody::CheckForJumpTile() {
    if (!(prevTile && prevTile->IsJumpTile() && currTile && currTile->GetTileID() != prevTile->GetTileID()))
        return false;
    trickBufferAllowed = true;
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
