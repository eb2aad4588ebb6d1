// Trick combos: what each trick is worth, the combo's multiplier and
// bonuses, and turning a landed combo into level score.
#include <algorithm>
#include <cmath>
#include <utility>

#include "rider/skater_control.h"
#include "rider/trick_rows.h"
#include "settings/game_session.h"

namespace tl {

float SkaterControl::BaseTrickScore(int trickType) const {
    if (Globals().levelSelectAutoMode) {
        // Auto mode: every trick alike, the plain grinds a quarter.
        bool plainGrind = trickType == TRICK_PEG_GRIND || trickType == TRICK_5050_GRIND;
        return plainGrind ? autoModeTrickScore / 4 : autoModeTrickScore;
    }
    return TrickRowOf(trickType).points;  // 0 for the ollie and every pose
}

std::string SkaterControl::ArrayListToString(const std::vector<int>& list) {
    std::string key;
    for (int id : list) key += std::to_string(id) + "_";
    return key;
}

float SkaterControl::CalculateTrickScore(int trickType) {
    float score = BaseTrickScore(trickType);
    if (timeInAirSinceLastTrick >= bigGapHangTime) {
        bigTrickBonus = true;
        timeInAirSinceLastTrick = 0;
        score *= 1.5f;
    }
    return score;
}

void SkaterControl::AddTrickToCombo(int t) {
    if (t == TRICK_VICTORY || t == TRICK_RACE_LOST || t == TRICK_PUSH_OFF) return;
    if (IsFillerTrick(t) && currentMoveType != MOVE_GRINDING) {
        fillerTrickInWaiting = t;  // scored once the rider is on the rail
        return;
    }
    if (inTrickCombo)
        currentComboScore += CalculateTrickScore(t);
    else
        StartTrickCombo();
    currentScoringTrick = t;
    currentComboList.push_back(t);
    RefreshTrickDisplay();
}

void SkaterControl::StartTrickCombo() {
    FlushDisplayTricks();
    SetTrickListColor(guiTextColor);
    inTrickCombo = true;
}

void SkaterControl::EndTrickCombo() {
    if (!inTrickCombo) return;
    const FrameList* frames = currentScoringTrick >= 0 && currentScoringTrick < numberOfTricks
                                  ? trickFrameIndexes[static_cast<size_t>(currentScoringTrick)]
                                  : nullptr;
    const int length = frames ? static_cast<int>(frames->size()) : 0;
    if (currentFrame > 1 && currentFrame < length - 3) dudLanding = true;
    inTrickCombo = false;
    currentComboScore += CalculateTrickScore(currentScoringTrick);  // the last trick once more
    SetTrickListColor(guiComboLandedColor);
    trickDisplayTimer = 0;
    AddCurrentComboScore();
    RefreshTrickDisplay();
    const std::string key = ArrayListToString(currentComboList);
    landedCombos.push_back({key, static_cast<int>(currentComboScore)});
    comboList.push_back(key);
    currentComboList.clear();
    dudLanding = false;
}

void SkaterControl::AddCurrentComboScore() {
    const std::string key = ArrayListToString(currentComboList);
    const auto n = static_cast<float>(currentComboList.size());
    const auto repeats = static_cast<float>(std::count(comboList.begin(), comboList.end(), key));
    const float m = std::max(1.0f, n * 0.5f);
    currentComboScore = m * currentComboScore / (repeats + 1);
    if (m > 1) {
        comboBonus = true;
        comboMultiplier = static_cast<int>(m);
    }
    if (vehicleBonus) currentComboScore *= 1.5f;
    if (dudLanding) currentComboScore *= 0.5f;
    const float before = Globals().levelSelectCurrentScore;
    Globals().levelSelectCurrentScore += std::trunc(currentComboScore);
    if (std::trunc(before / extraLifeScore) < std::trunc(Globals().levelSelectCurrentScore / extraLifeScore))
        AddLife();
    UpdateCurrentScore();
}

void SkaterControl::CancelCombo() {
    if (inTrickCombo || !currentComboList.empty()) failedCombos += 1;
    SetTrickListColor(guiComboFailedColor);
    ShowGUIPart(GUI_bailedTransform);
    boostingCombo = false;
    ClearComboState();
}

void SkaterControl::UpdateTrickDisplay() {
    if (inTrickCombo) {
        if (currentMoveType == MOVE_GRINDING)
            timeInAirSinceLastTrick = 0;
        else
            timeInAirSinceLastTrick += currentDelta;
        if (fillerTrickInWaiting != TRICK_NONE && currentMoveType == MOVE_GRINDING) {
            int waiting = fillerTrickInWaiting;
            fillerTrickInWaiting = TRICK_NONE;
            AddTrickToCombo(waiting);
        }
        return;
    }
    trickDisplayTimer += currentDelta;
    if (trickDisplayTimer >= trickDisplayDelay) {
        trickDisplayTimer = 0;
        FlushDisplayTricks();
    }
}

}  // namespace tl
