// A small particle system: an emitter sends out bursts of coloured squares
// that fly, fall and fade. Particles live in world space, so moving the
// emitter after a burst leaves the burst where it was.
#pragma once

#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/random.h"
#include "platform/texture.h"

namespace tl {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

struct ParticleEmitter {
    // What a burst looks like (world units and seconds).
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    float startSize = 0.6f;
    float endSize = 0.2f;
    float minSpeed = 4, maxSpeed = 12;
    float minLifetime = 0.4f, maxLifetime = 0.9f;
    float spreadDegrees = 360;    // cone around directionDegrees
    float directionDegrees = 90;  // 90 = straight up
    Vec3 gravity{0, -30, 0};
    std::shared_ptr<Texture> texture;  // none: plain squares
    size_t maxParticles = 1000;
    bool enabled = true;

    // Sends out count particles from origin (the caller passes the node's
    // world position).
    void Emit(Vec3 origin, int count);
    void Advance(float seconds);
    void Clear() { particles.clear(); }
    std::vector<Particle> particles;
    Random random{12345};  // cosmetic only: never the simulation's generator
};

}  // namespace tl
