// What a menu controller's wiring missed: the nodes come from its scene
// builder, the sounds by their manifest names.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/sound_lookup.h"

namespace tl {

struct MenuFinder {
    Engine& engine;
    std::string missing;
    std::string silent;  // sounds the data lacks, stand-ins now

    SoundSource* Sound(std::string_view name) { return &FindSoundOrSilent(engine.CurrentScene(), name, silent); }
    // Logs the missing node (and the silent sounds) for the controller;
    // true when no node was missed.
    bool Report(std::string_view controller) const;
};

}  // namespace tl
