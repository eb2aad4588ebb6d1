/*
 * Turns the saved list texts of scores, flags, race times and achievements into fixed-size tables
 * that the caller owns. A decoder splits its text, refuses one with fewer than two fields, and
 * otherwise fills the table slot by slot, using a default where a field is bad. The functions here
 * keep no state of their own.
 */
#include "settings/progress_lists.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "settings/list_text.h"

namespace tl {

namespace {

// Every field counts except when the list is too short to be a list.
bool IsList(const std::vector<std::string_view>& fields) { return fields.size() >= 2; }

template <size_t N>
void DecodeInts(const std::vector<std::string_view>& fields, bool trusted, std::span<int, N> out) {
    // Runs over the slots, not the fields: surplus fields are ignored and each slot is written,
    // with 0 for all of them when trusted is false.
    for (size_t i = 0; i < N; ++i) out[i] = trusted ? IntField(fields, i, 0) : 0;
}

}  // namespace

void DecodeLevelScores(std::string_view text, bool trusted, std::span<int, kLevelsPerLocation> row) {
    std::vector<std::string_view> fields = SplitListFields(text);
    if (!IsList(fields)) {
        std::fill(row.begin(), row.end(), 0);
        return;
    }
    DecodeInts(fields, trusted, row);
    // Scores are never below 0; a negative one would reach the leaderboard.
    for (int& score : row) score = std::max(score, 0);
}

void DecodeLevelFlags(std::string_view text, bool trusted, std::span<int, kLevelsPerLocation> row) {
    std::vector<std::string_view> fields = SplitListFields(text);
    if (IsList(fields)) DecodeInts(fields, trusted, row);
}

void DecodeRaceTimes(std::string_view text, bool trusted, std::span<float, kNumberOfRaces> times) {
    std::vector<std::string_view> fields = SplitListFields(text);
    bool usable = IsList(fields) && trusted;
    for (size_t i = 0; i < times.size(); ++i)
        times[i] = usable ? FloatField(fields, i, kNoRaceTime) : kNoRaceTime;
}

int DecodeRaceFlags(std::string_view text, bool trusted, std::span<int, kNumberOfRaces> flags) {
    std::vector<std::string_view> fields = SplitListFields(text);
    if (!IsList(fields)) return 0;
    DecodeInts(fields, trusted, flags);
    return SaturatedSum(flags);
}

void DecodeGCAchievements(std::string_view text, std::span<int, kNumberOfGCAchievements> entries) {
    std::vector<std::string_view> fields = SplitListFields(text);
    if (!IsList(fields)) return;
    // Entries beyond the last field keep their old values, unlike in DecodeInts: 3 fields set
    // entries 0 to 2 only.
    size_t count = std::min(fields.size(), entries.size());
    for (size_t i = 0; i < count; ++i) entries[i] = IntField(fields, i, 0);
}

int SaturatedSum(std::span<const int> values) {
    // Summed in 64 bits, since INT_MAX + 1 would overflow an int; here it comes to 2147483648 and
    // is returned as 2147483647.
    int64_t sum = 0;
    for (int v : values) sum += v;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace tl
