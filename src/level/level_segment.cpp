// LevelSetup: scanning one segment of the grid, drawing its cells and
// turning its special cells into objects copied from the templates.
#include <array>
#include <cstdlib>
#include <initializer_list>

#include "level/level_setup.h"
#include "platform/scene.h"
#include "level/obstacle_records.h"
#include "settings/game_session.h"

namespace tl {
namespace {

// What a special cell makes besides its drawing.
enum class Make {
    Token,      // tokenHash under "col_row"
    Arrow,      // kept in no list
    Obstacle,   // boulderList and boulderStartPositions
    SlowObstacle,
    Car,        // an obstacle with a body colour and two wheels
    Fire,       // kept in no list
    PitchFork,  // pitchForkList
    Ghoul,      // ghoulList
};

// Corner is the top left of the cell, Anchor the middle of its bottom edge.
enum class From { Corner, Anchor };

constexpr int kNone = 0;   // draws nothing
constexpr int kAll = 0b1111;
// Location l sets bit l - 1, so Loc({2, 3}) is 0b0110.
constexpr int Loc(std::initializer_list<int> ls) {
    int mask = 0;
    for (int l : ls) mask |= 1 << (l - 1);
    return mask;
}

// One row per special cell and location, in the order the cells are tested.
// Offsets are fractions of the tile size: x and corner-relative y of W,
// anchor-relative y of H.
struct SpecialCell {
    int id;
    int locations;  // bit l-1 for location l
    // A pointer to member, so the one constant table serves any LevelSetup; the template is looked
    // up when the cell is handled.
    SceneNode* LevelSetup::*master;
    From from;
    float dx, dy, z;
    Make make;
    int draws;          // tile id drawn at the corner, or kNone
    const char* tag;    // nullptr keeps the template's
};

// The first row matching both id and location is used. An id may have several rows, with another
// template or offset by location, so their masks should not overlap.
const std::array kSpecialCells = {
    SpecialCell{kTileToken, kAll, &LevelSetup::tokenLIFE, From::Anchor, 0, 0, 0, Make::Token, kNone, nullptr},
    SpecialCell{kTileBoostArrow, kAll, &LevelSetup::arrowMaster, From::Corner, 1 / 1.75f, -1, 0.01f, Make::Arrow, kNone, nullptr},
    SpecialCell{kTileStar, kAll, &LevelSetup::starMaster, From::Anchor, 0, 0, 0, Make::Token, kNone, nullptr},
    SpecialCell{kTileSlowBoulder, Loc({1}), &LevelSetup::boulderMaster, From::Anchor, 0, 1 / 1.6f, -0.6f, Make::SlowObstacle, kTileGround, nullptr},
    SpecialCell{kTileSlowBoulder, Loc({2}), &LevelSetup::scooterMaster, From::Anchor, 0, 1 / 1.3f, -0.6f, Make::SlowObstacle, kTileGround, nullptr},
    SpecialCell{kTileSlowBoulder, Loc({3}), &LevelSetup::buggyMaster, From::Anchor, 0, 1 / 1.29f, -0.6f, Make::SlowObstacle, kTileGround, nullptr},
    SpecialCell{kTileSlowBoulder, Loc({4}), &LevelSetup::skullBoulderMaster, From::Anchor, 0, 1 / 1.6f, -0.6f, Make::SlowObstacle, kTileGround, nullptr},
    SpecialCell{kTileBoulder, Loc({1}), &LevelSetup::boulderMaster, From::Anchor, 0, 1 / 1.6f, -0.6f, Make::Obstacle, kTileGround, nullptr},
    SpecialCell{kTileBoulder, Loc({2}), &LevelSetup::scooterMaster, From::Anchor, 0, 1 / 1.3f, -0.6f, Make::Obstacle, kTileGround, nullptr},
    SpecialCell{kTileBoulder, Loc({3}), &LevelSetup::buggyMaster, From::Anchor, 0, 1 / 2.3f, -0.6f, Make::Obstacle, kTileGround, nullptr},
    SpecialCell{kTileBoulder, Loc({4}), &LevelSetup::skullBoulderMaster, From::Anchor, 0, 1 / 1.6f, -0.6f, Make::Obstacle, kTileGround, nullptr},
    SpecialCell{kTileCampFire, Loc({1}), &LevelSetup::flamingBarrelMaster, From::Corner, 0.5f, -1 / 7.0f, 0.2f, Make::Fire, kTileCampFire, nullptr},
    SpecialCell{kTilePitchFork, Loc({4}), &LevelSetup::pitchForkMaster, From::Corner, 0.5f, -0.5f, 0, Make::PitchFork, kTilePitchFork, nullptr},
    SpecialCell{kTileGhoul, Loc({4}), &LevelSetup::ghoulMaster, From::Corner, 0.5f, -0.5f, 0, Make::Ghoul, kNone, nullptr},
    SpecialCell{kTileBird, Loc({2, 3}), &LevelSetup::birdMaster, From::Anchor, 0, 1 / 1.6f, -0.6f, Make::Obstacle, kNone, "bird"},
    SpecialCell{kTileFlamingBarrel, Loc({1, 2}), &LevelSetup::flamingBarrelMaster, From::Corner, 1 / 2.15f, 1 / 55.0f, -0.92f, Make::Fire, kTileFlamingBarrel, nullptr},
    SpecialCell{kTileFlamingBarrel, Loc({3}), &LevelSetup::flamingBarrelMaster, From::Corner, 1 / 2.15f, 1 / 115.0f, -0.92f, Make::Fire, kTileFlamingBarrel, nullptr},
    SpecialCell{kTileFlamingBarrel, Loc({4}), &LevelSetup::flamingBarrelMaster, From::Corner, 1 / 2.1f, 0, -0.92f, Make::Fire, kTileFlamingBarrel, nullptr},
    SpecialCell{kTileBigBoulder, Loc({1}), &LevelSetup::boulderMaster, From::Anchor, 0, 1 / 1.6f, -0.6f, Make::Obstacle, kTileBoulderGround, "boulder"},
    SpecialCell{kTileBigBoulder, Loc({2, 3}), &LevelSetup::carMaster, From::Anchor, 0, 1 / 1.37f, -0.6f, Make::Car, kTileBoulderGround, "car"},
    SpecialCell{kTileBigBoulder, Loc({4}), &LevelSetup::skullBoulderMaster, From::Anchor, 0, 1 / 1.6f, -0.6f, Make::Obstacle, kTileBoulderGround, "boulder"},
    SpecialCell{kTileFlamingPipe, Loc({3}), &LevelSetup::flamingBarrelMaster, From::Corner, 0.5f, -1 / 80.0f, -0.92f, Make::Fire, kTileFlamingPipe, nullptr},
};

// Gives null for plain tiles and also for special ids without a row for this location: a camp fire
// in location 2 is treated as a plain tile.
const SpecialCell* FindSpecialCell(int id, int location) {
    if (location < 1 || location > 4) location = 1;  // a stray location loads as the first
    for (const SpecialCell& s : kSpecialCells)
        if (s.id == id && (s.locations & (1 << (location - 1)))) return &s;
    return nullptr;
}

// Tries each kind of behaviour in turn; a copy with none of the three stays as it is.
void MarkSlow(SceneNode& n) {
    if (auto* b = n.GetBehaviour<Boulder>()) b->isSlow = true;
    if (auto* s = n.GetBehaviour<Scooter>()) s->isSlow = true;
    if (auto* b = n.GetBehaviour<Buggy>()) b->isSlow = true;
}

}  // namespace

// Loads the cells from the start up to, but not including, the end row and column. Tiles and
// ground go into the mesh arrays, special cells become scene objects, and the mesh is built last.
void LevelSetup::LoadMapSegment(int tileXStart, int tileYStart, int tileXEnd, int tileYEnd) {
    // Must be reset together with the arrays, because AddTile numbers its triangles from it.
    vertCount = 0;
    // Emptied, not reallocated: the room made by Initialise is kept.
    verts.clear();
    uvs.clear();
    tris.clear();
    // Text that is not a number gives 0, which the table lookup treats as location 1.
    const int location = std::atoi(locationNumber.c_str());
    bool anyCell = false;
    for (int row = tileYStart; row < tileYEnd; ++row) {
        for (int col = tileXStart; col < tileXEnd; ++col) {
            const int id = levelMap(row, col);
            // Skips empty cells and collected tokens alike, as both are 0 or less.
            if (id <= 0) continue;
            anyCell = true;
            // With tiles of 10 by 10, column 3 of row 2 has its corner at (25, -15) and its anchor
            // at (30, -25).
            const Vec3 corner{tileWidth * col - tileWidth / 2, -tileHeight * row + tileHeight / 2, 0};
            const Vec3 anchor{tileWidth * col, -tileHeight * row - tileHeight / 2, 0};
            // Finish and checkpoint cells are noted in grid units, column first, and then go on to
            // be drawn like the others.
            if (id == GlobalSettings::finishTileID)
                finishPoints.push_back(Vec2{static_cast<float>(col), static_cast<float>(row)});
            else if (id == GlobalSettings::checkpointTileID1 || id == GlobalSettings::checkpointTileID2)
                checkPoints.push_back(Vec2{static_cast<float>(col), static_cast<float>(row)});
            // True means the cell is finished, its ground included, so it must not be drawn a
            // second time. Ids left over above kHighestTileId draw nothing.
            if (HandleSpecialCell(id, col, row, corner, anchor, location)) continue;
            if (id <= kHighestTileId) AddTile(corner, tileWidth, tileHeight, id);
        }
    }
    // The lowest drawn row (an odd last row is not drawn).
    if (anyCell && tileYEnd >= tilesHigh - tilesHigh % 2) AddEarthBelow(tileYEnd - 1, tileXStart, tileXEnd);
    // Comes after the earth quads, since BuildMesh copies the arrays as they stand. A segment with
    // no filled cell makes no node.
    if (anyCell) BuildMesh();
}

// Places a copy at the given position with the template's own rotation. Null comes back when there
// is no template or no scene, so callers must check.
SceneNode* LevelSetup::CopyTemplate(SceneNode* master, Vec3 position) {
    Scene* scene = TheScene();
    if (!master || !scene) return nullptr;
    SceneNode* copy = scene->Instantiate(*master, position, master->Rotation());
    copy->active = true;  // templates are parked inactive
    return copy;
}

bool LevelSetup::HandleSpecialCell(int id, int col, int row, Vec3 corner, Vec3 anchor, int location) {
    const SpecialCell* cell = FindSpecialCell(id, location);
    if (!cell) return false;
    // Drawn before any of the returns below, so the ground is there even when no object is made on
    // it.
    if (cell->draws != kNone) AddTile(corner, tileWidth, tileHeight, cell->draws);
    // Tokens and arrows are made whatever addMovingObjects says; the other kinds need it.
    const bool always = cell->make == Make::Token || cell->make == Make::Arrow;
    if (!always && !addMovingObjects) return true;

    const Vec3 base = cell->from == From::Corner ? corner : anchor;
    // Offsets from a corner scale with the tile width even in y, those from an anchor with the
    // height. At a width of 10, a corner dy of -0.5 moves the object down by 5.
    const float dy = cell->from == From::Corner ? cell->dy * tileWidth : cell->dy * tileHeight;
    const Vec3 at{base.x + cell->dx * tileWidth, base.y + dy, cell->z};
    SceneNode* copy = CopyTemplate(this->*(cell->master), at);
    // Still true without a copy: the cell was special, and its ground is already drawn.
    if (!copy) return true;
    if (cell->tag) copy->tag = cell->tag;

    switch (cell->make) {
        // Column 12 of row 3 is stored as "12_3". Code that looks a token up must build the key in
        // the same order.
        case Make::Token: tokenHash[std::to_string(col) + "_" + std::to_string(row)] = copy; break;
        // Slow obstacles differ only in this mark, then fall through to be listed like the rest.
        case Make::SlowObstacle: MarkSlow(*copy); [[fallthrough]];
        case Make::Obstacle:
            boulderList.push_back(copy);
            // Pushed together with boulderList, here and for cars, so the same index finds an
            // obstacle and its starting place.
            boulderStartPositions.push_back(copy->Position());
            break;
        case Make::Car:
            AddCar(copy, location);
            boulderList.push_back(copy);
            boulderStartPositions.push_back(copy->Position());
            break;
        case Make::PitchFork: pitchForkList.push_back(copy); break;
        case Make::Ghoul: ghoulList.push_back(copy); break;
        case Make::Arrow:
        // Arrows and fires are made but put in no list, so nothing here can find them again.
        case Make::Fire: break;
    }
    return true;
}

// Location 2 colours its cars red, blue, black in turn; location 3's are
// black. Both get working wheels.
void LevelSetup::AddCar(SceneNode* car, int location) {
    // Counted before the colour is chosen, and for either location.
    carCount += 1;
    std::shared_ptr<Material> body = carBlackMaterial;
    if (location == 2) {
        // Counts 1, 2, 3 and 4 give red, blue, black and red again.
        int turn = carCount % 3;
        body = turn == 1 ? carRedMaterial : turn == 2 ? carBlueMaterial : carBlackMaterial;
    }
    // Without a material for the body, the copy keeps the template's.
    if (car->renderer && body) car->renderer->sharedMaterial = body;
    // Each car gets its own pair of wheels, copied at the wheel template's position and not at the
    // car's. With no wheel template both are null, and the car is handed null.
    SceneNode* lhs = wheelMaster ? CopyTemplate(wheelMaster, wheelMaster->Position()) : nullptr;
    SceneNode* rhs = wheelMaster ? CopyTemplate(wheelMaster, wheelMaster->Position()) : nullptr;
    if (Car* c = car->GetBehaviour<Car>()) {
        c->lhsWheel = lhs;
        c->rhsWheel = rhs;
    }
}

}  // namespace tl
