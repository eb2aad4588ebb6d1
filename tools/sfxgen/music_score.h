// Music composed in code: a piece is its General MIDI instruments and a
// list of notes in beats, built from small patterns (drum and rhythm
// strings, chord progressions, melodies in scale degrees).
#pragma once

#include <string>
#include <vector>

namespace sfx {

constexpr int kDrumChannel = 9;  // General MIDI percussion

struct Instrument {
    int channel;
    int program;  // General MIDI program, 0-based
    int volume;   // MIDI CC 7
    int pan;      // MIDI CC 10, 64 centre
};

struct Note {
    double beat;    // start, in beats from the start of the piece
    double length;  // beats
    int channel, key, velocity;
};

struct Chord {
    int root;  // MIDI note of the root
    bool minor;
};

struct Piece {
    std::string name;   // the music clip's resource name
    std::string mood;   // for the review page
    double bpm = 120;
    int bars = 16;      // 4/4; the piece loops after its last bar
    std::vector<int> scale;  // semitones of the key's scale, from the tonic
    int tonic = 60;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    double Beats() const { return bars * 4.0; }
    double Seconds() const { return Beats() * 60 / bpm; }

    // A rhythm string of 16th steps ('x' loud, 'o' soft, '.' rest), one bar
    // long, played on `key` for each bar in [fromBar, toBar).
    void Rhythm(int channel, int key, const std::string& steps, int fromBar, int toBar, int velocity = 100);
    // The chord of each bar (the progression repeats) struck on the 'x'/'o'
    // steps of the rhythm, each hit held until the next step that plays.
    void Chords(int channel, const std::vector<Chord>& progression, const std::string& steps, int fromBar,
                int toBar, int octaveShift = 0, int velocity = 80, bool fifthsOnly = false);
    // The bass line: per bar the root, on the rhythm's steps; '+' steps play
    // the fifth, '^' the octave.
    void Bass(int channel, const std::vector<Chord>& progression, const std::string& steps, int fromBar, int toBar,
              int velocity = 95);
    // A melody from `atBar`: space-separated "degree:steps" tokens (degree in
    // the piece's scale, 0 = tonic, 7 = octave up; "r:steps" rests).
    void Melody(int channel, const std::string& tokens, int atBar, int octaveShift = 0, int velocity = 90);
    // A held chord per bar: a pad.
    void Pad(int channel, const std::vector<Chord>& progression, int fromBar, int toBar, int octaveShift = 0,
             int velocity = 60);
};

// The six pieces: the menus, the credits and one for each location.
std::vector<Piece> ComposeAll();

}  // namespace sfx
