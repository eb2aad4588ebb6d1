// SkaterControl: the tile registry, one shared object per tile class and
// the array that maps cell values to them.
#include "level/level_setup.h"
#include "level/tile_variants.h"
#include "rider/skater_control.h"

namespace tl {

void SkaterControl::SetUpTileMappings() {
    tileMappings = TileMappingArray{};
    numberOfTiles = tileMappings.size();
    for (int k = 1; k < numberOfTiles; ++k) tileMappings[k] = TileObject(k);
    // Every tile object, mapped or kept for a location variant, reads this
    // rider's grind depth.
#define TL_TILE_DEPTH(n) tile##n.riderGrindDepth = &grindDepth;
    TL_FOR_EACH_TILE_CLASS(TL_TILE_DEPTH)
#undef TL_TILE_DEPTH
}

void SkaterControl::ApplyLocationTileVariants() {
    for (const TileVariant& v : LocationTileVariants(locationNumberForObjects))
        tileMappings[v.cellValue] = TileObject(v.classNumber);
    if (LocationMutesLedgeSoundOnRails(locationNumberForObjects)) useLedgeSoundOnRails = false;
}

Tile* SkaterControl::GetTileAtIndex(int xPos, int yPos, bool /*checkSlams*/) {
    if (!levelSetupScript) return nullptr;
    const LevelMap& map = levelSetupScript->levelMap;
    if (!map.Contains(yPos, xPos)) return nullptr;
    const int value = map(yPos, xPos);
    // Values past the array have no tile; the loader warned about them.
    if (value <= 0 || value >= numberOfTiles) return nullptr;
    Tile* tile = tileMappings[value];
    if (tile) tile->tilePos = Vec3{tileWidth * xPos, -(tileHeight * yPos), tileZPos};
    return tile;
}

Tile* SkaterControl::TileObject(int number) {
    switch (number) {
#define TL_TILE_OBJECT_CASE(n) \
    case n: return &tile##n;
        TL_FOR_EACH_TILE_CLASS(TL_TILE_OBJECT_CASE)
#undef TL_TILE_OBJECT_CASE
        default: return nullptr;
    }
}

}  // namespace tl
