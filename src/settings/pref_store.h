// PrefStore: the typed key/value store all saved progress goes through.
//
// Two back ends, chosen once at the first operation after start-up (or
// after UseSaveFolder):
//   - the preference file prefs.txt in the save folder, when it already
//     exists: held in memory as a map and rewritten whole by Flush;
//   - otherwise the platform preference store (store.sqlite), for the
//     rest of the process. The preference file is never created.
// Missing keys read as 0, 0.0 or "". Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tl {

class PrefStore {
public:
    // The folder the next start-up uses, and forgets the current back end
    // (its unflushed changes are dropped). Without a call the folder is
    // the running Engine's saveDir; with neither, the store lives in
    // memory only.
    static void UseSaveFolder(const std::filesystem::path& folder);
    // The folder in use (runs start-up first); empty when in memory only.
    static std::filesystem::path SaveFolder();
    // True when the preference file back end is active (runs start-up).
    static bool UsesPreferenceFile();

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value);
    static int32_t GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    // On the file back end the text of whatever value the key holds.
    static std::string GetString(const std::string& key);
    static bool GetBool(const std::string& key);

    // On the file back end an absent key is added with the default (and
    // the next Flush writes it); the platform back end only returns it.
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Makes every change durable: the file back end rewrites the file
    // atomically when something changed since the last write; the platform
    // back end commits its store. A failure is logged and retried later.
    static void Flush();
};

}  // namespace tl
