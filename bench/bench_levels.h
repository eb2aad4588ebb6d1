// The two bench levels of levels/ (made by levels/make_levels.sh): the same
// floors, one bare and one holding 500 pickups and 50 boulders.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/bounded_read.h"

namespace bench {

inline std::string LevelText(const char* name) {
    std::string error;
    auto bytes = tl::ReadFileBounded(std::string(TRICKLINE_BENCH_LEVELS) + "/" + name, tl::kMaxLevelTextBytes, &error);
    if (!bytes) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        std::exit(1);
    }
    return {bytes->begin(), bytes->end()};
}

inline const std::string& PlainLevel() {
    static const std::string text = LevelText("plain.txt");
    return text;
}

inline const std::string& DenseLevel() {
    static const std::string text = LevelText("dense.txt");
    return text;
}

}  // namespace bench
