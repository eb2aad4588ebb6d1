// The saved list decoders on any text: never a crash, every entry either
// a parsed field or its safe default, and a saved list loads back as it was.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/list_text.h"
#include "settings/progress_lists.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    bool trusted = data[0] & 1;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::array<int, tl::kLevelsPerLocation> row{};
    tl::DecodeLevelScores(text, trusted, row);
    for (int v : row) Require(v >= 0);  // a negative score never reaches the leaderboard
    const std::array<int, tl::kLevelsPerLocation> scores = row;
    tl::DecodeLevelFlags(text, trusted, row);
    std::array<float, tl::kNumberOfRaces> times{};
    tl::DecodeRaceTimes(text, trusted, times);
    std::array<int, tl::kNumberOfRaces> flags{};
    int total = tl::DecodeRaceFlags(text, trusted, flags);
    std::array<int, tl::kNumberOfGCAchievements> gc{};
    tl::DecodeGCAchievements(text, gc);

    if (tl::SplitListFields(text).size() >= 2) Require(total == tl::SaturatedSum(flags));
    if (!trusted) {
        for (int v : row) Require(v == 0);
        for (float t : times) Require(t == tl::kNoRaceTime);
    }

    // What the game writes, it reads back unchanged.
    std::array<int, tl::kLevelsPerLocation> again{};
    tl::DecodeLevelScores(tl::JoinInts(scores), true, again);
    Require(again == scores);
    std::array<float, tl::kNumberOfRaces> timesAgain{};
    tl::DecodeRaceTimes(tl::JoinFloats(times), true, timesAgain);
    Require(timesAgain == times);
    return 0;
}
