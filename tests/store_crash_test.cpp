// A game killed in the middle of a burst of saves, many times over: the
// preference file and the SQLite store must always hold one whole save,
// the last one or the one before, never a mix of two or nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/key_value_store.h"
#include "game_fixture.h"
#include "settings/list_text.h"
#include "settings/pref_file_format.h"
#include "settings/pref_store.h"

namespace tl {
namespace {

using GS = GlobalSettings;

constexpr int kRounds = 25;
constexpr int kGenerationsPerRound = 1'000'000;  // round r writes generations r * this + 1...

// Child: saves generation after generation, each save a whole group of
// keys that must be seen together. Tells the parent after the first save
// and runs until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int firstGeneration, int ready) {
    Engine engine;
    engine.saveDir = folder;
    GlobalSettings& gs = Globals(engine);
    for (int generation = firstGeneration;; ++generation) {
        for (auto& row : gs.levelScores) row.fill(generation);
        gs.SaveLevelScores();  // four lists and their hashes, one flush
        gs.levelSelectNumberOfLives = generation;
        gs.levelSelectCurrentCheckpointXPos = static_cast<float>(generation % 4096);
        gs.SaveLevelSelectUserData();
        if (generation == firstGeneration) {
            char byte = 1;
            if (::write(ready, &byte, 1) != 1) ::_exit(2);
        }
        if (generation - firstGeneration > 100000) ::_exit(3);  // never reached: killed first
    }
}

// Every value of one save, read however the test reads the store.
struct SavedGeneration {
    bool complete = false;  // every key present and in agreement
    int generation = 0;
};

SavedGeneration Check(const std::function<std::string(const std::string&)>& read) {
    SavedGeneration result;
    std::string first = read("SCORES_1");
    std::vector<std::string_view> fields = SplitListFields(first);
    if (fields.size() != 15) return result;
    result.generation = IntField(fields, 0, -1);
    std::array<int, 15> row;
    row.fill(result.generation);
    std::string expected = JoinInts(row);
    for (int n = 1; n <= 4; ++n) {
        std::string key = "SCORES_" + std::to_string(n);
        if (read(key) != expected || read(key + "_HASH") != GS::GuardHash(expected)) return result;
    }
    // The user data saved after the lists: the same generation or the one before.
    int lives = std::stoi("0" + read("LEVEL_SELECT_NUMBER_OF_LIVES"));
    if (lives != result.generation && lives != result.generation - 1) return result;
    if (read("LSNLVH") != GS::GuardHash(std::to_string(lives))) return result;
    result.complete = true;
    return result;
}

std::string ReadWithSqlite(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &s,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
                value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}

class StoreCrashTest : public test::SaveFolderTest {
protected:
    // Starts a saving child, kills it a moment after its first save and
    // returns once it is gone.
    void KillMidSave(int round, std::mt19937& random) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        Session().prefs.UseSaveFolder({});  // the child opens the store itself
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(folder, round * kGenerationsPerRound + 1, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char byte = 0;
        ASSERT_EQ(::read(pipeFds[0], &byte, 1), 1) << "the child never saved";
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    }

    void ExpectWholeSave(const SavedGeneration& saved, int round, const char* how) {
        EXPECT_TRUE(saved.complete) << how << ", round " << round;
        EXPECT_GT(saved.generation, round * kGenerationsPerRound) << how << ", round " << round;
    }
};

TEST_F(StoreCrashTest, ThePreferenceFileIsAlwaysOneWholeSave) {
    WritePrefFile("\n");
    std::mt19937 random(7);
    for (int round = 1; round <= kRounds; ++round) {
        KillMidSave(round, random);
        std::string content = ReadPrefFile();
        ASSERT_FALSE(content.empty());
        EXPECT_EQ(content.back(), '\n');
        PrefMap map = ParsePrefLine(content.substr(0, content.find('\n')));
        ExpectWholeSave(Check([&](const std::string& key) {
                            auto it = map.find(key);
                            return it == map.end() ? std::string() : PrefValueText(it->second);
                        }),
                        round, "preference file");
    }
}

TEST_F(StoreCrashTest, TheSqliteStoreIsAlwaysOneWholeSave) {
    std::mt19937 random(11);
    for (int round = 1; round <= kRounds; ++round) {
        KillMidSave(round, random);
        ASSERT_FALSE(std::filesystem::exists(PrefFile()));
        ExpectWholeSave(Check([&](const std::string& key) { return ReadWithSqlite(StoreFile(), key); }),
                        round, "read with SQLite");
        auto store = OpenKeyValueStore(folder);
        ExpectWholeSave(Check([&](const std::string& key) {
                            std::string text = store->GetString(key);
                            return store->HasKey(key) && text.empty()
                                       ? std::to_string(store->GetInt(key))
                                       : text;
                        }),
                        round, "read through the store");
    }
}

}  // namespace
}  // namespace tl
