// Every sound clip the scenes name, as a recipe, and how a recipe becomes
// a finished clip (length, seamless loop, loudness).
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

struct ClipRecipe {
    const char* name;        // the scene's sound node and the file name
    bool loop;               // loops are made seamless; one-shots end in silence
    float seconds;           // the clip's length (a loop's period)
    float loudnessDb;        // RMS of the loudest 100 ms, dBFS
    Buffer (*make)(Rng& rng, int n);  // n samples (loops get their run-on too)
    const char* sounds;      // what a player hears, for the review page
};

const std::vector<ClipRecipe>& ClipRecipes();

// The finished clip: made, looped or ended, and normalised.
Buffer RenderClip(const ClipRecipe& recipe);

// Loops overlap their head by this much when made seamless.
constexpr float kLoopFadeSeconds = 0.06f;

}  // namespace sfx
