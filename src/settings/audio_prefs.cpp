/*
 * Moves the master volume between the engine and the session's preference store. Loading limits it
 * to 0 to 100, so a stored 250 becomes 100.
 */
#include "settings/audio_prefs.h"

#include <algorithm>

#include "settings/game_session.h"

namespace tl {

void LoadMasterVolume(Engine& engine) {
    engine.masterVolume = std::clamp(GameSession::Of(engine).prefs.GetFloat(kPrefMasterVolume, 100), 0.0f, 100.0f);
}

void SaveMasterVolume(Engine& engine) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    prefs.SetFloat(kPrefMasterVolume, engine.masterVolume);
    prefs.Flush();
}

}  // namespace tl
