// The behaviour records of the moving obstacles, attached to their scene
// templates and copied with them by the level loader. Each remembers where
// its node stood when it first became active, so a restart can put it
// back. Boulders, scooters, buggies, cars and birds are driven by the rider
// controller (rules/moving_obstacles.cpp) while the rider is near; the car
// places its wheels, and ghouls and pitchforks move themselves, every
// engine frame.
#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace tl {

class SceneNode;

// Start position and rotation, taken from the node on its first frame.
struct ObstacleStart {
    Vec3 startPos{0, 0, 0};
    Quat startRotation;
    bool started = false;

    void Remember(const SceneNode& node);
};

// A rolling boulder (location 1) or skull boulder (location 4).
class Boulder final : public BehaviourOf<Boulder>, public ObstacleStart {
public:
    bool isSlow = false;  // set for slow-terrain cells
    void SetUpScene() override;
};

// A scooter rider (location 2).
class Scooter final : public BehaviourOf<Scooter>, public ObstacleStart {
public:
    bool isSlow = false;
    void SetUpScene() override;
};

// A dune buggy (location 3).
class Buggy final : public BehaviourOf<Buggy>, public ObstacleStart {
public:
    bool isSlow = false;
    void SetUpScene() override;
};

// A car (locations 2 and 3) and its two wheel nodes (none on a car whose
// template carries none).
class Car final : public BehaviourOf<Car>, public ObstacleStart {
public:
    SceneNode* lhsWheel = nullptr;
    SceneNode* rhsWheel = nullptr;
    // Wheel hubs relative to the car's centre (world units).
    float carWheelLHSXoffset = -6.1f;
    float carWheelLHSYOffset = -1.6f;
    float carWheelRHSXoffset = 5.3f;
    float carWheelRHSYOffset = -1.5f;

    void SetUpScene() override;
    void StepFrame() override { UpdateWheelPositions(); }
    // Puts the wheels under the car, each keeping its own depth.
    void UpdateWheelPositions();
    // Back to the start position and rotation, wheels placed.
    void ResetPosition();
};

// A bird (locations 2 and 3); it flies left at its own height.
class Bird final : public BehaviourOf<Bird>, public ObstacleStart {
public:
    void SetUpScene() override;
};

// A ghoul swinging round a point 10 units to its left (location 4). It
// waits until the rider controller starts it, as it comes into the view
// ahead, so a rider arriving at any pace meets the same swing; a restart
// puts it back to wait again.
class GhoulScript final : public BehaviourOf<GhoulScript>, public ObstacleStart {
public:
    Vec3 rotationCenter{0, 0, 0};
    bool isMoving = false;
    static constexpr float swingSpeed = 200;  // degrees per second
    static constexpr float swingRadius = 10;  // world units

    void SetUpScene() override;
    void StepFrame() override;
    void SetMoving(bool moving) { isMoving = moving; }
    // The swing over this many seconds of engine time.
    void Swing(float seconds);
};

// A pitchfork thrust up and down around its start height (location 4),
// from the rider's approach until the next restart.
class PitchForkScript final : public BehaviourOf<PitchForkScript>, public ObstacleStart {
public:
    float slidingUpSpeed = 35;    // units per second
    float slidingDownSpeed = 12;  // units per second
    float slidingRange = 5.5f;    // units either side of the start height
    bool slidingUp = true;
    bool isMoving = false;

    void SetUpScene() override;
    void StepFrame() override;
    void Slide(float seconds);
};

}  // namespace tl
