/*
 * Holds the table of clip recipes and turns one recipe into a finished clip. RenderClip calls the
 * recipe's function for raw samples, joins the ends if it is a loop, sets the loudness, and then
 * either moves a loop's starting point or fades out a one-shot. A clip depends on its own row
 * alone, as each gets a fresh random generator.
 */
#include "clips.h"

#include <algorithm>
#include <cmath>

#include "recipes.h"

namespace sfx {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Generate walks it from top to bottom, which makes row order the order of the preview
// page.
const std::vector<ClipRecipe>& ClipRecipes() {
    namespace r = recipe;
    // name, loop, seconds, loudness (dBFS, loudest 100 ms), recipe, what it sounds like
    static const std::vector<ClipRecipe> table = {
        {"soundRolling", true, 2.0f, -19, r::Rolling, "BMX tyres rolling on tarmac: low tread hum swelling with each wheel turn, road hiss, grit"},
        {"sound_SKATER_Rolling", true, 2.0f, -19, r::SkaterRolling, "skateboard wheels on paving: coarse roar with a double clack over joints"},
        {"soundFreeHub", true, 1.0f, -14, r::FreeHub, "BMX freewheel coasting: fast ratchet of tiny metallic ticks"},
        {"soundRailGrind", true, 2.0f, -18, r::RailGrind, "steel on steel: ringing metallic screech with a restless scrape"},
        {"soundLedgeGrind", true, 2.0f, -18, r::LedgeGrind, "pegs or trucks on a concrete ledge: dull gritty growling scrape"},
        {"soundRailHit", false, 0.9f, -16, r::RailHit, "a metal clang as the rider lands on a rail"},
        {"soundOllieHit", false, 0.3f, -16, r::OllieHit, "a bunny hop: tyre scuff, thump and chain rattle"},
        {"sound_SKATER_OllieHit", false, 0.3f, -16, r::SkaterOllieHit, "an ollie: sharp wooden tail pop and griptape scuff"},
        {"soundLand", false, 0.5f, -15, r::Land, "a landing: heavy low thud, tyre crunch, rim rattle"},
        {"sound_SKATER_Land", false, 0.4f, -15, r::SkaterLand, "a board landing: double deck slap over a wheel thud"},
        {"soundSlam", false, 0.9f, -15, r::Slam, "a slam: body thud and a short cry, \"aaow!\""},
        {"soundBoost", false, 0.8f, -17, r::Boost, "a boost: rising whoosh with a climbing tone"},
        {"soundCarHorn", false, 0.6f, -17, r::CarHorn, "a two-tone car horn honk"},
        {"soundToken", false, 0.4f, -17, r::Token, "a token: bright two-note coin blip"},
        {"soundStar", false, 0.7f, -17, r::Star, "a star: glittering bell arpeggio with shimmer"},
        {"soundExtraLife", false, 1.0f, -17, r::ExtraLife, "an extra life: bouncy six-note chip fanfare"},
        {"soundCheckPoint", false, 1.0f, -17, r::CheckPoint, "a checkpoint: two clear chime strokes"},
        {"soundAchievement", false, 1.4f, -17, r::Achievement, "a flag won: brassy rising triad onto a held chord"},
        {"soundMenuButtonHit", false, 0.12f, -17, r::MenuButtonHit, "a popup button: soft quick pop"},
        {"soundButtonPress", false, 0.15f, -17, r::ButtonPress, "a menu button: hollow wood-block tock"},
        {"soundSwitch", false, 0.15f, -17, r::Switch, "a settings switch: two-part toggle click"},
        {"soundEngine", true, 1.0f, -18, r::Engine, "a car idling: low throbbing exhaust rumble"},
        {"soundScooterEngine", true, 1.0f, -18, r::ScooterEngine, "a scooter: nasal buzzing two-stroke"},
        {"soundBird", true, 2.0f, -18, r::Bird, "a big bird: heavy wing beats and a harsh caw"},
        {"soundGhoul", true, 2.0f, -18, r::Ghoul, "a ghoul: low wavering moan with breath"},
        {"soundBoulder", true, 1.2f, -18, r::Boulder, "a boulder rolling: deep thumping rumble and gravel"},
    };
    return table;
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
