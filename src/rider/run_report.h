// What a headless run tells its caller about the rider: the JSON keys the
// tools and tests read, and one trace line per frame.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tl {

class SkaterControl;

// Adds gameState, moveType, x, y, speed, slams, lives, score, tokens, menu.
void ReportRun(const SkaterControl& rider, nlohmann::json& report);

// "frame x y rotation speedX speedY moveType trick sheetFrame"
std::string TraceLine(long frame, const SkaterControl& rider);

}  // namespace tl
