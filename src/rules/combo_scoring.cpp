// Trick and combo scoring: what each trick is worth, the combo's
// multiplier and bonuses, repeats and the landed combos of a run.
#include "rules/combo_scoring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tl {

namespace {

using CS = ComboScoring;

// Manual-mode points; every trick not listed scores 0 (the ollie among them).
constexpr std::array<std::pair<int, float>, 32> kManualScores{{
    {CS::TRICK_BUNNY_HOP, 50},        {CS::TRICK_360_JUMP, 250},       {CS::TRICK_BARSPIN, 75},
    {CS::TRICK_TAILWHIP, 200},        {CS::TRICK_NOHANDS, 75},         {CS::TRICK_BACKFLIP, 100},
    {CS::TRICK_FRONTFLIP, 100},       {CS::TRICK_SUPERMAN, 350},       {CS::TRICK_NOHANDS_FLIP, 500},
    {CS::TRICK_TOOTHPICK, 250},       {CS::TRICK_ICEPICK, 250},        {CS::TRICK_BMX_FEEBLE, 250},
    {CS::TRICK_BMX_SMITH, 250},       {CS::TRICK_DOUBLE_BACKFLIP, 1500}, {CS::TRICK_PEG_GRIND, 100},
    {CS::TRICK_5050_GRIND, 100},      {CS::TRICK_360_KICKFLIP, 300},   {CS::TRICK_360_OLLIE, 250},
    {CS::TRICK_NOLLIE_360_KICKFLIP, 400}, {CS::TRICK_NOLLIE_360_OLLIE, 350}, {CS::TRICK_POPSHUV, 150},
    {CS::TRICK_NOLLIE_POPSHUV, 250},  {CS::TRICK_KICKFLIP, 300},       {CS::TRICK_NOLLIEFLIP, 150},
    {CS::TRICK_BOARDSLIDE, 250},      {CS::TRICK_FIVE_O, 200},         {CS::TRICK_SMITH_GRIND, 200},
    {CS::TRICK_NOSESLIDE, 200},       {CS::TRICK_BACKLIP, 200},        {CS::TRICK_DARKSLIDE, 200},
    {CS::TRICK_KROOKS, 200},          {CS::TRICK_NOSE_BLUNT, 350},
}};

}  // namespace

float ComboScoring::BaseTrickScore(int trickType, bool autoMode) const {
    if (autoMode) {
        bool plainGrind = trickType == TRICK_PEG_GRIND || trickType == TRICK_5050_GRIND;
        return plainGrind ? autoModeTrickScore / 4 : autoModeTrickScore;
    }
    for (const auto& [id, points] : kManualScores)
        if (id == trickType) return points;
    return 0;
}

std::string ComboScoring::ComboKey(const std::vector<int>& tricks) {
    std::string key;
    for (int id : tricks) key += std::to_string(id) + "_";
    return key;
}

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
    if (grinding)
        timeInAirSinceLastTrick = 0;
    else
        timeInAirSinceLastTrick += dt;
    if (fillerTrickInWaiting == TRICK_NONE || !grinding) return TRICK_NONE;
    return std::exchange(fillerTrickInWaiting, TRICK_NONE);
}

ComboLanding ComboScoring::Land(bool sketchy, bool autoMode) {
    ComboLanding landing;
    landing.dudLanding = sketchy;
    inTrickCombo = false;
    currentComboScore += CalculateTrickScore(currentScoringTrick, autoMode);  // the last trick once more
    const std::string key = ComboKey(currentComboList);
    const auto n = static_cast<float>(currentComboList.size());
    const auto repeats = static_cast<float>(std::count(comboList.begin(), comboList.end(), key));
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
    const size_t kept = std::min(combosKept, landedCombos.size());
    voidedCombos.insert(voidedCombos.end(), landedCombos.begin() + static_cast<long>(kept), landedCombos.end());
    landedCombos.resize(kept);
}

bool ComboScoring::EarnsExtraLife(float scoreBefore, float scoreAfter) const {
    return std::trunc(scoreBefore / extraLifeScore) < std::trunc(scoreAfter / extraLifeScore);
}

}  // namespace tl
