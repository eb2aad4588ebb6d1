// The platform preference store: typed values by key in the save folder,
// cached in memory and made durable by Save. Absent keys read as 0, 0.0
// or ""; a value read as another type than it was stored with reads as the
// default too (an int read as a float converts).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tl {

// Told when a save found the disk full (instead of a log line of the
// store's own), so a session reports a full disk once whoever hit it.
using DiskFullReport = std::function<void()>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int32_t GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // True when the key holds text (not a number).
    virtual bool HoldsText(const std::string& key) const = 0;
    // Starts a save that another game on the same folder waits for, and
    // takes into the cache what that game stored since, for every key this
    // store has not changed itself; the next Save ends it. So a caller can
    // read, merge and write in one transaction. False when it cannot be
    // had (the store is in memory only or read-only): the cache stays as
    // it is and Save works as without it.
    virtual bool Begin() = 0;
    // Why the store cannot be saved (say, a read-only save folder); empty
    // when it can, or when nothing is stored there yet.
    virtual std::string ReadOnlyReason() const = 0;
    // Writes every change since the last save in one transaction; when it
    // returns true the changes survive a crash or power loss. False when
    // the store runs in memory only or the write failed (changes are kept
    // and the next Save tries again).
    virtual bool Save() = 0;
};

// The store in store.sqlite directly in saveFolder; the folder and the
// database are made at the first Save. An empty folder gives a store that
// works in memory only; so does a database that cannot be read or written
// (one log line says so). A store that exists but cannot be read is never
// written in that run, so a save never replaces it with less.
std::unique_ptr<KeyValueStore> OpenKeyValueStore(const std::filesystem::path& saveFolder,
                                                 DiskFullReport onDiskFull = {});

}  // namespace tl
