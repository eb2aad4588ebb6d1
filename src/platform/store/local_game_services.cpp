// The local game-services account: one profile, signed in unless the
// player turned sign-in off, whose reports are kept in store.sqlite with
// the time they were made. State is held in memory and written through,
// so the account keeps working when the database cannot be used.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/game_services.h"
#include "platform/store/sqlite_database.h"

namespace tl {

namespace {

constexpr const char* kProfileName = "Player";

struct AchievementRecord {
    double percent = 0;
    int64_t earnedAtMs = 0;  // 0 until reported at 100 %
};

class LocalGameServices final : public GameServices {
public:
    LocalGameServices(std::shared_ptr<SqliteDatabase> db, std::function<void()> onDiskFull)
        : db_(std::move(db)), onDiskFull_(std::move(onDiskFull)) {
        if (db_) Load(db_->Connection(false, onDiskFull_));
        signedIn_ = signInEnabled_;
    }

    void DefineAchievements(std::vector<AchievementInfo> catalogue) override {
        catalogue_ = std::move(catalogue);
    }
    bool IsSignedIn() const override { return signedIn_; }
    bool SignIn() override { return signedIn_ = signInEnabled_; }
    bool SignInEnabled() const override { return signInEnabled_; }
    void SetSignInEnabled(bool enabled) override;
    void ReportScore(const std::string& leaderboardId, int64_t score) override;
    void ReportAchievement(const std::string& achievementId, double percent,
                           ReportDone done) override;
    void DeliverPending() override;
    std::vector<AchievementStatus> Achievements() const override;
    std::vector<ScoreEntry> BestScores(const std::string& leaderboardId, int limit) const override;

private:
    void Load(sqlite3* db);
    bool IsDefined(const std::string& id) const {
        return std::any_of(catalogue_.begin(), catalogue_.end(),
                           [&](const AchievementInfo& a) { return a.id == id; });
    }
    // Writes one row; a failure is logged once and the memory state stands.
    void Write(std::string_view what, SqliteStatement& statement) {
        if (statement.Run()) db_->ReportSuccess();
        else db_->ReportFailure(what, onDiskFull_);
    }
    // A statement that could not even be prepared is a failed write too.
    void NotPrepared(std::string_view what) {
        if (db_ && lastConnection_) db_->ReportFailure(what, onDiskFull_);
    }
    // The connection for a write, with the profile row in place.
    sqlite3* Writable();

    std::shared_ptr<SqliteDatabase> db_;
    std::function<void()> onDiskFull_;
    sqlite3* lastConnection_ = nullptr;  // null: the write was held back, or the store is closed (said once)
    std::vector<AchievementInfo> catalogue_;
    std::map<std::string, AchievementRecord> achievements_;
    std::map<std::string, std::vector<ScoreEntry>> scores_;  // oldest first
    bool signInEnabled_ = true;
    bool signedIn_ = false;
    bool profileWritten_ = false;
    std::vector<std::pair<ReportDone, bool>> pending_;
};

void LocalGameServices::Load(sqlite3* db) {
    SqliteStatement profile(db, "SELECT sign_in_enabled FROM profile WHERE id = 1");
    if (profile.Step()) signInEnabled_ = sqlite3_column_int(profile.Get(), 0) != 0;
    SqliteStatement earned(db, "SELECT id, percent, earned_at FROM achievements");
    while (earned.Step()) {
        sqlite3_stmt* s = earned.Get();
        const unsigned char* id = sqlite3_column_text(s, 0);
        if (!id) continue;
        achievements_[reinterpret_cast<const char*>(id)] = {sqlite3_column_double(s, 1),
                                                            sqlite3_column_int64(s, 2)};
    }
    SqliteStatement scores(db, "SELECT leaderboard, score, reported_at FROM scores ORDER BY rowid");
    while (scores.Step()) {
        sqlite3_stmt* s = scores.Get();
        const unsigned char* board = sqlite3_column_text(s, 0);
        if (!board) continue;
        scores_[reinterpret_cast<const char*>(board)].push_back(
            {sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2)});
    }
}

sqlite3* LocalGameServices::Writable() {
    // The account's reports matter less than the saved progress: on a
    // nearly full disk they wait in memory and the preference file keeps
    // the room it needs.
    sqlite3* db = db_ && db_->RoomToGrow(onDiskFull_) ? db_->Connection(true, onDiskFull_) : nullptr;
    lastConnection_ = db;
    if (db && !profileWritten_) {
        SqliteStatement insert(db,
                               "INSERT OR IGNORE INTO profile (id, name, sign_in_enabled, created_at)"
                               " VALUES (1, ?1, ?2, ?3)");
        insert.Bind(1, kProfileName).Bind(2, int64_t{signInEnabled_}).Bind(3, NowMs());
        profileWritten_ = insert.Run();
    }
    return db;
}

void LocalGameServices::SetSignInEnabled(bool enabled) {
    signInEnabled_ = enabled;
    if (!enabled) signedIn_ = false;
    SqliteStatement update(Writable(), "UPDATE profile SET sign_in_enabled = ?1 WHERE id = 1");
    if (!update.Ok()) return NotPrepared("sign-in setting");
    update.Bind(1, int64_t{enabled});
    Write("sign-in setting", update);
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int64_t score) {
    if (!signedIn_) return;
    int64_t now = NowMs();
    scores_[leaderboardId].push_back({score, now});
    SqliteStatement insert(Writable(),
                           "INSERT INTO scores (leaderboard, score, reported_at) VALUES (?1, ?2, ?3)");
    if (!insert.Ok()) return NotPrepared("score report");
    insert.Bind(1, leaderboardId).Bind(2, score).Bind(3, now);
    Write("score report", insert);
}

void LocalGameServices::ReportAchievement(const std::string& achievementId, double percent,
                                          ReportDone done) {
    bool accepted = signedIn_ && IsDefined(achievementId);
    if (accepted) {
        int64_t now = NowMs();
        AchievementRecord& record = achievements_[achievementId];
        double reported = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
        record.percent = std::max(record.percent, reported);  // progress never goes back
        if (record.percent >= 100 && record.earnedAtMs == 0) record.earnedAtMs = now;
        SqliteStatement upsert(Writable(),
                               "INSERT OR REPLACE INTO achievements (id, percent, reported_at, earned_at)"
                               " VALUES (?1, ?2, ?3, ?4)");
        if (upsert.Ok()) {
            upsert.Bind(1, achievementId).Bind(2, record.percent).Bind(3, now);
            if (record.earnedAtMs) upsert.Bind(4, record.earnedAtMs);
            else upsert.BindNull(4);
            Write("achievement report", upsert);
        } else {
            NotPrepared("achievement report");
        }
    }
    pending_.emplace_back(std::move(done), accepted);
}

void LocalGameServices::DeliverPending() {
    // Confirmations queued by these callbacks wait for the next call.
    std::vector<std::pair<ReportDone, bool>> ready;
    ready.swap(pending_);
    for (auto& [done, success] : ready) {
        if (done) done(success);
    }
}

std::vector<AchievementStatus> LocalGameServices::Achievements() const {
    std::vector<AchievementStatus> list;
    for (const AchievementInfo& info : catalogue_) {
        AchievementStatus status{info.id, info.title};
        if (auto it = achievements_.find(info.id); it != achievements_.end()) {
            status.percent = it->second.percent;
            status.earnedAtMs = it->second.earnedAtMs;
            status.earned = it->second.earnedAtMs != 0;
        }
        list.push_back(std::move(status));
    }
    return list;
}

std::vector<ScoreEntry> LocalGameServices::BestScores(const std::string& leaderboardId,
                                                      int limit) const {
    auto it = scores_.find(leaderboardId);
    if (it == scores_.end() || limit <= 0) return {};
    // Latest report first, so the stable sort leaves the newest first on
    // ties even when two reports share a millisecond.
    std::vector<ScoreEntry> best(it->second.rbegin(), it->second.rend());
    std::stable_sort(best.begin(), best.end(), [](const ScoreEntry& a, const ScoreEntry& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.reportedAtMs > b.reportedAtMs;
    });
    if (best.size() > static_cast<size_t>(limit)) best.resize(static_cast<size_t>(limit));
    return best;
}

}  // namespace

std::unique_ptr<GameServices> OpenLocalGameServices(const std::filesystem::path& saveFolder,
                                                    std::function<void()> onDiskFull) {
    return std::make_unique<LocalGameServices>(SharedDatabase(saveFolder), std::move(onDiskFull));
}

}  // namespace tl
