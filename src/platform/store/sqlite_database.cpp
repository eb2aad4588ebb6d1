#include "platform/store/sqlite_database.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/store/store_repair.h"

namespace tl {

namespace {

// Long enough to ride out another connection's short write, short enough
// that a store locked for good does not stall a frame noticeably.
constexpr int kBusyTimeoutMs = 100;

// WAL lets readers go on while a save commits; synchronous=FULL makes
// every commit durable before it returns, not merely consistent. The
// schema statements write nothing when the tables exist, so a database
// another process holds locked can still be read.
constexpr const char* kPrepareSql =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    // The log is folded back and cut short often, so the account's files
    // stay small beside the preference file on a small disk.
    "PRAGMA wal_autocheckpoint=32;"
    "PRAGMA journal_size_limit=65536;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS profile (id INTEGER PRIMARY KEY CHECK (id = 1),"
    " name TEXT NOT NULL, sign_in_enabled INTEGER NOT NULL, created_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL,"
    " percent REAL NOT NULL, reported_at INTEGER NOT NULL, earned_at INTEGER);"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL,"
    " score INTEGER NOT NULL, reported_at INTEGER NOT NULL);";

// Why the store (or its folder, where SQLite keeps its log) cannot be
// written; empty when it can.
std::string WriteProblem(const std::filesystem::path& file) {
    if (std::string why = FolderWriteProblem(file.parent_path()); !why.empty()) return why;
    if (::access(file.c_str(), W_OK) != 0) return file.string() + " cannot be written (" + std::strerror(errno) + ")";
    return {};
}

// Whether the store's rows can be read through db (SQLite opens lazily).
bool Readable(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    const bool ok = sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &s, nullptr) == SQLITE_OK &&
                    sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    return ok;
}

// The characters a file name in an SQLite URI must have escaped.
std::string UriPath(const std::filesystem::path& file) {
    std::string out;
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 15];
            out += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool IsDiskFull(sqlite3* db) {
    if (!db) return false;
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int sys = sqlite3_system_errno(db);
    return code == SQLITE_FULL || ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && IsDiskFullErrno(sys));
}

SqliteDatabase::SqliteDatabase(std::filesystem::path file) : file_(std::move(file)) {}

SqliteDatabase::~SqliteDatabase() {
    if (db_) sqlite3_close(db_);
}

sqlite3* SqliteDatabase::Connection(bool create, const std::function<void()>& onDiskFull) {
    if (db_ || unusable_) return db_;
    std::error_code ec;
    const bool existed = std::filesystem::exists(file_, ec);
    if (!create && !existed) return nullptr;
    if (!existed && !RoomToGrow(onDiskFull)) return nullptr;  // tried again at the next write
    retryOpen_ = false;
    if (!OpenAndPrepare(create, existed, onDiskFull)) {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        if (retryOpen_) RemoveNewFiles();
        else unusable_ = true;
    }
    return db_;
}

// A store the full disk kept from being made takes no room meanwhile.
void SqliteDatabase::RemoveNewFiles() {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix, ec);
}

bool SqliteDatabase::OpenAndPrepare(bool create, bool existed, const std::function<void()>& onDiskFull) {
    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    if (create && std::filesystem::is_symlink(folder, ec) && !std::filesystem::exists(folder, ec)) {
        LogProblem("Save folder " + folder.string() + " is a link to " +
                   std::filesystem::read_symlink(folder, ec).string() +
                   ", which does not exist; progress is kept in memory only");
        return false;
    }
    if (create) std::filesystem::create_directories(folder, ec);
    if (ec) {
        LogProblem("Save store " + file_.string() + " unavailable (" + ec.message() +
            "); progress is kept in memory only");
        return false;
    }
    // A store the player may read but not write is still their progress:
    // it is opened read-only, never rebuilt or written over.
    if (existed) {
        if (std::string why = WriteProblem(file_); !why.empty()) return OpenReadOnly(why);
    }
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (OpenWith(flags, false)) return true;
    if (IsDiskFull(db_) && existed) {
        // SQLite reads a WAL store through a shared index file it cannot
        // make on a full disk; under an exclusive lock that index lives in
        // memory, so the old store is still read, and written when there
        // is room again.
        sqlite3_close(db_);
        db_ = nullptr;
        if (OpenWith(flags, true)) {
            ReportDiskFull(onDiskFull);
            return true;
        }
    }
    if (IsDiskFull(db_) && !existed) {
        retryOpen_ = true;
        ReportDiskFull(onDiskFull);
        return false;
    }
    LogProblem("Save store " + file_.string() + " unavailable (" +
        (db_ ? sqlite3_errmsg(db_) : "out of memory") + "); progress is kept in memory only");
    return false;
}

bool SqliteDatabase::OpenReadOnly(const std::string& why) {
    // SQLite reads a WAL store through a shared index it cannot make
    // without write access; immutable reads the file as it stands (a game
    // that ended cleanly leaves no log beside it).
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        const std::string uri = "file:" + UriPath(file_) + mode;
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            Readable(db_) && StoreDamage(db_).empty()) {
            readOnlyReason_ = why;
            return true;
        }
        sqlite3_close(db_);
        db_ = nullptr;
    }
    LogProblem("Save store " + file_.string() + " cannot be read (" + why + "); progress is kept in memory only");
    return false;
}

bool SqliteDatabase::OpenWith(int flags, bool exclusive) {
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (exclusive) sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (std::string damage = StoreDamage(db_); !damage.empty() && !Rebuild(damage, flags)) return false;
    return sqlite3_exec(db_, kPrepareSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDatabase::Exec(std::string_view what, const char* sql, const std::function<void()>& onDiskFull) {
    if (!db_) return false;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    ReportFailure(what, onDiskFull);
    return false;
}

// A damaged store is kept aside and a fresh one takes its place, with what
// could still be read; the player is told once.
bool SqliteDatabase::Rebuild(const std::string& damage, int flags) {
    sqlite3_close(db_);
    db_ = nullptr;
    StoreRebuild r = RebuildStore(file_, kPrepareSql);
    if (!r.ok) {
        LogProblem("Save store " + file_.string() + " is damaged (" + damage + ") and " + r.error +
                   "; progress is kept in memory only");
        return false;
    }
    LogProblem("Save store " + file_.string() + " was damaged (" + damage + "): kept as " +
               r.keptAs.filename().string() + ", rebuilt with the " + std::to_string(r.rowsCarried) +
               " rows that could still be read");
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return true;
}

bool SqliteDatabase::RoomToGrow(const std::function<void()>& onDiskFull) {
    const uint64_t free = freeBytes ? freeBytes() : FreeBytesAt(file_.parent_path());
    if (free >= kRoomKeptForProgress) return true;
    ReportDiskFull(onDiskFull);
    return false;
}

void SqliteDatabase::ReportDiskFull(const std::function<void()>& onDiskFull) {
    if (onDiskFull) return onDiskFull();
    if (failureReported_) return;
    failureReported_ = true;
    LogProblem("Save store " + file_.string() + ": the disk is full; kept in memory, saved when there is room again");
}

void SqliteDatabase::ReportFailure(std::string_view what, const std::function<void()>& onDiskFull) {
    if (!readOnlyReason_.empty()) return;  // the player was told when it opened
    if (IsDiskFull(db_)) return ReportDiskFull(onDiskFull);
    if (failureReported_) return;
    failureReported_ = true;
    LogProblem("Save store " + file_.string() + ": " + std::string(what) + " failed (" +
        (db_ ? sqlite3_errmsg(db_) : "not open") + "); kept in memory, retried at the next save");
}

std::shared_ptr<SqliteDatabase> SharedDatabase(const std::filesystem::path& saveFolder) {
    if (saveFolder.empty()) return nullptr;
    // The store and the account of one session share a connection; it
    // closes when the session lets both go. Games on other threads (the
    // level solver) may open stores at the same time.
    static std::mutex guard;
    static std::map<std::filesystem::path, std::weak_ptr<SqliteDatabase>> open;
    std::lock_guard lock(guard);
    std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
    std::filesystem::path file = saveFolder / kStoreFileName;
    if (auto existing = open[file].lock()) return existing;
    auto db = std::make_shared<SqliteDatabase>(file);
    open[file] = db;
    return db;
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (db) sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool SqliteStatement::Step() {
    if (!stmt_) {
        lastRc_ = SQLITE_ERROR;
        return false;
    }
    lastRc_ = sqlite3_step(stmt_);
    return lastRc_ == SQLITE_ROW;
}

bool SqliteStatement::Run() {
    Step();
    return Done();
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace tl
