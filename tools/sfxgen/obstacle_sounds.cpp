// Vehicles and creatures. The loops keep every periodic part to whole
// cycles of the loop, so the seam only has to hide the noise.
#include <cmath>

#include "clips.h"
#include "recipes.h"
#include "sound_parts.h"

namespace sfx {

// A car horn: two buzzy tones a major third apart (F4 and A4) through the
// horn's nasal resonance, blown for half a second.
static Buffer CarHorn(Rng&, int n) {
    Buffer b = Saw(Constant(349.2f, 1), n);
    MixInto(b, Saw(Constant(440, 1), n));
    Buffer nasal = b;
    Filter(nasal, Biquad::BandPass(1100, 2));
    Filter(b, Biquad::LowPass(2500));
    MixInto(b, nasal, 1.5f);
    MultiplyBy(b, AttackRelease(n, 0.015f, 0.06f));
    return b;
}

// A car idling: 30 firings a second through a low exhaust resonance,
// with a rumble underneath.
static Buffer Engine(Rng& rng, int n) {
    Buffer b = Saw(Constant(30, 1), n);
    MixInto(b, Square(Constant(60, 1), n), 0.5f);
    Filter(b, Biquad::LowPass(320, 2));
    Buffer rumble = BrownNoise(rng, n);
    Filter(rumble, Biquad::LowPass(200));
    MultiplyBy(rumble, Pulse(n, 30, 0.6f));
    MixInto(b, rumble, 0.6f);
    return b;
}

// A scooter: a nasal two-stroke buzz at 90 Hz, rough and crackling.
static Buffer ScooterEngine(Rng& rng, int n) {
    Buffer b = Saw(Constant(90, 1), n);
    MixInto(b, Saw(Constant(180, 1), n), 0.4f);
    Filter(b, Biquad::BandPass(900, 2.5f));
    MultiplyBy(b, Pulse(n, 15, 0.3f));
    Buffer crackle = WhiteNoise(rng, n);
    Filter(crackle, Biquad::BandPass(2500, 2));
    MultiplyBy(crackle, Wobble(rng, n, 40, 0.8f));
    MixInto(b, crackle, 0.15f);
    Scale(b, 2.5f);
    return b;
}

// A big bird swooping: heavy wing beats four times a second and a harsh
// caw twice a loop.
static Buffer Bird(Rng& rng, int n) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    const int flap = Samples(0.16f);
    for (float t = 0; t < Seconds(n); t += 0.25f) {
        Buffer whup = WhiteNoise(rng, flap);
        Filter(whup, Biquad::BandPass(520, 0.8f));
        MultiplyBy(whup, AttackRelease(flap, 0.03f, 0.12f));
        MixInto(b, whup, 1.4f, Samples(t));
    }
    const int caw = Samples(0.24f);
    Buffer voice = Voice(Glide(620, 480, caw), caw, {1000, 1500, 2800}, {800, 1300, 2600});
    MultiplyBy(voice, AttackRelease(caw, 0.02f, 0.1f));
    Place(b, voice, {0.55f, 1.45f}, 1.2f);
    return b;
}

// A ghoul: a low, wavering moan on "ooo" with breath behind it; the pitch
// wavers once a loop, so the moan returns to where it began.
static Buffer Ghoul(Rng& rng, int n) {
    const float loop = Seconds(n) - kLoopFadeSeconds;
    Buffer f0(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        f0[static_cast<size_t>(i)] = 100 * (1 + 0.08f * std::sin(2 * kPi * Seconds(i) / loop));
    Buffer b = Voice(f0, n, {320, 800, 2250}, {320, 800, 2250});
    Buffer breath = PinkNoise(rng, n);
    Filter(breath, Biquad::LowPass(1000));
    MixInto(b, breath, 0.3f);
    MultiplyBy(b, Pulse(n, 3 / loop, 0.4f));
    return b;
}

// A boulder rolling: a deep rumble that thumps with each turn of the stone
// and sprays gravel.
static Buffer Boulder(Rng& rng, int n) {
    Buffer b = BrownNoise(rng, n);
    Filter(b, Biquad::LowPass(180, 1));
    MultiplyBy(b, Pulse(n, 2.5f, 0.5f));
    const Buffer thump = Thud(Samples(0.12f), 70, 45, 0.06f);
    for (float t = 0; t < Seconds(n); t += 0.4f) MixInto(b, thump, 0.7f, Samples(t));
    for (int i = 0; i < n; i += Samples(0.01f))
        if (rng.Uniform() < 0.25f) MixInto(b, NoiseHit(rng, Samples(0.01f), 1800, 2, 0.002f), 0.3f, i);
    return b;
}

const std::vector<ClipRecipe>& ObstacleClips() {
    // name, scene, loop, volume, seconds, loudness (dBFS, loudest 100 ms), recipe, what it sounds like
    static const std::vector<ClipRecipe> table = {
        {"soundCarHorn", kInGame, false, 1, 0.6f, -17, CarHorn, "a two-tone car horn honk"},
        {"soundEngine", kInGame, true, 1, 1.0f, -18, Engine, "a car idling: low throbbing exhaust rumble"},
        {"soundScooterEngine", kInGame, true, 1, 1.0f, -18, ScooterEngine, "a scooter: nasal buzzing two-stroke"},
        {"soundBird", kInGame, true, 1, 2.0f, -18, Bird, "a big bird: heavy wing beats and a harsh caw"},
        {"soundGhoul", kInGame, true, 1, 2.0f, -18, Ghoul, "a ghoul: low wavering moan with breath"},
        {"soundBoulder", kInGame, true, 1, 1.2f, -18, Boulder, "a boulder rolling: deep thumping rumble and gravel"},
    };
    return table;
}

}  // namespace sfx
