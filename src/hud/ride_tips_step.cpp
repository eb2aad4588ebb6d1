// The ride tips in a run: one line over the ground, below the rider, in
// the HUD's white with a dark shadow. Done marks are saved as they happen.
#include <algorithm>

#include "level/level_setup.h"
#include "level/obstacle_records.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"
#include "settings/tip_prefs.h"
#include "hud/shadowed_text.h"

namespace tl {

namespace {

using SC = SkaterControl;

constexpr float kTipSize = 2.4f;            // world units of the main camera
constexpr Vec3 kTipAt{0, -7, -1.2f};        // from the camera's centre

bool IsSwipeTrick(int trick) {
    return (trick >= SC::TRICK_BACKFLIP && trick <= SC::TRICK_NOHANDS) ||
           (trick >= SC::TRICK_KICKFLIP && trick <= SC::TRICK_SKATER_BACKFLIP) || trick == SC::TRICK_DOUBLE_BACKFLIP;
}

bool IsHop(int trick) { return trick == SC::TRICK_BUNNY_HOP || trick == SC::TRICK_OLLIE || trick == SC::TRICK_NOLLIE; }

std::optional<float> FirstX(const std::vector<SceneNode*>& nodes, bool carsOnly) {
    std::optional<float> first;
    for (const SceneNode* n : nodes) {
        if (!n || (carsOnly && !n->GetBehaviour<Car>())) continue;
        const float x = n->Position().x;
        if (!first || x < *first) first = x;
    }
    return first;
}

}  // namespace

void SkaterControl::SetUpRideTips() {
    tipsOn = TipsShown(GetEngine());
    for (int i = 0; i < kTipCount; ++i) tipsDone[static_cast<size_t>(i)] = TipDone(GetEngine(), TipName(static_cast<Tip>(i)));
    if (!inGameGuiParent) return;
    const ShadowedText tip =
        AddShadowedText(*inGameGuiParent, "GUI_tip", kTipAt, {0.18f, -0.18f, 0.1f}, kTipSize, TextAnchor::MiddleCenter);
    tipText = tip.text;
    tipShadow = tip.shadow;
}

// What the rider did this frame that a tip teaches; things passed count
// once the rider is two tiles beyond them.
void SkaterControl::MarkTipsDone() {
    const float x = theSkater ? theSkater->Position().x : 0;
    const float tile = levelSetupScript ? levelSetupScript->tileWidth : 10;
    auto mark = [&](Tip t, bool now) {
        bool& done = tipsDone[static_cast<size_t>(t)];
        if (done || !now) return;
        done = true;
        SetTipDone(GetEngine(), TipName(t));
    };
    auto passed = [&](Tip t) {
        const auto& at = tipFirsts->x[static_cast<size_t>(t)];
        return at && x > *at + 2 * tile && currentMoveType != MOVE_SLAMMING;
    };
    mark(Tip::Push, currentTrick == TRICK_PEDAL || currentTrick == TRICK_PUSH);
    mark(Tip::Hop, IsHop(currentTrick) || IsSwipeTrick(currentTrick));
    mark(Tip::Trick, IsSwipeTrick(currentTrick));
    mark(Tip::Rail, currentMoveType == MOVE_GRINDING);
    for (Tip t : {Tip::Gap, Tip::Car, Tip::Ghoul}) mark(t, passed(t));
    // Riding off the kicker is not enough: landed on the far side is.
    const auto& land = tipFirsts->kickerLandX;
    mark(Tip::Kicker, land && x > *land + tile && currentMoveType == MOVE_ROLLING);
}

void SkaterControl::UpdateRideTips() {
    if (!tipText) return;
    // What is done is marked with the tips off too: the keys' hint reads it.
    const bool riding = !Globals().raceMode && !firstRun && !levelLoadFailed && !showEndgameMenu &&
                        currentGameState == GAME_STATE_PLAYING && levelSetupScript && theSkater;
    std::string line;
    if (riding) {
        LevelSetup& level = *levelSetupScript;
        if (!tipFirsts)
            tipFirsts = FindLevelFirsts(level.levelMap, level.tileWidth, FirstX(level.boulderList, true),
                                        FirstX(level.ghoulList, false));
        MarkTipsDone();
    }
    if (riding && tipsOn) {
        LevelSetup& level = *levelSetupScript;
        const bool autoMode = Globals().levelSelectAutoMode;
        if (auto tip = TipDue(tipsDone, *tipFirsts, theSkater->Position().x, level.tileWidth, autoMode)) {
            const TipWording how{GetEngine().input.Actions().LastDevice(), &GetEngine().input.bindings, autoMode,
                                 Globals().useSkater};
            line = TipText(*tip, how);
        }
    }
    if (tipText->text == line) return;
    tipText->text = line;
    tipShadow->text = line;
}

}  // namespace tl
