/*
 * Decodes an Ogg Vorbis file into 16-bit PCM piece by piece and keeps a small set of OpenAL
 * buffers queued on a source. Start seeks and fills them all, Refill recycles the ones already
 * played, and both go through Fill, which moves the file's single read position forward. Detach
 * has to come before another Start or destruction, since OpenAL refuses to refill or delete a
 * buffer that is still queued.
 */
#include "platform/audio/music_stream.h"

#include <vector>

namespace tl::audio {

std::unique_ptr<MusicStream> MusicStream::Open(const std::filesystem::path& file) {
    std::unique_ptr<MusicStream> s(new MusicStream());
    if (ov_fopen(file.string().c_str(), &s->file_) != 0) return nullptr;
    // Set only once the open has worked, so the destructor skips ov_clear for a file that never
    // opened.
    s->open_ = true;
    const vorbis_info* info = ov_info(&s->file_, -1);
    if (!info || (info->channels != 1 && info->channels != 2)) return nullptr;
    s->channels_ = info->channels;
    s->rate_ = info->rate;
    alGenBuffers(kBuffers, s->buffers_.data());
    return s;
}

MusicStream::~MusicStream() {
    if (buffers_[0]) alDeleteBuffers(kBuffers, buffers_.data());
    if (open_) ov_clear(&file_);
}

bool MusicStream::Fill(ALuint buffer, bool loop) {
    // Two bytes a sample: 8192 stereo frames take 32768 bytes.
    std::vector<char> pcm(static_cast<size_t>(kFramesPerBuffer * channels_ * 2));
    size_t got = 0;
    int section = 0;
    while (got < pcm.size()) {
        // One ov_read call may return far less than was asked for, so the loop goes on until the
        // buffer is full.
        long n = ov_read(&file_, pcm.data() + got, static_cast<int>(pcm.size() - got), 0, 2, 1, &section);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n == 0 && loop && ov_pcm_seek(&file_, 0) == 0) {
            continue;  // the end of a looping piece joins its start
        } else {
            break;  // the end, or a damaged stretch: play what we have
        }
    }
    if (got == 0) return false;
    alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(got), static_cast<ALsizei>(rate_));
    return true;
}

void MusicStream::Start(ALuint source, float seconds, bool loop) {
    ov_time_seek(&file_, seconds);
    ended_ = false;
    int queued = 0;
    for (ALuint b : buffers_) {
        if (!Fill(b, loop)) break;
        alSourceQueueBuffers(source, 1, &b);
        ++queued;
    }
    // A short piece that does not loop runs out before the last buffer and counts as ended
    // already, so Refill leaves its queue alone.
    ended_ = queued < kBuffers;
}

void MusicStream::Refill(ALuint source, bool loop) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !ended_) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source, 1, &b);
        if (Fill(b, loop))
            alSourceQueueBuffers(source, 1, &b);
        else
            ended_ = true;
    }
}

void MusicStream::Detach(ALuint source) {
    alSourcei(source, AL_BUFFER, 0);  // unqueues everything from a stopped source
}

}  // namespace tl::audio
