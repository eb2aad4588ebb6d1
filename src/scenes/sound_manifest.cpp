#include "scenes/sound_manifest.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace tl {

namespace {

// A stand-in length for clips the data folder does not have, so one-shots
// still end and loops still cycle.
constexpr float kStandInClipSeconds = 0.5f;

std::shared_ptr<SoundClip> ClipOrStandIn(Scene& scene, const SoundRow& row) {
    // The loader adds the extension itself.
    const std::string path = std::filesystem::path(row.file).replace_extension().generic_string();
    std::shared_ptr<SoundClip> clip = scene.GetEngine() ? scene.GetEngine()->resources.LoadSound(path) : nullptr;
    if (clip) return clip;
    clip = std::make_shared<SoundClip>();
    clip->name = path;
    clip->lengthSeconds = kStandInClipSeconds;
    return clip;
}

// A field of the wanted type, else the fallback: a wrong type is bad data,
// not a reason to stop the game.
template <class T>
T Field(const nlohmann::json& row, const char* key, T fallback) {
    const auto it = row.find(key);
    if (it == row.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

}  // namespace

std::vector<SoundRow> ParseSoundManifest(std::string_view text, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array()) {
        error = "not a sound manifest (a JSON object with a \"sounds\" array)";
        return {};
    }
    std::vector<SoundRow> rows;
    for (const nlohmann::json& r : doc["sounds"]) {
        if (!r.is_object()) continue;
        SoundRow row;
        row.name = Field<std::string>(r, "name", "");
        row.file = Field<std::string>(r, "file", "");
        row.scene = Field<std::string>(r, "scene", "");
        row.loop = Field(r, "loop", false);
        row.volume = std::clamp(Field(r, "volume", 1.0f), 0.0f, 1.0f);
        if (!row.name.empty() && !row.file.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

void AddManifestSounds(Scene& scene, SceneNode* parent, std::string_view sceneName) {
    Engine* engine = scene.GetEngine();
    const std::optional<std::string> text = engine ? engine->resources.LoadText(kSoundManifestPath) : std::nullopt;
    if (!text) return;  // the loader has said which file is missing
    std::string error;
    for (const SoundRow& row : ParseSoundManifest(*text, error)) {
        if (row.scene != sceneName) continue;
        SceneNode* node = parent ? parent->CreateChild(row.name) : scene.CreateNode(row.name);
        SoundSource& source = node->AddSoundSource(ClipOrStandIn(scene, row));
        source.loop = row.loop;
        source.volume = row.volume;
    }
    if (!error.empty()) Log(std::string(kSoundManifestPath) + ": " + error);
}

}  // namespace tl
