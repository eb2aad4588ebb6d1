// What the menus have chosen (menus write, the in-game scene reads it once,
// as a RunRequest): the location, the level or race and the mode, and where
// each menu was left.
#pragma once

#include "settings/run_request.h"

namespace tl {

struct MenuSelection {
    int levelSelectCurrentLocationNumber = 3;  // 1..4; first-run init makes it 1
    int levelSelectCurrentLevelNumber = 1;     // level 1..15, or race 1..30 in race mode
    bool raceMode = false;                     // racing the ghost
    bool levelSelectMode = true;               // lives, carried score, checkpoints
    int resetStartLevel = 1;                   // last level chosen in the level menu
    int menuCurrentPanelNumber = 1;            // main menu carousel: 1..4 locations, 5 races
    int currentRacePageNumber = 1;             // race menu page 1 or 2

    // The run the selection asks for, as the level loader takes it.
    RunRequest CurrentRunRequest() const {
        return {levelSelectCurrentLocationNumber, levelSelectCurrentLevelNumber, raceMode, levelSelectMode};
    }
    // A request for level 0 loads level 1; in the level-select game the
    // selection then becomes level 1 of the first location.
    void TakeRunRequest(const RunRequest& run) {
        if (run.level != 0 || !run.levelSelect) return;
        levelSelectCurrentLevelNumber = 1;
        levelSelectCurrentLocationNumber = 1;
    }
};

}  // namespace tl
