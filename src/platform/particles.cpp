/*
 * Emit gives each new particle a random heading, speed and lifetime; Advance then moves, blends
 * and removes particles by age.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

namespace tl {

void ParticleEmitter::Emit(Vec3 origin, int count) {
    // Particles beyond maxParticles are dropped silently, not queued.
    for (int i = 0; i < count && particles.size() < maxParticles; ++i) {
        // The spread is split evenly about the direction: 90 with a spread of 40 gives 70 to 110
        // degrees.
        float angle = (directionDegrees + random.Range(-0.5f, 0.5f) * spreadDegrees) * kDegToRad;
        float speed = random.Range(minSpeed, maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        // The floor keeps Advance from dividing by a zero lifetime.
        p.lifetime = std::max(random.Range(minLifetime, maxLifetime), 0.001f);
        p.size = startSize;
        p.color = startColor;
        particles.push_back(p);
    }
}

void ParticleEmitter::Advance(float seconds) {
    for (auto& p : particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        // This uses the velocity just updated by gravity; swapping the two steps would change the
        // arcs.
        p.position += p.velocity * seconds;
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.size = Lerp(startSize, endSize, t);
        p.color = {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
                   Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace tl
