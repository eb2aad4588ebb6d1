// The master volume (the settings' slider, percent) kept in the
// preference store beside the other settings.
#pragma once

#include "platform/engine.h"

namespace tl {

inline constexpr const char* kPrefMasterVolume = "MASTER_VOLUME";

// The saved volume into engine.masterVolume (100 when none is saved).
void LoadMasterVolume(Engine& engine);
// engine.masterVolume into the store, flushed.
void SaveMasterVolume(Engine& engine);

}  // namespace tl
