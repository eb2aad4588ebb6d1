// What the run's rules ask of the level grid: the cell of a world point and
// the tile answering it. The controller answers from its tile registry, so
// a rules piece never reaches into the rider's state.
#pragma once

#include "platform/math.h"

namespace tl {

class Tile;

class TileLookup {
public:
    virtual ~TileLookup() = default;
    // (column, row) of the cell holding world point (x, y); row 0 at the top.
    virtual Vec2 CellAt(float x, float y) const = 0;
    // The tile of that cell, moved there for its queries; nullptr for an
    // empty cell or one outside the grid.
    virtual Tile* TileAt(float x, float y) = 0;
};

}  // namespace tl
