// Every sound clip the scenes name, as a recipe, how a recipe becomes a
// finished clip (length, seamless loop, loudness), and the manifest that
// tells the scenes about them.
#pragma once

#include <string>
#include <vector>

#include "recipes.h"

namespace sfx {

// Every group's rows, rider first.
const std::vector<ClipRecipe>& ClipRecipes();

// The manifest (JSON): one row per clip with its name, file, scene, loop
// flag and default volume.
std::string ManifestText(const std::vector<ClipRecipe>& recipes);

// The finished clip: made, looped or ended, and normalised.
Buffer RenderClip(const ClipRecipe& recipe);

// Loops overlap their head by this much when made seamless.
constexpr float kLoopFadeSeconds = 0.06f;

}  // namespace sfx
