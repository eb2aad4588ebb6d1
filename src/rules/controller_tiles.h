// The controller's tile registry answering the rules pieces' grid lookups.
// Made on the stack for one call, so a copied controller never holds a
// lookup into another.
#pragma once

#include "level/tile_lookup.h"
#include "rider/skater_control.h"

namespace tl {

class ControllerTiles final : public TileLookup {
public:
    explicit ControllerTiles(SkaterControl& rider) : rider_(rider) {}
    Vec2 CellAt(float x, float y) const override { return rider_.GetTileIndexByCoords(x, y); }
    Tile* TileAt(float x, float y) override { return rider_.GetTileAtIndex(rider_.GetTileIndexByCoords(x, y)); }

private:
    SkaterControl& rider_;
};

}  // namespace tl
