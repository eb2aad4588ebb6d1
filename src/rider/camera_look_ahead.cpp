#include "rider/camera_look_ahead.h"

#include <algorithm>
#include <cmath>

namespace tl {

float RideCameraSize(float aspect) {
    return aspect > 0 ? kRideCameraSize * std::max(1.0f, kNarrowestFullAspect / aspect) : kRideCameraSize;
}

float RideViewHalfWidth(float aspect) { return RideCameraSize(aspect) * std::max(aspect, 0.0f); }

float CameraLookAhead::Target(float forwardSpeed) {
    return std::clamp(forwardSpeed * kPerSpeed, 0.0f, kMaxLead);
}

// A critically damped spring, integrated exactly for the step: the view
// starts and stops panning smoothly, and the same at any step length.
void CameraLookAhead::Step(float forwardSpeed, float dt) {
    if (dt <= 0) return;
    const float target = Target(forwardSpeed);
    const float omega = 2 / kEaseSeconds;
    const float decay = std::exp(-omega * dt);
    const float off = lead - target;
    const float push = (leadRate + omega * off) * dt;
    lead = target + (off + push) * decay;
    leadRate = (leadRate - omega * push) * decay;
}

}  // namespace tl
