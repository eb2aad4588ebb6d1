// Reaching the finish: when it counts, the flags and stores of a level and
// a race, what comes next, and the race clock.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "game_fixture.h"
#include "rules/finish_numbers.h"

namespace tl::test {
namespace {

using G = GlobalSettings;

class Finish : public InGameFixture {
protected:
    // Both halves of the finish, as the frame loop runs them.
    void FinishNow() {
        rider->OnReachedFinish();
        Frames(1);
        ASSERT_TRUE(rider->finishedLevel);
    }

    // A run on levelText of location-level, or of race `race`, against no
    // ghost; each a new game in a save folder of its own.
    void Begin(const std::string& levelText, int location, int levelNumber, int race = 0) {
        StartWith({.levelText = levelText,
                   .location = location,
                   .level = race > 0 ? race : levelNumber,
                   .race = race > 0});
    }
    void StartRace(int race) { Begin(FinishLevel(12, 30), 1, 1, race); }

    // A flat level whose row-1 cell at finishColumn marks the finish.
    static std::string FinishLevel(int finishColumn, int columns) {
        std::vector<std::vector<int>> grid(4, std::vector<int>(static_cast<size_t>(columns), 0));
        for (int c = 0; c < columns; ++c) grid[1][static_cast<size_t>(c)] = 1;
        grid[1][static_cast<size_t>(finishColumn)] = G::finishTileID;
        return LevelText(grid);
    }
    std::string Caption() const { return rider->levelInfoText ? rider->levelInfoText->text : ""; }
    std::string SubCaption() const { return rider->levelInfoSmallerText ? rider->levelInfoSmallerText->text : ""; }
};

TEST_F(Finish, FinishCellsCountThreeRowsAwayButNotFour) {
    std::vector<std::vector<int>> grid(14, std::vector<int>(20, 0));
    for (int c = 0; c < 20; ++c) grid[1][static_cast<size_t>(c)] = 1;
    grid[6][5] = G::finishTileID;
    Begin(LevelText(grid), 1, 1);
    struct Case {
        float column;
        int row;
        bool counts;
    };
    const Case cases[] = {{6, 6, true}, {5, 6, false}, {6, 3, true}, {6, 2, false}, {6, 9, true}, {6, 10, false}};
    for (const Case& c : cases) {
        PlaceRider(10 * c.column + 2, -5.9f - 10 * static_cast<float>(c.row - 1));
        ASSERT_EQ(rider->GetCurrentTileIndex().y, static_cast<float>(c.row));
        EXPECT_EQ(rider->CheckReachedFinish(), c.counts) << "column " << c.column << " row " << c.row;
    }
}

// Past a finish cell while falling or grinding: only rolling on counts.
// The drop: row 1 floor up to column 9 and, five rows down, a floor from
// column 9 whose first cell is the finish. The rail: the rail level with a
// lone finish cell two rows under the rail's first cell.
TEST_F(Finish, PassingTheFinishInTheAirOrOnARailCountsOnlyOnceRolling) {
    std::vector<std::vector<int>> drop(9, std::vector<int>(40, 0));
    for (int c = 0; c < 10; ++c) drop[1][static_cast<size_t>(c)] = 1;
    for (int c = 9; c < 40; ++c) drop[6][static_cast<size_t>(c)] = 1;
    drop[6][9] = G::finishTileID;
    std::vector<std::vector<int>> rail(6, std::vector<int>(40, 0));
    for (int c = 0; c < 10; ++c) rail[1][static_cast<size_t>(c)] = 1;
    for (int c = 10; c < 18; ++c) rail[2][static_cast<size_t>(c)] = 76;
    for (int c = 19; c < 40; ++c) rail[4][static_cast<size_t>(c)] = 1;
    rail[4][10] = G::finishTileID;
    struct Case {
        const char* name;
        std::string level;
        int passingMove;
        float landedY;
    };
    const Case cases[] = {{"falling", LevelText(drop), SkaterControl::MOVE_FALLING, -55.9f},
                          {"grinding", LevelText(rail), SkaterControl::MOVE_GRINDING, -35.9f}};
    for (const Case& c : cases) {
        Begin(c.level, 1, 1);
        RunUntilRolling();
        int passingFrames = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (rider->currentMoveType == c.passingMove && rider->CheckReachedFinish()) {
                    ++passingFrames;
                    EXPECT_FALSE(rider->finishNextFrame || rider->finishedLevel) << c.name;
                }
                return rider->finishedLevel;
            },
            900))
            << c.name;
        EXPECT_GT(passingFrames, 0) << c.name;
        EXPECT_EQ(rider->currentMoveType, SkaterControl::MOVE_ROLLING) << c.name;
        EXPECT_NEAR(RiderPos().y, c.landedY, 1e-3f) << c.name;  // on the lower floor
    }
}

TEST_F(Finish, RidingOffTheRightEdgeFinishesAndCaptionsTheLevel) {
    Begin(FlatLevel(14), 2, 7);
    RunUntilRolling();
    ASSERT_TRUE(RunUntil([&] { return rider->finishedLevel; }, 600));
    EXPECT_EQ(rider->currentGameState, SkaterControl::GAME_STATE_LEVEL_FINISHED);
    EXPECT_EQ(rider->currentTrick, SkaterControl::TRICK_VICTORY);
    EXPECT_EQ(Caption(), "LEVEL 2-7 COMPLETE!");
    EXPECT_EQ(SubCaption(), "NO SLAMS ACHIEVEMENT!\n");
    // After the pose and two seconds the level-complete popup opens.
    ASSERT_TRUE(RunUntil([&] { return rider->showEndgameMenu; }, 600));
    EXPECT_EQ(rider->currentMenuMode, SkaterControl::MENU_ENDGAME_WIN);  // the popup's name for it
}

TEST_F(Finish, TheScoreFlagNeedsTheTargetExactly) {
    const int target = G::levelScoresToBeat[0][0];
    for (int score : {target - 1, target}) {
        Begin(FlatLevel(40), 1, 1);
        Globals().levelSelectCurrentScore = static_cast<float>(score);
        FinishNow();
        const bool flag = score >= G::levelScoresToBeat[0][0];
        EXPECT_EQ(rider->achievedScore, flag) << score;
        EXPECT_EQ(Globals().HasAchievement(1, 1, G::ACHIEVE_TYPE_SCORE), flag) << score;
        EXPECT_EQ(Globals().levelScores[0][0], score);
        EXPECT_EQ(rider->finishBestText, std::to_string(score));  // a first finish is its own best
        EXPECT_EQ(rider->finishScoreText, std::to_string(score));
        EXPECT_EQ(SubCaption().find("HIGH SCORE") != std::string::npos, flag);
    }
    // Stored: the score list, the flags and the unlocked next level.
    const std::string stored = std::to_string(target) + "_";
    EXPECT_EQ(Session().prefs.GetString("SCORES_1").substr(0, stored.size()), stored);
    EXPECT_EQ(Session().prefs.GetString("ACHIEVEMENTS_1").substr(0, 2), "6_");  // score + no slams
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_1"), 2);
    EXPECT_EQ(Session().prefs.GetInt("LEVELS_COMPLETED_1"), 1);
    EXPECT_EQ(Globals().levelSelectCurrentLevelNumber, 2);
}

TEST_F(Finish, TheTokenFlagCountsTokensRestoredByASlam) {
    Begin(FlatLevel(25), 1, 1);
    RunUntilRolling();
    // Five tokens held at the last save (as a checkpoint stores them).
    Globals().levelSelectTokensCollectedLevel = 5;
    Globals().SaveLevelSelectScore();
    Globals().levelSelectTokensCollectedLevel = 2;
    rider->OnSlamStart();
    bool rolling = RunUntil([&] { return rider->currentMoveType == SkaterControl::MOVE_ROLLING; }, 600);
    ASSERT_TRUE(rolling);
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 5);
    ASSERT_TRUE(RunUntil([&] { return rider->finishedLevel; }, 3000));
    EXPECT_TRUE(rider->achievedTokens);
    EXPECT_TRUE(Globals().HasAchievement(1, 1, G::ACHIEVE_TYPE_TOKENS));
    EXPECT_EQ(Globals().levelSelectLastTokenCount, 5);
    EXPECT_EQ(Globals().levelSelectTokensCollectedLevel, 0);
    EXPECT_EQ(Globals().levelSelectTokensCollectedTotal, 5);
    // The slam came before any checkpoint, so the no-slams flag holds too.
    EXPECT_TRUE(Globals().HasAchievement(1, 1, G::ACHIEVE_TYPE_LIVES));
}

TEST_F(Finish, WhatComesNextAfterALevel) {
    struct Case {
        const char* name;
        int location, level, nextLocationCompleted;
        bool tourEndBefore;
        int wantLocation, wantLevel;
        bool backToMenu;
        int panel;
    };
    const Case cases[] = {
        {"any level", 1, 3, 0, false, 1, 4, false, 1},
        {"level 5 opens the next location where it was left", 1, 5, 2, false, 2, 3, false, 1},
        {"level 5 with the next location past 5", 1, 5, 7, false, 1, 6, false, 1},
        {"level 15 back to the next location's panel", 1, 15, 0, false, 1, 15, true, 2},
        {"level 15 of the last location", 4, 15, 0, false, 4, 15, true, 4},
        {"tour end back to the first unfinished location", 4, 5, 0, false, 4, 5, true, 1},
        {"level 5 of the last location after the tour end", 4, 5, 0, true, 4, 6, false, 4},
    };
    for (const Case& c : cases) {
        Begin(FlatLevel(20), c.location, c.level);
        if (c.location < 4) Globals().numberOfLevelsCompleted[static_cast<size_t>(c.location)] = c.nextLocationCompleted;
        Globals().reachedTourEnd = c.tourEndBefore;
        rider->MoveNextLevel();
        EXPECT_EQ(Globals().levelSelectCurrentLocationNumber, c.wantLocation) << c.name;
        EXPECT_EQ(Globals().levelSelectCurrentLevelNumber, c.wantLevel) << c.name;
        EXPECT_EQ(rider->nextBackToMenu, c.backToMenu) << c.name;
        EXPECT_EQ(rider->backToMenuPanel, c.panel) << c.name;
        EXPECT_EQ(Globals().numberOfLevelsCompleted[static_cast<size_t>(c.location - 1)], c.level) << c.name;
        if (c.level < 15) {
            EXPECT_EQ(Session().prefs.GetInt("LEVELS_UNLOCKED_" + std::to_string(c.location)), c.level + 1) << c.name;
        }
        EXPECT_LE(Globals().numberOfLevelsUnlocked[static_cast<size_t>(c.location - 1)], 15) << c.name;
        if (c.wantLocation != c.location) {
            EXPECT_GE(Session().prefs.GetInt("LEVELS_UNLOCKED_" + std::to_string(c.wantLocation)), 1) << c.name;
        }
        if (c.location == 4 && c.level == 5 && !c.tourEndBefore) {
            EXPECT_EQ(Session().prefs.GetInt("HALF_WAY"), 1) << c.name;
        }
    }
}

TEST_F(Finish, TheLastLevelOfTheLastLocationMarksTheCredits) {
    Begin(FlatLevel(20), 4, 15);
    FinishNow();
    EXPECT_TRUE(rider->showCredits);
    EXPECT_EQ(Caption(), "LEVEL 4-15 COMPLETE!");
    EXPECT_EQ(Globals().menuCurrentPanelNumber, 4);
    // Any other level does not.
    Begin(FlatLevel(20), 4, 14);
    FinishNow();
    EXPECT_FALSE(rider->showCredits);
}

TEST_F(Finish, RaceFlagsByTheMarginOverTheGhost) {
    struct Case {
        float playerTime, ghostTime;
        bool ghostDone;
        int flags;
    };
    // Race 1's target is 1 s: beaten by exactly 1 s gives two flags.
    const Case cases[] = {
        {11, 12, false, 2}, {10.5f, 12, false, 3}, {11.5f, 12, false, 1}, {11.25f, 12, false, 2},
        {12.2f, 12, false, 1},  // after its last record, but the ghost has not glided home
        {13, 12, true, 0},
    };
    for (const Case& c : cases) {
        StartRace(1);
        rider->timeElapsed = c.playerTime;
        rider->ghost.ghostFinishTimeLoaded = c.ghostTime;
        if (c.ghostDone) rider->ghost.currentGhostPlayback = RaceGhost::GHOST_PLAYBACK_FINISHED;
        FinishNow();
        EXPECT_EQ(rider->flagCount, c.flags) << c.playerTime;
        EXPECT_EQ(rider->wonRace, !c.ghostDone) << c.playerTime;
        EXPECT_EQ(Globals().raceFlags[0], c.flags) << c.playerTime;
        EXPECT_EQ(Caption(), c.ghostDone ? "RACE 1 LOST!" : "RACE 1 WON!");
        EXPECT_EQ(rider->currentTrick, c.ghostDone ? SkaterControl::TRICK_RACE_LOST : SkaterControl::TRICK_VICTORY);
        EXPECT_EQ(rider->finishBestText, RaceTimeText(c.playerTime));  // a first finish is its own best
        EXPECT_FLOAT_EQ(Globals().raceTimes[0], c.playerTime);
        EXPECT_EQ(Globals().levelSelectCurrentLevelNumber, c.ghostDone ? 1 : 2);
        EXPECT_EQ(Globals().numberOfRacesUnlocked, c.ghostDone ? 1 : 2);
    }
}

TEST_F(Finish, ARaceWithoutAGhostIsWonAndTheClockShowsTenths) {
    StartRace(3);
    EXPECT_FALSE(rider->ghost.playbackGhost);
    ASSERT_NE(rider->scoreTextMesh, nullptr);
    EXPECT_EQ(rider->scoreTextMesh->text, "0.0");  // through the ready second
    ASSERT_TRUE(RunUntil([&] { return rider->gameStarted; }, 200));
    EXPECT_EQ(rider->scoreTextMesh->text, "0.0");
    Frames(70);  // 71 steps of 1/60 s
    EXPECT_EQ(rider->scoreTextMesh->text, "1.2");  // 70 / 60 s shown
    ASSERT_TRUE(RunUntil([&] { return rider->finishedLevel; }, 900));
    EXPECT_TRUE(rider->wonRace);
    EXPECT_EQ(rider->flagCount, 3);  // the margin is the whole race time
    EXPECT_GT(rider->raceMargin, 1);
    // The best time keeps thousandths, not the clock's tenths.
    const float final = RoundToFraction(rider->timeElapsed, 1000);
    EXPECT_FLOAT_EQ(Globals().raceTimes[2], final);
    EXPECT_NE(final, RoundToFraction(rider->timeElapsed, 10));
    EXPECT_EQ(rider->finishScoreText, RaceTimeText(final));
    EXPECT_EQ(Session().prefs.GetInt("NUMBER_OF_RACES_COMPLETED"), 3);
    ASSERT_TRUE(RunUntil([&] { return rider->showEndgameMenu; }, 600));
    EXPECT_EQ(rider->currentMenuMode, SkaterControl::MENU_RACE_WON);
}

TEST_F(Finish, TheScoreStarFillsInEighthsOfTheTarget) {
    Begin(FlatLevel(20), 1, 1);
    const std::array<SceneNode*, 9> stars = rider->ScoreStars();
    for (SceneNode* star : stars) ASSERT_NE(star, nullptr);
    const float t = static_cast<float>(G::levelScoresToBeat[0][0]);
    const std::pair<float, int> cases[] = {{0, 1},     {t / 8 - 1, 1}, {t / 8, 2},     {t / 2, 5},
                                           {t - 1, 8}, {t, 9},         {t * 1.8f, 9}};
    for (auto [score, want] : cases) {
        Globals().levelSelectCurrentScore = score;
        rider->UpdateCurrentScore();
        for (size_t k = 0; k < stars.size(); ++k)
            EXPECT_EQ(stars[k]->Position().z > -999999, int(k) + 1 == want) << score << " star " << k + 1;
        EXPECT_EQ(rider->scoreTextMesh->text, NumberText(score));
    }
}

TEST(FinishNumbers, ClockAndScoreTexts) {
    EXPECT_EQ(ClockText(0), "0.0");
    EXPECT_EQ(ClockText(12), "12.0");
    EXPECT_EQ(ClockText(RoundToFraction(12.34f, 10)), "12.3");
    EXPECT_EQ(NumberText(1200), "1200");
    EXPECT_EQ(NumberText(12000000), "12000000");
    EXPECT_EQ(NumberText(RoundToFraction(5.4321f, 1000)), "5.432");
    EXPECT_FLOAT_EQ(RoundToFraction(0.25f, 10), 0.2f);  // half to even
    EXPECT_FLOAT_EQ(RoundToFraction(0.75f, 10), 0.8f);
}

// Race times always in thousandths, on every popup; the gap to the ghost
// in tenths with its sign, but none on a gap that rounds to nothing.
TEST(FinishNumbers, RaceTimesAndTheGhostGap) {
    const struct {
        float seconds;
        const char* time;
        const char* gap;
    } cases[] = {{12.35f, "12.350", "+12.4"}, {12.3456f, "12.346", "+12.3"}, {40, "40.000", "+40.0"},
                 {0.04f, "0.040", "0.0"},     {-0.04f, "-0.040", "0.0"},    {-0.05f, "-0.050", "0.0"},
                 {-0.06f, "-0.060", "-0.1"},  {-1.25f, "-1.250", "-1.2"},   {0, "0.000", "0.0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RaceTimeText(c.seconds), c.time) << c.seconds;
        EXPECT_EQ(GapText(c.seconds), c.gap) << c.seconds;
    }
}

}  // namespace
}  // namespace tl::test
