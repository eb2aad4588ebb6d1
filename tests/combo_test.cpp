// Combo scoring: the multiplier, repeats, bonuses, sketchy landings, the
// trick list's text and the extra life at every 30,000 points.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// Starts each test with the rider in the air and auto mode off. Land can be called repeatedly
// within a test, since it measures the change in score and leaves the rider falling again, but the
// combos it lands stay in comboList and make later equal ones repeats.
class ComboTest : public InGameFixture {
protected:
    void SetUp() override {
        Start(FlatLevel(20));
        Globals().levelSelectAutoMode = false;
        rider->currentMoveType = SC::MOVE_FALLING;
    }
    // Lands the tricks as one combo at animation step `landingStep`; the points it added.
    float Land(std::initializer_list<int> tricks, int landingStep = 100) {
        float before = Globals().levelSelectCurrentScore;
        for (int t : tricks) rider->AddTrickToCombo(t);
        // Step 100 lies beyond the end of the seven-step back flip and the thirteen-step barspin,
        // so the default landing is not sketchy.
        rider->currentFrame = landingStep;
        rider->currentMoveType = SC::MOVE_ROLLING;
        rider->EndTrickCombo();
        rider->currentMoveType = SC::MOVE_FALLING;
        return Globals().levelSelectCurrentScore - before;
    }
};

TEST_F(ComboTest, PointsOfLandedCombos) {
    struct Case {
        const char* name;
        std::initializer_list<int> tricks;
        float points;
    } cases[] = {
        {"one trick counts once", {SC::TRICK_BACKFLIP}, 100},
        {"the last trick counts twice", {SC::TRICK_BACKFLIP, SC::TRICK_TAILWHIP}, 400},
        {"three tricks: x1.5", {SC::TRICK_BACKFLIP, SC::TRICK_TAILWHIP, SC::TRICK_SUPERMAN}, 1.5f * (200 + 350 + 350)},
        {"four tricks: x2", {SC::TRICK_BARSPIN, SC::TRICK_NOHANDS, SC::TRICK_360_JUMP, SC::TRICK_SUPERMAN},
         2 * (75 + 250 + 350 + 350)},
        {"ollies score nothing", {SC::TRICK_OLLIE}, 0},
    };
    for (const auto& c : cases) {
        // Forgets the combos landed so far, so that no case is marked down as a repeat of an
        // earlier one.
        rider->comboList.clear();
        EXPECT_FLOAT_EQ(Land(c.tricks), c.points) << c.name;
    }
}

TEST_F(ComboTest, RepeatsScoreHalfThenAThird) {
    EXPECT_FLOAT_EQ(Land({SC::TRICK_BACKFLIP, SC::TRICK_TAILWHIP}), 400);
    EXPECT_FLOAT_EQ(Land({SC::TRICK_BACKFLIP, SC::TRICK_TAILWHIP}), 200);
    EXPECT_FLOAT_EQ(Land({SC::TRICK_BACKFLIP, SC::TRICK_TAILWHIP}), 133);  // truncated
    // The key is each trick's number followed by an underscore, in the order performed, which is
    // why the reversed pair below does not match it.
    EXPECT_EQ(rider->comboList.back(), "3_9_");
    // This is the full score of a new pair, twice the 100 of the back flip that ends it; that it
    // equals the first repeat's half of 400 is chance.
    EXPECT_FLOAT_EQ(Land({SC::TRICK_TAILWHIP, SC::TRICK_BACKFLIP}), 200);  // another order is another combo
}

TEST_F(ComboTest, HangTimeBonusAndSketchyLandings) {
    rider->AddTrickToCombo(SC::TRICK_BACKFLIP);
    rider->timeInAirSinceLastTrick = 1;  // a second without grinding
    rider->AddTrickToCombo(SC::TRICK_TAILWHIP);
    EXPECT_TRUE(rider->bigTrickBonus);
    EXPECT_FLOAT_EQ(rider->currentComboScore, 300);
    // The air time starts again with each bonus, so the same second can't earn a second one.
    EXPECT_EQ(rider->timeInAirSinceLastTrick, 0);
    // Drops the unfinished two-trick combo, whose 300 points would otherwise run into the next
    // landing.
    rider->FlushDisplayTricks();
    // A seven-step back flip: landing at step 2 is sketchy, at step 4 it is not.
    EXPECT_FLOAT_EQ(Land({SC::TRICK_BACKFLIP}, 2), 50);
    // Without this the second back flip would be a repeat and score 50 for that reason, hiding
    // whether the landing was clean.
    rider->comboList.clear();
    EXPECT_FLOAT_EQ(Land({SC::TRICK_BACKFLIP}, 4), 100);
}

TEST_F(ComboTest, AutoModeScoresAlike) {
    Globals().levelSelectAutoMode = true;
    EXPECT_EQ(rider->BaseTrickScore(SC::TRICK_NOHANDS_FLIP), 100);
    EXPECT_EQ(rider->BaseTrickScore(SC::TRICK_PEG_GRIND), 25);
    EXPECT_EQ(rider->BaseTrickScore(SC::TRICK_5050_GRIND), 25);
    // Has to be set before Land, which adds the trick under the current move type and changes to
    // rolling only afterwards.
    rider->currentMoveType = SC::MOVE_GRINDING;  // grinds score once on the rail
    EXPECT_FLOAT_EQ(Land({SC::TRICK_PEG_GRIND}), 25);
}

// A life is earned when a landing carries the score over a multiple of 30,000, and one landing
// earns at most one: 29990 + 30020 = 60010 passes both 30,000 and 60,000 yet adds a single life.
TEST_F(ComboTest, ExtraLifeAtEveryThirtyThousand) {
    struct Case {
        float before, combo;
        int lives;
    } cases[] = {{29990, 20, 1}, {29990, 30020, 1}, {100, 200, 0}, {59990, 20, 1}};
    for (const auto& c : cases) {
        Globals().levelSelectCurrentScore = c.before;
        Globals().levelSelectNumberOfLives = 3;
        rider->comboList.clear();
        rider->AddTrickToCombo(SC::TRICK_BACKFLIP);
        // Set after the trick is added, so it replaces whatever that gave. For a combo of 20 it
        // starts at -80, and the landing's 100 brings it to 20.
        rider->currentComboScore = c.combo - 100;  // the landing adds the back flip's 100
        rider->currentFrame = 100;
        rider->currentMoveType = SC::MOVE_ROLLING;
        rider->EndTrickCombo();
        EXPECT_EQ(Globals().levelSelectNumberOfLives, 3 + c.lives) << c.before << " + " << c.combo;
    }
}

TEST_F(ComboTest, TrickListText) {
    rider->AddTrickToCombo(SC::TRICK_BACKFLIP);
    rider->AddTrickToCombo(SC::TRICK_TAILWHIP);
    EXPECT_EQ(rider->tricksDisplayText, " + Backflip\n + Tailwhip\n");
    rider->AddTrickToCombo(SC::TRICK_SUPERMAN);
    rider->currentFrame = 100;
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->EndTrickCombo();
    EXPECT_EQ(rider->tricksDisplayText, "+ Backflip\n + Tailwhip\n + Superman OUT.\n   1350 pts");
    ASSERT_NE(rider->tricksTextMesh, nullptr);
    EXPECT_EQ(rider->tricksTextMesh->text, rider->tricksDisplayText);
    rider->FlushDisplayTricks();
    // Two tricks: no call-out; a boost's hop reads BOOST; a sketchy landing says so.
    rider->boosting = rider->boostingCombo = true;  // a boost in flight
    rider->AddTrickToCombo(SC::TRICK_BUNNY_HOP);
    rider->AddTrickToCombo(SC::TRICK_BARSPIN);
    rider->currentFrame = 3;  // of the thirteen-step barspin: sketchy
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->EndTrickCombo();
    EXPECT_EQ(rider->tricksDisplayText, " + BOOST\n + Barspin\n  SKETCHY!!!\n   75 pts");
}

TEST_F(ComboTest, SlamThrowsTheComboAway) {
    Globals().levelSelectCurrentScore = 500;
    // The slam reloads the saved score, so saving 500 first shows that it goes back to the
    // checkpoint's value and not to 0.
    Globals().SaveLevelSelectScore();  // as at a checkpoint
    rider->AddTrickToCombo(SC::TRICK_BACKFLIP);
    rider->AddTrickToCombo(SC::TRICK_SUPERMAN);
    rider->OnSlamStart();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 500);
    EXPECT_TRUE(rider->currentComboList.empty());
    EXPECT_FALSE(rider->inTrickCombo);
    EXPECT_EQ(rider->failedCombos, 1);
    EXPECT_EQ(rider->tricksTextMesh->color.r, rider->guiComboFailedColor.r);
    // The lost combo is not entered among the landed ones, so landing it later would not count as
    // a repeat.
    EXPECT_TRUE(rider->comboList.empty());
}

}  // namespace
}  // namespace tl::test
