// RiderBody: the rider's body as the simulation sees it: its velocity, its
// move type, the push impulse, the boost in flight and the flip's turn,
// with the rider kind's tuning. Its steps change only this state and say
// what happened; the controller moves the rider's node, plays the sounds
// and the animation, and hands landings and slams on.
#pragma once

#include "platform/math.h"
#include "rider/rider_tuning.h"

namespace tl {

class SceneNode;
class Tile;
class TileRegistry;

class RiderBody {
public:
    static constexpr int MOVE_NONE = 0;  // standing at the start line
    static constexpr int MOVE_FALLING = 1;
    static constexpr int MOVE_JUMPING = 2;
    static constexpr int MOVE_GRINDING = 3;
    static constexpr int MOVE_SLAMMING = 4;
    static constexpr int MOVE_ROLLING = 5;

    // How a movement step leaves the ground (decided on the last contact).
    enum class Leave { Stays, InertiaJump, Fall };
    struct Movement {
        bool moved = false;  // false while standing still: nothing happened
        Vec3 translation{0, 0, 0};  // world units to move the rider by
        Leave leave = Leave::Stays;
    };

    // What a contact test found, for the controller to act on.
    enum class Contact { None, Slam, Boost, FallOff, GrindStart, Land };

    // Sets the kind's tuning and grind depths.
    void UseKind(bool skateboard);

    // One movement step of dt seconds: friction, the push impulse,
    // gravity, the slope of groundTile under the wheels (when in contact),
    // the clamps. groundTile may be null.
    Movement UpdateMovement(float dt, const Tile* groundTile, const SceneNode& wheels);
    // A push stroke's impulse: forward speed up by the kind's push.
    void StartPushImpulse();
    // A boost's kick; false (and nothing changes) while slamming.
    bool StartBoost();

    // The probes' tiles: the mid probe's cell, then the rear probe's (a
    // shared object is left on the rear cell), and a grinding rider's rail
    // that runs under its own cell.
    void FindCurrentTiles(TileRegistry& tiles, Vec2 midCell, Vec2 rearCell, const SceneNode& rider,
                          const SceneNode& wheels);
    // The grind tile of the cell above `cell` when the wheels are on the
    // stretch of its rail that runs under that cell; nullptr otherwise.
    static Tile* RailDippingIntoCell(TileRegistry& tiles, Vec2 cell, const SceneNode& rider, const SceneNode& wheels);
    // The contact step on `tile` (it becomes currTile): a slam (the rider
    // stopped), a boost, the end of a rail or of the kicker (a fall with a
    // late pop allowed), a grind's start or a landing; the ground holds the
    // rider (collisionLock) or not. The rider's node snaps to the surface.
    Contact TestCollision(Tile* tile, SceneNode& rider, const SceneNode& wheels, const SceneNode& head);
    // Leaving the kicker onto another tile id: a late pop is allowed again.
    bool CheckForJumpTile();

    // A flip from a surface of that slope, degrees.
    void StartFlip(bool isForwardFlip, float slope);
    // Advances a running flip by dt; the turn about z the rider takes this
    // step, degrees (counter-clockwise for a backflip), 0 with no flip.
    float UpdateFlip(float dt);
    // Ends the running flip; true when it was a double flip.
    bool EndFlip();
    // A double flip must come down within 20° of upright for the slope it
    // lands on: true when a rider turned z degrees about z is not.
    static bool Overturned(float z, float slope) { return z > 90 - slope + 20 || z < 90 - slope - 20; }
    bool Airborne() const { return currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING; }

    // The rider kind's tuning in force (a test may change one number).
    RiderTuning tuning = kBmxTuning;
    GrindDepths grindDepths = kBmxGrindDepths;

    Vec3 moveVector{0, 0, 0};  // units/s; x forward (never left), y up
    int currentMoveType = MOVE_NONE;
    bool standingStill = true;
    bool collisionLock = false;      // the wheels held the ground on the last contact
    bool forwardBoost = false;       // a push impulse is running
    float forwardBoostAmount = 0;    // forward speed at which it ends
    bool boosting = false;           // a boost is in flight
    bool boostingCombo = false;      // the trick list shows the boost

    Tile* currTile = nullptr;      // under the wheels (the mid probe)
    Tile* currRearTile = nullptr;  // under the rear probe
    Tile* prevTile = nullptr;      // currTile of the step before
    Vec2 tilePos{0, 0};            // cell (column, row) of the mid probe
    Vec2 tilePosRear{0, 0};        // cell of the rear probe
    bool trickBufferAllowed = true;  // a late pop may still take off

    bool isFlipping = false;
    bool forwardFlipping = false;
    float rotationAmount = 0;  // degrees turned by the running flip
    float startRotation = 0;   // slope at the flip's start
    int numberOfBackflipRotations = 1;
};

}  // namespace tl
