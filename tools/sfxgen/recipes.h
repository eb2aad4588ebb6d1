// What a clip is made of: its recipe (a function that returns n samples at
// kRate) and the row that names it for the game. Each group's file holds
// its recipes and its rows, so a new sound is one recipe and one row there;
// sfxgen writes every row into the sound manifest the scenes read.
#pragma once

#include <vector>

#include "synth.h"

namespace sfx {

// The scene whose sound nodes a clip becomes.
inline constexpr const char* kInGame = "ingame";
inline constexpr const char* kMenu = "menu";

struct ClipRecipe {
    const char* name;        // the scene's sound node and the file name
    const char* scene;       // kInGame or kMenu
    bool loop;               // loops are made seamless; one-shots end in silence
    float volume;            // the source's default volume, 0 to 1
    float seconds;           // the clip's length (a loop's period)
    float loudnessDb;        // RMS of the loudest 100 ms, dBFS
    Buffer (*make)(Rng& rng, int n);  // n samples (loops get their run-on too)
    const char* sounds;      // what a player hears, for the review page
};

// The rider: wheels, grinds, hops and landings (rider_sounds.cpp).
const std::vector<ClipRecipe>& RiderClips();
// Rewards and buttons (reward_sounds.cpp).
const std::vector<ClipRecipe>& RewardClips();
// Vehicles and creatures (obstacle_sounds.cpp).
const std::vector<ClipRecipe>& ObstacleClips();

}  // namespace sfx
