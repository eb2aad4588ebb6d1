// GameSession: everything one game shares between its scenes, owned by the
// engine. Reach it from anything that has the engine:
//
//   GlobalSettings& gs = GameSession::Of(engine).globals;   // or Globals(engine)
//   gs.levelSelectCurrentLevelNumber = 3;
//   gs.SaveLevelScores();
//
// A new engine is a new game: nothing needs resetting between games, so
// tools and tests can run thousands of them in one process (one engine per
// thread at a time).
#pragma once

#include <string>

#include "platform/engine.h"
#include "settings/game_services_account.h"
#include "settings/global_settings.h"
#include "settings/pref_store.h"

namespace tl {

// Choices made when the game is started, not by the player in a menu.
struct RunOptions {
    bool developmentEditor = false;  // the level editor's keys (--dev)
    std::string ghostFileOverride;   // race this ghost file instead of the packaged one
};

class GameSession : public EngineSession {
public:
    explicit GameSession(Engine& engine);

    // The engine's session, made on first use.
    static GameSession& Of(Engine& engine);

    // Declared in the order they depend on each other; destroyed in reverse.
    PrefStore prefs;              // saved progress; the engine's saveDir at first use
    GameServicesAccount account;  // achievements and leaderboard, beside the store
    GlobalSettings globals;       // selection, settings, progress: the shared state
    RunOptions options;
    bool toldProgressCannotBeSaved = false;  // in the window, once a game
};

// Shorthand for GameSession::Of(engine).globals.
inline GlobalSettings& Globals(Engine& engine) { return GameSession::Of(engine).globals; }

}  // namespace tl
