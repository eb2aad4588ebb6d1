// The game's six pieces. Each is 16 bars that loop: four bars of groove,
// then the tune (A, B, A) over the same progression.
#include "music_score.h"

namespace sfx {

namespace {

// Semitones above the key note, seven to the octave: from C, kMajor gives C, D, E, F, G, A, B. The
// tunes count scale steps from 0 and go beyond both ends of the table, from -2 up to 9.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
// Only the last entry differs from kMinor, 11 in place of 10. In D that makes C sharp, the third
// of the A major chord that closes the progression in Hell.
const std::vector<int> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};

// General MIDI percussion keys.
enum Drum { kKick = 36, kRim = 37, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kLowTom = 45, kHighTom = 50,
            kCrash = 49, kRideBell = 53, kTambourine = 54, kHighConga = 63, kLowConga = 64, kClaves = 75,
            kMaracas = 70 };

// Leaves bars 0 to 3 to the groove and starts the three parts at bars 4, 8 and 12. Each string
// therefore has to last exactly four bars, which is 64 steps at the 16 steps a bar that the rhythm
// patterns use. The number after each colon is the length: the first bar of Menu's tune is
// 2+2+2+4+4+2 = 16. Check this sum when changing a tune.
void TuneABA(Piece& p, int channel, const std::string& a, const std::string& b, int octave = 0, int velocity = 90) {
    p.Melody(channel, a, 4, octave, velocity);
    p.Melody(channel, b, 8, octave, velocity);
    p.Melody(channel, a, 12, octave, velocity);
}

// The menus: a bright funky groove in C, vibraphone over clean guitar.
Piece Menu() {
    // The number after the scale is the key note as a MIDI number, 72 being a C. It has to agree
    // with the chords below, since the tune is written in scale steps but the chords in absolute
    // notes.
    Piece p{"musicMenu", "bright, funky, inviting", 124, 16, kMajor, 72, {}, {}};
    // Each entry starts with the channel and the General MIDI program. Programs count from 0, so
    // the vibraphone is 11 here although printed lists, which start at 1, show it as 12.
    p.instruments = {{0, 11, 100, 70}, {1, 27, 80, 40}, {2, 33, 105, 64}, {kDrumChannel, 0, 100, 64}};
    // Chords are a MIDI root and a flag that is set for minor: C, A minor, F, G.
    const std::vector<Chord> prog = {{60, false}, {57, true}, {53, false}, {55, false}};
    p.Chords(1, prog, "..x...x...x...x.", 0, 16);
    p.Bass(2, prog, "x..x..+.x..x.^..", 0, 16);
    p.Rhythm(kDrumChannel, kKick, "x.....x.x.......", 0, 16);
    p.Rhythm(kDrumChannel, kSnare, "....x.......x...", 0, 16, 90);
    p.Rhythm(kDrumChannel, kClosedHat, "xoxoxoxoxoxoxoxo", 0, 16, 70);
    p.Rhythm(kDrumChannel, kCrash, "x...............", 0, 1, 90);
    p.Rhythm(kDrumChannel, kCrash, "x...............", 8, 9, 90);
    TuneABA(p, 0,
            "4:2 4:2 2:2 4:4 7:4 4:2  5:2 4:2 2:4 0:4 r:4  3:2 3:2 5:2 7:4 5:2 3:4  4:4 1:2 2:2 4:8",
            "7:4 9:4 7:2 4:2 2:4  5:6 4:2 2:8  3:2 5:2 7:2 8:2 7:4 5:4  6:4 4:4 1:4 r:4");
    return p;
}

// The credits: warm and proud in F, horn over strings and piano.
Piece Credits() {
    Piece p{"musicCredits", "warm, proud, a victory lap", 96, 16, kMajor, 65, {}, {}};
    p.instruments = {{0, 48, 75, 64}, {1, 0, 85, 50}, {2, 60, 105, 72}, {3, 32, 95, 64}, {kDrumChannel, 0, 80, 64}};
    // Eight chords, where the other pieces have four; both go evenly into 16 bars.
    const std::vector<Chord> prog = {{53, false}, {60, false}, {62, true}, {58, false},
                                     {53, false}, {60, false}, {58, false}, {60, false}};
    p.Pad(0, prog, 0, 16, 0, 55);
    p.Chords(1, prog, "x.......x.o.....", 0, 16, 0, 70);
    p.Bass(3, prog, "x.......+.......", 0, 16);
    // The drums wait for bar 4, where the horn comes in, so they drop out again each time the loop
    // returns to its start.
    p.Rhythm(kDrumChannel, kKick, "x.......x.......", 4, 16, 80);
    p.Rhythm(kDrumChannel, kRim, "....x.......x...", 4, 16, 60);
    p.Rhythm(kDrumChannel, kCrash, "x...............", 4, 5, 70);
    const std::string tune =
        "4:4 5:4 4:4 2:4  1:8 r:4 4:4  5:4 4:4 2:4 0:4  3:12 r:4 "
        "4:4 7:4 6:4 4:4  5:8 4:4 2:4  3:4 2:4 1:4 3:4  1:12 r:4";
    p.Melody(2, tune, 4);
    // Repeats the first four bars of the tune at a velocity of 80. TuneABA plays all three parts
    // at one velocity, so this piece places its melody directly. The tune above is eight bars long
    // and fills bars 4 to 11.
    p.Melody(2, "4:4 5:4 4:4 2:4  1:8 r:4 4:4  5:4 4:4 2:4 0:4  3:12 r:4", 12, 0, 80);
    return p;
}

// FOREST HUMP: folky and sunny in G, flute over a strummed acoustic.
Piece Forest() {
    Piece p{"musicLocation1", "folky, light, outdoors", 112, 16, kMajor, 67, {}, {}};
    p.instruments = {{0, 73, 100, 76}, {1, 25, 85, 44}, {2, 32, 100, 64}, {kDrumChannel, 0, 85, 64}};
    const std::vector<Chord> prog = {{55, false}, {52, true}, {60, false}, {62, false}};
    p.Chords(1, prog, "x.o.x.oxx.o.x.ox", 0, 16, 0, 70);
    p.Bass(2, prog, "x.....+.x...+...", 0, 16);
    p.Rhythm(kDrumChannel, kKick, "x.......x.x.....", 0, 16, 85);
    p.Rhythm(kDrumChannel, kRim, "....x.......x...", 0, 16, 70);
    p.Rhythm(kDrumChannel, kMaracas, "oxoxoxoxoxoxoxox", 0, 16, 55);
    // Falls on the same steps as the rim, 4 and 12, so the second half sounds fuller while the
    // beat stays as it was.
    p.Rhythm(kDrumChannel, kTambourine, "....x.......x...", 8, 16, 50);
    TuneABA(p, 0,
            "0:2 2:2 4:4 2:2 4:2 7:4  6:4 4:4 2:8  3:2 4:2 5:4 4:2 3:2 2:4  1:4 2:2 1:2 -1:8",
            "7:6 6:2 4:4 2:4  4:4 2:4 1:4 2:4  3:4 5:4 4:4 3:4  1:12 r:4", 1, 85);
    return p;
}

// MIAMI SLICE: a sunny latin groove in B minor, steel drums and marimba
// over a son clave.
Piece Miami() {
    Piece p{"musicLocation2", "sunny, latin, beachside", 118, 16, kMinor, 71, {}, {}};
    p.instruments = {{0, 114, 100, 70}, {1, 12, 80, 40}, {2, 38, 100, 64}, {kDrumChannel, 0, 90, 64}};
    const std::vector<Chord> prog = {{59, true}, {55, false}, {62, false}, {57, false}};
    p.Chords(1, prog, "..x...x...x..x.x", 0, 16, 0, 70);
    p.Bass(2, prog, "x..x..+.x..x..^.", 0, 16);
    p.Rhythm(kDrumChannel, kKick, "x..x..x.x..x....", 0, 16, 85);
    p.Rhythm(kDrumChannel, kLowConga, "....x..x....x.x.", 0, 16, 80);
    p.Rhythm(kDrumChannel, kHighConga, "..o...o...o...oo", 0, 16, 80);
    // Strokes on steps 0, 3, 6, 10 and 12, three in the first half of the bar and two in the
    // second, make the 3-2 son clave. The kick shares the first three, so move them together.
    p.Rhythm(kDrumChannel, kClaves, "x..x..x...x.x...", 0, 16, 70);
    p.Rhythm(kDrumChannel, kClosedHat, "o.o.o.o.o.o.o.o.", 0, 16, 60);
    TuneABA(p, 0,
            "4:2 4:2 4:2 2:2 4:4 7:4  5:4 4:2 2:2 0:8  2:2 4:2 6:2 4:2 2:4 0:4  1:4 2:4 -1:8",
            "7:4 6:2 7:2 9:4 7:4  5:6 7:2 5:4 4:4  4:2 2:2 4:2 6:2 8:8  8:4 7:4 6:8");
    return p;
}

// OILING POINT: heavy and grinding in E minor, overdriven power chords,
// clanking ride bell and toms.
Piece Oil() {
    Piece p{"musicLocation3", "gritty, industrial, heavy", 100, 16, kMinor, 64, {}, {}};
    p.instruments = {{0, 30, 95, 76}, {1, 29, 85, 44}, {2, 33, 105, 64}, {kDrumChannel, 0, 100, 64}};
    const std::vector<Chord> prog = {{52, true}, {52, true}, {48, false}, {50, false}};
    p.Chords(1, prog, "x.x.xxx.x.x.xx.x", 0, 16, -1, 85, true);
    p.Bass(2, prog, "x.x.x.x.x.x.x.x.", 0, 16, 100);
    p.Rhythm(kDrumChannel, kKick, "x.x...x.x.x...x.", 0, 16, 100);
    p.Rhythm(kDrumChannel, kSnare, "....x.......x...", 0, 16, 100);
    p.Rhythm(kDrumChannel, kClosedHat, "x.x.x.x.x.x.x.x.", 0, 16, 70);
    p.Rhythm(kDrumChannel, kRideBell, "x...x...x...x...", 4, 16, 75);
    // The end bar is not included, so 7 to 8 means bar 7 alone. Its last four steps lead into the
    // tune's B part at bar 8, and the same roll in bar 15 leads back to the start of the loop.
    p.Rhythm(kDrumChannel, kLowTom, "............xxxx", 7, 8, 90);
    p.Rhythm(kDrumChannel, kLowTom, "............xxxx", 15, 16, 90);
    TuneABA(p, 0,
            "0:2 0:2 3:2 0:2 5:4 4:2 3:2  0:2 0:2 3:2 0:2 -2:8  -2:4 0:4 3:4 2:4  6:4 4:4 1:8",
            "7:8 6:4 4:4  5:4 4:4 3:4 4:4  5:8 7:8  6:12 r:4", 0, 85);
    return p;
}

// HELL HOLE: dark and slow in D harmonic minor, organ and choir over a
// pounding half-time beat and timpani.
Piece Hell() {
    Piece p{"musicLocation4", "dark, ominous, infernal", 84, 16, kHarmonicMinor, 62, {}, {}};
    p.instruments = {{0, 52, 100, 70}, {1, 19, 80, 50}, {2, 43, 100, 64}, {3, 47, 100, 64},
                     {kDrumChannel, 0, 95, 64}};
    const std::vector<Chord> prog = {{62, true}, {58, false}, {55, true}, {57, false}};
    p.Pad(1, prog, 0, 16, 0, 70);
    p.Bass(2, prog, "x.x.x.x.x.x.x.x.", 0, 16, 90);
    // Channel 3 is the timpani, not the drum channel, so 50 is a pitch here, the D of the key. On
    // the drum channel the same number would be kHighTom.
    p.Rhythm(3, 50, "x.......x.......", 0, 16, 100);
    p.Rhythm(kDrumChannel, kKick, "x.....x.x.......", 0, 16, 100);
    // A single stroke on step 8, where Menu and Oil have theirs on 4 and 12, is what makes the
    // beat half-time.
    p.Rhythm(kDrumChannel, kSnare, "........x.......", 0, 16, 95);
    p.Rhythm(kDrumChannel, kLowTom, "..............xx", 0, 16, 80);
    // From bar 4 this note on step 13 comes just before the low tom's 14 and 15, turning two
    // strokes into a falling fill of three.
    p.Rhythm(kDrumChannel, kHighTom, ".............x..", 4, 16, 60);
    p.Rhythm(kDrumChannel, kCrash, "x...............", 0, 1, 90);
    p.Rhythm(kDrumChannel, kCrash, "x...............", 8, 9, 90);
    p.Rhythm(kDrumChannel, kOpenHat, "..o...o...o...o.", 8, 16, 45);
    TuneABA(p, 0, "7:8 6:4 7:4  5:8 4:8  3:4 4:4 5:4 3:4  4:8 6:8",
            "9:6 8:2 7:8  8:4 7:4 5:8  3:4 5:4 7:4 6:4  6:12 r:4", 0, 95);
    return p;
}

}  // namespace

// Generate renders the pieces in this order and names each file after the piece, so musicMenu
// becomes musicMenu.ogg. Every call composes all six again.
std::vector<Piece> ComposeAll() { return {Menu(), Credits(), Forest(), Miami(), Oil(), Hell()}; }

}  // namespace sfx
