// The tile ids the game, its loader and its tools give a meaning to, by
// name. A level text holds these numbers, so they never change; the tile
// classes themselves are named by number (Tile1 to Tile120) and need no
// entry here.
#pragma once

namespace tl {

enum TileId : int {
    kTileEmpty = 0,         // an empty cell; also what the rider aligns to as "no slope"
    kTileGround = 1,        // flat ground; left under a first-kind boulder
    kTileRock = 15,         // solid fill that slams on any contact
    kTileLava = 26,         // location 4: fills a pit a row under the ground
    kTileUpHigh = 28,       // half-grade rise, bottom to middle
    kTileDownHigh = 29,     // half-grade fall, middle to bottom
    kTileUpLow = 30,        // half-grade rise, middle to top
    kTileDownLow = 31,      // half-grade fall, top to middle
    // Earth: drawn as rock but answers nothing. It goes right under the
    // half-grade slopes whose rest line dips into the cell below (a rider's
    // wheels ride there for a moment and must not slam).
    kTileEarth = 45,
    kTileBoulderGround = 48,  // drawn in place of an obstacle cell holding kTileBigBoulder
    kTileFlamingPipe = 68,    // location 3
    kTileHandrailTop = 70,
    kTileHandrailBottom = 72,
    kTileRail = 76,
    kTileValvePost = 77,      // location 3; a grind edge elsewhere
    kTileLedge = 78,
    kTileVehicleFace = 88,    // also location 4's first burning cell
    kTileVehicleRoof = 89,    // also location 4's middle burning cell
    kTileVehicleSlope = 90,   // also location 4's last burning cell
    kTileBenchEnd = 92,       // location 2
    kTileBench = 93,          // location 2
    kTileCheckpoint = 94,
    kTileFinish = 96,
    kTileCheckpoint2 = 97,
    kTileToken = 99,
    kTileStar = 100,
    kTileBoostArrow = 101,
    kTileSlowBoulder = 102,
    kTileBoulder = 103,
    kTileBigBoulder = 104,    // cars in locations 2 and 3; cars drive on over these cells
    kTileFlamingBarrel = 110,
    kTilePitchFork = 111,     // location 4
    kTileMiamiHandrailTop = 112,
    kTileMiamiHandrailBottom = 113,
    kTileCampFire = 113,      // location 1
    kTileOilFieldHandrailTop = 114,
    kTileGhoul = 115,         // location 4
    kTileJump = 116,          // the launching kicker (location 1 only)
    kTileOilFieldHandrailBottom = 116,
    kTileBird = 117,          // locations 2 and 3
    kTileHighest = 120,       // highest id with a picture and a tile
};

}  // namespace tl
