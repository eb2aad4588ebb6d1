// What the level loader is asked to load: the run's location, its level or
// race, and its mode. The in-game controller makes one from the menu's
// selection; the loader reads nothing else and writes nothing back.
#pragma once

namespace tl {

struct RunRequest {
    int location = 1;          // 1..4; a race's scenery location
    int level = 1;             // level 1..15, or race 1..30 in a race; 0 means 1
    bool race = false;         // racing the ghost: the level is a race number
    bool levelSelect = true;   // lives, the carried score and checkpoints
};

}  // namespace tl
