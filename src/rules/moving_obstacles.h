// The moving obstacles, on their own: each boulder, vehicle, bird, pitchfork
// and ghoul is stepped while the rider is near, kept on the ground through
// a probe point under it, and tested against the rider; the first contact
// of a step ends the walk. A restart puts them all back. The controller
// slams the rider and plays the distance sounds from what a step reports.
#pragma once

#include <vector>

#include "platform/scene_node.h"

namespace tl {

class LevelSetup;
class Scene;
class Tile;
class TileLookup;

// Smallest rider distance of each sound's obstacles in a step.
struct MovingObjectDistances {
    float boulder = 9999999, engine = 9999999, scooter = 9999999, bird = 9999999, ghoul = 9999999;
};

// The rider's nodes the obstacles are tested against.
struct RiderProbes {
    const SceneNode* rider = nullptr;   // its origin
    const SceneNode* wheels = nullptr;  // "MidPoint"
    const SceneNode* head = nullptr;    // "HeadPoint"
};

// Where the obstacles of one run live and what they stand on.
struct ObstacleWorld {
    LevelSetup& level;  // the loader's obstacle lists
    Scene* scene;       // where the probe point is found or made
    TileLookup& tiles;
    int location;       // locationNumberForObjects
};

// What one step of the obstacles came to.
struct ObstacleStep {
    bool hit = false;  // an obstacle touched the rider
    MovingObjectDistances near;
};

class MovingObstacles {
public:
    // One run step of dt seconds; viewAhead is how far the landscape view
    // reaches past the rider (a ghoul starts swinging as it comes into view).
    ObstacleStep UpdateMovingObjects(const ObstacleWorld& world, const RiderProbes& rider, float dt, float viewAhead);
    // Another car is just ahead of theCar (cars drive left).
    bool CheckHitOtherCar(const LevelSetup& level, int location, const SceneNode* theCar) const;
    void ResetMovingItems(LevelSetup& level, int location);
    // A ray along +z from the probe, 100 long, hits the obstacle's box.
    static bool DepthRayHits(const SceneNode* probe, const SceneNode& obstacle);

    float boulderTriggerDistance = 100;       // world units
    Vec3 carVelocity{-18, -15, 0};            // units/s
    Vec3 birdVelocity{-18, -15, 0};
    Vec3 boulderVelocity{-15, -15, 0};
    Vec3 boulderSlowVelocity{-5, -15, 0};
    Vec3 currentBoulderVelocity{0, 0, 0};
    float currentBoulderRotationSpeed = 0;       // degrees/s
    Tile* currentBoulderTile = nullptr;          // tile under the probe point
    SceneNode* movingObjectBasePoint = nullptr;  // probe under an obstacle
    int obstacleHits = 0;                        // slams by obstacles, for run reports
    static constexpr float carFollowDistance = 18;  // a car waits this close behind another

private:
    // One step's context, for the per-kind updates.
    struct Pass {
        const ObstacleWorld& world;
        const RiderProbes& rider;
        float dt;
        MovingObjectDistances near;
    };
    bool UpdateBoulderListEntry(SceneNode& obstacle, Pass& pass);
    bool UpdateCar(SceneNode& car, float d, Pass& pass);
    bool UpdateScooterOrBuggy(SceneNode& vehicle, bool isSlow, float d, Pass& pass);
    bool UpdateBird(SceneNode& bird, float d, Pass& pass);
    bool UpdateBoulder(SceneNode& boulder, bool isSlow, float d, Pass& pass);
    bool UpdatePitchForks(Pass& pass);
    bool UpdateGhouls(Pass& pass, float viewAhead);
    // Puts the probe point at (x, y) and returns the tile there, if any.
    Tile* PlaceBasePoint(Pass& pass, float x, float y);
    SceneNode* MovingObjectBasePoint(Scene* scene);
};

}  // namespace tl
