/*
 * Turns a cell value into the number of the class that answers it in a location, and can build
 * that class. Constant per-location tables hold only the exceptions, so the lookup falls back to
 * the value itself.
 */
#include "level/tile_variants.h"

#include <array>

#include "level/tile_classes.h"
#include "settings/tile_ids.h"

namespace tl {
namespace {

constexpr TileVariant kLocation2[] = {
    {88, 288},   {89, 289},   {90, 290},   {91, 291},   {92, 292},   {93, 293},   {111, 2111},
    {112, 2112}, {113, 2113}, {114, 2114}, {115, 2115}, {116, 2116}, {117, 2117},
};

// 93 has no entry here, so it stays class 93, though locations 2 and 4 replace it.
constexpr TileVariant kLocation3[] = {
    {61, 361},   {64, 364},   {65, 365},   {66, 366},   {67, 367},   {68, 368},   {69, 369},
    {75, 375},   {77, 377},   {88, 388},   {89, 389},   {90, 390},   {91, 391},   {92, 392},
    {109, 3109}, {111, 3111}, {112, 3112}, {113, 3113}, {114, 3114}, {115, 3115}, {116, 3116},
    {117, 3117}, {118, 3118}, {119, 3119}, {120, 3120},
};

// 36 becomes 436 while 26 becomes 4026, so class numbers cannot be computed from location and
// value.
constexpr TileVariant kLocation4[] = {
    {26, 4026},   {27, 4027},   {32, 4032},   {36, 436},    {42, 4042},   {43, 4043},
    {77, 4077},   {88, 4088},   {89, 4089},   {90, 4090},   {91, 4091},   {92, 4092},
    {93, 4093},   {111, 4111},  {112, 4112},  {113, 4113},  {114, 4114},  {115, 4115},
    {116, 4116},  {117, 4117},  {118, 4118},  {119, 4119},  {120, 4120},
};

}  // namespace

// The spans view static arrays, so they never dangle.
std::span<const TileVariant> LocationTileVariants(int location) {
    switch (location) {
        case 2: return kLocation2;
        case 3: return kLocation3;
        case 4: return kLocation4;
        default: return {};
    }
}

bool LocationMutesLedgeSoundOnRails(int location) { return location == 2 || location == 3; }

int TileClassAnswering(int id, int location) {
    if (id < 1 || id > kTileHighest) return 0;
    for (const TileVariant& v : LocationTileVariants(location))
        if (v.cellValue == id) return v.classNumber;
    return id;
}

// Zero must be caught here, because MakeTile(0) would build a Tile0 instead of returning nullptr.
std::unique_ptr<Tile> MakeTileAnswering(int id, int location) {
    int number = TileClassAnswering(id, location);
    return number ? MakeTile(number) : nullptr;
}

}  // namespace tl
