// The rider's sounds. Rolling and grinding are filtered noise given the
// character of their surface; pitch follows the speed in the game, so the
// loops are recorded at cruising speed (pitch 1 is 25 units/s).
#include <algorithm>
#include <cmath>

#include "recipes.h"
#include "sound_parts.h"

namespace sfx {

namespace {

// Sparse random ticks: grit under the tyres, gravel under a boulder.
Buffer Grit(Rng& rng, int n, float perSecond, float hz, float level) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    const int tick = Samples(0.006f);
    for (int i = 0; i < n; ++i) {
        if (rng.Uniform() >= perSecond / kRate) continue;
        Buffer t = NoiseHit(rng, tick, hz * (0.7f + 0.6f * rng.Uniform()), 2, 0.0015f);
        MixInto(b, t, level * (0.3f + 0.7f * rng.Uniform()), i);
    }
    return b;
}

}  // namespace

// Knobbly BMX tyres on tarmac: a low tread hum that swells once per turn
// of the wheel (6 Hz, whole cycles per loop), over road noise and grit.
static Buffer Rolling(Rng& rng, int n) {
    Buffer road = PinkNoise(rng, n);
    Filter(road, Biquad::LowPass(900));
    Filter(road, Biquad::HighPass(120));
    Buffer hum = WhiteNoise(rng, n);
    Filter(hum, Biquad::BandPass(190, 6));
    MultiplyBy(hum, Pulse(n, 6, 0.35f));
    MixInto(road, hum, 4.0f);
    MixInto(road, Grit(rng, n, 24, 2600, 0.35f));
    return road;
}

// Hard urethane wheels on paving: a brighter, coarser roar, and the
// double clack of both trucks over a joint every half second.
static Buffer SkaterRolling(Rng& rng, int n) {
    Buffer roar = PinkNoise(rng, n);
    Filter(roar, Biquad::BandPass(700, 0.8f));
    MultiplyBy(roar, Wobble(rng, n, 30, 0.3f));
    Buffer rumble = BrownNoise(rng, n);
    Filter(rumble, Biquad::LowPass(220));
    MixInto(roar, rumble, 0.5f);
    const int k = Samples(0.09f);
    Rng knockNoise(7);
    Buffer clack = Thud(k, 170, 110, 0.03f);
    MixInto(clack, NoiseHit(knockNoise, k, 1400, 1.5f, 0.01f), 0.8f);
    for (float t = 0.2f; t < Seconds(n); t += 0.5f) Place(roar, clack, {t, t + 0.11f}, 0.5f);
    return roar;
}

// The BMX freewheel when coasting: a fast ratchet of tiny bright pings,
// 30 clicks a second, over a faint hiss from the hub.
static Buffer FreeHub(Rng& rng, int n) {
    Buffer b = WhiteNoise(rng, n);
    Filter(b, Biquad::HighPass(4000));
    Scale(b, 0.004f);
    const int c = Samples(0.02f);
    for (int k = 0; Seconds(k * kRate / 30) < Seconds(n); ++k) {
        Buffer click = NoiseHit(rng, c, 3600, 9, 0.004f);
        MixInto(click, NoiseHit(rng, c, 6300, 12, 0.0025f), 0.6f);
        MixInto(b, click, 0.85f + 0.3f * rng.Uniform(), k * kRate / 30);
    }
    return b;
}

// Steel on steel: noise ringing through the rail's inharmonic modes, a
// hiss of scraping and a restless grip that never settles.
static Buffer RailGrind(Rng& rng, int n) {
    Buffer scrape = WhiteNoise(rng, n);
    Buffer ring(static_cast<size_t>(n), 0.0f);
    const Partial modes[] = {{1250, 1, 0}, {2830, 0.8f, 0}, {4410, 0.55f, 0}, {6650, 0.35f, 0}};
    for (const Partial& m : modes) {
        Buffer r = scrape;
        Filter(r, Biquad::BandPass(m.hz, 30));
        MixInto(ring, r, m.level * 3);
    }
    Filter(scrape, Biquad::HighPass(1500));
    Filter(scrape, Biquad::LowPass(8000));
    MixInto(ring, scrape, 0.35f);
    MultiplyBy(ring, Wobble(rng, n, 14, 0.35f));
    return ring;
}

// Truck or pegs on a waxed concrete ledge: a dull, gritty scrape with a
// growl (fast rough grain) and no ring.
static Buffer LedgeGrind(Rng& rng, int n) {
    Buffer body = PinkNoise(rng, n);
    Buffer low = body;
    Filter(body, Biquad::BandPass(950, 0.7f));
    Buffer upper = WhiteNoise(rng, n);
    Filter(upper, Biquad::BandPass(2300, 1.5f));
    MixInto(body, upper, 0.35f);
    MultiplyBy(body, Wobble(rng, n, 60, 0.45f));
    Filter(low, Biquad::LowPass(260));
    MixInto(body, low, 0.6f);
    MixInto(body, Grit(rng, n, 40, 1800, 0.25f));
    return body;
}

// The first touch on a rail: a metal clang with a bright strike.
static Buffer RailHit(Rng& rng, int n) {
    Buffer b = Clang(n, {{523, 1, 0.45f}, {1371, 0.7f, 0.3f}, {2412, 0.5f, 0.22f}, {3307, 0.35f, 0.15f},
                         {4530, 0.25f, 0.1f}});
    MixInto(b, NoiseHit(rng, Samples(0.03f), 3000, 1, 0.008f), 1.2f);
    return b;
}

// A bunny hop: the tyres scuff and thump off the ground and the chain
// rattles twice against the frame.
static Buffer OllieHit(Rng& rng, int n) {
    Buffer b = Thud(n, 150, 70, 0.05f);
    MixInto(b, NoiseHit(rng, n, 2500, 1, 0.02f), 0.9f);
    const Buffer tick = NoiseHit(rng, Samples(0.03f), 5000, 6, 0.006f);
    Place(b, tick, {0.045f, 0.075f, 0.11f}, 0.5f);
    return b;
}

// An ollie: the tail snaps on the ground (a sharp wooden pop) and the
// griptape scuffs as the front foot slides.
static Buffer SkaterOllieHit(Rng& rng, int n) {
    Buffer b = NoiseHit(rng, n, 1800, 2, 0.012f);
    Scale(b, 1.6f);
    MixInto(b, Thud(n, 230, 120, 0.04f), 0.8f);
    Buffer scuff = WhiteNoise(rng, Samples(0.12f));
    Filter(scuff, Biquad::HighPass(3000));
    MultiplyBy(scuff, AttackRelease(static_cast<int>(scuff.size()), 0.03f, 0.08f));
    MixInto(b, scuff, 0.25f, Samples(0.03f));
    return b;
}

// A landing: a heavy low thud, a crunch of tyres and a rim rattle.
static Buffer Land(Rng& rng, int n) {
    Buffer b = Thud(n, 95, 45, 0.12f);
    Buffer crunch = BrownNoise(rng, n);
    Filter(crunch, Biquad::LowPass(600));
    MultiplyBy(crunch, AttackDecay(n, 0.002f, 0.07f));
    MixInto(b, crunch, 1.2f);
    MixInto(b, NoiseHit(rng, n, 3000, 3, 0.05f), 0.35f, Samples(0.012f));
    return b;
}

// A board landing: the deck slaps down, front trucks then back, over a
// short wheel thud.
static Buffer SkaterLand(Rng& rng, int n) {
    Buffer slap = NoiseHit(rng, n, 1200, 1.2f, 0.025f);
    Buffer b = Thud(n, 130, 60, 0.08f);
    MixInto(b, slap, 1.6f);
    MixInto(b, slap, 0.9f, Samples(0.035f));
    return b;
}

// A slam: a body hitting the ground and a short cry, "aaow!", rising
// then falling in pitch, the vowel closing from a to o.
static Buffer Slam(Rng& rng, int n) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    MixInto(b, Thud(Samples(0.25f), 110, 50, 0.07f), 1.2f);
    const int cry = n - Samples(0.06f);
    Buffer f0(static_cast<size_t>(cry));
    for (int i = 0; i < cry; ++i) {
        float t = Seconds(i), up = std::min(t / 0.1f, 1.0f), down = std::max(t - 0.1f, 0.0f) / 0.6f;
        float pitch = 330 + 90 * up - 180 * std::min(down, 1.0f);
        f0[static_cast<size_t>(i)] = pitch * (1 + 0.03f * std::sin(2 * kPi * 6 * t));
    }
    Buffer voice = Voice(f0, cry, {750, 1200, 2600}, {500, 850, 2400});
    Buffer breath = WhiteNoise(rng, cry);
    Filter(breath, Biquad::BandPass(1800, 1));
    MixInto(voice, breath, 0.06f);
    MultiplyBy(voice, AttackRelease(cry, 0.03f, 0.3f));
    MixInto(b, voice, 1, Samples(0.06f));
    return b;
}

// A boost arrow: a rising whoosh of air with a climbing tone inside it.
static Buffer Boost(Rng& rng, int n) {
    Buffer air = WhiteNoise(rng, n);
    Biquad sweep = Biquad::BandPass(400, 1.5f);
    Buffer rise = Glide(400, 3500, n);
    for (int i = 0; i < n; ++i) {
        if (i % 32 == 0) sweep.SetBandPass(rise[static_cast<size_t>(i)], 1.5f);
        air[static_cast<size_t>(i)] = sweep.Run(air[static_cast<size_t>(i)]);
    }
    Buffer tone = Square(Glide(220, 880, n), n, 0.3f);
    Filter(tone, Biquad::LowPass(3000));
    MixInto(air, tone, 0.25f);
    MultiplyBy(air, AttackRelease(n, 0.05f, 0.45f));
    return air;
}

const std::vector<ClipRecipe>& RiderClips() {
    // name, scene, loop, volume, seconds, loudness (dBFS, loudest 100 ms), recipe, what it sounds like
    static const std::vector<ClipRecipe> table = {
        {"soundRolling", kInGame, true, 1, 2.0f, -19, Rolling, "BMX tyres rolling on tarmac: low tread hum swelling with each wheel turn, road hiss, grit"},
        {"sound_SKATER_Rolling", kInGame, true, 1, 2.0f, -19, SkaterRolling, "skateboard wheels on paving: coarse roar with a double clack over joints"},
        {"soundFreeHub", kInGame, true, 1, 1.0f, -14, FreeHub, "BMX freewheel coasting: fast ratchet of tiny metallic ticks"},
        {"soundRailGrind", kInGame, true, 1, 2.0f, -18, RailGrind, "steel on steel: ringing metallic screech with a restless scrape"},
        {"soundLedgeGrind", kInGame, true, 1, 2.0f, -18, LedgeGrind, "pegs or trucks on a concrete ledge: dull gritty growling scrape"},
        {"soundRailHit", kInGame, false, 1, 0.9f, -16, RailHit, "a metal clang as the rider lands on a rail"},
        {"soundOllieHit", kInGame, false, 1, 0.3f, -16, OllieHit, "a bunny hop: tyre scuff, thump and chain rattle"},
        {"sound_SKATER_OllieHit", kInGame, false, 1, 0.3f, -16, SkaterOllieHit, "an ollie: sharp wooden tail pop and griptape scuff"},
        {"soundLand", kInGame, false, 1, 0.5f, -15, Land, "a landing: heavy low thud, tyre crunch, rim rattle"},
        {"sound_SKATER_Land", kInGame, false, 1, 0.4f, -15, SkaterLand, "a board landing: double deck slap over a wheel thud"},
        {"soundSlam", kInGame, false, 1, 0.9f, -15, Slam, "a slam: body thud and a short cry, \"aaow!\""},
        {"soundBoost", kInGame, false, 1, 0.8f, -17, Boost, "a boost: rising whoosh with a climbing tone"},
    };
    return table;
}

}  // namespace sfx
