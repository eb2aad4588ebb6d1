// Contact tests of the moving obstacles: the rider's probes against an
// obstacle's box, and a car against the car ahead of it.
#include "level/level_setup.h"
#include "rules/moving_obstacles.h"

namespace tl {

namespace {

constexpr float kDepthRayLength = 100;  // world units along +z

}  // namespace

// The obstacles stand in front of the tiles and the rider in front of
// them; a ray into the depth from a probe finds the obstacle's box when
// the two overlap on screen.
bool MovingObstacles::DepthRayHits(const SceneNode* probe, const SceneNode& obstacle) {
    if (!probe || !obstacle.collider) return false;
    const Ray ray{probe->Position(), {0, 0, 1}};
    return obstacle.collider->RayTest(ray, obstacle.LocalToWorld(), kDepthRayLength).has_value();
}

// Cars drive left, so the car ahead of theCar is the one on its left.
bool MovingObstacles::CheckHitOtherCar(const LevelSetup& level, int location, const SceneNode* theCar) const {
    if (!theCar || (location != 2 && location != 3)) return false;
    const Vec3 p = theCar->Position();
    for (const SceneNode* other : level.boulderList) {
        if (!other || other == theCar || other->tag != "car") continue;
        const Vec3 q = other->Position();
        if (q.x < p.x && Distance(p, q) < carFollowDistance) return true;
    }
    return false;
}

}  // namespace tl
