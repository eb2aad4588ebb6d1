#include "clips.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace sfx {

const std::vector<ClipRecipe>& ClipRecipes() {
    static const std::vector<ClipRecipe> all = [] {
        std::vector<ClipRecipe> rows;
        for (const auto* group : {&RiderClips(), &RewardClips(), &ObstacleClips()})
            rows.insert(rows.end(), group->begin(), group->end());
        return rows;
    }();
    return all;
}

std::string ManifestText(const std::vector<ClipRecipe>& recipes) {
    nlohmann::json rows = nlohmann::json::array();
    for (const ClipRecipe& r : recipes)
        rows.push_back({{"name", r.name},
                        {"file", std::string(r.name) + ".wav"},
                        {"scene", r.scene},
                        {"loop", r.loop},
                        {"volume", r.volume}});
    return nlohmann::json{{"sounds", rows}}.dump(1) + "\n";
}

namespace {

// A loop is a circle: start it where two neighbouring samples are closest,
// so the seam is the smoothest step of the whole clip.
void StartAtSmoothestStep(Buffer& loop) {
    // Index 0 stands for the step across the seam, from the last sample back to the first. For
    // 0.0, 0.5, 0.6, 0.2 the seam step is 0.2 and the smallest is 0.1, at index 2, so the loop
    // becomes 0.6, 0.2, 0.0, 0.5 and now wraps from 0.5 to 0.6. On a tie the earlier index wins.
    // The loop must not be empty.
    const size_t n = loop.size();
    size_t best = 0;
    float bestStep = std::fabs(loop[0] - loop[n - 1]);
    for (size_t i = 1; i < n; ++i) {
        float step = std::fabs(loop[i] - loop[i - 1]);
        if (step < bestStep) bestStep = step, best = i;
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<long>(best), loop.end());
}

}  // namespace

Buffer RenderClip(const ClipRecipe& recipe) {
    const int n = Samples(recipe.seconds), fade = Samples(kLoopFadeSeconds);
    // Seeding by name rather than by table position lets rows be added or moved without changing
    // the other clips.
    Rng rng(SeedOf(recipe.name));
    // A loop is rendered longer than its period by the fade, 2.06 s for a 2 s loop, to give
    // SeamlessLoop the extra sound it blends over the head.
    Buffer b = recipe.make(rng, recipe.loop ? n + fade : n);
    if (recipe.loop) b = SeamlessLoop(b, n, fade);
    // Loudness is set after the ends are joined, so that it is measured on the loop as it will
    // play.
    Normalise(b, recipe.loudnessDb);
    if (recipe.loop) {
        StartAtSmoothestStep(b);
    } else {
        // One-shots fall to silence over their last 5 ms, whatever the recipe did.
        const int tail = std::min(n, Samples(0.005f));
        // Works backwards from the last sample, which is multiplied by 0. With a tail of 4 the
        // ones before it get 0.25, 0.5 and 0.75. Limiting the tail to n keeps the index from going
        // below zero in a very short clip.
        for (int i = 0; i < tail; ++i) b[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / tail;
    }
    return b;
}

}  // namespace sfx
