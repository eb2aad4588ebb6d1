#include "settings/pref_store.h"

#include <fstream>
#include <memory>

#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "settings/global_settings.h"
#include "settings/number_text.h"
#include "settings/pref_file_format.h"
#include "settings/save_config.h"

namespace tl {

namespace fs = std::filesystem;

namespace {

struct PrefBackEnd {
    bool started = false;
    bool folderChosen = false;
    fs::path chosenFolder;
    fs::path folder;

    // The preference file back end.
    bool usesFile = false;
    fs::path filePath;
    PrefMap map;
    bool changed = false;
    std::string lastWriteFailure;  // logged once; the next save tries again

    // The platform back end.
    std::unique_ptr<KeyValueStore> platform;
};

PrefBackEnd& Raw() {
    static PrefBackEnd backEnd;
    return backEnd;
}

std::string ReadFirstLine(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();  // edited on Windows
    return line;
}

void StartFileBackEnd(PrefBackEnd& b) {
    b.usesFile = true;
    RemoveStaleTemporaries(b.filePath);
    b.map = ParsePrefLine(ReadFirstLine(b.filePath));
}

void StartUp(PrefBackEnd& b) {
    b.started = true;
    b.map.clear();
    b.changed = false;
    b.lastWriteFailure.clear();
    b.usesFile = false;
    b.platform.reset();
    b.folder = b.folderChosen ? b.chosenFolder
                              : (Engine::Current() ? Engine::Current()->saveDir : fs::path());
    if (b.folder.empty()) {
        Log("Preferences: no save folder; progress is kept in memory only");
    } else {
        b.filePath = b.folder / SaveConfig::preferenceFileName;
        std::error_code ec;
        if (fs::exists(b.filePath, ec)) StartFileBackEnd(b);
    }
    if (!b.usesFile) b.platform = OpenKeyValueStore(b.folder);
    GlobalSettings::foundDataFile = b.usesFile;
}

PrefBackEnd& Store() {
    PrefBackEnd& b = Raw();
    if (!b.started) StartUp(b);
    return b;
}

const PrefValue* Find(PrefBackEnd& b, const std::string& key) {
    auto it = b.map.find(key);
    return it == b.map.end() ? nullptr : &it->second;
}

void Put(PrefBackEnd& b, const std::string& key, PrefValue value) {
    b.map.insert_or_assign(key, std::move(value));
    b.changed = true;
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

void PrefStore::UseSaveFolder(const fs::path& folder) {
    PrefBackEnd& b = Raw();
    b.started = false;
    b.folderChosen = true;
    b.chosenFolder = folder;
    b.platform.reset();
    b.map.clear();
}

fs::path PrefStore::SaveFolder() { return Store().folder; }

bool PrefStore::UsesPreferenceFile() { return Store().usesFile; }

void PrefStore::SetInt(const std::string& key, int32_t value) {
    PrefBackEnd& b = Store();
    if (b.usesFile) Put(b, key, value);
    else b.platform->SetInt(key, value);
}

void PrefStore::SetFloat(const std::string& key, float value) {
    PrefBackEnd& b = Store();
    if (b.usesFile) Put(b, key, value);
    else b.platform->SetFloat(key, value);
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
    PrefBackEnd& b = Store();
    if (b.usesFile) Put(b, key, value);
    else b.platform->SetString(key, value);
}

void PrefStore::SetBool(const std::string& key, bool value) {
    PrefBackEnd& b = Store();
    if (b.usesFile) Put(b, key, value);
    else b.platform->SetInt(key, value ? 1 : 0);
}

int32_t PrefStore::GetInt(const std::string& key) {
    PrefBackEnd& b = Store();
    return b.usesFile ? AsInt(Find(b, key)) : b.platform->GetInt(key);
}

float PrefStore::GetFloat(const std::string& key) {
    PrefBackEnd& b = Store();
    return b.usesFile ? AsFloat(Find(b, key)) : b.platform->GetFloat(key);
}

std::string PrefStore::GetString(const std::string& key) {
    PrefBackEnd& b = Store();
    if (!b.usesFile) return b.platform->GetString(key);
    const PrefValue* v = Find(b, key);
    return IsUsable(v) ? PrefValueText(*v) : std::string();
}

bool PrefStore::GetBool(const std::string& key) {
    PrefBackEnd& b = Store();
    return b.usesFile ? AsBool(Find(b, key)) : b.platform->GetInt(key) == 1;
}

int32_t PrefStore::GetInt(const std::string& key, int32_t defaultValue) {
    if (!HasKey(key)) {
        if (Store().usesFile) SetInt(key, defaultValue);
        return defaultValue;
    }
    return GetInt(key);
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) {
    if (!HasKey(key)) {
        if (Store().usesFile) SetFloat(key, defaultValue);
        return defaultValue;
    }
    return GetFloat(key);
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) {
    if (!HasKey(key)) {
        if (Store().usesFile) SetString(key, defaultValue);
        return defaultValue;
    }
    return GetString(key);
}

bool PrefStore::GetBool(const std::string& key, bool defaultValue) {
    if (!HasKey(key)) {
        if (Store().usesFile) SetBool(key, defaultValue);
        return defaultValue;
    }
    return GetBool(key);
}

bool PrefStore::HasKey(const std::string& key) {
    PrefBackEnd& b = Store();
    return b.usesFile ? Find(b, key) != nullptr : b.platform->HasKey(key);
}

void PrefStore::DeleteKey(const std::string& key) {
    PrefBackEnd& b = Store();
    if (!b.usesFile) {
        b.platform->DeleteKey(key);
    } else if (b.map.erase(key) > 0) {
        b.changed = true;
    }
}

void PrefStore::DeleteAll() {
    PrefBackEnd& b = Store();
    if (!b.usesFile) {
        b.platform->DeleteAll();
        return;
    }
    b.map.clear();
    b.changed = true;
}

void PrefStore::Flush() {
    PrefBackEnd& b = Store();
    if (!b.usesFile) {
        b.platform->Save();
        return;
    }
    if (!b.changed) return;
    // Written whole to a temporary file and renamed over the old one, so a
    // crash mid-write leaves the previous file, never a truncated one.
    std::string error;
    if (WriteFileAtomically(b.filePath, FormatPrefLine(b.map) + "\n", &error)) {
        b.changed = false;
        if (!b.lastWriteFailure.empty()) Log("Preferences: " + b.filePath.string() + " written again");
        b.lastWriteFailure.clear();
    } else if (error != b.lastWriteFailure) {
        // A read-only folder or a full disk fails every save the same way:
        // one line says so, and each later save tries again quietly.
        Log("Preferences: cannot write " + b.filePath.string() + " (" + error +
            "); changes kept in memory and saved when writing works again");
        b.lastWriteFailure = error;
    }
}

}  // namespace tl
