// What a headless run tells about the menus at its end: the screen shown
// and what the screen holds that a test or tool reads (the carousel panel
// and its labels, the level grid with its flags, the race page, the
// settings, the level chosen and the loading panel's line).
#pragma once

#include <nlohmann/json.hpp>

namespace tl {

class Engine;

// Adds menuScreen and the keys of the controller of the loaded scene
// (nothing for the in-game scene, whose rider reports itself).
void ReportMenus(Engine& engine, nlohmann::json& report);

}  // namespace tl
