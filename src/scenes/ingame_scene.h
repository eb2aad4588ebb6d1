// The in-game scene as a level editor would have authored it: the rider
// and its probes, the ghost, the camera, the HUD and popup parents, the
// parallax layers, the sound nodes, the particle emitters, the level loader
// with its templates and the controller, which the builder hands the nodes
// it steps (InGameNodes); the HUD and popup views still find theirs by name.
#pragma once

namespace tl {

class Scene;

// Depths along the camera's view (+z is further away).
struct InGameLayout {
    static constexpr float kCameraZ = -100;
    static constexpr float kFarClip = 1000;
    static constexpr float kRiderZ = -2;      // in front of the ghost and the tiles
    static constexpr float kGhostZ = -1.01f;  // the ghost file's depth
    static constexpr float kHudZ = -50;       // in front of everything in the world
    static constexpr float kMenuZ = -60;
    static constexpr float kMidgroundZ = 200;
    static constexpr float kBackgroundZ = 800;  // on the camera, inside the far plane
    // Probes below and around the rider root (the centre of its 10 x 10 quad).
    static constexpr float kWheelDrop = 4.8f;   // MidPoint below the root
    static constexpr float kRearWheelBack = 3.2f;
    static constexpr float kHeadRise = 3.5f;
    static constexpr float kRiderSize = 10;
};

void BuildInGameScene(Scene& scene);

class Engine;
class SkaterControl;
// The run's controller when the in-game scene is loaded, else none.
SkaterControl* FindRider(Engine& engine);

}  // namespace tl
