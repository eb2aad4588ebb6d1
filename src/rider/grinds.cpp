// Grinds: the start on a rail, ledge or vehicle roof, the depth the rider
// sits at, and the reach test that lets a grind trick be asked for.
#include <algorithm>
#include <array>

#include "rider/skater_control.h"

namespace tl {

void SkaterControl::OnGrindStart() {
    if (currentMoveType == MOVE_SLAMMING) return;
    trickBufferAllowed = true;
    if (currTile->IsVehicle(*theSkater)) vehicleBonus = true;
    if (currentMoveType == MOVE_GRINDING) return;
    float& x = moveVector.x;
    float& y = moveVector.y;
    // A downward rail turns part of the fall into forward speed.
    const float s = currTile->GetSlopeAtCollisionPoint(*collisionPoint);
    const float k = (s / 25) * y;
    if (s > 1) {
        x += k * -0.25f;
        x = std::max(x, minGrindSpeed);
        y = 0;
    } else {
        y = 0;
        x += k * -0.03f;
        x = std::max(x, minGrindSpeed);
    }
    if (!IsGrindTrick(currentTrick)) DoTrick(defaultGrindTrick);
    currentMoveType = MOVE_GRINDING;
    StopSound(soundRolling);
    const bool ledge = currTile->IsLedge(*theSkater);
    StopAllLoopingSounds();
    if (useLedgeSoundOnRails) {
        PlaySound(soundLedgeGrind);
    } else {
        PlaySound(soundRailGrind);
        PlaySound(soundRailHit);
    }
    if (ledge) {
        grindDepth = grindDepths.ledge;
        if (currTile->IsVehicle(*theSkater) && timeSinceCarHorn > carHornDelay) {
            PlaySound(soundCarHorn);
            timeSinceCarHorn = 0;
        }
    } else {
        grindDepth = IsDeepGrindTrick(currentTrick) ? grindDepths.smith : grindDepths.normal;
    }
    currTile->CheckCollision(*theSkater, *collisionPoint, true);
}

bool SkaterControl::IsInRangeOfGrindableTile() {
    if (currentMoveType == MOVE_SLAMMING) return false;
    if (currTile && currTile->IsGrind(*theSkater)) return true;
    Vec2 cell = GetCurrentTileIndex(POINT_MID);
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    // The window: (column offset, first row offset, last row offset).
    struct Span {
        int column, firstRow, lastRow;
    };
    static constexpr std::array<Span, 5> kWindow{{{0, 1, 6}, {1, 0, 6}, {2, 2, 6}, {3, 2, 6}, {3, 7, 7}}};
    size_t n = 0;
    // Every lookup first: a shared object answers for its last cell.
    for (const Span& span : kWindow)
        for (int row = span.firstRow; row <= span.lastRow; ++row)
            rangeTiles[n++] = GetTileAtIndex(c + span.column, r + row, false);
    for (Tile* tile : rangeTiles)
        if (tile && tile->IsGrind(*theSkater)) return true;
    return false;
}

}  // namespace tl
