// A small scene of the app's own that shows the back end at work: textured
// and rotated quads, a text label and a particle burst. It stands in for
// the game's scenes until they exist.
#pragma once

#include "platform/scene.h"

namespace tl {

// Where things are, so the screenshot test can look for them. The camera
// sits at the origin looking down +z with a half-height of 20 world units.
struct DemoLayout {
    static constexpr float kCameraSize = 20;
    static constexpr Vec3 kCheckerCenter{-20, 0, 5};  // unrotated, 12 x 12
    static constexpr float kCheckerSize = 12;
    static constexpr Vec3 kSpinnerCenter{8, -2, 5};  // rotated 30 degrees, 10 x 10, solid
    static constexpr Vec3 kTitleCenter{0, 13, 4};
    static constexpr Vec3 kBurstCenter{24, 8, 3};
    static constexpr Color kBackground{0.08f, 0.10f, 0.16f, 1};
    static constexpr Color kCheckerA{0.95f, 0.25f, 0.15f, 1};
    static constexpr Color kCheckerB{1, 1, 1, 1};
    static constexpr Color kSpinnerColor{0.2f, 0.85f, 0.35f, 1};
    static constexpr Color kTitleColor{1, 0.85f, 0.1f, 1};
};

void BuildDemoScene(Scene& scene);

}  // namespace tl
