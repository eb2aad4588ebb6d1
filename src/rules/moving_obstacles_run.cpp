// The moving obstacles in the run: when they step, the slam an obstacle's
// contact brings and the restart. The obstacles themselves are
// rules/moving_obstacles.h.
#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "rules/controller_tiles.h"

namespace tl {

void SkaterControl::UpdateMovingObjects() {
    if (body.currentMoveType == MOVE_SLAMMING || !levelSetupScript) return;
    ControllerTiles lookup(*this);
    const ObstacleWorld world{*levelSetupScript, node ? node->GetScene() : nullptr, lookup,
                              tiles.locationNumberForObjects};
    const RiderProbes probes{theSkater, collisionPoint, headCollisionPoint};
    const ObstacleStep step = obstacles.UpdateMovingObjects(world, probes, currentDelta, LandscapeViewAhead());
    if (step.hit) {
        OnSlamStart();
        return;
    }
    if (!showEndgameMenu && !showIngameMenu) PlayMovingObjectSounds(step.near);
}

bool SkaterControl::CheckHitOtherCar(SceneNode* theCar) {
    return levelSetupScript && obstacles.CheckHitOtherCar(*levelSetupScript, tiles.locationNumberForObjects, theCar);
}

void SkaterControl::ResetMovingItems() {
    if (levelSetupScript) obstacles.ResetMovingItems(*levelSetupScript, tiles.locationNumberForObjects);
}

}  // namespace tl
