/*
 * Builds the shared session on first request and hands it to the engine to own.
 */
#include "settings/game_session.h"

namespace tl {

GameSession::GameSession(Engine& engine)
    : prefs(&engine.saveDir), account(prefs), globals(prefs, account, engine.screen) {
    prefs.onStartUp = [this](bool usesFile) { globals.foundDataFile = usesFile; };
}

GameSession& GameSession::Of(Engine& engine) {
    if (!engine.Session()) engine.SetSession(std::make_unique<GameSession>(engine));
    // Relies on the engine's session always being a GameSession; the cast is unchecked.
    return static_cast<GameSession&>(*engine.Session());
}

}  // namespace tl
