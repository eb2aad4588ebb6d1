// The engine's clock, read by game code each frame.
#pragma once

namespace tl {

struct FrameTime {
    float deltaTime = 0;          // this frame's time, scaled by timeScale (s)
    float unscaledDeltaTime = 0;  // this frame's time as the clock gave it (s)
    double time = 0;              // game time since start, scaled (s)
    double unscaledTime = 0;      // wall time since start (s)
    float timeScale = 1;          // 0 stops game time; menus and overlays set it
    float maximumDeltaTime = 0.25f;  // a longer stall counts as this much
    long frameCount = 0;
};

}  // namespace tl
