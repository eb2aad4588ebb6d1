// One SQLite connection to a save folder's store.sqlite, shared by the
// preference store and the local game-services account. Only code in
// platform/store/ sees it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tl {

inline constexpr const char* kStoreFileName = "store.sqlite";

class SqliteDatabase {
public:
    explicit SqliteDatabase(std::filesystem::path file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // The open connection, opening it first. With create false an absent
    // database stays absent (null); with create true the folder and the
    // database are made (not while the disk is nearly full: retried at the
    // next write). Null for good once an existing database proved
    // unusable, so a store that was not read is never written over.
    // onDiskFull, when given, is told of a full disk instead of a log line.
    sqlite3* Connection(bool create, const std::function<void()>& onDiskFull = {});

    // Runs sql (several statements allowed); false and a report on failure.
    bool Exec(std::string_view what, const char* sql, const std::function<void()>& onDiskFull = {});
    // A write that failed: logged once until the next success, so a store
    // that stays locked does not flood the log; a full disk goes to
    // onDiskFull when there is one.
    void ReportFailure(std::string_view what, const std::function<void()>& onDiskFull = {});
    void ReportSuccess() { failureReported_ = false; }
    // False, with the full disk reported, when a write that may grow the
    // files would leave less than the room kept for the preference file.
    bool RoomToGrow(const std::function<void()>& onDiskFull);
    // Free bytes in the store's folder; a test may pose as a small disk.
    std::function<uint64_t()> freeBytes;

    const std::filesystem::path& File() const { return file_; }
    // Why an existing store was opened read-only; empty when it is writable.
    const std::string& ReadOnlyReason() const { return readOnlyReason_; }

private:
    bool OpenAndPrepare(bool create, bool existed, const std::function<void()>& onDiskFull);
    bool OpenWith(int flags, bool exclusive);
    bool OpenReadOnly(const std::string& why);
    void RemoveNewFiles();
    bool Rebuild(const std::string& damage, int flags);
    void ReportDiskFull(const std::function<void()>& onDiskFull);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool unusable_ = false;
    bool failureReported_ = false;
    bool retryOpen_ = false;  // a new store the full disk kept from being made
    std::string readOnlyReason_;
};

// True when the connection's last error was a full disk.
bool IsDiskFull(sqlite3* db);

// The database of saveFolder, shared while anyone holds it; null for an
// empty folder.
std::shared_ptr<SqliteDatabase> SharedDatabase(const std::filesystem::path& saveFolder);

// A prepared statement that finalises itself.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view value);
    SqliteStatement& BindNull(int index);
    // True while a row is ready; after the last row Done() tells success.
    bool Step();
    bool Done() const { return lastRc_ == SQLITE_DONE; }
    // Steps a statement that returns no rows; true on success.
    bool Run();
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int lastRc_ = SQLITE_OK;
};

int64_t NowMs();  // ms since 1970, wall clock

}  // namespace tl
