// The platform preference store on SQLite, read back both through the
// store and straight through SQLite.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "test_support.h"

namespace tl {
namespace {

// Each test opens a store on its own fresh folder, changes keys, saves, and then checks the result
// through a second store or through a separate SQLite connection in ReadRaw. Stores are often
// opened in an inner scope, so that the first is destroyed before the next reads the folder.
// DamagedStoreTest builds on the same folder but spoils the database file before the store opens
// it, then looks at the log, the copies set aside and the rows that survived.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so the tests here don't find each other's files.
        folder = test::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    std::filesystem::path folder;
};

// The value column of a key, as SQLite itself reads it.
struct RawRow {
    // Stays NULL with empty text when the file can't be opened or the key has no row.
    int type = SQLITE_NULL;
    std::string text;
};

RawRow ReadRaw(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    RawRow row;
    // Read-only without the create flag: looking at a store that was never saved fails and doesn't
    // leave an empty file behind.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            // The type is asked for before the text, because sqlite3_column_text may convert the
            // value and the type is undefined after that.
            row.type = sqlite3_column_type(s, 0);
            row.text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        // The statement goes first, since sqlite3_close refuses to close a connection that still
        // has one open.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return row;
}

TEST_F(SqliteStoreTest, TypedValuesSurviveAReopenAndAreRealSqliteRows) {
    {
        auto store = OpenKeyValueStore(folder);
        store->SetInt("I", -12);
        store->SetFloat("F", 0.1f);
        store->SetString("S", "with 'quotes' ; and : separators");
        EXPECT_TRUE(store->Save());
    }
    auto store = OpenKeyValueStore(folder);
    EXPECT_EQ(store->GetInt("I"), -12);
    // Exact equality holds although SQLite keeps 8-byte reals: a float widened to double and
    // narrowed again is unchanged.
    EXPECT_EQ(store->GetFloat("F"), 0.1f);
    EXPECT_EQ(store->GetString("S"), "with 'quotes' ; and : separators");
    EXPECT_EQ(store->GetInt("ABSENT"), 0);
    EXPECT_EQ(store->GetFloat("ABSENT"), 0.0f);
    EXPECT_EQ(store->GetString("ABSENT"), "");
    EXPECT_EQ(store->GetString("I"), "");  // another type reads as the default
    // Numbers do convert, unlike the integer read as a string above.
    EXPECT_EQ(store->GetFloat("I"), -12.0f);

    std::filesystem::path file = folder / "store.sqlite";
    EXPECT_EQ(ReadRaw(file, "I").type, SQLITE_INTEGER);
    EXPECT_EQ(ReadRaw(file, "I").text, "-12");
    EXPECT_EQ(ReadRaw(file, "F").type, SQLITE_FLOAT);
    EXPECT_EQ(ReadRaw(file, "S").text, "with 'quotes' ; and : separators");
}

TEST_F(SqliteStoreTest, NothingReachesTheDiskBeforeSave) {
    auto store = OpenKeyValueStore(folder);
    store->SetInt("I", 1);
    EXPECT_EQ(store->GetInt("I"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "store.sqlite"));
    EXPECT_TRUE(store->Save());
    store->SetInt("I", 2);
    // The unsaved 2 exists only in the store's memory, so the file still holds the 1 from the
    // save.
    EXPECT_EQ(ReadRaw(folder / "store.sqlite", "I").text, "1");
}

TEST_F(SqliteStoreTest, DeleteKeyAndDeleteAllReachTheDiskAtSave) {
    {
        auto store = OpenKeyValueStore(folder);
        store->SetInt("A", 1);
        store->SetInt("B", 2);
        store->Save();
        // A is already saved at this point, so the delete has to remove a real row and not just
        // drop a pending change.
        store->DeleteKey("A");
        store->Save();
    }
    {
        auto store = OpenKeyValueStore(folder);
        EXPECT_FALSE(store->HasKey("A"));
        EXPECT_TRUE(store->HasKey("B"));
        store->DeleteAll();
        store->SetInt("C", 3);  // set after the clear: kept
        store->Save();
    }
    auto store = OpenKeyValueStore(folder);
    // B came from an earlier save, so DeleteAll must clear rows on disk as well as pending ones,
    // and do so before C is written.
    EXPECT_FALSE(store->HasKey("B"));
    EXPECT_EQ(store->GetInt("C"), 3);
}

TEST_F(SqliteStoreTest, ALockedDatabaseKeepsChangesInMemoryAndSavesThemLater) {
    auto store = OpenKeyValueStore(folder);
    store->SetInt("K", 1);
    ASSERT_TRUE(store->Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &other), SQLITE_OK);
    // Holds the write lock on a second connection, so the store can't write until the COMMIT
    // below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Starts after the successful save, so only lines from the failing saves are counted.
    LogCapture log;
    store->SetInt("K", 2);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("K"), 2);
    EXPECT_EQ(log.Lines().size(), 1u);  // one line, however often it fails
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // K isn't set again: the change from the failed saves must still be pending and go out now
    // that the lock is gone.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(ReadRaw(folder / "store.sqlite", "K").text, "2");
}

TEST_F(SqliteStoreTest, AnEmptyFolderGivesAStoreInMemory) {
    auto store = OpenKeyValueStore({});
    store->SetString("S", "x");
    EXPECT_EQ(store->GetString("S"), "x");
    // Values work as usual, but with no folder there is nothing to write to and Save reports that.
    EXPECT_FALSE(store->Save());
}


// A store that is damaged is kept aside and rebuilt with what still reads.
class DamagedStoreTest : public SqliteStoreTest {
protected:
    std::filesystem::path File() const { return folder / "store.sqlite"; }
    // Matches on the start of the name only; what follows the dash is left open.
    std::vector<std::filesystem::path> KeptCopies() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().rfind("store.sqlite.damaged-", 0) == 0 &&
                e.path().extension() != ".sqlite-wal")
                kept.push_back(e.path());
        return kept;
    }
    // Prepares the file over a connection of its own, creating it if absent, and closes it before
    // a store opens. A failed ASSERT leaves only this helper, not the calling test.
    void Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Opens the store as a new run would, saves a key and reads it back.
    void ExpectAWorkingStore() {
        auto store = OpenKeyValueStore(folder);
        store->SetInt("AFTER", 7);
        EXPECT_TRUE(store->Save());
        // The first store is still open here, so the second one can only see what Save committed
        // to the file.
        EXPECT_EQ(OpenKeyValueStore(folder)->GetInt("AFTER"), 7);
    }
};

TEST_F(DamagedStoreTest, AFileThatIsNoDatabaseIsKeptAsideAndReplaced) {
    // The temporary stream is closed at the end of the statement, so all 5000 bytes are on disk
    // before the store opens.
    std::ofstream(File(), std::ios::binary) << std::string(5000, 'x');
    LogCapture log;
    {
        auto store = OpenKeyValueStore(folder);
        store->SetInt("K", 3);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(log.Contains("was damaged (not a database): kept as store.sqlite.damaged-")) << log.Lines().size();
    // ASSERT, because the next check indexes the first copy.
    ASSERT_EQ(KeptCopies().size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(KeptCopies()[0]), 5000u);  // the damaged bytes, untouched
    EXPECT_EQ(OpenKeyValueStore(folder)->GetInt("K"), 3);
}

TEST_F(DamagedStoreTest, ATableWithoutItsColumnsIsRebuiltKeepingTheOtherTables) {
    // A valid database whose prefs table has no value column, so SQLite itself reports no fault.
    // The scores table is intact.
    Sql("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL);"
        "INSERT INTO prefs VALUES ('LOST');"
        "CREATE TABLE scores (leaderboard TEXT NOT NULL, score INTEGER NOT NULL, reported_at INTEGER NOT NULL);"
        "INSERT INTO scores VALUES ('total', 1234, 1), ('total', 99, 2);");
    LogCapture log;
    ExpectAWorkingStore();
    EXPECT_TRUE(log.Contains("(table prefs lacks its columns)"));
    // The two are the scores rows; LOST has no value to restore and isn't counted.
    EXPECT_TRUE(log.Contains("rebuilt with the 2 rows that could still be read"));
    // SQLite's text for a success code, which would be a misleading reason in the log.
    EXPECT_FALSE(log.Contains("not an error"));
    EXPECT_EQ(KeptCopies().size(), 1u);
}

TEST_F(DamagedStoreTest, ACorruptPageLosesOnlyTheRowsBeyondIt) {
    std::string rows;
    for (int i = 0; i < 400; ++i) rows += "('KEY" + std::to_string(i) + "', '" + std::string(200, 'v') + "'),";
    // Turns the comma after the last row into the end of the statement.
    rows.back() = ';';
    // With the DELETE journal the rows sit in the main file and not in a write-ahead log, so its
    // size and the overwrite below cover the real data.
    Sql("PRAGMA journal_mode=DELETE; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
        "INSERT INTO prefs VALUES " + rows);
    {  // one page near the end turns to garbage
        constexpr std::streamoff kPage = 4096;
        const auto pages = static_cast<std::streamoff>(std::filesystem::file_size(File())) / kPage;
        std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 0 here: in a file of 24 pages this is offset 20 * 4096 = 81920, the
        // fourth page from the end. The header page at the front stays readable.
        f.seekp((pages - 4) * kPage);
        f << std::string(kPage, '\xff');
    }
    LogCapture log;
    auto store = OpenKeyValueStore(folder);
    EXPECT_TRUE(log.Contains("was damaged (fails its integrity check)"));
    int kept = 0;
    for (int i = 0; i < 400; ++i) kept += store->HasKey("KEY" + std::to_string(i));
    // How many rows share the spoiled page depends on the layout, so only the limits are checked:
    // some rows were rescued and some were lost.
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 400);
    store->SetInt("AFTER", 1);
    EXPECT_TRUE(store->Save());
}

// A sound store is never moved: an ordinary reopen keeps the one file.
TEST_F(DamagedStoreTest, ASoundStoreIsLeftAlone) {
    ExpectAWorkingStore();
    // The first call creates the file; this one opens an existing store, which is where a wrong
    // damage check would move it aside.
    ExpectAWorkingStore();
    EXPECT_TRUE(KeptCopies().empty());
}

TEST_F(SqliteStoreTest, ASaveFolderThatLinksToNothingSaysSo) {
    const std::filesystem::path link = folder / "saves";
    // The target is never created, so the link itself exists while the folder it names does not.
    std::filesystem::create_symlink(folder / "gone", link);
    LogCapture log;
    auto store = OpenKeyValueStore(link);
    store->SetInt("K", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Contains("is a link to " + (folder / "gone").string() + ", which does not exist"));
    // Creating a folder over a dangling link fails with this system error, which would hide the
    // real cause.
    EXPECT_FALSE(log.Contains("File exists"));
    EXPECT_EQ(store->GetInt("K"), 1);  // kept in memory
}

}  // namespace
}  // namespace tl
