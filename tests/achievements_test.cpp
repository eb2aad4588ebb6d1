// Level flags, their totals, and what SynchAchievements reports.
#include <gtest/gtest.h>

#include "progress_test_support.h"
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
        std::vector<ReportDone> ready;
        ready.swap(pending);
        for (auto& done : ready) done(accept);
    }
    std::vector<AchievementStatus> Achievements() const override { return {}; }
    std::vector<ScoreEntry> BestScores(const std::string&, int) const override { return {}; }
};

class AchievementsTest : public test::SaveFolderTest {
protected:
    void SetUp() override {
        test::SaveFolderTest::SetUp();
        auto owned = std::make_unique<RecordingAccount>();
        account = owned.get();
        GameServicesAccount::UseAccount(std::move(owned));
    }
    // The indices reported, by their identifiers.
    std::vector<int> Reported() const {
        std::vector<int> indices;
        for (const std::string& id : account->achievements)
            for (int i = 0; i < kNumberOfGCAchievements; ++i)
                if (SaveConfig::achievementIds[i] == id) indices.push_back(i);
        return indices;
    }
    static void FinishLocation(int location) { GS::numberOfLevelsCompleted[location - 1] = 15; }
    static void PerfectLocation(int location) {
        for (int& entry : GS::achievementValues[location - 1]) entry = 7;
    }
    RecordingAccount* account = nullptr;
};

TEST_F(AchievementsTest, HasAchievementAndAddLevelAchievement) {
    EXPECT_FALSE(GS::HasAchievement(1, 16, 1));
    EXPECT_TRUE(GS::HasAchievement(1, 1, 0));
    GS::AddLevelAchievement(1, 1, GS::ACHIEVE_TYPE_SCORE);
    GS::AddLevelAchievement(1, 1, GS::ACHIEVE_TYPE_SCORE);
    EXPECT_EQ(GS::achievementValues[0][0], 2);
    GS::AddLevelAchievement(1, 1, GS::ACHIEVE_TYPE_TOKENS);
    EXPECT_EQ(GS::achievementValues[0][0], 3);
    EXPECT_TRUE(GS::HasAchievement(1, 1, 3));
    EXPECT_FALSE(GS::HasAchievement(1, 1, 4));
    GS::AddLevelAchievement(5, 1, 1);  // no such location: ignored
    GS::AddLevelAchievement(1, 0, 1);
    EXPECT_FALSE(GS::HasAchievement(0, 1, 0));
}

TEST_F(AchievementsTest, PercentagesCutTowardZero) {
    PerfectLocation(2);
    EXPECT_EQ(GS::GetTotalNumberOfAchievementsForLocation(2), 45);
    EXPECT_EQ(GS::GetTotalAchievementsPercentageForLocation(2), 100);
    GS::achievementValues[1][7] = GS::ACHIEVE_TYPE_SCORE | GS::ACHIEVE_TYPE_LIVES;
    EXPECT_EQ(GS::GetTotalNumberOfAchievementsForLocation(2), 44);
    EXPECT_EQ(GS::GetTotalAchievementsPercentageForLocation(2), 97);
    GS::achievementValues[0][0] = GS::ACHIEVE_TYPE_SHROOM;  // never counts
    EXPECT_EQ(GS::GetTotalNumberOfAchievementsForLocation(1), 0);
    EXPECT_EQ(GS::GetTotalAchievementsPercentageForLocation(1), 0);
}

TEST_F(AchievementsTest, FinishedQueriesAndTotalScore) {
    GS::numberOfLevelsCompleted[2] = 14;
    EXPECT_FALSE(GS::IsLocationFinished(3));
    FinishLocation(3);
    EXPECT_TRUE(GS::IsLocationFinished(3));
    EXPECT_FALSE(GS::IsLocationFinished(0));
    GS::numberOfRacesCompleted = 30;
    EXPECT_TRUE(GS::IsRacesFinished());
    GS::levelScores[0][0] = 1000;
    GS::levelScores[3][14] = 234;
    EXPECT_EQ(GS::GetTotalScore(), 1234);
    GS::levelScores[1][0] = 2147483647;  // a sum past the int range holds at its top
    EXPECT_EQ(GS::GetTotalScore(), 2147483647);
}

TEST_F(AchievementsTest, EverythingAtOnceIsReportedInTheFixedOrder) {
    for (int n = 1; n <= 4; ++n) {
        FinishLocation(n);
        PerfectLocation(n);
    }
    GS::levelScores[0][0] = 777;
    GS::SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{10, 8, 6, 4, 2, 9, 7, 5, 3, 1, 0}));
    EXPECT_EQ(account->scores, (std::vector<int64_t>{777}));
}

TEST_F(AchievementsTest, AfterALevelNoRaceAchievementIsTested) {
    GS::totalFlags = 90;
    GS::numberOfRacesCompleted = 30;
    FinishLocation(2);
    GS::raceMode = false;
    GS::SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{GS::GC_ACHIEVE_FINISH_MIAMI}));
}

TEST_F(AchievementsTest, AfterARaceNoLevelAchievementIsTested) {
    for (int n = 1; n <= 4; ++n) FinishLocation(n);
    GS::raceMode = true;
    GS::totalFlags = 90;
    GS::numberOfRacesCompleted = 30;
    GS::SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{12, 11}));

    account->achievements.clear();
    GS::totalFlags = 89;
    GS::numberOfRacesCompleted = 29;
    GS::SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    EXPECT_EQ(account->scores.size(), 2u);  // the score goes up every time
}

TEST_F(AchievementsTest, TrainingWheelsAtTheFinishOfLevelFiveOfTheLastLocation) {
    GS::numberOfLevelsCompleted = {7, 5, 6, 4};
    GS::SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    GS::SaveNumberOfLevelsCompleted(4, 5);  // the finish of level 5 in location 4
    GS::SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{GS::GC_ACHIEVE_TRAINING_WHEELS}));
}

TEST_F(AchievementsTest, ConfirmedEntriesAreSetLaterAndNotReportedAgain) {
    FinishLocation(1);
    GS::SynchAchievements();
    EXPECT_EQ(GS::gcAchievements[1], 0);  // not inside the report
    EXPECT_EQ(PrefStore::GetString("GCA"), "0_0_0_0_0_0_0_0_0_0_0_0_0");
    GameServicesAccount::DeliverPending();
    EXPECT_EQ(GS::gcAchievements[1], 1);

    account->achievements.clear();
    GS::SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    EXPECT_EQ(PrefStore::GetString("GCA"), "0_1_0_0_0_0_0_0_0_0_0_0_0");
}

TEST_F(AchievementsTest, ARejectedReportIsMadeAgainNextTime) {
    account->accept = false;
    FinishLocation(1);
    GS::SynchAchievements();
    GameServicesAccount::DeliverPending();
    EXPECT_EQ(GS::gcAchievements[1], 0);
    GS::SynchAchievements();
    EXPECT_EQ(Reported(), (std::vector<int>{1, 1}));
}

TEST_F(AchievementsTest, SignedOutNothingIsReportedOrSaved) {
    account->signedIn = false;
    FinishLocation(1);
    GS::SynchAchievements();
    EXPECT_TRUE(account->achievements.empty());
    EXPECT_TRUE(account->scores.empty());
    EXPECT_FALSE(PrefStore::HasKey("GCA"));
}

TEST_F(AchievementsTest, GCAchievementsRoundTripAndShortTextsAreIgnored) {
    GS::gcAchievements[0] = 1;
    GS::gcAchievements[12] = 1;
    GS::SaveGCAchievements();
    EXPECT_EQ(PrefStore::GetString("GCA"), "1_0_0_0_0_0_0_0_0_0_0_0_1");
    Restart();
    GS::LoadGCAchievements();
    EXPECT_EQ(GS::gcAchievements[12], 1);

    GS::gcAchievements = {};
    GS::gcAchievements[5] = 1;
    PrefStore::SetString("GCA", "1");
    GS::LoadGCAchievements();
    EXPECT_EQ(GS::gcAchievements[5], 1);  // one field: left as it is
    PrefStore::SetString("GCA", "1_x_1_0_0_0_0_0_0_0_0_0_0_1_1_1");
    GS::LoadGCAchievements();
    EXPECT_EQ(GS::gcAchievements[0], 1);
    EXPECT_EQ(GS::gcAchievements[1], 0);
    EXPECT_EQ(GS::gcAchievements[5], 0);
    EXPECT_EQ(GS::gcAchievements[12], 0);
}

// The real local account end to end: reported, confirmed on a later
// frame, and listed with its title.
using LocalAccountAchievementsTest = test::SaveFolderTest;

TEST_F(LocalAccountAchievementsTest, AReportReachesTheLocalAccountAndComesBackConfirmed) {
    GS::numberOfLevelsCompleted[0] = 15;
    GS::levelScores[0][0] = 4200;
    GS::SynchAchievements();
    EXPECT_EQ(GS::gcAchievements[GS::GC_ACHIEVE_FINISH_FOREST], 0);
    GameServicesAccount::DeliverPending();
    EXPECT_EQ(GS::gcAchievements[GS::GC_ACHIEVE_FINISH_FOREST], 1);

    std::vector<AchievementStatus> list = GameServicesAccount::Get().Achievements();
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(list[1].title, "Finish Forest Hump");
    EXPECT_TRUE(list[1].earned);
    EXPECT_FALSE(list[0].earned);
    std::vector<ScoreEntry> best = GameServicesAccount::Get().BestScores(
        std::string(SaveConfig::totalScoreLeaderboardId), 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 4200);
}

TEST_F(LocalAccountAchievementsTest, WithSignInTurnedOffTheSignedOutPathsRun) {
    GameServicesAccount::Get().SetSignInEnabled(false);
    GS::numberOfLevelsCompleted[0] = 15;
    GS::SynchAchievements();
    GameServicesAccount::DeliverPending();
    EXPECT_EQ(GS::gcAchievements[GS::GC_ACHIEVE_FINISH_FOREST], 0);
    Restart();  // the setting is kept with the profile
    EXPECT_FALSE(GameServicesAccount::Get().IsSignedIn());
}

}  // namespace
}  // namespace tl
