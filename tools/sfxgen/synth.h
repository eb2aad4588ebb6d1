// The sound generator's building blocks: a seeded noise source, filters,
// envelopes and oscillators over plain float buffers (mono, -1 to 1).
// Everything is deterministic: the same recipe gives the same samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;  // Hz, every clip
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;

inline int Samples(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
inline float Seconds(int sample) { return static_cast<float>(sample) / kRate; }

// One generator per recipe, seeded from the recipe's name, so adding a
// clip never changes another.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    uint32_t Next();
    float Uniform();   // 0 to 1
    float Bipolar() { return Uniform() * 2 - 1; }

private:
    uint64_t state_;
};
uint64_t SeedOf(const char* name);

// Second-order filter (RBJ cookbook), run sample by sample.
class Biquad {
public:
    struct Coeffs {
        float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    static Biquad BandPass(float hz, float q);  // 0 dB peak gain
    float Run(float x);
    // Retunes in place, keeping the state (for sweeps).
    void SetBandPass(float hz, float q);
    void SetLowPass(float hz, float q = 0.707f);

private:
    Coeffs k_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White, pink (Paul Kellet's economy filter) and brown noise.
Buffer WhiteNoise(Rng& rng, int n);
Buffer PinkNoise(Rng& rng, int n);
Buffer BrownNoise(Rng& rng, int n);

void Filter(Buffer& b, Biquad f);
// Adds src (scaled) into dst from sample `at`; src past dst's end is cut.
void MixInto(Buffer& dst, const Buffer& src, float gain = 1, int at = 0);
void Scale(Buffer& b, float gain);
void MultiplyBy(Buffer& b, const Buffer& env);

// Envelopes, one value per sample of a buffer of n samples.
// attack in s, then exponential decay with the given time constant in s.
Buffer AttackDecay(int n, float attack, float decay);
// Linear attack, hold, linear release to 0 at the end.
Buffer AttackRelease(int n, float attack, float release);

// Oscillators whose frequency may change per sample (hz has n entries or 1).
Buffer Sine(const Buffer& hz, int n, float phase = 0);
Buffer Saw(const Buffer& hz, int n);       // band-limited by a gentle polyBLEP
Buffer Square(const Buffer& hz, int n, float duty = 0.5f);
// Frequency glide from a to b over n samples, exponential in pitch.
Buffer Glide(float a, float b, int n);
Buffer Constant(float value, int n);
// FM bell/brass: carrier at hz, modulator at ratio*hz, index decays with env.
Buffer FmTone(float hz, float ratio, float index, const Buffer& indexEnv, int n);

// Makes a loop of n samples join seamlessly: x must hold n + fade samples;
// its tail is crossfaded into the head. Returns the n-sample loop.
Buffer SeamlessLoop(const Buffer& x, int n, int fade);

// Peak and RMS (of the whole buffer) as linear values.
float Peak(const Buffer& b);
float Rms(const Buffer& b);
// Scales the buffer so its RMS is `rmsDb` dBFS, then limits peaks softly
// so nothing reaches full scale.
void Normalise(Buffer& b, float rmsDb, float peakCeiling = 0.89f);

}  // namespace sfx
