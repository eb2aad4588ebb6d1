// Grid lookups and the contact step as the run takes it: which cells the
// probes are over, and what the run does with what the body's contact found.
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

void SkaterControl::FindCurrentTiles() {
    body.FindCurrentTiles(tiles, GetCurrentTileIndex(POINT_MID), GetCurrentTileIndex(POINT_REAR), *theSkater,
                          *collisionPoint);
}

void SkaterControl::TestCollision(Tile* currentTile) {
    using Contact = RiderBody::Contact;
    switch (body.TestCollision(currentTile, *theSkater, *collisionPoint, *headCollisionPoint)) {
        case Contact::Slam: OnSlamStart(); break;
        case Contact::Boost: OnBoostStart(); break;
        case Contact::FallOff: OnFallStart(); break;
        case Contact::GrindStart: OnGrindStart(); break;
        case Contact::Land: OnFallLand(); break;
        case Contact::None: break;
    }
}

}  // namespace tl
