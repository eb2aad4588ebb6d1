// The platform preference store on SQLite: every value lives in a memory
// cache (reads never touch the disk) and Save writes what changed in one
// transaction, so a crash leaves either the previous save or this one.
#include <cstdint>
#include <map>
#include <set>
#include <variant>

#include "platform/atomic_file.h"
#include "platform/key_value_store.h"
#include "platform/store/sqlite_database.h"

namespace tl {

namespace {

using StoredValue = std::variant<int32_t, float, std::string>;

// Setters touch only cache_ and record the key in dirty_; WriteChanges later tells the two kinds
// of change apart by looking the key up: still in cache_ means write it, gone means delete its
// row. Begin is optional: it takes the write lock early and merges in the stored rows, so values
// read between it and Save are current.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    SqliteKeyValueStore(std::shared_ptr<SqliteDatabase> db, DiskFullReport onDiskFull)
        : db_(std::move(db)), onDiskFull_(std::move(onDiskFull)) {
        // Passing false keeps a mere read from creating a database. Without a database the cache
        // still works for this run, but Save returns false.
        if (db_) Load(db_->Connection(false, onDiskFull_));
    }

    void SetInt(const std::string& key, int32_t value) override { Put(key, value); }
    void SetFloat(const std::string& key, float value) override { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Put(key, value); }

    // A key holding another type reads as 0, the same as an absent key; nothing is converted.
    int32_t GetInt(const std::string& key) const override {
        const StoredValue* v = Find(key);
        const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
        return i ? *i : 0;
    }
    float GetFloat(const std::string& key) const override {
        const StoredValue* v = Find(key);
        if (!v) return 0;
        if (const float* f = std::get_if<float>(v)) return *f;
        // An integer is accepted where a float is asked for, so a stored 3 reads as 3.0; GetInt
        // does not do the reverse.
        if (const int32_t* i = std::get_if<int32_t>(v)) return static_cast<float>(*i);
        return 0;
    }
    std::string GetString(const std::string& key) const override {
        const StoredValue* v = Find(key);
        const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
        return s ? *s : std::string();
    }
    bool HasKey(const std::string& key) const override { return cache_.count(key) > 0; }
    // The key stays in dirty_ though it has left the cache; that pairing is what makes the next
    // save drop its row.
    void DeleteKey(const std::string& key) override {
        cache_.erase(key);
        dirty_.insert(key);
    }
    // Earlier changes can be forgotten because the whole table will be cleared. Keys set
    // afterwards enter dirty_ again and are written after the clearing.
    void DeleteAll() override {
        cache_.clear();
        dirty_.clear();
        clearAll_ = true;
    }
    bool HoldsText(const std::string& key) const override {
        const StoredValue* v = Find(key);
        return v && std::holds_alternative<std::string>(*v);
    }
    bool Begin() override;
    std::string ReadOnlyReason() const override;
    bool Save() override;

private:
    void Put(const std::string& key, StoredValue value) {
        cache_[key] = std::move(value);
        dirty_.insert(key);
    }
    // The pointer goes into cache_ itself, so it must be used before the key is erased or the
    // cache is cleared.
    const StoredValue* Find(const std::string& key) const {
        auto it = cache_.find(key);
        return it == cache_.end() ? nullptr : &it->second;
    }
    void Load(sqlite3* db);
    void Refresh(sqlite3* db);
    bool WriteChanges(sqlite3* db);
    bool Commit(sqlite3* db);

    std::shared_ptr<SqliteDatabase> db_;
    DiskFullReport onDiskFull_;
    std::map<std::string, StoredValue> cache_;
    std::set<std::string> dirty_;  // set or deleted since the last save
    bool clearAll_ = false;        // DeleteAll since the last save
    bool inTransaction_ = false;   // Begin ran; the next Save commits
};

void SqliteKeyValueStore::Load(sqlite3* db) {
    SqliteStatement rows(db, "SELECT key, value FROM prefs");
    while (rows.Step()) {
        sqlite3_stmt* s = rows.Get();
        const unsigned char* keyText = sqlite3_column_text(s, 0);
        if (!keyText) continue;
        std::string key(reinterpret_cast<const char*>(keyText));
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER: {
                int64_t v = sqlite3_column_int64(s, 1);
                // An integer outside the 32-bit range, such as 3000000000, is skipped rather than
                // truncated, so the key reads as absent.
                if (v >= INT32_MIN && v <= INT32_MAX) cache_[key] = static_cast<int32_t>(v);
                break;
            }
            case SQLITE_FLOAT: cache_[key] = static_cast<float>(sqlite3_column_double(s, 1)); break;
            case SQLITE_TEXT:
                cache_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                          static_cast<size_t>(sqlite3_column_bytes(s, 1)));
                break;
            default: break;  // not written by this store; reads as absent
        }
    }
}

// What another game stored since, for every key this store has not
// changed; keys that game removed go too. After DeleteAll nothing is
// taken back: the next save clears the table anyway.
void SqliteKeyValueStore::Refresh(sqlite3* db) {
    if (clearAll_) return;
    std::map<std::string, StoredValue> mine;
    for (const std::string& key : dirty_)
        if (auto it = cache_.find(key); it != cache_.end()) mine.insert(*it);
    cache_.clear();
    Load(db);
    // merge keeps an entry that is already there, so the loaded rows of changed keys must go
    // first. With a=1 and b=2 stored, a set to 5 here and b deleted, both loaded rows are erased
    // and only a=5 comes back from mine.
    for (const std::string& key : dirty_) cache_.erase(key);
    cache_.merge(mine);
}

bool SqliteKeyValueStore::Begin() {
    // A repeated call inside an open transaction returns true without starting another; with no
    // database or a read-only one it returns false.
    if (!db_ || inTransaction_ || !db_->ReadOnlyReason().empty()) return inTransaction_;
    sqlite3* db = db_->Connection(true, onDiskFull_);
    if (!db || !db_->ReadOnlyReason().empty()) return false;
    // IMMEDIATE takes the write lock now, so no other connection can change the rows between
    // Refresh and the commit.
    if (!db_->Exec("save", "BEGIN IMMEDIATE", onDiskFull_)) return false;
    inTransaction_ = true;
    Refresh(db);
    return true;
}

std::string SqliteKeyValueStore::ReadOnlyReason() const {
    if (!db_) return {};
    if (!db_->ReadOnlyReason().empty()) return db_->ReadOnlyReason();
    return FolderWriteProblem(db_->File().parent_path());
}

bool SqliteKeyValueStore::Save() {
    if (!db_) return false;
    sqlite3* open = db_->Connection(false, onDiskFull_);
    if (open && !db_->ReadOnlyReason().empty()) return false;  // said once, when it opened
    // A transaction opened by Begin must be ended even when nothing changed, or its write lock
    // would stay held.
    if (dirty_.empty() && !clearAll_ && !inTransaction_) return true;  // already durable
    sqlite3* db = db_->Connection(true, onDiskFull_);
    if (!db) return false;
    if (!inTransaction_ && !db_->Exec("save", "BEGIN IMMEDIATE", onDiskFull_)) return false;
    // Cleared before the outcome is known, because Commit ends the transaction either way, by
    // COMMIT or by ROLLBACK.
    inTransaction_ = false;
    return Commit(db);
}

bool SqliteKeyValueStore::Commit(sqlite3* db) {
    if (!WriteChanges(db) || !db_->Exec("save", "COMMIT", onDiskFull_)) {
        // dirty_ and clearAll_ are left as they were, so the next Save tries the same changes
        // again.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    db_->ReportSuccess();
    dirty_.clear();
    clearAll_ = false;
    return true;
}

bool SqliteKeyValueStore::WriteChanges(sqlite3* db) {
    // The clearing comes before the inserts; the other way round it would wipe the values set
    // since DeleteAll.
    if (clearAll_ && !SqliteStatement(db, "DELETE FROM prefs").Run()) {
        db_->ReportFailure("save", onDiskFull_);
        return false;
    }
    SqliteStatement put(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    SqliteStatement drop(db, "DELETE FROM prefs WHERE key = ?1");
    for (const std::string& key : dirty_) {
        auto it = cache_.find(key);
        SqliteStatement& s = it == cache_.end() ? drop : put;
        // Both statements are reused for many keys, and SQLite refuses new bindings on a stepped
        // statement until it is reset.
        sqlite3_reset(s.Get());
        s.Bind(1, key);
        if (it != cache_.end()) {
            std::visit([&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) s.Bind(2, static_cast<int64_t>(v));
                else if constexpr (std::is_same_v<T, float>) s.Bind(2, static_cast<double>(v));
                else s.Bind(2, std::string_view(v));
            }, it->second);
        }
        // Stopping at the first failure is enough, since Commit rolls back the rows already
        // written in this transaction.
        if (!s.Run()) {
            db_->ReportFailure("save", onDiskFull_);
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenKeyValueStore(const std::filesystem::path& saveFolder,
                                                 DiskFullReport onDiskFull) {
    return std::make_unique<SqliteKeyValueStore>(SharedDatabase(saveFolder), std::move(onDiskFull));
}

}  // namespace tl
