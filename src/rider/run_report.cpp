#include "rider/run_report.h"

#include <cstdio>

#include "rider/skater_control.h"
#include "settings/global_settings.h"

namespace tl {

void ReportRun(const SkaterControl& rider, nlohmann::json& report) {
    Vec3 p = rider.theSkater ? rider.theSkater->Position() : Vec3{0, 0, 0};
    report["gameState"] = rider.currentGameState;
    report["moveType"] = rider.currentMoveType;
    report["x"] = p.x;
    report["y"] = p.y;
    report["speed"] = rider.moveVector.x;
    report["slams"] = rider.slamCount;
    report["lives"] = GlobalSettings::levelSelectNumberOfLives;
    report["score"] = GlobalSettings::levelSelectCurrentScore;
    report["tokens"] = GlobalSettings::levelSelectTokensCollectedLevel;
    report["menu"] = rider.showEndgameMenu ? rider.currentMenuMode : SkaterControl::MENU_NONE;
    report["levelFinished"] = rider.finishedLevel;
    nlohmann::json combos = nlohmann::json::array();
    for (const auto& c : rider.landedCombos) combos.push_back({{"key", c.key}, {"points", c.points}});
    report["combos"] = combos;
    report["combosFailed"] = rider.failedCombos;
    report["checkpoints"] = rider.reachCount;
    report["livesGained"] = rider.livesGained;
    report["livesLost"] = rider.livesLost;
    report["tokensCollected"] = rider.tokensCollected;
    report["starsCollected"] = rider.starsCollected;
    report["boosts"] = rider.boostCount;
    report["obstacleHits"] = rider.obstacleHits;
}

std::string TraceLine(long frame, const SkaterControl& rider) {
    Vec3 p = rider.theSkater ? rider.theSkater->Position() : Vec3{0, 0, 0};
    float rotation = rider.theSkater ? rider.theSkater->EulerAngles().z : 0;
    if (rotation > 180) rotation -= 360;  // -180 to 180: level reads 0, not 360
    char line[200];
    std::snprintf(line, sizeof line, "%ld %.4f %.4f %.3f %.4f %.4f %d %d %d", frame, p.x, p.y, rotation,
                  rider.moveVector.x, rider.moveVector.y, rider.currentMoveType, rider.currentTrick,
                  rider.currentSheetFrame);
    return line;
}

}  // namespace tl
