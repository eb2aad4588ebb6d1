// The moving obstacles in the run: when they step, the slam an obstacle's
// contact brings and the restart. The obstacles themselves are
// rules/moving_obstacles.h.
#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "rules/controller_tiles.h"

namespace tl {

void SkaterControl::UpdateMovingObjects() {
    if (currentMoveType == MOVE_SLAMMING || !levelSetupScript) return;
    ControllerTiles tiles(*this);
    const ObstacleWorld world{*levelSetupScript, node ? node->GetScene() : nullptr, tiles, locationNumberForObjects};
    const RiderProbes probes{theSkater, collisionPoint, headCollisionPoint};
    const ObstacleStep step = obstacles.UpdateMovingObjects(world, probes, currentDelta, LandscapeViewAhead());
    if (step.hit) {
        OnSlamStart();
        return;
    }
    if (!showEndgameMenu && !showIngameMenu) PlayMovingObjectSounds(step.near);
}

bool SkaterControl::CheckHitOtherCar(SceneNode* theCar) {
    return levelSetupScript && obstacles.CheckHitOtherCar(*levelSetupScript, locationNumberForObjects, theCar);
}

void SkaterControl::ResetMovingItems() {
    if (levelSetupScript) obstacles.ResetMovingItems(*levelSetupScript, locationNumberForObjects);
}

}  // namespace tl
