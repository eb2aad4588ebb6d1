/*
 * Turns a class number into a new tile object; the switch and the number check draw on the same
 * macro list, with 0 handled separately.
 */
#include "level/tile_classes.h"

namespace tl {

std::unique_ptr<Tile> MakeTile(int number) {
    switch (number) {
        case 0: return std::make_unique<Tile0>();
#define TL_TILE_CASE(n) \
    case n: return std::make_unique<Tile##n>();
        TL_FOR_EACH_TILE_CLASS(TL_TILE_CASE)
#undef TL_TILE_CASE
        default: return nullptr;
    }
}

bool IsTileClassNumber(int number) {
    if (number == 0) return true;
    for (int n : kTileClassNumbers)
        if (n == number) return true;
    return false;
}

}  // namespace tl
