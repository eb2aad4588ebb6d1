// Tile shapes as data: one row per tile class says what each virtual
// operation answers, built from the shape formulas of tile_formulas.h.
// ShapedTile answers every operation from its row, so a tile class is its
// row and its number (tile_classes.h).
#pragma once

#include "level/tile.h"

namespace tl {

// One probe measured against the positioned tile.
struct Probe {
    float u = 0, d = 0;        // from the left edge; below the top edge
    float x = 0, y = 0, z = 0;  // probe world position
    float cx = 0, cy = 0;      // cell centre
    float left = 0;            // cell's left edge
    float W = 0, H = 0;        // the tile's tileWidth and tileHeight
    float gd = 0;              // the rider's grind depth of the moment
};

using DepthFn = float (*)(const Probe&);   // a depth below the top edge
using RegionFn = bool (*)(const Probe&);   // a part of the cell
using SlopeFn = float (*)(const Probe&);   // degrees

// How a surface makes contact with a probe at depth d, rest depth S.
enum class Contact {
    None,       // no ground: never in contact
    Strict,     // d > S, or forced
    Inclusive,  // d >= S, or forced
    Always,     // always snapped onto S
    Reports,    // always true, moves nothing
    Unforced,   // d > S only; forceSnapTo is ignored
};

struct TilePart {
    Contact contact = Contact::None;
    DepthFn rest = nullptr;  // where the probe comes to rest
    DepthFn test = nullptr;  // the contact threshold, when it is not rest
};

class ShapedTile;
// Contact rules that are not a surface part (ids 11 and 73).
// They get the probe node too: tile 73 hands it on to another tile.
using CustomContactFn = bool (*)(const ShapedTile& tile, const Probe& p, SceneNode& rider,
                                 const SceneNode& probe, bool forceSnapTo);

struct TileShape {
    int number = 0;
    RegionFn range = nullptr;  // contact only here, forced or not
    TilePart part;             // the surface where split holds (or everywhere)
    RegionFn split = nullptr;  // two-part tiles: where `part` applies
    TilePart otherPart;        // two-part tiles: the rest of the cell
    CustomContactFn custom = nullptr;
    SlopeFn slope = nullptr;   // nullptr: 0, no ground
    RegionFn slam = nullptr;   // nullptr: never slams
    RegionFn grind = nullptr;  // nullptr: not a grind surface
    bool jump = false;
    bool curved = false;
    bool boost = false;
    bool vehicle = false;
};

// A tile class answered by its shape row.
class ShapedTile : public Tile {
public:
    ShapedTile(int number, const TileShape& shape) : number_(number), shape_(&shape) {}

    bool IsGrind(const SceneNode& rider) const override;
    bool IsJumpTile() const override { return shape_->jump; }
    bool CheckSlam(const SceneNode& probe) override;
    bool CheckBoost(const SceneNode&) const override { return shape_->boost; }
    int GetTileID() const override { return number_; }
    float GetSlopeAtCollisionPoint(const SceneNode& probe) const override;
    bool IsCurvedTile() const override { return shape_->curved; }
    bool IsVehicle(const SceneNode&) const override { return shape_->vehicle; }
    using Tile::CheckCollision;
    bool CheckCollision(SceneNode& rider, const SceneNode& probe, bool forceSnapTo) const override;
    bool IsOnOrUnderSurface(Vec3 point) const override;

    const TileShape& Shape() const { return *shape_; }
    // The local measures of a world point against the current tilePos.
    Probe Measure(Vec3 point) const;
    // The contact rule for a measured probe; moves the rider on contact.
    bool Touch(const Probe& p, SceneNode& rider, const SceneNode& probe, bool forceSnapTo) const;

private:
    int number_;
    const TileShape* shape_;
};

// The row of a tile class; an empty row (no ground) for an unknown number.
const TileShape& TileShapeOf(int number);
// Moves the rider vertically so that a probe at depth d rests at depth s.
void RestProbeAt(SceneNode& rider, float d, float s);

}  // namespace tl
