// The sound manifest that sfxgen writes beside the clips (sounds/manifest.json):
// one row per clip with its scene, loop flag and default volume. The scenes
// make their sound nodes from it, so no scene lists its sounds by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Scene;
class SceneNode;

struct SoundRow {
    std::string name;   // the sound node's name
    std::string file;   // under sounds/, with its extension
    std::string scene;  // "ingame" or "menu"
    bool loop = false;
    float volume = 1;   // 0 to 1
};

inline constexpr const char* kSoundManifestPath = "sounds/manifest.json";

// The rows of a manifest's text. A text that is not a manifest gives no
// rows and a one-line error; a row without a name or file is left out.
std::vector<SoundRow> ParseSoundManifest(std::string_view text, std::string& error);

// One sound node per row of the named scene, under parent. Without a
// manifest (logged once) the scene has no sounds; a clip the data lacks is
// a silent stand-in of half a second.
void AddManifestSounds(Scene& scene, SceneNode* parent, std::string_view sceneName);

}  // namespace tl
