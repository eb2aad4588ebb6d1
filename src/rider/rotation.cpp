// Turning the rider to the ground: to the slope of the tile under the
// wheels, or, in the air, to the ground found below and ahead.
#include <algorithm>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

void SkaterControl::UpdateRotation(Tile* currentTile) {
    float amount = currentTile->ApplyRotation(*theSkater) ? currentTile->GetSlopeAtCollisionPoint(*collisionPoint) : 0;
    UpdateRotation(amount, currentTile->GetTileID());
}

void SkaterControl::UpdateRotation(float amount, int tileID) {
    if (body.isFlipping) return;  // the flip owns the rotation
    const float dt = currentDelta;
    if (body.currentMoveType == MOVE_SLAMMING) {
        theSkater->SetRotation(Quat::AngleAxis(dt * 1000, {0, 0, 1}) * theSkater->Rotation());
        return;
    }
    float targetAngle = tileID == kTileEmpty ? 0 : -amount;
    Quat target = Quat::AngleAxis(targetAngle, {0, 0, 1});
    float k;
    if (body.collisionLock) {
        if (!body.currTile)
            k = slowRotationSlerpSpeed;
        else
            k = body.currTile->IsGrind(*theSkater) ? grindRotationSlerpSpeed : fastRotationSlerpSpeed;
    } else {
        k = rotationTilesAway >= 3 ? slowRotationSlerpSpeed : rotationSlerpSpeed;
    }
    theSkater->SetRotation(Slerp(theSkater->Rotation(), target, std::clamp(dt * k, 0.0f, 1.0f)));
}

// Own column first (7 rows down), then the next two; curved tiles count
// only in the rider's own column.
Vec2 SkaterControl::GetCurrentRotation() {
    rotationTilesAway = 0;
    Vec2 cell = GetCurrentTileIndex(POINT_MID);
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    for (int i = 0; i < tilesAheadToCheck; ++i) {
        for (int j = 0; j < tilesBelowToCheck; ++j) {
            Tile* tile = tiles.GetTileAtIndex(c + i, r + j, false);
            if (!tile) continue;
            // Probe over the searched column at the rider's height; the local
            // position is put back exactly, with no rounding drift.
            Vec3 savedLocal = collisionPoint->localPosition;
            Vec3 p = collisionPoint->Position();
            collisionPoint->SetPosition({p.x + GlobalSettings::tileWidth * static_cast<float>(i), p.y, p.z});
            float slope = tile->GetSlopeAtCollisionPoint(*collisionPoint);
            bool curved = tile->IsCurvedTile();
            collisionPoint->localPosition = savedLocal;
            if (slope != 0 && !(i > 0 && curved)) {
                rotationTilesAway = static_cast<float>(j);
                return {static_cast<float>(tile->GetTileID()), slope};
            }
        }
    }
    return {0, 0};
}

}  // namespace tl
