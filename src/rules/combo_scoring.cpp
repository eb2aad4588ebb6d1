// Trick and combo scoring: what each trick is worth, the combo's
// multiplier and bonuses, repeats and the landed combos of a run.
#include "rules/combo_scoring.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rider/trick_rows.h"

namespace tl {

float ComboScoring::BaseTrickScore(int trickType, bool autoMode) const {
    if (autoMode) {
        bool plainGrind = trickType == TRICK_PEG_GRIND || trickType == TRICK_5050_GRIND;
        return plainGrind ? autoModeTrickScore / 4 : autoModeTrickScore;
    }
    return TrickRowOf(trickType).points;  // 0 for the ollie and every pose
}

// Order counts, and the '_' after each id keeps neighbours apart: {1, 2} gives "1_2_", {12} gives
// "12_".
std::string ComboScoring::ArrayListToString(const std::vector<int>& tricks) {
    std::string key;
    for (int id : tricks) key += std::to_string(id) + "_";
    return key;
}

// Not a pure query: paying the hang-time bonus restarts the clock, so call it once per scored
// trick. With the default 1 s, a 250-point trick after 1.2 s scores 375.
float ComboScoring::CalculateTrickScore(int trickType, bool autoMode) {
    float score = BaseTrickScore(trickType, autoMode);
    if (timeInAirSinceLastTrick >= bigGapHangTime) {
        bigTrickBonus = true;
        timeInAirSinceLastTrick = 0;
        score *= 1.5f;
    }
    return score;
}

ComboScoring::Added ComboScoring::AddTrick(int t, bool grinding, bool autoMode) {
    if (t == TRICK_VICTORY || t == TRICK_RACE_LOST || t == TRICK_PUSH_OFF) return Added::Ignored;
    // A newer request replaces one still waiting.
    if (IsFillerTrick(t) && !grinding) {
        fillerTrickInWaiting = t;  // scored once the rider is on the rail
        return Added::Waiting;
    }
    Added added = Added::Joined;
    if (inTrickCombo) {
        currentComboScore += CalculateTrickScore(t, autoMode);
    } else {
        Clear();
        inTrickCombo = true;
        added = Added::Started;
    }
    currentScoringTrick = t;
    currentComboList.push_back(t);
    return added;
}

int ComboScoring::Step(float dt, bool grinding) {
    if (!inTrickCombo) return TRICK_NONE;
    // Zeroed before a waiting grind is handed back, so air time before the rail earns that grind
    // no bonus.
    if (grinding)
        timeInAirSinceLastTrick = 0;
    else
        timeInAirSinceLastTrick += dt;
    if (fillerTrickInWaiting == TRICK_NONE || !grinding) return TRICK_NONE;
    // Emptied as it is returned, so the caller gets the grind once.
    return std::exchange(fillerTrickInWaiting, TRICK_NONE);
}

// Expects a running combo; the caller checks. For a sum of 400 from four tricks landed a second
// time: 2 * 400 / 2 = 400, or 200 if sketchy.
ComboLanding ComboScoring::Land(bool sketchy, bool autoMode) {
    ComboLanding landing;
    landing.dudLanding = sketchy;
    inTrickCombo = false;
    currentComboScore += CalculateTrickScore(currentScoringTrick, autoMode);  // the last trick once more
    const std::string key = ArrayListToString(currentComboList);
    const auto n = static_cast<float>(currentComboList.size());
    // Counted before this key is stored, so a first landing divides by 1 and a third by 3.
    const auto repeats = static_cast<float>(std::count(comboList.begin(), comboList.end(), key));
    // One or two tricks stay at 1; three give 1.5, reported as 1 after the cast, and four give 2.
    const float m = std::max(1.0f, n * 0.5f);
    currentComboScore = m * currentComboScore / (repeats + 1);
    if (m > 1) {
        landing.comboBonus = true;
        landing.comboMultiplier = static_cast<int>(m);
    }
    if (vehicleBonus) currentComboScore *= 1.5f;
    if (sketchy) currentComboScore *= 0.5f;
    landing.points = currentComboScore;
    landing.tricks = std::move(currentComboList);
    currentComboList.clear();
    landedCombos.push_back({key, static_cast<int>(currentComboScore)});
    comboList.push_back(key);
    return landing;
}

// Clear empties both conditions, so a second call for the same bail is not counted.
void ComboScoring::Cancel() {
    if (inTrickCombo || !currentComboList.empty()) failedCombos += 1;
    Clear();
}

void ComboScoring::Clear() {
    currentComboList.clear();
    inTrickCombo = bigTrickBonus = vehicleBonus = false;
    timeInAirSinceLastTrick = 0;
    currentComboScore = 0;
    fillerTrickInWaiting = currentScoringTrick = TRICK_NONE;
}

void ComboScoring::KeepLanded() { combosKept = landedCombos.size(); }

void ComboScoring::VoidSinceKept() {
    // The fields are public; the min keeps the start inside the list if it was shortened since
    // KeepLanded.
    const size_t kept = std::min(combosKept, landedCombos.size());
    voidedCombos.insert(voidedCombos.end(), landedCombos.begin() + static_cast<long>(kept), landedCombos.end());
    landedCombos.resize(kept);
}

// Compares whole multiples: 29900 to 30100 goes from 0 to 1 and earns a life. Passing several at
// once still answers a single true.
bool ComboScoring::EarnsExtraLife(float scoreBefore, float scoreAfter) const {
    return std::trunc(scoreBefore / extraLifeScore) < std::trunc(scoreAfter / extraLifeScore);
}

}  // namespace tl
