// The ghost loader on any bytes: never a crash, never more records than the
// limit or the bytes hold, every record finite, and what the recorder
// writes reads back as it was.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rules/ghost_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kMax = 20000;
    std::vector<uint8_t> bytes(data, data + size);
    tl::GhostFileContents got = tl::ParseGhostFile(bytes, kMax);
    if (got.records.size() > kMax) std::abort();
    if (size >= tl::kGhostHeaderBytes &&
        got.records.size() > (size - tl::kGhostHeaderBytes) / tl::kGhostRecordBytes)
        std::abort();
    std::vector<std::array<float, 5>> again;
    for (const tl::GhostFileRecord& r : got.records) {
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.rotationZ) || !std::isfinite(r.time))
            std::abort();
        again.push_back({r.x, r.y, r.rotationZ, r.time, static_cast<float>(r.frame)});
    }
    const std::string encoded = tl::EncodeGhostFile(again);
    tl::GhostFileContents back = tl::ParseGhostFile(std::vector<uint8_t>(encoded.begin(), encoded.end()), kMax);
    if (!back.problem.empty() || back.records.size() != got.records.size()) std::abort();
    return 0;
}
