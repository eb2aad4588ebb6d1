/*
 * Reads format and length from WAV and Ogg Vorbis bytes, decodes 16-bit PCM WAV into samples, and
 * keeps the playback clock of a SoundSource. Both WAV readers share FindWavData, which leaves the
 * clip untouched unless it finds usable data. SoundSource outputs no audio here: its methods
 * switch the playing and paused flags, and Advance moves the time against the clip's
 * lengthSeconds, which must be filled in first.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tl {

namespace {
// Does no bounds check: the caller makes sure four bytes are there. Bytes 44 AC 00 00 (hex) give
// 44100 on any host byte order.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) |
           (uint32_t{b[at + 3]} << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Walks the chunks to the data; fills the format and the data's place.
bool FindWavData(const std::vector<uint8_t>& b, SoundClip& out, int& bits, size_t& dataAt, size_t& dataBytes) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    int channels = 0, rate = 0;
    bits = 0;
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
            // The format chunk has to come before the data, since the length depends on it.
            if (channels <= 0 || rate <= 0 || bits <= 0) return false;
            size_t available = b.size() - body;
            // A cut-off file yields the bytes it has, whatever size its header claims.
            dataBytes = size < available ? size : available;
            dataAt = body;
            out.channels = channels;
            out.sampleRate = rate;
            // 176400 bytes of 16-bit stereo at 44100 Hz give 176400 / (2 * 2 * 44100) = 1 second.
            // The max keeps the divisor above zero for depths under 8 bits.
            out.lengthSeconds = static_cast<float>(dataBytes) /
                                static_cast<float>(channels * std::max(bits / 8, 1) * rate);
            return true;
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
        // Where size_t has 32 bits the sum can wrap, and going backwards could repeat the walk
        // forever.
        if (at < body) return false;     // size overflowed
    }
    return false;
}

uint64_t Le64(const std::vector<uint8_t>& b, size_t at) {
    return uint64_t{Le32(b, at)} | (uint64_t{Le32(b, at + 4)} << 32);
}
}  // namespace

bool ReadWavInfo(const std::vector<uint8_t>& b, SoundClip& out) {
    int bits = 0;
    size_t at = 0, bytes = 0;
    return FindWavData(b, out, bits, at, bytes);
}

bool DecodeWav(const std::vector<uint8_t>& b, SoundClip& out) {
    int bits = 0;
    size_t at = 0, bytes = 0;
    if (!FindWavData(b, out, bits, at, bytes) || bits != 16) return false;
    // An odd last byte is dropped: 7 bytes make 3 samples. The count covers all channels together.
    out.samples.resize(bytes / 2);
    for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(Le16(b, at + 2 * i));
    return true;
}

bool ReadOggVorbisInfo(const std::vector<uint8_t>& b, SoundClip& out) {
    // The first page holds the identification header: "\x01vorbis",
    // version, channels, rate. The last page's granule is the frame count.
    if (b.size() < 28 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    // Byte 26 counts the entries of the segment table that follows the 27-byte page header; with
    // one entry the packet starts at 28.
    const size_t packet = 27 + b[26];
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0)
        return false;
    const int channels = b[packet + 11];
    const int rate = static_cast<int>(Le32(b, packet + 12));
    if (channels <= 0 || rate <= 0) return false;
    // Searches backwards from the last place where the signature and the granule at +6 still fit
    // in 14 bytes. Offset 0 is not tried, so a file with a single page returns false.
    for (size_t at = b.size() - 14; at > 0; --at) {
        if (std::memcmp(b.data() + at, "OggS", 4) != 0) continue;
        out.channels = channels;
        out.sampleRate = rate;
        out.lengthSeconds = static_cast<float>(static_cast<double>(Le64(b, at + 6)) / rate);
        return true;
    }
    return false;
}

bool ReadSoundInfo(const std::vector<uint8_t>& bytes, SoundClip& out) {
    return ReadWavInfo(bytes, out) || ReadOggVorbisInfo(bytes, out);
}

// Restarts from the beginning even when already playing; playCount_ still records the new start.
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

// Resumes at the kept time, and only after Pause: a stopped source stays stopped.
void SoundSource::UnPause() {
    if (paused_) {
        playing_ = true;
        paused_ = false;
    }
}

void SoundSource::Advance(float seconds) {
    if (!playing_ || !clip) return;
    // A negative pitch still moves time forward.
    time_ += seconds * std::fabs(pitch);
    float length = clip->lengthSeconds;
    if (time_ < length) return;
    // A zero length would make fmod return NaN, so such a clip ends even when looping. Otherwise
    // the overshoot is kept: 2.15 in a 2-second loop becomes 0.15.
    if (loop && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace tl
