// The rider's movement tuning: one const set per rider kind. The
// controller copies its kind's set at set-up and reads only that copy, so
// a test may change one number of a run without touching the kind's set.
#pragma once

namespace tl {

struct RiderTuning {
    // Set per rider kind.
    float upSlopeSpeedLoss;              // units/s² at a 45° slope
    float downSlopeSpeedGain;            // units/s² at a 45° slope
    float minimumSpeed;                  // units/s, on the ground
    float maximumSpeed;                  // units/s, on the ground
    float maxKickerBoostForce;           // units/s up, off a ramp's lip
    float pushBoostIncrease;             // units/s a push adds
    float backflipSpeed;                 // degrees/s
    float popGrindForce;                 // units/s up, off a grind or a fall
    float popNormalForce;                // units/s up, off the ground
    float popGrindForwardMomentumBoost;  // units/s forward, off a slow grind
    float fallingParabolicSlowdown;      // 1/s of the vertical speed, while falling
    float frictionGrind;                 // units/s²
    float frictionRolling;               // units/s²
    float frictionLandSoft;              // units/s lost at a soft landing
    // The same for both riders.
    float gravityForce = 190;                                // units/s² while airborne
    float maxFallingSpeed = -100;                            // units/s
    float minGrindSpeed = 44;                                // units/s at a grind start
    float popGrindForwardMomentumBoostStartThreshold = 26;   // units/s
    float forwardBoostApplySpeed = 55;                       // units/s² of a push impulse
    float popBoostForce = 175;                               // units/s up from a boost
    float popBoostMinXForce = 45;                            // units/s forward after a boost
    float slammingYSuck = -25;                               // units/s while slamming
    float softLandingThreshold = -69.9f;                     // units/s; faster downwards is hard
};

inline constexpr RiderTuning kBmxTuning{
    .upSlopeSpeedLoss = 35,
    .downSlopeSpeedGain = 40,
    .minimumSpeed = 18,
    .maximumSpeed = 53.5f,
    .maxKickerBoostForce = 8,
    .pushBoostIncrease = 25,
    .backflipSpeed = 600,
    .popGrindForce = 66,
    .popNormalForce = 68,
    .popGrindForwardMomentumBoost = 8,
    .fallingParabolicSlowdown = -0.6f,
    .frictionGrind = 10,
    .frictionRolling = 8,
    .frictionLandSoft = 1,
};

inline constexpr RiderTuning kSkateboardTuning{
    .upSlopeSpeedLoss = 35,
    .downSlopeSpeedGain = 40,
    .minimumSpeed = 12,
    .maximumSpeed = 55,
    .maxKickerBoostForce = 8,
    .pushBoostIncrease = 19,
    .backflipSpeed = 600,
    .popGrindForce = 66,
    .popNormalForce = 68,
    .popGrindForwardMomentumBoost = 8,
    .fallingParabolicSlowdown = -0.6f,
    .frictionGrind = 10,
    .frictionRolling = 10,
    .frictionLandSoft = 1,
};

// How deep each kind of grind rides below a rail or ledge line, world units.
struct GrindDepths {
    float start;       // before the first grind of a run
    float normal;      // rails
    float smith;       // the deep grind tricks
    float ledge;       // ledges and vehicles
    float ledgeSmith;  // deep grinds on ledges
};
inline constexpr GrindDepths kBmxGrindDepths{0.45f, 0.45f, 2.0f, 0.9f, 2.3f};
inline constexpr GrindDepths kSkaterGrindDepths{0.25f, -0.2f, 0.7f, 9.0f, 9.0f};

}  // namespace tl
