// Music streamed from an Ogg Vorbis file into a few queued OpenAL
// buffers, refilled every frame; a looping stream starts over at its end.
#pragma once

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <filesystem>
#include <memory>

namespace tl::audio {

class MusicStream {
public:
    // None when the file cannot be opened as Ogg Vorbis.
    static std::unique_ptr<MusicStream> Open(const std::filesystem::path& file);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Queues the first buffers on `source` from `seconds` into the piece.
    void Start(ALuint source, float seconds, bool loop);
    // Tops the queue up as buffers finish playing.
    void Refill(ALuint source, bool loop);
    // Takes every buffer off the source (it must be stopped).
    void Detach(ALuint source);
    bool Ended() const { return ended_; }

private:
    MusicStream() = default;
    // Decodes the next buffer's worth; false at the end of a piece not looping.
    bool Fill(ALuint buffer, bool loop);

    static constexpr int kBuffers = 4;
    static constexpr int kFramesPerBuffer = 8192;  // about 0.19 s at 44.1 kHz
    OggVorbis_File file_{};
    bool open_ = false;
    bool ended_ = false;
    int channels_ = 0;
    long rate_ = 0;
    std::array<ALuint, kBuffers> buffers_{};
};

}  // namespace tl::audio
