// The game's game-services account: the local account in the save folder
// the session's preference store uses, opened at first use with the
// game's achievements. One per game session.
//
// Report confirmations arrive on a later frame: a scene keeps a node with
// a GameServicesPump (or calls DeliverPending once per frame).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/behaviour.h"
#include "platform/game_services.h"

namespace tl {

class PrefStore;

class GameServicesAccount {
public:
    explicit GameServicesAccount(PrefStore& prefs) : prefs_(prefs) {}
    GameServicesAccount(const GameServicesAccount&) = delete;
    GameServicesAccount& operator=(const GameServicesAccount&) = delete;

    // Opens the account on the store's save folder when first asked, and
    // again when that folder changed.
    GameServices& Get();
    // Runs the confirmations that arrived since the last call.
    void DeliverPending();
    // Puts another account in place of the local one until Close (tests
    // use a recording account).
    void UseAccount(std::unique_ptr<GameServices> account);
    // Forgets the account (queued confirmations are dropped); the next Get
    // opens it again.
    void Close();

private:
    PrefStore& prefs_;
    std::unique_ptr<GameServices> account_;
    std::filesystem::path folder_;
};

// Delivers the session's game-services confirmations once per frame.
class GameServicesPump : public BehaviourOf<GameServicesPump> {
public:
    void StepFrame() override;
};

}  // namespace tl
