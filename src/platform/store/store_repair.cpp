/*
 * Checks an open store for damage and builds a fresh one from the rows of a damaged one.
 * SqliteDatabase::OpenWith asks StoreDamage for a reason, and a non-empty answer leads to
 * RebuildStore. That renames the damaged file, creates a new store under the old name, attaches
 * the renamed one as "old" and copies it table by table. The caller must close its own connection
 * in between, because the files are moved. The table list here drives both the check and the copy.
 */
#include "platform/store/store_repair.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string_view>
#include <vector>

namespace tl {

namespace fs = std::filesystem;

namespace {

// The tables of a store and the columns each must have.
struct TableColumns {
    const char* table;
    std::vector<const char*> columns;
};
// Keep this in step with kPrepareSql in sqlite_database.cpp. A column missing here is not carried
// over in a rebuild, while one added here makes an existing table without it count as damaged.
const std::array<TableColumns, 4> kTables = {{
    {"prefs", {"key", "value"}},
    {"profile", {"id", "name", "sign_in_enabled", "created_at"}},
    {"achievements", {"id", "percent", "reported_at", "earned_at"}},
    {"scores", {"leaderboard", "score", "reported_at"}},
}};

// The names of the table's columns; none when it does not exist.
std::vector<std::string> ColumnsOf(sqlite3* db, const std::string& schema, const char* table) {
    std::vector<std::string> names;
    // Schema and table names cannot be bound as parameters, so they are pasted in; the callers
    // pass fixed names.
    const std::string sql = "PRAGMA " + schema + ".table_info(" + table + ")";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return names;
    // table_info returns one row per column, with the column's name in field 1.
    while (sqlite3_step(s) == SQLITE_ROW)
        if (const unsigned char* name = sqlite3_column_text(s, 1)) names.emplace_back(reinterpret_cast<const char*>(name));
    sqlite3_finalize(s);
    return names;
}

// Extra columns and a different order are accepted; an empty list of existing columns is not.
bool HasAll(const std::vector<std::string>& have, const std::vector<const char*>& want) {
    for (const char* w : want) {
        bool found = false;
        for (const std::string& h : have) found = found || h == w;
        if (!found) return false;
    }
    return true;
}

// Without a prefix this lists the names, "key, value"; with "?" it lists numbered parameters for
// the same columns, "?1, ?2".
std::string Joined(const std::vector<const char*>& columns, std::string_view prefix = "") {
    std::string out;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) out += ", ";
        out += prefix;
        out += prefix.empty() ? columns[i] : std::to_string(i + 1);
    }
    return out;
}

// The old table's rows that still read, up to the first that does not.
// Read before anything is written: a read of a damaged page can end the
// transaction it is in.
using Row = std::vector<sqlite3_value*>;
// The values in the rows are copies that the caller must free. A table that is absent or lacks a
// column gives no rows.
std::vector<Row> ReadableRows(sqlite3* db, const TableColumns& t) {
    std::vector<Row> rows;
    if (!HasAll(ColumnsOf(db, "old", t.table), t.columns)) return rows;
    const std::string select = "SELECT " + Joined(t.columns) + " FROM old." + t.table;
    sqlite3_stmt* from = nullptr;
    if (sqlite3_prepare_v2(db, select.c_str(), -1, &from, nullptr) == SQLITE_OK) {
        while (sqlite3_step(from) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            // SQLite's column values last only until the next step, hence the duplicates.
            for (int c = 0; c < static_cast<int>(t.columns.size()); ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(from, c)));
        }
    }
    sqlite3_finalize(from);
    return rows;
}

int CarryRows(sqlite3* db, const TableColumns& t) {
    std::vector<Row> rows = ReadableRows(db, t);
    // OR IGNORE passes over a row that breaks a constraint of the new table, such as a repeated
    // key, and lets the rest go in.
    const std::string insert = std::string("INSERT OR IGNORE INTO main.") + t.table + " (" + Joined(t.columns) +
                               ") VALUES (" + Joined(t.columns, "?") + ")";
    sqlite3_stmt* to = nullptr;
    int carried = 0;
    if (!rows.empty() && sqlite3_prepare_v2(db, insert.c_str(), -1, &to, nullptr) == SQLITE_OK) {
        // One transaction for the whole table avoids a synced commit for each row.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const Row& row : rows) {
            for (size_t c = 0; c < row.size(); ++c) sqlite3_bind_value(to, static_cast<int>(c) + 1, row[c]);
            if (sqlite3_step(to) == SQLITE_DONE) ++carried;
            sqlite3_reset(to);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(to);
    // Runs whether or not the insert was prepared, since the duplicates exist either way.
    for (Row& row : rows)
        for (sqlite3_value* v : row) sqlite3_value_free(v);
    return carried;
}

fs::path DamagedName(const fs::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path kept = file.string() + ".damaged-" + stamp;
    // Renaming onto an existing file would replace it, so a second copy within the same second
    // gets "-2" and a third "-3".
    for (int n = 2; fs::exists(kept); ++n) kept = file.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    return kept;
}

// The store and its write-ahead log move together, so the old rows the
// log holds are still read from the kept copy.
bool MoveAside(const fs::path& file, const fs::path& kept, std::string& error) {
    std::error_code ec;
    // The store goes first: if this fails nothing has moved, and the caller can stop without
    // undoing anything.
    fs::rename(file, kept, ec);
    if (ec) {
        error = "cannot move it aside: " + ec.message();
        return false;
    }
    // A store without a log makes this rename fail, which does not matter. The -shm file is just
    // an index that SQLite rebuilds from the log, so it is dropped.
    fs::rename(file.string() + "-wal", kept.string() + "-wal", ec);
    fs::remove(file.string() + "-shm", ec);
    return true;
}

}  // namespace

std::string StoreDamage(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // Read before the finalize, so that the code still belongs to the check.
    const int code = rc == SQLITE_OK ? sqlite3_errcode(db) : rc;
    sqlite3_finalize(s);
    if (code == SQLITE_NOTADB) return "not a database";
    // Corruption shows up either as an error code or as a row of text other than "ok".
    if (code == SQLITE_CORRUPT || (!verdict.empty() && verdict != "ok")) return "fails its integrity check";
    if (verdict.empty()) return "";  // locked or busy: not damage, retried later
    for (const TableColumns& t : kTables) {
        std::vector<std::string> have = ColumnsOf(db, "main", t.table);
        // An absent table is no damage, as the schema statements create it afterwards. A table
        // short of a column is, because CREATE TABLE IF NOT EXISTS would leave it as it stands.
        if (!have.empty() && !HasAll(have, t.columns)) return std::string("table ") + t.table + " lacks its columns";
    }
    return "";
}

StoreRebuild RebuildStore(const fs::path& file, const char* schemaSql) {
    StoreRebuild r;
    r.keptAs = DamagedName(file);
    if (!MoveAside(file, r.keptAs, r.error)) return r;
    sqlite3* db = nullptr;
    // Opening alone may touch little on disk; running the schema shows whether a store can really
    // be written here.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, schemaSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close.
        r.error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        // No fresh store (a full disk): the old one goes back in place,
        // for a later run to repair, rather than leave none at all.
        std::error_code ec;
        // The half-made files go first, or a new log could end up beside an old store that had
        // none.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, ec);
        fs::rename(r.keptAs, file, ec);
        fs::rename(r.keptAs.string() + "-wal", file.string() + "-wal", ec);
        r.keptAs.clear();
        return r;
    }
    sqlite3_stmt* attach = nullptr;
    if (sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS old", -1, &attach, nullptr) == SQLITE_OK) {
        // Binding the path keeps a quote in a folder name from breaking the statement.
        sqlite3_bind_text(attach, 1, r.keptAs.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(attach) == SQLITE_DONE) {
            for (const TableColumns& t : kTables) r.rowsCarried += CarryRows(db, t);
            sqlite3_exec(db, "DETACH DATABASE old", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(attach);
    sqlite3_close(db);
    // Also reached when the old store could not be attached or read: the fresh one is usable, and
    // the damaged one remains under keptAs.
    r.ok = true;
    return r;
}

}  // namespace tl
