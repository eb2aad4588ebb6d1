/*
 * Finds a sound source by node name, creating the node or its source when either is missing.
 */
#include "platform/sound_lookup.h"

#include "platform/scene.h"

namespace tl {

SoundSource& FindSoundOrSilent(Scene& scene, std::string_view name, std::string& silent) {
    SceneNode* node = scene.Find(name);
    if (!node) {
        silent += (silent.empty() ? "" : " ") + std::string(name);
        SceneNode* parent = scene.Find("Sounds");
        node = parent ? parent->CreateChild(std::string(name)) : scene.CreateNode(std::string(name));
    }
    // A node found without a source gets one here, unreported in `silent`.
    if (!node->sound) node->AddSoundSource();
    return *node->sound;
}

}  // namespace tl
