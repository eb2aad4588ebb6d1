// The game-services account: sign-in, leaderboard scores and achievement
// reports, and what the achievements and leaderboard screens show. The
// local implementation keeps one signed-in profile in the save folder.
//
// Report confirmations never run inside the report call: they wait in a
// queue until DeliverPending, which the game calls once per frame on the
// main thread (see GameServicesPump in settings/).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tl {

struct AchievementInfo {
    std::string id;     // the account's identifier
    std::string title;  // shown on the achievements screen
};

struct AchievementStatus {
    std::string id;
    std::string title;
    double percent = 0;     // best progress reported, 0..100
    bool earned = false;    // reported at 100 %
    int64_t earnedAtMs = 0; // ms since 1970 of the first 100 % report; 0 if not earned
};

struct ScoreEntry {
    int64_t score = 0;
    int64_t reportedAtMs = 0;  // ms since 1970
};

class GameServices {
public:
    using ReportDone = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    // The achievements the game has; reports of other ids are rejected.
    virtual void DefineAchievements(std::vector<AchievementInfo> catalogue) = 0;

    virtual bool IsSignedIn() const = 0;
    // Signs the local player in unless sign-in is turned off; true when
    // signed in afterwards.
    virtual bool SignIn() = 0;
    // The player's setting, kept with the profile: off signs out now and
    // keeps every later SignIn from succeeding.
    virtual void SetSignInEnabled(bool enabled) = 0;
    virtual bool SignInEnabled() const = 0;

    // Fire and forget; ignored while signed out.
    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
    // done(true) once the report is recorded, done(false) when signed out
    // or the id is unknown; delivered by a later DeliverPending.
    virtual void ReportAchievement(const std::string& achievementId, double percent,
                                   ReportDone done) = 0;
    // Runs the confirmations queued before this call.
    virtual void DeliverPending() = 0;

    // Every defined achievement in catalogue order, with its state.
    virtual std::vector<AchievementStatus> Achievements() const = 0;
    // The best scores of a leaderboard, highest first, newest first on ties.
    virtual std::vector<ScoreEntry> BestScores(const std::string& leaderboardId,
                                               int limit) const = 0;
};

// The local account in the save folder's store.sqlite (the same database
// as the preference store). An empty folder or a database that cannot be
// used gives an account that works in memory only.
// Its files leave room for the preference file: on a nearly full disk the
// account's reports are kept in memory and onDiskFull is told.
std::unique_ptr<GameServices> OpenLocalGameServices(const std::filesystem::path& saveFolder,
                                                    std::function<void()> onDiskFull = {});

}  // namespace tl
