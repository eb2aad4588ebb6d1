// Grid lookups and the contact step: which cells the probes are over, and
// what the tile under the wheels does to the rider.
#include <cmath>

#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

int SkaterControl::LevelColumns() const { return levelSetupScript ? levelSetupScript->tilesWide : 0; }
int SkaterControl::LevelRows() const { return levelSetupScript ? levelSetupScript->tilesHigh : 0; }

// Rounds towards zero, so points just left of column 0 or above row 0
// still give column 0 and row 0.
Vec2 SkaterControl::GetTileIndexByCoords(float xp, float yp) const {
    const float w = GlobalSettings::tileWidth, h = GlobalSettings::tileHeight;
    float column = std::trunc((xp + w / 2) / tiles.tileWidth);
    float row = -std::trunc((yp - h / 2) / tiles.tileHeight);
    return {column, row + 0.0f};  // + 0 turns -0 into 0
}

Vec2 SkaterControl::GetCurrentTileIndex(int pointID) {
    if (!skaterMidPoint) skaterMidPoint = theSkater->FindInDescendants("MidPoint");
    if (!skaterRearPoint) skaterRearPoint = theSkater->FindInDescendants("LeftPoint");
    Vec3 p = (pointID == POINT_REAR ? skaterRearPoint : skaterMidPoint)->Position();
    return GetTileIndexByCoords(p.x, p.y);
}

Vec2 SkaterControl::GetTilePositionFromXY(float xp, float yp) const {
    return {tiles.tileWidth * xp, GlobalSettings::skaterHeight * 0.5f - tiles.tileHeight * yp - Tile::collisionBuffer};
}

// Mid probe first, then rear: when both cells hold the same id the shared
// object is left on the rear probe's cell, and this frame's queries see it there.
void SkaterControl::FindCurrentTiles() {
    tilePos = GetCurrentTileIndex(POINT_MID);
    tilePosRear = GetCurrentTileIndex(POINT_REAR);
    currTile = GetTileAtIndex(tilePos);
    if (body.currentMoveType == MOVE_GRINDING && !(currTile && currTile->IsGrind(*theSkater)))
        if (Tile* rail = RailDippingIntoCell(tilePos)) currTile = rail;
    currRearTile = GetTileAtIndex(tilePosRear);
}

// A rail's line can run a little under its own cell (the lower piece of a
// handrail ends below it, by the grind depth and the buffer): wheels on
// that stretch are in the cell below and still on the rail.
Tile* SkaterControl::RailDippingIntoCell(Vec2 cell) {
    constexpr float kLargestDip = 3;  // world units: buffer plus the deepest grind depth
    Tile* above = GetTileAtIndex(Vec2{cell.x, cell.y - 1});
    if (!above || !above->IsGrind(*theSkater)) return nullptr;
    const Vec3 wheels = collisionPoint->Position();
    const float bottom = above->tilePos.y - tiles.tileHeight / 2;
    if (wheels.y < bottom - kLargestDip) return nullptr;
    // The line at the wheels' x lies between the cell's bottom edge and the dip.
    const bool lineUnderCell = !above->IsOnOrUnderSurface({wheels.x, bottom, wheels.z});
    const bool lineWithinDip = above->IsOnOrUnderSurface({wheels.x, bottom - kLargestDip, wheels.z});
    return lineUnderCell && lineWithinDip ? above : nullptr;
}

void SkaterControl::TestCollision(Tile* currentTile) {
    currTile = currentTile;
    if (body.currentMoveType == MOVE_SLAMMING) return;
    if (currentTile->CheckSlam(*headCollisionPoint) || currentTile->CheckSlam(*collisionPoint)) {
        body.moveVector = {0, -15, body.moveVector.z};
        OnSlamStart();
        return;
    }
    if (currentTile->CheckBoost(*theSkater)) {
        if (!body.boosting) OnBoostStart();
        return;
    }
    if (body.currentMoveType == MOVE_GRINDING && !currentTile->IsGrind(*theSkater)) {
        trickBufferAllowed = true;
        OnFallStart();
        return;
    }
    if (CheckForJumpTile()) return;
    const int move = body.currentMoveType;
    if (move != MOVE_FALLING && move != MOVE_GRINDING && move != MOVE_ROLLING) return;
    bool forceSnapTo = move == MOVE_ROLLING || move == MOVE_GRINDING;
    if (currentTile->CheckCollision(*theSkater, *collisionPoint, forceSnapTo)) {
        body.collisionLock = true;
        if (currentTile->IsGrind(*theSkater)) {
            if (body.currentMoveType != MOVE_GRINDING) OnGrindStart();
        } else if (body.currentMoveType == MOVE_FALLING) {
            OnFallLand();
        }
    } else {
        body.collisionLock = false;
    }
}

}  // namespace tl
