/*
 * Builds the reusable pieces of the sound recipes: struck and sung sounds, gain curves, and
 * helpers for placing and tuning them. The struck sounds start from noise or an oscillator and are
 * multiplied by a decay envelope. Wobble and Pulse return curves around or below 1 that callers
 * multiply into a sound of the same length.
 */
#include "sound_parts.h"

#include <cmath>

namespace sfx {

Buffer NoiseHit(Rng& rng, int n, float hz, float q, float decay) {
    Buffer b = WhiteNoise(rng, n);
    Filter(b, Biquad::BandPass(hz, q));
    MultiplyBy(b, AttackDecay(n, 0.0008f, decay));
    return b;
}

Buffer Thud(int n, float fromHz, float toHz, float decay) {
    // The glide spans all n samples whatever the decay, so a short decay fades the sound before
    // the pitch has fallen far.
    Buffer b = Sine(Glide(fromHz, toHz, n), n);
    MultiplyBy(b, AttackDecay(n, 0.002f, decay));
    return b;
}

Buffer Clang(int n, std::initializer_list<Partial> partials) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    for (const Partial& p : partials) {
        Buffer s = Sine(Constant(p.hz, 1), n);
        MultiplyBy(s, AttackDecay(n, 0.001f, p.decay));
        MixInto(b, s, p.level);
    }
    return b;
}

Buffer Bell(int n, float hz, float ratio, float index, float decay) {
    // The modulation dies twice as fast as the loudness, so the bright strike mellows into a purer
    // tone.
    Buffer b = FmTone(hz, ratio, index, AttackDecay(n, 0.001f, decay * 0.5f), n);
    MultiplyBy(b, AttackDecay(n, 0.002f, decay));
    return b;
}

Buffer ChipNote(int n, float hz, float duty, float decay) {
    Buffer b = Square(Constant(hz, 1), n, duty);
    Filter(b, Biquad::LowPass(6000));
    MultiplyBy(b, AttackDecay(n, 0.002f, decay));
    return b;
}

// Filters one sawtooth through three parallel formants that slide from vowel a to b; equal vowels
// hold steady.
Buffer Voice(const Buffer& f0, int n, Vowel a, Vowel b) {
    Buffer source = Saw(f0, n);
    Buffer out(static_cast<size_t>(n), 0.0f);
    Biquad f1 = Biquad::BandPass(a.f1, 6), f2 = Biquad::BandPass(a.f2, 8), f3 = Biquad::BandPass(a.f3, 12);
    for (int i = 0; i < n; ++i) {
        if (i % 64 == 0) {  // retune the formants as the vowel changes
            float t = static_cast<float>(i) / n;
            f1.SetBandPass(a.f1 + (b.f1 - a.f1) * t, 6);
            f2.SetBandPass(a.f2 + (b.f2 - a.f2) * t, 8);
            f3.SetBandPass(a.f3 + (b.f3 - a.f3) * t, 12);
        }
        float s = source[static_cast<size_t>(i)];
        out[static_cast<size_t>(i)] = f1.Run(s) + 0.6f * f2.Run(s) + 0.3f * f3.Run(s);
    }
    return out;
}

Buffer Wobble(Rng& rng, int n, float hz, float depth) {
    Buffer w = WhiteNoise(rng, n);
    Filter(w, Biquad::LowPass(hz));
    Filter(w, Biquad::LowPass(hz));
    const float peak = Peak(w);
    // Dividing by the peak keeps `depth` meaningful however much level the low-passes removed;
    // silence gives a flat 1.
    for (float& s : w) s = 1 + depth * (peak > 0 ? s / peak : 0);
    return w;
}

// Starts at its maximum of 1 and dips to 1 - depth: depth 0.6 swings between 1 and 0.4.
Buffer Pulse(int n, float hz, float depth) {
    Buffer p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        p[static_cast<size_t>(i)] = 1 - depth + depth * (0.5f + 0.5f * std::cos(2 * kPi * hz * Seconds(i)));
    return p;
}

void Place(Buffer& dst, const Buffer& part, std::initializer_list<float> times, float gain) {
    for (float t : times) MixInto(dst, part, gain, Samples(t));
}

float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

}  // namespace sfx
