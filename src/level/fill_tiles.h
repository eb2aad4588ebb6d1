// The ids a level's ground is filled with below its surfaces.
#pragma once

namespace tl {

// Solid rock: slams on any contact, so a rider running into a step's face
// crashes.
inline constexpr int kRockTileId = 15;
// Earth: drawn as rock but answers nothing. It goes right under the
// half-grade slopes whose rest line dips into the cell below (a rider's
// wheels ride there for a moment and must not slam).
inline constexpr int kEarthTileId = 45;

}  // namespace tl
