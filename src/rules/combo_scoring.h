// Trick and combo scoring, on its own: tricks and landings go in, points
// come out. It knows nothing of the screen, the level score or lives; the
// controller shows the trick list and adds the points to the run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rider/trick_catalogue.h"

namespace tl {

// One landed combo: its key (trick ids joined by '_') and what it scored.
struct LandedCombo {
    std::string key;
    int points;
};

// What a landing came to, for the trick list and the level score.
struct ComboLanding {
    std::vector<int> tricks;    // the combo's tricks in order
    float points = 0;           // the combo's score; the level adds it truncated
    bool comboBonus = false;    // a multiplier above 1 applied
    int comboMultiplier = 0;    // that multiplier, whole
    bool dudLanding = false;    // landed mid-animation: half points
};

class ComboScoring : public TrickIds {
public:
    enum class Added { Ignored, Waiting, Started, Joined };

    // The points of one trick before bonuses: manual mode by the table,
    // auto mode alike for all (the plain grinds a quarter).
    float BaseTrickScore(int trickType, bool autoMode) const;
    // A trick done: Started when it opens a combo (the state is cleared
    // first), Joined when it adds to the running one, Waiting for a grind
    // asked for before the rider is on the rail, Ignored for poses.
    Added AddTrick(int trickType, bool grinding, bool autoMode);
    // One run step while a combo runs: the hang time, and the waiting
    // grind once the rider is on the rail (TRICK_NONE otherwise). The
    // caller adds a returned trick with AddTrick.
    int Step(float dt, bool grinding);
    // Lands the running combo; sketchy when the last trick's animation had
    // not finished. Counts it among the landed combos.
    ComboLanding Land(bool sketchy, bool autoMode);
    // A bail: the running combo is lost (counted when there was one).
    void Cancel();
    // Forgets the running combo (a flushed trick list does).
    void Clear();
    // The landed combos so far are safe: a checkpoint saved their points.
    void KeepLanded();
    // A slam reloads the last saved score: the combos landed since move
    // to voidedCombos.
    void VoidSinceKept();
    // A life at every multiple of extraLifeScore the level score passes.
    bool EarnsExtraLife(float scoreBefore, float scoreAfter) const;
    static std::string ArrayListToString(const std::vector<int>& tricks);

    float bigGapHangTime = 1;        // s airborne between tricks for the bonus
    float extraLifeScore = 30000;    // a life at every multiple
    float autoModeTrickScore = 100;

    std::vector<int> currentComboList;   // trick ids of the running combo
    std::vector<std::string> comboList;  // keys of the combos landed since the (re)start
    bool inTrickCombo = false;
    float currentComboScore = 0;
    int currentScoringTrick = TRICK_NONE;
    int fillerTrickInWaiting = TRICK_NONE;  // a grind asked for before the rail
    float timeInAirSinceLastTrick = 0;      // s not grinding since the last hang-time bonus
    bool bigTrickBonus = false;
    bool vehicleBonus = false;              // the combo grinds a vehicle: x1.5
    // What the run's combos came to, for run reports.
    std::vector<LandedCombo> landedCombos;
    std::vector<LandedCombo> voidedCombos;  // landed, then lost with the score a slam reloads
    size_t combosKept = 0;                  // landedCombos up to the last saved score
    int failedCombos = 0;

private:
    float CalculateTrickScore(int trickType, bool autoMode);
};

}  // namespace tl
