/*
 * Copies a run's state into JSON keys and formats a single trace line for a frame. ReportRun
 * writes the ride, score and pickup values first, then passes the same JSON object to
 * ReportFinish, which adds the outcome, the ghost and what comes next. Both entry points take the
 * rider by const reference and fall back to zeros when it has no node. ghostGap, bestTime,
 * raceFlagsStored and bestScore appear just when they apply, so a reader must test for them.
 */
#include "rider/run_report.h"

#include <cstdio>

#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

// The finish's outcome: flags, race result, what was stored and what comes next.
void ReportFinish(const SkaterControl& rider, nlohmann::json& report) {
    using G = GlobalSettings;
    const bool done = rider.finishedLevel;
    const bool race = rider.Globals().raceMode;
    nlohmann::json earned = nlohmann::json::array();
    // A race or an unfinished run leaves the list empty, and it is still written as an empty
    // array.
    if (done && !race) {
        if (rider.achievedScore) earned.push_back("score");
        if (rider.achievedTokens) earned.push_back("tokens");
        if (rider.achievedLives) earned.push_back("noSlams");
    }
    report["flags"] = !done ? 0 : race ? rider.flagCount : rider.LevelFlagsEarned();
    report["flagsEarned"] = earned;
    report["raceWon"] = done && race && rider.wonRace;
    report["raceLost"] = done && race && rider.lostTheRace;
    // The clock is reported during a race too, while the margin stays 0 until the finish.
    report["raceTime"] = race ? rider.displayTimeElapsed : 0.0f;
    report["raceMargin"] = done && race ? rider.raceMargin : 0.0f;
    report["ghostState"] = rider.ghost.currentGhostPlayback;
    report["ghostRecords"] = static_cast<int>(rider.ghost.ghostNumberOfFrames);
    report["ghostOwnBest"] = rider.ghost.racingOwnBest;
    if (rider.ghost.ghostGapKnown) report["ghostGap"] = rider.ghost.ghostGap;
    const int loc = rider.locationNumberAtStart, level = rider.levelNumberAtStart;
    // The start numbers name the level that was ridden, even if the current ones have moved on.
    // Race 1 reads index 0; the range test keeps the initial -1 from becoming a huge index. A race
    // outside the range gets neither bestTime nor bestScore.
    if (race && level >= 1 && level <= G::numberOfRaces) {
        const float best = rider.Globals().raceTimes[static_cast<size_t>(level - 1)];
        report["bestTime"] = best;
        report["raceFlagsStored"] = rider.Globals().raceFlags[static_cast<size_t>(level - 1)];
    } else if (!race) {
        report["bestScore"] = rider.Globals().GetHighScoreForLocationAndLevel(loc, level);
    }
    report["nextLocation"] = rider.Globals().levelSelectCurrentLocationNumber;
    report["nextLevel"] = rider.Globals().levelSelectCurrentLevelNumber;
    report["nextBackToMenu"] = rider.nextBackToMenu;
    report["backToMenuPanel"] = rider.backToMenuPanel;
    report["showCredits"] = rider.showCredits || rider.showRaceCredits;
}

}  // namespace

void ReportRun(const SkaterControl& rider, nlohmann::json& report) {
    Vec3 p = rider.theSkater ? rider.theSkater->Position() : Vec3{0, 0, 0};
    report["gameState"] = rider.currentGameState;
    report["moveType"] = rider.currentMoveType;
    report["x"] = p.x;
    report["y"] = p.y;
    // Horizontal velocity alone; a vertical drop does not show here.
    report["speed"] = rider.moveVector.x;
    report["slams"] = rider.slamCount;
    // Slams before the first checkpoint are free: only these cost the flag.
    report["slamsAfterCheckpoint"] = rider.slamsAfterCheckpoint;
    report["lives"] = rider.Globals().levelSelectNumberOfLives;
    report["score"] = rider.Globals().levelSelectCurrentScore;
    report["tokens"] = rider.Globals().levelSelectTokensCollectedLevel;
    // The stored mode counts just while the popup is up; otherwise both keys read 0.
    report["menu"] = rider.showEndgameMenu ? rider.currentMenuMode : SkaterControl::MENU_NONE;
    // Which popup was asked for: menu folds pause and game over together.
    report["popup"] = rider.showEndgameMenu ? rider.popupShown : SkaterControl::MENU_NONE;
    report["levelFinished"] = rider.finishedLevel;
    // Starting from an explicit array makes a run without combos report [] instead of null. The
    // two braced pairs below become an object with key and points.
    nlohmann::json combos = nlohmann::json::array();
    for (const auto& c : rider.scoring.landedCombos) combos.push_back({{"key", c.key}, {"points", c.points}});
    report["combos"] = combos;
    report["combosFailed"] = rider.scoring.failedCombos;
    nlohmann::json voided = nlohmann::json::array();
    for (const auto& c : rider.scoring.voidedCombos) voided.push_back({{"key", c.key}, {"points", c.points}});
    report["combosVoided"] = voided;
    report["checkpoints"] = rider.reachCount;
    report["livesGained"] = rider.livesGained;
    report["livesLost"] = rider.livesLost;
    report["tokensCollected"] = rider.tokensCollected;
    report["starsCollected"] = rider.starsCollected;
    report["boosts"] = rider.boostCount;
    report["obstacleHits"] = rider.obstacleHits;
    ReportFinish(rider, report);
}

std::string TraceLine(long frame, const SkaterControl& rider) {
    Vec3 p = rider.theSkater ? rider.theSkater->Position() : Vec3{0, 0, 0};
    float rotation = rider.theSkater ? rider.theSkater->EulerAngles().z : 0;
    if (rotation > 180) rotation -= 360;  // -180 to 180: level reads 0, not 360
    // snprintf stops at 199 characters plus the terminator, so extreme values shorten the line
    // instead of overrunning the buffer.
    char line[200];
    std::snprintf(line, sizeof line, "%ld %.4f %.4f %.3f %.4f %.4f %d %d %d", frame, p.x, p.y, rotation,
                  rider.moveVector.x, rider.moveVector.y, rider.currentMoveType, rider.currentTrick,
                  rider.currentSheetFrame);
    return line;
}

}  // namespace tl
