// Pickups: tokens and stars collected by touching their cell, arrow
// boosts, and the tokens brought back after a slam.
#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

constexpr int kCollectedOffset = 999;   // a collected cell holds its id minus this
constexpr float kHideOffset = -99999;   // on every axis: far off screen
constexpr float kEmitterTowardsCamera = -4;
constexpr int kTokenParticles = 20;
constexpr int kStarParticles = 30;
constexpr float kStarPoints = 200;
constexpr int kTokensPerLevel = 5;
constexpr float kBurstSeconds = 1.5f;   // longer than a particle lives

// Frees a played emitter copy once its burst has faded.
class BurstLifetime : public BehaviourOf<BurstLifetime> {
public:
    float remaining = kBurstSeconds;
    void StepFrame() override {
        remaining -= GetEngine().time.deltaTime;
        if (remaining <= 0 && node->GetScene()) node->GetScene()->Destroy(node);
    }
};

void PlayBurst(const SceneNode* emitter, Vec3 at, int count) {
    if (!emitter || !emitter->GetScene()) return;
    SceneNode* copy = emitter->GetScene()->Instantiate(*emitter, at, emitter->Rotation());
    // Along the copy's own depth axis, so it draws in front of the pickup.
    copy->SetPosition(copy->Position() + copy->Rotation() * Vec3{0, 0, kEmitterTowardsCamera});
    if (copy->particles) copy->particles->Emit(copy->Position(), count);
    copy->AddBehaviour<BurstLifetime>();
}

std::string TokenKey(int column, int row) { return std::to_string(column) + "_" + std::to_string(row); }

}  // namespace

// Sample points, in test order: the four corners of a box two thirds of
// the rider's height, then the middles of its left, top, right and bottom
// edges; all raised half a tile.
void SkaterControl::FillSkaterCorners(float d) {
    const Vec3 p = theSkater->Position();
    const float h3 = GlobalSettings::skaterHeight / 3;
    const Vec2 offsets[8] = {{-d, h3}, {d, h3}, {d, -h3}, {-d, -h3}, {-d, 0}, {0, h3}, {d, 0}, {0, -h3}};
    const float raise = GlobalSettings::tileWidth / 2;
    for (size_t i = 0; i < skaterCorners.size(); ++i)
        skaterCorners[i] = GetTileIndexByCoords(p.x + offsets[i].x, p.y + offsets[i].y + raise);
}

bool SkaterControl::PickupCell(Vec2 cell, int& id) const {
    if (!levelSetupScript) return false;
    const LevelMap& map = levelSetupScript->levelMap;
    const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
    if (!map.Contains(row, column)) return false;
    id = map(row, column);
    return true;
}

void SkaterControl::DetectTokenOrStar(int pickupId) {
    FillSkaterCorners(GlobalSettings::skaterWidth / 3);
    for (const Vec2& cell : skaterCorners) {
        int id = 0;
        if (PickupCell(cell, id) && id == pickupId && body.currentMoveType != MOVE_SLAMMING)
            TriggerTokenHit(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
}

void SkaterControl::UpdateDetectToken() { DetectTokenOrStar(GlobalSettings::collectTokenID); }

void SkaterControl::UpdateDetectStar() { DetectTokenOrStar(GlobalSettings::starTokenID); }

// Boost cells are never used up; boosting keeps the rest of the pass, and
// the rest of the flight, from starting it again.
void SkaterControl::UpdateDetectBoost() {
    FillSkaterCorners(GlobalSettings::skaterWidth / 6);
    for (const Vec2& cell : skaterCorners) {
        int id = 0;
        if (!PickupCell(cell, id) || id != GlobalSettings::arrowBoostID || body.boosting) continue;
        OnBoostStart();
        if (body.boosting) boostCount += 1;
    }
}

void SkaterControl::TriggerTokenHit(int mapX, int mapY) {
    LevelMap& map = levelSetupScript->levelMap;
    if (!map.Contains(mapY, mapX)) return;
    const int id = map(mapY, mapX);
    if (id < GlobalSettings::collectTokenID || id > GlobalSettings::starTokenID) return;
    map(mapY, mapX) = id - kCollectedOffset;
    const bool star = id == GlobalSettings::starTokenID;

    auto found = levelSetupScript->tokenHash.find(TokenKey(mapX, mapY));
    SceneNode* token = found != levelSetupScript->tokenHash.end() ? found->second : nullptr;
    if (token) {
        PlayBurst(star ? starEmitter : tokenEmitter, token->Position(), star ? kStarParticles : kTokenParticles);
        token->Translate({kHideOffset, kHideOffset, kHideOffset});
    }
    hiddenTokens.push_back(token);
    hiddenTokenMapCoords.push_back({static_cast<float>(mapX), static_cast<float>(mapY)});

    if (star) {
        starsCollected += 1;
        Globals().levelSelectCurrentScore += kStarPoints;
        UpdateCurrentScore();
        PlaySound(soundStar);
    } else {
        tokensCollected += 1;
        if (Globals().levelSelectTokensCollectedLevel < kTokensPerLevel)
            Globals().levelSelectTokensCollectedLevel += 1;
        PlaySound(soundToken);
        RefreshTokenDisplay();
    }
}

// A node already brought back (x no longer negative) is skipped. A cell
// whose token had no node (the loader scans no object there) comes back
// by its value alone.
void SkaterControl::ResetTokens() {
    LevelMap* map = levelSetupScript ? &levelSetupScript->levelMap : nullptr;
    for (size_t i = 0; i < hiddenTokens.size(); ++i) {
        SceneNode* token = hiddenTokens[i];
        const int column = static_cast<int>(hiddenTokenMapCoords[i].x);
        const int row = static_cast<int>(hiddenTokenMapCoords[i].y);
        const bool onMap = map && map->Contains(row, column);
        if (token) {
            if (token->Position().x >= 0) continue;
            token->Translate({-kHideOffset, -kHideOffset, -kHideOffset});
        } else if (!onMap || (*map)(row, column) > GlobalSettings::starTokenID - kCollectedOffset) {
            continue;
        }
        if (onMap) (*map)(row, column) += kCollectedOffset;
    }
    RefreshTokenDisplay();
}

// The HUD's token label, when the HUD has one.
void SkaterControl::RefreshTokenDisplay() {
    hud.ShowTokens(Globals().levelSelectTokensCollectedLevel);
}

}  // namespace tl
