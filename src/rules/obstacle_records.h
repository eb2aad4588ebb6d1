// The behaviour records of the moving obstacles, attached to their scene
// templates and copied with them by the level loader. They hold the state
// the loader sets; the obstacles' motion is stepped by the rider
// controller's obstacle concern.
#pragma once

#include "platform/behaviour.h"

namespace tl {

class SceneNode;

// A rolling boulder (location 1) or skull boulder (location 4).
class Boulder : public BehaviourOf<Boulder> {
public:
    bool isSlow = false;  // set for slow-terrain cells
};

// A scooter rider (location 2).
class Scooter : public BehaviourOf<Scooter> {
public:
    bool isSlow = false;
};

// A dune buggy (location 3).
class Buggy : public BehaviourOf<Buggy> {
public:
    bool isSlow = false;
};

// A car (locations 2 and 3) and the wheel copies made for it.
class Car : public BehaviourOf<Car> {
public:
    SceneNode* lhsWheel = nullptr;
    SceneNode* rhsWheel = nullptr;
};

// A bird (locations 2 and 3).
class Bird : public BehaviourOf<Bird> {};

// A ghoul rising from the ground (location 4).
class GhoulScript : public BehaviourOf<GhoulScript> {};

// A pitchfork thrust up from the ground (location 4).
class PitchForkScript : public BehaviourOf<PitchForkScript> {};

}  // namespace tl
