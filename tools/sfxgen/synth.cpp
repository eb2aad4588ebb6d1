/*
 * Makes, shapes and levels mono sample buffers at kRate. Noise, oscillators, envelopes and FM
 * return fresh buffers, while Filter, MixInto, Scale, MultiplyBy and Normalise alter the buffer
 * they are given. The only randomness comes from the Rng passed by reference, so the order in
 * which noise is drawn from one generator decides the samples. Oscillators read their pitch from a
 * buffer such as Glide or Constant returns. Normalise belongs at the end of a chain, since gain or
 * mixing after it can lift peaks over its ceiling.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

uint32_t Rng::Next() {
    // PCG-style output of a 64-bit LCG: fast and the same everywhere.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The output is taken from the state after the step, and the top five bits choose the
    // rotation, 0 to 31.
    uint64_t x = state_;
    uint32_t xorshifted = static_cast<uint32_t>(((x >> 18u) ^ x) >> 27u);
    uint32_t rot = static_cast<uint32_t>(x >> 59u);
    // The mask turns a left shift of 32, which is undefined for 32 bits, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// Keeps 24 bits, as many as a float holds exactly, so the largest result is 16777215 / 16777216
// and rounding never yields 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }

uint64_t SeedOf(const char* name) {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    // The cast makes bytes above 127 hash alike whether plain char is signed or not.
    for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ULL;
    return h;
}

namespace {
using Coeffs = Biquad::Coeffs;
// Dividing by a0 here leaves five coefficients and spares Run a division per sample.
Coeffs Normalised(float b0, float b1, float b2, float a0, float a1, float a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}
Coeffs LowPassCoeffs(float hz, float q) {
    // The cutoff is held to 0.45 * 44100 = 19845 Hz, so a sweep that climbs too high keeps w below
    // pi and alpha positive. q must be above 0.
    float w = 2 * kPi * std::min(hz, kRate * 0.45f) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}
Coeffs BandPassCoeffs(float hz, float q) {
    float w = 2 * kPi * std::min(hz, kRate * 0.45f) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}
}  // namespace

Biquad Biquad::LowPass(float hz, float q) {
    Biquad f;
    f.SetLowPass(hz, q);
    return f;
}

Biquad Biquad::HighPass(float hz, float q) {
    // The frequency is used as given here, so it must stay below kRate / 2 = 22050 Hz for alpha to
    // be positive.
    float w = 2 * kPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Coeffs k = Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    Biquad f;
    f.k_ = k;
    return f;
}

Biquad Biquad::BandPass(float hz, float q) {
    Biquad f;
    f.SetBandPass(hz, q);
    return f;
}

void Biquad::SetBandPass(float hz, float q) {
    k_ = BandPassCoeffs(hz, q);
}

void Biquad::SetLowPass(float hz, float q) {
    k_ = LowPassCoeffs(hz, q);
}

float Biquad::Run(float x) {
    // The history holds plain past inputs and outputs, not values scaled by the coefficients,
    // which is why a filter can be retuned between samples.
    float y = k_.b0 * x + k_.b1 * x1_ + k_.b2 * x2_ - k_.a1 * y1_ - k_.a2 * y2_;
    // The older slots must be filled first; the other way round, both would hold the newest
    // sample.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

Buffer WhiteNoise(Rng& rng, int n) {
    Buffer b(static_cast<size_t>(n));
    for (float& s : b) s = rng.Bipolar();
    return b;
}

Buffer PinkNoise(Rng& rng, int n) {
    Buffer b(static_cast<size_t>(n));
    float b0 = 0, b1 = 0, b2 = 0;
    for (float& s : b) {
        // One white sample feeds all three leaky sums and the direct term, so each output sample
        // uses one draw from rng.
        float w = rng.Bipolar();
        b0 = 0.99765f * b0 + w * 0.0990460f;
        b1 = 0.96300f * b1 + w * 0.2965164f;
        b2 = 0.57000f * b2 + w * 1.0526913f;
        s = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
    }
    return b;
}

Buffer BrownNoise(Rng& rng, int n) {
    Buffer b(static_cast<size_t>(n));
    float y = 0;
    for (float& s : b) {
        y = (y + 0.02f * rng.Bipolar()) * 0.998f;  // leaky, so it never wanders off
        s = y * 3.5f;
    }
    return b;
}

// The filter is a copy, so the caller's own history does not advance. Filtering a sound in two
// calls with the same Biquad would restart its state at the join.
void Filter(Buffer& b, Biquad f) {
    for (float& s : b) s = f.Run(s);
}

void MixInto(Buffer& dst, const Buffer& src, float gain, int at) {
    for (size_t i = 0; i < src.size(); ++i) {
        // A negative `at` drops the start of src: with at = -3, src[3] lands on dst[0].
        long j = at + static_cast<long>(i);
        if (j < 0) continue;
        if (static_cast<size_t>(j) >= dst.size()) break;
        dst[static_cast<size_t>(j)] += src[i] * gain;
    }
}

void Scale(Buffer& b, float gain) {
    for (float& s : b) s *= gain;
}

void MultiplyBy(Buffer& b, const Buffer& env) {
    // Samples past the end of a shorter envelope keep their level; they are not silenced.
    for (size_t i = 0; i < b.size() && i < env.size(); ++i) b[i] *= env[i];
}

Buffer AttackDecay(int n, float attack, float decay) {
    Buffer e(static_cast<size_t>(n));
    // At least one attack sample avoids a division by zero and makes sample 0 silent even with no
    // attack.
    const int a = std::max(1, Samples(attack));
    for (int i = 0; i < n; ++i) {
        float t = Seconds(i);
        e[static_cast<size_t>(i)] = i < a ? static_cast<float>(i) / a : std::exp(-(t - attack) / decay);
    }
    // The last few milliseconds fall to zero, so a one-shot ends cleanly.
    const int tail = std::min(n, Samples(0.004f));
    // Runs backwards from the last sample, which becomes exactly 0. The tail is 176 samples, or
    // all n if the buffer is shorter.
    for (int i = 0; i < tail; ++i) e[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / tail;
    return e;
}

Buffer AttackRelease(int n, float attack, float release) {
    Buffer e(static_cast<size_t>(n), 1.0f);
    const int a = std::max(1, Samples(attack)), r = std::max(1, Samples(release));
    for (int i = 0; i < n; ++i) {
        float v = 1;
        if (i < a) v = static_cast<float>(i) / a;
        // Where attack and release overlap in a short buffer, the lower ramp wins, so the envelope
        // rises to a point and falls without a jump.
        if (i >= n - r) v = std::min(v, static_cast<float>(n - 1 - i) / r);
        e[static_cast<size_t>(i)] = v;
    }
    return e;
}

namespace {
float HzAt(const Buffer& hz, int i) { return hz.size() == 1 ? hz[0] : hz[static_cast<size_t>(i)]; }
// Smooths the step at a phase wrap, with t the phase in cycles and dt its advance per sample. The
// correction climbs from 0 to 1 in the sample before the wrap, and from -1 to 0 in the one after.
// For Saw at p = 0 this gives -1 - (-1) = 0, the middle of the jump.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
}  // namespace

Buffer Sine(const Buffer& hz, int n, float phase) {
    Buffer b(static_cast<size_t>(n));
    double p = phase;
    for (int i = 0; i < n; ++i) {
        b[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * p));
        p += HzAt(hz, i) / kRate;
        // Wrapping each sample keeps p small, so a long clip loses no phase precision.
        p -= std::floor(p);
    }
    return b;
}

Buffer Saw(const Buffer& hz, int n) {
    Buffer b(static_cast<size_t>(n));
    float p = 0;
    for (int i = 0; i < n; ++i) {
        float dt = HzAt(hz, i) / kRate;
        b[static_cast<size_t>(i)] = 2 * p - 1 - PolyBlep(p, dt);
        p += dt;
        p -= std::floor(p);
    }
    return b;
}

Buffer Square(const Buffer& hz, int n, float duty) {
    Buffer b(static_cast<size_t>(n));
    float p = 0;
    for (int i = 0; i < n; ++i) {
        float dt = HzAt(hz, i) / kRate;
        float v = p < duty ? 1.0f : -1.0f;
        v += PolyBlep(p, dt);
        // The second edge falls at p = duty, so q is the phase since that edge, wrapped to stay in
        // 0 to 1.
        float q = p - duty;
        q -= std::floor(q);
        v -= PolyBlep(q, dt);
        b[static_cast<size_t>(i)] = v;
        p += dt;
        p -= std::floor(p);
    }
    return b;
}

Buffer Glide(float a, float b, int n) {
    Buffer g(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0;
        // Equal steps in time give equal ratios: 100 to 400 Hz passes 200 Hz halfway. a and b must
        // be nonzero and share a sign.
        g[static_cast<size_t>(i)] = a * std::pow(b / a, t);
    }
    return g;
}

Buffer Constant(float value, int n) { return Buffer(static_cast<size_t>(n), value); }

Buffer FmTone(float hz, float ratio, float index, const Buffer& indexEnv, int n) {
    Buffer b(static_cast<size_t>(n));
    double pc = 0, pm = 0;
    for (int i = 0; i < n; ++i) {
        float mod = static_cast<float>(std::sin(2 * std::numbers::pi * pm)) * index * indexEnv[static_cast<size_t>(i)];
        b[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * pc + mod));
        pc += hz / kRate;
        pm += hz * ratio / kRate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return b;
}

Buffer SeamlessLoop(const Buffer& x, int n, int fade) {
    Buffer loop(x.begin(), x.begin() + n);
    for (int i = 0; i < fade; ++i) {
        // Equal-power crossfade: the head fades in while the run-on fades out.
        float t = (i + 0.5f) / fade;
        float in = std::sin(t * kPi / 2), out = std::cos(t * kPi / 2);
        // x[n + i] carries on from x[n - 1], the loop's last sample, so the wrap sounds like the
        // unbroken source. The squared gains sum to 1, which holds the level of noise-like sound.
        // fade must not exceed n.
        loop[static_cast<size_t>(i)] = x[static_cast<size_t>(i)] * in + x[static_cast<size_t>(n + i)] * out;
    }
    return loop;
}

float Peak(const Buffer& b) {
    float p = 0;
    for (float s : b) p = std::max(p, std::fabs(s));
    return p;
}

float Rms(const Buffer& b) {
    double sum = 0;
    for (float s : b) sum += double{s} * s;
    return b.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
}

namespace {
// The loudest 100 ms: how loud a clip sounds, short or long.
float LoudestWindowRms(const Buffer& b) {
    const size_t w = std::min(b.size(), static_cast<size_t>(Samples(0.1f)));
    if (w == 0) return 0;
    double sum = 0, best = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        sum += double{b[i]} * b[i];
        // A running sum: the sample leaving the window is taken off, so the cost does not grow
        // with the window length.
        if (i >= w) sum -= double{b[i - w]} * b[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(best, 0.0) / static_cast<double>(w)));
}
}  // namespace

void Normalise(Buffer& b, float rmsDb, float peakCeiling) {
    const float loud = LoudestWindowRms(b);
    // A silent buffer is left alone, since the gain below would divide by zero.
    if (loud <= 0) return;
    Scale(b, std::pow(10.0f, rmsDb / 20) / loud);
    // Soft knee from 60% of the ceiling: transients are rounded, never clipped.
    const float knee = 0.6f * peakCeiling, room = peakCeiling - knee;
    // With the default ceiling of 0.89 the knee is 0.534 and room 0.356, so a sample at 0.89
    // becomes 0.534 + 0.356 * tanh(1), about 0.805. The curve's slope is 1 at the knee, so it
    // joins the untouched part smoothly.
    for (float& s : b) {
        float a = std::fabs(s);
        if (a > knee) s = std::copysign(knee + room * std::tanh((a - knee) / room), s);
    }
}

}  // namespace sfx
