/*
 * Turns step strings, chord progressions and scale-degree tokens into notes, timed in beats, that
 * the methods append to the piece's shared `notes` list. Nothing here sorts or clears the list, so
 * parts may be added in any bar order and overlap. The pattern methods place step i of bar b at b
 * * 4 + i * 0.25 beats, while Melody keeps a running beat. Melody reads `scale` and `tonic`, so
 * both must be set before it is called.
 */
#include "music_score.h"

#include <sstream>

namespace sfx {

namespace {

constexpr double kStep = 0.25;  // a 16th note, in beats

bool Plays(char c) { return c != '.' && c != '-'; }

// Multiplies before dividing to stay in integers: 95 gives 57, where 6 / 10 alone would be 0.
int VelocityOf(char c, int loud) { return c == 'o' ? loud * 6 / 10 : loud; }

// Steps from `i` to the next step that plays (or the bar's end).
int HeldSteps(const std::string& steps, size_t i) {
    size_t j = i + 1;
    while (j < steps.size() && !Plays(steps[j])) ++j;
    return static_cast<int>(j - i);
}

// Counts from the start of the piece, not from fromBar: with four chords, a section entering at
// bar 6 begins on the third. The progression must not be empty.
const Chord& ChordOfBar(const std::vector<Chord>& progression, int bar) {
    return progression[static_cast<size_t>(bar) % progression.size()];
}

}  // namespace

void Piece::Rhythm(int channel, int key, const std::string& steps, int fromBar, int toBar, int velocity) {
    for (int bar = fromBar; bar < toBar; ++bar)
        for (size_t i = 0; i < steps.size(); ++i)
            if (Plays(steps[i]))
                notes.push_back({bar * 4 + static_cast<double>(i) * kStep, kStep, channel, key, VelocityOf(steps[i], velocity)});
}

void Piece::Chords(int channel, const std::vector<Chord>& progression, const std::string& steps, int fromBar,
                   int toBar, int octaveShift, int velocity, bool fifthsOnly) {
    for (int bar = fromBar; bar < toBar; ++bar) {
        const Chord& c = ChordOfBar(progression, bar);
        const int root = c.root + 12 * octaveShift;
        // Without a third, the fifths voicing ignores `minor`.
        std::vector<int> keys = fifthsOnly ? std::vector<int>{root, root + 7, root + 12}
                                           : std::vector<int>{root, root + (c.minor ? 3 : 4), root + 7};
        for (size_t i = 0; i < steps.size(); ++i) {
            if (!Plays(steps[i])) continue;
            // Releasing at 90% leaves a gap before the next strike: four steps sound for 0.9
            // beats.
            const double length = HeldSteps(steps, i) * kStep * 0.9;
            for (int k : keys)
                notes.push_back({bar * 4 + static_cast<double>(i) * kStep, length, channel, k, VelocityOf(steps[i], velocity)});
        }
    }
}

void Piece::Bass(int channel, const std::vector<Chord>& progression, const std::string& steps, int fromBar,
                 int toBar, int velocity) {
    for (int bar = fromBar; bar < toBar; ++bar) {
        const int root = ChordOfBar(progression, bar).root - 24;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (!Plays(steps[i])) continue;
            // Other playing characters give the root, and 'o' is no softer here.
            const int key = steps[i] == '+' ? root + 7 : steps[i] == '^' ? root + 12 : root;
            notes.push_back({bar * 4 + static_cast<double>(i) * kStep, HeldSteps(steps, i) * kStep * 0.85, channel,
                             key, velocity});
        }
    }
}

void Piece::Melody(int channel, const std::string& tokens, int atBar, int octaveShift, int velocity) {
    std::istringstream in(tokens);
    std::string token;
    double beat = atBar * 4;
    const int n = static_cast<int>(scale.size());
    while (in >> token) {
        const size_t colon = token.find(':');
        const int steps = std::stoi(token.substr(colon + 1));
        const std::string degree = token.substr(0, colon);
        if (degree != "r") {
            const int d = std::stoi(degree);
            // Rounds down for negative degrees, as plain division would round towards zero and
            // make the scale index negative. With seven notes, degree -1 gives octave -1 and index
            // 6.
            const int octave = (d >= 0 ? d / n : (d - n + 1) / n);
            const int key = tonic + 12 * (octave + octaveShift) + scale[static_cast<size_t>(d - octave * n)];
            notes.push_back({beat, steps * kStep * 0.92, channel, key, velocity});
        }
        // Rests and notes alike advance by their full written length.
        beat += steps * kStep;
    }
}

void Piece::Pad(int channel, const std::vector<Chord>& progression, int fromBar, int toBar, int octaveShift,
                int velocity) {
    // The string's 16 steps set the hold: one strike lasting 3.6 beats.
    Chords(channel, progression, "x...............", fromBar, toBar, octaveShift, velocity);
}

}  // namespace sfx
