#include "settings/pref_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/printable_text.h"
#include "settings/number_text.h"
#include "settings/pref_file_format.h"
#include "settings/save_config.h"

namespace tl {

namespace fs = std::filesystem;

namespace {

// Far above any real preference line (a few kilobytes); the file may be
// anything a hand put there, even a device that never ends.
constexpr size_t kMaxPrefFileBytes = 1u << 20;

std::string FirstLineOf(const std::vector<uint8_t>& bytes) {
    std::string line(bytes.begin(), bytes.end());
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();  // edited on Windows
    return line;
}

// Nothing when the file cannot be read (said once): the run then starts
// from the defaults and leaves the file as it is.
std::optional<std::string> ReadFirstLine(const fs::path& path) {
    std::string why;
    auto bytes = ReadFileBounded(path, kMaxPrefFileBytes, &why);
    if (!bytes) {
        LogProblem("Preferences: " + why + "; starting from the defaults, and the file is left as it is");
        return std::nullopt;
    }
    return FirstLineOf(*bytes);
}

// Reading another type than the one stored (the game never does): an int
// and a bool convert into each other and into a float, the rest reads as
// the default.
int32_t AsInt(const PrefValue* v) {
    if (!v) return 0;
    if (auto i = std::get_if<int32_t>(v)) return *i;
    if (auto b = std::get_if<bool>(v)) return *b ? 1 : 0;
    return 0;
}

float AsFloat(const PrefValue* v) {
    if (!v) return 0;
    if (auto f = std::get_if<float>(v)) return *f;
    if (auto i = std::get_if<int32_t>(v)) return static_cast<float>(*i);
    return 0;
}

bool AsBool(const PrefValue* v) {
    if (!v) return false;
    if (auto b = std::get_if<bool>(v)) return *b;
    if (auto i = std::get_if<int32_t>(v)) return *i == 1;
    return false;
}

// A value whose text did not parse is there but has no usable value.
bool IsUsable(const PrefValue* v) { return v && !std::holds_alternative<RawPrefValue>(*v); }

}  // namespace

PrefStore::PrefStore(const fs::path* defaultFolder) : defaultFolder_(defaultFolder) {}

PrefStore::~PrefStore() = default;

void PrefStore::StartUp() {
    started_ = true;
    map_.clear();
    changed_ = false;
    usesFile_ = false;
    unreadFile_ = false;
    diskFullReported_ = false;
    accountDiskFullReported_ = false;
    changedKeys_.clear();
    clearedAll_ = false;
    seen_.clear();
    platform_.reset();
    folder_ = folderChosen_ ? chosenFolder_ : (defaultFolder_ ? *defaultFolder_ : fs::path());
    if (folder_.empty()) {
        Log("Preferences: no save folder; progress is kept in memory only");
    } else {
        filePath_ = folder_ / SaveConfig::preferenceFileName;
        std::error_code ec;
        if (fs::exists(filePath_, ec)) {
            usesFile_ = true;
            RemoveStaleTemporaries(filePath_);
            auto line = ReadFirstLine(filePath_);
            // A folder or a device there holds no progress, and the
            // writer never replaces one anyway.
            unreadFile_ = !line && fs::is_regular_file(filePath_, ec);
            map_ = ParsePrefLine(line.value_or(""));
        }
    }
    if (!usesFile_) platform_ = OpenKeyValueStore(folder_, [this] { ReportDiskFull(); });
    if (std::string why = ReadOnlyReason(); !why.empty())
        LogProblem("Progress cannot be saved: " + PrintableText(why) + "; playing with the progress saved before");
    if (onStartUp) onStartUp(usesFile_);
}

std::string PrefStore::ReadOnlyReason() {
    StartIfNeeded();
    if (folder_.empty()) return {};
    if (!usesFile_) return platform_->ReadOnlyReason();
    if (std::string why = FolderWriteProblem(folder_); !why.empty()) return why;
    std::error_code ec;
    if (fs::is_regular_file(filePath_, ec) && ::access(filePath_.c_str(), W_OK) != 0)
        return filePath_.string() + " cannot be written (" + std::strerror(errno) + ")";
    return {};
}

const PrefValue* PrefStore::Find(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
}

void PrefStore::Put(const std::string& key, PrefValue value) {
    map_.insert_or_assign(key, std::move(value));
    changed_ = true;
    changedKeys_.insert(key);
}

bool PrefStore::Unchanged(const std::string& key, const PrefValue& value) const {
    auto it = seen_.find(key);
    return it != seen_.end() && it->second && *it->second == value;
}

void PrefStore::UseSaveFolder(const fs::path& folder) {
    started_ = false;
    folderChosen_ = true;
    chosenFolder_ = folder;
    platform_.reset();
    map_.clear();
    seen_.clear();
}

fs::path PrefStore::SaveFolder() {
    StartIfNeeded();
    return folder_;
}

bool PrefStore::UsesPreferenceFile() {
    StartIfNeeded();
    return usesFile_;
}

void PrefStore::SetInt(const std::string& key, int32_t value) {
    StartIfNeeded();
    const PrefValue v = value;
    if (Unchanged(key, v)) return;
    See(key, v);
    if (usesFile_) Put(key, v);
    else platform_->SetInt(key, value);
}

void PrefStore::SetFloat(const std::string& key, float value) {
    StartIfNeeded();
    const PrefValue v = value;
    if (Unchanged(key, v)) return;
    See(key, v);
    if (usesFile_) Put(key, v);
    else platform_->SetFloat(key, value);
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
    StartIfNeeded();
    const PrefValue v = value;
    if (Unchanged(key, v)) return;
    See(key, v);
    if (usesFile_) Put(key, v);
    else platform_->SetString(key, value);
}

void PrefStore::SetBool(const std::string& key, bool value) {
    StartIfNeeded();
    const PrefValue v = usesFile_ ? PrefValue(value) : PrefValue(int32_t{value ? 1 : 0});
    if (Unchanged(key, v)) return;
    See(key, v);
    if (usesFile_) Put(key, v);
    else platform_->SetInt(key, value ? 1 : 0);
}

// What was read is what this game knows of the key (see Unchanged).
int32_t PrefStore::GetInt(const std::string& key) {
    StartIfNeeded();
    if (usesFile_) return AsInt(SeeStored(key));
    return SeePlatform(key, platform_->GetInt(key));
}

float PrefStore::GetFloat(const std::string& key) {
    StartIfNeeded();
    if (usesFile_) return AsFloat(SeeStored(key));
    return SeePlatform(key, platform_->GetFloat(key));
}

std::string PrefStore::GetString(const std::string& key) {
    StartIfNeeded();
    if (!usesFile_) return SeePlatform(key, platform_->GetString(key));
    const PrefValue* v = SeeStored(key);
    return IsUsable(v) ? PrefValueText(*v) : std::string();
}

bool PrefStore::GetBool(const std::string& key) {
    StartIfNeeded();
    if (usesFile_) return AsBool(SeeStored(key));
    return GetInt(key) == 1;
}

const PrefValue* PrefStore::SeeStored(const std::string& key) {
    const PrefValue* v = Find(key);
    See(key, v ? std::optional<PrefValue>(*v) : std::nullopt);
    return v;
}

template <class T>
T PrefStore::SeePlatform(const std::string& key, T value) {
    See(key, platform_->HasKey(key) ? std::optional<PrefValue>(value) : std::nullopt);
    return value;
}

int32_t PrefStore::GetInt(const std::string& key, int32_t defaultValue) {
    if (!HasKey(key)) {
        if (usesFile_) SetInt(key, defaultValue);
        return defaultValue;
    }
    return GetInt(key);
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) {
    if (!HasKey(key)) {
        if (usesFile_) SetFloat(key, defaultValue);
        return defaultValue;
    }
    return GetFloat(key);
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) {
    if (!HasKey(key)) {
        if (usesFile_) SetString(key, defaultValue);
        return defaultValue;
    }
    return GetString(key);
}

bool PrefStore::GetBool(const std::string& key, bool defaultValue) {
    if (!HasKey(key)) {
        if (usesFile_) SetBool(key, defaultValue);
        return defaultValue;
    }
    return GetBool(key);
}

bool PrefStore::HasKey(const std::string& key) {
    StartIfNeeded();
    return usesFile_ ? Find(key) != nullptr : platform_->HasKey(key);
}

bool PrefStore::HoldsText(const std::string& key) {
    StartIfNeeded();
    if (!usesFile_) return platform_->HasKey(key) && platform_->HoldsText(key);
    const PrefValue* v = Find(key);
    return v && std::holds_alternative<std::string>(*v);
}

void PrefStore::DeleteKey(const std::string& key) {
    StartIfNeeded();
    See(key, std::nullopt);
    if (!usesFile_) {
        platform_->DeleteKey(key);
    } else if (map_.erase(key) > 0) {
        changed_ = true;
        changedKeys_.insert(key);
    }
}

void PrefStore::DeleteAll() {
    StartIfNeeded();
    seen_.clear();
    if (!usesFile_) {
        platform_->DeleteAll();
        return;
    }
    map_.clear();
    changed_ = true;
    clearedAll_ = true;
}

void PrefStore::BeginTransaction() {
    StartIfNeeded();
    if (transactionDepth_++ > 0) return;
    flushPending_ = false;
    if (!usesFile_) {
        platform_->Begin();
        return;
    }
    if (unreadFile_ || !ReadOnlyReason().empty()) return;
    fileLock_ = std::make_unique<FolderLock>(folder_);
    RefreshFromFile();
}

void PrefStore::EndTransaction() {
    if (--transactionDepth_ > 0) return;
    if (usesFile_) lastSaveOk_ = WriteFile();
    else lastSaveOk_ = platform_->Save();  // ends the transaction Begin opened
    fileLock_.reset();
    flushPending_ = false;
}

// The file as another game left it, with this game's changes over it.
void PrefStore::RefreshFromFile() {
    if (clearedAll_ || unreadFile_) return;
    std::string why;
    auto bytes = ReadFileBounded(filePath_, kMaxPrefFileBytes, &why);
    if (!bytes) return;  // gone or unreadable now: this game's map stands
    PrefMap stored = ParsePrefLine(FirstLineOf(*bytes), true);  // its problems were said at start-up
    for (const std::string& key : changedKeys_) {
        stored.erase(key);
        if (auto it = map_.find(key); it != map_.end()) stored.insert(*it);
    }
    map_ = std::move(stored);
}

void PrefStore::Flush() {
    StartIfNeeded();
    if (transactionDepth_ > 0) {
        flushPending_ = true;
        return;
    }
    if (!usesFile_) {
        lastSaveOk_ = platform_->Save();
        return;
    }
    if (!changed_ || unreadFile_) {
        lastSaveOk_ = !changed_;
        return;
    }
    FolderLock lock(folder_);
    RefreshFromFile();
    lastSaveOk_ = WriteFile();
}

bool PrefStore::WriteFile() {
    // Writing what this run holds over a file it could not read would
    // replace the old progress with less.
    if (!changed_) return true;
    if (unreadFile_) return false;
    // Written whole to a temporary file and renamed over the old one, so a
    // crash mid-write leaves the previous file, never a truncated one.
    std::string error;
    int errorNumber = 0;
    if (WriteFileAtomically(filePath_, FormatPrefLine(map_) + "\n", &error, &errorNumber)) {
        changed_ = false;
        changedKeys_.clear();
        clearedAll_ = false;
        if (!lastWriteFailure_.empty()) Log("Preferences: " + filePath_.string() + " written again");
        lastWriteFailure_.clear();
        return true;
    }
    if (IsDiskFullErrno(errorNumber)) {
        ReportDiskFull();
        lastWriteFailure_ = error;
    } else if (error != lastWriteFailure_) {
        // A read-only folder or a full disk fails every save the same way:
        // one line says so, and each later save tries again quietly.
        LogProblem("Preferences: cannot write " + filePath_.string() + " (" + error +
            "); changes kept in memory and saved when writing works again");
        lastWriteFailure_ = error;
    }
    return false;
}

void PrefStore::ReportDiskFull(bool accountOnly) {
    bool& reported = accountOnly ? accountDiskFullReported_ : diskFullReported_;
    // Progress kept in memory says it for the account beside it too.
    if (reported || (accountOnly && diskFullReported_)) return;
    reported = true;
    LogProblem("Save folder " + PrintableText(folder_.string()) + ": the disk is full; " +
               (accountOnly ? "the game-services account's achievements and scores are kept in memory"
                            : "progress is kept in memory") +
               " and saved when there is room again");
}

}  // namespace tl
