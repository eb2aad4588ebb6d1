// Grinds: the start on a rail, ledge or vehicle roof, the depth the rider
// sits at, and the reach test that lets a grind trick be asked for.
#include <algorithm>
#include <array>
#include <cmath>

#include "rider/skater_control.h"

namespace tl {

void SkaterControl::OnGrindStart() {
    if (body.currentMoveType == MOVE_SLAMMING) return;
    body.trickBufferAllowed = true;
    if (body.currTile->IsVehicle(*theSkater)) scoring.vehicleBonus = true;
    if (body.currentMoveType == MOVE_GRINDING) return;
    float& x = body.moveVector.x;
    float& y = body.moveVector.y;
    // A downward rail turns part of the fall into forward speed.
    const float s = body.currTile->GetSlopeAtCollisionPoint(*collisionPoint);
    const float k = (s / 25) * y;
    if (s > 1) {
        x += k * -0.25f;
        x = std::max(x, body.tuning.minGrindSpeed);
        y = 0;
    } else {
        y = 0;
        x += k * -0.03f;
        x = std::max(x, body.tuning.minGrindSpeed);
    }
    if (!IsGrindTrick(currentTrick)) DoTrick(defaultGrindTrick);
    body.currentMoveType = MOVE_GRINDING;
    StopSound(soundRolling);
    const bool ledge = body.currTile->IsLedge(*theSkater);
    StopAllLoopingSounds();
    if (tiles.useLedgeSoundOnRails) {
        PlaySound(soundLedgeGrind);
    } else {
        PlaySound(soundRailGrind);
        PlaySound(soundRailHit);
    }
    if (ledge) {
        tiles.grindDepth = body.grindDepths.ledge;
        if (body.currTile->IsVehicle(*theSkater) && timeSinceCarHorn > carHornDelay) {
            PlaySound(soundCarHorn);
            timeSinceCarHorn = 0;
        }
    } else {
        tiles.grindDepth = IsDeepGrindTrick(currentTrick) ? body.grindDepths.smith : body.grindDepths.normal;
    }
    body.currTile->CheckCollision(*theSkater, *collisionPoint, true);
}

namespace {
constexpr float kSweepSpacing = 0.25f;  // world units between the tested points, well under the slam buffer
}  // namespace

// Tests only where the step's end would not catch by itself, so a grind
// the end of the step finds starts just as before. A rail's line can lie
// under its own cell (the lower piece of a handrail ends below it), so the
// cell above each point is asked too.
void SkaterControl::CatchGrindOnTheWay(Vec3 from) {
    const Vec3 to = collisionPoint->Position();
    if (Tile* end = GetTileAtIndex(GetTileIndexByCoords(to.x, to.y)))
        if (end->IsGrind(*theSkater) && end->IsOnOrUnderSurface(to) && !end->CheckSlam(*collisionPoint)) return;
    const int n = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / kSweepSpacing)));
    const Vec3 riderAtEnd = theSkater->Position();
    Vec3 previous = from;
    for (int i = 1; i <= n; ++i) {
        const Vec3 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(n));
        theSkater->SetPosition(riderAtEnd + (at - to));
        const Vec2 cell = GetTileIndexByCoords(at.x, at.y);
        for (int up = 0; up <= 1; ++up) {
            Tile* tile = GetTileAtIndex(Vec2{cell.x, cell.y - static_cast<float>(up)});
            if (!tile || !tile->IsGrind(*theSkater)) continue;
            if (!tile->IsOnOrUnderSurface(at) || tile->IsOnOrUnderSurface(previous)) continue;
            // A rail met in the cell above is caught here: the lookup after
            // the step finds only the cell the wheels are in.
            if (up == 1) TestCollision(tile);
            return;
        }
        previous = at;
    }
    theSkater->SetPosition(riderAtEnd);
}

bool SkaterControl::IsInRangeOfGrindableTile() {
    if (body.currentMoveType == MOVE_SLAMMING) return false;
    if (body.currTile && body.currTile->IsGrind(*theSkater)) return true;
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
            rangeTiles[n++] = tiles.GetTileAtIndex(c + span.column, r + row, false);
    for (Tile* tile : rangeTiles)
        if (tile && tile->IsGrind(*theSkater)) return true;
    return false;
}

}  // namespace tl
