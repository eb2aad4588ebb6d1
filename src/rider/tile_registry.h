// TileRegistry: one shared object per tile class and the array that maps a
// level cell's value to the object answering for it. The rider's body, the
// run's rules and the obstacles all reach the tiles through its lookup.
#pragma once

#include <array>
#include <cstddef>

#include "level/tile_classes.h"
#include "rider/rider_tuning.h"

namespace tl {

class LevelMap;

class TileRegistry {
public:
    static constexpr int numberOfTiles = 121;  // valid cell values 1..120

    // Built mapped (entry k <- tilek) and reading this registry's depth.
    TileRegistry();
    // A copy answers with its own objects, swapped as the original's are:
    // an entry never points into another registry.
    TileRegistry(const TileRegistry& other);
    TileRegistry& operator=(const TileRegistry& other);

    // Entry k <- tilek for k = 1..120; entry 0 stays empty.
    void SetUpTileMappings();
    // First frame: swaps in the variants of locationNumberForObjects.
    void ApplyLocationTileVariants();
    // The grid the lookups read (the level's levelMap); nullptr for none.
    void UseMap(const LevelMap* map) { levelMap = map; }
    // The tile answering column xPos, row yPos of the level grid, moved to
    // that cell; nullptr outside the grid, for empty or collected cells and
    // for values without an entry. checkSlams does not change the result.
    Tile* GetTileAtIndex(int xPos, int yPos, bool checkSlams);
    // The object of the class with that number (nullptr if there is none).
    Tile* TileObject(int number);
    // The object answering for a cell value now (nullptr outside 1..120).
    Tile* Mapping(int cellValue) const;

#define TL_TILE_FIELD(n) Tile##n tile##n;
    TL_FOR_EACH_TILE_CLASS(TL_TILE_FIELD)
#undef TL_TILE_FIELD
    float tileWidth = 10;  // copied from LevelSetup after the load
    float tileHeight = 10;
    float tileZPos = 0;    // z of every positioned tile
    int locationNumberForObjects = 1;
    bool useLedgeSoundOnRails = true;  // cleared in locations 2 and 3
    // The grind depth every tile object reads at every query; the rider
    // sets it as its grind changes.
    float grindDepth = kBmxGrindDepths.start;

private:
    void ReadDepthFromHere();

    std::array<Tile*, numberOfTiles> tileMappings{};  // index = cell value
    const LevelMap* levelMap = nullptr;
};

}  // namespace tl
