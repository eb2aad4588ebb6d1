// Small sound-design pieces the clip recipes are built from: struck
// noise, resonant pings, thuds, formant voices, bells and click trains.
#pragma once

#include <initializer_list>

#include "synth.h"

namespace sfx {

// Noise through a band-pass, struck: fast attack, exponential decay.
Buffer NoiseHit(Rng& rng, int n, float hz, float q, float decay);
// A sine that drops in pitch, struck: the body of a thud or a knock.
Buffer Thud(int n, float fromHz, float toHz, float decay);
// Struck inharmonic partials (metal): frequency, level and decay per partial.
struct Partial {
    float hz, level, decay;
};
Buffer Clang(int n, std::initializer_list<Partial> partials);
// A bell by FM: inharmonic when ratio is not whole.
Buffer Bell(int n, float hz, float ratio, float index, float decay);
// A plucked square-wave note, the chiptune jingles' voice.
Buffer ChipNote(int n, float hz, float duty, float decay);
// A voice: a sawtooth at pitch f0 (per sample) through three formants that
// glide from vowel a to vowel b over the clip.
struct Vowel {
    float f1, f2, f3;
};
Buffer Voice(const Buffer& f0, int n, Vowel a, Vowel b);
// Slow random wobble around 1 with the given depth, for rough surfaces.
Buffer Wobble(Rng& rng, int n, float hz, float depth);
// A periodic amplitude pulse: 1 - depth + depth * (0.5 + 0.5 cos), `hz` Hz.
Buffer Pulse(int n, float hz, float depth);
// Adds `part` at each time in seconds.
void Place(Buffer& dst, const Buffer& part, std::initializer_list<float> times, float gain = 1);
// Note frequency from a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(int midi);

}  // namespace sfx
