#include "platform/sound.h"

#include <cmath>
#include <cstring>

namespace tl {

namespace {
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) |
           (uint32_t{b[at + 3]} << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
}  // namespace

bool ReadWavInfo(const std::vector<uint8_t>& b, SoundClip& out) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    int channels = 0, rate = 0, bits = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = Le32(b, at + 4);
        size_t body = at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && body + 16 <= b.size()) {
            if (Le16(b, body) != 1) return false;  // PCM only
            channels = Le16(b, body + 2);
            rate = static_cast<int>(Le32(b, body + 4));
            bits = Le16(b, body + 14);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (channels <= 0 || rate <= 0 || bits <= 0) return false;
            size_t available = b.size() - body;
            size_t bytes = size < available ? size : available;
            out.channels = channels;
            out.sampleRate = rate;
            out.lengthSeconds = static_cast<float>(bytes) /
                                static_cast<float>(channels * (bits / 8) * rate);
            return true;
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
        if (at < body) return false;     // size overflowed
    }
    return false;
}

void SoundSource::Play() {
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++playCount_;
}

void SoundSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void SoundSource::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void SoundSource::UnPause() {
    if (paused_) {
        playing_ = true;
        paused_ = false;
    }
}

void SoundSource::Advance(float seconds) {
    if (!playing_ || !clip) return;
    time_ += seconds * std::fabs(pitch);
    float length = clip->lengthSeconds;
    if (time_ < length) return;
    if (loop && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace tl
