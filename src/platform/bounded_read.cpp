/*
 * Reads a file in chunks of at most 64 KiB into a growing vector and gives up once a byte beyond
 * the cap arrives, without relying on the size the file system reports.
 */
#include "platform/bounded_read.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace tl {

std::optional<std::vector<uint8_t>> ReadFileBounded(const std::filesystem::path& file, size_t maxBytes,
                                                    std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = file.string() + ": " + why;
        return std::nullopt;
    };
    std::error_code ec;
    // With ec given, a missing path does not throw: it counts as no folder, and the open below
    // reports the reason.
    if (std::filesystem::is_directory(file, ec)) return fail("is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    std::vector<uint8_t> bytes;
    constexpr size_t kChunk = 64 * 1024;
    while (in) {
        const size_t have = bytes.size();
        // The extra byte tells a full file from an oversized one: with a cap of 10 the first read
        // asks for 11, and getting 10 passes while 11 fails.
        const size_t want = std::min(kChunk, maxBytes + 1 - have);
        bytes.resize(have + want);
        in.read(reinterpret_cast<char*>(bytes.data() + have), static_cast<std::streamsize>(want));
        bytes.resize(have + static_cast<size_t>(in.gcount()));
        if (bytes.size() > maxBytes)
            return fail("is larger than " + std::to_string(maxBytes) + " bytes; not read");
    }
    // Reaching the end sets only eof and fail; bad means a real read error.
    if (in.bad()) return fail("could not be read to the end");
    return bytes;
}

}  // namespace tl
