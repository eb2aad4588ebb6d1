// The local game-services account.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>

#include "platform/game_services.h"
#include "platform/log.h"
#include "test_support.h"

namespace tl {
namespace {

// Drives the local account through its public calls and checks what it reports back, what it keeps
// in store.sqlite and what it logs. Each test works in a folder named after itself, and Open gives
// an account on that folder with two known achievements. Reports take effect through the account,
// while their callbacks run when DeliverPending is called. Tests of persistence let the first
// account go out of scope, then open another on the same folder. Some also open the database
// directly through SQLite, to inspect it or change it behind the account's back.
class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // The definitions are given again on every open, so a reopened account knows the same ids and
    // titles; a report for an id outside these two is answered with false.
    std::unique_ptr<GameServices> Open() {
        auto account = OpenLocalGameServices(folder);
        account->DefineAchievements({{"a.one", "First"}, {"a.two", "Second"}});
        return account;
    }
    std::filesystem::path folder;
};

TEST_F(LocalGameServicesTest, ConfirmsAReportOnlyAtTheNextDelivery) {
    auto account = Open();
    ASSERT_TRUE(account->IsSignedIn());  // signed in by default
    std::vector<bool> results;
    account->ReportAchievement("a.one", 100, [&](bool ok) { results.push_back(ok); });
    account->ReportAchievement("a.unknown", 100, [&](bool ok) { results.push_back(ok); });
    // Nothing may run inside the report call itself, so a caller is never re-entered while still
    // reporting.
    EXPECT_TRUE(results.empty());
    account->DeliverPending();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // A second delivery adds nothing: each callback runs once, so the size stays 2.
    account->DeliverPending();
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(LocalGameServicesTest, AConfirmationReportingAgainWaitsForTheFollowingDelivery) {
    auto account = Open();
    int confirmations = 0;
    // The inner report is made while DeliverPending is running callbacks. It must wait for the
    // next call, or a callback that keeps reporting could hold one delivery forever.
    account->ReportAchievement("a.one", 100, [&](bool) {
        ++confirmations;
        account->ReportAchievement("a.two", 100, [&](bool) { ++confirmations; });
    });
    account->DeliverPending();
    EXPECT_EQ(confirmations, 1);
    account->DeliverPending();
    EXPECT_EQ(confirmations, 2);
}

TEST_F(LocalGameServicesTest, AchievementsListTitlesAndWhenTheyWereEarned) {
    int64_t before = 0;
    {
        auto account = Open();
        // Taken before the reports and in the same unit as earnedAtMs, milliseconds since the
        // epoch, so it is a lower bound for the stored time.
        before = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
        account->ReportAchievement("a.two", 50, nullptr);
        account->ReportAchievement("a.one", 100, nullptr);
        account->ReportAchievement("a.one", 30, nullptr);  // never lowers progress
    }
    auto account = Open();  // read back from the database
    std::vector<AchievementStatus> list = account->Achievements();
    ASSERT_EQ(list.size(), 2u);
    // a.one comes first although a.two was reported first: the expected order is that of the
    // definitions.
    EXPECT_EQ(list[0].title, "First");
    EXPECT_TRUE(list[0].earned);
    EXPECT_EQ(list[0].percent, 100);
    EXPECT_GE(list[0].earnedAtMs, before);
    EXPECT_EQ(list[1].title, "Second");
    EXPECT_FALSE(list[1].earned);
    EXPECT_EQ(list[1].percent, 50);
    // At 50 percent the achievement is unearned, and its time stays 0.
    EXPECT_EQ(list[1].earnedAtMs, 0);
}

TEST_F(LocalGameServicesTest, BestScoresAreHighestFirstAndNewestFirstOnTies) {
    {
        auto account = Open();
        for (int64_t score : {300, 500, 300, 100}) account->ReportScore("board", score);
        account->ReportScore("other", 9999);
    }
    // Rows of equal time: the order of reporting decides which is newest.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE scores SET reported_at = 1000", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    auto account = Open();
    std::vector<ScoreEntry> best = account->BestScores("board", 3);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].score, 500);
    EXPECT_EQ(best[1].score, 300);
    EXPECT_EQ(best[2].score, 300);
    // This row gets the current time while the older ones stand at 1000, so the order becomes 500,
    // new 300, old 300, old 300, 100 and a limit of 2 ends on the new one.
    account->ReportScore("board", 300);
    best = account->BestScores("board", 2);
    EXPECT_EQ(best[1].score, 300);
    EXPECT_GT(best[1].reportedAtMs, 1000);  // the newest of the tied scores
    EXPECT_TRUE(account->BestScores("none", 5).empty());
}

TEST_F(LocalGameServicesTest, TurningSignInOffIsKeptAndRejectsReports) {
    {
        auto account = Open();
        account->SetSignInEnabled(false);
        EXPECT_FALSE(account->IsSignedIn());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sign_in_enabled FROM profile", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // Columns count from 0, so 1 is sign_in_enabled.
    EXPECT_EQ(sqlite3_column_int(s, 1), 0);
    sqlite3_finalize(s);
    sqlite3_close(db);

    auto account = Open();
    EXPECT_FALSE(account->SignInEnabled());
    EXPECT_FALSE(account->IsSignedIn());
    EXPECT_FALSE(account->SignIn());
    // Starts as true so that the false expected below proves the callback ran.
    bool result = true;
    account->ReportAchievement("a.one", 100, [&](bool ok) { result = ok; });
    account->ReportScore("board", 10);
    account->DeliverPending();
    EXPECT_FALSE(result);
    EXPECT_TRUE(account->BestScores("board", 5).empty());
    EXPECT_FALSE(account->Achievements()[0].earned);

    account->SetSignInEnabled(true);
    EXPECT_TRUE(account->SignIn());
}

TEST_F(LocalGameServicesTest, AnUnusableDatabaseStillGivesAWorkingAccount) {
    std::filesystem::create_directories(folder);
    // Plain text without SQLite's file header, so it cannot be opened as a database.
    std::ofstream(folder / "store.sqlite") << "garbage garbage garbage garbage garbage garbage";
    auto account = Open();
    bool result = false;
    account->ReportAchievement("a.one", 100, [&](bool ok) { result = ok; });
    account->DeliverPending();
    EXPECT_TRUE(result);
    EXPECT_TRUE(account->Achievements()[0].earned);
}

// A write whose statement cannot even be prepared is reported, not dropped.
TEST_F(LocalGameServicesTest, AWriteThatCannotBePreparedIsReported) {
    auto account = Open();
    account->ReportScore("total", 10);  // the store and its tables exist now
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &db), SQLITE_OK);
    // Dropped through a second connection while the account stays open, so its next insert names a
    // table that is gone.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE scores", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    LogCapture log;
    account->ReportScore("total", 20);
    // The part in brackets is SQLite's own error text; on failure the first captured line is
    // printed, if there is one.
    EXPECT_TRUE(log.Contains("score report failed (no such table: scores)")) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

}  // namespace
}  // namespace tl
