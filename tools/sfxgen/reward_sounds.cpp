// Pickups, flags and buttons: bright, short and musical, so they read over
// the rolling noise. Notes are MIDI numbers.
#include "recipes.h"
#include "sound_parts.h"

namespace sfx {

namespace {

struct Step {
    float at;  // s
    int note;
};

// A run of chip notes, each ringing on under the next.
Buffer Jingle(int n, std::initializer_list<Step> steps, float duty, float decay) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    for (const Step& s : steps) {
        const int at = Samples(s.at);
        if (at >= n) continue;
        MixInto(b, ChipNote(n - at, NoteHz(s.note), duty, decay), 0.5f, at);
    }
    return b;
}

}  // namespace

// A token: the classic two-note coin, B5 then a ringing E6.
static Buffer Token(Rng&, int n) {
    Buffer b = Jingle(n, {{0, 83}}, 0.25f, 0.05f);
    const int at = Samples(0.07f);
    Buffer high = ChipNote(n - at, NoteHz(88), 0.25f, 0.16f);
    MixInto(high, Bell(n - at, NoteHz(88), 2, 1.2f, 0.2f), 0.4f);
    MixInto(b, high, 0.6f, at);
    return b;
}

// A star: a quick glittering arpeggio of metallic bells up to C7 with a
// fine shimmer above.
static Buffer Star(Rng& rng, int n) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        const int at = Samples(0.06f * i);
        MixInto(b, Bell(n - at, NoteHz(notes[i]), 3.5f, 2, 0.25f), 0.45f, at);
    }
    Buffer shimmer = WhiteNoise(rng, n);
    Filter(shimmer, Biquad::BandPass(8500, 4));
    MultiplyBy(shimmer, AttackDecay(n, 0.05f, 0.2f));
    MixInto(b, shimmer, 0.6f);
    return b;
}

// An extra life: a bouncy six-note chip fanfare ending on a held G6.
static Buffer ExtraLife(Rng&, int n) {
    return Jingle(n, {{0, 76}, {0.1f, 79}, {0.2f, 88}, {0.3f, 84}, {0.4f, 86}, {0.5f, 91}}, 0.25f, 0.18f);
}

// A checkpoint: two clear chime strokes, G5 then D6, left to ring.
static Buffer CheckPoint(Rng&, int n) {
    Buffer b = Bell(n, NoteHz(79), 1.4f, 1.5f, 0.35f);
    const int at = Samples(0.13f);
    MixInto(b, Bell(n - at, NoteHz(86), 1.4f, 1.5f, 0.4f), 0.9f, at);
    return b;
}

// A flag won: a brassy rising triad that lands on a held C major chord.
static Buffer Achievement(Rng&, int n) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    auto brass = [&](int note, float at, float length, float level) {
        const int start = Samples(at), len = std::min(Samples(length), n - start);
        Buffer env = AttackRelease(len, 0.02f, 0.15f);
        Buffer tone = FmTone(NoteHz(note), 1, 2.5f, env, len);
        MultiplyBy(tone, env);
        MixInto(b, tone, level, start);
    };
    brass(72, 0, 0.12f, 0.4f);
    brass(76, 0.12f, 0.12f, 0.4f);
    brass(79, 0.24f, 0.12f, 0.4f);
    for (int note : {72, 76, 79, 84}) brass(note, 0.36f, 1.0f, 0.25f);
    return b;
}

// The popup's button: a soft, quick pop.
static Buffer MenuButtonHit(Rng& rng, int n) {
    Buffer b = Thud(n, 1300, 600, 0.022f);
    MixInto(b, NoiseHit(rng, n, 4000, 2, 0.002f), 0.5f);
    return b;
}

// A menu button: a hollow wood-block tock.
static Buffer ButtonPress(Rng& rng, int n) {
    Buffer b = Clang(n, {{880, 1, 0.03f}, {1760, 0.4f, 0.015f}, {2650, 0.2f, 0.008f}});
    MixInto(b, NoiseHit(rng, n, 3000, 1.5f, 0.0015f), 0.6f);
    return b;
}

// A settings switch: the two-part click of a toggle, small then firm.
static Buffer Switch(Rng& rng, int n) {
    Buffer b(static_cast<size_t>(n), 0.0f);
    const int c = Samples(0.03f);
    MixInto(b, NoiseHit(rng, c, 4200, 3, 0.003f), 0.6f);
    MixInto(b, NoiseHit(rng, c, 3600, 3, 0.004f), 1.0f, Samples(0.04f));
    MixInto(b, Thud(Samples(0.06f), 320, 220, 0.012f), 0.5f, Samples(0.04f));
    return b;
}

const std::vector<ClipRecipe>& RewardClips() {
    // name, scene, loop, volume, seconds, loudness (dBFS, loudest 100 ms), recipe, what it sounds like
    static const std::vector<ClipRecipe> table = {
        {"soundToken", kInGame, false, 1, 0.4f, -17, Token, "a token: bright two-note coin blip"},
        {"soundStar", kInGame, false, 1, 0.7f, -17, Star, "a star: glittering bell arpeggio with shimmer"},
        {"soundExtraLife", kInGame, false, 1, 1.0f, -17, ExtraLife, "an extra life: bouncy six-note chip fanfare"},
        {"soundCheckPoint", kInGame, false, 1, 1.0f, -17, CheckPoint, "a checkpoint: two clear chime strokes"},
        {"soundAchievement", kInGame, false, 1, 1.4f, -17, Achievement, "a flag won: brassy rising triad onto a held chord"},
        {"soundMenuButtonHit", kInGame, false, 1, 0.12f, -17, MenuButtonHit, "a popup button: soft quick pop"},
        {"soundButtonPress", kMenu, false, 1, 0.15f, -17, ButtonPress, "a menu button: hollow wood-block tock"},
        {"soundSwitch", kMenu, false, 1, 0.15f, -17, Switch, "a settings switch: two-part toggle click"},
    };
    return table;
}

}  // namespace sfx
