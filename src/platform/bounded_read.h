// Reading a file named by the user, which may be anything: a device that
// never ends (/dev/zero), a FIFO fed by another program, a huge file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tl {

// Caps for the files a player or a tool names on the command line. A real
// level text is a few kilobytes, a script of an hour's play a few hundred,
// a full ghost recording 400 kilobytes.
inline constexpr size_t kMaxLevelTextBytes = 16u << 20;
inline constexpr size_t kMaxInputScriptBytes = 16u << 20;
inline constexpr size_t kMaxGhostFileBytes = 1u << 20;

// The whole file, or none with a one-line reason in *error (that it cannot
// be opened, cannot be read or holds more than maxBytes). Reads at most
// maxBytes + 1 bytes whatever the file is.
std::optional<std::vector<uint8_t>> ReadFileBounded(const std::filesystem::path& file, size_t maxBytes,
                                                    std::string* error);

}  // namespace tl
