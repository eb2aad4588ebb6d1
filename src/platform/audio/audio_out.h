// The audio back end (OpenAL Soft), seen from the app and the tests: no
// OpenAL type crosses this header. It mirrors the engine's sound sources:
// each SoundSource keeps the whole playing state and the back end makes
// the device play what it says, once a frame.
//
//   auto audio = audio::AudioOut::OpenDevice();   // none: the game runs silent
//   ... engine.Step(dt); if (audio) audio->Sync(engine);
//
// Clips (WAV) are decoded whole; music (Ogg Vorbis) is streamed.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"

namespace tl::audio {

class AudioOut {
public:
    // The system's default output; none, after one log line, when there is
    // no device (a server without sound, CI).
    static std::unique_ptr<AudioOut> OpenDevice();
    // A device with no sound card behind it that mixes into memory on
    // request (ALC_SOFT_loopback): the real mixer, for tests and tools.
    // None, after one log line, when the extension is missing.
    static std::unique_ptr<AudioOut> OpenLoopback(int sampleRate = 48000);
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    // Starts, stops, pauses and retunes the device's voices to match every
    // sound source of the engine's scenes; refills the music streams.
    void Sync(Engine& engine);
    // Loopback only: the next `frames` frames of the mix, interleaved
    // stereo, -1 to 1 (float output, so silence is exactly 0: no dither).
    // Empty for a real device.
    std::vector<float> Render(int frames);
    int SampleRate() const;
    // Voices the device holds now (sources that have played and still exist).
    size_t VoiceCount() const;

    struct Impl;

private:
    explicit AudioOut(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace tl::audio
