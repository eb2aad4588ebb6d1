// The level-select game's run carried from one level to the next: score,
// lives, the checkpoint to start from and the tokens. Saved with guard
// hashes, so a game left mid-level goes on from its checkpoint.
#pragma once

#include <string>

namespace tl {

struct CarriedRun {
    float levelSelectCurrentScore = 0;           // run score, whole numbers
    int levelSelectNumberOfLives = 5;
    float levelSelectCurrentCheckpointXPos = 0;  // world units
    float levelSelectCurrentCheckpointYPos = 0;  // world units
    int levelSelectTokensCollectedLevel = 0;
    int levelSelectTokensCollectedTotal = 0;
    int levelSelectLastTokenCount = 0;  // tokens of the level just finished
    int levelSelectLevelSlamCount = 0;
    std::string levelSelectCurrentScoreHash;
    std::string levelSelectNumberOfLivesHash;
};

}  // namespace tl
