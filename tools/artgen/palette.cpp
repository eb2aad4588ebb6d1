/*
 * Keeps one constant set of colours for each of the four locations and hands out the right one by
 * number. The sets are filled by position, so their values must stay in the order in which Palette
 * declares its fields; two swapped colours would still compile. PaletteOf returns a reference to a
 * constant that lives as long as the program, so callers may keep it and need not free it.
 */
#include "palette.h"

namespace artgen {
namespace {

// FOREST HUMP: greens, earth, wooden ramps.
constexpr Palette kForest{"FOREST HUMP",
                          Hex(0x7cc8f0), Hex(0xd8f1e4), Hex(0xfff3b0),
                          Hex(0x8fc7a0), Hex(0x3f8f52),
                          Hex(0x5cbf3a), Hex(0x8a5a34), Hex(0x6b4226),
                          Hex(0x7a4e2e),
                          Hex(0x9c6b3c), Hex(0x6b4226),
                          Hex(0xb7c2cf), Hex(0x5f6b7a),
                          Hex(0xc98b4e), Hex(0x8c5a2b),
                          Hex(0x3a74c8), false};
// MIAMI SLICE: sand, pastel concrete, palms, sun.
constexpr Palette kMiami{"MIAMI SLICE",
                         Hex(0x5ec8f2), Hex(0xffd9c0), Hex(0xffe27a),
                         Hex(0xf6b8c8), Hex(0x2fa39a),
                         Hex(0xf3e2b3), Hex(0xe9c98f), Hex(0xc9a46a),
                         Hex(0xf2b6c6),
                         Hex(0x7fd6c9), Hex(0xffffff),
                         Hex(0xe6eef6), Hex(0x8a9bb0),
                         Hex(0xf7a8b8), Hex(0xc9738a),
                         Hex(0xff6f91), false};
// OILING POINT: steel, pipes, hazard stripes, dusk.
constexpr Palette kOil{"OILING POINT",
                       Hex(0x3b3566), Hex(0xf08a5d), Hex(0xffb36b),
                       Hex(0x5a4a6e), Hex(0x2f3344),
                       Hex(0x8f9aa8), Hex(0x5d6675), Hex(0x3d4450),
                       Hex(0x4a5260),
                       Hex(0xf2c81e), Hex(0x1c1826),
                       Hex(0xc4ccd8), Hex(0x6a7484),
                       Hex(0x9aa3b0), Hex(0x59616e),
                       Hex(0xf2c81e), false};
// HELL HOLE: dark rock, embers, bone; its open pits are lava.
constexpr Palette kHell{"HELL HOLE",
                        Hex(0x1a0a12), Hex(0x6e1a12), Hex(0xff6a1f),
                        Hex(0x3a1418), Hex(0x240c10),
                        Hex(0xff7a2a), Hex(0x4a3a40), Hex(0x2c2228),
                        Hex(0x34282e),
                        Hex(0xe8461c), Hex(0xffb43a),
                        Hex(0xe8dcc0), Hex(0x9a8a70),
                        Hex(0x6e5a4a), Hex(0x3e3028),
                        Hex(0x8a2a2a), true};

}  // namespace

// Location 1 has no case of its own: it shares the default with every number outside 2 to 4, so 0
// or 7 also gives the forest colours instead of an error. A new location needs its own case here,
// or it will silently look like the forest.
const Palette& PaletteOf(int location) {
    switch (location) {
        case 2: return kMiami;
        case 3: return kOil;
        case 4: return kHell;
        default: return kForest;
    }
}

}  // namespace artgen
