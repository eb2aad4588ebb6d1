#include "settings/game_session.h"

namespace tl {

GameSession& GameSession::Of(Engine& engine) {
    if (!engine.Session()) engine.SetSession(std::make_unique<GameSession>());
    return static_cast<GameSession&>(*engine.Session());
}

}  // namespace tl
