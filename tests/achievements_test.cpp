// Level flags, their totals, and what SynchAchievements reports.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "settings/pref_store.h"
#include "settings/save_config.h"

namespace tl {
namespace {

using GS = GlobalSettings;

// An account that records what the game reports, in order.
class RecordingAccount final : public GameServices {
public:
    std::vector<std::string> achievements;
    std::vector<int64_t> scores;
    bool signedIn = true;
    bool accept = true;
    // Confirmations wait here until DeliverPending, which lets a test look at the state between a
    // report and its answer.
    std::vector<ReportDone> pending;

    void DefineAchievements(std::vector<AchievementInfo>) override {}
    bool IsSignedIn() const override { return signedIn; }
    bool SignIn() override { return signedIn; }
    void SetSignInEnabled(bool enabled) override { signedIn = enabled; }
    bool SignInEnabled() const override { return signedIn; }
    void ReportScore(const std::string&, int64_t score) override { scores.push_back(score); }
    void ReportAchievement(const std::string& id, double, ReportDone done) override {
        achievements.push_back(id);
        pending.push_back(std::move(done));
    }
    void DeliverPending() override {
        // The list is swapped out before the callbacks run, so a callback that reports again adds
        // to the next delivery and does not disturb this loop.
        std::vector<ReportDone> ready;
        ready.swap(pending);
        // accept is read at delivery, not at the report, and one value answers the whole batch.
        for (auto& done : ready) done(accept);
    }
    std::vector<AchievementStatus> Achievements() const override { return {}; }
    std::vector<ScoreEntry> BestScores(const std::string&, int) const override { return {}; }
};

// Puts a RecordingAccount in place of the session's account, so the tests can see what
// SynchAchievements sends and choose when it is confirmed.
class AchievementsTest : public test::SaveFolderTest {
protected:
    AchievementsTest() {
        auto owned = std::make_unique<RecordingAccount>();
        // The session takes ownership on the next line; this plain pointer is for looking only and
        // is good just as long as the session keeps that account.
        account = owned.get();
        Session().account.UseAccount(std::move(owned));
    }
    // The indices reported, by their identifiers.
    std::vector<int> Reported() const {
        // Keeps the order and the repeats of the reports; an identifier that is not in
        // achievementIds is left out.
        std::vector<int> indices;
        for (const std::string& id : account->achievements)
            for (int i = 0; i < kNumberOfGCAchievements; ++i)
                if (SaveConfig::achievementIds[i] == id) indices.push_back(i);
        return indices;
    }
    // Locations count from 1 and the arrays from 0; 15 completed levels finish a location.
    void FinishLocation(int location) { Globals().numberOfLevelsCompleted[location - 1] = 15; }
    // 7 sets the three lowest bits, one for each flag a level can earn.
    void PerfectLocation(int location) {
        for (int& entry : Globals().achievementValues[location - 1]) entry = 7;
    }
    RecordingAccount* account = nullptr;
};

// Flags are combined as bits, not added up: the score flag given twice leaves 2, and the token
// flag makes it 3. Asking for 3 needs both bits, and asking for 0 holds for any valid level. Level
// 16 and location 0 fail on their range, whatever flag is asked for.
TEST_F(AchievementsTest, HasAchievementAndAddLevelAchievement) {
    EXPECT_FALSE(Globals().HasAchievement(1, 16, 1));
    EXPECT_TRUE(Globals().HasAchievement(1, 1, 0));
    Globals().AddLevelAchievement(1, 1, GS::ACHIEVE_TYPE_SCORE);
    Globals().AddLevelAchievement(1, 1, GS::ACHIEVE_TYPE_SCORE);
    EXPECT_EQ(Globals().achievementValues[0][0], 2);
    Globals().AddLevelAchievement(1, 1, GS::ACHIEVE_TYPE_TOKENS);
    EXPECT_EQ(Globals().achievementValues[0][0], 3);
    EXPECT_TRUE(Globals().HasAchievement(1, 1, 3));
    EXPECT_FALSE(Globals().HasAchievement(1, 1, 4));
    Globals().AddLevelAchievement(5, 1, 1);  // no such location: ignored
    Globals().AddLevelAchievement(1, 0, 1);
    EXPECT_FALSE(Globals().HasAchievement(0, 1, 0));
}

// Fifteen levels with three flags each make 45. Taking one flag from one level leaves 44, and 44
// of 45 is 97.8 percent, which is cut to 97 and not rounded to 98.
TEST_F(AchievementsTest, PercentagesCutTowardZero) {
    PerfectLocation(2);
    EXPECT_EQ(Globals().GetTotalNumberOfAchievementsForLocation(2), 45);
    EXPECT_EQ(Globals().GetTotalAchievementsPercentageForLocation(2), 100);
    Globals().achievementValues[1][7] = GS::ACHIEVE_TYPE_SCORE | GS::ACHIEVE_TYPE_LIVES;
    EXPECT_EQ(Globals().GetTotalNumberOfAchievementsForLocation(2), 44);
    EXPECT_EQ(Globals().GetTotalAchievementsPercentageForLocation(2), 97);
    Globals().achievementValues[0][0] = 8;  // a bit no flag uses: never counts
    EXPECT_EQ(Globals().GetTotalNumberOfAchievementsForLocation(1), 0);
    EXPECT_EQ(Globals().GetTotalAchievementsPercentageForLocation(1), 0);
}

// Fourteen levels are one short of a finished location, and location 0 is out of range, so both
// answer false.
TEST_F(AchievementsTest, FinishedQueriesAndTotalScore) {
    Globals().numberOfLevelsCompleted[2] = 14;
    EXPECT_FALSE(Globals().IsLocationFinished(3));
    FinishLocation(3);
    EXPECT_TRUE(Globals().IsLocationFinished(3));
    EXPECT_FALSE(Globals().IsLocationFinished(0));
    Globals().numberOfRacesCompleted = 30;
    EXPECT_TRUE(Globals().IsRacesFinished());
    Globals().levelScores[0][0] = 1000;
    Globals().levelScores[3][14] = 234;
    EXPECT_EQ(Globals().GetTotalScore(), 1234);
    Globals().levelScores[1][0] = 2147483647;  // a sum past the int range holds at its top
    EXPECT_EQ(Globals().GetTotalScore(), 2147483647);
}

// The vectors are compared whole, so the order is part of the check: the even indices from 10 down
// to 2, then the odd ones from 9 down to 1, and 0 last. Indices 11 and 12, which the race test
// below expects, must not appear.
TEST_F(AchievementsTest, EverythingAtOnceIsReportedInTheFixedOrder) {
    for (int n = 1; n <= 4; ++n) {
        FinishLocation(n);
        PerfectLocation(n);
    }
    Globals().levelScores[0][0] = 777;
    Globals().SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{10, 8, 6, 4, 2, 9, 7, 5, 3, 1, 0}));
    EXPECT_EQ(account->scores, (std::vector<int64_t>{777}));
}

// 90 flags and 30 races are enough for both race achievements, as the next test shows, so only
// raceMode being false keeps them out here.
TEST_F(AchievementsTest, AfterALevelNoRaceAchievementIsTested) {
    Globals().totalFlags = 90;
    Globals().numberOfRacesCompleted = 30;
    FinishLocation(2);
    Globals().raceMode = false;
    Globals().SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{GS::GC_ACHIEVE_FINISH_MIAMI}));
}

// The four finished locations would bring level achievements, but raceMode limits the check to the
// race ones.
TEST_F(AchievementsTest, AfterARaceNoLevelAchievementIsTested) {
    for (int n = 1; n <= 4; ++n) FinishLocation(n);
    Globals().raceMode = true;
    Globals().totalFlags = 90;
    Globals().numberOfRacesCompleted = 30;
    Globals().SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{12, 11}));

    // The first reports were never delivered, so 11 and 12 are still unconfirmed. What keeps them
    // out the second time is being one below each limit, 89 flags and 29 races.
    account->achievements.clear();
    Globals().totalFlags = 89;
    Globals().numberOfRacesCompleted = 29;
    Globals().SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    EXPECT_EQ(account->scores.size(), 2u);  // the score goes up every time
}

// Location 4 starts one level short, at 4, while the other three are already at 5 or more; raising
// it to 5 is the only change between the two calls.
TEST_F(AchievementsTest, TrainingWheelsAtTheFinishOfLevelFiveOfTheLastLocation) {
    Globals().numberOfLevelsCompleted = {7, 5, 6, 4};
    Globals().SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    Globals().SaveNumberOfLevelsCompleted(4, 5);  // the finish of level 5 in location 4
    Globals().SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{GS::GC_ACHIEVE_TRAINING_WHEELS}));
}

// SynchAchievements saves the entries as they stand at the call, so the text is all zeros until
// the account answers. Delivery sets entry 1 in memory, and the second call finds it set and
// reports nothing.
TEST_F(AchievementsTest, ConfirmedEntriesAreSetLaterAndNotReportedAgain) {
    FinishLocation(1);
    Globals().SynchAchievements();
    EXPECT_EQ(Globals().gcAchievements[1], 0);  // not inside the report
    EXPECT_EQ(Session().prefs.GetString("GCA"), "0_0_0_0_0_0_0_0_0_0_0_0_0");
    Session().account.DeliverPending();
    EXPECT_EQ(Globals().gcAchievements[1], 1);

    account->achievements.clear();
    Globals().SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    EXPECT_EQ(Session().prefs.GetString("GCA"), "0_1_0_0_0_0_0_0_0_0_0_0_0");
}

// A refusal leaves the entry at 0, so the next call sends it again. The record is not cleared in
// between, which is why index 1 is listed twice.
TEST_F(AchievementsTest, ARejectedReportIsMadeAgainNextTime) {
    account->accept = false;
    FinishLocation(1);
    Globals().SynchAchievements();
    Session().account.DeliverPending();
    EXPECT_EQ(Globals().gcAchievements[1], 0);
    Globals().SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{1, 1}));
}

// The missing key shows that a signed-out call does not even write the all-zero text.
TEST_F(AchievementsTest, SignedOutNothingIsReportedOrSaved) {
    account->signedIn = false;
    FinishLocation(1);
    Globals().SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    EXPECT_TRUE(account->scores.empty());
    EXPECT_FALSE(Session().prefs.HasKey("GCA"));
}

// The text holds 13 fields, one for each entry from 0 to 12, joined by underscores.
TEST_F(AchievementsTest, GCAchievementsRoundTripAndShortTextsAreIgnored) {
    Globals().gcAchievements[0] = 1;
    Globals().gcAchievements[12] = 1;
    Globals().SaveGCAchievements();
    EXPECT_EQ(Session().prefs.GetString("GCA"), "1_0_0_0_0_0_0_0_0_0_0_0_1");
    Restart();
    Globals().LoadGCAchievements();
    EXPECT_EQ(Globals().gcAchievements[12], 1);

    // Entry 5 is set by hand as a marker: it survives a text that is ignored and is cleared by one
    // that is read.
    Globals().gcAchievements = {};
    Globals().gcAchievements[5] = 1;
    Session().prefs.SetString("GCA", "1");
    Globals().LoadGCAchievements();
    EXPECT_EQ(Globals().gcAchievements[5], 1);  // one field: left as it is
    // Sixteen fields: the first 13 are read, with x giving 0, and the three ones at the end fall
    // past entry 12 and are dropped.
    Session().prefs.SetString("GCA", "1_x_1_0_0_0_0_0_0_0_0_0_0_1_1_1");
    Globals().LoadGCAchievements();
    EXPECT_EQ(Globals().gcAchievements[0], 1);
    EXPECT_EQ(Globals().gcAchievements[1], 0);
    EXPECT_EQ(Globals().gcAchievements[5], 0);
    EXPECT_EQ(Globals().gcAchievements[12], 0);
}

// The real local account end to end: reported, confirmed on a later
// frame, and listed with its title.
using LocalAccountAchievementsTest = test::SaveFolderTest;

// The list has one row for each of the 13 entries, in index order, so row 1 is the finished
// location and row 0 stays unearned. The limit of 10 scores is not reached, as only one total was
// sent.
TEST_F(LocalAccountAchievementsTest, AReportReachesTheLocalAccountAndComesBackConfirmed) {
    Globals().numberOfLevelsCompleted[0] = 15;
    Globals().levelScores[0][0] = 4200;
    Globals().SynchAchievements();
    EXPECT_EQ(Globals().gcAchievements[GS::GC_ACHIEVE_FINISH_FOREST], 0);
    Session().account.DeliverPending();
    EXPECT_EQ(Globals().gcAchievements[GS::GC_ACHIEVE_FINISH_FOREST], 1);

    std::vector<AchievementStatus> list = Session().account.Get().Achievements();
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[1].title, "Finish Forest Hump");
    EXPECT_TRUE(list[1].earned);
    EXPECT_FALSE(list[0].earned);
    std::vector<ScoreEntry> best = Session().account.Get().BestScores(
        std::string(SaveConfig::totalScoreLeaderboardId), 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 4200);
}

// Nothing is reported while signed out, so the delivery has no confirmation to hand back and the
// entry stays 0.
TEST_F(LocalAccountAchievementsTest, WithSignInTurnedOffTheSignedOutPathsRun) {
    Session().account.Get().SetSignInEnabled(false);
    Globals().numberOfLevelsCompleted[0] = 15;
    Globals().SynchAchievements();
    Session().account.DeliverPending();
    EXPECT_EQ(Globals().gcAchievements[GS::GC_ACHIEVE_FINISH_FOREST], 0);
    Restart();  // the setting is kept with the profile
    EXPECT_FALSE(Session().account.Get().IsSignedIn());
}

}  // namespace
}  // namespace tl
