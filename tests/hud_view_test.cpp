// The HUD view on its own: labels and icons on bare nodes, fed numbers
// and combos by hand, with no level, run or controller behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "hud/gui_parts.h"
#include "hud/hud_view.h"
#include "platform/scene_node.h"

namespace tl::test {
namespace {

// Gives a HudView the bare nodes it needs and nothing else. The view works on plain pointers, so
// the nodes are owned here; members are destroyed in reverse order, so the view goes before its
// nodes.
class HudViewTest : public ::testing::Test {
protected:
    std::vector<std::unique_ptr<SceneNode>> owned;
    HudView hud;

    // The vector may move its pointers as it grows, but the nodes themselves stay where they are,
    // so the returned address holds for the whole test.
    SceneNode* Node(bool label) {
        owned.push_back(std::make_unique<SceneNode>("n"));
        if (label) owned.back()->AddTextLabel();
        return owned.back().get();
    }
    void SetUp() override {
        HudLabelNodes n;
        for (SceneNode** slot : {&n.lives, &n.tricks, &n.score, &n.tokens, &n.ghostGap, &n.levelInfo,
                                 &n.levelInfoShadow, &n.levelInfoSmaller, &n.levelInfoSmallerShadow})
            *slot = Node(true);
        // The labels are handed over together, while icons and stars are set one by one in the
        // view's fields. SetUpLabels comes last, when all of them are in place.
        hud.UseNodes(n);
        for (SceneNode** icon : {&hud.GUI_skullTransform, &hud.GUI_tokenTransform, &hud.GUI_hourglassTransform})
            *icon = Node(false);
        for (SceneNode** star : {&hud.GUI_star1, &hud.GUI_star2, &hud.GUI_star3, &hud.GUI_star4, &hud.GUI_star5,
                                 &hud.GUI_star6, &hud.GUI_star7, &hud.GUI_star8, &hud.GUI_star9})
            *star = Node(false);
        hud.SetUpLabels(false);
    }
    // Gives 1 to 9 for the one star shown and 0 for none. A second star turns the result to -1,
    // and since -1 also counts as shown, a third cannot turn it back into a valid number.
    int StarShown() const {
        int shown = 0;
        const auto stars = hud.ScoreStars();
        for (size_t k = 0; k < stars.size(); ++k)
            if (IsGUIPartShown(stars[k])) shown = shown ? -1 : static_cast<int>(k) + 1;  // -1: more than one
        return shown;
    }
};

TEST_F(HudViewTest, TheStarShowsTheScoresShareOfTheTargetAndNoneWithoutOne) {
    const float target = 8000;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each eighth of the target moves on one star: with 8000 a step is 1000 points, so 999 is
    // still star 1, 1000 is star 2 and 7999 is star 8. Star 9 needs the full target and stays for
    // higher scores; a negative or NaN score falls back to star 1.
    const std::pair<float, int> cases[] = {{0, 1}, {999, 1}, {1000, 2}, {7999, 8}, {8000, 9}, {20000, 9},
                                           {-50, 1}, {nan, 1}};
    for (auto [score, want] : cases) {
        hud.ShowScore(score, &target);
        EXPECT_EQ(StarShown(), want) << score;
    }
    // A null target means there is nothing to measure against: the star goes, but the number is
    // still written.
    hud.ShowScore(1200, nullptr);
    EXPECT_EQ(StarShown(), 0);
    EXPECT_EQ(hud.scoreTextMesh->text, "1200");
    // The clock is written to the same label as the score, with one decimal.
    hud.ShowClock(12);
    EXPECT_EQ(hud.scoreTextMesh->text, "12.0");
}

TEST_F(HudViewTest, ARaceSwapsLivesTokensAndStarForTheHourglassAndTheGapBySetting) {
    struct Case {
        bool race, gap;
        bool lives, hourglass, gapShown;
    } const cases[] = {{false, true, true, false, false}, {true, false, false, true, false},
                       {true, true, false, true, true}};
    for (const Case& c : cases) {
        // Called by hand so that each case starts on fresh nodes, not on what the last case hid.
        // The earlier nodes stay in owned until the test ends.
        SetUp();
        const float target = 100;
        // Puts a star up first, so that a race has one to hide: 50 of 100 is four eighths, which
        // is star 5.
        hud.ShowScore(50, &target);
        hud.ShowRaceParts(c.race, c.gap);
        EXPECT_EQ(IsGUIPartShown(hud.GUI_lives3DText), c.lives) << c.race << c.gap;
        EXPECT_EQ(IsGUIPartShown(hud.GUI_tokens3DText), c.lives) << c.race << c.gap;
        EXPECT_EQ(IsGUIPartShown(hud.GUI_skullTransform), c.lives) << c.race << c.gap;
        EXPECT_EQ(StarShown(), c.lives ? 5 : 0) << c.race << c.gap;
        EXPECT_EQ(IsGUIPartShown(hud.GUI_hourglassTransform), c.hourglass) << c.race << c.gap;
        // The gap needs both a race and its setting; the first case has the setting without a race
        // and shows none.
        EXPECT_EQ(IsGUIPartShown(hud.GUI_ghostGap3DText), c.gapShown) << c.race << c.gap;
    }
    hud.ShowGhostGap(-0.34f);
    EXPECT_EQ(hud.ghostGapTextMesh->text, "-0.3");
}

// The list names tricks from the table it is handed, scrolls past two rows
// and goes back to its first row, empty, when reset.
TEST_F(HudViewTest, TheTrickListScrollsAndResets) {
    // The table is indexed by trick number, and only the two tricks used here get a name.
    HudView::TrickNames names{};
    names[HudView::TRICK_BARSPIN] = "Spin";
    names[HudView::TRICK_BUNNY_HOP] = "Hop";
    const Vec3 start = hud.GUI_tricks3DText->localPosition;
    hud.RefreshTrickDisplay({HudView::TRICK_BUNNY_HOP, HudView::TRICK_BARSPIN}, nullptr, names, false);
    EXPECT_EQ(hud.tricksDisplayText, " + Hop\n + Spin\n");
    EXPECT_EQ(hud.trickDisplayOffsetY, 0);
    const std::vector<int> four(4, HudView::TRICK_BARSPIN);
    hud.RefreshTrickDisplay(four, nullptr, names, false);
    // Two rows fit without scrolling, so four rows ask for an offset of 4 - 2 = 2 rows. This is
    // only the target; the label itself moves in UpdateScrollingTrickText.
    EXPECT_FLOAT_EQ(hud.trickDisplayOffsetY, 2 * hud.trickRowOffsetAmount);
    hud.UpdateScrollingTrickText(1);  // a long frame reaches the target at once
    EXPECT_FLOAT_EQ(hud.GUI_tricks3DText->localPosition.y, start.y + 2 * hud.trickRowOffsetAmount);
    ComboLanding landed;
    landed.tricks = four;
    // The points lose their fraction and are not rounded: 99.9 is written as 99.
    landed.points = 99.9f;
    hud.RefreshTrickDisplay(four, &landed, names, false);
    EXPECT_EQ(hud.tricksTextMesh->text, " + Spin\n + Spin\n + Spin\n + Spin\n   99 pts");
    hud.ResetTrickListView();
    EXPECT_EQ(hud.GUI_tricks3DText->localPosition.y, start.y);
    EXPECT_EQ(hud.trickDisplayOffsetY, 0);
    EXPECT_TRUE(hud.tricksTextMesh->text.empty());
}

TEST_F(HudViewTest, ALandedComboStaysUpItsDelay) {
    // Quarters add up exactly in binary, so the fourth call reaches 1 with no rounding error. That
    // call also clears the timer, and the next one starts a new count.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(hud.LandedComboDone(0.25f)) << i;
    EXPECT_TRUE(hud.LandedComboDone(0.25f));  // a second, the delay
    EXPECT_EQ(hud.trickDisplayTimer, 0);
    EXPECT_FALSE(hud.LandedComboDone(0.25f));
}

}  // namespace
}  // namespace tl::test
