// The moving obstacles piece: stepping each kind, the probe under it and
// the restart.
#include "rules/moving_obstacles.h"

#include "level/level_setup.h"
#include "level/obstacle_records.h"
#include "level/tile.h"
#include "level/tile_lookup.h"
#include "platform/scene.h"
#include "settings/tile_ids.h"

namespace tl {

namespace {

// Probe point offsets below each obstacle's centre (world units).
constexpr float kCarProbeAhead = 10;
constexpr float kCarProbeDown = 3;
constexpr float kVehicleProbeDown = 3.5f;
constexpr float kBoulderProbeDown = 2;
constexpr float kCarWheelSpin = 350;       // degrees/s
constexpr float kBoulderSpin = 320;        // degrees/s
constexpr float kSlowBoulderSpin = 120;    // degrees/s
constexpr float kBoulderHitDistance = 3;   // rider's wheels to the boulder's centre

// Decides which behaviours UpdateBoulderListEntry looks for: vehicles and birds in these two
// locations, boulders in the others.
bool VehicleLocation(int location) { return location == 2 || location == 3; }

// The new turn is multiplied on the left, so it is applied about the fixed z axis on top of the
// rotation already there. A null node is skipped, which lets a car lack a wheel.
void TurnAboutZ(SceneNode* node, float degrees) {
    if (node) node->SetRotation(Quat::AngleAxis(degrees, {0, 0, 1}) * node->Rotation());
}

}  // namespace

// One probe node serves every obstacle in turn. It is searched for by name before being created,
// and once held it is returned without looking at scene again, so the node must outlive its use
// here.
SceneNode* MovingObstacles::MovingObjectBasePoint(Scene* scene) {
    if (movingObjectBasePoint) return movingObjectBasePoint;
    if (!scene) return nullptr;
    movingObjectBasePoint = scene->Find("MovingObjectBasePoint");
    if (!movingObjectBasePoint) movingObjectBasePoint = scene->CreateNode("MovingObjectBasePoint");
    return movingObjectBasePoint;
}

// Without a probe (no scene) nothing stands on the ground.
Tile* MovingObstacles::PlaceBasePoint(Pass& pass, float x, float y) {
    SceneNode* probe = MovingObjectBasePoint(pass.world.scene);
    if (!probe) return nullptr;
    // Only x and y move; the probe keeps its own depth. A caller that gets a tile back can rely on
    // movingObjectBasePoint being set and standing at the point just asked for.
    probe->SetPosition({x, y, probe->Position().z});
    currentBoulderTile = pass.world.tiles.TileAt(x, y);
    return currentBoulderTile;
}

// Runs one step in a fixed order: the boulder list, then pitchforks, then ghouls. The first hit
// ends the pass, so obstacles after it neither move nor update the nearest distances in this step,
// and obstacleHits rises by one at most.
ObstacleStep MovingObstacles::UpdateMovingObjects(const ObstacleWorld& world, const RiderProbes& rider, float dt,
                                                  float viewAhead) {
    Pass pass{world, rider, dt, {}};
    bool hit = false;
    for (SceneNode* obstacle : world.level.boulderList)
        if (obstacle && (hit = UpdateBoulderListEntry(*obstacle, pass))) break;
    if (!hit) hit = UpdatePitchForks(pass);
    if (!hit) hit = UpdateGhouls(pass, viewAhead);
    if (hit) obstacleHits += 1;
    return {hit, pass.near};
}

bool MovingObstacles::UpdateBoulderListEntry(SceneNode& obstacle, Pass& pass) {
    // Measured before the obstacle moves; this one distance decides both whether it steps and how
    // near it counts.
    const float d = Distance(pass.rider.rider->Position(), obstacle.Position());
    if (VehicleLocation(pass.world.location)) {
        if (obstacle.GetBehaviour<Car>()) return UpdateCar(obstacle, d, pass);
        if (auto* s = obstacle.GetBehaviour<Scooter>()) return UpdateScooterOrBuggy(obstacle, s->isSlow, d, pass);
        if (auto* b = obstacle.GetBehaviour<Buggy>()) return UpdateScooterOrBuggy(obstacle, b->isSlow, d, pass);
        if (obstacle.GetBehaviour<Bird>()) return UpdateBird(obstacle, d, pass);
        return false;
    }
    if (auto* b = obstacle.GetBehaviour<Boulder>()) return UpdateBoulder(obstacle, b->isSlow, d, pass);
    return false;
}

// A car drives left on flat ground; it waits at a slope, behind another
// car, and where the ground ahead gives no contact (a car cell excepted).
bool MovingObstacles::UpdateCar(SceneNode& car, float d, Pass& pass) {
    currentBoulderRotationSpeed = kCarWheelSpin;
    Car* record = car.GetBehaviour<Car>();
    bool countsForSound = true;
    bool hit = false;
    // The car is moved first and tested at its new place; the saved position lets a blocked step
    // be undone. With the car at (50, 8) after the move, the probe stands at (40, 5), ahead on the
    // left and below.
    if (d < boulderTriggerDistance) {
        currentBoulderVelocity = carVelocity;
        const Vec3 before = car.Position();
        car.Translate(currentBoulderVelocity * pass.dt);
        const Vec3 p = car.Position();
        Tile* ground = PlaceBasePoint(pass, p.x - kCarProbeAhead, p.y - kCarProbeDown);
        if (ground && ground->CheckCollision(car, *movingObjectBasePoint, true)) {
            const bool sloped = ground->GetSlopeAtCollisionPoint(*movingObjectBasePoint) != Tile::flatTileAngle;
            // A car held here also drops out of the nearest engine distance, and its wheels do not
            // turn.
            if (sloped || CheckHitOtherCar(pass.world.level, pass.world.location, &car)) {
                car.SetPosition(before);
                countsForSound = false;
            } else if (record) {
                TurnAboutZ(record->lhsWheel, currentBoulderRotationSpeed * pass.dt);
                TurnAboutZ(record->rhsWheel, currentBoulderRotationSpeed * pass.dt);
            }
        } else if (ground && ground->GetTileID() != kTileBigBoulder) {  // cars drive on over car cells
            car.SetPosition(before);
        }
        // Tested after any step back, so the ray meets the car where it really ends up, and a
        // waiting car can still hit the rider.
        hit = DepthRayHits(pass.rider.wheels, car);
        if (record) record->UpdateWheelPositions();
    }
    if (countsForSound && d < pass.near.engine) pass.near.engine = d;
    return hit;
}

bool MovingObstacles::UpdateScooterOrBuggy(SceneNode& vehicle, bool isSlow, float d, Pass& pass) {
    // Noted before the range check, so vehicles too far away to move still count towards the
    // nearest distance.
    if (d < pass.near.scooter) pass.near.scooter = d;
    if (d >= boulderTriggerDistance) return false;
    currentBoulderVelocity = isSlow ? boulderSlowVelocity : boulderVelocity;
    vehicle.Translate(currentBoulderVelocity * pass.dt);
    const Vec3 p = vehicle.Position();
    // The result of the collision call is not used: unlike a car, a scooter or buggy is not put
    // back on slopes or behind others.
    if (Tile* ground = PlaceBasePoint(pass, p.x, p.y - kVehicleProbeDown))
        ground->CheckCollision(vehicle, *movingObjectBasePoint, true);
    return DepthRayHits(pass.rider.wheels, vehicle);
}

// Birds fly level: only the horizontal part of their velocity applies.
bool MovingObstacles::UpdateBird(SceneNode& bird, float d, Pass& pass) {
    if (d < pass.near.bird) pass.near.bird = d;
    if (d >= boulderTriggerDistance) return false;
    bird.Translate({birdVelocity.x * pass.dt, 0, 0});
    // Wheels, head and body are each tried, since a bird may meet the rider at a height the
    // wheels' ray alone would miss.
    return DepthRayHits(pass.rider.wheels, bird) || DepthRayHits(pass.rider.head, bird) ||
           DepthRayHits(pass.rider.rider, bird);
}

bool MovingObstacles::UpdateBoulder(SceneNode& boulder, bool isSlow, float d, Pass& pass) {
    if (d < pass.near.boulder) pass.near.boulder = d;
    if (d >= boulderTriggerDistance) return false;
    currentBoulderVelocity = isSlow ? boulderSlowVelocity : boulderVelocity;
    currentBoulderRotationSpeed = isSlow ? kSlowBoulderSpin : kBoulderSpin;
    boulder.Translate(currentBoulderVelocity * pass.dt);
    const Vec3 p = boulder.Position();
    Tile* ground = PlaceBasePoint(pass, p.x, p.y - kBoulderProbeDown);
    // The spin scales with the step: at dt 0.02 a normal boulder turns 6.4 degrees and a slow one
    // 2.4. The probe was placed from the position alone, so turning does not shift it.
    TurnAboutZ(&boulder, currentBoulderRotationSpeed * pass.dt);
    if (ground) ground->CheckCollision(boulder, *movingObjectBasePoint, true);
    // A boulder hits by plain distance to the wheels rather than by a depth ray; exactly 3 units
    // away is still a miss.
    return Distance(pass.rider.wheels->Position(), boulder.Position()) < kBoulderHitDistance;
}

bool MovingObstacles::UpdatePitchForks(Pass& pass) {
    const Vec3 at = pass.rider.rider->Position();
    for (SceneNode* fork : pass.world.level.pitchForkList) {
        if (!fork || Distance(at, fork->Position()) >= boulderTriggerDistance) continue;
        // Coming into range sets the fork moving, and leaving range does not clear it here;
        // ResetMovingItems does.
        if (auto* record = fork->GetBehaviour<PitchForkScript>()) record->isMoving = true;
        if (DepthRayHits(pass.rider.wheels, *fork)) return true;
    }
    return false;
}

bool MovingObstacles::UpdateGhouls(Pass& pass, float viewAhead) {
    const Vec3 at = pass.rider.rider->Position();
    for (SceneNode* ghoul : pass.world.level.ghoulList) {
        if (!ghoul) continue;
        const float d = Distance(at, ghoul->Position());
        if (d < pass.near.ghoul) pass.near.ghoul = d;
        // Started by the fixed landscape view, never the window's shape,
        // so every screen and headless run sees the same swing.
        auto* record = ghoul->GetBehaviour<GhoulScript>();
        // The offset is signed and ignores height. With viewAhead 30 and the rider at x 100, a
        // ghoul at 125 starts, and so does one already behind the rider. The isMoving check keeps
        // SetMoving from being repeated.
        if (record && !record->isMoving && ghoul->Position().x - at.x <= viewAhead)
            record->SetMoving(true);
        // This comes after the start check because the view may reach further than the trigger
        // distance; only the hit test is limited to nearby ghouls.
        if (d >= boulderTriggerDistance) continue;
        if (DepthRayHits(pass.rider.wheels, *ghoul) || DepthRayHits(pass.rider.head, *ghoul)) return true;
    }
    return false;
}

// Puts the obstacles back for a restart. Boulder list entries and start positions are paired by
// index, so a null entry must keep its slot; entries beyond the shorter list are left alone.
void MovingObstacles::ResetMovingItems(LevelSetup& level, int location) {
    auto& list = level.boulderList;
    const auto& starts = level.boulderStartPositions;
    for (size_t i = 0; i < list.size() && i < starts.size(); ++i) {
        if (!list[i]) continue;
        list[i]->SetPosition(starts[i]);
        if (VehicleLocation(location) && list[i]->tag == "car")
            if (Car* car = list[i]->GetBehaviour<Car>()) car->ResetPosition();
    }
    for (SceneNode* ghoul : level.ghoulList) {
        GhoulScript* record = ghoul ? ghoul->GetBehaviour<GhoulScript>() : nullptr;
        if (!record) continue;
        // The start pose is used only once the record is marked started; otherwise the node stays
        // where it is.
        if (record->started) {
            ghoul->SetPosition(record->startPos);
            ghoul->SetRotation(record->startRotation);
        }
        // Cleared even for a ghoul that has not started, so UpdateGhouls can set it going again
        // when it next comes into view.
        record->isMoving = false;
    }
    for (SceneNode* fork : level.pitchForkList) {
        PitchForkScript* record = fork ? fork->GetBehaviour<PitchForkScript>() : nullptr;
        if (!record) continue;
        if (record->started) fork->SetPosition(record->startPos);
        // The slide direction is reset along with the position, so a fork caught on its way down
        // begins the next run going up.
        record->slidingUp = true;
        record->isMoving = false;
    }
}

}  // namespace tl
