// Combo scoring on its own (the multiplier, repeats, bonuses, waiting
// grinds, bails and voided combos), then in a run: sketchy landings by the
// animation, the trick list's text and the extra life at every 30,000.
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"
#include "rules/combo_scoring.h"

namespace tl::test {
namespace {

using CS = ComboScoring;
using SC = SkaterControl;

// Lands the tricks as one airborne combo; the points the level would add.
float Land(CS& s, std::initializer_list<int> tricks, bool sketchy = false) {
    for (int t : tricks) s.AddTrick(t, false, false);
    // Truncation matters for repeats: a third 400-point combo is worth 133.33 and counts as 133.
    return std::trunc(s.Land(sketchy, false).points);
}

// The first trick's points drop out once a second joins, and the last trick's count double. Back
// flip then tail whip is 2 * 200 = 400, with nothing for the back flip's 100.
TEST(ComboScoring, PointsOfLandedCombos) {
    struct Case {
        const char* name;
        std::initializer_list<int> tricks;
        float points;
    } cases[] = {
        {"one trick counts once", {CS::TRICK_BACKFLIP}, 100},
        {"the last trick counts twice", {CS::TRICK_BACKFLIP, CS::TRICK_TAILWHIP}, 400},
        {"three tricks: x1.5", {CS::TRICK_BACKFLIP, CS::TRICK_TAILWHIP, CS::TRICK_SUPERMAN}, 1.5f * (200 + 350 + 350)},
        {"four tricks: x2", {CS::TRICK_BARSPIN, CS::TRICK_NOHANDS, CS::TRICK_360_JUMP, CS::TRICK_SUPERMAN},
         2 * (75 + 250 + 350 + 350)},
        {"ollies score nothing", {CS::TRICK_OLLIE}, 0},
    };
    for (const auto& c : cases) {
        // A fresh scorer for each case, so no combo is marked down as a repeat of an earlier one.
        CS s;
        EXPECT_FLOAT_EQ(Land(s, c.tricks), c.points) << c.name;
    }
    CS s;
    s.AddTrick(CS::TRICK_BACKFLIP, false, false);
    s.AddTrick(CS::TRICK_TAILWHIP, false, false);
    s.AddTrick(CS::TRICK_SUPERMAN, false, false);
    const ComboLanding landing = s.Land(false, false);
    EXPECT_TRUE(landing.comboBonus);
    // The points of this combo carry the x1.5 for three tricks, yet this field reads 1, so it does
    // not hold that factor.
    EXPECT_EQ(landing.comboMultiplier, 1);
    EXPECT_EQ(landing.tricks, (std::vector<int>{CS::TRICK_BACKFLIP, CS::TRICK_TAILWHIP, CS::TRICK_SUPERMAN}));
    EXPECT_TRUE(s.currentComboList.empty());
    EXPECT_FALSE(s.inTrickCombo);
}

TEST(ComboScoring, RepeatsScoreHalfThenAThird) {
    CS s;
    EXPECT_FLOAT_EQ(Land(s, {CS::TRICK_BACKFLIP, CS::TRICK_TAILWHIP}), 400);
    EXPECT_FLOAT_EQ(Land(s, {CS::TRICK_BACKFLIP, CS::TRICK_TAILWHIP}), 200);
    EXPECT_FLOAT_EQ(Land(s, {CS::TRICK_BACKFLIP, CS::TRICK_TAILWHIP}), 133);  // truncated
    // The key is each trick's number followed by an underscore, in the order performed. That is
    // why the same two tricks swapped round count as a new combo below.
    EXPECT_EQ(s.comboList.back(), "3_9_");
    EXPECT_FLOAT_EQ(Land(s, {CS::TRICK_TAILWHIP, CS::TRICK_BACKFLIP}), 200);  // another order is another combo
    ASSERT_EQ(s.landedCombos.size(), 4u);
    EXPECT_EQ(s.landedCombos[2].key, "3_9_");
    EXPECT_EQ(s.landedCombos[2].points, 133);
}

TEST(ComboScoring, HangTimeVehicleAndSketchyBonuses) {
    CS s;
    s.AddTrick(CS::TRICK_BACKFLIP, false, false);
    s.Step(0.5f, false);
    s.Step(0.1f, true);  // a grind between: the hang time starts again
    s.Step(0.6f, false);
    s.AddTrick(CS::TRICK_TAILWHIP, false, false);
    // Only the 0.6 s since the grind counts. Without the restart the first 0.5 s would be added,
    // taking the total past a second and giving the bonus here.
    EXPECT_FALSE(s.bigTrickBonus);
    s.Step(0.4f, false);  // a second in the air without grinding
    // The tail whip did not restart the clock, so 0.6 + 0.4 makes the full second. The bonus
    // multiplies this trick alone, 1.5 * 75 on top of the tail whip's 200, and sets the clock back
    // to 0.
    s.AddTrick(CS::TRICK_BARSPIN, false, false);
    EXPECT_TRUE(s.bigTrickBonus);
    EXPECT_FLOAT_EQ(s.currentComboScore, 200 + 1.5f * 75);
    EXPECT_EQ(s.timeInAirSinceLastTrick, 0);

    CS vehicle;
    vehicle.AddTrick(CS::TRICK_BACKFLIP, false, false);
    vehicle.vehicleBonus = true;
    EXPECT_FLOAT_EQ(std::trunc(vehicle.Land(false, false).points), 150);
    CS sketchy;
    sketchy.AddTrick(CS::TRICK_BACKFLIP, false, false);
    const ComboLanding landing = sketchy.Land(true, false);
    EXPECT_FLOAT_EQ(landing.points, 50);
    EXPECT_TRUE(landing.dudLanding);
}

TEST(ComboScoring, AutoModeAndGrindsAskedForBeforeTheRail) {
    CS s;
    EXPECT_EQ(s.BaseTrickScore(CS::TRICK_NOHANDS_FLIP, true), 100);
    EXPECT_EQ(s.BaseTrickScore(CS::TRICK_PEG_GRIND, true), 25);
    EXPECT_EQ(s.BaseTrickScore(CS::TRICK_5050_GRIND, true), 25);
    EXPECT_EQ(s.BaseTrickScore(CS::TRICK_NOHANDS_FLIP, false), 500);
    EXPECT_EQ(s.AddTrick(CS::TRICK_VICTORY, false, true), CS::Added::Ignored);
    EXPECT_FALSE(s.inTrickCombo);
    EXPECT_EQ(s.AddTrick(CS::TRICK_BACKFLIP, false, true), CS::Added::Started);
    EXPECT_EQ(s.AddTrick(CS::TRICK_PEG_GRIND, false, true), CS::Added::Waiting);
    EXPECT_EQ(s.Step(0.1f, false), CS::TRICK_NONE);  // still in the air
    // Step hands the waiting grind back once the rider is on the rail but does not add it to the
    // combo; the caller has to pass it to AddTrick again, now as grinding.
    EXPECT_EQ(s.Step(0.1f, true), CS::TRICK_PEG_GRIND);
    EXPECT_EQ(s.Step(0.1f, true), CS::TRICK_NONE);  // handed over once
    EXPECT_EQ(s.AddTrick(CS::TRICK_PEG_GRIND, true, true), CS::Added::Joined);
    // The back flip drops out and the grind counts twice. Had Step added the grind as well, this
    // would be a three-trick combo with a x1.5.
    EXPECT_FLOAT_EQ(s.Land(false, true).points, 25 + 25);
}

TEST(ComboScoring, BailsAndSlamsLoseCombos) {
    CS s;
    s.Cancel();  // nothing running: not a failed combo
    EXPECT_EQ(s.failedCombos, 0);
    Land(s, {CS::TRICK_BACKFLIP});
    s.KeepLanded();  // a checkpoint saved the score
    Land(s, {CS::TRICK_SUPERMAN});
    s.AddTrick(CS::TRICK_TAILWHIP, false, false);
    s.Cancel();
    EXPECT_EQ(s.failedCombos, 1);
    EXPECT_FALSE(s.inTrickCombo);
    EXPECT_TRUE(s.currentComboList.empty());
    // KeepLanded marks how far the landed combos are secure, and this moves those after the mark
    // to voidedCombos. The back flip stays and the superman goes; the cancelled tail whip never
    // landed, so it is in neither list.
    s.VoidSinceKept();
    ASSERT_EQ(s.landedCombos.size(), 1u);
    EXPECT_EQ(s.landedCombos[0].key, "3_");
    ASSERT_EQ(s.voidedCombos.size(), 1u);
    EXPECT_EQ(s.voidedCombos[0].points, 350);
    s.VoidSinceKept();  // again: nothing more to void
    EXPECT_EQ(s.voidedCombos.size(), 1u);
}

TEST(ComboScoring, ExtraLifeAtEveryMultiple) {
    CS s;
    EXPECT_TRUE(s.EarnsExtraLife(29990, 30010));
    // Passing both 30,000 and 60,000 in one landing is still a single yes. Reaching a multiple
    // exactly counts, while starting on one does not earn it again.
    EXPECT_TRUE(s.EarnsExtraLife(29990, 60010));
    EXPECT_TRUE(s.EarnsExtraLife(59990, 60000));
    EXPECT_FALSE(s.EarnsExtraLife(30000, 59999));
    EXPECT_FALSE(s.EarnsExtraLife(100, 300));
}

class ComboRunTest : public InGameFixture {
protected:
    void SetUp() override {
        Start(FlatLevel(20));
        // Auto mode has its own base scores, which would change the points expected below.
        Globals().levelSelectAutoMode = false;
        rider->currentMoveType = SC::MOVE_FALLING;
    }
    // Lands the tricks at animation step `landingStep`; the points it added.
    float Land(std::initializer_list<int> tricks, int landingStep = 100) {
        float before = Globals().levelSelectCurrentScore;
        for (int t : tricks) rider->AddTrickToCombo(t);
        // The step has to be in place before EndTrickCombo, which judges the landing by it. The
        // default of 100 is past the end of the animations used here, so it lands cleanly.
        rider->currentFrame = landingStep;
        rider->currentMoveType = SC::MOVE_ROLLING;
        rider->EndTrickCombo();
        // Back in the air, ready for the next call's tricks.
        rider->currentMoveType = SC::MOVE_FALLING;
        return Globals().levelSelectCurrentScore - before;
    }
};

TEST_F(ComboRunTest, ALandingMidAnimationIsSketchy) {
    // Ending on a seven-step back flip: up to step 3 it is sketchy, from step 4 it is not.
    EXPECT_FLOAT_EQ(Land({SC::TRICK_BACKFLIP}, 2), 50);
    // Each landing here is a different combo, so the halving comes from the sketchy landing and
    // not from a repeat: 2 * 100 = 200, then 100.
    EXPECT_FLOAT_EQ(Land({SC::TRICK_SUPERMAN, SC::TRICK_BACKFLIP}, 3), 100);
    EXPECT_FLOAT_EQ(Land({SC::TRICK_TAILWHIP, SC::TRICK_BACKFLIP}, 4), 200);
}

TEST_F(ComboRunTest, ExtraLifeAtEveryThirtyThousand) {
    struct Case {
        float before;
        std::initializer_list<int> tricks;
        int lives;
    } cases[] = {
        {29950, {SC::TRICK_SUPERMAN, SC::TRICK_BACKFLIP}, 1},  // 200 points
        {100, {SC::TRICK_TAILWHIP}, 0},                         // 200
        {59950, {SC::TRICK_BACKFLIP, SC::TRICK_TAILWHIP}, 1},  // 400
        {30000, {SC::TRICK_BARSPIN}, 0},                        // 75
    };
    for (const auto& c : cases) {
        Globals().levelSelectCurrentScore = c.before;
        Globals().levelSelectNumberOfLives = 3;
        // One run serves all four cases, so their combos must differ: a repeat would score less
        // and might no longer reach the multiple.
        Land(c.tricks);
        EXPECT_EQ(Globals().levelSelectNumberOfLives, 3 + c.lives) << c.before;
    }
}

TEST_F(ComboRunTest, TrickListText) {
    rider->AddTrickToCombo(SC::TRICK_BACKFLIP);
    rider->AddTrickToCombo(SC::TRICK_TAILWHIP);
    EXPECT_EQ(rider->hud.tricksDisplayText, " + Backflip\n + Tailwhip\n");
    rider->AddTrickToCombo(SC::TRICK_SUPERMAN);
    rider->currentFrame = 100;
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->EndTrickCombo();
    // Landing three tricks trims the leading space and adds the call-out and the total, 1.5 * (200
    // + 350 + 350) = 1350.
    EXPECT_EQ(rider->hud.tricksDisplayText, "+ Backflip\n + Tailwhip\n + Superman OUT.\n   1350 pts");
    ASSERT_NE(rider->hud.tricksTextMesh, nullptr);
    EXPECT_EQ(rider->hud.tricksTextMesh->text, rider->hud.tricksDisplayText);
    rider->FlushDisplayTricks();
    // Two tricks: no call-out; a boost's hop reads BOOST; a sketchy landing says so.
    rider->boosting = rider->boostingCombo = true;  // a boost in flight
    rider->AddTrickToCombo(SC::TRICK_BUNNY_HOP);
    rider->AddTrickToCombo(SC::TRICK_BARSPIN);
    rider->currentFrame = 3;  // of the thirteen-step barspin: sketchy
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->EndTrickCombo();
    // The bar spin counts twice for 150, and the sketchy landing halves that to 75.
    EXPECT_EQ(rider->hud.tricksDisplayText, " + BOOST\n + Barspin\n  SKETCHY!!!\n   75 pts");
}

TEST_F(ComboRunTest, SlamThrowsTheComboAway) {
    Globals().levelSelectCurrentScore = 500;
    // A slam puts the score back to the last one saved, so without this save the 500 would not
    // survive it.
    Globals().SaveLevelSelectScore();  // as at a checkpoint
    rider->AddTrickToCombo(SC::TRICK_BACKFLIP);
    rider->AddTrickToCombo(SC::TRICK_SUPERMAN);
    rider->OnSlamStart();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 500);
    EXPECT_FALSE(rider->scoring.inTrickCombo);
    EXPECT_EQ(rider->scoring.failedCombos, 1);
    EXPECT_EQ(rider->hud.tricksTextMesh->color.r, rider->hud.guiComboFailedColor.r);
    EXPECT_TRUE(rider->hud.tricksDisplayText.empty());
}

}  // namespace
}  // namespace tl::test
