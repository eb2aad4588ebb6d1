// Sound clips and the sources that play them. The source keeps the whole
// playing state (what, how loud, how fast, looping, how far in) so the
// headless back end can observe it; an audio back end only mirrors it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tl {

struct SoundClip {
    std::string name;
    float lengthSeconds = 0;
    int sampleRate = 0;
    int channels = 0;
    // Interleaved 16-bit samples, when the back end decoded them.
    std::vector<int16_t> samples;
};

// Length and format from a RIFF/WAVE header, without decoding; false when
// the bytes are not a PCM WAV file.
bool ReadWavInfo(const std::vector<uint8_t>& bytes, SoundClip& out);
// The same, and the samples too; false unless the file is 16-bit PCM.
bool DecodeWav(const std::vector<uint8_t>& bytes, SoundClip& out);
// Length and format of an Ogg Vorbis file from its first and last pages
// (music, which back ends stream rather than decode whole).
bool ReadOggVorbisInfo(const std::vector<uint8_t>& bytes, SoundClip& out);
// Whichever of the two the bytes are.
bool ReadSoundInfo(const std::vector<uint8_t>& bytes, SoundClip& out);

struct SoundSource {
    std::shared_ptr<SoundClip> clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback speed factor
    bool loop = false;
    bool mute = false;

    void Play();  // restarts from the beginning
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    float Time() const { return time_; }
    // Times the source was started since it was made; lets tests and the
    // audio back end tell a restart from a sound that went on playing.
    uint32_t PlayCount() const { return playCount_; }
    // Advances the play position; a clip that is not looping stops at its end.
    void Advance(float seconds);

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    uint32_t playCount_ = 0;
};

}  // namespace tl
