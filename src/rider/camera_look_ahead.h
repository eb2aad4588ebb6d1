// How far past its resting offset the ride camera leads the rider: the
// faster the ride, the more road ahead is on screen, so a hazard shows long
// enough before the hop it needs. The lead is eased, so a landing that
// loses speed pans the view gently instead of jerking it back.
#pragma once

namespace tl {

inline constexpr float kRideCameraSize = 20;  // half the view's height at 16:9 and wider, world units
inline constexpr float kNarrowestFullAspect = 16.0f / 9.0f;

// Half the ride view's height and width, world units, on a screen of this
// aspect (width / height): a screen narrower than 16:9 is zoomed out to
// keep a 16:9 screen's width of road.
float RideCameraSize(float aspect);
float RideViewHalfWidth(float aspect);

struct CameraLookAhead {
    static constexpr float kPerSpeed = 0.3f;       // units of lead per unit/s of forward speed
    static constexpr float kMaxLead = 15;          // the rider's quad stays 5 units inside a 16:9 view's left edge
    static constexpr float kEaseSeconds = 0.5f;    // about the time the lead takes to settle

    float lead = 0;      // units, added to the camera's resting offset
    float leadRate = 0;  // units/s, the ease's own velocity

    // The lead the camera settles to at this forward speed (units/s).
    static float Target(float forwardSpeed);
    // Eases towards the target over dt seconds.
    void Step(float forwardSpeed, float dt);
    void Reset() { *this = {}; }
};

}  // namespace tl
