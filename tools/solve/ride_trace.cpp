/*
 * Rides a script once and records the rider's state frame by frame through a callback handed to
 * RideHere. Samples are stored by frame number, so the two frame lookups simply scan them and
 * return an index, or -1. Obstacle positions, when asked for, go in a parallel list under the same
 * index.
 */
#include "ride_trace.h"

#include <algorithm>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/camera_look_ahead.h"
#include "rider/skater_control.h"
#include "settings/global_settings.h"
#include "scenes/ingame_scene.h"

namespace solve {
namespace {

void AddObstacles(const std::vector<tl::SceneNode*>& nodes, std::vector<float>& out) {
    // A null node still takes a slot, as x 0, so the entries after it keep their index.
    for (const tl::SceneNode* n : nodes) out.push_back(n ? n->Position().x : 0.0f);
}

}  // namespace

long TracedRide::FirstSlam() const {
    for (size_t f = 0; f < frames.size(); ++f)
        if (frames[f].slams > 0) return static_cast<long>(f);
    return -1;
}

long TracedRide::FinishFrame() const {
    for (size_t f = 0; f < frames.size(); ++f)
        if (frames[f].finished) return static_cast<long>(f);
    return -1;
}

TracedRide RideTraced(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames, bool withObstacles) {
    TracedRide ride;
    tl::SkaterControl* rider = nullptr;
    auto watch = [&](tl::Engine& engine, long frame) {
        // The run never changes scene: the controller found once serves it all.
        if (!rider) rider = tl::FindRider(engine);
        // Grown before the rider check, so a frame without a rider still holds a default sample
        // and index stays equal to frame number.
        ride.frames.resize(static_cast<size_t>(frame) + 1);
        if (!rider || !rider->theSkater) return;
        FrameSample& s = ride.frames.back();
        s.x = rider->theSkater->Position().x;
        // The camera as the game placed it, look-ahead and all.
        if (rider->mainCamera) s.viewRight = rider->mainCamera->Position().x + tl::RideViewHalfWidth(kViewAspect);
        s.slams = rider->slamCount;
        s.obstacleHits = rider->obstacleHits;
        s.score = static_cast<int>(rider->Globals().levelSelectCurrentScore);
        s.tokens = rider->tokensCollected;
        s.finished = rider->finishedLevel;
        const int move = rider->currentMoveType;
        s.airborne = move == tl::SkaterControl::MOVE_FALLING || move == tl::SkaterControl::MOVE_JUMPING;
        // The 0.01 absorbs float error: with a maximum of 12, about 11.99 already counts.
        s.atTopSpeed = rider->moveVector.x >= rider->tuning.maximumSpeed - 0.01f;
        if (const tl::LevelSetup* level = rider->levelSetupScript) {
            // Passed checkpoints leave the list: the level's count is its largest.
            ride.checkpoints = std::max(ride.checkpoints, static_cast<int>(level->checkPoints.size()));
            if (withObstacles) {
                // If the level first appears at frame 3, this makes four lists and leaves 0 to 2
                // empty.
                ride.obstacles.resize(ride.frames.size());
                std::vector<float>& xs = ride.obstacles.back();
                // One flat list in a fixed order: boulders, pitchforks, ghouls, with no mark
                // between the groups.
                AddObstacles(level->boulderList, xs);
                AddObstacles(level->pitchForkList, xs);
                AddObstacles(level->ghoulList, xs);
            }
        }
    };
    ride.outcome = RideHere(setup, actions, maxFrames, watch);
    return ride;
}

}  // namespace solve
