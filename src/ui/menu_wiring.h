// Finding a menu scene's nodes by name: each controller's wiring table
// goes through one Finder, which remembers the first name it missed.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace tl {

struct MenuFinder {
    Engine& engine;
    std::string missing;

    SceneNode* Node(std::string_view name) {
        SceneNode* n = engine.CurrentScene().Find(name);
        if (!n && missing.empty()) missing = name;
        return n;
    }
    SoundSource* Sound(std::string_view name) {
        SceneNode* n = Node(name);
        if (n && !n->sound) n->AddSoundSource();
        return n ? n->sound.get() : nullptr;
    }
    std::shared_ptr<Material> MaterialOf(std::string_view holderName) {
        SceneNode* n = Node(holderName);
        if (n && !n->renderer && missing.empty()) missing = std::string(holderName) + " (renderer)";
        return n && n->renderer ? n->renderer->sharedMaterial : nullptr;
    }
    // Logs the missing node for the controller; true when nothing was missed.
    bool Report(std::string_view controller) const;
};

}  // namespace tl
