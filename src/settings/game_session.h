// GameSession: everything one game shares between its scenes, owned by the
// engine. Reach it from anything that has the engine:
//
//   GlobalSettings& gs = GameSession::Of(engine).globals;
//   gs.levelSelectCurrentLevelNumber = 3;
//   gs.SaveLevelScores();
//
// A new engine is a new game: nothing needs resetting between games.
#pragma once

#include "platform/engine.h"
#include "settings/game_services_account.h"
#include "settings/global_settings.h"
#include "settings/pref_store.h"

namespace tl {

class GameSession : public EngineSession {
public:
    // The engine's session, made on first use.
    static GameSession& Of(Engine& engine);

    GlobalSettings globals;  // selection, settings, progress: the shared state
    PrefStore prefs;         // the saved progress store
    GameServicesAccount account;
};

// Shorthand for GameSession::Of(engine).globals.
inline GlobalSettings& Globals(Engine& engine) { return GameSession::Of(engine).globals; }

}  // namespace tl
