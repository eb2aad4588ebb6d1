// The game's one game-services account: the local account in the save
// folder PrefStore uses, opened at first use with the game's achievements.
//
// Report confirmations arrive on a later frame: a scene keeps a node with
// a GameServicesPump (or calls DeliverPending once per frame).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/behaviour.h"
#include "platform/game_services.h"

namespace tl {

class GameServicesAccount {
public:
    // Opens the account on PrefStore's save folder when first asked, and
    // again when that folder changed.
    static GameServices& Get();
    // Runs the confirmations that arrived since the last call.
    static void DeliverPending();
    // Puts another account in place of the local one until Close (tests
    // use a recording account).
    static void UseAccount(std::unique_ptr<GameServices> account);
    // Forgets the account (queued confirmations are dropped); the next Get
    // opens it again.
    static void Close();
};

// Delivers game-services confirmations once per frame.
class GameServicesPump : public BehaviourOf<GameServicesPump> {
public:
    void StepFrame() override { GameServicesAccount::DeliverPending(); }
};

}  // namespace tl
