#include "music_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace sfx {

namespace {

struct Event {
    long frame;
    bool on;
    int channel, key, velocity;
};

// Two passes of the piece: the second is the loop, since it starts with
// the first pass's reverb and release tails already sounding.
std::vector<Event> Schedule(const Piece& piece, long loopFrames) {
    const double framesPerBeat = 60.0 / piece.bpm * kRate;
    std::vector<Event> events;
    for (int pass = 0; pass < 2; ++pass)
        for (const Note& n : piece.notes) {
            const long on = pass * loopFrames + std::lround(n.beat * framesPerBeat);
            const long off = on + std::max(1L, std::lround(n.length * framesPerBeat));
            events.push_back({on, true, n.channel, n.key, n.velocity});
            events.push_back({off, false, n.channel, n.key, 0});
        }
    // Creation order breaks ties; a note-off sorts before a note-on at the
    // same frame, so a repeated note is restruck.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    return events;
}

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

void SetUpChannels(fluid_synth_t* synth, const Piece& piece) {
    for (const Instrument& in : piece.instruments) {
        if (in.channel != kDrumChannel) fluid_synth_program_change(synth, in.channel, in.program);
        fluid_synth_cc(synth, in.channel, 7, in.volume);
        fluid_synth_cc(synth, in.channel, 10, in.pan);
    }
}

}  // namespace

Buffer RenderPiece(const Piece& piece, const std::string& soundFont, std::string& error) {
    // FluidSynth's notices would fill the build log; errors still come back to us.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the SoundFont " + soundFont;
        return {};
    }
    SetUpChannels(synth.get(), piece);

    const long loopFrames = std::lround(piece.Seconds() * kRate);
    std::vector<float> left(static_cast<size_t>(2 * loopFrames)), right(left.size());
    long at = 0;
    auto renderTo = [&](long frame) {
        if (frame <= at) return;
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - at), left.data() + at, 0, 1,
                                right.data() + at, 0, 1);
        at = frame;
    };
    for (const Event& e : Schedule(piece, loopFrames)) {
        renderTo(std::min(e.frame, 2 * loopFrames));
        if (e.on)
            fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth.get(), e.channel, e.key);
    }
    renderTo(2 * loopFrames);

    Buffer loop(static_cast<size_t>(2 * loopFrames));
    for (long i = 0; i < loopFrames; ++i) {
        loop[static_cast<size_t>(2 * i)] = left[static_cast<size_t>(loopFrames + i)];
        loop[static_cast<size_t>(2 * i + 1)] = right[static_cast<size_t>(loopFrames + i)];
    }
    // Under the effects: the music sits a few dB below the clips.
    Normalise(loop, -21);
    return loop;
}

}  // namespace sfx
