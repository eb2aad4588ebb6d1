// The race ghost's file: a little-endian float N, then N records of five
// little-endian floats (x, y, z-rotation in degrees, seconds since the race
// start, rider sheet frame), 4 + 20 N bytes in all.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tl {

struct GhostFileRecord {
    float x = 0, y = 0, rotationZ = 0, time = 0;
    int frame = 0;
};

struct GhostFileContents {
    std::vector<GhostFileRecord> records;
    // Empty for a well-formed file; otherwise the one line saying what was
    // wrong and how much of it was read.
    std::string problem;
};

inline constexpr size_t kGhostHeaderBytes = 4;
inline constexpr size_t kGhostRecordBytes = 20;

// Reads as many whole records as the header promises and the bytes hold,
// never more than maxRecords; a negative, non-whole or oversized count, a
// short file or bytes beyond the promised records are read as far as they
// are whole and named in problem. A record holding a NaN or an infinity
// makes the whole file unusable: no records, and the problem says so.
GhostFileContents ParseGhostFile(const std::vector<uint8_t>& bytes, int maxRecords);

// The bytes of a recording: x, y, z-rotation, time, frame per record.
std::string EncodeGhostFile(const std::vector<std::array<float, 5>>& records);

}  // namespace tl
