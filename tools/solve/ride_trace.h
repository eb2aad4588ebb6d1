// A ride watched frame by frame in this process: where the rider and the
// camera's view are, when it slams and what hit it, for the human line's
// windows and cue times.
#pragma once

#include <vector>

#include "attempt.h"

namespace solve {

// The screen the cue times are judged on.
inline constexpr float kViewAspect = 1280.0f / 720.0f;

struct FrameSample {
    float x = 0;          // the rider's root
    float viewRight = 0;  // the right edge of the camera's view, world x
    int slams = 0, obstacleHits = 0;
    int score = 0, tokens = 0;  // the run's so far
    bool finished = false;
    bool airborne = false;    // jumping or falling: a push does nothing
    bool atTopSpeed = false;  // at the speed clamp: a push adds nothing
};

struct TracedRide {
    Outcome outcome;
    std::vector<FrameSample> frames;            // by frame number
    std::vector<std::vector<float>> obstacles;  // by frame: x of each moving obstacle, level order
    int checkpoints = 0;                        // the level's
    long FirstSlam() const;   // the frame of the first slam, -1 without one
    long FinishFrame() const;  // the first finished frame, -1 without one
};

// Rides the actions for at most maxFrames (0: to the end); withObstacles
// keeps every moving obstacle's x on every frame.
TracedRide RideTraced(const RunSetup& setup, const std::vector<Action>& actions, long maxFrames, bool withObstacles);

}  // namespace solve
