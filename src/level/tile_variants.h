// Which tile class answers a cell value in each location: the class with
// the value's own number, except for the location variants swapped in on
// the rider's first frame (Tile288 answers 88 in location 2).
#pragma once

#include <memory>
#include <span>

#include "level/tile.h"

namespace tl {

struct TileVariant {
    int cellValue;    // 1..120
    int classNumber;  // the variant class answering it
};

// The replacements of one location (1 to 4); empty for location 1 and for
// numbers outside 1..4.
std::span<const TileVariant> LocationTileVariants(int location);
// True when the location's swap also turns the ledge sound on rails off.
bool LocationMutesLedgeSoundOnRails(int location);

// The class number answering cell value id in that location after the
// swap; 0 when no class answers (id outside 1..120).
int TileClassAnswering(int id, int location);
// A new object of that class (nullptr when none answers), e.g. for tools
// that draw or probe a location's tiles outside a run.
std::unique_ptr<Tile> MakeTileAnswering(int id, int location);

}  // namespace tl
