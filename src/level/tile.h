// Tile: the shared object that answers the rider's questions about the
// ground of every cell holding its id.
//
// One object serves every cell with its id: the registry moves it to the
// cell being looked up (tilePos) before each query, so an answer always
// refers to the latest lookup of that id. Tile classes override the
// virtual operations below; the base answers mean "no ground, no slam".
//
// Coordinates: world y grows upwards; a probe's local measures are
//   u = p.x - (tilePos.x - W/2)   distance from the cell's left edge
//   d = (tilePos.y + H/2) - p.y   depth below the cell's top edge
// Slopes are degrees, positive when the surface falls to the right.
#pragma once

#include "platform/math.h"

namespace tl {

class SceneNode;

class Tile {
public:
    Tile();
    virtual ~Tile() = default;

    // Collision kinds.
    static constexpr int COLLISION_NONE = 0;
    static constexpr int COLLISION_ROLL = 1;
    static constexpr int COLLISION_GRIND = 2;
    static constexpr int COLLISION_SLAM = 3;

    // A probe rides this far below a drawn surface line (world units).
    static constexpr float collisionBuffer = 0.7f;
    // Extra depth below a surface at which a probe has hit the face.
    static constexpr float slamBuffer = 2.7f;
    // Flat ground reports this, never 0: 0 means "no ground here".
    static constexpr float flatTileAngle = 0.0001f;

    // Rail depth when no rider lends its own (world units below a rail line).
    static constexpr float defaultGrindDepth = 0.45f;

    // Instance fields, in declaration order.
    float tileX = 0;  // scratch copy of tilePos.x written by slam tests
    float tileY = 0;  // scratch copy of tilePos.y written by slam tests
    float tileWidth;
    float tileHeight;
    float skaterWidth;
    float skaterHeight;
    Vec3 tilePos{0, 0, 0};  // centre of the cell of the latest lookup
    int mTileIndex = -1;
    // The grind depth of the moment, owned by the rider that queries this
    // tile (it changes with the grind being ridden); nullptr reads as
    // defaultGrindDepth. The rail formulas read it at every query.
    const float* riderGrindDepth = nullptr;
    float GrindDepth() const { return riderGrindDepth ? *riderGrindDepth : defaultGrindDepth; }

    // Virtual operations, in slot order. Rider nodes are moved, probes read.
    virtual bool IsGrind(const SceneNode& rider) const;
    virtual bool ApplyRotation(const SceneNode& rider) const;
    virtual bool IsLedge(const SceneNode& rider) const;
    virtual bool IsJumpTile() const;
    virtual bool CheckSlam(const SceneNode& probe);
    virtual bool CheckBoost(const SceneNode& rider) const;
    virtual int GetTileID() const;
    virtual float GetSlope() const;
    virtual float GetSlopeAtCollisionPoint(const SceneNode& probe) const;
    virtual bool IsCurvedTile() const;
    virtual bool IsVehicle(const SceneNode& rider) const;
    virtual bool CheckCollision(const SceneNode& rider) const;
    // True when the probe touches the surface; the rider node has then been
    // moved vertically so that the probe lies on it. forceSnapTo also pulls
    // a probe that is above the surface down onto it.
    virtual bool CheckCollision(SceneNode& rider, const SceneNode& probe, bool forceSnapTo) const;
    // True when a point lies on or under the surface, as a falling probe
    // there would touch it; nothing moves. False for tiles whose contact is
    // not a surface.
    virtual bool IsOnOrUnderSurface(Vec3 point) const;

    int GetTileIndex() const { return mTileIndex; }
    void SetTileIndex(int tIndex) { mTileIndex = tIndex; }
    // The z Euler angle of the node's world rotation as a fraction of a turn.
    float GetSkaterRotationXAdjustment(const SceneNode& rider) const;
    // Moves target towards newPos by a spherical step of frame time x 150.
    void SlerpToPos(SceneNode& target, Vec3 newPos) const;

protected:
    Tile(const Tile&) = default;
    Tile& operator=(const Tile&) = default;
};

// Unity-style spherical interpolation of two position vectors: the
// direction turns along the arc, the length changes linearly; t in [0, 1].
Vec3 SlerpVector(Vec3 a, Vec3 b, float t);

}  // namespace tl
