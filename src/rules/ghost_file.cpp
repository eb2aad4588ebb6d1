/*
 * Converts a ghost recording between raw bytes and records. Parsing settles how many records to
 * read, first from the header's count and then from the bytes really there, and checks each record
 * before converting it. Flaws in the count or length are gathered and joined into one line while
 * reading goes on, but a non-finite value ends it with no records. Encoding writes the same layout
 * back without checks. The functions share no state, and the caller does any file access and
 * logging.
 */
#include "rules/ghost_file.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace tl {

namespace {

// Shifts build the value from its lowest byte up, so the host's byte order does not matter: 00 00
// 80 3F becomes 0x3F800000, which is 1.0. The caller must make sure four bytes are there.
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
    // NaN fails the comparison and gives 0 as well; a fraction is cut off, so 7.9 shows cell 7.
    return value >= 0 && value < kMaxFrame ? static_cast<int>(value) : 0;
}

std::string CountText(float n) {
    // The upper bound keeps the cast within long long. 12 prints as "12", 2.5 as "2.500000".
    if (n >= 0 && n < 1e15f && n == std::trunc(n)) return std::to_string(static_cast<long long>(n));
    return std::to_string(n);
}

// The record count the header asks for, and what is wrong with it.
long long RequestedCount(float n, int maxRecords, std::vector<std::string>& problems) {
    // Tested first, since NaN would pass the comparisons below and reach the integer cast.
    if (!std::isfinite(n)) {
        problems.push_back("its record count is not a number");
        return 0;
    }
    if (n < 0) {
        problems.push_back("its record count " + CountText(n) + " is negative");
        return 0;
    }
    // Noted but not fatal: a count of 12.5 goes on and is read as 12.
    if (n != std::trunc(n)) problems.push_back("its record count " + CountText(n) + " is not a whole number");
    if (n > static_cast<float>(maxRecords)) {
        problems.push_back("its record count " + CountText(n) + " is above " + std::to_string(maxRecords));
        return maxRecords;
    }
    return static_cast<long long>(n);
}

GhostFileRecord ReadRecord(const uint8_t* r) {
    GhostFileRecord rec;
    rec.x = ReadFloatLE(r);
    rec.y = ReadFloatLE(r + 4);
    rec.rotationZ = ReadFloatLE(r + 8);
    rec.time = ReadFloatLE(r + 12);
    rec.frame = FrameNumber(ReadFloatLE(r + 16));
    return rec;
}

// Looks at the raw floats, the frame included, because FrameNumber would quietly turn a NaN frame
// into 0.
bool AllFinite(const uint8_t* r) {
    for (int field = 0; field < 5; ++field)
        if (!std::isfinite(ReadFloatLE(r + 4 * field))) return false;
    return true;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : "; ") + p;
    return s;
}

}  // namespace

GhostFileContents ParseGhostFile(const std::vector<uint8_t>& bytes, int maxRecords) {
    GhostFileContents out;
    if (bytes.size() < kGhostHeaderBytes) {
        out.problem = "it is shorter than its 4-byte record count";
        return out;
    }
    std::vector<std::string> problems;
    long long wanted = RequestedCount(ReadFloatLE(bytes.data()), maxRecords, problems);
    const size_t body = bytes.size() - kGhostHeaderBytes;
    // The division drops a partial record at the end: a body of 50 bytes holds 2 whole ones. A
    // count of 3 is then cut to 2, while a count of 2 reports 10 extra bytes.
    const long long whole = static_cast<long long>(body / kGhostRecordBytes);
    if (whole < wanted) {
        problems.push_back("it holds only " + std::to_string(whole) + " whole records");
        wanted = whole;
    } else if (const size_t extra = body - static_cast<size_t>(wanted) * kGhostRecordBytes; extra > 0) {
        problems.push_back(std::to_string(extra) + " bytes follow the " + std::to_string(wanted) +
                           " records its count promises");
    }
    // By now the count is limited by both maxRecords and the file's length, so a huge header value
    // cannot ask for a huge buffer.
    out.records.reserve(static_cast<size_t>(wanted));
    for (long long k = 0; k < wanted; ++k) {
        const uint8_t* r = bytes.data() + kGhostHeaderBytes + static_cast<size_t>(k) * kGhostRecordBytes;
        // A NaN time would never be reached and an infinite one never
        // passed: the whole recording is unusable.
        if (!AllFinite(r)) {
            // Drops the records already read too, and this message replaces any problems gathered
            // so far. Records are numbered from 1 in it.
            out.records.clear();
            out.problem = "record " + std::to_string(k + 1) + " holds a value that is not a finite number; not used";
            return out;
        }
        out.records.push_back(ReadRecord(r));
    }
    if (!problems.empty()) out.problem = Joined(problems) + "; read " + std::to_string(out.records.size()) + " records";
    return out;
}

// Takes the frame as a float like the other fields; ParseGhostFile turns it back into a whole
// number.
std::string EncodeGhostFile(const std::vector<std::array<float, 5>>& records) {
    std::string out;
    out.reserve(kGhostHeaderBytes + records.size() * kGhostRecordBytes);
    AppendFloatLE(out, static_cast<float>(records.size()));
    for (const auto& record : records)
        for (float value : record) AppendFloatLE(out, value);
    return out;
}

}  // namespace tl
