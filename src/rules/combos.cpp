// Trick combos: what each trick is worth, the combo's multiplier and
// bonuses, and turning a landed combo into level score.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

using SC = SkaterControl;

// Manual-mode points; every trick not listed scores 0 (the ollie among them).
constexpr std::array<std::pair<int, float>, 32> kManualScores{{
    {SC::TRICK_BUNNY_HOP, 50},        {SC::TRICK_360_JUMP, 250},       {SC::TRICK_BARSPIN, 75},
    {SC::TRICK_TAILWHIP, 200},        {SC::TRICK_NOHANDS, 75},         {SC::TRICK_BACKFLIP, 100},
    {SC::TRICK_FRONTFLIP, 100},       {SC::TRICK_SUPERMAN, 350},       {SC::TRICK_NOHANDS_FLIP, 500},
    {SC::TRICK_TOOTHPICK, 250},       {SC::TRICK_ICEPICK, 250},        {SC::TRICK_BMX_FEEBLE, 250},
    {SC::TRICK_BMX_SMITH, 250},       {SC::TRICK_DOUBLE_BACKFLIP, 1500}, {SC::TRICK_PEG_GRIND, 100},
    {SC::TRICK_5050_GRIND, 100},      {SC::TRICK_360_KICKFLIP, 300},   {SC::TRICK_360_OLLIE, 250},
    {SC::TRICK_NOLLIE_360_KICKFLIP, 400}, {SC::TRICK_NOLLIE_360_OLLIE, 350}, {SC::TRICK_POPSHUV, 150},
    {SC::TRICK_NOLLIE_POPSHUV, 250},  {SC::TRICK_KICKFLIP, 300},       {SC::TRICK_NOLLIEFLIP, 150},
    {SC::TRICK_BOARDSLIDE, 250},      {SC::TRICK_FIVE_O, 200},         {SC::TRICK_SMITH_GRIND, 200},
    {SC::TRICK_NOSESLIDE, 200},       {SC::TRICK_BACKLIP, 200},        {SC::TRICK_DARKSLIDE, 200},
    {SC::TRICK_KROOKS, 200},          {SC::TRICK_NOSE_BLUNT, 350},
}};

}  // namespace

// Looks up the worth of one trick and changes no state, so the hang-time bonus is left to
// CalculateTrickScore.
float SkaterControl::BaseTrickScore(int trickType) const {
    if (Globals().levelSelectAutoMode) {
        // Auto mode: every trick alike, the plain grinds a quarter.
        bool plainGrind = trickType == TRICK_PEG_GRIND || trickType == TRICK_5050_GRIND;
        return plainGrind ? autoModeTrickScore / 4 : autoModeTrickScore;
    }
    for (const auto& [id, points] : kManualScores)
        if (id == trickType) return points;
    return 0;
}

// Builds the key by which combos are compared, in trick order: ids 3 and 12 give "3_12_". The
// separator keeps that apart from 31 and 2, which give "31_2_".
std::string SkaterControl::ArrayListToString(const std::vector<int>& list) {
    std::string key;
    for (int id : list) key += std::to_string(id) + "_";
    return key;
}

// Not a pure lookup: paying the hang-time bonus also restarts the air clock, so one long hang pays
// 1.5 times for a single trick. A 200-point trick then gives 300. The landing in EndTrickCombo
// goes through here too and can collect the bonus.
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
    // Off the rail a filler trick is only remembered, and a newer one replaces it.
    // UpdateTrickDisplay passes it back here once the grind has begun.
    if (IsFillerTrick(t) && currentMoveType != MOVE_GRINDING) {
        fillerTrickInWaiting = t;  // scored once the rider is on the rail
        return;
    }
    // The trick that opens a combo adds no points here; EndTrickCombo scores the last trick at the
    // landing, which for a one-trick combo is the opener.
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
    // The range check comes first because currentScoringTrick indexes the frame table; an id
    // outside it leaves length at 0, and then no landing counts as a dud.
    const FrameList* frames = currentScoringTrick >= 0 && currentScoringTrick < numberOfTricks
                                  ? trickFrameIndexes[static_cast<size_t>(currentScoringTrick)]
                                  : nullptr;
    const int length = frames ? static_cast<int>(frames->size()) : 0;
    // Landing in mid-animation is a dud: with 20 frames, that is frames 2 to 16. It must be known
    // before AddCurrentComboScore, which halves the points.
    if (currentFrame > 1 && currentFrame < length - 3) dudLanding = true;
    inTrickCombo = false;
    currentComboScore += CalculateTrickScore(currentScoringTrick);  // the last trick once more
    SetTrickListColor(guiComboLandedColor);
    trickDisplayTimer = 0;
    // Needs currentComboList still filled, and must run before this combo joins comboList, or the
    // combo would count as a repeat of itself.
    AddCurrentComboScore();
    RefreshTrickDisplay();
    const std::string key = ArrayListToString(currentComboList);
    // By now the score includes the multiplier, repeats and bonuses; the cast drops its fraction.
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
    // Half a point of multiplier per trick, at least 1, shared among all landings of the same
    // sequence. Five tricks worth 1000, landed once before, give 2.5 * 1000 / 2 = 1250.
    currentComboScore = m * currentComboScore / (repeats + 1);
    if (m > 1) {
        comboBonus = true;
        // Keeps the whole part only, so five tricks score by 2.5 but store 2.
        comboMultiplier = static_cast<int>(m);
    }
    if (vehicleBonus) currentComboScore *= 1.5f;
    if (dudLanding) currentComboScore *= 0.5f;
    const float before = Globals().levelSelectCurrentScore;
    // Only whole points are added, so a level score that starts whole stays whole.
    Globals().levelSelectCurrentScore += std::trunc(currentComboScore);
    // Compares how many full extraLifeScore steps fit before and after; a combo that crosses a
    // step calls AddLife once.
    if (std::trunc(before / extraLifeScore) < std::trunc(Globals().levelSelectCurrentScore / extraLifeScore))
        AddLife();
    UpdateCurrentScore();
}

// A failed combo never reaches AddCurrentComboScore or comboList, so it earns nothing and does not
// lower the worth of a later landing of the same tricks.
void SkaterControl::CancelCombo() {
    if (inTrickCombo || !currentComboList.empty()) failedCombos += 1;
    SetTrickListColor(guiComboFailedColor);
    ShowGUIPart(GUI_bailedTransform);
    boostingCombo = false;
    ClearComboState();
}

void SkaterControl::UpdateTrickDisplay() {
    if (inTrickCombo) {
        // Time on a rail is not air time, so the hang is measured from the moment the rider leaves
        // it.
        if (currentMoveType == MOVE_GRINDING)
            timeInAirSinceLastTrick = 0;
        else
            timeInAirSinceLastTrick += currentDelta;
        if (fillerTrickInWaiting != TRICK_NONE && currentMoveType == MOVE_GRINDING) {
            int waiting = fillerTrickInWaiting;
            // Emptied so that the waiting trick is added once, not on every frame of the grind.
            fillerTrickInWaiting = TRICK_NONE;
            AddTrickToCombo(waiting);
        }
        return;
    }
    // Runs only between combos; EndTrickCombo zeroes the timer, so the landed tricks stay up for
    // the full trickDisplayDelay.
    trickDisplayTimer += currentDelta;
    if (trickDisplayTimer >= trickDisplayDelay) {
        trickDisplayTimer = 0;
        FlushDisplayTricks();
    }
}

}  // namespace tl
