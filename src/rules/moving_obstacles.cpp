// Moving obstacles: each boulder, vehicle, bird, pitchfork and ghoul is
// stepped while the rider is near, kept on the ground through the probe
// point under it, and tested against the rider; the first contact of a
// frame slams the rider. The restart puts them all back.
#include "level/level_setup.h"
#include "platform/scene.h"
#include "rider/skater_control.h"
#include "level/obstacle_records.h"
#include "settings/global_settings.h"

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

bool VehicleLocation(int location) { return location == 2 || location == 3; }

void TurnAboutZ(SceneNode* node, float degrees) {
    if (node) node->SetRotation(Quat::AngleAxis(degrees, {0, 0, 1}) * node->Rotation());
}

}  // namespace

SceneNode* SkaterControl::MovingObjectBasePoint() {
    if (movingObjectBasePoint) return movingObjectBasePoint;
    Scene* scene = node ? node->GetScene() : nullptr;
    if (!scene) return nullptr;
    movingObjectBasePoint = scene->Find("MovingObjectBasePoint");
    if (!movingObjectBasePoint) movingObjectBasePoint = scene->CreateNode("MovingObjectBasePoint");
    return movingObjectBasePoint;
}

Tile* SkaterControl::PlaceBasePoint(float x, float y) {
    SceneNode* probe = MovingObjectBasePoint();
    probe->SetPosition({x, y, probe->Position().z});
    currentBoulderTile = GetTileAtIndex(GetTileIndexByCoords(x, y));
    return currentBoulderTile;
}

float SkaterControl::DistanceToRider(const SceneNode& obstacle) const {
    return Distance(theSkater->Position(), obstacle.Position());
}

void SkaterControl::UpdateMovingObjects() {
    if (body.currentMoveType == MOVE_SLAMMING || !levelSetupScript) return;
    MovingObjectDistances near;
    bool hit = false;
    for (SceneNode* obstacle : levelSetupScript->boulderList)
        if (obstacle && (hit = UpdateBoulderListEntry(*obstacle, near))) break;
    if (!hit) hit = UpdatePitchForks();
    if (!hit) hit = UpdateGhouls(near);
    if (hit) {
        obstacleHits += 1;
        OnSlamStart();
        return;
    }
    if (!showEndgameMenu && !showIngameMenu) PlayMovingObjectSounds(near);
}

bool SkaterControl::UpdateBoulderListEntry(SceneNode& obstacle, MovingObjectDistances& near) {
    const float d = DistanceToRider(obstacle);
    if (VehicleLocation(tiles.locationNumberForObjects)) {
        if (obstacle.GetBehaviour<Car>()) return UpdateCar(obstacle, d, near);
        if (auto* s = obstacle.GetBehaviour<Scooter>()) return UpdateScooterOrBuggy(obstacle, s->isSlow, d, near);
        if (auto* b = obstacle.GetBehaviour<Buggy>()) return UpdateScooterOrBuggy(obstacle, b->isSlow, d, near);
        if (obstacle.GetBehaviour<Bird>()) return UpdateBird(obstacle, d, near);
        return false;
    }
    if (auto* b = obstacle.GetBehaviour<Boulder>()) return UpdateBoulder(obstacle, b->isSlow, d, near);
    return false;
}

// A car drives left on flat ground; it waits at a slope, behind another
// car, and where the ground ahead gives no contact (a car cell excepted).
bool SkaterControl::UpdateCar(SceneNode& car, float d, MovingObjectDistances& near) {
    currentBoulderRotationSpeed = kCarWheelSpin;
    Car* record = car.GetBehaviour<Car>();
    bool countsForSound = true;
    bool hit = false;
    if (d < boulderTriggerDistance) {
        currentBoulderVelocity = carVelocity;
        const Vec3 before = car.Position();
        car.Translate(currentBoulderVelocity * currentDelta);
        const Vec3 p = car.Position();
        Tile* ground = PlaceBasePoint(p.x - kCarProbeAhead, p.y - kCarProbeDown);
        if (ground && ground->CheckCollision(car, *movingObjectBasePoint, true)) {
            const bool sloped = ground->GetSlopeAtCollisionPoint(*movingObjectBasePoint) != Tile::flatTileAngle;
            if (sloped || CheckHitOtherCar(&car)) {
                car.SetPosition(before);
                countsForSound = false;
            } else if (record) {
                TurnAboutZ(record->lhsWheel, currentBoulderRotationSpeed * currentDelta);
                TurnAboutZ(record->rhsWheel, currentBoulderRotationSpeed * currentDelta);
            }
        } else if (ground && ground->GetTileID() != kTileBigBoulder) {  // cars drive on over car cells
            car.SetPosition(before);
        }
        hit = DepthRayHits(collisionPoint, car);
        if (record) record->UpdateWheelPositions();
    }
    if (countsForSound && d < near.engine) near.engine = d;
    return hit;
}

bool SkaterControl::UpdateScooterOrBuggy(SceneNode& vehicle, bool isSlow, float d, MovingObjectDistances& near) {
    if (d < near.scooter) near.scooter = d;
    if (d >= boulderTriggerDistance) return false;
    currentBoulderVelocity = isSlow ? boulderSlowVelocity : boulderVelocity;
    vehicle.Translate(currentBoulderVelocity * currentDelta);
    const Vec3 p = vehicle.Position();
    if (Tile* ground = PlaceBasePoint(p.x, p.y - kVehicleProbeDown))
        ground->CheckCollision(vehicle, *movingObjectBasePoint, true);
    return DepthRayHits(collisionPoint, vehicle);
}

// Birds fly level: only the horizontal part of their velocity applies.
bool SkaterControl::UpdateBird(SceneNode& bird, float d, MovingObjectDistances& near) {
    if (d < near.bird) near.bird = d;
    if (d >= boulderTriggerDistance) return false;
    bird.Translate({birdVelocity.x * currentDelta, 0, 0});
    return DepthRayHits(collisionPoint, bird) || DepthRayHits(headCollisionPoint, bird) ||
           DepthRayHits(theSkater, bird);
}

bool SkaterControl::UpdateBoulder(SceneNode& boulder, bool isSlow, float d, MovingObjectDistances& near) {
    if (d < near.boulder) near.boulder = d;
    if (d >= boulderTriggerDistance) return false;
    currentBoulderVelocity = isSlow ? boulderSlowVelocity : boulderVelocity;
    currentBoulderRotationSpeed = isSlow ? kSlowBoulderSpin : kBoulderSpin;
    boulder.Translate(currentBoulderVelocity * currentDelta);
    const Vec3 p = boulder.Position();
    Tile* ground = PlaceBasePoint(p.x, p.y - kBoulderProbeDown);
    TurnAboutZ(&boulder, currentBoulderRotationSpeed * currentDelta);
    if (ground) ground->CheckCollision(boulder, *movingObjectBasePoint, true);
    return Distance(collisionPoint->Position(), boulder.Position()) < kBoulderHitDistance;
}

bool SkaterControl::UpdatePitchForks() {
    for (SceneNode* fork : levelSetupScript->pitchForkList) {
        if (!fork || DistanceToRider(*fork) >= boulderTriggerDistance) continue;
        if (auto* record = fork->GetBehaviour<PitchForkScript>()) record->isMoving = true;
        if (DepthRayHits(collisionPoint, *fork)) return true;
    }
    return false;
}

bool SkaterControl::UpdateGhouls(MovingObjectDistances& near) {
    for (SceneNode* ghoul : levelSetupScript->ghoulList) {
        if (!ghoul) continue;
        const float d = DistanceToRider(*ghoul);
        if (d < near.ghoul) near.ghoul = d;
        // Started by the fixed landscape view, never the window's shape,
        // so every screen and headless run sees the same swing.
        auto* record = ghoul->GetBehaviour<GhoulScript>();
        if (record && !record->isMoving && ghoul->Position().x - theSkater->Position().x <= LandscapeViewAhead())
            record->SetMoving(true);
        if (d >= boulderTriggerDistance) continue;
        if (DepthRayHits(collisionPoint, *ghoul) || DepthRayHits(headCollisionPoint, *ghoul)) return true;
    }
    return false;
}

void SkaterControl::ResetMovingItems() {
    if (!levelSetupScript) return;
    auto& list = levelSetupScript->boulderList;
    const auto& starts = levelSetupScript->boulderStartPositions;
    for (size_t i = 0; i < list.size() && i < starts.size(); ++i) {
        if (!list[i]) continue;
        list[i]->SetPosition(starts[i]);
        if (VehicleLocation(tiles.locationNumberForObjects) && list[i]->tag == "car")
            if (Car* car = list[i]->GetBehaviour<Car>()) car->ResetPosition();
    }
    for (SceneNode* ghoul : levelSetupScript->ghoulList) {
        GhoulScript* record = ghoul ? ghoul->GetBehaviour<GhoulScript>() : nullptr;
        if (!record) continue;
        if (record->started) {
            ghoul->SetPosition(record->startPos);
            ghoul->SetRotation(record->startRotation);
        }
        record->isMoving = false;
    }
    for (SceneNode* fork : levelSetupScript->pitchForkList) {
        PitchForkScript* record = fork ? fork->GetBehaviour<PitchForkScript>() : nullptr;
        if (!record) continue;
        if (record->started) fork->SetPosition(record->startPos);
        record->slidingUp = true;
        record->isMoving = false;
    }
}

}  // namespace tl
