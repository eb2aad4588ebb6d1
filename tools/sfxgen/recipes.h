// The recipe of each clip, grouped by what makes the sound. Each returns
// n samples at kRate; the clip table (clips.cpp) gives lengths and levels.
#pragma once

#include "synth.h"

namespace sfx::recipe {

// The rider: wheels, grinds, hops and landings (rider_sounds.cpp).
Buffer Rolling(Rng& rng, int n);
Buffer SkaterRolling(Rng& rng, int n);
Buffer FreeHub(Rng& rng, int n);
Buffer RailGrind(Rng& rng, int n);
Buffer LedgeGrind(Rng& rng, int n);
Buffer RailHit(Rng& rng, int n);
Buffer OllieHit(Rng& rng, int n);
Buffer SkaterOllieHit(Rng& rng, int n);
Buffer Land(Rng& rng, int n);
Buffer SkaterLand(Rng& rng, int n);
Buffer Slam(Rng& rng, int n);
Buffer Boost(Rng& rng, int n);

// Rewards and buttons (reward_sounds.cpp).
Buffer Token(Rng& rng, int n);
Buffer Star(Rng& rng, int n);
Buffer ExtraLife(Rng& rng, int n);
Buffer CheckPoint(Rng& rng, int n);
Buffer Achievement(Rng& rng, int n);
Buffer MenuButtonHit(Rng& rng, int n);
Buffer ButtonPress(Rng& rng, int n);
Buffer Switch(Rng& rng, int n);

// Vehicles and creatures (obstacle_sounds.cpp).
Buffer CarHorn(Rng& rng, int n);
Buffer Engine(Rng& rng, int n);
Buffer ScooterEngine(Rng& rng, int n);
Buffer Bird(Rng& rng, int n);
Buffer Ghoul(Rng& rng, int n);
Buffer Boulder(Rng& rng, int n);

}  // namespace sfx::recipe
