// PrefStore: the typed key/value store all saved progress goes through.
//
// One store per game session. Two back ends, chosen once at the first
// operation (or the first after UseSaveFolder):
//   - the preference file prefs.txt in the save folder, when it already
//     exists: held in memory as a map and rewritten whole by Flush;
//   - otherwise the platform preference store (store.sqlite), for the
//     rest of the process. The preference file is never created.
// Missing keys read as 0, 0.0 or "". Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "settings/pref_file_format.h"

namespace tl {

class KeyValueStore;
class FolderLock;

class PrefStore {
public:
    // defaultFolder (the engine's saveDir) is read when the store starts,
    // unless UseSaveFolder chose another; null or empty keeps the store in
    // memory only.
    explicit PrefStore(const std::filesystem::path* defaultFolder = nullptr);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The folder the next start-up uses, and forgets the current back end
    // (its unflushed changes are dropped). Without a call the folder is
    // the default folder; with neither, the store lives in
    // memory only.
    void UseSaveFolder(const std::filesystem::path& folder);
    // The folder in use (runs start-up first); empty when in memory only.
    std::filesystem::path SaveFolder();
    // True when the preference file back end is active (runs start-up).
    bool UsesPreferenceFile();

    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);
    int32_t GetInt(const std::string& key);
    float GetFloat(const std::string& key);
    // On the file back end the text of whatever value the key holds.
    std::string GetString(const std::string& key);
    bool GetBool(const std::string& key);

    // On the file back end an absent key is added with the default (and
    // the next Flush writes it); the platform back end only returns it.
    int32_t GetInt(const std::string& key, int32_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    bool GetBool(const std::string& key, bool defaultValue);

    bool HasKey(const std::string& key);
    // True when the key holds text (not a number or a flag).
    bool HoldsText(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Makes every change durable: the file back end rewrites the file
    // atomically when something changed since the last write; the platform
    // back end commits its store. A failure is logged and retried later.
    // Inside a Transaction it waits for the transaction's end.
    void Flush();

    // One read-merge-write: while the outermost Transaction lives, another
    // game on the same folder waits, the store holds what that game saved
    // (for every key this one has not changed since its last flush), and
    // every Flush is one write at its end. So a group of saves lands
    // whole or not at all, and merges with what the other game saved.
    class Transaction {
    public:
        explicit Transaction(PrefStore& prefs) : prefs_(prefs) { prefs_.BeginTransaction(); }
        ~Transaction() { prefs_.EndTransaction(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PrefStore& prefs_;
    };

    // Whether the last write (a Flush, or a Transaction's end) made
    // everything durable.
    bool LastSaveOk() const { return lastSaveOk_; }

    // Why progress cannot be saved in this folder (a read-only folder or
    // store); empty when it can. Runs start-up.
    std::string ReadOnlyReason();

    // A save found the disk full: said once a run for the progress (the
    // preference file or the platform store) and once for the account
    // beside it, each saying what is held in memory.
    static constexpr bool kAccountOnly = true;
    void ReportDiskFull(bool accountOnly = false);

    // Told at every start-up whether the preference file back end was chosen.
    std::function<void(bool usesFile)> onStartUp;

private:
    void StartUp();
    void BeginTransaction();
    void EndTransaction();
    void RefreshFromFile();
    bool WriteFile();
    // A value set that equals what this game last read or wrote there is
    // no change of its own: whatever another game stored stays.
    bool Unchanged(const std::string& key, const PrefValue& value) const;
    void See(const std::string& key, std::optional<PrefValue> value) { seen_[key] = std::move(value); }
    const PrefValue* SeeStored(const std::string& key);  // file back end
    template <class T>
    T SeePlatform(const std::string& key, T value);
    void StartIfNeeded() {
        if (!started_) StartUp();
    }
    const PrefValue* Find(const std::string& key) const;
    void Put(const std::string& key, PrefValue value);

    const std::filesystem::path* defaultFolder_;
    bool started_ = false;
    bool folderChosen_ = false;
    std::filesystem::path chosenFolder_;
    std::filesystem::path folder_;
    // The preference file back end.
    bool usesFile_ = false;
    std::filesystem::path filePath_;
    PrefMap map_;
    bool changed_ = false;
    std::set<std::string> changedKeys_;  // since the last write, for the merge
    bool clearedAll_ = false;            // DeleteAll since the last write
    std::unique_ptr<FolderLock> fileLock_;
    std::string lastWriteFailure_;  // logged once; the next save tries again
    bool unreadFile_ = false;       // the file could not be read: never written over this run
    bool diskFullReported_ = false;
    bool accountDiskFullReported_ = false;
    // The platform back end.
    std::unique_ptr<KeyValueStore> platform_;
    int transactionDepth_ = 0;
    bool flushPending_ = false;
    bool lastSaveOk_ = true;
    std::map<std::string, std::optional<PrefValue>> seen_;  // absent: none
};

}  // namespace tl
