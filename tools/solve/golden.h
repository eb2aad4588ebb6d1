// The expected outcome kept beside a committed solution: the keys of the
// game's JSON a golden replay compares exactly.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace solve {

inline const char* const kGoldenKeys[] = {"levelFinished", "flagsEarned", "score", "tokensCollected", "slams", "slamsAfterCheckpoint",
                                           "frames"};

inline nlohmann::json ExpectedOutcome(const nlohmann::json& run) {
    nlohmann::json e = nlohmann::json::object();
    for (const char* k : kGoldenKeys)
        if (run.contains(k)) e[k] = run[k];
    return e;
}

// LevelN.txt -> LevelN.json
inline std::string ExpectedPathFor(const std::string& script) {
    const auto dot = script.rfind(".txt");
    return (dot == std::string::npos ? script : script.substr(0, dot)) + ".json";
}

}  // namespace solve
