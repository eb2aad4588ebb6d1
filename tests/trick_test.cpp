// The trick catalogue, DoTrick's acceptance rules and the frame steppers.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "rider/trick_rows.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// The checks further down read rows as table[id], which finds the right trick only while row i
// carries id i.
TEST(TrickCatalogue, TablesAreIndexedById) {
    const auto& table = TrickTable();
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].id, static_cast<int>(i));
    EXPECT_STREQ(table[SC::TRICK_NOLLIE_360_KICKFLIP].description, "Nollie Tre-flip");
    EXPECT_EQ(table[SC::TRICK_PEDAL].description, nullptr);
    EXPECT_EQ(table[SC::TRICK_DOUBLE_BACKFLIP].comboFrame, 10);
    EXPECT_EQ(table[SC::TRICK_NOLLIE].comboFrame, 6);
    EXPECT_EQ(table[SC::TRICK_OLLIE].comboFrame, 5);
    int grinds = 0;
    // IsGrindTrick adds 0 or 1 per id, so the sum counts the grinds among ids 0 to numberOfTricks
    // - 1. Adding a grind to the catalogue means raising the 14 too.
    for (int id = 0; id < SC::numberOfTricks; ++id) grinds += SC::IsGrindTrick(id);
    EXPECT_EQ(grinds, 14);
    EXPECT_TRUE(SC::IsDeepGrindTrick(SC::TRICK_DARKSLIDE));
    EXPECT_FALSE(SC::IsDeepGrindTrick(SC::TRICK_BMX_SMITH));
    EXPECT_TRUE(SC::IsNonScoringTrick(SC::TRICK_PUSH_OFF));
    EXPECT_FALSE(SC::IsNonScoringTrick(SC::TRICK_VICTORY));
}

// A new row that reuses a swipe would shadow the older trick for good.
TEST(TrickCatalogue, EachSwipeCallsOneTrickPerRider) {
    using D = SwipeDir;
    // Counts the matching rows for 2 riders x 8 swipes x air or rail. In the air a swipe must
    // match one row; on a rail the four diagonals match one and N, E, S and W match none.
    for (TrickRider rider : {TrickRider::Bmx, TrickRider::Skateboard}) {
        for (D swipe : {D::N, D::NE, D::E, D::SE, D::S, D::SW, D::W, D::NW}) {
            for (bool grind : {false, true}) {
                int callers = 0;
                for (const TrickRow& row : TrickTable())
                    callers += row.swipe == swipe && row.rider == rider && SC::IsGrindTrick(row.id) == grind;
                const bool diagonal = swipe == D::NE || swipe == D::SE || swipe == D::SW || swipe == D::NW;
                // The condition groups as (!grind || diagonal) ? 1 : 0. N on a rail gives 0, NE on
                // a rail gives 1, and N in the air gives 1.
                EXPECT_EQ(callers, !grind || diagonal ? 1 : 0)
                    << "swipe " << static_cast<int>(swipe) << (grind ? " on a rail" : " in the air");
            }
        }
    }
    EXPECT_EQ(TrickForSwipe(D::SE, false, false), SC::TRICK_FRONTFLIP);
    EXPECT_TRUE(TrickRowOf(SC::TRICK_FRONTFLIP).frontFlip);
    EXPECT_EQ(TrickForSwipe(D::SW, true, true), SC::TRICK_FIVE_O);
    EXPECT_EQ(TrickForSwipe(D::N, true, true), SC::TRICK_NONE);
    // Ids just outside the table, one below the start and one past the end, must give the
    // TRICK_NONE row.
    EXPECT_EQ(TrickRowOf(-1).id, SC::TRICK_NONE);
    EXPECT_EQ(TrickRowOf(SC::numberOfTricks).id, SC::TRICK_NONE);
}

// Puts the rider on a flat level, rolling and with no trick playing, so that a test changes just
// the condition it is about.
class TrickTest : public InGameFixture {
protected:
    void SetUp() override {
        Start(FlatLevel(20));
        rider->body.standingStill = false;
        rider->body.currentMoveType = SC::MOVE_ROLLING;
        rider->currentTrick = SC::TRICK_NONE;
        rider->FindCurrentTiles();
    }
    // Owns the rail that body.currTile is pointed at, so it has to live as long as DoTrick may
    // look at that tile.
    std::unique_ptr<SlopeTile> tile;
};

// Frames 4 and 5 lie on either side of the window's start. At 4 both requests are turned away; at
// 5 the superman still is, while the icepick replaces the backflip and starts again from frame 0.
TEST_F(TrickTest, RunningTrickIgnoresRequestsUntilItsLinkingWindowThenOnlyGrinds) {
    tile = std::make_unique<SlopeTile>(0.0001f, true);  // a rail underfoot: grinds are in reach
    rider->DoTrick(SC::TRICK_BACKFLIP);
    ASSERT_EQ(rider->currentTrick, SC::TRICK_BACKFLIP);
    rider->currentFrame = 4;  // before the combo frame (5)
    rider->DoTrick(SC::TRICK_SUPERMAN);
    // With the rail in place before the icepick is asked for, frame 4 is the reason for its
    // refusal, not a missing rail.
    rider->body.currTile = tile.get();
    rider->DoTrick(SC::TRICK_ICEPICK);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BACKFLIP);
    rider->currentFrame = 5;
    rider->DoTrick(SC::TRICK_SUPERMAN);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BACKFLIP);
    rider->DoTrick(SC::TRICK_ICEPICK);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_ICEPICK);
    EXPECT_EQ(rider->currentFrame, 0);
}

// A refusal leaves currentTrick as it was. It is put back to TRICK_NONE after the first case so
// that a running trick cannot be what blocks the later ones.
TEST_F(TrickTest, RefusedRequests) {
    // The trick already playing, outside the linking window.
    rider->currentTrick = SC::TRICK_LAND_SOFT;
    rider->DoTrick(SC::TRICK_LAND_SOFT);
    EXPECT_EQ(rider->currentFrame, 0);
    rider->currentTrick = SC::TRICK_NONE;
    // A grind with no rail in reach.
    rider->DoTrick(SC::TRICK_PEG_GRIND);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_NONE);
    // A pedal in the air, in a grind or with nothing underfoot.
    for (int move : {SC::MOVE_JUMPING, SC::MOVE_FALLING, SC::MOVE_GRINDING}) {
        rider->body.currentMoveType = move;
        rider->DoTrick(SC::TRICK_PEDAL);
        EXPECT_EQ(rider->currentTrick, SC::TRICK_NONE) << move;
    }
    // Rolling again, so the null tile is the one reason left to refuse the pedal.
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    rider->body.currTile = nullptr;
    rider->DoTrick(SC::TRICK_PEDAL);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_NONE);
}

// Tests both speed limits from just below and exactly on them; a speed on a limit belongs to the
// faster list. With a maximum of 15, say, medium would start at 5 and fast at 12.
TEST_F(TrickTest, PedalListByForwardSpeed) {
    const float max = rider->body.tuning.maximumSpeed;
    struct Case {
        float speed;
        const FrameList* list;
    } cases[] = {{max / 3 - 0.01f, &rider->pedalSlowFrames},
                 {max / 3, &rider->pedalMediumFrames},
                 {max / 1.25f - 0.01f, &rider->pedalMediumFrames},
                 {max / 1.25f, &rider->pedalFastFrames}};
    for (const auto& c : cases) {
        // Without this the pedal of the previous case would still be running when the next request
        // comes.
        rider->currentTrick = SC::TRICK_NONE;
        rider->body.moveVector.x = c.speed;
        rider->DoTrick(SC::TRICK_PEDAL);
        EXPECT_EQ(rider->currentTrick, SC::TRICK_PEDAL);
        EXPECT_EQ(rider->pedalFrames, *c.list) << c.speed;
    }
}

// The running grind decides what the request turns into: after krooks or a noseslide a trick
// becomes its nollie form, after a five-o a nollie becomes the regular form, and after a 50-50 it
// stays as asked.
TEST_F(TrickTest, SkateboardStanceSwapsAfterNoseAndTailGrinds) {
    Globals().useSkater = true;
    struct Case {
        int running, asked, got;
    } cases[] = {{SC::TRICK_KROOKS, SC::TRICK_KICKFLIP, SC::TRICK_NOLLIEFLIP},
                 {SC::TRICK_NOSESLIDE, SC::TRICK_OLLIE, SC::TRICK_NOLLIE},
                 {SC::TRICK_FIVE_O, SC::TRICK_NOLLIE_POPSHUV, SC::TRICK_POPSHUV},
                 {SC::TRICK_5050_GRIND, SC::TRICK_KICKFLIP, SC::TRICK_KICKFLIP}};
    for (const auto& c : cases) {
        rider->currentTrick = c.running;
        // At frame 0 the grind must already accept a link, unlike the backflip, which has to reach
        // its combo frame.
        rider->currentFrame = 0;
        rider->DoTrick(c.asked);
        EXPECT_EQ(rider->currentTrick, c.got) << c.running << " " << c.asked;
    }
}

TEST_F(TrickTest, SheetAddressingAndOneStepPerFrame) {
    // Eleven frames make a row: 11 % 11 = 0 and 11 / 11 = 1. The y offset counts up from the
    // bottom to the frame's lower edge, 1 - (row + 1) * frameFraction.
    rider->SetSkaterFrame(11);  // column 0, row 1
    EXPECT_FLOAT_EQ(rider->skaterMaterial->mainTextureOffset.x, 0);
    EXPECT_FLOAT_EQ(rider->skaterMaterial->mainTextureOffset.y, 1 - 2 * frameFraction);
    EXPECT_FLOAT_EQ(rider->skaterMaterial->mainTextureScale.x, frameFraction);
    rider->SetSkaterFrame(120);  // column 10, row 10
    EXPECT_FLOAT_EQ(rider->skaterMaterial->mainTextureOffset.x, 10 * frameFraction);
    EXPECT_FLOAT_EQ(rider->skaterMaterial->mainTextureOffset.y, 1 - 11 * frameFraction);

    rider->currentTrick = SC::TRICK_LAND_SOFT;  // 18, 19, 19, 18
    rider->currentFrame = 0;
    rider->frameTimer = 0;
    rider->currentDelta = 0.1f;  // longer than a step: still one step
    rider->UpdateSkaterFrames();
    EXPECT_EQ(rider->currentFrame, 1);
    // The step shows the frame at the old index, 0, and then moves the index to 1. The timer
    // restarts at zero and the surplus time is dropped.
    EXPECT_EQ(rider->currentSheetFrame, 18);
    EXPECT_EQ(rider->frameTimer, 0);
    rider->currentDelta = 0.02f;  // not yet due
    rider->UpdateSkaterFrames();
    EXPECT_EQ(rider->currentFrame, 1);
    // Three steps show indexes 1 to 3 (19, 19, 18). By the fourth the trick has run out, and
    // currentFrame has started over and stands at 1.
    for (int i = 0; i < 4; ++i) {
        rider->currentDelta = 0.04f;
        rider->UpdateSkaterFrames();
    }
    EXPECT_EQ(rider->currentTrick, SC::TRICK_NONE);  // ran out: back to rolling
    EXPECT_EQ(rider->currentFrame, 1);
    EXPECT_EQ(rider->currentSheetFrame, rider->rollingFrame);
}

// Six steps are twice the feeble's three frames, yet the sheet stays on 74 and the trick is not
// cleared as a finished landing is.
TEST_F(TrickTest, GrindHoldsItsLastFrameAndFlipsPlayBackflipFrames) {
    rider->currentTrick = SC::TRICK_BMX_FEEBLE;  // 72, 73, 74
    rider->currentFrame = 0;
    for (int i = 0; i < 6; ++i) {
        rider->currentDelta = 0.04f;
        rider->UpdateSkaterFrames();
    }
    EXPECT_EQ(rider->currentSheetFrame, 74);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_BMX_FEEBLE);
    // Both flips are drawn from backflipFrames, even though the front flip's entry in
    // trickFrameIndexes points to a list of its own.
    for (int id : {SC::TRICK_FRONTFLIP, SC::TRICK_DOUBLE_BACKFLIP}) {
        rider->currentTrick = id;
        rider->currentFrame = 1;
        rider->currentDelta = 0.04f;
        rider->UpdateSkaterFrames();
        EXPECT_EQ(rider->currentSheetFrame, rider->backflipFrames[1]) << id;
    }
    // The sketchy test's lists: the front flip's own and the medium pedal.
    EXPECT_EQ(rider->trickFrameIndexes[SC::TRICK_FRONTFLIP], &rider->frontflipFrames);
    EXPECT_EQ(rider->trickFrameIndexes[SC::TRICK_PEDAL], &rider->pedalMediumFrames);
    // A trick can have no list, so code that follows an entry of this table has to check it for
    // null first.
    EXPECT_EQ(rider->trickFrameIndexes[SC::TRICK_VICTORY], nullptr);
}

}  // namespace
}  // namespace tl::test
