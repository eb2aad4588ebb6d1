#include "rules/ghost_file.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace tl {

namespace {

float ReadFloatLE(const uint8_t* p) {
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float value;  // memcpy, not bit_cast: the browser toolchain's library lacks it
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void AppendFloatLE(std::string& out, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xff));
}

// A sheet frame from its float; anything that is no sensible cell number
// shows the first cell rather than overflowing the conversion.
int FrameNumber(float value) {
    constexpr float kMaxFrame = 1 << 20;
    return value >= 0 && value < kMaxFrame ? static_cast<int>(value) : 0;
}

// The record count the header asks for, and what is wrong with it.
long long RequestedCount(float n, int maxRecords, std::string& problem) {
    if (!std::isfinite(n)) {
        problem = "its record count is not a number";
        return 0;
    }
    if (n < 0) {
        problem = "its record count is negative";
        return 0;
    }
    if (n != std::trunc(n)) problem = "its record count is not a whole number";
    if (n > static_cast<float>(maxRecords)) {
        problem = "its record count is above " + std::to_string(maxRecords);
        return maxRecords;
    }
    return static_cast<long long>(n);
}

}  // namespace

GhostFileContents ParseGhostFile(const std::vector<uint8_t>& bytes, int maxRecords) {
    GhostFileContents out;
    if (bytes.size() < kGhostHeaderBytes) {
        out.problem = "it is shorter than its 4-byte record count";
        return out;
    }
    long long wanted = RequestedCount(ReadFloatLE(bytes.data()), maxRecords, out.problem);
    const long long whole = static_cast<long long>((bytes.size() - kGhostHeaderBytes) / kGhostRecordBytes);
    if (whole < wanted) {
        out.problem = "it holds " + std::to_string(whole) + " whole records of the " + std::to_string(wanted) +
                      " its count promises";
        wanted = whole;
    }
    out.records.reserve(static_cast<size_t>(wanted));
    for (long long k = 0; k < wanted; ++k) {
        const uint8_t* r = bytes.data() + kGhostHeaderBytes + static_cast<size_t>(k) * kGhostRecordBytes;
        GhostFileRecord rec;
        rec.x = ReadFloatLE(r);
        rec.y = ReadFloatLE(r + 4);
        rec.rotationZ = ReadFloatLE(r + 8);
        rec.time = ReadFloatLE(r + 12);
        rec.frame = FrameNumber(ReadFloatLE(r + 16));
        out.records.push_back(rec);
    }
    if (!out.problem.empty()) out.problem += "; read " + std::to_string(out.records.size()) + " records";
    return out;
}

std::string EncodeGhostFile(const std::vector<std::array<float, 5>>& records) {
    std::string out;
    out.reserve(kGhostHeaderBytes + records.size() * kGhostRecordBytes);
    AppendFloatLE(out, static_cast<float>(records.size()));
    for (const auto& record : records)
        for (float value : record) AppendFloatLE(out, value);
    return out;
}

}  // namespace tl
