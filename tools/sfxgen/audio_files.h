// Writing finished sound: 16-bit PCM WAV for the clips, Ogg Vorbis for the
// music. Both give the same bytes for the same samples (the Ogg stream's
// serial number is fixed, not random).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

// Interleaved samples, -1 to 1, rounded to 16 bits.
std::vector<uint8_t> EncodeWav(const Buffer& interleaved, int channels, int rate);
// Interleaved stereo, -1 to 1, at quality 0.4 (about 128 kbit/s).
std::vector<uint8_t> EncodeOggVorbis(const Buffer& interleaved, int channels, int rate);

// Writes the bytes; false with a one-line error when the file cannot be written.
bool WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace sfx
