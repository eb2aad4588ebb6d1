// The tile registry: one shared object per tile class and the array that
// maps cell values to them.
#include "rider/tile_registry.h"

#include "level/level_map.h"
#include "level/tile_variants.h"

namespace tl {

TileRegistry::TileRegistry() {
    SetUpTileMappings();
    ReadDepthFromHere();
}

TileRegistry::TileRegistry(const TileRegistry& other) { *this = other; }

TileRegistry& TileRegistry::operator=(const TileRegistry& other) {
    if (this == &other) return *this;
#define TL_TILE_COPY(n) tile##n = other.tile##n;
    TL_FOR_EACH_TILE_CLASS(TL_TILE_COPY)
#undef TL_TILE_COPY
    tileWidth = other.tileWidth;
    tileHeight = other.tileHeight;
    tileZPos = other.tileZPos;
    locationNumberForObjects = other.locationNumberForObjects;
    useLedgeSoundOnRails = other.useLedgeSoundOnRails;
    grindDepth = other.grindDepth;
    levelMap = other.levelMap;
    // Map by class number, so the copy's entries are its own objects.
    for (size_t k = 0; k < tileMappings.size(); ++k)
        tileMappings[k] = other.tileMappings[k] ? TileObject(other.tileMappings[k]->GetTileID()) : nullptr;
    ReadDepthFromHere();
    return *this;
}

void TileRegistry::SetUpTileMappings() {
    tileMappings.fill(nullptr);
    for (int k = 1; k < numberOfTiles; ++k) tileMappings[static_cast<size_t>(k)] = TileObject(k);
}

// Every tile object, mapped or kept for a location variant, reads this
// registry's depth.
void TileRegistry::ReadDepthFromHere() {
#define TL_TILE_DEPTH(n) tile##n.riderGrindDepth = &grindDepth;
    TL_FOR_EACH_TILE_CLASS(TL_TILE_DEPTH)
#undef TL_TILE_DEPTH
}

void TileRegistry::ApplyLocationTileVariants() {
    for (const TileVariant& v : LocationTileVariants(locationNumberForObjects))
        tileMappings[static_cast<size_t>(v.cellValue)] = TileObject(v.classNumber);
    if (LocationMutesLedgeSoundOnRails(locationNumberForObjects)) useLedgeSoundOnRails = false;
}

Tile* TileRegistry::Mapping(int cellValue) const {
    if (cellValue <= 0 || cellValue >= numberOfTiles) return nullptr;
    return tileMappings[static_cast<size_t>(cellValue)];
}

Tile* TileRegistry::GetTileAtIndex(int xPos, int yPos, bool /*checkSlams*/) {
    if (!levelMap || !levelMap->Contains(yPos, xPos)) return nullptr;
    // Values past the array have no tile; the loader warned about them.
    Tile* tile = Mapping((*levelMap)(yPos, xPos));
    if (tile) tile->tilePos = Vec3{tileWidth * xPos, -(tileHeight * yPos), tileZPos};
    return tile;
}

Tile* TileRegistry::TileObject(int number) {
    switch (number) {
#define TL_TILE_OBJECT_CASE(n) \
    case n: return &tile##n;
        TL_FOR_EACH_TILE_CLASS(TL_TILE_OBJECT_CASE)
#undef TL_TILE_OBJECT_CASE
        default: return nullptr;
    }
}

}  // namespace tl
